/*
 * Provides an Application whose update covers the main viewport's work area with one undecorated,
 * empty root window. The constructor installs the fonts, so they are in place before the first
 * update draws.
 */
#include "gui/app/app_state.hpp"

#include "gui/shell/theme_ui.hpp"

#include <imgui.h>

namespace qv::gui {
namespace {

class AppState final : public Application {
public:
    explicit AppState(std::optional<std::string> project_path) : project_path_(std::move(project_path)) {
        theme::install_fonts();
    }

    void update() override {
        const ImGuiViewport* viewport = ImGui::GetMainViewport();
        // Position and size hold only for the next Begin, so setting them in each update lets the
        // root window follow a resized viewport.
        ImGui::SetNextWindowPos(viewport->WorkPos);
        ImGui::SetNextWindowSize(viewport->WorkSize);
        ImGui::Begin(
            "##root", nullptr,
            ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
        ImGui::End();
    }

    std::string window_title() const override { return "Untitled — Quillvane"; }

private:
    std::optional<std::string> project_path_;
};

}  // namespace

std::unique_ptr<Application> make_app_state(std::optional<std::string> project_path) {
    return std::make_unique<AppState>(std::move(project_path));
}

}  // namespace qv::gui
