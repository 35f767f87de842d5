// Triangle meshes through the ImGui painter: vertices and indices land in the draw list, bad
// indices and an incomplete last triangle are skipped.

#include "support/harness.hpp"

#include "gui/shell/imgui_painter_ui.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <vector>

namespace qv::gui::testing {
namespace imgui_mesh_ui_test {

// Draws a mesh of four corner vertices inside a live ImGui frame, once per index list, and reads
// back what the window's draw list gained. An index of 4 or more names no vertex and costs its
// whole triangle: 0, 1, 9, 1, 3, 2 leaves 1, 3, 2 but still adds all four vertices, while 0, 1, 9
// alone adds none.
TEST(ImGuiPainterMesh, VerticesAndIndicesReachTheDrawList) {
    UiHarness ui;
    struct Case {
        std::vector<std::uint16_t> indices;
        int vertices_added;
        std::vector<int> written;  // the indices kept, relative to the first vertex written
    };
    const std::vector<MeshVertex> vertices{{{10, 10}, Color::rgb(255, 0, 0)},
                                           {{50, 10}, Color::rgb(0, 255, 0)},
                                           {{10, 50}, Color::rgb(0, 0, 255)},
                                           {{50, 50}, Color::rgb(9, 9, 9)}};
    for (const Case& k :
         {Case{{0, 1, 2, 1, 3, 2}, 4, {0, 1, 2, 1, 3, 2}}, Case{{0, 1, 2, 1, 3}, 4, {0, 1, 2}},
          Case{{0, 1, 9}, 0, {}}, Case{{0, 1, 9, 1, 3, 2}, 4, {1, 3, 2}}, Case{{}, 0, {}}}) {
        // Starts at -1 so that cases expecting 0 vertices still fail if the frame body never runs.
        int vtx = -1;
        std::vector<int> written;
        ui.frame([&] {
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize({200, 200});
            ImGui::Begin("mesh", nullptr, ImGuiWindowFlags_NoDecoration);
            ImDrawList* list = ImGui::GetWindowDrawList();
            ImGuiPainter painter(list, {{0, 0}, {200, 200}});
            // Begin may already have put window background into the list, so only growth from here
            // is counted.
            const int v0 = list->VtxBuffer.Size;
            const int i0 = list->IdxBuffer.Size;
            painter.mesh(vertices, k.indices);
            vtx = list->VtxBuffer.Size - v0;
            // _VtxCurrentIdx is the index the next vertex would get; going back by the vertices
            // added gives the mesh's first one. From 10 it reaches 14, so base is 10 and a stored
            // 12 reads as 2.
            const int base = static_cast<int>(list->_VtxCurrentIdx) - vtx;
            for (int i = i0; i < list->IdxBuffer.Size; ++i) written.push_back(list->IdxBuffer[i] - base);
            ImGui::End();
        });
        EXPECT_EQ(vtx, k.vertices_added) << k.indices.size();
        EXPECT_EQ(written, k.written) << k.indices.size();
    }
}

}  // namespace imgui_mesh_ui_test
}  // namespace qv::gui::testing
