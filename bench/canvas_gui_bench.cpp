// One 2D canvas frame of the 100 × 100 portal frame (20,100 members, its loads and the labels on),
// fitted to a 1400 × 900 canvas, painted and rendered through the OpenGL backend of the toolkit
// in a hidden window. Needs a display: `make bench` runs it under xvfb-run (and the tests once,
// the same way). Besides the time, each frame reports its stages (canvas_ms: the canvas's own work
// and building the draw list; render_ms: closing the toolkit frame; gl_ms: OpenGL drawing it, to
// glFinish) and the size of its draw data. The process time includes the renderer's threads.

#include "bench/frame_dump.hpp"
#include "bench/null_painter.hpp"
#include "bench/portal_model.hpp"
#include "fem/allocator.hpp"
#include "gui/canvas/canvas_frame.hpp"
#include "gui/platform/font_texture.hpp"
#include "gui/shell/theme_ui.hpp"
#include "gui/state/messages.hpp"
#include "gui/state/tool_state.hpp"
#include "gui/tools/canvas_click.hpp"

#include <GLFW/glfw3.h>
#include <backends/imgui_impl_glfw.h>
#include <backends/imgui_impl_opengl3.h>
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace qv;
using qv::gui::Vec2;
using namespace qv::gui;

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
        window = glfwCreateWindow(1400, 900, "canvas bench", nullptr, nullptr);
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
        unsigned char* pixels = nullptr;
        int atlas_w = 0, atlas_h = 0;
        ImGui::GetIO().Fonts->GetTexDataAsAlpha8(&pixels, &atlas_w, &atlas_h);
        std::fprintf(stderr, "OpenGL %s, %s; vertex offsets %s; atlas %d × %d\n", glGetString(GL_VERSION),
                     glGetString(GL_RENDERER),
                     (ImGui::GetIO().BackendFlags & ImGuiBackendFlags_RendererHasVtxOffset) ? "on" : "off",
                     atlas_w, atlas_h);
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

// Wall time of a frame's stages, in ms, and the size of its draw data.
struct Stages {
    double canvas = 0.0;  // the canvas's own work and building the draw list
    double render = 0.0;  // the toolkit closing the frame
    double gl = 0.0;      // handing the draw data to OpenGL and waiting for it to be drawn
    int vertices = 0;
    int indices = 0;
};

double ms_since(std::chrono::steady_clock::time_point& t) {
    const auto now = std::chrono::steady_clock::now();
    const double ms = std::chrono::duration<double, std::milli>(now - t).count();
    t = now;
    return ms;
}

// The canvas's part of a frame.
void paint_canvas(ViewState& view, const Model& model, const Selection& selection,
                  const viewport::canvas::CanvasContext& context) {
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
    benchmark::DoNotOptimize(
        viewport::canvas::show(view, model, selection, viewport::canvas::HoverMode::Select, context));
    ImGui::End();
    ImGui::PopStyleVar();
}

// The canvas's part of the frames before the timed ones and of the timed ones, each in its own
// function, so that a profiler can count the timed frames alone
// (`valgrind --tool=callgrind --toggle-collect='*paint_timed_canvas*'`).
[[gnu::noipa]] void paint_untimed_canvas(ViewState& view, const Model& model, const Selection& selection,
                                         const viewport::canvas::CanvasContext& context) {
    paint_canvas(view, model, selection, context);
}
[[gnu::noipa]] void paint_timed_canvas(ViewState& view, const Model& model, const Selection& selection,
                                       const viewport::canvas::CanvasContext& context) {
    paint_canvas(view, model, selection, context);
}

void frame(Window&, ViewState& view, const Model& model, const Selection& selection,
           const viewport::canvas::CanvasContext& context, Stages& stages, bool timed = false) {
    auto t = std::chrono::steady_clock::now();
    if (timed)
        paint_timed_canvas(view, model, selection, context);
    else
        paint_untimed_canvas(view, model, selection, context);
    stages.canvas += ms_since(t);
    ImGui::Render();
    stages.render += ms_since(t);
    glViewport(0, 0, 1400, 900);
    glClear(GL_COLOR_BUFFER_BIT);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    glFinish();
    stages.gl += ms_since(t);
    stages.vertices = ImGui::GetDrawData()->TotalVtxCount;
    stages.indices = ImGui::GetDrawData()->TotalIdxCount;
}

void report(benchmark::State& state, const Stages& stages) {
    const auto n = static_cast<double>(state.iterations());
    if (n > 0) {
        state.counters["canvas_ms"] = stages.canvas / n;
        state.counters["render_ms"] = stages.render / n;
        state.counters["gl_ms"] = stages.gl / n;
    }
    state.counters["vertices"] = stages.vertices;
    state.counters["indices"] = stages.indices;
}

