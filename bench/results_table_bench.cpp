// The Results tab on the 100 × 100 portal frame (10,201 displacement rows, 20,100 member rows):
// building and sorting the Member forces table, a frame of the tab while the sorted table is
// cached, the tab-separated copy, and the summary of the result.
#include "analysis/run.hpp"
#include "bench/portal_model.hpp"
#include "core/model/model.hpp"
#include "gui/results/result_tables.hpp"
#include "gui/results/results_summary.hpp"
#include "gui/results/results_tab.hpp"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace qv;
using qv::bench::portal;
using result_tables::ResultTableKind;
using result_tables::SortDirection;

// The portal and its one solved load case, built once in main for every benchmark of the run.
struct Solved {
    Model model = portal(100, 1);
    analysis::AnalysisResults results;
    Solved() {
        const std::vector<LoadCaseId> cases{LoadCaseId{1}};
        auto run = analysis::run(model, cases, {});
        if (run) results = std::move(*run);
    }
    const analysis::CaseResults* result() const {
        return results.load_cases.empty() ? nullptr : &results.load_cases.begin()->second;
    }
};

void member_forces_build(benchmark::State& state, const Solved& s) {
    if (!s.result()) return state.SkipWithError("solve failed");
    for (auto _ : state) {
        auto table =
            result_tables::build(ResultTableKind::MemberForces, *s.result(), s.model, DisplayUnits{});
        benchmark::DoNotOptimize(table);
    }
    state.counters["rows"] = static_cast<double>(s.result()->member_diagrams.size());
}

void member_forces_sort(benchmark::State& state, const Solved& s) {
    if (!s.result()) return state.SkipWithError("solve failed");
    const auto table =
        result_tables::build(ResultTableKind::MemberForces, *s.result(), s.model, DisplayUnits{});
    for (auto _ : state) {
        auto order = result_tables::sorted_order(table, 6, SortDirection::Descending);
        benchmark::DoNotOptimize(order);
    }
}

// One frame's model of the tab showing the Member forces table sorted by M max: cached (the
// steady state) or after a change of what it shows (build and sort).
void frame_sorted_member_forces(benchmark::State& state, const Solved& s) {
    if (!s.result()) return state.SkipWithError("solve failed");
    const bool cold = state.range(0) != 0;
    const AnalysisSlot slot = AnalysisSlot::done(s.results, s.model.revision());
    auto tab = std::make_unique<results_tab::ResultsTabState>();
    tab->table = ResultTableKind::MemberForces;
    tab->sorts[2] = {6, SortDirection::Descending};
    results_view::BucklingModeChoice mode;
    for (auto _ : state) {
        if (cold) tab->cache.clear();
        auto view = results_tab::build_view(*tab, slot, BucklingSlot::none(), mode, s.model, DisplayUnits{});
        benchmark::DoNotOptimize(view);
    }
}

void copy_member_forces(benchmark::State& state, const Solved& s) {
    if (!s.result()) return state.SkipWithError("solve failed");
    const auto table =
        result_tables::build(ResultTableKind::MemberForces, *s.result(), s.model, DisplayUnits{});
    const auto order = result_tables::sorted_order(table, 6, SortDirection::Descending);
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto tsv = result_tables::to_tsv(table, order);
        bytes = tsv.size();
        benchmark::DoNotOptimize(tsv);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void summary_build(benchmark::State& state, const Solved& s) {
    if (!s.result()) return state.SkipWithError("solve failed");
    for (auto _ : state) {
        auto view = results_summary::build(*s.result(), DisplayUnits{});
        benchmark::DoNotOptimize(view);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const Solved solved;
    const auto ms = benchmark::kMillisecond;
    benchmark::RegisterBenchmark("member_forces_build", member_forces_build, std::cref(solved))->Unit(ms);
    benchmark::RegisterBenchmark("member_forces_sort", member_forces_sort, std::cref(solved))->Unit(ms);
    benchmark::RegisterBenchmark("frame_sorted_member_forces", frame_sorted_member_forces, std::cref(solved))
        ->Arg(0)
        ->Arg(1)
        ->Unit(ms);
    benchmark::RegisterBenchmark("copy_member_forces", copy_member_forces, std::cref(solved))->Unit(ms);
    benchmark::RegisterBenchmark("summary_build", summary_build, std::cref(solved))->Unit(ms);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
