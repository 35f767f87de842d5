// The headless steps the shell runs every frame, on the 100 × 100 portal frame (20,100 members):
// reference pruning, problem counts over the validation cache, the bottom panel model, the
// history step and the title, then the toolbar, status bar and menu entries. They must leave most of the 8 ms frame to the drawing.
#include "bench/null_window.hpp"
#include "bench/portal_model.hpp"
#include "gui/actions/toolbar.hpp"
#include "gui/app/app_state.hpp"
#include "gui/app/bottom_panel.hpp"
#include "gui/app/frame.hpp"
#include "gui/app/menus.hpp"
#include "gui/app/status_bar.hpp"
#include "gui/platform/window.hpp"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace {

qv::gui::AppState big_state() {
    qv::gui::AppState state;
    state.document = qv::Document(qv::Project("Portal"));
    state.document.project.model = qv::bench::portal(100, 1);
    state.history = qv::gui::EditHistory(state.model());
    for (const auto& [id, member] : state.model().members())
        if (id.value % 20 == 0) state.selection.insert(qv::gui::SelectionItem::member(id));
    state.validation.refresh(state.model());
    return state;
}

using qv::bench::NullWindow;

void BM_IdleFrameSteps(benchmark::State& bench) {
    qv::gui::AppState state = big_state();
    NullWindow window;
    const std::array<std::string, 3> glyphs{"a", "b", "c"};
    double time = 0.0;
    for (auto _ : bench) {
        state.prune_missing_references();
        benchmark::DoNotOptimize(qv::gui::build_bottom_panel(state, glyphs, false));
        state.prune_missing_references();
        qv::gui::record_history(state, time += 1.0 / 60.0);
        qv::gui::update_title(state, window);
    }
}
BENCHMARK(BM_IdleFrameSteps)->Unit(benchmark::kMicrosecond);

// The toolbar and status bar models of every frame, and the entries of every menu as a frame with
// a menu open builds them (1,005 selected members for the member items).
void BM_BarsAndMenuEntries(benchmark::State& bench) {
    qv::gui::AppState state = big_state();
    state.view.pointer_world = qv::gui::WorldPoint{1.0, 2.0};
    for (auto _ : bench) {
        qv::gui::toolbar::ToolbarContext context{state.history.newest_undo_label(),
                                                 state.history.newest_redo_label(), state.view,
                                                 state.settings.auto_solve, state.stage};
        benchmark::DoNotOptimize(qv::gui::toolbar::toolbar_model(context, false));
        benchmark::DoNotOptimize(
            qv::gui::status_bar::status_model(qv::gui::status_bar::status_record(state, 0.0), false));
        for (const auto& title : qv::gui::menus::menu_titles())
            benchmark::DoNotOptimize(qv::gui::menus::entries(state, title.menu));
    }
}
BENCHMARK(BM_BarsAndMenuEntries)->Unit(benchmark::kMicrosecond);

// The idle frame's steps in a frame that moved one node: the validation cache and the history see a new
// revision.
void BM_EditFrameSteps(benchmark::State& bench) {
    qv::gui::AppState state = big_state();
    NullWindow window;
    const std::array<std::string, 3> glyphs{"a", "b", "c"};
    double time = 0.0;
    for (auto _ : bench) {
        qv::Node node = state.model().nodes().rbegin()->second;
        node.x += 0.01;
        (void)state.document.project.model.replace_node(node);
        state.prune_missing_references();
        benchmark::DoNotOptimize(qv::gui::build_bottom_panel(state, glyphs, false));
        state.prune_missing_references();
        qv::gui::record_history(state, time += 1.0 / 60.0);
        qv::gui::update_title(state, window);
    }
}
BENCHMARK(BM_EditFrameSteps)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
