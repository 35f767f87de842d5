#pragma once
// The two ways the desktop file dialogs are served, exposed for tests: the file-chooser portal
// (org.freedesktop.portal.FileChooser over the D-Bus session bus) and the zenity program.

#include "gui/platform/services.hpp"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qv::gui::platform {

struct DialogRequest {
    bool save = false;
    FileFilter filter;
    std::string default_name;  // save dialogs only
};

enum class DialogOutcome : std::uint8_t {
    Picked,
    Cancelled,
    Unavailable,  // nothing answered: no bus, no portal, no program
};

struct DialogAnswer {
    DialogOutcome outcome = DialogOutcome::Unavailable;
    std::filesystem::path path;  // when picked
};

// Asks the portal on the session bus named by DBUS_SESSION_BUS_ADDRESS (never autolaunched),
// with `token` as the request's handle token; blocks until the request's Response signal. A
// response of 0 picks the first URI; any other response cancels.
DialogAnswer portal_file_dialog(const DialogRequest& request, const std::string& token);

// Runs zenity --file-selection found on PATH, without a shell; exit status 0 picks the printed
// path, 1 cancels, anything else (or no program) is unavailable.
DialogAnswer zenity_file_dialog(const DialogRequest& request);
// Its arguments after the program name.
std::vector<std::string> zenity_arguments(const DialogRequest& request);

// The local path of a "file://" URI with its percent escapes decoded; none for other schemes,
// hosts other than empty or "localhost", bad escapes, or an empty or relative path.
std::optional<std::filesystem::path> file_uri_path(std::string_view uri);

// The portal first, then zenity; a warning when neither answers.
DialogAnswer desktop_file_dialog(const DialogRequest& request, const std::string& token);

}  // namespace qv::gui::platform
