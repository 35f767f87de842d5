#pragma once
// The load cases list of the project tree, the load case details and the load case choice list:
// the current case rule, row contents, adding and deleting.

#include "core/model/model.hpp"
#include "gui/state/log_line.hpp"

#include <array>
#include <expected>
#include <optional>
#include <string>
#include <vector>

namespace qv::gui::panels::load_cases {

// The stored current case when a case with that id exists, else the lowest-id case, else none.
std::optional<LoadCaseId> effective_current_case(const Model& model, std::optional<LoadCaseId> current);

// `load-cases-category-*`, or an em dash for none (not translated).
std::string category_label(std::optional<LoadCategory> category);

// The choices of the category drop-down, in order: none, Dead, Live, Snow, Wind, Custom.
inline constexpr std::array<std::optional<LoadCategory>, 6> kCategoryChoices = {
    std::nullopt,       LoadCategory::Dead, LoadCategory::Live,
    LoadCategory::Snow, LoadCategory::Wind, LoadCategory::Custom};

// The hover text of a case's id: the category label, then `load-cases-inactive` when not active,
// then `load-cases-self-weight` when self-weight is included, joined by " · ".
std::string case_hover_text(const LoadCase& load_case);

struct LoadCaseRow {
    LoadCaseId id;
    std::string id_text;
    bool current = false;   // the radio button is selected
    bool inactive = false;  // id shown weak and struck through
    std::string hover;      // hover text of the id
    friend bool operator==(const LoadCaseRow&, const LoadCaseRow&) = default;
};
std::vector<LoadCaseRow> load_case_rows(const Model& model, std::optional<LoadCaseId> current);

// One line of the load case choice list: "{id}  {name}", selected when it is the highlighted case.
struct CaseChoice {
    LoadCaseId id;
    std::string text;
    bool selected = false;
    friend bool operator==(const CaseChoice&, const CaseChoice&) = default;
};
std::vector<CaseChoice> case_choices(const Model& model, std::optional<LoadCaseId> highlighted);

// The closed text of a load case drop-down: the effective case as "{id}  {name}", or
// `load-cases-none` without load cases.
std::string case_combo_text(const Model& model, std::optional<LoadCaseId> chosen);

// A new case: the next id, named `name-load-case`, active, standard gravity, nothing else.
std::expected<LoadCaseId, ModelError> create_load_case(Model& model);

// The Add button: creates a case, makes it current and reports `load-cases-added`; a failure is
// the model error as a warning and leaves `current` alone.
LogLine add_load_case(Model& model, std::optional<LoadCaseId>& current);

// The pending delete of the list. Refused with `model-err-in-use` while a combination (the first
// in ascending id) uses the case, and with `model-err-not-found` for a missing case; otherwise
// removes the case's nodal loads, then its member loads, then the case, and reports
// `load-cases-deleted` with the two counts. A failing load removal stops there with its error.
// The current case is not touched (the pruning of tool references clears it).
LogLine delete_load_case(Model& model, LoadCaseId id);

// Commits an edited copy of a case when it differs from `original` (numbers compared by their
// bits, so an untouched NaN is no change); the result is not reported. Returns whether a replace
// was made.
bool commit_case_edit(Model& model, const LoadCase& original, const LoadCase& edited);

}  // namespace qv::gui::panels::load_cases
