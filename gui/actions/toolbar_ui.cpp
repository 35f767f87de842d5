/*
 * Draws the toolbar and turns clicks into either a direct change of the view or a request for the
 * caller. The panel sets the row's spacing and then runs the body, which builds the text model and
 * places items from left to right. Before each item its width is estimated and given to the flow,
 * which decides whether it stays on the line. View mode, fit, zoom and display toggles act on the
 * view at once, while stage, undo, redo and solve come back as a single action.
 */
#include "gui/actions/toolbar_ui.hpp"

#include "gui/i18n/i18n.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/theme.hpp"
#include "gui/shell/widgets.hpp"
#include "gui/view3d/panel.hpp"

#include <imgui.h>

#include <string>

namespace qv::gui::toolbar {
namespace {

ImU32 to_u32(Color c) { return ImGui::ColorConvertFloat4ToU32(to_imvec4(c)); }

// Left-to-right placement that wraps onto a further line when the next item does not fit.
class Flow {
public:
    // The right edge is in screen coordinates, like the item rectangles it is compared with.
    explicit Flow(float right) : right_(right) {}
    // Must be called directly before the item it measures for, because it reads the rectangle of
    // the item drawn last. If that one ends at 900 with 6 px spacing and the edge is 1010, a width
    // of 100 reaches 1006 and stays; 110 reaches 1016 and wraps.
    void before(float width) {
        // The first item has no predecessor in the row; the last rectangle would belong to
        // something drawn before the toolbar.
        if (!first_) {
            const float x = ImGui::GetItemRectMax().x + ImGui::GetStyle().ItemSpacing.x;
            // Wrapping needs no call of its own: without SameLine the toolkit starts the next item
            // on a new line.
            if (x + width <= right_) ImGui::SameLine();
        }
        first_ = false;
    }

private:
    float right_;
    bool first_ = true;
};

// Uses the current frame padding, so it must run while the panel's style overrides are active to
// match the buttons drawn. Pass the visible text without any "##" suffix, which would be measured
// as well.
float text_button_width(std::string_view text) {
    return ImGui::CalcTextSize(text.data(), text.data() + text.size()).x +
           ImGui::GetStyle().FramePadding.x * 2.0f;
}

void vertical_separator(Flow& flow) {
    flow.before(1.0f);
    const float height = ImGui::GetFrameHeight();
    // The dummy takes the full button height so the line stays aligned with its neighbours; the
    // stroke is inset 2 px at both ends.
    ImGui::Dummy({1.0f, height});
    const ImVec2 min = ImGui::GetItemRectMin();
    ImGui::GetWindowDrawList()->AddLine({min.x, min.y + 2.0f}, {min.x, min.y + height - 2.0f},
                                        ImGui::GetColorU32(ImGuiCol_Separator));
}

// An invisible button takes the input and the draw list paints over its rectangle, because glyph
// and name need different colours and a normal button label has one.
bool stage_button(const StageButton& stage) {
    const ImGuiStyle& style = ImGui::GetStyle();
    const std::string glyph = stage.glyph + " ";
    const ImVec2 glyph_size = ImGui::CalcTextSize(glyph.c_str());
    const ImVec2 name_size = ImGui::CalcTextSize(stage.name.c_str());
    const ImVec2 size{glyph_size.x + name_size.x + style.FramePadding.x * 2.0f,
                      std::max(glyph_size.y, name_size.y) + style.FramePadding.y * 2.0f};
    // The identity comes from the stage number, so it stays the same when the translated name
    // changes.
    const std::string id = "##stage_" + std::to_string(static_cast<int>(stage.stage));
    const bool clicked = ImGui::InvisibleButton(id.c_str(), size);
    const bool hovered = ImGui::IsItemHovered();
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    ImDrawList* list = ImGui::GetWindowDrawList();
    const Color outline = stage_outline(stage.color);
    Color glyph_color = stage.color;
    ImU32 name_color = ImGui::GetColorU32(ImGuiCol_Text);
    if (stage.current) {
        list->AddRectFilled(min, max, to_u32(stage.color), style.FrameRounding);
        // On the filled button the stage colour would vanish into the background, so glyph and
        // name both take the contrast colour.
        glyph_color = theme::contrast_text_color(stage.color);
        name_color = to_u32(glyph_color);
    } else {
        if (hovered)
            list->AddRectFilled(min, max, ImGui::GetColorU32(ImGuiCol_ButtonHovered), style.FrameRounding);
        list->AddRect(min, max, to_u32(outline), style.FrameRounding, 0, 1.0f);
    }
    const float y = min.y + style.FramePadding.y;
    const float x = min.x + style.FramePadding.x;
    list->AddText({x, y}, to_u32(glyph_color), glyph.c_str());
    // The glyph string includes its trailing blank, so its width already contains the gap before
    // the name.
    list->AddText({x + glyph_size.x, y}, name_color, stage.name.c_str());
    // The hint goes through "%s" so that a percent sign in a translation is not read as a format.
    if (hovered) ImGui::SetTooltip("%s", stage.hint.c_str());
    record_widget({stage.glyph + " " + stage.name, WidgetKind::SegmentButton, last_item_rect(), true,
                   stage.current, stage.current ? stage.color : Color::transparent(),
                   stage.current ? Stroke{0.0f, Color::transparent()} : Stroke{1.0f, outline}, stage.hint});
    return clicked;
}

ToolbarAction body(ToolbarContext& context, bool dark) {
    const ToolbarModel m = toolbar_model(context, dark);
    ViewState& view = context.view;
    // One variable holds the request; if several items reported a click in one frame, the one
    // drawn last would win.
    ToolbarAction action = ToolbarAction::None;
    // The content region is relative to the window, so the window position is added to reach
    // screen coordinates.
    Flow flow(ImGui::GetWindowContentRegionMax().x + ImGui::GetWindowPos().x);
    for (const StageButton& stage : m.stages) {
        // Glyph, one blank and name: the same text from which stage_button derives its size. The
        // two must change together or wrapping goes by a wrong width.
        flow.before(text_button_width(stage.glyph + " " + stage.name));
        if (stage_button(stage))
            if (const ToolbarAction a = stage_click(stage.stage, context.stage); a != ToolbarAction::None)
                action = a;
    }
    vertical_separator(flow);
    flow.before(text_button_width(m.view_2d));
    // Both segments edit the same flag, so a click on the 2D segment already shows in the 3D
    // segment drawn after it.
    if (widgets::segment_button(!view.view_3d, m.view_2d).clicked) view.view_3d = false;
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", m.view_hint.c_str());
    flow.before(text_button_width(m.view_3d));
    if (widgets::segment_button(view.view_3d, m.view_3d).clicked) view.view_3d = true;
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", m.view_hint.c_str());
    vertical_separator(flow);
    // The undo glyph's width stands in for all the icon buttons below.
    const float icon_width = text_button_width(icons::glyph_text(Icon::Undo2));
    flow.before(icon_width);
    if (command_button(m.undo.icon, m.undo.enabled, m.undo.tooltip)) action = ToolbarAction::Undo;
    flow.before(icon_width);
    if (command_button(m.redo.icon, m.redo.enabled, m.redo.tooltip)) action = ToolbarAction::Redo;
    vertical_separator(flow);
    flow.before(text_button_width(m.solve));
    if (widgets::themed_button(ButtonTone::Primary, true, {.text = m.solve, .tooltip = m.solve_hint}).clicked)
        action = ToolbarAction::Solve;
    flow.before(icon_width);
    icon_button(context.auto_solve, Icon::RefreshCw, m.auto_solve_hint);
    vertical_separator(flow);
    flow.before(icon_width);
    if (command_button(m.fit.icon, true, m.fit.tooltip)) viewport3d::request_view_fit(view);
    flow.before(icon_width);
    if (command_button(m.zoom_in.icon, true, m.zoom_in.tooltip))
        viewport3d::request_view_zoom(view, viewport3d::kZoomInStep);
    flow.before(icon_width);
    if (command_button(m.zoom_out.icon, true, m.zoom_out.tooltip))
        viewport3d::request_view_zoom(view, viewport3d::kZoomOutStep);
    flow.before(text_button_width(m.show));
    if (widgets::themed_button(ButtonTone::Secondary, true,
                               {.text = m.show + "##toolbar_show", .tooltip = m.show_hint})
            .clicked)
        ImGui::OpenPopup("toolbar_show_popup");
    // The popup must be begun at the same level of the toolkit's id stack as the OpenPopup call
    // above, since its id depends on that stack. EndPopup belongs inside the branch because it may
    // follow only a successful begin.
    if (ImGui::BeginPopup("toolbar_show_popup")) {
        view_toggles(view);
        ImGui::EndPopup();
    }
    return action;
}

}  // namespace

bool command_button(Icon icon, bool enabled, std::string_view tooltip) {
    // The part after "##" is not shown but tells the buttons apart. It is made from the icon name,
    // so two command buttons with the same icon in one window would share an identity.
    const std::string text = icons::glyph_text(icon) + "##toolbar_" + std::string(icons::lucide_name(icon));
    return widgets::themed_button(ButtonTone::Secondary, enabled,
                                  {.text = text, .tooltip = std::string(tooltip)})
        .clicked;
}

void view_toggles(ViewState& view) {
    for (const ViewToggle& toggle : view_toggle_list()) {
        const std::string label = icons::with_icon(toggle.icon, i18n::tr(toggle.label_id));
        // A reference into the view: the check box writes the flag directly, and the record below
        // sees the new value.
        bool& flag = view.*toggle.flag;
        // After "###" only the label id counts for the identity, so a change of language does not
        // make it a different check box.
        ImGui::Checkbox((label + "###" + toggle.label_id).c_str(), &flag);
        record_widget(
            {.label = label, .kind = WidgetKind::Button, .rect = last_item_rect(), .selected = flag});
    }
}

ToolbarAction panel(ToolbarContext& context, bool dark) {
    const ImGuiStyle& style = ImGui::GetStyle();
    // Computed before the pushes, while the style still holds the theme's values.
    const RowSpacing spacing =
        row_spacing(ImGui::GetContentRegionAvail().x,
                    {style.ItemSpacing.x, {style.FramePadding.x, style.FramePadding.y}});
    // Only the horizontal item spacing is replaced; the distance between wrapped lines stays the
    // theme's.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {spacing.item_spacing_x, style.ItemSpacing.y});
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {spacing.frame_padding.x, spacing.frame_padding.y});
    const ToolbarAction action = body(context, dark);
    // The count must equal the two pushes above, otherwise the toolbar's spacing leaks into later
    // widgets or the style stack underflows.
    ImGui::PopStyleVar(2);
    return action;
}

}  // namespace qv::gui::toolbar
