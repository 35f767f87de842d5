#pragma once
// The project's two maps that name model objects outside the model: the display colour of each
// section and the member drawn running through each joint. Edits, undo and paste can leave
// entries that point to objects that are gone or no longer fit; these drop them.

#include "core/model/model.hpp"
#include "io/project.hpp"

#include <map>

namespace qv::gui {

// Drops colours of sections the model does not have.
void prune_section_colors(std::map<SectionId, Rgb>& colors, const Model& model);
// Drops entries whose member is gone or neither starts nor ends at the entry's node.
void prune_joint_through(std::map<NodeId, MemberId>& joint_through, const Model& model);

}  // namespace qv::gui
