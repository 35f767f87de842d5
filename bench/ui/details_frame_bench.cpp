// One ImGui frame of the inspector on the 100 × 100 portal frame (10,201 nodes, 20,100 members,
// 10,100 loads) in a headless ImGui context (the real font atlas, no renderer): a node where
// four members meet, with its support rows open in the Supports stage, one member in the
// Geometry stage, and all members selected (the bulk rows' common values, and one choice
// applied to every member).
#include "bench/portal_model.hpp"
#include "gui/panels/details/bulk_edit.hpp"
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

    InspectorFrame(SelectionItem item, WorkflowStage frame_stage)
        : InspectorFrame(std::vector<SelectionItem>{item}, frame_stage) {}
    InspectorFrame(const std::vector<SelectionItem>& items, WorkflowStage frame_stage) : stage(frame_stage) {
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
        for (const SelectionItem& item : items) selection.insert(item);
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

std::vector<SelectionItem> all_members(const Model& model) {
    std::vector<SelectionItem> items;
    for (const auto& [id, member] : model.members()) items.push_back(SelectionItem::member(id));
    return items;
}

// The idle frame with every member selected: common values from the live model, no copy.
void inspector_bulk_frame(benchmark::State& state) {
    const Model probe = qv::bench::portal(100, 1);
    InspectorFrame frame(all_members(probe), WorkflowStage::Geometry);
    const std::uint64_t revision = frame.model.revision();
    for (auto _ : state) frame.run();
    if (frame.model.revision() != revision) state.SkipWithError("drawing changed the model");
    state.counters["vertices"] = static_cast<double>(ImGui::GetDrawData()->TotalVtxCount);
}

// One choice applied to all 20,100 members: the theory (no model copy) and the material (a copy
// of the model for the profile rule), switching back and forth so that every member changes.
void bulk_apply_choice(benchmark::State& state) {
    Model model = qv::bench::portal(100, 1);
    Material other = **model.material_by_id(MaterialId{1});
    other.id = MaterialId{2};
    (void)model.add_material(other);
    std::vector<MemberId> members;
    for (const auto& [id, member] : model.members()) members.push_back(id);
    const bool material = state.range(0) == 1;
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        panels::inspector::BulkMemberEdits edits;
        if (material)
            edits.material = MaterialId{flip ? 2u : 1u};
        else
            edits.theory = flip ? BeamTheory::Timoshenko : BeamTheory::EulerBernoulli;
        const std::size_t replaced = panels::inspector::apply_bulk_member_edits(model, members, edits);
        if (replaced != members.size()) state.SkipWithError("not every member changed");
    }
}

}  // namespace

BENCHMARK(inspector_bulk_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(bulk_apply_choice)->Arg(0)->Arg(1)->ArgName("material")->Unit(benchmark::kMillisecond);
BENCHMARK(inspector_node_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(inspector_member_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
