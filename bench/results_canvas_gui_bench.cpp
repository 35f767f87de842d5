// One 2D canvas frame of the solved 100 × 100 portal frame (20,100 members) with its results
// shown: the M diagram, the deformed shape and the reactions, fitted to a 1400 × 900 canvas and
// rendered through the OpenGL backend of the toolkit in a hidden window. Needs a display: `make
// bench` runs it under xvfb-run.

#include "analysis/run.hpp"
#include "bench/frame_dump.hpp"
#include "bench/kind_counting_painter_ui.hpp"
#include "bench/null_painter.hpp"
#include "bench/portal_model.hpp"
#include "fem/allocator.hpp"
#include "gui/canvas/canvas_frame.hpp"
#include "gui/platform/font_texture.hpp"
#include "gui/shell/theme_ui.hpp"

#include <GLFW/glfw3.h>
#include <backends/imgui_impl_glfw.h>
#include <backends/imgui_impl_opengl3.h>
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace qv;
using namespace qv::gui;
using qv::gui::Vec2;

// The allocator keeps freed memory as the program sets it up at start-up.
const bool allocator_set = (memory::keep_freed_memory(), true);

struct Window {
    GLFWwindow* window = nullptr;
    unsigned font_texture = 0;
    Window() {
        if (!glfwInit()) {
            std::fprintf(stderr, "no display for the canvas benchmark\n");
            std::exit(1);
        }
        glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
        window = glfwCreateWindow(1400, 900, "results canvas bench", nullptr, nullptr);
        if (!window) {
            std::fprintf(stderr, "no OpenGL window for the canvas benchmark\n");
            std::exit(1);
        }
        glfwMakeContextCurrent(window);
        glfwSwapInterval(0);
        ImGui::CreateContext();
        ImGui::GetIO().IniFilename = nullptr;
        ImGui_ImplGlfw_InitForOpenGL(window, false);
        ImGui_ImplOpenGL3_Init("#version 130");
        theme::install_fonts();
        // The program's own font texture.
        font_texture = platform::create_font_texture();
        theme::apply_appearance(Appearance{});
    }
    ~Window() {
        platform::delete_font_texture(font_texture);
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplGlfw_Shutdown();
        ImGui::DestroyContext();
        glfwDestroyWindow(window);
        glfwTerminate();
    }
};

// One hidden window and toolkit context for every benchmark of the run.
Window& window() {
    static Window w;
    return w;
}

// A new toolkit frame with one window over the whole 1400 × 900 px canvas, begun.
void begin_canvas_window() {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplGlfw_NewFrame();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(1400.0f, 900.0f);
    io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(1400, 900));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::Begin("canvas", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
}

// Ends the window and the frame: its draw data is built.
void end_canvas_window() {
    ImGui::End();
    ImGui::PopStyleVar();
    ImGui::Render();
}

// The benches' canvas context: the project's units and section colours, the results shown and the
// loads of the model's first case, when shown.
viewport::canvas::CanvasContext context_of(const Project& project, const Model& model, bool loads,
                                           const results::DisplayedResult& shown) {
    return {&project.display_units,
            loads ? &model.load_cases().begin()->second : nullptr,
            NodalLoadDisplay::Resultant,
            &project.section_colors,
            false,
            &shown};
}

// CPU time of the calling thread (ms): the canvas's painting runs there, the renderer's threads
// do not count.
double thread_cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// The painting of one frame: the canvas's own work, building the draw list and closing the
// toolkit frame.
void paint(ViewState& view, const Model& model, const viewport::canvas::CanvasContext& context) {
    begin_canvas_window();
    benchmark::DoNotOptimize(
        viewport::canvas::show(view, model, Selection{}, viewport::canvas::HoverMode::Select, context));
    end_canvas_window();
}

// The painting of the frames before the timed ones (fit, result copy, warm-up) and of the timed
// ones, each in its own function, so that a profiler can count the timed frames alone
// (`valgrind --tool=callgrind --toggle-collect='*paint_timed_frame*'`).
[[gnu::noipa]] void paint_frame(ViewState& view, const Model& model,
                                const viewport::canvas::CanvasContext& context) {
    paint(view, model, context);
}
[[gnu::noipa]] void paint_timed_frame(ViewState& view, const Model& model,
                                      const viewport::canvas::CanvasContext& context) {
    paint(view, model, context);
}

// One frame, timed or not; returns the CPU time of painting it (ms).
double frame(ViewState& view, const Model& model, const viewport::canvas::CanvasContext& context,
             bool timed = false) {
    const double start = thread_cpu_ms();
    if (timed)
        paint_timed_frame(view, model, context);
    else
        paint_frame(view, model, context);
    const double painting = thread_cpu_ms() - start;
    glViewport(0, 0, 1400, 900);
    glClear(GL_COLOR_BUFFER_BIT);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    glFinish();
    return painting;
}

