// The whole analysis run of an n × n portal frame (storey 3 m, bay 6 m, fixed bases, a uniform load
// on every beam and a horizontal load at every floor, one load case with a sway imperfection):
// the second-order run with the default 4 parts per member beside the first-order run of the same
// frame. Both include validation and result building.
#include "analysis/run.hpp"
#include "core/model/model.hpp"

#include <benchmark/benchmark.h>

#include "tests/support/portal_frame.hpp"

#include <cstdint>
#include <vector>

namespace {

using namespace qv;

Model portal(int n) { return qv::testing::portal(n, 1, {.sway = 1.0 / 200.0}); }

void run_order(benchmark::State& state, AnalysisOrder order) {
    const Model model = portal(static_cast<int>(state.range(0)));
    const std::vector<LoadCaseId> cases{LoadCaseId{1}};
    std::uint32_t iterations = 0;
    for (auto _ : state) {
        auto results = analysis::run_with_order(model, cases, {}, order);
        if (!results) {
            state.SkipWithError(results.error().display().c_str());
            break;
        }
        if (const auto& summary = results->load_cases.at(LoadCaseId{1}).second_order)
            iterations = summary->iterations;
        benchmark::DoNotOptimize(results);
    }
    state.counters["members"] = static_cast<double>(model.members().size());
    if (order == AnalysisOrder::SecondOrder) state.counters["iterations"] = iterations;
}

void first_order_run(benchmark::State& state) { run_order(state, AnalysisOrder::FirstOrder); }
void second_order_run(benchmark::State& state) { run_order(state, AnalysisOrder::SecondOrder); }

BENCHMARK(first_order_run)
    ->Arg(10)
    ->Arg(50)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(second_order_run)
    ->Arg(10)
    ->Arg(50)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
