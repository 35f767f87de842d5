#pragma once
// One-line texts of member loads in the project's display units.

#include "core/model/entities.hpp"
#include "core/units/display_units.hpp"
#include "gui/canvas/caption.hpp"

#include <string>

namespace qv::gui {

namespace panels::load_editor {

// "{x}, {y}", each in the distributed-load unit with 2 decimals.
std::string distributed_pair_text(DistributedLoadUnit unit, double x, double y);

// The kind's values in one translated line (`member-load-summary-*`): positions in the length
// unit with 3 decimals, intensities, forces and moments with 2 decimals, temperatures trimmed
// with " K". Values are printed as stored; the coordinate system is not part of it.
std::string member_load_summary(const MemberLoadKind& kind, const DisplayUnits& units);

}  // namespace panels::load_editor

}  // namespace qv::gui
