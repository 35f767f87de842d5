/*
 * Holds the decisions a frame makes apart from drawing: panel rectangles, theme checks, and what
 * requests, closes, exports and settings do to AppState. Nothing is kept here between calls; what
 * must last sits in AppState, so one step sets a flag or question and a later step or frame picks
 * it up. A window close is the longest path: handle_close_request may hold it back for a field
 * entry, for unsaved changes or for a running export, and the matching step later asks the window
 * to close again. That new request goes through the same checks, so close_confirmed and the export
 * job's state must be settled before it is made.
 */
#include "gui/app/frame.hpp"
#include "gui/app/document_actions.hpp"
#include "gui/app/exports.hpp"

#include "gui/actions/recovery_copy.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/platform/window.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qv::gui {
namespace {

// Exact comparison, field by field. A colour missing from this list could change without
// theme_needs_apply noticing, so a new one has to be added here too.
bool same_colors(const ThemeColors& a, const ThemeColors& b) {
    return a.primary == b.primary && a.secondary == b.secondary &&
           a.secondary_dimming == b.secondary_dimming && a.frames == b.frames && a.trusses == b.trusses &&
           a.supports == b.supports && a.loads == b.loads && a.nodes == b.nodes && a.deformed == b.deformed &&
           a.labels == b.labels && a.grid == b.grid;
}

// Never gives an inverted rectangle: x0 = 300 with x1 = 250 becomes zero width at 300.
// layout_panels relies on this when the window is too small for its panels.
Rect band(float x0, float y0, float x1, float y1) { return {{x0, y0}, {std::max(x0, x1), std::max(y0, y1)}}; }

// The close the export question held back goes ahead; the unsaved changes dealt with before
// count only for the model they were dealt with on.
void close_after_export(AppState& state, WindowControl& window) {
    // The question must be set, since it is dereferenced without a check; both callers test it
    // first. Taking it out also clears it, so it is no longer open when the close is requested
    // again.
    const ExportCloseQuestion question = *std::exchange(state.windows.export_close, std::nullopt);
    // With the confirmation withdrawn, handle_close_request asks about unsaved changes again if
    // the model is dirty.
    if (question.revision != state.model().revision()) state.close_confirmed = false;
    window.request_close();
}

}  // namespace

