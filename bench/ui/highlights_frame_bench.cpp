// The Highlights card and the pinned callouts of a Results-stage frame on the n × n portal frame
// with 5 load cases and 5 combinations, drawn into a headless ImGui context (draw lists built, no
// rasterisation): the steady frame with the captions cached, the frame after the cache was
// emptied (a new revision), and their parts: the five captions of one result, the governing
// search over all ten results (cold, per kind), model validation and the cached problem counts.
#include "analysis/run.hpp"
#include "bench/portal_model.hpp"
#include "core/validation/validate.hpp"
#include "gui/results/pinned_callouts.hpp"
#include "gui/results/result_highlights_ui.hpp"
#include "gui/shell/imgui_painter_ui.hpp"
#include "gui/state/analysis_state.hpp"

#include <benchmark/benchmark.h>
#include <imgui.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace qv;
using gui::Color;
using gui::Rect;
using gui::ResultsViewSettings;
namespace rh = gui::result_highlights;

// Holds one solved portal for the whole run: the constructor adds the combinations to the model
// before it analyses it, and the benchmarks then take it by const reference, so neither the
// assembly nor the solve falls inside a timed loop.
struct Solved {
    Model model;
    analysis::AnalysisResults results;
    explicit Solved(int n) : model(bench::portal(n, 5)) {
        for (std::uint64_t c = 1; c <= 5; ++c) {
            LoadCombination combination;
            combination.id = LoadCombinationId{c};
            combination.name = std::string(1, static_cast<char>('A' + c));
            // Pairs each load case with the next one, wrapping at the end: c = 1 gives cases 1 and
            // 2, c = 5 gives 5 % 5 + 1 = 1, so cases 5 and 1. The two factors therefore never name
            // the same case.
            combination.factors = {{LoadCaseId{c}, 1.35}, {LoadCaseId{c % 5 + 1}, 1.5}};
            (void)model.add_load_combination(combination);
        }
        std::vector<LoadCaseId> cases;
        for (const auto& [id, lc] : model.load_cases()) cases.push_back(id);
        std::vector<LoadCombinationId> combinations;
        for (const auto& [id, c] : model.load_combinations()) combinations.push_back(id);
        // A failed run leaves results empty; highlights_frame detects this by the number of
        // combinations.
        if (auto run = analysis::run(model, cases, combinations)) results = std::move(*run);
    }
    // Needs at least one load case in the results, since begin() of an empty container must not be
    // dereferenced. The reference lives as long as this object.
    const analysis::CaseResults& shown() const { return results.load_cases.begin()->second; }
};

void highlights_frame(benchmark::State& state, const Solved& s) {
    // Checked before the ImGui context exists, so this early return has nothing to destroy, and
    // before draw calls shown(), which needs results.
    if (s.results.combinations.size() != 5) return state.SkipWithError("solve failed");
    const bool cold = state.range(0) != 0;
    ImGuiContext* context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(1280.0f, 800.0f);
    io.DeltaTime = 1.0f / 60.0f;
    io.IniFilename = nullptr;
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    // Fetching the pixels makes ImGui build the font atlas, which NewFrame needs when no renderer
    // backend does it. The pixels themselves are not used.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    rh::CaptionCache cache;
    rh::HighlightDeck deck{1, true};
    std::set<HighlightKind> pinned{HighlightKind::Moment, HighlightKind::Reaction};
    ResultsViewSettings view;
    const DisplayUnits units;
    const Rect canvas{{0.0f, 0.0f}, {900.0f, 700.0f}};
    const rh::CalloutCanvas frame{
        canvas, {150.0, 150.0}, 2.5, Color::hex(0x1e78dc), Color::premultiplied(216, 216, 214, 220), 0.3};
    bool pulsing = false;
    // Draws one whole frame: the callouts in the canvas window, then the card in a window beside
    // it. Both calls get the same cache, deck and pinned set, so what one stores in them is there
    // for the other and for the next frame.
    const auto draw = [&] {
        ImGui::NewFrame();
        ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
        ImGui::SetNextWindowSize(ImVec2(900.0f, 700.0f));
        ImGui::Begin("canvas", nullptr, ImGuiWindowFlags_NoDecoration);
        gui::ImGuiPainter painter(ImGui::GetWindowDrawList(), canvas);
        pulsing = rh::paint_pinned(painter, frame, s.shown(), s.model, units, deck, pinned, cache);
        ImGui::End();
        ImGui::SetNextWindowPos(ImVec2(910.0f, 0.0f));
        ImGui::SetNextWindowSize(ImVec2(368.0f, 300.0f));
        ImGui::Begin("inspector", nullptr, ImGuiWindowFlags_NoDecoration);
        rh::show(s.shown(), s.model, units, &s.results, deck, pinned, view, cache);
        ImGui::End();
        ImGui::Render();
    };
    // An untimed frame first, so that the steady case does not count the initial filling of the
    // cache or the first creation of the windows.
    draw();
    for (auto _ : state) {
        // Clearing is inside the timed loop, so the cold figure includes emptying the cache as
        // well as refilling it.
        if (cold) cache.clear();
        draw();
        benchmark::DoNotOptimize(ImGui::GetDrawData()->TotalVtxCount);
    }
    // Taken from the last frame drawn, as each draw overwrites the flag.
    state.counters["pulsing"] = pulsing ? 1 : 0;
    ImGui::DestroyContext(context);
}

