#pragma once
// The inspector of the right side panel: what it keeps in the application state, which cards a
// frame shows, the default open state of the node and member sections, the notice under the one
// selected object and the status body of the Results view card. No toolkit here; the drawing is
// in the *_ui.cpp files beside it.

#include "core/model/model.hpp"
#include "gui/panels/details/details_state.hpp"
#include "gui/shell/color.hpp"
#include "gui/shell/icons.hpp"
#include "gui/state/analysis_state.hpp"
#include "gui/state/tool_state.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::gui::panels::inspector {

// Clears the notice unless `selected` is exactly its object.
void reset_notice(InspectorState& state, const std::vector<SelectionItem>& selected);

// The notice text when it belongs to the single selected object.
std::optional<std::string> notice_for(const InspectorState& state,
                                      const std::vector<SelectionItem>& selected);

enum class Card : std::uint8_t { Highlights, ResultsView, Properties, LoadCase };

struct CardInputs {
    WorkflowStage stage = WorkflowStage::Geometry;
    bool case_results_on_display = false;
    bool buckling_mode_shown = false;
    bool selection_empty = true;
    std::optional<LoadCaseId> effective_case;  // the effective current load case
};

// The cards of the frame, top to bottom. Results stage: Highlights (with case results on display
// and no buckling mode), Results view, Properties (with a selection). Other stages: Properties,
// then Load case when there is an effective current load case.
std::vector<Card> cards_for(const CardInputs& inputs);

// The card's fixed widget id ("inspector_highlights", …).
std::string_view card_id(Card card);
// The glyph, two blanks and the translated title; the Load case card names `load_case`.
std::string card_title(Card card, const LoadCase* load_case = nullptr);

// One remembered collapsing section of a node or member: its salt (combined with the object's id
// for the remembered state), its title and whether it opens the first time it is shown.
struct SectionHeader {
    std::string salt;
    std::string title;
    bool default_open = false;
    friend bool operator==(const SectionHeader&, const SectionHeader&) = default;
};

enum class NodeSection : std::uint8_t { Coordinates, Support, Springs, Loads };
enum class MemberSection : std::uint8_t { Profile, Split, Loads, InternalForces };

// The four node sections in order. `support` is the node's support copy (the free support for a
// node without one); `effective_case` the effective current load case.
std::array<SectionHeader, 4> node_sections(WorkflowStage stage, const Model& model, NodeId node,
                                           const Support& support, std::optional<LoadCaseId> effective_case);
std::array<SectionHeader, 4> member_sections(WorkflowStage stage, const Model& model, MemberId member,
                                             bool case_results_on_display);

// The body of the Results view card by status: the controls (also for stale results while
// allowed), or a status text with the Solve button.
enum class ResultsBody : std::uint8_t { Controls, NotRun, Stale, Failed };
ResultsBody results_body(AnalysisStatus status, bool allow_stale);

struct StatusText {
    std::string text;
    Color color;
    friend bool operator==(const StatusText&, const StatusText&) = default;
};
// Grey (#94a3b8 dark, #5a687c light), amber (#fbbf24, #b45309) or red (#f87171, #b91c1c); none
// for the controls.
std::optional<StatusText> results_status_text(ResultsBody body, bool dark);

// The Solve button's caption (play glyph, two blanks, "Solve") and hover text ("… (F5)").
std::string solve_caption();
std::string solve_tooltip();

// The notice colour: #f87171 dark, #b91c1c light.
Color notice_color(bool dark);

}  // namespace qv::gui::panels::inspector
