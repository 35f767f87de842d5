#pragma once
// The inspector's drawing (UI library): the scroll area, the cards, the Properties card body
// with the node and member sections, and the Results view card body. What it reads and edits is
// handed in for one frame; it returns the frame's Solve request.

#include "analysis/results.hpp"
#include "core/model/model.hpp"
#include "core/units/display_units.hpp"
#include "gui/panels/details/details.hpp"
#include "gui/state/analysis_state.hpp"
#include "gui/state/messages.hpp"
#include "gui/state/tool_state.hpp"
#include "gui/state/view_state.hpp"

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace qv::gui::panels::inspector {

// Everything the inspector reads and writes in one frame.
struct InspectorInputs {
    Model& model;
    const DisplayUnits& units;
    Selection& selection;
    ToolState& tools;  // the current load case
    Messages& messages;
    InspectorState& state;
    ResultsViewSettings& results_view;
    WorldPoint& grid_origin;
    std::map<NodeId, MemberId>& joint_through;  // the project's 3D joint map
    WorkflowStage stage = WorkflowStage::Geometry;
    AnalysisStatus status = AnalysisStatus::None;
    bool allow_stale = false;
    const analysis::CaseResults* case_results = nullptr;  // the case results on display
    std::optional<double> auto_scale;                     // their automatic deformation scale
    bool dark = false;
    std::function<void()> highlights_body{};  // the Highlights card's content, when there is one
};

// The vertical scroll area around `cards`; the Solve request of the frame.
bool scroll_area(InspectorInputs& in);
// The notice reset, then the cards of the stage.
bool cards(InspectorInputs& in);
// The Properties card body for the selected items; true when the internal forces asked for Solve.
bool show(InspectorInputs& in, const std::vector<SelectionItem>& selected);
// The Results view card body; true when its Solve button was clicked.
bool results_status(InspectorInputs& in);

// The Highlights card body. Empty until the result highlights are wired in; it is handed the
// case results on display, the results view and the current load case, which a request to show
// a load case or combination sets.
void highlights_card_body(InspectorInputs& in);

}  // namespace qv::gui::panels::inspector
