/*
 * Holds the rules behind the results view controls, free of any drawing: which result is shown,
 * whether the diagram size applies, and how the deformation scale switches between automatic and
 * manual. An empty optional carries the default in both settings: no combination means the current
 * load case, and no manual factor means the automatic scale.
 */
#include "gui/panels/details/results_view.hpp"

#include "gui/canvas/caption.hpp"
#include "gui/i18n/i18n.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace qv::gui::results_view {

namespace {

std::string combination_text(const LoadCombination& combination) {
    return fmt::format("{}  {}", combination.id.value, combination.name);
}

}  // namespace

void repair_source(ResultsViewSettings& view, const Model& model) {
    if (view.combination && !model.load_combination_by_id(*view.combination)) view.combination.reset();
}

bool shows_source_row(const Model& model) { return !model.load_combinations().empty(); }

// Falls back to the current case for a vanished combination too, so the text holds even before
// repair_source has run.
std::string source_closed_text(const ResultsViewSettings& view, const Model& model) {
    if (view.combination) {
        if (const auto found = model.load_combination_by_id(*view.combination))
            return combination_text(**found);
    }
    return i18n::tr("results-current-case");
}

std::vector<SourceChoice> source_list(const ResultsViewSettings& view, const Model& model) {
    std::vector<SourceChoice> choices;
    choices.push_back({i18n::tr("results-current-case"), std::nullopt, !view.combination});
    for (const auto& [id, combination] : model.load_combinations())
        choices.push_back({combination_text(combination), id, view.combination == id});
    return choices;
}

bool shows_diagram_size(const ResultsViewSettings& view) { return view.diagram_kind.has_value(); }

// Unchecking with an automatic scale of 250 starts the manual factor at 250, so the drawing does
// not jump. Call it only when the box changes, as a repeated call with false overwrites a factor
// already set.
void set_automatic(ResultsViewSettings& view, bool automatic, std::optional<double> auto_scale) {
    if (automatic)
        view.manual_deformation_scale.reset();
    else
        view.manual_deformation_scale = auto_scale.value_or(1.0);
}

std::string automatic_text(std::optional<double> auto_scale) {
    const std::string scale = auto_scale ? viewport::canvas::format_caption_number(*auto_scale) : "\u2013";
    return i18n::tr_args("results-deformation-auto", {{"scale", scale}});
}

// Proportional, so small and large factors drag alike: a factor of 200 moves by 2 per point, one
// of 0.5 by 0.005.
double manual_drag_speed(double factor) { return 0.01 * factor; }

// Typing 0 gives 0.001 and 5e9 gives 1e9. NaN has to be caught first, because std::clamp would
// hand it through unchanged.
std::optional<double> clamp_manual(double factor) {
    if (!std::isfinite(factor)) return std::nullopt;
    return std::clamp(factor, kMinManualScale, kMaxManualScale);
}

}  // namespace qv::gui::results_view
