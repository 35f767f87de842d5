// The 10 smallest elastic buckling modes of an n × n portal frame (storey 3 m, bay 6 m, fixed
// bases) under its gravity case, a uniform load on every beam: buckling::solve on the
// first-order reference solution, Lanczos method. The problem build and the reference solve
// stay outside the timed loop.
#include "core/model/model.hpp"
#include "fem/buckling.hpp"
#include "fem/static_problem.hpp"

#include <benchmark/benchmark.h>

#include "tests/support/portal_frame.hpp"

#include <cstdint>
#include <vector>

namespace {

using namespace qv;

Model portal(int n) { return qv::testing::portal(n, 1, {.horizontal = false}); }

void buckling_modes(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const Model model = portal(n);
    auto problem = StaticProblem::build(model);
    if (!problem) return state.SkipWithError("build failed");
    auto reference = problem->solve_load_case(model, LoadCaseId{1});
    if (!reference) return state.SkipWithError("reference solve failed");
    double lowest = 0.0;
    std::size_t modes = 0;
    for (auto _ : state) {
        auto solution = buckling::solve(*problem, *reference, 10, true);
        if (!solution) return state.SkipWithError("buckling failed");
        modes = solution->modes.size();
        if (modes > 0) lowest = solution->modes.front().load_factor;
        benchmark::DoNotOptimize(solution);
    }
    state.counters["members"] = static_cast<double>(model.members().size());
    state.counters["dofs"] = static_cast<double>(problem->dof_map().size());
    state.counters["modes"] = static_cast<double>(modes);
    state.counters["lambda_1"] = lowest;
}

BENCHMARK(buckling_modes)
    ->Arg(10)
    ->Arg(50)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