// Works inwards: `top` and `bottom` move as each bar takes its height, so the order of the blocks
// decides who sits outermost. What remains between them is the height of the side panels and the
// central area.
PanelLayout layout_panels(Rect screen, const BarHeights& bars, const PanelsState& panels) {
    PanelLayout out;
    float top = screen.min.y + std::max(bars.menu, 0.0f);
    float bottom = screen.max.y;
    const float left = screen.min.x;
    const float right = screen.max.x;

    const float toolbar = std::max(bars.toolbar, kMinBarHeight);
    out.toolbar = band(left, top, right, top + toolbar);
    top += toolbar;
    const float strip = std::max(bars.stage_strip, kMinBarHeight);
    out.stage_strip = band(left, top, right, top + strip);
    top += strip;

    const float status = std::max(bars.status, kMinBarHeight);
    out.status_bar = band(left, bottom - status, right, bottom);
    bottom -= status;
    // In a small window the bottom and side panels at their own sizes give way (down to their
    // smallest) so that the central area keeps half the window's height and width; a panel the
    // user sized keeps that size.
    const float keep_height =
        std::max(kMinCentralSize, 0.5f * screen.height() + 2.0f * std::max(bars.central_padding.y, 0.0f));
    // The padding is added on both sides so that the canvas, not the padded area, gets half: a
    // width of 1000 with padding 8 keeps 516.
    const float keep_width =
        std::max(kMinCentralSize, 0.5f * screen.width() + 2.0f * std::max(bars.central_padding.x, 0.0f));
    if (panels.bottom_open) {
        // With a window 600 high, no padding and 500 left between the bars, an unsized panel may
        // take 500 - 300 = 200, while one the user sized may take 500 - 64 = 436.
        const float keep = panels.bottom_sized ? kMinCentralSize : keep_height;
        // The floor keeps the upper bound from falling below kMinBottomHeight, as std::clamp needs
        // its bounds in order.
        const float room = std::max(bottom - top - keep, kMinBottomHeight);
        const float height = std::clamp(panels.bottom_height, kMinBottomHeight, room);
        out.bottom = band(left, bottom - height, right, bottom);
        bottom -= height;
    } else {
        out.bottom = band(left, bottom, right, bottom);
    }

    // The tree may take at most half of this room and the inspector what the tree leaves, but
    // neither limit goes below kMinSideWidth. Full widths are used here, not the animated ones, so
    // the limits hold still while a panel slides.
    const float room = std::max(right - left - kMinCentralSize, 0.0f);
    float tree = panels.tree_shown > 0.0f
                     ? std::clamp(panels.tree_width, kMinSideWidth, std::max(room * 0.5f, kMinSideWidth))
                     : 0.0f;
    float inspector = panels.inspector_shown > 0.0f ? std::clamp(panels.inspector_width, kMinSideWidth,
                                                                 std::max(room - tree, kMinSideWidth))
                                                    : 0.0f;
    // Those not sized by the user give way, down to their smallest: the project tree first, then
    // the inspector, whose fields need the room more.
    float excess =
        tree * panels.tree_shown + inspector * panels.inspector_shown - (right - left - keep_width);
    // `excess` is measured in drawn width, `width` is the full width, hence the division by
    // `shown`. With width 300, shown 0.5 and an excess of 40, the panel gives 80 and becomes 220;
    // it is drawn at 110 instead of 150, which is the 40 wanted.
    auto give_way = [&](float& width, float shown, bool sized) {
        if (sized || excess <= 0.0f || width <= 0.0f || shown <= 0.0f) return;
        const float given = std::min(width - kMinSideWidth, excess / shown);
        if (given <= 0.0f) return;
        width -= given;
        excess -= given * shown;
    };
    // In a window 1000 wide with padding 8 and both panels open at 300, the excess is 600 - 484 =
    // 116. The tree drops to 184, the inspector stays at 300 and the central area gets 516.
    give_way(tree, panels.tree_shown, panels.tree_sized);
    give_way(inspector, panels.inspector_shown, panels.inspector_sized);
    // Scaled only now, because the minimum width applies to the full width; a sliding panel may be
    // drawn narrower than that.
    tree *= panels.tree_shown;
    inspector *= panels.inspector_shown;
    out.tree = band(left, top, left + tree, bottom);
    out.inspector = band(right - inspector, top, right, bottom);
    out.central = band(left + tree, top, right - inspector, bottom);
    return out;
}

// At 60 frames a second a step is about 0.2, so a panel opens in about five frames. The clamping
// ends on exactly 0 or 1, which panels_animating depends on.
float animate_shown(float shown, bool open, float dt) {
    // A NaN, infinite or negative time step counts as no time passed, so it cannot spoil the
    // stored fraction.
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    const float step = dt / kPanelAnimationSeconds;
    return open ? std::min(shown + step, 1.0f) : std::max(shown - step, 0.0f);
}

// Exact float comparison works because animate_shown lands on the end values; a fraction stopping
// just short would keep the window repainting.
bool panels_animating(const PanelsState& panels) {
    return panels.tree_shown != (panels.tree_open ? 1.0f : 0.0f) ||
           panels.inspector_shown != (panels.inspector_open ? 1.0f : 0.0f);
}

bool wants_dark(ThemeMode mode, bool desktop_prefers_dark) {
    switch (mode) {
        case ThemeMode::Light: return false;
        case ThemeMode::Dark: return true;
        case ThemeMode::System: return desktop_prefers_dark;
    }
    // Reached only for a value outside the enumerators.
    return false;
}

AppliedAppearance theme_inputs(const AppSettings& settings, bool desktop_prefers_dark) {
    return {settings.appearance, settings.theme, wants_dark(settings.theme, desktop_prefers_dark)};
}