// The n × n portal and its analysis of the first load case; `solved` holds the error where it
// did not solve.
struct SolvedPortal {
    explicit SolvedPortal(int bays) : model(bench::portal(bays, 1)) {
        const LoadCaseId first = model.load_cases().begin()->first;
        solved = analysis::run(model, std::span<const LoadCaseId>(&first, 1), {});
    }
    const analysis::CaseResults& first_case() const { return solved->load_cases.begin()->second; }
    // True when it solved; otherwise the bench of `state` is skipped.
    bool solved_or_skip(benchmark::State& state) const {
        if (!solved) state.SkipWithError("the portal frame did not solve");
        return solved.has_value();
    }
    Model model;
    analysis::RunResult solved;
};

// Current results with the deformed shape and reactions. Argument 1: the portal's bays (100; 10, a
// small model); argument 2: the zoom over the fitted view; argument 3: the loads of the case shown
// (1) or hidden (0); argument 4: the M diagram shown (1) or none (0). The figures of record are the
// fit frames of the 100 × 100 portal with its loads, with and without the diagram.
void BM_ResultsCanvasFramePortal(benchmark::State& state) {
    window();
    const int bays = static_cast<int>(state.range(0));
    const SolvedPortal portal(bays);
    const Model& model = portal.model;
    if (!portal.solved_or_skip(state)) return;
    const Project project;
    const bool loads = state.range(2) != 0;
    ViewState view;  // fits the model in the first frame
    view.show_loads = loads;
    const bool diagram = state.range(3) != 0;
    ResultsViewSettings settings;
    if (diagram) settings.diagram_kind = DiagramKind::M;
    const results::DisplayedResult shown =
        results::ShowResult{settings, &portal.first_case(), &project.display_units, {}};
    const viewport::canvas::CanvasContext context = context_of(project, model, loads, shown);
    for (int i = 0; i < 3; ++i) frame(view, model, context);  // fit, copy the result and warm up
    view.zoom *= static_cast<double>(state.range(1));
    frame(view, model, context);
    std::string name = bays == 100 && state.range(1) == 1 ? std::string("results_m_deformed_reactions")
                                                          : "results_portal" + std::to_string(bays) +
                                                                "_zoom" + std::to_string(state.range(1));
    if (!diagram) name += "_no_diagram";
    bench::dump_case(loads ? name + "_loads" : name, 1400, 900);
    double painting = 0.0;
    for (auto _ : state) painting += frame(view, model, context, true);
    if (state.iterations() > 0)
        state.counters["paint_cpu_ms"] = painting / static_cast<double>(state.iterations());
    state.counters["members"] = static_cast<double>(model.members().size());
    state.counters["vertices"] = ImGui::GetDrawData()->TotalVtxCount;
    state.counters["indices"] = ImGui::GetDrawData()->TotalIdxCount;
}
BENCHMARK(BM_ResultsCanvasFramePortal)
    ->Args({100, 1, 1, 1})
    ->Args({100, 1, 0, 1})
    ->Args({100, 1, 1, 0})
    ->Args({10, 1, 0, 1})
    ->Args({10, 1, 1, 1})
    ->Args({100, 8, 0, 1})
    ->Args({100, 8, 1, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// Frames of the fit view of the 100 × 100 portal with its loads, deformed shape and reactions
// (no diagram) while the view moves: argument 0 pans by whole pixels (one to the right, one back,
// in turn), 1 zooms as a wheel step does about the canvas's middle (in and out in turn). What a
// frame may keep from the one before holds only as far as these moves keep it.
void BM_ResultsCanvasMovingPortal(benchmark::State& state) {
    window();
    const SolvedPortal portal(100);
    const Model& model = portal.model;
    if (!portal.solved_or_skip(state)) return;
    const Project project;
    ViewState view;
    view.show_loads = true;
    const results::DisplayedResult shown =
        results::ShowResult{ResultsViewSettings{}, &portal.first_case(), &project.display_units, {}};
    const viewport::canvas::CanvasContext context = context_of(project, model, true, shown);
    for (int i = 0; i < 4; ++i) frame(view, model, context);
    const bool zoom = state.range(0) != 0;
    const Rect rect{{0, 0}, {1400, 900}};
    const double step = *wheel_zoom_factor(120.0f, 1.0f);
    double painting = 0.0;
    int k = 0;
    for (auto _ : state) {
        const bool forth = k++ % 2 == 0;
        if (zoom)
            zoom_about(view, rect, rect.center(), forth ? step : 1.0 / step);
        else
            pan_by(view, forth ? 1.0f : -1.0f, 0.0f);
        painting += frame(view, model, context, true);
    }
    if (state.iterations() > 0)
        state.counters["paint_cpu_ms"] = painting / static_cast<double>(state.iterations());
    state.counters["vertices"] = ImGui::GetDrawData()->TotalVtxCount;
}
BENCHMARK(BM_ResultsCanvasMovingPortal)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

using bench::KindCountingPainter;
using bench::kMarkKindNames;
using bench::MarkKind;

// The vertices and indices of the fit frame of the 100 × 100 portal by kind of mark (the same
// results as above; argument: loads hidden, 0, or shown, 1), counted on the draw list as each
// painter call adds them.
void BM_ResultsCanvasBreakdownPortal100(benchmark::State& state) {
    window();
    const SolvedPortal portal(100);
    const Model& model = portal.model;
    if (!portal.solved_or_skip(state)) return;
    const Project project;
    ViewState view;
    ResultsViewSettings settings;
    settings.diagram_kind = DiagramKind::M;
    const results::DisplayedResult shown =
        results::ShowResult{settings, &portal.first_case(), &project.display_units, {}};
    const viewport::canvas::CanvasContext context = context_of(project, model, state.range(0) != 0, shown);
    const CanvasPalette palette =
        CanvasPalette::with_overrides(CanvasPalette::base(false), view.appearance_light);
    std::array<KindCountingPainter::Count, static_cast<std::size_t>(MarkKind::Count)> counts{};
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i) {
            begin_canvas_window();
            viewport::canvas::CanvasInput input;
            input.rect = {{0, 0}, {1400, 900}};
            input.time = ImGui::GetTime();
            auto painter =
                std::make_shared<KindCountingPainter>(ImGui::GetWindowDrawList(), input.rect, palette);
            painter->inner().trim_background_under_first_fill();
            viewport::canvas::run_canvas_frame(painter, view, model, Selection{},
                                               viewport::canvas::HoverMode::Select, context, input);
            for (std::size_t k = 0; k < counts.size(); ++k)
                counts[k] = painter->count(static_cast<MarkKind>(k));
            end_canvas_window();
        }
    }
    for (std::size_t k = 0; k < counts.size(); ++k) {
        if (counts[k].calls == 0) continue;
        state.counters[std::string(kMarkKindNames[k]) + "_v"] = static_cast<double>(counts[k].vertices);
        state.counters[std::string(kMarkKindNames[k]) + "_i"] = static_cast<double>(counts[k].indices);
        state.counters[std::string(kMarkKindNames[k]) + "_calls"] = static_cast<double>(counts[k].calls);
    }
    state.counters["vertices"] = ImGui::GetDrawData()->TotalVtxCount;
}
BENCHMARK(BM_ResultsCanvasBreakdownPortal100)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// The overlay's own work: the same frame on a painter that keeps nothing, with the results and
// the loads (argument 2), the results alone (1) or neither (0).
using bench::NullPainter;

