#include "gui/app/app_ui.hpp"

#include "gui/app/exports.hpp"
#include "gui/logging/logging.hpp"
#include "gui/platform/desktop_theme.hpp"
#include "gui/platform/services.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/font_cache.hpp"
#include "gui/shell/theme_ui.hpp"
#include "gui/shell/ui_recorder_log.hpp"

#include <spdlog/spdlog.h>

namespace qv::gui {
namespace {

class QuillvaneApp final : public Application {
public:
    explicit QuillvaneApp(StartOptions options) : state_(create_state(with_services(std::move(options)))) {}

    void frame(WindowControl& window) override {
        const bool log_ui = ui_log_->should_log(spdlog::level::debug);
        shell_context().recorder = log_ui ? &recorder_ : nullptr;
        recorder_.begin_frame();
        run_frame(state_, window, desktop_.poll_prefers_dark());
        if (!log_ui) return;
        for (const std::string& line : recorder_log_.changed_lines(recorder_.widgets()))
            ui_log_->debug("{}", line);
        ui_log_->flush();
    }

    void on_exit() override {
        // An export still running is stopped, and the log says so.
        exports::stop_at_exit(state_);
        state_.auto_solver.shut_down();
        clear_autosave(state_.autosave);
        save_settings_now(state_);
    }

private:
    // The fonts come first, before anything else of the state is built: the atlas the window
    // built while it opened, else one read from the user's cache directory or built here.
    static AppState create_state(const StartOptions& options) {
        theme::install_fonts(fonts::cache_path());
        return AppState::create(options);
    }
    StartOptions with_services(StartOptions options) {
        const Services services = system_.services();
        options.services = DocumentServices{&services.dialogs, services.temp_directory, services.pid};
        return options;
    }

    SystemServices system_;  // before the state, which keeps its dialogs
    platform::DesktopTheme desktop_;
    AppState state_;
    // The recorded widgets go to the log for scripted runs while "quillvane::ui" logs debug lines.
    std::shared_ptr<spdlog::logger> ui_log_ = logging::get("quillvane::ui");
    UiRecorder recorder_;
    UiRecorderLog recorder_log_;
};

}  // namespace

std::unique_ptr<Application> make_application(StartOptions options) {
    return std::make_unique<QuillvaneApp>(std::move(options));
}

}  // namespace qv::gui
