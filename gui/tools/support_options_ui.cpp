// The Supports strip's options: preset pictures, Custom with its restraints, the angle field and
// its quarter turns, Remove support and the apply button.

#include "gui/i18n/i18n.hpp"
#include "gui/shell/icons.hpp"
#include "gui/shell/unit_field.hpp"
#include "gui/shell/widgets.hpp"
#include "gui/tools/canvas_click.hpp"
#include "gui/tools/strip_widgets_ui.hpp"
#include "gui/tools/support_options.hpp"

#include <imgui.h>

#include <string>

namespace qv::gui::tools {
namespace {

// Used both to place the field and to set its width, so the fit test agrees with what is drawn.
constexpr float kAngleFieldWidth = 72.0f;
// Takes effect where place runs outside a begin_row/end_row pair; inside a row the overflow menu
// decides instead.
constexpr bool kWrapSupportOptions = true;

// Draws the picture presets, then Custom, and the three restraint boxes while Custom is the mode.
// Even the first button is placed beside an earlier item, so something must already have been
// submitted on the strip.
void preset_buttons(ToolState& tools) {
    for (const SupportPresetKind kind : kPicturePresets) {
        strip::place(kPresetButtonWidth, kWrapSupportOptions);
        const viewport::canvas::SupportGlyph glyph = support_preset_glyph(kind);
        // The id comes from the kind's number and not its label, so it does not change with the
        // language.
        const std::string id = "support_preset_" + std::to_string(static_cast<int>(kind));
        const auto paint = [glyph](Painter& painter, Rect rect, Color color) {
            viewport::canvas::paint_support_icon(painter, rect, color, glyph);
        };
        if (widgets::segment_picture_button(tools.support_mode.kind == kind, id,
                                            {kPresetButtonWidth, kPresetButtonHeight}, paint,
                                            support_preset_label(kind))
                .clicked)
            choose_support_preset(tools, kind);
    }
    const std::string custom = i18n::tr("tool-support-custom");
    strip::place(strip::button_width(custom), kWrapSupportOptions);
    if (widgets::segment_button(tools.support_mode.kind == SupportPresetKind::Custom, custom).clicked)
        choose_custom_support(tools);
    // Tested after the buttons above, so a click on Custom shows its boxes in the same frame and a
    // click on a preset hides them.
    if (tools.support_mode.kind != SupportPresetKind::Custom) return;
    // A reference into the tool state: ticking a box edits the template in place, without going
    // through a choose function.
    Support& carried = tools.support_mode.custom;
    for (auto [text, flag] :
         {std::pair{"Ux", &carried.ux}, std::pair{"Uy", &carried.uy}, std::pair{"Rz", &carried.rz}}) {
        strip::place(strip::check_box_width(text), kWrapSupportOptions);
        strip::check_box(text, *flag);
    }
}

// Shows the stored radians as degrees and sends edits back through the functions that clamp them
// and activate the support tool.
void angle_controls(ToolState& tools) {
    strip::separator(kWrapSupportOptions);
    const std::string angle = i18n::tr("inspector-support-angle");
    strip::place(strip::text_width(angle), kWrapSupportOptions);
    strip::label(angle);
    strip::hover_text(i18n::tr("inspector-support-angle-hint"));

    strip::place(kAngleFieldWidth, kWrapSupportOptions);
    // A local copy for the field to edit; 1.5707963 rad shows as 90.0°.
    double degrees = tools.support_angle * kDegreesPerRadian;
    unit_field::FieldFormat format = unit_field::plain_format(1, 1.0, "\u00b0", false);
    format.min = -kSupportAngleLimit;
    format.max = kSupportAngleLimit;
    ImGui::SetNextItemWidth(kAngleFieldWidth);
    // Written back on a change alone, so merely drawing the field neither rounds the stored angle
    // nor activates the tool.
    if (unit_field::quantity_field("support_angle", degrees, format).changed)
        set_support_angle_degrees(tools, degrees);
    for (std::size_t i = 0; i < kAngleButtonRadians.size(); ++i) {
        const std::string caption = angle_button_caption(i);
        strip::place(strip::button_width(caption), kWrapSupportOptions);
        // Compares the angle as it stands after the field's edit, so typing 90 highlights the 90°
        // button in the same frame.
        if (widgets::segment_button(angle_button_selected(tools.support_angle, i), caption).clicked)
            choose_angle_button(tools, i);
    }
}

}  // namespace

// Submits the options from left to right: presets, angle, Remove, then the apply button when nodes
// are selected. It does not begin a row itself, so the mode of the current window decides whether
// items wrap or overflow.
void stage_support_options(ToolState& tools, const ViewState& view, Model& model, const Selection& selection,
                           Messages& messages) {
    strip::begin_disabled(view.view_3d);
    preset_buttons(tools);
    // An angle means nothing for removal, so its controls are left out. The mode is read after the
    // preset buttons, so leaving Remove brings them back at once.
    if (tools.support_mode.kind != SupportPresetKind::Remove) angle_controls(tools);

    strip::separator(kWrapSupportOptions);
    const std::string remove = icons::with_icon(Icon::Trash2, i18n::tr("tool-support-remove"));
    // Measured with the icon included, as the button is drawn with it.
    strip::place(strip::button_width(remove), kWrapSupportOptions);
    // Removing is something the support tool does: with another tool active (after Escape) the
    // button is not shown as chosen beside that tool.
    const bool removing =
        tools.support_mode.kind == SupportPresetKind::Remove && tools.tool.kind == ToolKind::Support;
    if (widgets::segment_button(removing, remove, i18n::tr("tool-support-remove-hint")).clicked)
        choose_remove_support(tools);

    const std::vector<NodeId> nodes = selected_nodes(selection);
    // Without selected nodes the separator goes too, so the strip does not end in a lone line.
    if (!nodes.empty()) {
        strip::separator(kWrapSupportOptions);
        const std::string apply =
            icons::with_icon(Icon::Check, i18n::tr_args("tool-apply-to-nodes", {{"count", nodes.size()}}));
        strip::place(strip::button_width(apply), kWrapSupportOptions);
        // Uses the template as edited up to this point in the frame, and passes the nodes in the
        // selection's order.
        if (widgets::secondary_button(apply).clicked) apply_support_tool(tools, nodes, model, messages);
    }
    strip::end_disabled(view.view_3d);
}

}  // namespace qv::gui::tools