void BM_ResultsCanvasComputePortal100(benchmark::State& state) {
    const SolvedPortal portal(100);
    const Model& model = portal.model;
    if (!portal.solved_or_skip(state)) return;
    const Project project;
    const bool loads = state.range(0) == 2;
    ViewState view;
    view.show_loads = loads;
    ResultsViewSettings settings;
    settings.diagram_kind = DiagramKind::M;
    const results::DisplayedResult shown =
        state.range(0) != 0 ? results::DisplayedResult{results::ShowResult{
                                  settings, &portal.first_case(), &project.display_units, {}}}
                            : results::DisplayedResult{results::NoResults{}};
    const viewport::canvas::CanvasContext context = context_of(project, model, loads, shown);
    viewport::canvas::CanvasInput input;
    input.rect = {{0, 0}, {1400, 900}};
    std::size_t calls = 0;
    for (int i = 0; i < 2; ++i) {
        auto painter = std::make_shared<NullPainter>();
        viewport::canvas::run_canvas_frame(painter, view, model, Selection{},
                                           viewport::canvas::HoverMode::Select, context, input);
    }
    for (auto _ : state) {
        auto painter = std::make_shared<NullPainter>();
        benchmark::DoNotOptimize(viewport::canvas::run_canvas_frame(
            painter, view, model, Selection{}, viewport::canvas::HoverMode::Select, context, input));
        calls = painter->calls;
    }
    state.counters["paint_calls"] = static_cast<double>(calls);
}
BENCHMARK(BM_ResultsCanvasComputePortal100)
    ->Arg(2)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