// Both palettes are compared, so editing the one not in use also applies the theme again. With
// nothing applied yet the answer is yes.
bool theme_needs_apply(const std::optional<AppliedAppearance>& applied, const AppliedAppearance& now) {
    if (!applied) return true;
    return applied->theme != now.theme || applied->dark != now.dark ||
           !same_colors(applied->appearance.light, now.appearance.light) ||
           !same_colors(applied->appearance.dark, now.appearance.dark);
}

void perform_bar_request(AppState& state, tools::ToolbarAction toolbar, tools::ToolbarAction strip,
                         double time) {
    using tools::ToolbarAction;
    const ToolbarAction request = toolbar != ToolbarAction::None ? toolbar : strip;
    if (request == ToolbarAction::None || state.blocking_window_open()) return;
    switch (request) {
        case ToolbarAction::Geometry:
        case ToolbarAction::Supports:
        case ToolbarAction::Loads:
        // The cast needs these four actions to have the same numeric values as their workflow
        // stages; renumbering either enum breaks it.
        case ToolbarAction::Results: state.set_workflow_stage(static_cast<WorkflowStage>(request)); break;
        case ToolbarAction::Solve: state.run_analysis(); break;
        case ToolbarAction::Undo:
            state.tools.load_drag.reset();  // the dragged load's snapshot belongs to the undone model
            report_history_step(state.messages, false, state.history.undo(state.model(), time));
            state.inspector.notice.reset();
            break;
        case ToolbarAction::Redo:
            // Dropped before the model changes, for the same reason as in Undo.
            state.tools.load_drag.reset();
            report_history_step(state.messages, true, state.history.redo(state.model(), time));
            state.inspector.notice.reset();
            break;
        case ToolbarAction::None: break;
    }
}

void perform_status_request(AppState& state, StatusRequest request) {
    switch (request) {
        case StatusRequest::ShowResults:
            state.panels.bottom_tab = BottomTab::Results;
            state.panels.bottom_open = true;
            break;
        case StatusRequest::ShowDiagnostics:
            state.panels.bottom_tab = BottomTab::Diagnostics;
            state.panels.bottom_open = true;
            break;
        case StatusRequest::FitView:
            if (state.view.view_3d)
                state.view.view3d.fit_pending = true;
            else
                state.view.fit_pending = true;
            break;
        case StatusRequest::OpenDisplayUnits: state.windows.units_window_open = true; break;
        case StatusRequest::OpenAnalysisSettings: state.windows.analysis_settings_window_open = true; break;
        case StatusRequest::CancelExport:
            // Only asks for the stop; the job stays in place until poll_export finds it finished
            // and takes its outcome.
            if (state.export_job) state.export_job->cancel();
            break;
    }
}

void perform_tree_request(AppState& state, qv::Vec2 point) {
    if (state.view.view_3d) {
        viewport3d::request_target(state.view.view3d, point.x, point.y);
    } else {
        state.view.pending_center = point;
    }
}

void perform_inspector_request(AppState& state, bool solve) {
    if (solve && !state.blocking_window_open()) state.run_analysis();
}

// Can run twice in one frame: at its start, and again after the central area changed the model's
// revision.
void poll_auto_solve(AppState& state, WindowControl& window, double now) {
    state.auto_solver.update(state.settings.auto_solve, state.model(), state.analysis, state.messages, window,
                             window.repaint_handle(), now);
}

void poll_export(AppState& state, WindowControl& window) {
    if (!state.export_job) return;
    if (!state.export_job->finished()) {
        // Besides showing progress, this brings the next poll, which is what notices the end of
        // the export.
        window.repaint_after(kExportRepaint);
        return;
    }
    // Taken before the close is looked at, so the outcome is handled whether or not a close is
    // waiting.
    const std::optional<ExportOutcome::Kind> kind = exports::take_outcome(state);
    if (!state.windows.export_close) return;
    // An empty kind is not a failure, so the close goes ahead then too.
    if (kind == ExportOutcome::Kind::Failed)
        drop_export_close(state);
    else
        close_after_export(state, window);
}

