#pragma once
// The load combination editor's state and rules: the default name, the terms with their cases and
// factors, Add case, the checks and OK. The window is drawn by combination_editor_ui.cpp.

#include "core/model/model.hpp"
#include "gui/editors/editor_common.hpp"
#include "gui/shell/unit_field.hpp"
#include "gui/state/messages.hpp"

#include <optional>
#include <string>
#include <vector>

namespace qv::gui::editors {

struct CombinationEditor {
    EditorMode<LoadCombinationId> mode;
    std::string name;         // as typed; trimmed when stored
    std::string description;  // as typed; empty is no description
    // The terms in their shown order; may name cases that are gone and may repeat a case.
    std::vector<CombinationFactor> factors;
    double sway_imperfection = 0.0;  // rad

    // Edit of `combination`: every field copied.
    static CombinationEditor from_combination(const LoadCombination& combination);

    // The smallest load case id no term uses; none when every case is used.
    std::optional<LoadCaseId> next_unused_case(const Model& model) const;
    // Add case: that case with factor 1; nothing when none is left.
    void add_case(const Model& model);
    // A row's remove button; the other terms keep their order.
    void remove_term(std::size_t index);

    // The translated problems, in order: the name, no terms, the sway imperfection, then per term
    // a missing case, a repeated case (once per case) and a factor that is not finite.
    std::vector<std::string> validate(const Model& model) const;
    // The combination the fields describe under `id`, name and description trimmed.
    LoadCombination to_combination(LoadCombinationId id) const;
    // OK: adds or replaces the combination (an unchanged one in Edit mode is not written) and logs
    // `combination-saved`; true when the window is done. A refusal of the model logs
    // `combination-not-saved` and returns false, as do problems.
    bool apply(Model& model, Messages& messages) const;

    // Editing a combination the model no longer has.
    bool is_orphan(const Model& model) const;
};

// A new combination named after the id it would get now ("Combination 5"), no terms, no sway.
CombinationEditor default_combination_name(const Model& model);

// A term's combo text: the case id, two blanks and its name, or `combination-case-missing-entry`.
std::string case_entry_text(const Model& model, LoadCaseId id);

// The entries of a term's case combo: every load case in ascending id, as id, two blanks, name.
struct CaseChoice {
    LoadCaseId id;
    std::string text;
    friend bool operator==(const CaseChoice&, const CaseChoice&) = default;
};
std::vector<CaseChoice> case_list(const Model& model);

// A term's factor field: no unit, at most 4 decimals, 0.01 per point, no limits.
unit_field::FieldFormat factor_format();
// The sway field: the display rotation unit with 2 decimals, the value held in rad.
unit_field::FieldFormat sway_format(RotationUnit unit);

// The OK caption: the check glyph and "OK".
std::string ok_caption();

}  // namespace qv::gui::editors
