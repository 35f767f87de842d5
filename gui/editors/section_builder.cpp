/*
 * Edits the parts of a built-up section inside the SectionEditor record and makes the texts that
 * describe them. Actions find their part through selected_part_index, and those that add or remove
 * parts also move the selection to a part that exists. New parts come from a draft, which is read
 * from the editor's dimension fields under part_kind and has to pass draft_valid before it is
 * used. The composite functions work on a finished Section and choose a base material for parts
 * without their own.
 */
#include "gui/editors/section_builder.hpp"

#include "core/model/names.hpp"
#include "core/model/section_properties.hpp"
#include "core/units/format.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/shell/labels.hpp"

#include <cmath>

namespace qv::gui::editors {
namespace {

bool has_non_space(const std::string& text) { return !names::trim(text).empty(); }

// Splits the buttons in two groups: the five that move a part give a placement, the rest give none
// and are left to the switch in apply_part_action.
std::optional<PartPlacement> placement_of(PartAction action) {
    switch (action) {
        case PartAction::Top: return PartPlacement::Top;
        case PartAction::Bottom: return PartPlacement::Bottom;
        case PartAction::Left: return PartPlacement::Left;
        case PartAction::Right: return PartPlacement::Right;
        case PartAction::Center: return PartPlacement::CenterHorizontally;
        default: return std::nullopt;
    }
}

// The selection stays at the same position, now held by the next part, or falls back to the new
// last one. With three parts, removing index 1 selects the former index 2; removing index 2
// selects index 1. The index must be valid.
void remove_part(SectionEditor& editor, std::size_t index) {
    editor.parts.erase(editor.parts.begin() + static_cast<std::ptrdiff_t>(index));
    if (editor.parts.empty())
        editor.selected_part.reset();
    else if (index >= editor.parts.size())
        editor.selected_part = editor.parts.size() - 1;
    else
        editor.selected_part = index;
}

}  // namespace

std::optional<std::size_t> selected_part_index(const SectionEditor& editor) {
    if (editor.selected_part && *editor.selected_part < editor.parts.size()) return editor.selected_part;
    return std::nullopt;
}

std::string part_line(const SectionPart& part, std::size_t index, const Model& model, LengthUnit unit) {
    const std::string text =
        part.label ? *part.label
                   : sections::designation(part.shape, sections::dimension_unit(unit), section_name_words());
    // Offsets are divided by the unit's factor for display: with a factor of 0.001, an offset of
    // 0.05 reads 50.
    const double factor = DisplayUnit::factor(unit);
    std::string line = std::to_string(index + 1) + ". " + text + " · dx " +
                       units::format_significant(part.offset_x / factor, 4) + " · dy " +
                       units::format_significant(part.offset_y / factor, 4) + " " +
                       std::string(DisplayUnit::label(unit));
    if (part.material_id) {
        // A material that is gone is left out of the line; part_material_text is the one that
        // still names it by its id.
        if (const auto material = model.material_by_id(*part.material_id)) line += " · " + (*material)->name;
    }
    return line;
}

void apply_part_action(SectionEditor& editor, PartAction action) {
    const std::optional<std::size_t> index = selected_part_index(editor);
    if (!index) return;
    SectionPart& part = editor.parts[*index];
    if (const auto placement = placement_of(action)) {
        sections::place_part(editor.parts, *index, *placement);
        return;
    }
    switch (action) {
        case PartAction::Rotate: part.rotated_90 = !part.rotated_90; break;
        case PartAction::FlipVertically: part.flipped_y = !part.flipped_y; break;
        case PartAction::FlipHorizontally: part.flipped_x = !part.flipped_x; break;
        case PartAction::Duplicate: {
            // part refers into editor.parts, which may move its elements when it grows, so the
            // copy is taken first.
            const SectionPart copy = part;
            sections::push_part(editor.parts, copy);
            editor.selected_part = editor.parts.size() - 1;
            break;
        }
        // After this call part no longer refers to the same element and must not be used.
        case PartAction::Remove: remove_part(editor, *index); break;
        default: break;
    }
}

void set_part_label(SectionPart& part, const std::string& typed) {
    // White space only decides between a label and none; a label that is kept is stored as typed,
    // outer spaces included. Without a label, part_line shows the designation.
    part.label = has_non_space(typed) ? std::optional<std::string>(typed) : std::nullopt;
}

std::vector<PartMaterialChoice> part_material_choices(const Model& model) {
    std::vector<PartMaterialChoice> choices;
    // The entry without an id compares equal to a part without a material, so the combo box can
    // mark it like any other row.
    choices.push_back({std::nullopt, i18n::tr("section-part-member-material")});
    for (const auto& [id, material] : model.materials()) choices.push_back({id, material.name});
    return choices;
}

std::string part_material_text(const SectionPart& part, const Model& model) {
    if (!part.material_id) return i18n::tr("section-part-member-material");
    if (const auto material = model.material_by_id(*part.material_id)) return (*material)->name;
    return state::entity_name(EntityKind::Material, part.material_id->value);
}

SectionShape draft_shape(const SectionEditor& editor) { return editor.shape_from_fields(editor.part_kind); }

bool draft_valid(const SectionEditor& editor) {
    const std::optional<SectionShape> shape = shape::into_part_shape(draft_shape(editor));
    if (!shape) return false;
    // A temporary section is built just to run the section's own check, and its id 0 goes nowhere
    // else. check_rotatable gives a value for a problem, hence the negation.
    return !Section{*shape, "", SectionId{0}, false}.check_rotatable().has_value();
}

void add_draft_part(SectionEditor& editor) {
    if (!draft_valid(editor)) return;
    SectionPart part;
    part.shape = draft_shape(editor);
    // push_part sets the position and appends the part, which is why the last index is selected
    // next.
    sections::push_part(editor.parts, std::move(part));
    editor.selected_part = editor.parts.size() - 1;
}

void apply_draft_to_part(SectionEditor& editor) {
    const std::optional<std::size_t> index = selected_part_index(editor);
    if (!index || !draft_valid(editor)) return;
    editor.parts[*index].shape = draft_shape(editor);
}

void pick_part(SectionEditor& editor, const CatalogEntry& entry) {
    // fields_from_shape also sets editor.kind. The kind is saved here and put back after part_kind
    // has taken the new value; otherwise picking an I-profile for a part would turn the built-up
    // section itself into an I-profile.
    const ShapeKind own = editor.kind;
    editor.fields_from_shape(entry.shape);
    editor.part_kind = editor.kind;
    editor.kind = own;
}

bool shows_composite(const Section& section) {
    const auto* built_up = std::get_if<shape::BuiltUp>(&section.shape);
    if (built_up == nullptr) return false;
    for (const SectionPart& part : built_up->parts)
        if (part.material_id) return true;
    return false;
}

std::optional<MaterialId> composite_base_material(const SectionEditor& editor, const Section& section,
                                                  const Model& model) {
    if (!shows_composite(section)) return std::nullopt;
    // A chosen material that is gone is passed over, not cleared. The fallback is the material
    // with the lowest id.
    if (editor.composite_base && model.material_by_id(*editor.composite_base)) return editor.composite_base;
    if (model.materials().empty()) return std::nullopt;
    return model.materials().begin()->first;
}

std::optional<std::string> composite_readout(const Section& section, const Material& base, const Model& model,
                                             const DisplayUnits& units) {
    const auto stiffness = section.effective_stiffness(base, model);
    if (!stiffness) return std::nullopt;
    const double force = DisplayUnit::factor(units.force);
    const std::string symbol(DisplayUnit::label(units.force));
    const auto number = [](double v) { return units::format_significant(v, 4); };
    // The centroid height is a length and follows the section dimension unit, unlike EA and EI,
    // which are scaled by the force unit. It is optional, so a dash may take its place.
    const std::string y_e =
        stiffness->centroid_height
            ? units::format_significant_with_unit(units.section_dimension, 4, *stiffness->centroid_height)
            : std::string("\u2014");
    return "EA = " + number(stiffness->axial_stiffness / force) + " " + symbol +
           "   EI = " + number(stiffness->bending_stiffness / force) + " " + symbol +
           "·m²\nρA = " + number(stiffness->mass_per_length) + " kg/m   y_E = " + y_e;
}

}  // namespace qv::gui::editors