// The entry comes first because its commit may still change the model, and with it the answer to
// is_dirty. A request that matches no branch is left alone and the window closes.
void handle_close_request(AppState& state, WindowControl& window) {
    if (!window.close_requested()) return;
    if (state.entry.open) {
        window.cancel_close();
        state.entry.close_waiting = true;
    } else if (!state.close_confirmed && state.is_dirty()) {
        window.cancel_close();
        state.windows.pending_action = PendingAction::Quit;
    } else if (const ExportJob* job = state.export_job.get(); job && !job->finished() && !job->cancelling()) {
        window.cancel_close();
        // A repeated close request keeps the first question, with its revision and any choice to
        // wait.
        if (!state.windows.export_close)
            state.windows.export_close = ExportCloseQuestion{state.model().revision()};
    }
}

void apply_export_close_choice(AppState& state, ExportCloseChoice choice, WindowControl& window) {
    if (!state.windows.export_close) return;
    switch (choice) {
        case ExportCloseChoice::Wait: state.windows.export_close->waiting = true; break;
        case ExportCloseChoice::Stop:
            // Cancelled before the close is requested: handle_close_request holds back a close
            // while a running job is not cancelling.
            if (state.export_job) state.export_job->cancel();
            close_after_export(state, window);
            break;
        case ExportCloseChoice::KeepWorking: drop_export_close(state); break;
    }
}

void drop_export_close(AppState& state) {
    state.windows.export_close.reset();
    state.close_confirmed = false;
}

void run_waiting_actions(AppState& state, WindowControl& window, double time, bool refused) {
    // Both are emptied before anything runs, and also when the text was refused, so nothing left
    // over runs in a later frame.
    const std::vector<Command> commands = std::exchange(state.entry.waiting, {});
    const bool close = std::exchange(state.entry.close_waiting, false);
    if (refused) return;
    run_shortcut_commands(state, commands, window, time);
    if (!close) return;
    // Checked after the commands, since the commit or a command may have changed whether there is
    // anything to save.
    if (!state.close_confirmed && state.is_dirty())
        state.windows.pending_action = PendingAction::Quit;
    else
        window.request_close();
}

void apply_unsaved_choice(AppState& state, UnsavedChoice choice, WindowControl& window, double time) {
    const std::optional<PendingAction> action = state.windows.pending_action;
    // Cleared before the action runs, so that a new pending action set on the way is not wiped out
    // afterwards.
    state.windows.pending_action.reset();
    if (!action) return;
    switch (choice) {
        case UnsavedChoice::Save:
            if (document_actions::save_project(state, time, *action))
                document_actions::run_file_command(state, *action, window);
            break;
        case UnsavedChoice::Discard: document_actions::run_file_command(state, *action, window); break;
        case UnsavedChoice::Cancel: break;
    }
}

void record_history(AppState& state, double time) {
    // Set before recording and refreshed on each call, so the flag falls back to false once the
    // drag has ended.
    state.history.force_merge = state.tools.load_drag.has_value();
    state.history.record(state.model(), time);
}

void recovery_copy_step(AppState& state, double time, WindowControl& window) {
    const std::optional<double> wait =
        autosave_step(state.autosave, state.document, state.is_dirty(), time, state.services, state.messages);
    if (wait) window.repaint_after(*wait);
}

void update_title(AppState& state, WindowControl& window) {
    std::string title = state.title();
    if (title == state.window_title) return;
    window.set_title(title);
    // Moved from only after set_title has used it.
    state.window_title = std::move(title);
}

void after_settings_window(AppState& state, const SettingsWindowOutcome& outcome) {
    // Copied before the close check, so colour changes reach the view while the window is still
    // open; the settings are saved here only when it closes.
    state.view.appearance_light = state.settings.appearance.light;
    state.view.appearance_dark = state.settings.appearance.dark;
    i18n::set_language(state.settings.language.value_or(state.system_language));
    if (outcome.units_clicked) state.windows.units_window_open = true;
    if (!outcome.open || outcome.done_clicked) {
        state.windows.settings_window_open = false;
        save_settings_now(state);
    }
}

// `before` has to be read before the row is drawn, or an edit would compare equal to itself.
void after_paste_offset_row(AppState& state, qv::Vec2 before) {
    if (!(state.paste_offset == before)) state.paste_count = 0;
}

}  // namespace qv::gui
