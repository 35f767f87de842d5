// Model validation of the n × n portal frame (100 × 100: 20,100 members, 10,100 nodes), the
// check every analysis runs first and the GUI repeats for each new model revision.
#include "core/validation/validate.hpp"
#include "tests/support/portal_frame.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace qv;
using qv::testing::portal;

void BM_ValidatePortal(benchmark::State& state) {
    const Model model = portal(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        auto found = validation::validate_model(model);
        benchmark::DoNotOptimize(found);
    }
    state.counters["members"] = static_cast<double>(model.members().size());
}
BENCHMARK(BM_ValidatePortal)->Args({10, 1})->Args({100, 1})->Args({100, 10})->Unit(benchmark::kMillisecond);

// As the GUI's validation cache runs it: the tables of one run kept for the next.
void BM_ValidatePortalReusingScratch(benchmark::State& state) {
    const Model model = portal(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    validation::Scratch scratch;
    for (auto _ : state) {
        auto found = validation::validate_model(model, scratch);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_ValidatePortalReusingScratch)
    ->Args({10, 1})
    ->Args({100, 1})
    ->Args({100, 10})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
