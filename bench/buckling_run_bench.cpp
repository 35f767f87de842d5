// Elastic buckling run of an n × n portal frame (storey 3 m, bay 6 m, fixed bases, a uniform load
// on every beam and a horizontal load at every floor): 10 modes with the default 4 parts per
// member, beside the first-order analysis run of the same frame and load case.
#include "analysis/buckling.hpp"
#include "analysis/run.hpp"
#include "core/model/model.hpp"

#include <benchmark/benchmark.h>

#include "tests/support/portal_frame.hpp"

#include <cstdint>
#include <vector>

namespace {

using namespace qv;

constexpr LoadCaseId kCase{1};

Model portal(int n) { return qv::testing::portal(n, 1); }

void first_order_run(benchmark::State& state) {
    const Model model = portal(static_cast<int>(state.range(0)));
    const LoadCaseId cases[] = {kCase};
    for (auto _ : state) {
        auto results = analysis::run(model, cases, {});
        if (!results) {
            state.SkipWithError(results.error().display().c_str());
            return;
        }
        benchmark::DoNotOptimize(results);
    }
    state.counters["members"] = static_cast<double>(model.members().size());
}

void buckling_run(benchmark::State& state) {
    const Model model = portal(static_cast<int>(state.range(0)));
    std::size_t modes = 0;
    double alpha = 0.0;
    for (auto _ : state) {
        auto results = buckling::run(model, analysis::AnalysisTarget::load_case(kCase), 10);
        if (!results) {
            state.SkipWithError(results.error().display().c_str());
            break;
        }
        modes = results->modes.size();
        alpha = modes == 0 ? 0.0 : results->modes.front().alpha_cr;
        benchmark::DoNotOptimize(results);
    }
    state.counters["members"] = static_cast<double>(model.members().size());
    state.counters["modes"] = static_cast<double>(modes);
    state.counters["alpha_cr1"] = alpha;
}

BENCHMARK(first_order_run)
    ->Arg(10)
    ->Arg(50)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(buckling_run)
    ->Arg(10)
    ->Arg(50)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
