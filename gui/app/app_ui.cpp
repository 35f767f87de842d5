#include "gui/app/app.hpp"

#include "gui/platform/desktop_theme.hpp"
#include "gui/shell/theme_ui.hpp"

namespace qv::gui {
namespace {

class QuillvaneApp final : public Application {
public:
    explicit QuillvaneApp(const StartOptions& options) : state_(create_state(options)) {}

    void frame(WindowControl& window) override { run_frame(state_, window, desktop_.poll_prefers_dark()); }

    void on_exit() override {
        state_.auto_solver.shut_down();
        clear_autosave(state_.autosave);
        save_settings_now(state_);
    }

private:
    // The fonts come first, before anything else of the state is built.
    static AppState create_state(const StartOptions& options) {
        theme::install_fonts();
        return AppState::create(options);
    }

    platform::DesktopTheme desktop_;
    AppState state_;
};

}  // namespace

std::unique_ptr<Application> make_application(StartOptions options) {
    return std::make_unique<QuillvaneApp>(options);
}

}  // namespace qv::gui
