// The member window and the bulk edits in whole frames of the application: the window follows
// the selection, shows Results only with current results, and a bulk choice is one undo step.

#include "app_fixture.hpp"
#include "support/harness.hpp"

#include "gui/app/app_ui.hpp"
#include "gui/app/document_actions.hpp"
#include "gui/shell/icons.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

namespace qv::gui {
namespace member_window_frame_ui_test {

using testing::FakeWindow;
using testing::UiHarness;

class MemberWindowFrames : public testing::AppTest {
protected:
    void start() {
        state = AppState::create(options());
        state.settings.auto_solve = false;  // results only from the Solve action here
        document_actions::open_project_path(state, frame_project());
        LoadCase dead;
        dead.id = LoadCaseId{1};
        dead.name = "Dead";
        ASSERT_TRUE(state.model().add_load_case(dead));
        NodalLoad push;
        push.id = NodalLoadId{1};
        push.load_case_id = LoadCaseId{1};
        push.node_id = NodeId{3};
        push.fy = -10000.0;
        ASSERT_TRUE(state.model().add_nodal_load(push));
        ui.set_ui([this] { run_frame(state, window, false); });
        ui.run_frames(2);
    }
    bool shown(std::string_view label) const { return ui.find(label) != nullptr; }
    // The window's Results section (the bottom panel has a Results tab of the same text).
    bool results_section() const {
        for (const RecordedWidget* w : ui.recorder().find_all(icons::with_icon(Icon::Table, "Results")))
            if (w->kind == WidgetKind::Section) return true;
        return false;
    }

    UiHarness ui;
    FakeWindow window;
    AppState state;
};

TEST_F(MemberWindowFrames, FollowsTheSelectionAndShowsOnlyCurrentResults) {
    start();
    state.settings.member_window_on_click = true;
    state.selection.select_only(SelectionItem::member(MemberId{2}));
    ui.run_frames(2);
    ASSERT_EQ(state.panels.member_window.member, MemberId{2});
    EXPECT_TRUE(shown(icons::with_icon(Icon::Pencil, "Structure and properties")));
    EXPECT_FALSE(results_section());

    state.run_analysis();
    ui.run_frames(2);
    EXPECT_TRUE(results_section());
    EXPECT_TRUE(shown("L/2"));

    // Out of date: two sections only.
    testing::edit_model(state);
    ui.run_frames(2);
    EXPECT_FALSE(results_section());

    // Deleting the member closes the window.
    ASSERT_TRUE(state.model().remove_member(MemberId{2}));
    ui.run_frames(2);
    EXPECT_FALSE(state.panels.member_window.member);
}

TEST_F(MemberWindowFrames, ABulkChoiceIsOneUndoStep) {
    start();
    ui.run_frames(2);
    const std::size_t steps = state.history.undo_entries.size();
    state.selection.select_only(SelectionItem::member(MemberId{1}));
    state.selection.insert(SelectionItem::member(MemberId{2}));
    ui.run_frames(2);
    ASSERT_TRUE(ui.enter_text("bulk_bow", "3"));
    ui.run_frames(2);
    EXPECT_EQ(state.model().members().at(MemberId{1}).bow_imperfection, 0.003);
    EXPECT_EQ(state.model().members().at(MemberId{2}).bow_imperfection, 0.003);
    EXPECT_EQ(state.history.undo_entries.size(), steps + 1);
}

}  // namespace member_window_frame_ui_test
}  // namespace qv::gui
