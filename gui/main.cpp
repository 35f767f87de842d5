// Program entry: logging, the start line, the optional project path, then the window.

#include "gui/app/app_state.hpp"
#include "gui/platform/logging.hpp"
#include "gui/platform/window.hpp"
#include "gui/shell/app_icon.hpp"

#include <spdlog/spdlog.h>

#include <cstdio>
#include <optional>
#include <string>

int main(int argc, char** argv) {
    qv::gui::logging::setup();
    qv::gui::logging::get("quillvane")->info("starting Quillvane 0.1.0");

    std::optional<std::string> project_path;
    if (argc > 1) project_path = std::string(argv[1]);

    qv::gui::WindowOptions options;
    // The empty icon when decoding fails (the decoder has logged why).
    const auto icon = qv::gui::app_icon::decode_app_icon();
    options.icon.width = static_cast<int>(icon->width);
    options.icon.height = static_cast<int>(icon->height);
    options.icon.rgba = icon->rgba;
    auto result = qv::gui::run_window(options, [path = std::move(project_path)]() mutable {
        return qv::gui::make_app_state(std::move(path));
    });
    if (!result) {
        std::fprintf(stderr, "Error: %s\n", result.error().c_str());
        return 1;
    }
    return 0;
}
