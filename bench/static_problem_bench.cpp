// First-order solve of an n × n portal frame (storey 3 m, bay 6 m, fixed bases, a uniform load on
// every beam and a horizontal load at every floor): build + factorise + solve through the
// static problem, with 1 and with 10 load cases. Compare with bench_sparse_cholesky, the bare
// factor + solve of the same K_ff.
#include "core/model/model.hpp"
#include "fem/static_problem.hpp"
#include "tests/support/portal_frame.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

namespace {

using namespace qv;
using qv::testing::portal;

void first_order_solve(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const int cases = static_cast<int>(state.range(1));
    const Model model = portal(n, cases);
    for (auto _ : state) {
        auto problem = StaticProblem::build(model);
        if (!problem) {
            state.SkipWithError("build failed");
            return;
        }
        for (const auto& [id, lc] : model.load_cases()) {
            auto solution = problem->solve_load_case(model, id);
            if (!solution) {
                state.SkipWithError("solve failed");
                return;
            }
            benchmark::DoNotOptimize(solution);
        }
    }
    state.counters["members"] = static_cast<double>(model.members().size());
}

// The parts of one solve, for where the time goes: the build (elements, dof map, partition,
// blocks), the factorisation of K_ff, and one load case on a factorised problem (loads,
// triangular solves with the residual gate, recovery).
void first_order_build(benchmark::State& state) {
    const Model model = portal(static_cast<int>(state.range(0)), 1);
    for (auto _ : state) {
        auto problem = StaticProblem::build(model);
        if (!problem) {
            state.SkipWithError("build failed");
            return;
        }
        benchmark::DoNotOptimize(problem);
    }
}

void first_order_factorise(benchmark::State& state) {
    const Model model = portal(static_cast<int>(state.range(0)), 1);
    std::optional<StaticProblem> problem;
    for (auto _ : state) {
        state.PauseTiming();  // the build, and freeing the previous problem, are not timed
        problem.reset();
        auto built = StaticProblem::build(model);
        if (!built) {
            state.SkipWithError("build failed");
            break;
        }
        problem.emplace(std::move(*built));
        state.ResumeTiming();
        if (!problem->ensure_factorized()) {
            state.SkipWithError("factorisation failed");
            return;
        }
    }
}

void first_order_case(benchmark::State& state) {
    const Model model = portal(static_cast<int>(state.range(0)), 1);
    auto problem = StaticProblem::build(model);
    if (!problem || !problem->ensure_factorized()) {
        state.SkipWithError("build failed");
        return;
    }
    const LoadCaseId id = model.load_cases().begin()->first;
    for (auto _ : state) {
        auto solution = problem->solve_load_case(model, id);
        if (!solution) {
            state.SkipWithError("solve failed");
            return;
        }
        benchmark::DoNotOptimize(solution);
    }
}

BENCHMARK(first_order_build)
    ->Arg(10)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(first_order_factorise)
    ->Arg(10)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(first_order_case)
    ->Arg(10)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(first_order_solve)
    ->ArgsProduct({{10, 50, 100, 200}, {1, 10}})
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(1.0)  // as in cholmod_model_k_ff: warm allocator, no first-touch page faults
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
