/*
 * Draws the parts panel of a built-up section and the line with its composite stiffness. Within a
 * frame the panel goes from the list to the action buttons, the selected part's fields and the
 * draft, and each step changes the editor record before the next one reads it, so a click shows
 * its effect further down at once. The selection is an index that may go stale when parts change,
 * so it is asked for again through selected_part_index where it matters. The model is only read.
 */
#include "gui/editors/section_builder_ui.hpp"

#include "gui/editors/catalogue_browser_ui.hpp"
#include "gui/editors/editor_widgets_ui.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/layout_ui.hpp"
#include "gui/shell/widgets.hpp"

#include <imgui.h>

#include <algorithm>

namespace qv::gui::editors {
namespace {

constexpr float kBuilderFieldWidth = 170.0f;
constexpr float kListHeight = 110.0f;

// A button in a row that wraps when the next one would run past the area's right edge.
bool wrapping_button(ButtonTone tone, bool enabled, const std::string& caption, bool first, float right) {
    // The first button never wraps, so one wider than the whole area does not leave an empty line
    // above it.
    if (!first) {
        const float width = layout::button_width(caption);
        ImGui::SameLine();
        // After SameLine the cursor stands where the button would begin. With the right edge at
        // 400, a start at 330 and a width of 90 would end at 420, so NewLine moves the button to
        // the next row.
        if (ImGui::GetCursorScreenPos().x + width > right) ImGui::NewLine();
    }
    return widgets::themed_button(tone, enabled, ButtonOptions{caption}).clicked;
}

// In screen coordinates, to match the cursor position that wrapping_button compares it with.
// Callers take it once, before the row begins.
float right_edge() { return ImGui::GetCursorScreenPos().x + ImGui::GetContentRegionAvail().x; }

void part_list(SectionEditor& editor, const Model& model, LengthUnit unit) {
    if (editor.parts.empty()) return;
    // As tall as the lines, at most kListHeight; then it scrolls.
    const float lines = static_cast<float>(editor.parts.size()) * ImGui::GetTextLineHeightWithSpacing() +
                        ImGui::GetStyle().WindowPadding.y;
    // For example, three lines of 17 pixels with a padding of 8 give 59; eight lines would need
    // 144 and are cut to 110.
    ImGui::BeginChild("section_part_list", {0.0f, std::min(lines, kListHeight)}, false);
    // Read once before the loop, so a click on one line does not change how the later lines are
    // marked in this frame.
    const std::optional<std::size_t> selected = selected_part_index(editor);
    for (std::size_t i = 0; i < editor.parts.size(); ++i) {
        const std::string line = part_line(editor.parts[i], i, model, unit);
        ImGui::PushID(static_cast<int>(i));
        const bool clicked = ImGui::Selectable(line.c_str(), selected == i);
        // Must follow the Selectable directly, because last_item_rect refers to the item drawn
        // last.
        record_widget({line,
                       WidgetKind::Button,
                       last_item_rect(),
                       true,
                       selected == i,
                       Color::transparent(),
                       {0.0f, Color::transparent()},
                       {}});
        ImGui::PopID();
        // parts_panel reads the selection after this list, so the clicked part's fields appear in
        // the same frame.
        if (clicked) editor.selected_part = i;
    }
    ImGui::EndChild();
}

void placement_buttons(SectionEditor& editor) {
    const float right = right_edge();
    // The click is only noted in the loop and carried out after it, so the parts change once the
    // whole row is drawn.
    std::optional<PartAction> clicked;
    bool first = true;
    for (const PartActionButton& button : kPartActions) {
        if (wrapping_button(ButtonTone::Secondary, true,
                            icons::with_icon(button.icon, i18n::tr(button.label_id)), first, right))
            clicked = button.action;
        first = false;
    }
    if (clicked) apply_part_action(editor, *clicked);
}

unit_field::FieldFormat offset_format(LengthUnit unit) {
    unit_field::FieldFormat format = unit_field::fixed_format(unit, 3);
    // Three decimals are allowed for, but 12.500 shows as 12.5.
    format.trim_zeros = true;
    format.speed = 1.0;
    return format;
}

void part_fields(SectionEditor& editor, std::size_t index, const Model& model, LengthUnit unit) {
    // The reference holds for the whole function, since nothing below adds or removes parts. The
    // index must be valid.
    SectionPart& part = editor.parts[index];
    layout::grid("section_part_fields", [&] {
        layout::grid_label(i18n::tr("section-part-label"));
        // The field works on a copy in which no label is an empty text. Only a change is written
        // back, through set_part_label, so a blank entry becomes no label again.
        std::string label = part.label.value_or("");
        if (text_field(i18n::tr("section-part-label"), "section_part_label", label, kBuilderFieldWidth))
            set_part_label(part, label);
        const unit_field::FieldFormat offset = offset_format(unit);
        layout::grid_label(i18n::tr("section-offset-x"));
        ImGui::SetNextItemWidth(kBuilderFieldWidth);
        // Edits the offset in place; the format alone deals with the display unit.
        unit_field::quantity_field("section_offset_x", part.offset_x, offset);
        layout::grid_label(i18n::tr("section-offset-y"));
        ImGui::SetNextItemWidth(kBuilderFieldWidth);
        unit_field::quantity_field("section_offset_y", part.offset_y, offset);
        layout::grid_label(i18n::tr("section-part-material"));
        const std::vector<PartMaterialChoice> choices = part_material_choices(model);
        std::vector<std::string> texts;
        std::optional<std::size_t> selected;
        for (std::size_t i = 0; i < choices.size(); ++i) {
            texts.push_back(choices[i].text);
            // Two empty ids are equal, so a part without its own material marks the first row. If
            // its material is gone, no row is marked and the closed text alone tells which one it
            // was.
            if (choices[i].id == part.material_id) selected = i;
        }
        if (const auto clicked = combo("section_part_material", part_material_text(part, model), texts,
                                       selected, kBuilderFieldWidth))
            part.material_id = choices[*clicked].id;
    });
}

void dimension_rows_of(SectionEditor& editor, ShapeKind kind, LengthUnit unit) {
    const unit_field::FieldFormat length = length_format(unit);
    const unit_field::FieldFormat slope = slope_format();
    for (const DimensionRow& row : dimension_rows(kind)) {
        layout::grid_label(i18n::tr(row.label_id));
        ImGui::SetNextItemWidth(kBuilderFieldWidth);
        // row.field is a member pointer, so the input goes into the editor's own dimension fields,
        // the same ones draft_shape reads. The prefix sets these widget ids apart from ids made of
        // the bare label id.
        unit_field::quantity_field(std::string("part_") + std::string(row.label_id), editor.*row.field,
                                   row.slope ? slope : length);
        // The hover test concerns the item drawn last, so it has to come right after the field.
        if (!row.tooltip_id.empty() && ImGui::IsItemHovered())
            ImGui::SetTooltip("%s", i18n::tr(row.tooltip_id).c_str());
    }
}

// The draft's collapsing header: open when the panel appears (the window opens or the kind
// becomes built-up) while there are no parts; while the panel stays, the user's choice holds.
bool draft_header(bool no_parts) {
    ImGuiStorage* storage = ImGui::GetStateStorage();
    const ImGuiID shown_key = ImGui::GetID("section_part_draft_shown");
    const int frame = ImGui::GetFrameCount();
    // A stored frame other than the previous one means the panel was away. If 120 is stored, frame
    // 121 leaves the header alone, while frame 130 sets it again. The default -2 makes the first
    // appearance count as new even at frame 0. The call must precede the header it acts on.
    if (storage->GetInt(shown_key, -2) != frame - 1) ImGui::SetNextItemOpen(no_parts, ImGuiCond_Always);
    // Has to be written in each frame the panel is shown, or the next frame would take it for a
    // new appearance and override the user's choice.
    storage->SetInt(shown_key, frame);
    const std::string title = i18n::tr("section-part-draft");
    // ImGui takes the id from the part after ###, so the header keeps its state when the
    // translated title changes.
    const bool open = ImGui::CollapsingHeader((title + "###section_part_draft").c_str());
    record_widget({title,
                   WidgetKind::Section,
                   last_item_rect(),
                   true,
                   open,
                   Color::transparent(),
                   {0.0f, Color::transparent()},
                   {}});
    return open;
}

void part_draft(SectionEditor& editor, const DisplayUnits& units) {
    // Comes first because a pick sets both part_kind and the dimension fields, which the combo box
    // and the rows below then show in this frame.
    if (const auto entry = catalogue_browser::section_catalogue("part_catalog", editor.catalogue, units))
        pick_part(editor, *entry);
    std::vector<std::string> labels;
    std::optional<std::size_t> selected;
    for (std::size_t i = 0; i < kPartShapeChoices.size(); ++i) {
        // Labels are in the order of kPartShapeChoices, so a clicked row number leads straight
        // back to the kind.
        labels.push_back(i18n::tr(shape_kind_label_id(kPartShapeChoices[i])));
        if (kPartShapeChoices[i] == editor.part_kind) selected = i;
    }
    if (const auto clicked = combo("section_part_shape", i18n::tr(shape_kind_label_id(editor.part_kind)),
                                   labels, selected, 260.0f))
        editor.part_kind = kPartShapeChoices[*clicked];
    layout::grid("section_part_draft",
                 [&] { dimension_rows_of(editor, editor.part_kind, units.section_dimension); });
    // Checked after the fields are drawn, so the buttons follow this frame's input.
    const bool valid = draft_valid(editor);
    const float right = right_edge();
    if (wrapping_button(ButtonTone::Primary, valid,
                        icons::with_icon(Icon::Plus, i18n::tr("section-add-part")), true, right))
        add_draft_part(editor);
    // Needs a valid draft and a selected part; apply_draft_to_part checks both again itself.
    if (wrapping_button(ButtonTone::Secondary, valid && selected_part_index(editor).has_value(),
                        i18n::tr("section-apply-to-part"), false, right))
        apply_draft_to_part(editor);
}

}  // namespace

void parts_panel(SectionEditor& editor, const Model& model, const DisplayUnits& units) {
    ImGui::TextUnformatted(i18n::tr("section-parts").c_str());
    if (editor.parts.empty()) weak_text(i18n::tr("section-parts-empty"));
    part_list(editor, model, units.section_dimension);
    if (selected_part_index(editor)) {
        placement_buttons(editor);
        // Asked again because a button may just have changed the selection: removing the only part
        // leaves none, and its fields must not be drawn.
        if (const auto index = selected_part_index(editor)) {
            // Each part's fields keep their own entry state.
            ImGui::PushID(static_cast<int>(*index));
            part_fields(editor, *index, model, units.section_dimension);
            ImGui::PopID();
        }
    }
    ImGui::Separator();
    // draft_header runs whether or not there are parts, as it depends on being called in
    // successive frames.
    if (draft_header(editor.parts.empty())) part_draft(editor, units);
}

void composite_readout_area(SectionEditor& editor, const Section& section, const Model& model,
                            const DisplayUnits& units) {
    const std::optional<MaterialId> base = composite_base_material(editor, section, model);
    // Without a base there is nothing to show: either no part has a material of its own or the
    // model has no materials.
    if (!base) return;
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(i18n::tr("section-composite-base").c_str());
    ImGui::SameLine();
    std::vector<std::string> names;
    std::vector<MaterialId> ids;
    std::optional<std::size_t> selected;
    for (const auto& [id, material] : model.materials()) {
        if (id == *base) selected = names.size();
        names.push_back(material.name);
        ids.push_back(id);
    }
    MaterialId chosen = *base;
    // The lookup by base cannot fail, since composite_base_material returns only ids the model
    // holds.
    if (const auto clicked =
            combo("section_composite_base", model.materials().at(*base).name, names, selected, 160.0f))
        chosen = ids[*clicked];
    // Stored even without a click, so the fallback material becomes the chosen one from the first
    // frame on.
    editor.composite_base = chosen;
    // chosen is either the base or a listed id, so it is in the model. The line is left out when
    // the stiffness cannot be worked out, as when a part's material is gone.
    if (const auto line = composite_readout(section, model.materials().at(chosen), model, units))
        ImGui::TextUnformatted(line->c_str());
}

}  // namespace qv::gui::editors
