/*
 * Draws the panel of the active tool: its heading, then options for the member and member load
 * tools. For members it takes the view built by member_panel_view, shows it as hints and combos,
 * and writes picks straight into the tool state. The view is a snapshot, so a pick reaches the
 * combos when the panel is next drawn.
 */
#include "gui/tools/tool_panel_ui.hpp"

#include "gui/i18n/i18n.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/ellipsis_ui.hpp"
#include "gui/shell/layout_ui.hpp"
#include "gui/shell/theme_ui.hpp"
#include "gui/tools/end_connections_ui.hpp"
#include "gui/tools/hint_label_ui.hpp"
#include "gui/tools/load_options_ui.hpp"
#include "gui/tools/tool_panel.hpp"

#include <imgui.h>

#include <string>

namespace qv::gui::tools {
namespace {

// The pushed font must be popped again, or it would apply to whatever is drawn next.
void strong(const std::string& text) {
    ImGui::PushFont(theme::font_for_size(14.0f));
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopFont();
}

// A combo box identified by its label; a picked entry is written into `field`.
template <class Value, class Field>
void combo(const PanelCombo<Value>& view, Field& field) {
    // Read before the combo is submitted, since that moves the cursor; the recorded rectangle is
    // built from this corner.
    const ImVec2 pos = ImGui::GetCursorScreenPos();
    const bool open = ellipsis::begin_combo(view.label.c_str(), view.shown.c_str());
    const Rect rect{{pos.x, pos.y}, {pos.x + ImGui::CalcItemWidth(), pos.y + ImGui::GetFrameHeight()}};
    record_widget({view.shown, WidgetKind::Menu, rect, true, open, Color::transparent(), {0.0f, {}}, {}});
    // EndCombo may be called only when the combo was opened, so a closed one leaves here after
    // being recorded.
    if (!open) return;
    for (std::size_t k = 0; k < view.entries.size(); ++k) {
        const PanelChoice<Value>& entry = view.entries[k];
        // The index tells apart entries with the same text, such as two materials of one name,
        // which would otherwise share an id.
        ImGui::PushID(static_cast<int>(k));
        const bool clicked = ImGui::Selectable((entry.text + "##entry").c_str(), entry.selected);
        record_widget({entry.text,
                       WidgetKind::Button,
                       last_item_rect(),
                       true,
                       entry.selected,
                       Color::transparent(),
                       {0.0f, {}},
                       {}});
        ImGui::PopID();
        // The first entry holds an empty optional, so picking it clears the field. The loop can go
        // on because the view does not refer to the field.
        if (clicked) field = entry.value;
    }
    ImGui::EndCombo();
}

// End releases come first and are offered with or without a profile; the material and section
// combos follow only when no existing profile is chosen.
void member_arm(ToolState& tools, const Model& model) {
    const MemberPanelView view = member_panel_view(tools, model);
    hint_label(view.hint);
    layout::grid("tool_member_connections", [&] {
        panels::end_releases::show("tool", tools.member_releases, i18n::tr("conn-start-node"),
                                   i18n::tr("conn-end-node"));
    });
    combo(view.profile, tools.member_profile);
    if (view.profile_line) {
        hint_label(*view.profile_line);
        return;
    }
    if (view.no_material_hint) hint_label(i18n::tr("tool-no-material-hint"));
    if (view.material) combo(*view.material, tools.member_material);
    if (view.section) combo(*view.section, tools.member_section);
}

}  // namespace

void tool_panel(ToolState& tools, Model& model, Selection& selection, const DisplayUnits& units,
                Messages& messages) {
    strong(panel_heading(tools.tool));
    switch (tools.tool.kind) {
        case ToolKind::Member: member_arm(tools, model); break;
        case ToolKind::MemberLoad: member_load_options(tools, model, selection, units, messages); break;
        // Other tools get the heading alone.
        default: break;
    }
}

}  // namespace qv::gui::tools
