/*
 * Draws the 3D view's toolbar as a child window over the view and applies clicks directly to the
 * view state. Layout runs one frame behind: group widths and the overlay rectangle are read from
 * widget memory, used to choose rows and child size, then measured again while drawing and stored
 * for the next frame. On the first frame default widths and an estimated size stand in. Each group
 * function draws one group on a single line, and the overlay wraps it in an ImGui group so that it
 * can be measured as one item.
 */
#include "gui/i18n/i18n.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/icons.hpp"
#include "gui/shell/unit_field.hpp"
#include "gui/shell/widgets.hpp"
#include "gui/view3d/controls.hpp"
#include "gui/view3d/view3d.hpp"

#include <imgui.h>

#include <algorithm>
#include <cmath>

namespace qv::viewport3d {
namespace {

constexpr const char* kWidthsId = "quillvane_view3d_controls_widths";
constexpr const char* kRectId = "quillvane_view3d_controls_rect";
constexpr const char* kBackgroundId = "quillvane_view3d_controls_bg";

// Refers to the item drawn last, so it has to follow its widget directly. The text goes through
// "%s" so that a percent sign in a translation is not read as a format.
void hint(const char* id) {
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", i18n::tr(id).c_str());
}

void separator() {
    ImGui::SameLine(0.0f, 6.0f);
    const ImVec2 p = ImGui::GetCursorScreenPos();
    const float h = ImGui::GetFrameHeight();
    ImGui::GetWindowDrawList()->AddLine({p.x, p.y + 2.0f}, {p.x, p.y + h - 2.0f},
                                        ImGui::GetColorU32(ImGuiCol_Separator), 1.0f);
    // A draw-list line takes no room in the layout, so this item reserves it. The separator takes
    // 6 + 1 + 6 = 13 pixels, just within the 14 of kGroupGap that the row layout counts on.
    ImGui::Dummy({1.0f, h});
    ImGui::SameLine(0.0f, 6.0f);
}

void style_group(ViewState3d& view) {
    struct Choice {
        const char* id;
        DrawStyle style;
    };
    for (const Choice c : {Choice{"view3d-style-wireframe", DrawStyle::Wireframe},
                           Choice{"view3d-style-shaded", DrawStyle::Shaded},
                           Choice{"view3d-style-shaded-edges", DrawStyle::ShadedEdges}}) {
        // Wireframe is the first choice in the list and starts the line; another order would need
        // another test here.
        if (c.style != DrawStyle::Wireframe) ImGui::SameLine();
        if (gui::widgets::segment_button(view.style == c.style, i18n::tr(c.id)).clicked) view.style = c.style;
        hint("view3d-style-hint");
    }
}

void profile_group(ViewState3d& view) {
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(i18n::tr("view3d-profile").c_str());
    hint("view3d-profile-hint");
    for (double value : kProfileValues) {
        ImGui::SameLine();
        if (gui::widgets::segment_button(profile_button_selected(view, value), profile_button_label(value))
                .clicked)
            set_profile_scale(view, value);
        hint(value == 1.0 ? "view3d-profile-real-hint" : "view3d-profile-hint");
    }
    ImGui::SameLine();
    // Read after the buttons, so the field shows a value clicked in this same frame. The field
    // edits the copy, and the view changes only through set_profile_scale, which clamps to the
    // same limits as the field.
    double value = view.profile_scale;
    gui::unit_field::FieldFormat format = gui::unit_field::plain_format(2, 0.05, "×", false);
    format.min = kMinProfileScale;
    format.max = kMaxProfileScale;
    ImGui::SetNextItemWidth(56.0f);
    if (gui::unit_field::quantity_field("view3d_profile", value, format).changed)
        set_profile_scale(view, value);
    hint("view3d-profile-hint");
    separator();
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(i18n::tr("view3d-joints").c_str());
    hint("view3d-joints-hint");
    struct Choice {
        const char* id;
        const char* tip;
        JointStyle joints;
    };
    for (const Choice c :
         {Choice{"view3d-joints-auto", "view3d-joints-auto-hint", JointStyle::Auto},
          Choice{"view3d-joints-miter", "view3d-joints-miter-hint", JointStyle::Miter},
          Choice{"view3d-joints-square", "view3d-joints-square-hint", JointStyle::Overlap}}) {
        ImGui::SameLine();
        if (gui::widgets::segment_button(view.joints == c.joints, i18n::tr(c.id)).clicked)
            view.joints = c.joints;
        hint(c.tip);
    }
}

void view_group(ViewState3d& view) {
    gui::ButtonOptions fit;
    fit.text = gui::icons::with_icon(gui::Icon::Scan, i18n::tr("view3d-fit"));
    fit.tooltip = i18n::tr("view3d-fit-hint");
    if (gui::widgets::themed_button(gui::ButtonTone::Secondary, true, fit).clicked) view.fit_pending = true;
    for (const ViewPreset& preset : kViewPresets) {
        ImGui::SameLine();
        gui::ButtonOptions b;
        b.text = i18n::tr(preset.label_id);
        b.tooltip = i18n::tr(preset.hint_id);
        if (gui::widgets::themed_button(gui::ButtonTone::Secondary, true, b).clicked)
            apply_preset(view, preset);
    }
    ImGui::SameLine();
    // The label names the projection in use, not the one a click would switch to, and the button
    // is highlighted while perspective is on.
    const char* label = view.camera.perspective ? "view3d-perspective" : "view3d-orthographic";
    if (gui::widgets::segment_button(view.camera.perspective, i18n::tr(label)).clicked)
        view.camera.perspective = !view.camera.perspective;
    hint("view3d-projection-hint");
}

void ghost_group(ViewState3d& view) {
    if (gui::widgets::segment_button(view.ghost, i18n::tr("view3d-ghost")).clicked) view.ghost = !view.ghost;
    hint("view3d-ghost-hint");
}

}  // namespace

ViewRect controls_overlay(ViewState3d& view, const ViewRect& view_rect, bool show_ghost_toggle) {
    gui::WidgetMemory& memory = gui::widget_memory();
    // Widths are indexed by group number, not by place in a row, so they stay valid when the
    // wrapping changes.
    const auto widths = memory.load<std::array<float, 4>>(kWidthsId).value_or(kDefaultGroupWidths);
    const auto stored = memory.load<ViewRect>(kRectId);
    const ScreenPoint inner{view_rect.min.x + 8.0f, view_rect.min.y + 6.0f};
    const float inner_w = std::max(view_rect.width() - 16.0f, 1.0f);
    const float inner_h = std::max(view_rect.height() - 12.0f, 1.0f);
    const auto rows = controls_rows(view_rect.width(), widths, show_ghost_toggle);

    // The overlay is a child window: while the pointer is over last frame's rectangle the child
    // is hovered instead of the view, so presses and drags there never reach the view.
    ImVec2 size;
    if (const auto bg = controls_background(stored, view_rect)) {
        size = {bg->width(), bg->height()};
    } else {
        // No usable rectangle is stored, so the size is estimated from the widest row and the row
        // count. The 12 and 8 are the window padding pushed below, taken twice. Three default
        // groups in one row give 968 + 12 = 980 pixels.
        float widest = 0.0f;
        for (const auto& row : rows) {
            float w = 0.0f;
            for (std::size_t i = 0; i < row.size(); ++i)
                w += (i ? kGroupGap : 0.0f) + widths[std::size_t(row[i])];
            widest = std::max(widest, w);
        }
        size = {widest + 12.0f, static_cast<float>(rows.size()) * (ImGui::GetFrameHeight() + 4.0f) + 8.0f};
    }
    // Keeps the child within the view's margins. In a view 1000 wide the limit is 984, so the 980
    // of the estimate still fits.
    size = {std::min(size.x, inner_w), std::min(size.y, inner_h)};

    ImGui::SetCursorScreenPos({inner.x, inner.y});
    // Padding and rounding must be pushed before BeginChild, which reads them when the window
    // opens; the item spacing also sets the gaps between buttons and rows.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {6.0f, 4.0f});
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {4.0f, 4.0f});
    ImGui::PushStyleVar(ImGuiStyleVar_ChildRounding, 6.0f);
    ImGui::PushStyleColor(ImGuiCol_ChildBg, ImGui::GetStyleColorVec4(ImGuiCol_PopupBg));
    ImGui::BeginChild(kBackgroundId, size, true,
                      ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse |
                          ImGuiWindowFlags_AlwaysUseWindowPadding | ImGuiWindowFlags_NoSavedSettings);
    // Starting from the old widths keeps the last known width of the ghost group while it is
    // hidden, so it does not fall back to zero.
    std::array<float, 4> measured = widths;
    const ImVec2 start = ImGui::GetCursorScreenPos();
    float right = start.x;
    float bottom = start.y;
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            // The separator keeps the next group on the same line. The first group of a row gets
            // none and so starts a new line.
            if (i) separator();
            ImGui::BeginGroup();
            switch (row[i]) {
                case 0: style_group(view); break;
                case 1: profile_group(view); break;
                case 2: view_group(view); break;
                default: ghost_group(view); break;
            }
            ImGui::EndGroup();
            // After EndGroup the whole group counts as the last item, so this is its full width
            // and not that of its last button.
            measured[std::size_t(row[i])] = ImGui::GetItemRectSize().x;
            right = std::max(right, ImGui::GetItemRectMax().x);
            bottom = std::max(bottom, ImGui::GetItemRectMax().y);
        }
    }
    ImGui::EndChild();
    // The closed child is now the last item; these reads must come before another item is drawn.
    const ImVec2 child_min = ImGui::GetItemRectMin();
    const ImVec2 child_max = ImGui::GetItemRectMax();
    ImGui::PopStyleColor();
    // The count must match the three style variables pushed above, or the rest of the frame would
    // keep this toolbar's style.
    ImGui::PopStyleVar(3);

    // The content's own extent sizes the child on the next frame.
    memory.store(kWidthsId, {}, measured);
    // The 6 and 4 add the right and bottom padding to the content's extent. Content wider than
    // this frame's child still counts in full, so the child can grow on the next frame.
    memory.store(kRectId, {}, ViewRect{{inner.x, inner.y}, {right + 6.0f, bottom + 4.0f}});
    // The caller gets the rectangle drawn in this frame, which can differ from the one just
    // stored.
    return {{child_min.x, child_min.y}, {child_max.x, child_max.y}};
}

}  // namespace qv::viewport3d
