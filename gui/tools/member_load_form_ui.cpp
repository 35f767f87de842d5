/*
 * Draws the rows that `member_load_rows` describes for one load kind, each with the grid field or
 * vector editor its type calls for. The two public overloads differ in how they key the form, by
 * text or by load id; both open an ImGui id scope and hand over to one shared template. The rows
 * point into the caller's load kind, so the widgets work on its values directly.
 */
#include "gui/tools/member_load_form_ui.hpp"

#include "gui/shell/layout_ui.hpp"
#include "gui/shell/unit_field.hpp"
#include "gui/tools/force_input_ui.hpp"

#include <imgui.h>

#include <string>

namespace qv::gui::load_forms {
namespace {

template <class Key>
void form(MemberLoadKind& kind, const ComponentSuffixes& suffixes, const Key& form_key,
          const DisplayUnits& units) {
    for (const FormRow& row : member_load_rows(kind, suffixes)) {
        switch (row.type) {
            case FormRow::Type::Length:
                unit_field::grid_row(row.label, row.label, *row.value, units.length);
                break;
            case FormRow::Type::Moment:
                unit_field::grid_row(row.label, row.label, *row.value, units.moment);
                break;
            case FormRow::Type::Temperature:
                unit_field::grid_row_field(row.label, row.label, *row.value, temperature_format());
                break;
            case FormRow::Type::DistributedVector:
                // The index keeps the start editor (1) and the end editor (2) of one load apart
                // under the same form key.
                vector_editor(vector_key(form_key, row.vector_index), row.components, row.magnitude_label,
                              *row.x, *row.y, units.distributed_load);
                break;
            case FormRow::Type::ForceVector:
                vector_editor(vector_key(form_key, row.vector_index), row.components, row.magnitude_label,
                              *row.x, *row.y, units.force);
                break;
        }
    }
}

}  // namespace

void member_load_form(MemberLoadKind& kind, const ComponentSuffixes& suffixes, std::string_view form_key,
                      const DisplayUnits& units) {
    // Begin and end are passed because a `string_view` need not end in a null character.
    ImGui::PushID(form_key.data(), form_key.data() + form_key.size());
    form(kind, suffixes, form_key, units);
    ImGui::PopID();
}

void member_load_form(MemberLoadKind& kind, const ComponentSuffixes& suffixes, MemberLoadId load,
                      const DisplayUnits& units) {
    // `PushID` takes an int, so the id goes in as two scopes: the low 31 bits, then the rest. Ids
    // 1 and 0x80000001 both give 1 here but differ in the second scope, 0 against 1.
    ImGui::PushID(static_cast<int>(load.value & 0x7fffffff));
    ImGui::PushID(static_cast<int>(load.value >> 31));
    form(kind, suffixes, load, units);
    ImGui::PopID();
    ImGui::PopID();
}

}  // namespace qv::gui::load_forms
