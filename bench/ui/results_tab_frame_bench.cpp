// One frame of the Results tab on the 100 × 100 portal frame with the Member forces table sorted
// by M max, drawn into a headless ImGui context (draw lists built, no rasterisation): the
// steady state with the table cached, and the frame that rebuilds it.
#include "analysis/run.hpp"
#include "bench/portal_model.hpp"
#include "core/model/model.hpp"
#include "gui/results/results_tab_ui.hpp"

#include <benchmark/benchmark.h>
#include <imgui.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace qv;
using result_tables::ResultTableKind;
using result_tables::SortDirection;

// A failed solve leaves results empty instead of throwing; tab_frame recognises that by its empty
// load_cases and skips the benchmark.
struct Solved {
    Model model = qv::bench::portal(100, 1);
    analysis::AnalysisResults results;
    Solved() {
        const std::vector<LoadCaseId> cases{LoadCaseId{1}};
        auto run = analysis::run(model, cases, {});
        if (run) results = std::move(*run);
    }
};

void tab_frame(benchmark::State& state, const Solved& s) {
    if (s.results.load_cases.empty()) return state.SkipWithError("solve failed");
    // Argument 0 times the frame with its tables cached, argument 1 the frame that has to rebuild
    // them.
    const bool cold = state.range(0) != 0;
    ImGuiContext* context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(1280.0f, 300.0f);  // a bottom panel's worth
    io.DeltaTime = 1.0f / 60.0f;
    io.IniFilename = nullptr;
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    // With no renderer backend to do it, this call builds the font atlas that NewFrame relies on;
    // the pixels themselves go unused.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    auto tab = std::make_unique<results_tab::ResultsTabState>();
    tab->table = ResultTableKind::MemberForces;
    tab->sorts[2] = {6, SortDirection::Descending};
    results_view::BucklingModeChoice mode;
    const AnalysisSlot slot = AnalysisSlot::done(s.results, s.model.revision());
    const auto frame = [&] {
        ImGui::NewFrame();
        ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
        ImGui::SetNextWindowSize(io.DisplaySize);
        ImGui::Begin("results", nullptr, ImGuiWindowFlags_NoDecoration);
        results_tab::show(*tab, slot, BucklingSlot::none(), mode, s.model, DisplayUnits{}, false);
        ImGui::End();
        ImGui::Render();
    };
    // An untimed frame first, so that with argument 0 the loop starts on a filled cache.
    frame();
    for (auto _ : state) {
        // The clear falls inside the timed region, so a cold time includes freeing the old tables.
        if (cold) tab->cache.clear();
        frame();
        benchmark::DoNotOptimize(ImGui::GetDrawData()->TotalVtxCount);
    }
    // The library may call this function several times to settle its iteration count, so each call
    // makes and destroys its own context.
    ImGui::DestroyContext(context);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Built after the flags are checked, so a mistyped flag costs no solve. The registration holds
    // only a reference, so this object has to outlive RunSpecifiedBenchmarks.
    const Solved solved;
    benchmark::RegisterBenchmark("results_tab_frame_member_forces_sorted", tab_frame, std::cref(solved))
        ->Arg(0)
        ->Arg(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
