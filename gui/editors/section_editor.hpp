#pragma once
// The cross-section editor's state and rules: its shape kinds, the fields of every kind, the
// automatic name, the checks, the readout and Apply. The window is drawn by
// section_editor_ui.cpp; the parts of a built-up section are kept here for the section builder.
//
// Every dimension is held in SI units (m, m², m⁴, the flange slope as a gradient) and only shown
// in the display units. A shape picked from the catalogue therefore stays exactly the catalogue
// shape, and keeps its catalogue name, until a field is edited; and a change of the project's
// units while the window is open never rescales what Apply stores.

#include "core/model/model.hpp"
#include "core/model/section_catalog.hpp"
#include "core/units/display_units.hpp"
#include "gui/editors/catalogue_browser.hpp"
#include "gui/editors/editor_common.hpp"
#include "gui/shell/unit_field.hpp"
#include "gui/state/messages.hpp"
#include "io/project.hpp"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::gui::editors {

using SectionColors = std::map<SectionId, Rgb>;

// The editor's own numbering of the shapes; the model's shapes are mapped to it by kind.
enum class ShapeKind : std::uint8_t {
    Rectangular = 0,
    Circular = 1,
    Generic = 2,
    IProfile = 3,
    TaperedI = 4,
    AsymmetricI = 5,
    Channel = 6,
    TSection = 7,
    Angle = 8,
    HollowRectangular = 9,
    HollowCircular = 10,
    BuiltUp = 11,
};

// The shape combo box's order.
inline constexpr std::array kShapeChoices = {
    ShapeKind::Rectangular,       ShapeKind::Circular,       ShapeKind::IProfile, ShapeKind::TaperedI,
    ShapeKind::AsymmetricI,       ShapeKind::Channel,        ShapeKind::TSection, ShapeKind::Angle,
    ShapeKind::HollowRectangular, ShapeKind::HollowCircular, ShapeKind::BuiltUp,  ShapeKind::Generic,
};

// The message id of a kind's label ("section-rectangular").
std::string_view shape_kind_label_id(ShapeKind kind);
// The kind of a model shape.
ShapeKind shape_kind_of(const SectionShape& shape);

// The eleven translated words of automatic names, in the current language.
ShapeLabels section_name_words();

struct SectionEditor {
    EditorMode<SectionId> mode;
    std::optional<std::size_t> selected_part;
    std::optional<MaterialId> composite_base;
    // Edit mode: the section as this editor stores it unchanged; an equal Apply writes nothing.
    std::optional<Section> baseline;
    std::string name;                // as typed; trimmed when stored
    std::vector<SectionPart> parts;  // of a built-up section, offsets in m
    catalogue_browser::CatalogueFilter catalogue;
    double width = 0.2;                       // m: rectangle, rectangular hollow, angle (horizontal leg)
    double height = 0.3;                      // m: every kind with a height (angle: vertical leg)
    double diameter = 0.1;                    // m: circle, circular hollow
    double area = 0.0;                        // m², generic
    double inertia = 0.0;                     // m⁴, generic
    double flange_width = 0.15;               // m; top flange of the plate girder
    double web_thickness = 0.0071;            // m
    double flange_thickness = 0.0107;         // m; top flange of the plate girder
    double bottom_flange_width = 0.15;        // m
    double bottom_flange_thickness = 0.0107;  // m
    double root_radius = 0.015;               // m
    double toe_radius = 0.004;                // m
    double flange_slope = 0.14;               // gradient; shown in percent
    double thickness = 0.008;                 // m: walls, angle legs
    std::optional<Rgb> display_color;         // the section's entry of the colour map
    bool rotated_90 = false;
    bool name_edited = false;  // typed; while false the name follows the shape
    ShapeKind kind = ShapeKind::Rectangular;
    ShapeKind part_kind = ShapeKind::IProfile;

    // A new section: a 200 × 300 mm rectangle, named automatically in `unit`.
    static SectionEditor new_default(LengthUnit unit);
    // Edit of `section` (its stored name kept); the colour is the caller's to copy in.
    static SectionEditor from_section(const Section& section);

    // The shape's values into the fields of its kind, and its kind; a generic shape sets only the
    // kind, a built-up one moves its parts in.
    void fields_from_shape(const SectionShape& shape);
    // The shape of `of_kind` from the fields.
    SectionShape shape_from_fields(ShapeKind of_kind) const;
    // The section the fields describe under `id`, the name trimmed; a generic one is never turned.
    Section to_section(SectionId id) const;
    // While the name is not typed: the section's summary in `unit`.
    void auto_name(LengthUnit unit);
    // A catalogue entry's shape into the fields, then the automatic name.
    void pick(const CatalogEntry& entry, LengthUnit unit);
    // The translated problems, in order: the name, then the checks of the kind.
    std::vector<std::string> validate() const;
    // Apply: stores (or, unchanged in Edit mode, leaves) the section, writes its colour entry and
    // logs `section-saved`; a refusal of the model logs `section-not-saved` and keeps the window
    // open. Nothing happens while problems remain.
    EditorOutcome<SectionId> apply(Model& model, SectionColors& colors, Messages& messages) const;

    // Editing a section the model no longer has.
    bool is_orphan(const Model& model) const;
};

// One length row of a kind's form: its label, the field it edits and an optional hover text.
struct DimensionRow {
    std::string_view label_id;
    double SectionEditor::*field = nullptr;
    std::string_view tooltip_id;
    bool slope = false;  // the flange slope, shown in percent
};
// The length rows of `kind` in order; none for Generic (area and inertia fields) and BuiltUp.
std::vector<DimensionRow> dimension_rows(ShapeKind kind);

// A length field in the section-dimension unit: m drags 0.001 per point with 4 decimals, cm 0.1
// with 2, mm 1.0 with 2.
unit_field::FieldFormat length_format(LengthUnit unit);
// The flange slope field: percent, 2 decimals, 0.1 per point.
unit_field::FieldFormat slope_format();

// "A = {}   I = {}   A_s = {}" in the display area and inertia units; none when the section is
// not valid.
std::optional<std::string> properties_readout(const Section& section, const DisplayUnits& units);

}  // namespace qv::gui::editors
