// The canvas inside the whole window: on a solved 2-bay 2-storey frame no two labels the canvas
// draws meet and none is cut, in every stage and language, at the smallest and at the default
// window; the canvas keeps at least half the smallest window; and it stays put while loads are
// added and members selected.

#include "app_fixture.hpp"
#include "support/harness.hpp"
#include "support/text_fit.hpp"

#include "gui/app/app_ui.hpp"
#include "gui/app/document_actions.hpp"
#include "gui/i18n/language.hpp"
#include "gui/shell/icons.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>

namespace qv::gui {
namespace canvas_labels_ui_test {

using testing::UiHarness;

std::filesystem::path frame_file() { return std::filesystem::path(QV_TEST_DATA_DIR) / "two_bay_frame.json"; }

// One state of the window to check. The name goes into the failure trace, and set_up changes an
// AppState that is already open and solved.
struct Scene {
    const char* name;
    std::function<void(AppState&)> set_up;
};

// The scenes run in this order on the same AppState, so a setting made by one stays for the next
// unless something resets it.
const std::vector<Scene>& scenes() {
    static const std::vector<Scene> list = {
        {"geometry", [](AppState& s) { s.set_workflow_stage(WorkflowStage::Geometry); }},
        {"loads",
         [](AppState& s) {
             s.set_workflow_stage(WorkflowStage::Loads);
             s.tools.tool = Tool::of(ToolKind::NodalLoad);
         }},
        {"results, M with reactions",
         [](AppState& s) {
             s.set_workflow_stage(WorkflowStage::Results);
             s.view.results_view.diagram_kind = DiagramKind::M;
             s.view.results_view.show_reactions = true;
             s.view.show_loads = false;
         }},
        {"results, V with reactions and loads",
         [](AppState& s) {
             s.set_workflow_stage(WorkflowStage::Results);
             s.view.results_view.diagram_kind = DiagramKind::V;
             s.view.results_view.show_reactions = true;
             s.view.show_loads = true;
         }},
        {"results, N",
         [](AppState& s) {
             // Sets neither show_reactions nor show_loads, so this scene depends on what the V
             // scene before it switched on.
             s.set_workflow_stage(WorkflowStage::Results);
             s.view.results_view.diagram_kind = DiagramKind::N;
         }},
    };
    return list;
}

// The comparisons are strict, so boxes that just share an edge do not meet: with x ranges 0 to 10
// and 10 to 20, the test 10 < 10 fails.
bool meets(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Opens the frame in a full window driven by the harness. The frame callback refers to the
// fixture's window and to the AppState by address, so both must outlive the last frame that is
// run.
class CanvasLabels : public testing::AppTest {
protected:
    // Returns the state by pointer because the callback keeps its address; handing the AppState
    // back by value could move it away from under the callback. The caller has to hold on to the
    // result while ui runs frames.
    std::unique_ptr<AppState> open(UiHarness& ui, i18n::Language language) {
        auto state = std::make_unique<AppState>(AppState::create(options()));
        // With automatic solving off, the results come from the explicit run_analysis call below.
        state->settings.auto_solve = false;
        state->settings.language = language;
        document_actions::open_project_path(*state, frame_file());
        // Two bays and two storeys make 3 × 2 columns and 2 × 2 beams, 10 members. A project that
        // failed to load is reported here. It is an EXPECT because the ASSERT macros need a
        // function returning void.
        EXPECT_EQ(state->model().members().size(), 10u);
        state->run_analysis();
        // Parked outside the window, so that no hover effect adds or changes text.
        ui.move_pointer({-100.0f, -100.0f});
        ui.set_ui([&window = window, s = state.get()] { run_frame(*s, window, false); });
        // canvas_rect is filled in by drawing, so these frames let a test read it as soon as
        // open() returns.
        ui.run_frames(3);
        return state;
    }
    testing::FakeWindow window;
};

TEST_F(CanvasLabels, NoTwoDrawnLabelsMeetAndNoneIsCut) {
    const Vec2 sizes[] = {{1280.0f, 800.0f}, {800.0f, 500.0f}};
    for (const i18n::Language language : i18n::kLanguages) {
        const testing::WordList words(language);
        for (const Vec2 size : sizes) {
            // Each size gets a new harness and a new state, so no layout carries over from the
            // previous one.
            UiHarness ui({.display = size});
            const auto state = open(ui, language);
            for (const Scene& scene : scenes()) {
                const std::string where = std::string(i18n::code(language)) + " at " +
                                          std::to_string(int(size.x)) + " × " + std::to_string(int(size.y)) +
                                          ", " + scene.name;
                SCOPED_TRACE(where);
                scene.set_up(*state);
                // Asks for a new fit in each scene, since the labels' places depend on the view
                // that the scene is drawn with.
                state->view.fit_pending = true;
                ui.run_until_settled();
                const Rect canvas = state->view.canvas_rect;
                const std::vector<Rect>& boxes = state->view.drawn_labels;
                // The caption and at least the node and member names.
                EXPECT_GE(boxes.size(), 4u);
                // No frame runs inside this loop, so the reference to the drawn labels stays good
                // throughout.
                for (std::size_t i = 0; i < boxes.size(); ++i) {
                    // For upright rectangles, having both corners inside means the whole box is
                    // inside.
                    EXPECT_TRUE(canvas.contains(boxes[i].min) && canvas.contains(boxes[i].max))
                        << "label " << i << " is cut by the canvas's edge";
                    // Starting at i + 1 checks each pair once and no box against itself: 4 labels
                    // give 6 pairs.
                    for (std::size_t j = i + 1; j < boxes.size(); ++j)
                        EXPECT_FALSE(meets(boxes[i], boxes[j])) << "labels " << i << " and " << j << " meet";
                }
                std::ostringstream cut;
                // The faults cover the whole window, so those that do not overlap the canvas are
                // passed over. They describe the last frame and must be read before another one
                // runs.
                for (const auto& fault : testing::last_frame_text_faults(words))
                    if (meets(fault.bounds, canvas)) cut << "  " << testing::describe(fault) << "\n";
                EXPECT_TRUE(cut.str().empty()) << cut.str();
            }
        }
    }
}

TEST_F(CanvasLabels, TheCanvasKeepsHalfOfASmallWindow) {
    for (const i18n::Language language : {i18n::Language::De, i18n::Language::Ru, i18n::Language::En}) {
        SCOPED_TRACE(i18n::code(language));
        UiHarness ui({.display = {800.0f, 500.0f}});
        const auto state = open(ui, language);
        const Rect canvas = state->view.canvas_rect;
        // Half is meant for each side: 400 of 800 in width and 250 of 500 in height.
        EXPECT_GE(canvas.width(), 400.0f);
        EXPECT_GE(canvas.height(), 250.0f);
        // The panels keep the sizes asked of them, for a larger window.
        EXPECT_EQ(state->panels.bottom_height, 200.0f);
        // Shrinking the panels to fit must not be written back to these fields, or the panels
        // would stay small once the window grows again.
        EXPECT_EQ(state->panels.inspector_width, 368.0f);
    }
}

TEST_F(CanvasLabels, TheCanvasStaysPutWhileLoadsAreAddedAndMembersSelected) {
    for (const i18n::Language language : {i18n::Language::De, i18n::Language::Ru, i18n::Language::En}) {
        for (const Vec2 size : {Vec2{1280.0f, 800.0f}, Vec2{800.0f, 500.0f}}) {
            SCOPED_TRACE(std::string(i18n::code(language)) + " at " + std::to_string(int(size.x)));
            UiHarness ui({.display = size});
            const auto state = open(ui, language);
            // An empty case, in the Loads stage with the nodal-load tool.
            for (const auto& [id, load] : std::map(state->model().nodal_loads()))
                (void)state->model().remove_nodal_load(id);
            // Both loops walk a copy of the map, because removing an entry from the map being
            // walked would invalidate the loop's iterator.
            for (const auto& [id, load] : std::map(state->model().member_loads()))
                (void)state->model().remove_member_load(id);
            state->set_workflow_stage(WorkflowStage::Loads);
            state->tools.tool = Tool::of(ToolKind::NodalLoad);
            ui.run_until_settled();
            // Taken with no loads at all. The later steps compare with this rectangle rather than
            // with the step before, so small shifts cannot add up unseen.
            const Rect before = state->view.canvas_rect;

            NodalLoad load;
            load.id = state->model().next_nodal_load_id();
            // Takes the first load case, so the project file must contain at least one.
            load.load_case_id = state->model().load_cases().begin()->first;
            load.node_id = NodeId{4};
            load.fx = 10000.0;
            ASSERT_TRUE(state->model().add_nodal_load(load));
            ui.run_until_settled();
            EXPECT_EQ(state->view.canvas_rect, before) << "after the first load";

            // The nodal-load tool is still active here, so just the selection changes; the tool
            // follows as a separate step.
            state->selection.select_only(SelectionItem::member(MemberId{7}));
            ui.run_until_settled();
            EXPECT_EQ(state->view.canvas_rect, before) << "with a member selected";
            state->tools.tool = Tool::of(ToolKind::MemberLoad);
            ui.run_until_settled();
            EXPECT_EQ(state->view.canvas_rect, before) << "with the member-load tool";
            state->selection.select_only(SelectionItem::node(NodeId{4}));
            state->tools.tool = Tool::of(ToolKind::NodalLoad);
            ui.run_until_settled();
            EXPECT_EQ(state->view.canvas_rect, before) << "with a node selected";
        }
    }
}

TEST_F(CanvasLabels, WhatTheStripCannotHoldIsInItsMenu) {
    // The Loads strip of the member-load tool with a member selected, at the smallest window:
    // the apply button is past the row's end, in the menu of its "…" button.
    UiHarness ui({.display = {800.0f, 500.0f}});
    const auto state = open(ui, i18n::Language::De);
    state->set_workflow_stage(WorkflowStage::Loads);
    state->tools.tool = Tool::of(ToolKind::MemberLoad);
    state->selection.select_only(SelectionItem::member(MemberId{7}));
    ui.run_until_settled();
    // The canvas begins below the strip, so a strip that grew a second row would push this edge
    // down.
    const float strip_top = state->view.canvas_rect.min.y;
    const RecordedWidget* more = ui.find("strip_overflow");
    ASSERT_NE(more, nullptr);
    EXPECT_LE(more->rect.max.x, 800.0f);
    // Builds the same label the button shows, icon included, since the widget is looked up by that
    // text. The count is 1 because one member is selected.
    const std::string apply =
        icons::with_icon(Icon::Check, i18n::tr_args("tool-apply-to-members", {{"count", 1}}));
    // The button may be absent from the record or placed left of the window; both count as hidden.
    const RecordedWidget* hidden = ui.find(apply);
    EXPECT_TRUE(!hidden || hidden->rect.max.x < 0.0f);  // laid out off the screen
    ui.click_at(more->rect.center());
    ui.run_until_settled();
    // Looked up again because the click and the frames after it have changed what is on the
    // screen.
    const RecordedWidget* shown = ui.find(apply);
    ASSERT_NE(shown, nullptr);
    EXPECT_GE(shown->rect.min.x, 0.0f);
    EXPECT_LE(shown->rect.max.x, 800.0f);
    // The menu has to lie over the canvas and not push it down.
    EXPECT_EQ(state->view.canvas_rect.min.y, strip_top);
    // Its click applies the load as the button in the row would.
    const std::size_t loads = state->model().member_loads().size();
    ui.click_at(shown->rect.center());
    ui.run_until_settled();
    // One member is selected, so one load is added. Comparing with the earlier count keeps the
    // test independent of the loads in the file.
    EXPECT_EQ(state->model().member_loads().size(), loads + 1);
}

}  // namespace canvas_labels_ui_test
}  // namespace qv::gui
