#pragma once
// The rows of the member load form of each load kind: labels, which value each row edits and
// through which field. Plain computation; the form itself is in member_load_form_ui.hpp.

#include "core/model/entities.hpp"
#include "core/model/ids.hpp"
#include "gui/shell/unit_field.hpp"
#include "gui/tools/force_input.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace qv::gui::load_forms {

// The texts after the letter of each component label: "x", "y" in the member's local axes,
// "X", "Y" in global and global projected axes.
struct ComponentSuffixes {
    std::string x;
    std::string y;
};
ComponentSuffixes suffixes_for(LoadCoordinateSystem axes);

// The id of the form's grid: "member_load_fields" with the form key.
std::string member_load_grid_id(std::string_view form_key);
std::string member_load_grid_id(MemberLoadId load);

// One row of the form. The pointers name fields of the kind the rows were made from.
struct FormRow {
    enum class Type : std::uint8_t { Length, Moment, Temperature, DistributedVector, ForceVector };
    Type type = Type::Length;
    std::string label;          // the first cell (scalar rows)
    double* value = nullptr;    // scalar rows
    unsigned vector_index = 0;  // vector rows: 0 single, 1 start, 2 end
    ComponentLabels components;
    std::string magnitude_label;
    double* x = nullptr;
    double* y = nullptr;
};
// The rows of the kind in order; the vectors' labels carry the suffixes.
std::vector<FormRow> member_load_rows(MemberLoadKind& kind, const ComponentSuffixes& suffixes);

// The temperature fields: the number with three decimals and " K", 0.5 K per point dragged;
// typed text is a number, optionally followed by "K".
unit_field::FieldFormat temperature_format();

}  // namespace qv::gui::load_forms
