#pragma once
// Document actions that wait for the unsaved-changes window.

#include <cstdint>

namespace qv::gui {

enum class PendingAction : std::uint8_t { New = 0, Open = 1, OpenExample = 2, Quit = 3 };

}  // namespace qv::gui
