// One ImGui frame of the project tree on the 100 × 100 portal frame (10,201 nodes, 20,100
// members, 10,100 loads) with the Nodes and Members sections open, in a headless ImGui context
// (the real font atlas, no renderer): the CPU side of the tree's frame, draw lists included.
#include "bench/portal_model.hpp"
#include "gui/panels/project_tree_ui.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/theme_ui.hpp"

#include <benchmark/benchmark.h>
#include <imgui.h>

#include <cstdint>
#include <functional>

namespace {

using namespace qv;
using namespace qv::gui;

// Holds all the state the tree needs from frame to frame. The constructor leaves both long
// sections open, so that later run() calls repeat the same frame.
struct TreeFrame {
    Model model = qv::bench::portal(100, 1);
    DisplayUnits units;
    panels::tree::SectionColors colors;
    Selection selection;
    ToolState tools;
    Messages messages;
    UiRecorder recorder;
    ImGuiContext* context = ImGui::CreateContext();

    TreeFrame() {
        // CreateContext() leaves an already current context in place, so the new one is selected
        // explicitly.
        ImGui::SetCurrentContext(context);
        ImGuiIO& io = ImGui::GetIO();
        // Without an ini file, no saved layout is read or written.
        io.IniFilename = nullptr;
        io.DisplaySize = {1280.0f, 800.0f};
        io.DeltaTime = 1.0f / 60.0f;
        theme::install_fonts();
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        // Fetching the pixels builds the atlas, which must exist before the first NewFrame() as no
        // renderer backend does it. The texture id is a mere placeholder.
        io.Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
        io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(1)));
        shell_context().recorder = &recorder;
        selection.insert(SelectionItem::node(NodeId{3}));
        // open() finds headers among the recorded widgets, so frames have to run before it.
        run();
        run();
        // Members first: its header is still on screen while Nodes is closed.
        open("Members (20100)");
        open("Nodes (10201)");
    }
    ~TreeFrame() { ImGui::DestroyContext(context); }

    void run() {
        recorder.begin_frame();
        ImGui::NewFrame();
        ImGui::SetNextWindowPos({0.0f, 0.0f});
        ImGui::SetNextWindowSize({240.0f, 700.0f});
        ImGui::Begin("tree", nullptr, ImGuiWindowFlags_NoDecoration);
        panels::tree::TreeContext tree{"Portal", model,    units,        colors,      selection,
                                       tools,    messages, std::nullopt, std::nullopt};
        panels::tree::title(tree);
        ImGui::End();
        ImGui::Render();
    }

    // Clicks a header as a user would, one mouse state per frame, because ImGui reads the mouse in
    // NewFrame(): press and release within one frame would go unseen. A header that was not
    // recorded is left alone.
    void open(const char* header) {
        const RecordedWidget* widget = recorder.find(header);
        if (!widget) return;
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = {widget->rect.center().x, widget->rect.center().y};
        run();
        io.MouseDown[0] = true;
        run();
        io.MouseDown[0] = false;
        run();
        // Moves the pointer off the window, so that no row is hovered in the timed frames.
        io.MousePos = {-1.0f, -1.0f};
        run();
    }
};

void tree_imgui_frame(benchmark::State& state) {
    TreeFrame frame;
    // The header texts contain the model's counts, so another portal size needs other texts here
    // and in the constructor.
    const bool open = frame.recorder.find("Nodes (10201)") &&
                      frame.recorder.find("Nodes (10201)")->selected &&
                      frame.recorder.find("Members (20100)")->selected;
    // After this error the timing loop below runs no iterations.
    if (!open) state.SkipWithError("the sections did not open");
    for (auto _ : state) frame.run();
    // Both counters describe the last frame run, not a sum over the iterations.
    state.counters["vertices"] = static_cast<double>(ImGui::GetDrawData()->TotalVtxCount);
    state.counters["widgets"] = static_cast<double>(frame.recorder.widgets().size());
}

}  // namespace

BENCHMARK(tree_imgui_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
