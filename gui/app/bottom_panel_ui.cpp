/*
 * Draws the bottom panel with Dear ImGui: the tab strip with its problem badges, a separator, then
 * the body of the chosen tab in a scrolling child window. Labels, colours and message rows come
 * from the view model, which is built anew for each frame. Clicks go straight back into the state:
 * a tab click changes the bottom tab, a run request starts the analysis and a diagnostic row moves
 * selection and view. Tabs and badges are also handed to the widget recorder.
 */
#include "gui/app/app_ui.hpp"
#include "gui/app/bottom_panel.hpp"
#include "gui/results/app_slots.hpp"
#include "gui/results/diagnostics_tab_ui.hpp"
#include "gui/results/results_tab_ui.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/icons.hpp"

#include <imgui.h>

namespace qv::gui {
namespace {

ImU32 to_u32(Color c) { return ImGui::GetColorU32(to_imvec4(c)); }

// The order must match the tab ids in build_bottom_panel, which pairs glyph and label by index.
std::array<std::string, 3> kTabGlyphs() {
    return {icons::glyph_text(Icon::MessageSquare), icons::glyph_text(Icon::Table),
            icons::glyph_text(Icon::Stethoscope)};
}

void tab_strip(AppState& state, bool dark) {
    const BottomPanelModel model = build_bottom_panel(state, kTabGlyphs(), dark);
    for (const BottomTabLabel& tab : model.tabs) {
        // The tab's enum value serves as ID, so two tabs with the same translated label would
        // still be separate items.
        ImGui::PushID(static_cast<int>(tab.tab));
        // A Selectable of width 0 would take all the remaining width; the text's own size lets the
        // tabs sit side by side.
        const ImVec2 size = ImGui::CalcTextSize(tab.label.c_str());
        // The model was built before this click, so the highlight moves in the next frame, while
        // the body drawn after the strip already follows the new tab.
        if (ImGui::Selectable(tab.label.c_str(), tab.selected, 0, size)) state.panels.bottom_tab = tab.tab;
        record_widget({.label = tab.label,
                       .kind = WidgetKind::SegmentButton,
                       .rect = last_item_rect(),
                       .selected = tab.selected});
        ImGui::PopID();
        ImGui::SameLine();
    }
    for (const CountBadge& badge : model.badges) {
        const ImVec2 text = ImGui::CalcTextSize(badge.text.c_str());
        const ImVec2 pos = ImGui::GetCursorScreenPos();
        ImDrawList* draw = ImGui::GetWindowDrawList();
        draw->AddRectFilled(pos, {pos.x + text.x, pos.y + text.y}, to_u32(badge.fill), 3.0f);
        draw->AddText(pos, to_u32(badge.text_color), badge.text.c_str());
        // Draw list calls neither reserve space nor create an item. The Dummy of the same size
        // does both, and the hover test and the recorded rectangle below refer to it.
        ImGui::Dummy(text);
        // The hint goes through "%s" so that a percent sign in a translation is not read as a
        // format.
        if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", model.badge_hint.c_str());
        record_widget({.label = badge.text,
                       .kind = WidgetKind::Button,
                       .rect = last_item_rect(),
                       .fill = badge.fill,
                       .tooltip = model.badge_hint});
        ImGui::SameLine();
    }
    // Ends the line that the last SameLine left open, so the separator starts below the strip.
    ImGui::NewLine();
}

void messages_tab(AppState& state, bool dark) {
    const std::vector<Message>& entries = state.messages.entries();
    const std::array<std::string, 3> glyphs{icons::glyph_text(Icon::Info),
                                            icons::glyph_text(Icon::TriangleAlert),
                                            icons::glyph_text(Icon::CircleX)};
    // Read before the rows are drawn, so it tells whether the log stood at its end before this
    // frame's additions. The slack of 1 absorbs rounding: at a maximum of 300, a scroll position
    // of 299 still counts as the end.
    const bool at_bottom = ImGui::GetScrollY() >= ImGui::GetScrollMaxY() - 1.0f;
    // Only rows in view are formatted, which keeps a long log cheap. The clipper works out
    // positions from one row height, so each entry has to stay a single line of equal height.
    ImGuiListClipper clipper;
    clipper.Begin(static_cast<int>(entries.size()));
    while (clipper.Step()) {
        for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) {
            const MessageRow row = message_row(entries[static_cast<std::size_t>(i)], glyphs, dark);
            if (row.colour) {
                ImGui::PushStyleColor(ImGuiCol_Text, to_u32(*row.colour));
                ImGui::TextUnformatted(row.tag.c_str());
                ImGui::PopStyleColor();
            } else {
                ImGui::TextUnformatted(row.tag.c_str());
            }
            ImGui::SameLine();
            ImGui::TextUnformatted(row.text->c_str());
        }
    }
    clipper.End();
    // Follows new messages only if the log was already at its end; a user who scrolled up keeps
    // their place.
    if (at_bottom) ImGui::SetScrollHereY(1.0f);
}

// The Results tab; it answers whether Run analysis was clicked.
bool results_tab(AppState& state, bool dark) {
    // The stored mode is converted to the tab's own choice type for the call and converted back
    // afterwards, so the choice lasts from frame to frame.
    results_view::BucklingModeChoice mode = results_tab::mode_choice(state.view.results_view.buckling_mode);
    const bool run = results_tab::show(state.results_tab_state, results_tab::analysis_slot(state.analysis),
                                       results_tab::buckling_slot(state.buckling), mode, state.model(),
                                       state.document.project.display_units, dark);
    state.view.results_view.buckling_mode = results_tab::stored_mode(mode);
    return run;
}

}  // namespace

// The strip comes before the switch so that a click on a tab shows its body in the same frame.
void draw_bottom_panel_body(AppState& state, bool dark) {
    tab_strip(state, dark);
    ImGui::Separator();
    switch (state.panels.bottom_tab) {
        case BottomTab::Messages:
            if (ImGui::BeginChild("messages_body", {0, 0}, false)) messages_tab(state, dark);
            // EndChild must follow BeginChild even when that returns false, so in all three cases
            // it stands outside the if.
            ImGui::EndChild();
            break;
        case BottomTab::Results:
            if (ImGui::BeginChild("results_body", {0, 0}, false)) {
                // A run request counts only while no blocking window is open.
                if (results_tab(state, dark) && !state.blocking_window_open()) state.run_analysis();
            }
            ImGui::EndChild();
            break;
        case BottomTab::Diagnostics:
            if (ImGui::BeginChild("diagnostics_body", {0, 0}, false, ImGuiWindowFlags_HorizontalScrollbar))
                if (const auto clicked = diagnostics::tab(state.analysis, state.model(), state.validation,
                                                          state.panels.diagnostics_filter, dark))
                    focus_diagnostic(state, *clicked);
            ImGui::EndChild();
            break;
    }
}

}  // namespace qv::gui
