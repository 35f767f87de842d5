#pragma once
// The document actions: New, Open, the built-in example and Quit, Save and Save as, opening a
// given path, and the installation of a new document with the reset of everything that
// belonged to the old one. The application state's members of the same names call these.

#include "gui/state/pending_action.hpp"
#include "io/document.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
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
// Opens a project file. A recovery copy (recovery_copy_owner knows its name) becomes the
// recovered project instead: the path of the one project it belongs to (none for an untitled one
// or when that is not certain), marked as changed, the copy remembered until the project is
// saved, when it is deleted.
void open_project_path(AppState& state, const std::filesystem::path& path);
void replace_project(AppState& state, Document document);
// Announces, once at start-up, the untitled recovery copies that ended runs left behind.
void announce_orphaned_copies(AppState& state);

// Save and Save as; true when the project was written now. A save that needs an answer first
// (the file changed or vanished on disk since it was read or written; a file the document never
// read or wrote is at its path; Save as added the extension and that file exists) writes nothing,
// opens the save question with `then`, the document action to run once the project is written,
// and returns false. Save as of recovered work without a file proposes the name of the file its
// copy was named after.
bool save_project(AppState& state, double time, std::optional<PendingAction> then = std::nullopt);
bool save_project_as(AppState& state, double time, std::optional<PendingAction> then = std::nullopt);
// Writes the document to the path, with no question, and records the save.
bool write_project(AppState& state, const std::filesystem::path& path, double time);

enum class SaveAnswer : std::uint8_t {
    Write = 0,   // overwrite, save anyway, replace
    SaveAs = 1,  // choose another file
    Cancel = 2,
};
// Carries out the answer to the open save question and closes it; a save it completes runs the
// waiting document action.
void answer_save_question(AppState& state, SaveAnswer answer, WindowControl& window, double time);

}  // namespace document_actions
}  // namespace qv::gui
