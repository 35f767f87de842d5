#pragma once
// The application state that the window drives.

#include "gui/platform/window.hpp"

#include <memory>
#include <optional>
#include <string>

namespace qv::gui {

// Builds the application state; `project_path` is opened once the state is complete.
std::unique_ptr<Application> make_app_state(std::optional<std::string> project_path);

}  // namespace qv::gui
