#pragma once
// The results view controls of the inspector's Results view card: which result the drawings
// follow, the diagram size and the deformation scale. They change only the results view
// settings of the view state, never the model or the results.

#include "core/model/model.hpp"
#include "gui/state/view_state.hpp"

#include <optional>
#include <string>
#include <vector>

namespace qv::gui::results_view {

inline constexpr double kMinManualScale = 0.001;
inline constexpr double kMaxManualScale = 1e9;
inline constexpr float kMinDiagramSize = 0.2f;
inline constexpr float kMaxDiagramSize = 5.0f;

// A chosen combination the model no longer holds is forgotten: the current load case is shown.
void repair_source(ResultsViewSettings& view, const Model& model);

// The Show row is drawn only while the model holds a load combination.
bool shows_source_row(const Model& model);

// "{id}  {name}" of the chosen combination, else `results-current-case`.
std::string source_closed_text(const ResultsViewSettings& view, const Model& model);

struct SourceChoice {
    std::string text;
    std::optional<LoadCombinationId> value;  // none: the current load case
    bool selected = false;
    friend bool operator==(const SourceChoice&, const SourceChoice&) = default;
};
// `results-current-case`, then every combination in ascending id.
std::vector<SourceChoice> source_list(const ResultsViewSettings& view, const Model& model);

// The diagram size slider is drawn only while a diagram is chosen.
bool shows_diagram_size(const ResultsViewSettings& view);

// The Auto box: checked forgets the manual factor; unchecked starts it at the automatic scale,
// else at 1.0.
void set_automatic(ResultsViewSettings& view, bool automatic, std::optional<double> auto_scale);

// "deformation ×{scale}" with the scale as a caption number, or an en dash without one.
std::string automatic_text(std::optional<double> auto_scale);

// The manual factor's drag speed per point: 1 % of the factor.
double manual_drag_speed(double factor);
// The factor kept within 0.001 … 1e9; a non-finite factor is no factor (none).
std::optional<double> clamp_manual(double factor);

}  // namespace qv::gui::results_view
