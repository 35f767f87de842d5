#pragma once
// What a toolkit draw list draws, for tests of the ImGui painter: the vertices of its triangles
// in the order drawn.

#include <imgui.h>

#include <cstring>
#include <vector>

namespace qv::gui::testing {

// The vertices of the triangles drawn from index `from` on, in order, command by command.
inline std::vector<ImDrawVert> triangles(const ImDrawList& list, int from = 0) {
    std::vector<ImDrawVert> out;
    for (const ImDrawCmd& cmd : list.CmdBuffer)
        for (unsigned int i = cmd.IdxOffset; i < cmd.IdxOffset + cmd.ElemCount; ++i)
            if (static_cast<int>(i) >= from)
                out.push_back(
                    list.VtxBuffer[static_cast<int>(cmd.VtxOffset + list.IdxBuffer[static_cast<int>(i)])]);
    return out;
}

inline bool same_vertices(const std::vector<ImDrawVert>& a, const std::vector<ImDrawVert>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(ImDrawVert)) == 0;
}

}  // namespace qv::gui::testing
