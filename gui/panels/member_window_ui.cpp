/*
 * Draws the floating member window and writes edits of the member back to the model. `show`
 * resolves the slot to a member, places the window and passes a copy to `body`, which draws the
 * header, the geometry line and the framed sections. `properties` lets the rows change a second
 * copy and replaces the member in the model when the two differ. The slot is the window's open
 * state: emptying it closes the window.
 */
#include "gui/panels/member_window_ui.hpp"

#include "gui/i18n/i18n.hpp"
#include "gui/panels/details/member_section.hpp"
#include "gui/panels/details/sections_ui.hpp"
#include "gui/panels/load_editor_ui.hpp"
#include "gui/panels/member_forces_ui.hpp"
#include "gui/panels/member_window.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/theme.hpp"
#include "gui/shell/theme_ui.hpp"
#include "gui/shell/widgets.hpp"

#include <imgui.h>

#include <cfloat>

namespace qv::gui::panels::member_window {

namespace {

// Draws from a pointer pair, so the view needs no terminating zero and a percent sign is plain
// text.
void weak(std::string_view text) {
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopStyleColor();
}

// The badge text framed by a blank on each side, on the dimmed secondary colour.
void badge(const std::string& badges) {
    const std::string text = " " + badges + " ";
    const Color fill = UiPalette::for_ui().secondary_dimmed;
    const ImVec2 size = ImGui::CalcTextSize(text.c_str());
    const ImVec2 pos = ImGui::GetCursorScreenPos();
    // The rectangle goes into the draw list before the text, since later entries cover earlier
    // ones. It uses the cursor position and the measured size, so it matches the text drawn next.
    ImGui::GetWindowDrawList()->AddRectFilled(pos, {pos.x + size.x, pos.y + size.y},
                                              ImGui::ColorConvertFloat4ToU32(to_imvec4(fill)), 3.0f);
    ImGui::PushStyleColor(ImGuiCol_Text, to_imvec4(theme::contrast_text_color(fill)));
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopStyleColor();
}

}  // namespace

void header(const Member& copy, const Model& model) {
    // The overload with the model first builds the strings; this one lays them out on a single
    // line.
    const Header texts = member_window::header(model, copy);
    inspector::strong_text(texts.name);
    if (texts.id_suffix) {
        ImGui::SameLine();
        weak(*texts.id_suffix);
    }
    ImGui::SameLine();
    badge(texts.badges);
    ImGui::SameLine();
    ImGui::TextUnformatted(texts.nodes.c_str());
}

void edit_buttons(const Member& copy, MemberWindowInputs& in) {
    // Tracks whether the material button was drawn. Without it, `SameLine` would pull the section
    // button up beside whatever came before.
    bool first = true;
    if (in.model.material_by_id(copy.material_id)) {
        first = false;
        if (widgets::icon_label_button(Icon::Layers, i18n::tr("member-window-edit-material")).clicked)
            editors::open_material_editor(in.editors, in.model, copy.material_id);
    }
    if (in.model.section_by_id(copy.section_id)) {
        if (!first) ImGui::SameLine();
        if (widgets::icon_label_button(Icon::SquareDashed, i18n::tr("member-window-edit-section")).clicked)
            editors::open_section_editor(in.editors, in.model, in.section_colors, in.units.section_dimension,
                                         copy.section_id);
    }
}

void properties(const Member& copy, MemberWindowInputs& in) {
    // The rows write into `edited`, while `copy` stays as it was at the start of the frame for the
    // comparison below.
    Member edited = copy;
    ImGui::PushStyleVar(ImGuiStyleVar_CellPadding, ImVec2(5.0f, 3.0f));
    if (ImGui::BeginTable("member_window_grid", 2, ImGuiTableFlags_SizingStretchProp)) {
        ImGui::TableSetupColumn("label", ImGuiTableColumnFlags_WidthFixed);
        ImGui::TableSetupColumn("value", ImGuiTableColumnFlags_WidthStretch);
        inspector::member_section(in.model, in.units, edited);
        ImGui::EndTable();
    }
    ImGui::PopStyleVar();
    // Member's equality compares the bow as a double, so a NaN always counts as changed.
    if (!(edited == copy)) (void)in.model.replace_member(edited);
    ImGui::Dummy({0.0f, 4.0f});
    // Gets the unedited copy, so a material or section chosen in this frame reaches the buttons in
    // the next one.
    edit_buttons(copy, in);
}

void body(const Member& copy, MemberWindowInputs& in) {
    header(copy, in.model);
    weak(geometry_line(in.model, copy.id, in.units));
    ImGui::Dummy({0.0f, 4.0f});
    widgets::section_frame("member_window_properties", properties_title(), [&] { properties(copy, in); });
    widgets::section_frame("member_window_loads", loads_title(in.model, copy.id), [&] {
        load_editor::member_loads_section(in.model, in.units, in.tools, copy.id, nullptr, in.messages);
    });
    // The results are not null here, so `member_forces::show` has no Solve button to draw and its
    // return value can be dropped.
    if (in.case_results)
        widgets::section_frame("member_window_results", results_title(),
                               [&] { member_forces::show(in.case_results, in.units, copy.id); });
}

void show(MemberWindowState& slot, MemberWindowInputs& in) {
    if (!slot.member) return;
    const auto found = in.model.member_by_id(*slot.member);
    // The member can disappear while the window is open, for example by deletion; the slot is then
    // cleared before anything is drawn.
    if (!found) {
        slot.member.reset();
        return;
    }
    // A value and not a reference, because the sections can change the model while this frame is
    // still reading the member.
    const Member copy = **found;
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    const Rect screen{{viewport->Pos.x, viewport->Pos.y},
                      {viewport->Pos.x + viewport->Size.x, viewport->Pos.y + viewport->Size.y}};
    const Vec2 corner = default_position(screen);
    // The fraction limits the content, and the title bar and the padding come on top: a screen
    // height of 1000 allows 720 plus those.
    const float max_height = kMaxScrollFraction * screen.height() + ImGui::GetFrameHeight() +
                             2.0f * ImGui::GetStyle().WindowPadding.y;
    // Applies only while ImGui has no stored placement for the window, so a position chosen by the
    // user is kept.
    ImGui::SetNextWindowPos({corner.x, corner.y}, ImGuiCond_FirstUseEver);
    // A height of 0 lets the window fit its content, up to the limit set on the next line.
    ImGui::SetNextWindowSize({kDefaultWidth, 0.0f}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSizeConstraints({kMinWidth, 0.0f}, {FLT_MAX, max_height});
    bool open = true;
    // ImGui takes the identity from the part after "###". The title can change with the member
    // while position and size stay.
    const std::string label = title(copy) + "###" + kWindowId;
    // `End` is due even when `Begin` returns false; only the body is skipped.
    if (ImGui::Begin(label.c_str(), &open, ImGuiWindowFlags_NoCollapse)) body(copy, in);
    ImGui::End();
    // Handled after `End`, so the frame of the closing click is still drawn completely.
    if (!open) slot.member.reset();
}

}  // namespace qv::gui::panels::member_window
