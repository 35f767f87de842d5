// One ImGui frame of the inspector on the 100 × 100 portal frame (10,201 nodes, 20,100 members,
// 10,100 loads) in a headless ImGui context (the real font atlas, no renderer): a node where
// four members meet, with its support rows open in the Supports stage, and one member in the
// Geometry stage.
#include "bench/portal_model.hpp"
#include "gui/panels/details/details_ui.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/theme_ui.hpp"

#include <benchmark/benchmark.h>
#include <imgui.h>

#include <cstdint>

namespace {

using namespace qv;
using namespace qv::gui;

struct InspectorFrame {
    Model model = qv::bench::portal(100, 1);
    DisplayUnits units;
    Selection selection;
    ToolState tools;
    Messages messages;
    InspectorState inspector;
    ResultsViewSettings results_view;
    WorldPoint grid_origin{0.0, 0.0};
    std::map<NodeId, MemberId> joints;
    WorkflowStage stage;
    ImGuiContext* context = ImGui::CreateContext();

    InspectorFrame(SelectionItem item, WorkflowStage frame_stage) : stage(frame_stage) {
        ImGui::SetCurrentContext(context);
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = {1280.0f, 800.0f};
        io.DeltaTime = 1.0f / 60.0f;
        theme::install_fonts();
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        io.Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
        io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(1)));
        selection.insert(item);
        run();
        run();
    }
    ~InspectorFrame() { ImGui::DestroyContext(context); }

    void run() {
        ImGui::NewFrame();
        ImGui::SetNextWindowPos({0.0f, 0.0f});
        ImGui::SetNextWindowSize({368.0f, 700.0f});
        ImGui::Begin("inspector", nullptr, ImGuiWindowFlags_NoDecoration);
        panels::inspector::InspectorInputs in{model,
                                              units,
                                              selection,
                                              tools,
                                              messages,
                                              inspector,
                                              results_view,
                                              grid_origin,
                                              joints,
                                              stage,
                                              AnalysisStatus::None,
                                              false,
                                              nullptr,
                                              std::nullopt,
                                              false};
        panels::inspector::scroll_area(in);
        ImGui::End();
        ImGui::Render();
    }
};

// The node in the middle of the frame: the most members meet there.
NodeId middle_node(const Model& model) {
    NodeId best = model.nodes().begin()->first;
    std::size_t most = 0;
    const NodeId middle{model.nodes().size() / 2};
    for (const NodeId id : {middle, NodeId{middle.value + 1}, NodeId{middle.value + 101}}) {
        const std::size_t count = model.members_at_node(id).size();
        if (count > most) {
            most = count;
            best = id;
        }
    }
    return best;
}

void inspector_node_frame(benchmark::State& state) {
    const Model probe = qv::bench::portal(100, 1);
    InspectorFrame frame(SelectionItem::node(middle_node(probe)), WorkflowStage::Supports);
    const std::uint64_t revision = frame.model.revision();
    for (auto _ : state) frame.run();
    if (frame.model.revision() != revision) state.SkipWithError("drawing changed the model");
    state.counters["vertices"] = static_cast<double>(ImGui::GetDrawData()->TotalVtxCount);
}

void inspector_member_frame(benchmark::State& state) {
    InspectorFrame frame(SelectionItem::member(MemberId{10050}), WorkflowStage::Geometry);
    const std::uint64_t revision = frame.model.revision();
    for (auto _ : state) frame.run();
    if (frame.model.revision() != revision) state.SkipWithError("drawing changed the model");
    state.counters["vertices"] = static_cast<double>(ImGui::GetDrawData()->TotalVtxCount);
}

}  // namespace

BENCHMARK(inspector_node_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(inspector_member_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
