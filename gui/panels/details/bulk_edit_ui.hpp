#pragma once
// The bulk-edit block of the inspector's Properties card (UI library): the member rows of the
// selected members and the support row of the selected nodes, each applied in the frame of the
// choice.

#include "core/model/model.hpp"
#include "core/units/display_units.hpp"

#include <span>

namespace qv::gui::panels::inspector {

// The member rows and their application (with member ids), then 6 points and the support row
// (with node ids). Nothing at all without ids.
void bulk_edit(Model& model, const DisplayUnits& units, std::span<const NodeId> nodes,
               std::span<const MemberId> members);
// The member rows in their grid, then the choices applied in their fixed order.
void bulk_member_rows(Model& model, const DisplayUnits& units, std::span<const MemberId> members);
// The support row of the existing nodes; a preset is applied at once.
void bulk_support_row(Model& model, std::span<const NodeId> nodes);

}  // namespace qv::gui::panels::inspector
