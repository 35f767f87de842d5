/*
 * Erases, in place, map entries whose IDs no longer fit the model.
 */
#include "gui/app/project_maps.hpp"

namespace qv::gui {

void prune_section_colors(std::map<SectionId, Rgb>& colors, const Model& model) {
    std::erase_if(colors, [&](const auto& entry) { return !model.section_by_id(entry.first); });
}

void prune_joint_through(std::map<NodeId, MemberId>& joint_through, const Model& model) {
    std::erase_if(joint_through, [&](const auto& entry) {
        // A member from node 1 to node 2 fits joints 1 and 2 but not 3. The missing case is tested
        // before the dereference.
        const auto member = model.member_by_id(entry.second);
        return !member || ((*member)->start_node != entry.first && (*member)->end_node != entry.first);
    });
}

}  // namespace qv::gui
