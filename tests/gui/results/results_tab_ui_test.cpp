// The Results tab's draw functions in the headless GUI harness: balanced in every state, the
// clicks they report by label, and rows clipped to the visible ones.

#include "gui/results/results_tab_ui.hpp"

#include "fixtures.hpp"
#include "gui/shell/icons.hpp"
#include "support/harness.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

namespace qv::results_tab {
namespace results_tab_ui_test {

using namespace qv::results_fixtures;
using gui::testing::UiHarness;
using result_tables::SortDirection;

// Draws `body` in one window filling the display.
void window(const std::function<void()>& body) {
    // Position and size are set before Begin because ImGui applies them to the next window begun.
    // Taking the whole display keeps widgets from being hidden behind a small window, and body has
    // to run between Begin and End so that its widgets land in this one.
    ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::Begin("results", nullptr, ImGuiWindowFlags_NoDecoration);
    body();
    ImGui::End();
}

// Crosses four analysis slots, four buckling slots, four table choices and two themes, 128 frames
// in a single harness. No click is made, so show must return false throughout.
TEST(ResultsTabUi, EveryStateDrawsBalanced) {
    const Model model = two_support_beam();
    const analysis::AnalysisResults results = solve(model);
    const analysis::AnalysisError error{analysis::AnalysisError::ModelInvalid{}};
    const auto bent = buckling::run(model, analysis::AnalysisTarget::load_case(LoadCaseId{1}), 2);
    // The run is dereferenced below to fill the buckling slots, so the test has to stop here if it
    // failed.
    ASSERT_TRUE(bent);
    // The two done slots differ only in the recorded revision: one is off by one from the model,
    // the other matches it. Together they cover results that belong to another revision and
    // results that are current.
    const AnalysisSlot slots[] = {AnalysisSlot::not_run(), AnalysisSlot::failed(error, model.revision()),
                                  AnalysisSlot::done(results, model.revision() + 1),
                                  AnalysisSlot::done(results, model.revision())};
    const BucklingSlot buckling_slots[] = {BucklingSlot::none(), BucklingSlot::done(*bent, model.revision()),
                                           BucklingSlot::done(*bent, 0),
                                           BucklingSlot::failed(error, model.revision())};
    UiHarness ui;
    for (const AnalysisSlot& slot : slots) {
        for (const BucklingSlot& buckling : buckling_slots) {
            // The empty optional stands for no table chosen, the state in which the Summary entry
            // is selected.
            for (const std::optional<ResultTableKind> table :
                 {std::optional<ResultTableKind>(), std::optional(ResultTableKind::Displacements),
                  std::optional(ResultTableKind::Reactions), std::optional(ResultTableKind::MemberForces)}) {
                // State and mode start afresh for each table, so nothing left by one combination
                // can influence the next. The light and the dark frame share them.
                ResultsTabState state;
                state.table = table;
                results_view::BucklingModeChoice mode;
                for (bool dark : {false, true})
                    ui.frame([&] {
                        window([&] { EXPECT_FALSE(show(state, slot, buckling, mode, model, {}, dark)); });
                    });
            }
        }
    }
}

// The button depends on the recorded revision against the model's revision 9. Without a run, or
// with a slot recorded at 7, it is offered; at 9 it is absent for a failure as well as for a
// success, since the model has not changed since.
TEST(ResultsTabUi, RunButtonOnlyWhereRunningHelps) {
    const analysis::AnalysisError error{analysis::AnalysisError::ModelInvalid{}};
    Model model;
    model.set_revision(9);
    struct Case {
        AnalysisSlot slot;
        bool button;
    };
    const analysis::AnalysisResults empty;
    for (const Case& c :
         {Case{AnalysisSlot::not_run(), true}, Case{AnalysisSlot::failed(error, 9), false},
          Case{AnalysisSlot::failed(error, 7), true}, Case{AnalysisSlot::done(empty, 7), true},
          Case{AnalysisSlot::done(empty, 9), false}}) {
        UiHarness ui;
        ResultsTabState state;
        results_view::BucklingModeChoice mode;
        bool run = false;
        ui.set_ui([&] {
            // show stands on the left of the || so that it is called in each frame. With run
            // first, short-circuiting would stop the drawing once run is true. The || also keeps
            // an earlier click from being overwritten by a later frame that returns false.
            window([&] { run = show(state, c.slot, BucklingSlot::none(), mode, model, {}, false) || run; });
        });
        ui.run_frames(2);
        // The search text has no icon, yet the label found is compared below with the icon
        // version, so this lookup accepts a label that holds more than the text.
        const gui::RecordedWidget* button = ui.recorder().find("Run analysis (F5)", false);
        ASSERT_EQ(button != nullptr, c.button);
        if (!button) continue;
        EXPECT_EQ(button->label, gui::icons::with_icon(gui::Icon::Play, "Run analysis (F5)"));
        // No frame is run between the click and the check of run, so click itself has to draw the
        // frame in which show reports it.
        EXPECT_TRUE(ui.click(button->label));
        EXPECT_TRUE(run);
    }
}

// Walks one sort through its whole cycle: unsorted, ascending, descending, then back by the
// Unsorted button. State changes are read from ResultsTabState, while labels are looked up after a
// further frame has drawn them.
TEST(ResultsTabUi, ReactionsSortedByClicksAndCopied) {
    const Model model = two_support_beam();
    const analysis::AnalysisResults results = solve(model);
    const AnalysisSlot slot = AnalysisSlot::done(results, model.revision());
    ResultsTabState state;
    results_view::BucklingModeChoice mode;
    UiHarness ui;
    ui.set_ui([&] { window([&] { show(state, slot, BucklingSlot::none(), mode, model, {}, false); }); });
    ui.run_frames(2);
    EXPECT_TRUE(ui.widget("Summary").selected);
    ASSERT_TRUE(ui.click("Reactions"));
    ui.run_frames(1);
    EXPECT_EQ(state.table, ResultTableKind::Reactions);
    EXPECT_EQ(ui.find("Unsorted"), nullptr);
    ASSERT_TRUE(ui.click("Support"));
    ui.run_frames(1);
    // Reactions keeps its sort in entry 1 of sorts, and the 0 is the column, here the one headed
    // Support.
    EXPECT_EQ(state.sorts[1], (TableSort{0, SortDirection::Ascending}));
    // The header label carries the sort mark, so the second click must name "Support ^"; the plain
    // "Support" was the label before the first click.
    ASSERT_TRUE(ui.click("Support ^"));
    ui.run_frames(1);
    EXPECT_EQ(state.sorts[1], (TableSort{0, SortDirection::Descending}));
    EXPECT_NE(ui.find("Support v"), nullptr);
    const gui::RecordedWidget& copy = ui.widget(gui::icons::with_icon(gui::Icon::Copy, "Copy as TSV"));
    EXPECT_EQ(copy.tooltip, "Tab-separated values with full precision, for spreadsheets");
    ASSERT_TRUE(ui.click(copy.label));
    const char* clipboard = ImGui::GetClipboardText();
    // Building a std::string from a null pointer is undefined, so the test stops here if nothing
    // reached the clipboard.
    ASSERT_NE(clipboard, nullptr);
    const result_tables::ResultTable table =
        result_tables::build(ResultTableKind::Reactions, results.load_cases.begin()->second, model, {});
    // The expected text is built separately from the first load case with the same column and
    // direction, which shows that the copy follows the order on screen and not the order of the
    // model.
    EXPECT_EQ(std::string(clipboard), result_tables::to_tsv(table, 0, SortDirection::Descending));
    ASSERT_TRUE(ui.click("Unsorted"));
    ui.run_frames(1);
    EXPECT_EQ(state.sorts[1], (TableSort{0, SortDirection::Unsorted}));
    EXPECT_EQ(ui.find("Unsorted"), nullptr);
}

TEST(ResultsTabUi, ModeSelectorWritesTheShownMode) {
    Model column;
    add_steel(column);
    add_node(column, 1, 0.0, 0.0);
    add_node(column, 2, 0.0, 3.0);
    add_member(column, 1, 1, 2);
    // Displacements and rotation are all held at the base while the top stays free, which makes
    // the column a cantilever with a defined critical load factor.
    Support fixed;
    fixed.ux = fixed.uy = fixed.rz = true;
    column.set_support(NodeId{1}, fixed);
    add_case(column, 1, "P");
    add_nodal_load(column, 1, 2, 0.0, -100000.0);
    const auto run = buckling::run(column, analysis::AnalysisTarget::load_case(LoadCaseId{1}), 2);
    ASSERT_TRUE(run);
    ResultsTabState state;
    results_view::BucklingModeChoice mode;
    UiHarness ui;
    ui.set_ui([&] {
        window([&] {
            // The analysis slot is not run on purpose: the selector has to work from the buckling
            // result alone.
            show(state, AnalysisSlot::not_run(), BucklingSlot::done(*run, column.revision()), mode, column,
                 {}, false);
        });
    });
    ui.run_frames(2);
    EXPECT_TRUE(ui.widget("Static result").selected);
    // The factor is part of the label, so the click fails if the computed value changes. It varies
    // inversely with the load: half the load would give about twice the factor.
    ASSERT_TRUE(ui.click("Mode 1: α_cr = 38.38"));
    // Labels count modes from 1 while the stored choice counts from 0, and the static result is
    // stored as an empty choice.
    EXPECT_EQ(mode, results_view::BucklingModeChoice{0});
    ASSERT_TRUE(ui.click("Static result"));
    EXPECT_EQ(mode, std::nullopt);
}

TEST(ResultsTabUi, RowsAreClippedToTheVisibleOnes) {
    // A table far taller than the window: only the rows in view are submitted.
    result_tables::ResultTable big;
    big.headers = {"Node", "ux [mm]"};
    for (std::uint64_t i = 1; i <= 20000; ++i)
        big.rows.push_back({result_tables::TableCell::entity(i, std::nullopt),
                            result_tables::TableCell::number(static_cast<double>(i) / 7.0)});
    const std::vector<std::size_t> order = result_tables::sorted_order(big, 0, SortDirection::Unsorted);
    const std::vector<std::string> widest = result_tables::widest_texts(big);
    TableView view;
    // The view holds pointers to the table, the order and the widest texts, so those three must
    // outlive the frames drawn below.
    view.table = &big;
    view.order = &order;
    view.widest = &widest;
    view.headers = big.headers;
    view.copy_label = "Copy as TSV";
    UiHarness ui;
    ResultsTabClicks clicks;
    std::size_t drawn = 0;
    ui.set_ui([&] { window([&] { drawn = draw_table(view, clicks); }); });
    // drawn is overwritten in each frame, so the bounds below judge the last one. About 800 / 20 =
    // 40 rows fit, and the limits of 10 and 60 leave room for other row heights while 20000
    // submitted rows would fail clearly.
    ui.run_frames(3);
    // 800 px of rows about 20 px high.
    EXPECT_GT(drawn, 10u);
    EXPECT_LT(drawn, 60u);
}

}  // namespace results_tab_ui_test
}  // namespace qv::results_tab
