#pragma once
// The project tree in the left side panel (UI library): the title, and in a scroll area the
// sections of nodes, members, materials, sections, member profiles, load cases, load
// combinations and all loads.

#include "core/model/model.hpp"
#include "core/units/display_units.hpp"
#include "gui/panels/tree_lists.hpp"
#include "gui/state/messages.hpp"
#include "gui/state/tool_state.hpp"

#include <optional>
#include <string_view>

namespace qv::gui::panels::tree {

// What the shell hands to the tree for one frame.
struct TreeContext {
    std::string_view project_name;
    Model& model;  // deletions go through it
    const DisplayUnits& units;
    const SectionColors& section_colors;
    Selection& selection;
    ToolState& tools;  // the current load case; the tool references are pruned after deletes
    Messages& messages;
    // Set by a double click or Center: the point (m) the shell centres the view on after the panel.
    std::optional<qv::Vec2> focus_request;
    // Set by an Edit or Add click: the editor the shell opens in the same frame.
    std::optional<EditorRequest> editor_request;
};

// The whole panel content: the title, the project name, then a scroll area holding `show`.
void title(TreeContext& context);

// The sections in their fixed order.
void show(TreeContext& context);

}  // namespace qv::gui::panels::tree
