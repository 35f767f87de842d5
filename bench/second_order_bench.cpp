// Second-order solve of an n × n portal frame (storey 3 m, bay 6 m, fixed bases, a uniform load
// on every beam that the columns carry down as axial force, and a horizontal load at every
// floor): elements, dof map and partition, then per pass the tangent blocks, loads, a new
// factorisation, the solve and the recovery. Compare with bench_static_problem, the first-order
// solve of the same frames.
#include "core/model/model.hpp"
#include "fem/second_order.hpp"
#include "fem/solvers/sparse.hpp"

#include <benchmark/benchmark.h>

#include "tests/support/portal_frame.hpp"

#include <cstdint>
#include <vector>

namespace {

using namespace qv;

Model portal(int n) { return qv::testing::portal(n, 1); }

void second_order_solve(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const Model model = portal(n);
    const SparseCholeskySolver solver;
    std::uint32_t iterations = 0;
    for (auto _ : state) {
        auto solution = second_order::solve(model, LoadCaseId{1}, AnalysisSettings{}, {}, solver);
        if (!solution) {
            state.SkipWithError("second-order solve failed");
            break;
        }
        iterations = solution->iterations;
        benchmark::DoNotOptimize(solution);
    }
    state.counters["members"] = static_cast<double>(model.members().size());
    state.counters["iterations"] = iterations;
}

BENCHMARK(second_order_solve)
    ->Arg(10)
    ->Arg(50)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
