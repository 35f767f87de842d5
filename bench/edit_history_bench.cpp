// The edit history's per-frame costs on the 100 × 100 portal frame (20,100 members): recording
// one node move, its undo and redo, and the model copy that one auto-solve job carries.
#include "bench/portal_model.hpp"
#include "gui/actions/edit_history.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace qv;

void move_node(Model& model, double x) {
    Node node = model.nodes().rbegin()->second;  // a top corner
    node.x = x;
    (void)model.replace_node(node);
}

void history_record_node_move(benchmark::State& state) {
    Model model = bench::portal(static_cast<int>(state.range(0)), 1);
    gui::EditHistory history(model);
    double x = 0.0;
    double t = 0.0;
    for (auto _ : state) {
        move_node(model, x += 1.0);
        history.record(model, t += 10.0);
    }
}
BENCHMARK(history_record_node_move)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

void history_undo_redo_node_move(benchmark::State& state) {
    Model model = bench::portal(static_cast<int>(state.range(0)), 1);
    gui::EditHistory history(model);
    move_node(model, 1.0);
    history.record(model, 0.0);
    double t = 0.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(history.undo(model, t += 1.0));
        benchmark::DoNotOptimize(history.redo(model, t += 1.0));
    }
}
BENCHMARK(history_undo_redo_node_move)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

void job_model_copy(benchmark::State& state) {
    const Model model = bench::portal(static_cast<int>(state.range(0)), 1);
    for (auto _ : state) {
        Model copy = gui::model_clone(model);
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(job_model_copy)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
