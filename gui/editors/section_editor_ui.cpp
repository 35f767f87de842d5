/*
 * Draws the cross-section editor with ImGui and edits the SectionEditor in place as the widgets
 * change. show opens the window and runs body, which puts the form and the preview side by side,
 * then the problem list and the footer. The order matters: the form comes first, so the automatic
 * name, the preview and the checks that follow use the values entered in the same frame. The model
 * and the colour map are written only through the editor's apply; the caller gets the outcome
 * back.
 */
#include "gui/editors/section_editor_ui.hpp"

#include "gui/canvas/section_preview.hpp"
#include "gui/editors/catalogue_browser_ui.hpp"
#include "gui/editors/editor_widgets_ui.hpp"
#include "gui/editors/profile_editor.hpp"
#include "gui/editors/section_builder_ui.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/shell/layout_ui.hpp"
#include "gui/shell/widgets.hpp"

#include <imgui.h>

namespace qv::gui::editors {
namespace {

constexpr float kSectionFieldWidth = 170.0f;
// Wide enough for the name field with its Auto-name button beside the longest label.
constexpr float kShapeAreaWidth = 470.0f;
// The width also fixes the second table column in body, so the two stay equal.
constexpr Vec2 kPreviewSize{340.0f, 250.0f};

// Typing marks the name as the user's own, and only then is the button offered. The button just
// clears that mark; the name itself is rebuilt by auto_name in preview_area, later in the same
// frame.
void name_row(SectionEditor& editor) {
    if (text_field(i18n::tr("dialog-name"), "section_name", editor.name, 200.0f)) editor.name_edited = true;
    if (editor.name_edited) {
        ButtonOptions button;
        button.text = i18n::tr("section-auto-name");
        button.tooltip = i18n::tr("section-auto-name-hint");
        layout::same_row_if_fits(layout::button_width(button.text));
        if (widgets::themed_button(ButtonTone::Secondary, true, button).clicked) editor.name_edited = false;
    }
}

void length_field(std::string_view id, double& value_si, const unit_field::FieldFormat& format,
                  std::string_view tooltip_id) {
    // ImGui applies this width to the next item only, so it is set again for each field.
    ImGui::SetNextItemWidth(kSectionFieldWidth);
    unit_field::quantity_field(id, value_si, format);
    // The hover test refers to the last item drawn, so it has to follow the field directly. The
    // "%s" keeps a percent sign in the translated text from being read as a format.
    if (!tooltip_id.empty() && ImGui::IsItemHovered()) ImGui::SetTooltip("%s", i18n::tr(tooltip_id).c_str());
}

// A generic section has no dimension rows and edits area and inertia in their own display units;
// for a built-up one the list is empty and the loop draws nothing.
void dimension_fields(SectionEditor& editor, const DisplayUnits& units) {
    if (editor.kind == ShapeKind::Generic) {
        layout::grid_label(i18n::tr("section-area"));
        ImGui::SetNextItemWidth(kSectionFieldWidth);
        unit_field::area_drag_value("section_area", editor.area, units.area);
        layout::grid_label(i18n::tr("section-inertia"));
        ImGui::SetNextItemWidth(kSectionFieldWidth);
        unit_field::inertia_drag_value("section_inertia", editor.inertia, units.inertia);
        return;
    }
    const unit_field::FieldFormat length = length_format(units.section_dimension);
    const unit_field::FieldFormat slope = slope_format();
    for (const DimensionRow& row : dimension_rows(editor.kind)) {
        layout::grid_label(i18n::tr(row.label_id));
        // The label id also makes the field id, for example "section_section-height", so labels
        // must differ within one kind.
        length_field(std::string("section_") + std::string(row.label_id), editor.*row.field,
                     row.slope ? slope : length, row.tooltip_id);
    }
}

void form(SectionEditor& editor, const DisplayUnits& units) {
    std::vector<std::string> labels;
    std::optional<std::size_t> selected;
    for (std::size_t i = 0; i < kShapeChoices.size(); ++i) {
        labels.push_back(i18n::tr(shape_kind_label_id(kShapeChoices[i])));
        // The combo works with positions in kShapeChoices, not with enum values: IProfile is at
        // position 2 but has the value 3.
        if (kShapeChoices[i] == editor.kind) selected = i;
    }
    // Only the kind changes; the dimensions are kept and carry over to the new shape. This runs
    // before the grid, so the rows below already belong to the new kind.
    if (const auto clicked =
            combo("section_shape", i18n::tr(shape_kind_label_id(editor.kind)), labels, selected, 260.0f))
        editor.kind = kShapeChoices[*clicked];
    layout::grid("section_form", [&] {
        layout::grid_label(i18n::tr("dialog-name"));
        name_row(editor);
        layout::grid_label(i18n::tr("section-display-color"));
        color_row(editor.display_color, "section_color");
        dimension_fields(editor, units);
        // to_section never turns a generic section, so the box would have no effect there.
        if (editor.kind != ShapeKind::Generic) {
            layout::grid_label(i18n::tr(editor.kind == ShapeKind::BuiltUp ? "section-stack-orientation"
                                                                          : "section-orientation"));
            check_box(i18n::tr("section-rotated-90"), editor.rotated_90, i18n::tr("section-rotated-90-hint"));
        }
    });
}

// Built-up sections get the parts panel and generic ones nothing more; the other kinds get the
// catalogue. A pick comes after the form is drawn, so the preview shows it at once and the form on
// the next frame.
void shape_area(SectionEditor& editor, const Model& model, const DisplayUnits& units) {
    form(editor, units);
    if (editor.kind == ShapeKind::BuiltUp) {
        parts_panel(editor, model, units);
    } else if (editor.kind != ShapeKind::Generic) {
        if (collapsing(i18n::tr("section-profile-catalog"), "section_profile_catalog",
                       editor.mode.is_new())) {
            if (const auto entry =
                    catalogue_browser::section_catalogue("section_catalog", editor.catalogue, units))
                editor.pick(*entry, units.section_dimension);
        }
    }
}

void preview_area(SectionEditor& editor, const Model& model, const DisplayUnits& units) {
    // Called on each draw, so a name that was not typed follows changes of shape, kind and display
    // unit. It must come before to_section, which copies the name.
    editor.auto_name(units.section_dimension);
    const Section section = editor.to_section(SectionId{0});
    viewport::canvas::paint_section_preview(section, units, editor.display_color, kPreviewSize);
    // An invalid section has no readout, and the composite readout is skipped with it.
    if (const auto readout = properties_readout(section, units)) {
        ImGui::TextUnformatted(readout->c_str());
        composite_readout_area(editor, section, model, units);
    }
}

EditorOutcome<SectionId> body(SectionEditor& editor, Model& model, SectionColors& colors,
                              const DisplayUnits& units, Messages& messages) {
    // The two areas side by side: fixed columns keep the headers and lists of the shape area
    // from running under the preview.
    if (ImGui::BeginTable("section_content", 2, ImGuiTableFlags_SizingFixedFit)) {
        ImGui::TableSetupColumn("shape", ImGuiTableColumnFlags_WidthFixed, kShapeAreaWidth);
        ImGui::TableSetupColumn("preview", ImGuiTableColumnFlags_WidthFixed, kPreviewSize.x);
        ImGui::TableNextRow();
        ImGui::TableNextColumn();
        shape_area(editor, model, units);
        ImGui::TableNextColumn();
        preview_area(editor, model, units);
        ImGui::EndTable();
    }
    // Checked after the fields are drawn, so the list and the Apply button reflect what was just
    // entered.
    const std::vector<std::string> problems = editor.validate();
    problem_list(problems);
    const FooterResult footer = editor_footer(problems.empty());
    if (footer.apply) return editor.apply(model, colors, messages);
    if (footer.cancel) return EditorOutcome<SectionId>::cancelled();
    return EditorOutcome<SectionId>::open();
}

}  // namespace

// An empty colour means the default one. Ticking the box starts from the default colour shown, and
// unticking drops the chosen colour.
void color_row(std::optional<Rgb>& color, std::string_view id) {
    // The pushed id keeps "##color" and the check box distinct when a window has several colour
    // rows; it must be matched by PopID.
    ImGui::PushID(std::string(id).c_str());
    bool custom = color.has_value();
    const Rgb shown = color.value_or(kDefaultSectionColor);
    float rgb[3] = {shown.r / 255.0f, shown.g / 255.0f, shown.b / 255.0f};
    check_box(i18n::tr("section-custom-color"), custom);
    ImGui::SameLine();
    ImGui::BeginDisabled(!custom);
    ImGui::ColorEdit3("##color", rgb, ImGuiColorEditFlags_NoInputs | ImGuiColorEditFlags_NoLabel);
    ImGui::EndDisabled();
    ImGui::PopID();
    const auto channel = [](float v) {
        // Adding 0.5 rounds to nearest, since the cast cuts off the fraction: 127.9 becomes 128.4
        // and is stored as 128, not 127. The limits keep the cast within 0 to 255.
        const float scaled = v * 255.0f + 0.5f;
        return static_cast<std::uint8_t>(scaled <= 0.0f ? 0.0f : scaled >= 255.0f ? 255.0f : scaled);
    };
    if (custom)
        color = Rgb{channel(rgb[0]), channel(rgb[1]), channel(rgb[2])};
    else
        color.reset();
}

EditorOutcome<SectionId> show(SectionEditor& editor, Model& model, SectionColors& colors,
                              const DisplayUnits& units, Messages& messages) {
    const std::string title =
        editor.mode.is_new() ? i18n::tr("section-new-title")
                             : i18n::tr_args("section-title", {{"id", std::to_string(editor.mode.id.value)}});
    // The content sets this from inside the window call; if it is not run, the editor simply stays
    // open.
    EditorOutcome<SectionId> outcome = EditorOutcome<SectionId>::open();
    editor_window(title, "section_editor", [&] { outcome = body(editor, model, colors, units, messages); });
    return outcome;
}

}  // namespace qv::gui::editors
