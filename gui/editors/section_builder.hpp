#pragma once
// The built-up section builder of the cross-section editor: the parts list, the buttons that move,
// turn, mirror, copy and remove the selected part, its label and material, the part draft made
// from the editor's dimension fields, and the composite stiffness readout. Everything works on the
// section editor's record; the panel is drawn by section_builder_ui.cpp.

#include "core/model/model.hpp"
#include "core/model/section_catalog.hpp"
#include "core/units/display_units.hpp"
#include "gui/editors/section_editor.hpp"
#include "gui/shell/icons.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::gui::editors {

// The ten buttons acting on the selected part, in their order.
enum class PartAction : std::uint8_t {
    Top,
    Bottom,
    Left,
    Right,
    Center,
    Rotate,
    FlipVertically,
    FlipHorizontally,
    Duplicate,
    Remove,
};

struct PartActionButton {
    PartAction action;
    Icon icon;
    std::string_view label_id;
};

inline constexpr std::array<PartActionButton, 10> kPartActions = {{
    {PartAction::Top, Icon::ArrowUp, "section-stack-top"},
    {PartAction::Bottom, Icon::ArrowDown, "section-stack-bottom"},
    {PartAction::Left, Icon::ArrowLeft, "section-place-left"},
    {PartAction::Right, Icon::ArrowRight, "section-place-right"},
    {PartAction::Center, Icon::Scan, "section-center-x"},
    {PartAction::Rotate, Icon::Redo2, "section-rotate-part"},
    {PartAction::FlipVertically, Icon::Scissors, "section-flip-y"},
    {PartAction::FlipHorizontally, Icon::Scissors, "section-flip-x"},
    {PartAction::Duplicate, Icon::Copy, "section-duplicate-part"},
    {PartAction::Remove, Icon::Trash2, "section-remove-part"},
}};

// The part shape combo box's order: the ten plain kinds.
inline constexpr std::array<ShapeKind, 10> kPartShapeChoices = {
    ShapeKind::Rectangular,       ShapeKind::Circular,       ShapeKind::IProfile, ShapeKind::TaperedI,
    ShapeKind::AsymmetricI,       ShapeKind::Channel,        ShapeKind::TSection, ShapeKind::Angle,
    ShapeKind::HollowRectangular, ShapeKind::HollowCircular,
};

// The selected part's index while it designates a part; an index past the end is no selection.
std::optional<std::size_t> selected_part_index(const SectionEditor& editor);

// A part's list line: "{n}. {label or designation} · dx {} · dy {} {unit}", offsets with 4
// significant digits in the section-dimension unit, then " · {material}" when the part has a
// material of its own that exists.
std::string part_line(const SectionPart& part, std::size_t index, const Model& model, LengthUnit unit);

// One button on the selected part; nothing without a selection.
void apply_part_action(SectionEditor& editor, PartAction action);

// The label as typed, or none when it has nothing but white space.
void set_part_label(SectionPart& part, const std::string& typed);

// The material combo box: "Member's material" (none) first, then the model's materials by name.
struct PartMaterialChoice {
    std::optional<MaterialId> id;
    std::string text;
    friend bool operator==(const PartMaterialChoice&, const PartMaterialChoice&) = default;
};
std::vector<PartMaterialChoice> part_material_choices(const Model& model);
// The combo box's closed text: the member's material, the material's name, or `entity-material`
// for a material the model no longer holds.
std::string part_material_text(const SectionPart& part, const Model& model);

// The draft's shape: the dimension fields read for the draft kind.
SectionShape draft_shape(const SectionEditor& editor);
// The draft can become a part: a plain shape whose dimensions describe a valid outline.
bool draft_valid(const SectionEditor& editor);
// Add part on top: the draft as a new part (no material, no label, not turned or mirrored)
// stacked on the others, then selected. Nothing while the draft is not valid.
void add_draft_part(SectionEditor& editor);
// Apply to selected part: the selected part takes the draft's shape and keeps everything else.
// Nothing while the draft is not valid or no part is selected.
void apply_draft_to_part(SectionEditor& editor);
// A part catalogue pick: the entry's shape into the dimension fields and its kind as the draft
// kind; the section's own kind stays.
void pick_part(SectionEditor& editor, const CatalogEntry& entry);

// Whether the composite readout shows at all: a built-up section with a part of its own material.
bool shows_composite(const Section& section);
// The readout's base material: the chosen one while it exists, else the model's first material;
// none when the readout is not shown or the model has no material.
std::optional<MaterialId> composite_base_material(const SectionEditor& editor, const Section& section,
                                                  const Model& model);
// "EA = {} {}   EI = {} {}·m²\nρA = {} kg/m   y_E = {}" with the base material standing for the
// member's; none when a part's own material is gone.
std::optional<std::string> composite_readout(const Section& section, const Material& base, const Model& model,
                                             const DisplayUnits& units);

}  // namespace qv::gui::editors
