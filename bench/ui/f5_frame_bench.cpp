// F5 in the whole application frame on the n × n portal frame, drawn into a headless ImGui context
// with the program's fonts (draw lists built, no rasterisation): the project opened from its file,
// the auto-solve's results shown and the frames settled, then each iteration presses F5 for one
// frame (the rerun of the same revision and the rest of that frame) and runs the frame after it.
//
// For a profile, the F5 frame and the frame after it are functions of their own:
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*f5_frame*'
//            --toggle-collect='*frame_after_f5*' bench_f5_frame --benchmark_filter=f5/100
#include "bench/null_window.hpp"
#include "bench/portal_model.hpp"
#include "gui/app/app_ui.hpp"
#include "gui/platform/keys.hpp"
#include "gui/platform/window.hpp"
#include "gui/shell/theme_ui.hpp"
#include "io/project_file.hpp"

#include <benchmark/benchmark.h>
#include <imgui.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>

namespace {

using namespace qv;
namespace fs = std::filesystem;

using bench::NullWindow;

struct Frames {
    NullWindow window;
    gui::AppState state;
    void frame() {
        ImGui::NewFrame();
        gui::run_frame(state, window, false);
        ImGui::Render();
    }
};

[[gnu::noinline]] void f5_frame(Frames& frames) {
    ImGuiIO& io = ImGui::GetIO();
    io.KeysDown[gui::key_index(gui::Key::F5)] = true;
    frames.frame();
    io.KeysDown[gui::key_index(gui::Key::F5)] = false;
}

[[gnu::noinline]] void frame_after_f5(Frames& frames) { frames.frame(); }

void f5(benchmark::State& bench) {
    const int n = static_cast<int>(bench.range(0));
    const fs::path dir = fs::temp_directory_path() / ("qv-f5-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / "portal.json";
    Project project("Portal");
    project.model = bench::portal(n, 1);
    if (!io::save_project(file, project)) {
        fs::remove_all(dir);
        return bench.SkipWithError("cannot write the project file");
    }

    ImGuiContext* context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(1280.0f, 800.0f);
    io.DeltaTime = 1.0f / 60.0f;
    io.IniFilename = nullptr;
    // Large lists of the canvas draw in pieces, as the window's renderer takes them.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    gui::theme::install_fonts();
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(1)));
    io.FontDefault = gui::theme::font_for_size(13.0f);
    {
        Frames frames;
        gui::StartOptions options;
        options.settings_path = dir / "settings.json";
        options.project_path = file;
        frames.state = gui::AppState::create(options);
        // The auto-solve's results, then frames until the caches of the shown views are warm.
        for (int i = 0; i < 6000 && frames.state.results_status() != gui::AnalysisStatus::Current; ++i) {
            frames.frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (frames.state.results_status() != gui::AnalysisStatus::Current) {
            bench.SkipWithError("no results of the auto-solve");
        } else {
            for (int i = 0; i < 10; ++i) frames.frame();
            for (auto _ : bench) {
                f5_frame(frames);
                frame_after_f5(frames);
                benchmark::DoNotOptimize(ImGui::GetDrawData()->TotalVtxCount);
            }
        }
        frames.state.auto_solver.shut_down();
    }
    ImGui::DestroyContext(context);
    fs::remove_all(dir);
}

BENCHMARK(f5)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
