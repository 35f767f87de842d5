// The SVG export of the n × n portal frame with its solved load case, every layer on (labels,
// loads, deformed shape, reactions, the M diagram): the whole drawing, and the time from a stop
// request to the end of an export job that draws it, asked to stop a tenth of the way in.
//
//   drawing/N   the drawing alone
//   stop/N      the stop request to the job's end (manual time)
#include "analysis/run.hpp"
#include "bench/portal_model.hpp"
#include "core/model/model.hpp"
#include "gui/actions/export_job.hpp"
#include "report/structure_svg.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>
#include <vector>

namespace {

using namespace qv;
using Clock = std::chrono::steady_clock;

struct Solved {
    Model model;
    analysis::AnalysisResults results;
    explicit Solved(int n) : model(bench::portal(n, 1)) {
        const std::vector<LoadCaseId> cases{LoadCaseId{1}};
        if (auto run = analysis::run(model, cases, {})) results = std::move(*run);
    }
    const analysis::CaseResults* result() const {
        return results.load_cases.empty() ? nullptr : &results.load_cases.begin()->second;
    }
};

svg::DrawingOptions every_layer() {
    svg::DrawingOptions options;
    options.loads_case = LoadCaseId{1};
    options.title = "Portal";
    options.labels = true;
    options.deformed = true;
    options.reactions = true;
    options.title_block = true;
    options.diagram = svg::DiagramKind::BendingMoment;
    return options;
}

void drawing(benchmark::State& state) {
    const Solved s(static_cast<int>(state.range(0)));
    if (!s.result()) return state.SkipWithError("solve failed");
    const svg::DrawingOptions options = every_layer();
    for (auto _ : state) {
        std::string text = report::render_structure_svg(s.model, s.result(), DisplayUnits{}, options);
        benchmark::DoNotOptimize(text);
    }
}

void stop(benchmark::State& state) {
    const Solved s(static_cast<int>(state.range(0)));
    if (!s.result()) return state.SkipWithError("solve failed");
    const svg::DrawingOptions options = every_layer();
    const auto whole_start = Clock::now();
    benchmark::DoNotOptimize(report::render_structure_svg(s.model, s.result(), DisplayUnits{}, options));
    const auto whole = Clock::now() - whole_start;
    for (auto _ : state) {
        gui::ExportJob job(
            gui::ExportKind::Svg, "/nonexistent/portal.svg", 0.0,
            [&](const gui::ExportProgress& progress) -> std::expected<gui::ExportBytes, std::string> {
                auto text =
                    report::render_structure_svg(s.model, s.result(), DisplayUnits{}, options, progress);
                if (!text) return std::unexpected(std::string("stopped"));
                return gui::ExportBytes{std::move(*text)};
            },
            [](const std::filesystem::path&, std::string_view) {
                return std::optional<gui::ExportWriteError>();
            });
        std::this_thread::sleep_for(whole / 10);
        const auto asked = Clock::now();
        job.cancel();
        const gui::ExportOutcome outcome = job.wait();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - asked).count());
        if (outcome.kind != gui::ExportOutcome::Kind::Cancelled) state.SkipWithError("not cancelled");
    }
    state.counters["whole_s"] = std::chrono::duration<double>(whole).count();
}

}  // namespace

BENCHMARK(drawing)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(stop)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK_MAIN();
