#include "gui/app/app.hpp"

#include "gui/platform/desktop_theme.hpp"

namespace qv::gui {
namespace {

class QuillvaneApp final : public Application {
public:
    explicit QuillvaneApp(const StartOptions& options) : state_(AppState::create(options)) {}

    void frame(WindowControl& window) override { run_frame(state_, window, desktop_.poll_prefers_dark()); }

    void on_exit() override {
        clear_autosave(state_.autosave);
        save_settings_now(state_);
    }

private:
    platform::DesktopTheme desktop_;
    AppState state_;
};

}  // namespace

std::unique_ptr<Application> make_application(StartOptions options) {
    return std::make_unique<QuillvaneApp>(options);
}

}  // namespace qv::gui
