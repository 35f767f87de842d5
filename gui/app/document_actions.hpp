#pragma once
// The document actions: New, Open, the built-in example and Quit, Save and Save as, opening a
// given path, and the installation of a new document with the reset of everything that
// belonged to the old one. The application state's members of the same names call these.

#include "gui/state/pending_action.hpp"
#include "io/document.hpp"

#include <filesystem>
#include <string>
#include <string_view>

namespace qv::gui {

struct AppState;
class WindowControl;

namespace document_actions {

// The project file text of the built-in example project.
std::string_view example_project_text();

// The name Save as proposes: the project name trimmed and made safe as a file name ("Untitled"
// when that leaves nothing), then ".json".
std::string default_save_name(std::string_view project_name);

void run_file_command(AppState& state, PendingAction action, WindowControl& window);
void open_project_path(AppState& state, const std::filesystem::path& path);
void replace_project(AppState& state, Document document);
bool save_project(AppState& state, double time);
bool save_project_as(AppState& state, double time);
bool write_project(AppState& state, const std::filesystem::path& path, double time);

}  // namespace document_actions
}  // namespace qv::gui
