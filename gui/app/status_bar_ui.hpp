#pragma once
// The toolkit side of the status bar (UI library); this header includes no toolkit.

#include "gui/app/status_bar.hpp"

#include <optional>

namespace qv::gui::status_bar {

// Lays the items out in the current window, left to right, and returns the request of a clicked
// item.
std::optional<StatusRequest> panel(const StatusRecord& record, bool dark);

}  // namespace qv::gui::status_bar
