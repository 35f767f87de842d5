/*
 * Folds the geometry of recently active windows and tables into one order-dependent hash, which
 * FrameSettling compares between frames to see whether the layout moved.
 */
#include "gui/platform/frame_settling.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <bit>

namespace qv::gui {
namespace {

struct Hash {
    std::uint64_t value = 1469598103934665603ull;
    void add(std::uint64_t v) {
        value ^= v;
        value *= 1099511628211ull;
    }
    // Hashes the exact bits, so even a tiny change in a float counts as a new layout.
    void add(float f) { add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(f))); }
    void add(ImVec2 v) {
        add(v.x);
        add(v.y);
    }
};

}  // namespace

std::uint64_t layout_signature() {
    ImGuiContext& g = *ImGui::GetCurrentContext();
    Hash hash;
    for (const ImGuiWindow* window : g.Windows) {
        if (!window->WasActive) continue;
        hash.add(static_cast<std::uint64_t>(window->ID));
        hash.add(window->Pos);
        hash.add(window->Size);
        hash.add(window->ContentSize);
        // CursorMaxPos is a screen position; subtracting the window's gives the extent its
        // contents reached.
        hash.add(
            ImVec2(window->DC.CursorMaxPos.x - window->Pos.x, window->DC.CursorMaxPos.y - window->Pos.y));
    }
    for (int i = 0; i < g.Tables.GetMapSize(); ++i) {
        const ImGuiTable* table = g.Tables.TryGetMapData(i);
        // At frame count 100, tables last active in frame 99 or 100 count and older ones are
        // skipped.
        if (!table || table->LastFrameActive < g.FrameCount - 1) continue;
        hash.add(static_cast<std::uint64_t>(table->ID));
        for (int c = 0; c < table->ColumnsCount; ++c) hash.add(table->Columns[c].WidthGiven);
    }
    return hash.value;
}

}  // namespace qv::gui
