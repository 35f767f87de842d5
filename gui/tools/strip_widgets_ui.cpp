/*
 * Keeps a strip's items on one line, moving those that do not fit into a "…" menu, and adds small
 * helpers that measure, draw and record items. begin_row stores a mode and the row's start in the
 * current window's ImGui storage, place reads that mode before an item and may change it through
 * overflow, and end_row resets it and puts the cursor below the row. The calls must keep that
 * order within a frame, because overflow can leave a popup begun that end_row has to end.
 */
#include "gui/tools/strip_widgets_ui.hpp"

#include "gui/i18n/i18n.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/field_entry_ui.hpp"
#include "gui/shell/ui_recorder.hpp"
#include "gui/shell/widgets.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <string>

namespace qv::gui::tools::strip {

namespace {

// Where a row between begin_row and end_row is, kept in the widget memory of the strip's window
// and of its "…" menu.
enum RowMode : int { kNoRow = 0, kInRow = 1, kInMenu = 2, kHidden = 3 };
// The three keys are the same in every window; what keeps a strip and its menu apart is that ImGui
// gives each window its own storage.
ImGuiID row_mode_id() { return ImHashStr("quillvane_strip_row_mode"); }
ImGuiID row_top_id() { return ImHashStr("quillvane_strip_row_top"); }
ImGuiID row_left_id() { return ImHashStr("quillvane_strip_row_left"); }
constexpr const char* kOverflowPopup = "strip_overflow_menu";
// How wide the "…" menu's lines run before the next item starts a new one.
constexpr float kMenuLineWidth = 420.0f;
// Far off the screen: where the items of a closed "…" menu are laid out (and clipped away).
constexpr float kOffScreen = -100000.0f;

// A window that has no stored mode reads as kNoRow, so place then lays items out as outside a row.
RowMode row_mode() { return static_cast<RowMode>(ImGui::GetStateStorage()->GetInt(row_mode_id(), kNoRow)); }

float overflow_width() { return ImGui::GetFrameHeight() * 1.25f; }

// Three dots across the middle of `rect`.
void paint_dots(Painter& painter, Rect rect, Color color) {
    const Vec2 c = rect.center();
    for (const float dx : {-5.0f, 0.0f, 5.0f}) painter.circle_filled({c.x + dx, c.y}, 1.6f, color);
}

// The "…" button (three dots) at the row's right end; the items from here on go into its menu
// when it is open, and far off the screen when it is not.
void overflow() {
    // Taken before BeginPopup, which makes the menu the current window; the kHidden below must
    // land in the strip's storage.
    ImGuiStorage* storage = ImGui::GetStateStorage();
    ImGui::SameLine();
    // Both the cursor x and the content region are relative to the window here, so the window
    // position is not added as it is in place.
    ImGui::SetCursorPosX(ImGui::GetWindowContentRegionMax().x - overflow_width());
    const bool open = ImGui::IsPopupOpen(kOverflowPopup);
    if (widgets::segment_picture_button(open, "strip_overflow", {overflow_width(), ImGui::GetFrameHeight()},
                                        paint_dots)
            .clicked)
        ImGui::OpenPopup(kOverflowPopup);
    storage->SetInt(row_mode_id(), kHidden);  // the strip's window: nothing more on its row
    if (ImGui::BeginPopup(kOverflowPopup)) {
        // The item placed now is the menu's first.
        ImGui::GetStateStorage()->SetInt(row_mode_id(), kInMenu);
        // Returns with the popup still begun, so the items that follow are submitted into the menu
        // window until end_row calls EndPopup.
        return;
    }
    // The caller still submits its items while the menu is closed; from this position they are
    // laid out but not seen, and end_row brings the cursor back.
    ImGui::SetCursorScreenPos({kOffScreen, kOffScreen});
}

}  // namespace

// Remembers the cursor's screen position as well as the mode, because overflow may move the cursor
// far away before end_row needs the row's start.
void begin_row() {
    ImGuiStorage* storage = ImGui::GetStateStorage();
    storage->SetInt(row_mode_id(), kInRow);
    const ImVec2 at = ImGui::GetCursorScreenPos();
    storage->SetFloat(row_top_id(), at.y);
    storage->SetFloat(row_left_id(), at.x);
}

void end_row() {
    // The mode is read from the current window, so kInMenu means overflow left the menu begun. Its
    // mode is reset while its storage is still the current one.
    if (row_mode() == kInMenu) {
        ImGui::GetStateStorage()->SetInt(row_mode_id(), kNoRow);
        ImGui::EndPopup();
    }
    // Fetched after EndPopup, when the strip's window is current again; there the mode is kHidden
    // if the row overflowed, else kInRow.
    ImGuiStorage* storage = ImGui::GetStateStorage();
    if (row_mode() == kNoRow) return;
    storage->SetInt(row_mode_id(), kNoRow);
    // Goes back to the stored start whatever happened to the cursor, then reserves the row's
    // height with an item of no width, which moves the cursor below the row.
    ImGui::SetCursorScreenPos({storage->GetFloat(row_left_id()), storage->GetFloat(row_top_id())});
    ImGui::Dummy({0.0f, std::max(ImGui::GetFrameHeight(), kTallItemHeight)});
}

// Works from the rectangle of the last submitted item, so an item must come before the call. The
// width has to match what the next item will really take, or the fit is judged wrongly.
void place(float width, bool wrap) {
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    const float next_x = ImGui::GetItemRectMax().x + spacing;
    const float right = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x;
    switch (row_mode()) {
        case kNoRow:
            // Without SameLine, ImGui starts the next item on a new line, which is how wrapping
            // happens here and in the menu.
            if (!wrap || next_x + width <= right) ImGui::SameLine();
            return;
        case kInRow:
            // Room for the "…" button is kept free even for the row's last item. With right = 800,
            // a button 25 wide and spacing 8, the limit is 767: an item from 700 that is 60 wide
            // ends at 760 and stays, one 70 wide ends at 770 and goes into the menu.
            if (next_x + width <= right - overflow_width() - spacing)
                ImGui::SameLine();
            else
                overflow();
            return;
        case kInMenu:
            if (next_x + width <=
                ImGui::GetWindowPos().x + ImGui::GetStyle().WindowPadding.x + kMenuLineWidth)
                ImGui::SameLine();
            return;
        case kHidden: ImGui::SameLine(); return;
    }
}

void separator(bool wrap) {
    place(ImGui::GetStyle().ItemSpacing.x, wrap);
    ImGui::SeparatorEx(ImGuiSeparatorFlags_Vertical);
}

// Measures visible_label(text), not the raw text, plus the frame padding on both sides. The copy
// gives CalcTextSize the terminated string it expects.
float button_width(std::string_view text) {
    const std::string shown(visible_label(text));
    return ImGui::CalcTextSize(shown.c_str()).x + 2.0f * ImGui::GetStyle().FramePadding.x;
}

// Mirrors ImGui's check box: a square as high as a frame, the inner spacing, then the label.
float check_box_width(std::string_view label) {
    return ImGui::GetFrameHeight() + ImGui::GetStyle().ItemInnerSpacing.x + text_width(label);
}

float text_width(std::string_view text) {
    const std::string shown(visible_label(text));
    return ImGui::CalcTextSize(shown.c_str()).x;
}

void hover_text(std::string_view text) {
    // Must follow its item directly, since the hover test concerns the last submitted item. An
    // empty text shows no tooltip.
    if (text.empty() || !ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) return;
    ImGui::BeginTooltip();
    ImGui::PushTextWrapPos(380.0f);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopTextWrapPos();
    ImGui::EndTooltip();
}

void label(std::string_view text) {
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
}

bool check_box(std::string_view label, bool& value) {
    const std::string text(label);
    const bool clicked = ImGui::Checkbox(text.c_str(), &value);
    // The keys are handled after the mouse click, and either one counts as a toggle; the record
    // below is made afterwards so that it holds the resulting value.
    const field_entry::ButtonKeys keys = field_entry::check_box_keys(value);
    const bool toggled = clicked || keys.pressed;
    const bool enabled = (GImGui->CurrentItemFlags & ImGuiItemFlags_Disabled) == 0;
    record_widget({std::string(visible_label(text)),
                   WidgetKind::SegmentButton,
                   last_item_rect(),
                   enabled,
                   value,
                   Color::transparent(),
                   {0.0f, Color::transparent()},
                   {},
                   keys.focused});
    return toggled;
}

void record_field(std::string_view id) {
    const bool enabled = (GImGui->CurrentItemFlags & ImGuiItemFlags_Disabled) == 0;
    record_widget({std::string(id), WidgetKind::QuantityField, last_item_rect(), enabled});
}

// The flag must be the same in both calls of a pair, otherwise ImGui's stack of disabled blocks is
// left unbalanced.
void begin_disabled(bool disabled) {
    if (disabled) ImGui::BeginDisabled();
}

void end_disabled(bool disabled) {
    if (disabled) ImGui::EndDisabled();
}

void more_options(std::string_view id, bool wrap, const std::function<void()>& body) {
    const std::string more = i18n::tr("stage-more-options");
    const std::string popup = std::string(id) + "_popup";
    place(button_width(more), wrap);
    // The caption is the same for every strip, so the part after ## makes the button's ImGui id
    // differ by `id`.
    const bool clicked = ImGui::Button((more + "##" + std::string(id)).c_str());
    record_widget({more, WidgetKind::Menu, last_item_rect()});
    if (clicked) ImGui::OpenPopup(popup.c_str());
    if (ImGui::BeginPopup(popup.c_str())) {
        ImGui::Dummy({240.0f, 0.0f});
        // Runs while the popup is open. The popup is a window with its own storage, so a row mode
        // set in the strip does not reach place calls made in `body`.
        body();
        ImGui::EndPopup();
    }
}

}  // namespace qv::gui::tools::strip