// Argument 1: loads shown (1, the figure of record) or hidden (0). Argument 2: the zoom over the
// fitted view (1: the whole frame; 8: a few bays, as one works on it).
void BM_CanvasFramePortal100(benchmark::State& state) {
    Window& w = window();
    const Model model = bench::portal(100, 1);
    const Project project;
    const Selection selection;
    ViewState view;  // fits the model in the first frame
    const viewport::canvas::CanvasContext context{
        &project.display_units, state.range(0) != 0 ? &model.load_cases().begin()->second : nullptr,
        NodalLoadDisplay::Resultant, &project.section_colors, false};
    Stages warm_up;
    for (int i = 0; i < 3; ++i) frame(w, view, model, selection, context, warm_up);  // fit and warm up
    view.zoom *= static_cast<double>(state.range(1));
    frame(w, view, model, selection, context, warm_up);
    bench::dump_case(
        "portal_loads" + std::to_string(state.range(0)) + "_zoom" + std::to_string(state.range(1)), 1400,
        900);
    Stages stages;
    for (auto _ : state) frame(w, view, model, selection, context, stages, true);
    report(state, stages);
    state.counters["members"] = static_cast<double>(model.members().size());
}
BENCHMARK(BM_CanvasFramePortal100)
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({1, 8})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// A frame whose labels meet nothing: the 2 × 2 portal fitted to the canvas, with its loads
// (argument 1) or without (0). It stays the same from one build to the next while the labels
// keep their own places.
void BM_CanvasFrameSmallPortal(benchmark::State& state) {
    Window& w = window();
    const Model model = bench::portal(2, 1);
    const Project project;
    const Selection selection;
    ViewState view;
    const viewport::canvas::CanvasContext context{
        &project.display_units, state.range(0) != 0 ? &model.load_cases().begin()->second : nullptr,
        NodalLoadDisplay::Resultant, &project.section_colors, false};
    Stages warm_up;
    for (int i = 0; i < 3; ++i) frame(w, view, model, selection, context, warm_up);
    bench::dump_case("portal2_loads" + std::to_string(state.range(0)), 1400, 900);
    Stages stages;
    for (auto _ : state) frame(w, view, model, selection, context, stages, true);
    report(state, stages);
}
BENCHMARK(BM_CanvasFrameSmallPortal)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The floor under every canvas frame: an empty model (background, grid, axes, the hint card and
// the caption line).
void BM_CanvasFrameEmpty(benchmark::State& state) {
    Window& w = window();
    const Model model;
    const Project project;
    const Selection selection;
    ViewState view;
    const viewport::canvas::CanvasContext context{
        &project.display_units, nullptr, NodalLoadDisplay::Resultant, &project.section_colors, false};
    Stages warm_up;
    for (int i = 0; i < 3; ++i) frame(w, view, model, selection, context, warm_up);
    bench::dump_case("empty", 1400, 900);
    Stages stages;
    for (auto _ : state) frame(w, view, model, selection, context, stages, true);
    report(state, stages);
}
BENCHMARK(BM_CanvasFrameEmpty)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The same frame's own work alone: input, hit tests and building every shape and text, painted
// on a painter that keeps nothing.
using bench::NullPainter;

void BM_CanvasComputePortal100(benchmark::State& state) {
    const Model model = bench::portal(100, 1);
    const Project project;
    const Selection selection;
    ViewState view;
    const viewport::canvas::CanvasContext context{&project.display_units, &model.load_cases().begin()->second,
                                                  NodalLoadDisplay::Resultant, &project.section_colors,
                                                  false};
    viewport::canvas::CanvasInput input;
    input.rect = {{0, 0}, {1400, 900}};
    input.hovered = true;
    input.hover_pos = input.latest_pos = input.interact_pos = Vec2{700, 450};
    std::size_t calls = 0;
    for (auto _ : state) {
        auto painter = std::make_shared<NullPainter>();
        benchmark::DoNotOptimize(viewport::canvas::run_canvas_frame(
            painter, view, model, selection, viewport::canvas::HoverMode::Select, context, input));
        calls = painter->calls;
    }
    state.counters["paint_calls"] = static_cast<double>(calls);
}
BENCHMARK(BM_CanvasComputePortal100)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The click handling of one frame on the same model: a released box over the whole frame with
// the Select tool (every node and member selected), and a single Select click on a member. Both
// count against the frame; the painter keeps nothing.
viewport::canvas::CanvasResponse click_response(const Model& model) {
    viewport::canvas::CanvasResponse r;
    r.rect = {{0, 0}, {1400, 900}};
    r.zoom = 2.0;
    const auto box = model.bounding_box();
    r.center = {(box->min.x + box->max.x) / 2.0, (box->min.y + box->max.y) / 2.0};
    r.painter = std::make_shared<NullPainter>();
    r.pointer_pos = Vec2{700, 450};
    return r;
}

void BM_BoxSelectPortal100(benchmark::State& state) {
    Model model = bench::portal(100, 1);
    const Project project;
    ToolState tools;
    Selection selection;
    Messages messages;
    viewport::canvas::CanvasResponse r = click_response(model);
    r.drag_box = viewport::canvas::DragBox{{1.0f, 1.0f}, {1399.0f, 899.0f}, true};
    for (auto _ : state) {
        tools::handle_canvas_click(tools, r, model, selection, project.display_units,
                                   NodalLoadDisplay::Resultant, messages);
        benchmark::DoNotOptimize(selection.items.size());
    }
    state.counters["selected"] = static_cast<double>(selection.items.size());
}
BENCHMARK(BM_BoxSelectPortal100)->Unit(benchmark::kMillisecond);

void BM_CanvasClickPortal100(benchmark::State& state) {
    Model model = bench::portal(100, 1);
    const Project project;
    ToolState tools;
    Selection selection;
    Messages messages;
    viewport::canvas::CanvasResponse r = click_response(model);
    r.primary_clicked = true;
    r.snap = SnapResult{SnapResult::Kind::Free, r.center, {}};
    r.hover = {viewport::canvas::HoverKind::Member, model.members().rbegin()->first.value};
    for (auto _ : state) {
        tools::handle_canvas_click(tools, r, model, selection, project.display_units,
                                   NodalLoadDisplay::Resultant, messages);
        benchmark::DoNotOptimize(selection.items.size());
    }
}
BENCHMARK(BM_CanvasClickPortal100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
