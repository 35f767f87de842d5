/*
 * Holds the state of one cross-section being edited and turns it into a model section, without
 * drawing anything. A section enters through from_section, which spreads its shape over a flat set
 * of fields shared between the shape kinds; to_section assembles those fields again for the name,
 * the baseline and Apply. The kind decides which fields count, so a value left over from another
 * kind has no effect until a kind that reads it is chosen. Apply runs the checks itself, then
 * writes the model first and the colour map second.
 */
#include "gui/editors/section_editor.hpp"

#include "core/model/names.hpp"
#include "core/model/section_properties.hpp"
#include "core/overloaded.hpp"
#include "core/units/format.hpp"
#include "gui/i18n/i18n.hpp"

#include <cmath>
#include <type_traits>

namespace qv::gui::editors {
namespace {

// The finiteness test is there for infinity, which would pass v > 0; NaN fails the comparison
// anyway.
bool positive(double v) { return std::isfinite(v) && v > 0.0; }

// validate returns a problem when there is one, so the shape is valid when the optional is empty.
// Using the model's own check keeps the dimension rules in one place, for whole sections and for
// the parts of a built-up one alike.
bool valid_shape(const SectionShape& shape) {
    return !Section{shape, "", SectionId{0}, false}.validate().has_value();
}

}  // namespace

// A new kind needs its own case here: a value without one falls through to the return at the end
// and gets the rectangle's label.
std::string_view shape_kind_label_id(ShapeKind kind) {
    switch (kind) {
        case ShapeKind::Rectangular: return "section-rectangular";
        case ShapeKind::Circular: return "section-circular";
        case ShapeKind::Generic: return "section-generic";
        case ShapeKind::IProfile: return "section-i-profile";
        case ShapeKind::TaperedI: return "section-tapered-i";
        case ShapeKind::AsymmetricI: return "section-asymmetric-i";
        case ShapeKind::Channel: return "section-channel";
        case ShapeKind::TSection: return "section-t-section";
        case ShapeKind::Angle: return "section-angle";
        case ShapeKind::HollowRectangular: return "section-hollow-rectangular";
        case ShapeKind::HollowCircular: return "section-hollow-circular";
        case ShapeKind::BuiltUp: return "section-built-up";
    }
    return "section-rectangular";
}

// Shapes are matched by type, so the order of the variant and the numbers of ShapeKind need not
// agree. std::visit must be able to handle each alternative, so a new shape type needs a handler
// here before this builds.
ShapeKind shape_kind_of(const SectionShape& shape) {
    return std::visit(Overloaded{
                          [](const shape::Rectangular&) { return ShapeKind::Rectangular; },
                          [](const shape::Circular&) { return ShapeKind::Circular; },
                          [](const shape::Generic&) { return ShapeKind::Generic; },
                          [](const shape::IProfile&) { return ShapeKind::IProfile; },
                          [](const shape::TaperedI&) { return ShapeKind::TaperedI; },
                          [](const shape::Channel&) { return ShapeKind::Channel; },
                          [](const shape::AsymmetricI&) { return ShapeKind::AsymmetricI; },
                          [](const shape::TSection&) { return ShapeKind::TSection; },
                          [](const shape::Angle&) { return ShapeKind::Angle; },
                          [](const shape::HollowRectangular&) { return ShapeKind::HollowRectangular; },
                          [](const shape::HollowCircular&) { return ShapeKind::HollowCircular; },
                          [](const shape::BuiltUp&) { return ShapeKind::BuiltUp; },
                      },
                      shape);
}

// Translates at each call and keeps nothing, so an automatic name follows a change of language the
// next time it is made.
ShapeLabels section_name_words() {
    ShapeLabels words;
    // The ids are matched to ShapeLabels by position alone, so their order must be that of its
    // texts. The array is sized by ShapeLabels::Count, and an entry left out would become an empty
    // id.
    constexpr std::array<std::string_view, ShapeLabels::Count> ids = {
        "name-rect",   "name-round", "name-generic", "name-taper",    "name-girder",    "name-top",
        "name-bottom", "name-web",   "name-pipe",    "name-built-up", "name-minor-axis"};
    for (std::size_t i = 0; i < ids.size(); ++i) words.texts[i] = i18n::tr(ids[i]);
    return words;
}

// Goes through from_section to fill the fields, then undoes what makes the result an edit: the
// mode, the baseline and the typed-name mark. The mark has to be cleared before auto_name, which
// returns at once while it is set.
SectionEditor SectionEditor::new_default(LengthUnit unit) {
    SectionEditor editor = from_section(Section{shape::Rectangular{0.2, 0.3}, "", SectionId{0}, false});
    editor.mode = EditorMode<SectionId>::new_object();
    editor.baseline.reset();
    editor.name_edited = false;
    editor.auto_name(unit);
    return editor;
}

SectionEditor SectionEditor::from_section(const Section& section) {
    SectionEditor editor;
    editor.mode = EditorMode<SectionId>::edit(section.id);
    editor.name = section.name;
    editor.rotated_90 = section.rotated_90;
    // A stored name counts as typed, so changing a dimension of an existing section does not
    // rename it.
    editor.name_edited = true;
    // Area and inertia are taken from the section here because fields_from_shape does not set
    // them. Switching an existing profile to Generic therefore starts from its own values.
    editor.area = section.area();
    editor.inertia = section.bending_inertia();
    editor.fields_from_shape(section.shape);
    // Taken last, and from the fields rather than from the argument, so it has the same form as a
    // later to_section: name trimmed, a generic section not turned. Compared with the raw section,
    // a stored name with a trailing space would look like an edit.
    editor.baseline = editor.to_section(section.id);
    return editor;
}

// Overwrites only the fields the shape has; the rest keep their values. The parts of a built-up
// shape are copied, so the source stays as it was. shape_from_fields is the inverse, and the two
// must change together, or a dimension handled in just one of them is lost on the way through the
// editor.
void SectionEditor::fields_from_shape(const SectionShape& shape) {
    kind = shape_kind_of(shape);
    std::visit(Overloaded{
                   [&](const shape::Rectangular& s) {
                       width = s.width;
                       height = s.height;
                   },
                   [&](const shape::Circular& s) { diameter = s.diameter; },
                   [&](const shape::Generic&) {},
                   [&](const shape::IProfile& s) {
                       height = s.height;
                       flange_width = s.flange_width;
                       web_thickness = s.web_thickness;
                       flange_thickness = s.flange_thickness;
                       root_radius = s.root_radius;
                   },
                   [&](const shape::TaperedI& s) {
                       height = s.height;
                       flange_width = s.flange_width;
                       web_thickness = s.web_thickness;
                       flange_thickness = s.flange_thickness;
                       root_radius = s.root_radius;
                       toe_radius = s.toe_radius;
                       flange_slope = s.flange_slope;
                   },
                   [&](const shape::Channel& s) {
                       height = s.height;
                       flange_width = s.flange_width;
                       web_thickness = s.web_thickness;
                       flange_thickness = s.flange_thickness;
                       root_radius = s.root_radius;
                   },
                   [&](const shape::AsymmetricI& s) {
                       height = s.height;
                       // The top flange uses the same fields as the flanges of the symmetric
                       // profiles, so switching between the kinds carries it over, while the
                       // bottom flange has two fields of its own.
                       flange_width = s.top_flange_width;
                       flange_thickness = s.top_flange_thickness;
                       bottom_flange_width = s.bottom_flange_width;
                       bottom_flange_thickness = s.bottom_flange_thickness;
                       web_thickness = s.web_thickness;
                   },
                   [&](const shape::TSection& s) {
                       height = s.height;
                       flange_width = s.flange_width;
                       web_thickness = s.web_thickness;
                       flange_thickness = s.flange_thickness;
                   },
                   [&](const shape::Angle& s) {
                       height = s.height;
                       // The horizontal leg goes into the width shared with the rectangles, not
                       // into flange_width.
                       width = s.width;
                       thickness = s.thickness;
                       root_radius = s.root_radius;
                   },
                   [&](const shape::HollowRectangular& s) {
                       width = s.width;
                       height = s.height;
                       thickness = s.thickness;
                   },
                   [&](const shape::HollowCircular& s) {
                       diameter = s.diameter;
                       thickness = s.thickness;
                   },
                   [&](const shape::BuiltUp& s) { parts = s.parts; },
               },
               shape);
}

// Takes the kind as an argument instead of reading `kind`, so a shape of another kind can be built
// from the same fields. With the initial values, Rectangular gives 0.2 × 0.3 m and
// HollowRectangular the same outline with an 8 mm wall. Nothing is checked here, so the result can
// be invalid.
SectionShape SectionEditor::shape_from_fields(ShapeKind of_kind) const {
    switch (of_kind) {
        case ShapeKind::Rectangular: return shape::Rectangular{width, height};
        case ShapeKind::Circular: return shape::Circular{diameter};
        case ShapeKind::Generic: return shape::Generic{area, inertia};
        case ShapeKind::IProfile:
            return shape::IProfile{height, flange_width, web_thickness, flange_thickness, root_radius};
        case ShapeKind::TaperedI:
            return shape::TaperedI{height,      flange_width, web_thickness, flange_thickness,
                                   root_radius, toe_radius,   flange_slope};
        case ShapeKind::AsymmetricI:
            // The values are positional and all doubles, so a swapped pair would still build. The
            // top flange's width and thickness come before the bottom pair, and the web is last.
            return shape::AsymmetricI{
                height,       flange_width, flange_thickness, bottom_flange_width, bottom_flange_thickness,
                web_thickness};
        case ShapeKind::Channel:
            return shape::Channel{height, flange_width, web_thickness, flange_thickness, root_radius};
        case ShapeKind::TSection:
            return shape::TSection{height, flange_width, web_thickness, flange_thickness};
        case ShapeKind::Angle: return shape::Angle{height, width, thickness, root_radius};
        case ShapeKind::HollowRectangular: return shape::HollowRectangular{width, height, thickness};
        case ShapeKind::HollowCircular: return shape::HollowCircular{diameter, thickness};
        case ShapeKind::BuiltUp: return shape::BuiltUp{parts};
    }
    return shape::Rectangular{width, height};
}

// The preview, the baseline, the automatic name and Apply all build their section here, so they
// agree on the trimmed name and the rotation. The `rotated_90` field itself is kept, so the
// setting returns when the kind is changed back from Generic.
Section SectionEditor::to_section(SectionId id) const {
    return Section{shape_from_fields(kind), std::string(names::trim(name)), id,
                   kind == ShapeKind::Generic ? false : rotated_90};
}

// Rebuilds the name from the current fields, so it can be called after any change. The unit
// affects the text alone; the fields stay in SI.
void SectionEditor::auto_name(LengthUnit unit) {
    if (name_edited) return;
    name = sections::summary(to_section(SectionId{0}), sections::dimension_unit(unit), section_name_words());
}

// The entry's shape can change the kind as well. A typed name survives the pick, because auto_name
// then does nothing, and the rotation and colour are left alone.
void SectionEditor::pick(const CatalogEntry& entry, LengthUnit unit) {
    fields_from_shape(entry.shape);
    auto_name(unit);
}

// Collects the problems instead of stopping at the first, so the window can list them together. An
// empty result is the condition for Apply.
std::vector<std::string> SectionEditor::validate() const {
    std::vector<std::string> problems;
    if (names::trim(name).empty()) problems.push_back(i18n::tr("dialog-name-required"));
    const SectionShape shape = shape_from_fields(kind);
    switch (kind) {
        case ShapeKind::Rectangular:
            // The field tests and the model's check share one message, so a bad rectangle is
            // reported once whichever of them fails.
            if (!positive(width) || !positive(height) || !valid_shape(shape))
                problems.push_back(i18n::tr("section-problem-rect"));
            break;
        case ShapeKind::Circular:
            if (!positive(diameter) || !valid_shape(shape))
                problems.push_back(i18n::tr("section-problem-circle"));
            break;
        case ShapeKind::Generic:
            if (!positive(area)) problems.push_back(i18n::tr("section-problem-generic-area"));
            // Zero is allowed here, unlike for the area; negative, infinite and NaN values are
            // refused.
            if (!(std::isfinite(inertia) && inertia >= 0.0))
                problems.push_back(i18n::tr("section-problem-generic-inertia"));
            break;
        case ShapeKind::BuiltUp: {
            if (parts.empty()) {
                problems.push_back(i18n::tr("section-problem-built-up-empty"));
                // Leaves the switch, so the general built-up message is not added on top of this
                // one.
                break;
            }
            bool part_problem = false;
            for (std::size_t i = 0; i < parts.size(); ++i) {
                const SectionPart& part = parts[i];
                // Parts are numbered from 1 for the user: index 0 is reported as part 1.
                const std::string n = std::to_string(i + 1);
                if (!std::isfinite(part.offset_x) || !std::isfinite(part.offset_y)) {
                    problems.push_back(i18n::tr_args("section-problem-part-offset", {{"n", n}}));
                    part_problem = true;
                }
                // Tested apart from the offsets, so a part with both a bad offset and a bad shape
                // gets two messages.
                if (!valid_shape(part.shape)) {
                    problems.push_back(i18n::tr_args("section-problem-part", {{"n", n}}));
                    part_problem = true;
                }
            }
            // The whole is checked only after each part has passed, so a general message does not
            // repeat a fault already reported for a numbered part.
            if (!part_problem && !valid_shape(shape))
                problems.push_back(i18n::tr("section-problem-built-up"));
            break;
        }
        default:
            if (!valid_shape(shape)) problems.push_back(i18n::tr("section-problem-profile"));
            break;
    }
    return problems;
}

EditorOutcome<SectionId> SectionEditor::apply(Model& model, SectionColors& colors, Messages& messages) const {
    // Checked again here, so the method does not depend on the caller having disabled its button.
    if (!validate().empty()) return EditorOutcome<SectionId>::open();
    // The id is asked for at Apply, not when the window opens. The method is const and the editor
    // stays in new mode after saving, so the caller has to act on the saved outcome; another Apply
    // would try to add a further section.
    const SectionId id = mode.is_new() ? model.next_section_id() : mode.id;
    const Section section = to_section(id);
    // Default-constructed, this holds success, which is what remains when the write is skipped for
    // an unchanged section.
    std::expected<void, ModelError> stored;
    if (mode.is_new()) {
        stored = model.add_section(section);
    } else if (!(baseline && *baseline == section && model.section_by_id(id))) {
        // Reached when the section differs from the baseline or is gone from the model. If just
        // the colour was changed, the section still equals the baseline, so the model is not
        // written and only the colour entry below is.
        if (auto replaced = model.replace_section(section); !replaced)
            stored = std::unexpected(replaced.error());
    }
    if (!stored) {
        messages.add(Severity::Error, "section-not-saved", {{"error", to_string(stored.error())}});
        // Leaving before the colour map is written keeps a refused section from changing its
        // colour entry.
        return EditorOutcome<SectionId>::open();
    }
    // No chosen colour means no entry in the map, so an earlier one has to be erased.
    if (display_color)
        colors[id] = *display_color;
    else
        colors.erase(id);
    messages.add(Severity::Info, "section-saved", {{"id", std::to_string(id.value)}, {"name", section.name}});
    return EditorOutcome<SectionId>::saved(id);
}

bool SectionEditor::is_orphan(const Model& model) const {
    // New mode is ruled out first, since a section not yet added is expected to be missing from
    // the model.
    return !mode.is_new() && !model.section_by_id(mode.id);
}

// The rows point at members, not values, so one list serves any editor and the form writes through
// the pointer. Each list must cover the fields that shape_from_fields reads for the kind, or a
// dimension could not be edited in the form.
std::vector<DimensionRow> dimension_rows(ShapeKind kind) {
    using E = SectionEditor;
    // The label and tooltip are kept as views, so pass literals or other text that outlives the
    // rows.
    const auto row = [](std::string_view label, double E::*field, std::string_view tooltip = {},
                        bool slope = false) {
        return DimensionRow{label, field, tooltip, slope};
    };
    const DimensionRow height = row("section-height", &E::height);
    const DimensionRow flange_width = row("section-flange-width", &E::flange_width);
    const DimensionRow web = row("section-web-thickness", &E::web_thickness);
    const DimensionRow flange_thickness = row("section-flange-thickness", &E::flange_thickness);
    const DimensionRow root = row("section-root-radius", &E::root_radius);
    switch (kind) {
        case ShapeKind::Rectangular: return {row("section-width", &E::width), height};
        case ShapeKind::Circular: return {row("section-diameter", &E::diameter)};
        case ShapeKind::IProfile:
        case ShapeKind::Channel: return {height, flange_width, web, flange_thickness, root};
        case ShapeKind::TaperedI:
            // The flange thickness gets a row of its own here for its hover text, and the slope is
            // the one row marked to be shown in percent.
            return {height,
                    flange_width,
                    web,
                    row("section-flange-thickness", &E::flange_thickness,
                        "section-tapered-flange-thickness-hint"),
                    root,
                    row("section-toe-radius", &E::toe_radius),
                    row("section-flange-slope", &E::flange_slope, {}, true)};
        case ShapeKind::AsymmetricI:
            return {height,
                    row("section-top-flange-width", &E::flange_width),
                    row("section-top-flange-thickness", &E::flange_thickness),
                    row("section-bottom-flange-width", &E::bottom_flange_width),
                    row("section-bottom-flange-thickness", &E::bottom_flange_thickness),
                    web};
        case ShapeKind::TSection: return {height, flange_width, web, flange_thickness};
        case ShapeKind::Angle:
            return {row("section-leg-height", &E::height), row("section-leg-width", &E::width),
                    row("section-leg-thickness", &E::thickness), root};
        case ShapeKind::HollowRectangular:
            return {row("section-width", &E::width), height, row("section-wall-thickness", &E::thickness)};
        case ShapeKind::HollowCircular:
            return {row("section-diameter", &E::diameter), row("section-wall-thickness", &E::thickness)};
        case ShapeKind::Generic:
        case ShapeKind::BuiltUp: return {};
    }
    return {};
}

unit_field::FieldFormat length_format(LengthUnit unit) {
    // Metres need the extra decimals: a flange of 0.0107 m would show as 0.01 with two, while it
    // reads 1.07 in cm and 10.70 in mm.
    unit_field::FieldFormat format = unit_field::fixed_format(unit, unit == LengthUnit::M ? 4 : 2);
    format.speed = unit == LengthUnit::M ? 0.001 : unit == LengthUnit::Cm ? 0.1 : 1.0;
    return format;
}

unit_field::FieldFormat slope_format() {
    unit_field::FieldFormat format;
    // The stored gradient is the shown number times this factor: 14 % is 0.14.
    format.factor = 0.01;
    format.label = "%";
    format.digits = 2;
    format.speed = 0.1;
    // A typed "%" is the field's own unit.
    format.parse = [](std::string_view text) {
        // An input of "14 %" loses its sign, leaving "14 ", which is why it is trimmed a second
        // time before parsing. Just one sign is dropped.
        text = names::trim(text);
        if (text.ends_with('%')) text.remove_suffix(1);
        return unit_field::parse_number(names::trim(text));
    };
    return format;
}

std::optional<std::string> properties_readout(const Section& section, const DisplayUnits& units) {
    // A set result is a problem, so no figures are given for an invalid section.
    if (section.validate()) return std::nullopt;
    const std::optional<double> shear = section.shear_area();
    // The shear area is optional; a dash takes its place so the line keeps its three entries.
    return "A = " + units::format_significant_with_unit(units.area, 4, section.area()) +
           "   I = " + units::format_significant_with_unit(units.inertia, 4, section.bending_inertia()) +
           "   A_s = " +
           (shear ? units::format_significant_with_unit(units.area, 4, *shear) : std::string("\u2014"));
}

}  // namespace qv::gui::editors
