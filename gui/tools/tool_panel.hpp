#pragma once
// The tool panel's member arm as a plain view: the heading, the profile, material and section
// choices of new members and their hint lines. The panel itself is in tool_panel_ui.hpp.

#include "core/model/ids.hpp"
#include "core/model/model.hpp"
#include "gui/state/tool_state.hpp"

#include <optional>
#include <string>
#include <vector>

namespace qv::gui::tools {

// The glyph of the tool kind's icon, two blanks and its name ("⌇  Member").
std::string panel_heading(const Tool& tool);

template <class Value>
struct PanelChoice {
    std::string text;
    bool selected = false;
    Value value;
    friend bool operator==(const PanelChoice&, const PanelChoice&) = default;
};

template <class Value>
struct PanelCombo {
    std::string label;  // shown beside the box; also its id
    std::string shown;  // the closed box
    std::vector<PanelChoice<Value>> entries;
};

struct MemberPanelView {
    std::string heading;
    std::string hint;
    PanelCombo<std::optional<MemberProfileId>> profile;
    // With a chosen profile that exists: its section and material (or "missing"); the material and
    // section choices are then left out.
    std::optional<std::string> profile_line;
    bool no_material_hint = false;  // the model lacks a material or a section
    std::optional<PanelCombo<std::optional<MaterialId>>> material;
    std::optional<PanelCombo<std::optional<SectionId>>> section;
};

// Ids naming no object show as not chosen ("None (material and section)", "First in model").
MemberPanelView member_panel_view(const ToolState& tools, const Model& model);

}  // namespace qv::gui::tools