// One iteration covers every kind in kKinds and passes no cache, so the time is for the whole set
// of captions, computed afresh.
void captions_of_one_result(benchmark::State& state, const Solved& s) {
    for (auto _ : state)
        for (const HighlightKind kind : rh::kKinds)
            benchmark::DoNotOptimize(rh::caption(kind, s.shown(), s.model, DisplayUnits{}));
}

void governing_over_all_results(benchmark::State& state, const Solved& s) {
    const auto kind = static_cast<HighlightKind>(state.range(0));
    for (auto _ : state) {
        // Built inside the loop so that each search starts cold; moved outside, later iterations
        // could reuse captions from the first.
        rh::CaptionCache cache;
        benchmark::DoNotOptimize(rh::governing(kind, s.results, s.model, DisplayUnits{}, cache));
    }
}

void validate(benchmark::State& state, const Solved& s) {
    for (auto _ : state) benchmark::DoNotOptimize(validation::validate_model(s.model));
}

// Unlike the governing search, the cache outlives the iterations: the first call may fill it and
// the rest measure the lookup. The analysis state carries the model's current revision, and the
// model does not change during the loop.
void cached_counts(benchmark::State& state, const Solved& s) {
    gui::ValidationCache cache;
    const gui::AnalysisState analysis = gui::AnalysisDone{{}, s.model.revision()};
    for (auto _ : state) benchmark::DoNotOptimize(gui::diagnostics::counts(analysis, s.model, cache));
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows, so anything left is a mistake; leaving here
    // avoids solving both portals first.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The n × n portals: 10 for the quick runs, 100 for the measurement.
    const Solved small(10), big(100);
    for (const Solved* s : {&small, &big}) {
        const std::string n = s == &small ? "/10" : "/100";
        // Arg 0 is the steady frame and 1 the cold one. std::cref keeps the registered benchmark
        // from copying the model and results; small and big must therefore outlive
        // RunSpecifiedBenchmarks, which they do as locals of main.
        benchmark::RegisterBenchmark(("highlights_frame" + n).c_str(), highlights_frame, std::cref(*s))
            ->Arg(0)
            ->Arg(1)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("captions_of_one_result" + n).c_str(), captions_of_one_result,
                                     std::cref(*s))
            ->Unit(benchmark::kMillisecond);
        // The range includes both ends, so five runs, with the argument 0 to 4 cast to the
        // highlight kind.
        benchmark::RegisterBenchmark(("governing_over_all_results" + n).c_str(), governing_over_all_results,
                                     std::cref(*s))
            ->DenseRange(0, 4)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("validate_model" + n).c_str(), validate, std::cref(*s))
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("diagnostics_counts_cached" + n).c_str(), cached_counts, std::cref(*s))
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
