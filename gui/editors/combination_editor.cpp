/*
 * Keeps a draft of a load combination apart from the model and writes it back only on OK. The
 * draft starts from an existing combination or from a default name, is changed term by term, and
 * may be invalid meanwhile. apply() runs validate(), builds the stored form with to_combination()
 * and then adds or replaces it, logging the outcome. The remaining functions supply the texts and
 * number formats for the window's fields.
 */
#include "gui/editors/combination_editor.hpp"

#include "core/model/names.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/shell/icons.hpp"

#include <algorithm>
#include <cmath>
#include <set>

namespace qv::gui::editors {
namespace {

std::string id_text(std::uint64_t id) { return std::to_string(id); }

bool uses_case(const std::vector<CombinationFactor>& factors, LoadCaseId id) {
    return std::ranges::any_of(factors, [id](const CombinationFactor& f) { return f.load_case_id == id; });
}

// Equal as stored: an absent description and an empty one are the same.
bool same_combination(const LoadCombination& a, const LoadCombination& b) {
    return a.id == b.id && a.name == b.name && a.description.value_or("") == b.description.value_or("") &&
           a.factors == b.factors && a.sway_imperfection == b.sway_imperfection;
}

}  // namespace

CombinationEditor CombinationEditor::from_combination(const LoadCombination& combination) {
    CombinationEditor editor;
    // The id is held in the mode, not among the fields, so editing cannot change which combination
    // apply() replaces.
    editor.mode = EditorMode<LoadCombinationId>::edit(combination.id);
    editor.name = combination.name;
    editor.description = combination.description.value_or("");
    editor.factors = combination.factors;
    editor.sway_imperfection = combination.sway_imperfection;
    return editor;
}

// Returns the first gap in the model's ascending order: with cases 1, 2 and 3 and terms on 1 and
// 3, the result is 2.
std::optional<LoadCaseId> CombinationEditor::next_unused_case(const Model& model) const {
    for (const auto& [id, load_case] : model.load_cases())
        if (!uses_case(factors, id)) return id;
    return std::nullopt;
}

void CombinationEditor::add_case(const Model& model) {
    // Taking an unused case means that this button cannot create the repeated case validate()
    // reports; choosing a case in a term's combo still can.
    if (const auto id = next_unused_case(model)) factors.push_back({*id, 1.0});
}

void CombinationEditor::remove_term(std::size_t index) {
    // An index past the end is ignored.
    if (index < factors.size()) factors.erase(factors.begin() + static_cast<std::ptrdiff_t>(index));
}

std::vector<std::string> CombinationEditor::validate(const Model& model) const {
    std::vector<std::string> problems;
    // A name of blanks only counts as missing, since trimming would store it empty.
    if (names::trim(name).empty()) problems.push_back(i18n::tr("dialog-name-required"));
    if (factors.empty()) problems.push_back(i18n::tr("combination-no-cases"));
    // NaN fails the comparison and so counts as too large.
    if (!(std::abs(sway_imperfection) < 0.5)) problems.push_back(i18n::tr("combination-sway-too-large"));
    // Two sets limit the message to one per case. With case 2 in three terms, the first enters
    // `seen`, the second fails there and enters `reported`, and the third fails in both and stays
    // silent.
    std::set<LoadCaseId> seen;
    std::set<LoadCaseId> reported;
    for (const CombinationFactor& term : factors) {
        const std::string id = id_text(term.load_case_id.value);
        if (!model.load_case_by_id(term.load_case_id))
            problems.push_back(i18n::tr_args("combination-case-missing", {{"case", id}}));
        if (!seen.insert(term.load_case_id).second && reported.insert(term.load_case_id).second)
            problems.push_back(i18n::tr_args("combination-case-repeated", {{"case", id}}));
        if (!std::isfinite(term.factor))
            problems.push_back(i18n::tr_args("combination-factor-not-finite", {{"case", id}}));
    }
    return problems;
}

LoadCombination CombinationEditor::to_combination(LoadCombinationId id) const {
    LoadCombination combination;
    combination.id = id;
    combination.name = std::string(names::trim(name));
    const std::string_view trimmed = names::trim(description);
    // A description of blanks only is stored as absent, not as empty text.
    if (!trimmed.empty()) combination.description = std::string(trimmed);
    combination.factors = factors;
    combination.sway_imperfection = sway_imperfection;
    return combination;
}

bool CombinationEditor::apply(Model& model, Messages& messages) const {
    // Checked again here, so the rule holds for callers that did not validate first.
    if (!validate(model).empty()) return false;
    // A new combination takes its id at this moment, not when the editor was opened.
    const LoadCombinationId id = mode.is_new() ? model.next_load_combination_id() : mode.id;
    const LoadCombination combination = to_combination(id);
    // Starts out as success, so an unchanged combination passes the error check below and is still
    // logged as saved.
    std::expected<void, ModelError> stored;
    if (mode.is_new()) {
        stored = model.add_load_combination(combination);
    } else {
        const auto held = model.load_combination_by_id(id);
        // If the combination has left the model, `held` is empty and the replace call decides the
        // outcome.
        if (!(held && same_combination(**held, combination))) {
            // Only the error is carried over; a successful replacement leaves `stored` as it was.
            if (auto replaced = model.replace_load_combination(combination); !replaced)
                stored = std::unexpected(replaced.error());
        }
    }
    if (!stored) {
        messages.add(Severity::Error, "combination-not-saved", {{"error", to_string(stored.error())}});
        return false;
    }
    messages.add(Severity::Info, "combination-saved",
                 {{"id", id_text(id.value)}, {"name", combination.name}});
    return true;
}

bool CombinationEditor::is_orphan(const Model& model) const {
    // A new combination has no stored counterpart to lose, so it is never an orphan.
    return !mode.is_new() && !model.load_combination_by_id(mode.id);
}

CombinationEditor default_combination_name(const Model& model) {
    CombinationEditor editor;
    // The id is read but not reserved: if another combination is added before OK, the number in
    // the name and the stored id can differ.
    editor.name =
        i18n::tr_args("name-combination", {{"id", id_text(model.next_load_combination_id().value)}});
    return editor;
}

std::string case_entry_text(const Model& model, LoadCaseId id) {
    if (const auto load_case = model.load_case_by_id(id))
        return id_text(id.value) + "  " + (*load_case)->name;
    // A term may outlive its load case; the text then names the missing id so that the user can
    // still recognise the term.
    return i18n::tr_args("combination-case-missing-entry", {{"case", id_text(id.value)}});
}

std::vector<CaseChoice> case_list(const Model& model) {
    std::vector<CaseChoice> choices;
    for (const auto& [id, load_case] : model.load_cases())
        choices.push_back({id, id_text(id.value) + "  " + load_case.name});
    return choices;
}

unit_field::FieldFormat factor_format() {
    unit_field::FieldFormat format;
    format.digits = 4;
    // Drops trailing zeros: 1.35 is shown as such, not as 1.3500.
    format.trim_zeros = true;
    format.speed = 0.01;
    format.parse = [](std::string_view text) { return unit_field::parse_number(names::trim(text)); };
    return format;
}

unit_field::FieldFormat sway_format(RotationUnit unit) { return unit_field::fixed_format(unit, 2); }

std::string ok_caption() { return icons::with_icon(Icon::Check, i18n::tr("dialog-ok")); }

}  // namespace qv::gui::editors
