#pragma once
// The one request a frame's toolbar or stage strip hands back to the frame.

#include <cstdint>

namespace qv::gui::tools {

// 0 to 3 the workflow stage of that value, Solve, Undo, Redo, or none. The toolbar gives any of
// them; the strips give only Solve or None.
enum class ToolbarAction : std::uint8_t {
    Geometry = 0,
    Supports = 1,
    Loads = 2,
    Results = 3,
    Solve = 4,
    Undo = 5,
    Redo = 6,
    None = 255,
};

}  // namespace qv::gui::tools
