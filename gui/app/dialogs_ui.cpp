// The unsaved-changes, save question, export close question, error and split members windows.

#include "gui/app/app_ui.hpp"
#include "gui/app/document_actions.hpp"
#include "gui/app/exports.hpp"
#include "gui/app/frame.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/ellipsis_ui.hpp"
#include "gui/shell/icons.hpp"
#include "gui/shell/layout_ui.hpp"
#include "gui/shell/widgets.hpp"
#include "gui/tools/reshape.hpp"
#include "io/errors.hpp"

#include <imgui.h>

#include <optional>

namespace qv::gui {
namespace {

// Auto-resize fits the window to its text and footer, and NoSavedSettings keeps ImGui from storing
// a position that the centring would override anyway.
constexpr ImGuiWindowFlags kDialogFlags = ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize |
                                          ImGuiWindowFlags_AlwaysAutoResize |
                                          ImGuiWindowFlags_NoSavedSettings;
// Shared by the shortening and the wrapping in wrapped_text; the two must use the same width, or
// the estimated line count no longer matches what is drawn.
constexpr float kTextWrap = 420.0f;

std::string with_icon(Icon icon, const char* id) { return icons::glyph_text(icon) + "  " + i18n::tr(id); }

// Windows without a close button, anchored at the centre of the application window.
template <class F>
void anchored_window(const char* title_id, const char* window_id, F&& content) {
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    // The pivot of one half puts the window's middle, not its corner, on the centre.
    // ImGuiCond_Always repeats this in each frame, so it stays centred when its content or the
    // main window changes size.
    ImGui::SetNextWindowPos(viewport->GetCenter(), ImGuiCond_Always, {0.5f, 0.5f});
    // ImGui derives the window's identity from the part after "###" alone, so a translated or
    // switched title still means the same window.
    layout::window(i18n::tr(title_id) + "###" + window_id, nullptr, kDialogFlags, content);
}

// A long text (a project name, a path in an error) keeps to what half the display shows.
void wrapped_text(const std::string& text) {
    const std::string shown = ellipsis::wrapped_for_display(text, kTextWrap, 0.5f);
    // The wrap position counts from the window's left edge, not from the cursor: with the cursor
    // at 8 the text wraps at 428. TextUnformatted keeps a percent sign in a path from being read
    // as a format.
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + kTextWrap);
    ImGui::TextUnformatted(shown.c_str());
    ImGui::PopTextWrapPos();
}

// The answer whose footer button was clicked this frame, if any.
template <class Answer>
std::optional<Answer> footer_answer(const DialogFooter& footer, Answer primary, Answer second, Answer third) {
    // This draws the footer as well as reading it, so a window body calls it once per frame.
    // Should several clicks be reported together, the first in this order wins.
    const FooterClicks clicks = widgets::dialog_footer(footer);
    if (clicks.primary) return primary;
    if (clicks.second) return second;
    if (clicks.third) return third;
    return std::nullopt;
}

}  // namespace

// The body only notes the choice; it is applied once the window has ended, so the project name and
// state read while drawing stay put until then.
void draw_unsaved_changes_window(AppState& state, WindowControl& window, double time) {
    std::optional<UnsavedChoice> choice;
    anchored_window("file-unsaved-title", "unsaved_changes", [&] {
        wrapped_text(i18n::tr_args("file-unsaved-text", {{"name", state.document.project.name}}));
        ImGui::Spacing();
        DialogFooter footer;
        footer.primary_caption = with_icon(Icon::Save, "file-unsaved-save");
        footer.second_caption = with_icon(Icon::X, "file-unsaved-cancel");
        footer.third_tone = ButtonTone::Danger;
        footer.third_caption = with_icon(Icon::Trash2, "file-unsaved-discard");
        choice = footer_answer(footer, UnsavedChoice::Save, UnsavedChoice::Cancel, UnsavedChoice::Discard);
    });
    if (choice) apply_unsaved_choice(state, *choice, window, time);
}

// Call only while a save question is set, since it is dereferenced unchecked. Without a click
// nothing is answered and the question stays for the next frame.
void draw_save_question_window(AppState& state, WindowControl& window, double time) {
    using Kind = SaveQuestion::Kind;
    // This reference is good only until the answer is carried out: answer_save_question takes the
    // question out of the state, so nothing may read it afterwards.
    const SaveQuestion& question = *state.windows.save_question;
    const std::string path = io::path_text(question.path);
    const bool exists = question.kind == Kind::Exists;
    std::optional<document_actions::SaveAnswer> answer;
    anchored_window(exists ? "file-exists-title" : "file-changed-title", "save_question", [&] {
        const char* text = question.kind == Kind::Changed   ? "file-changed-text"
                           : question.kind == Kind::Missing ? "file-missing-text"
                                                            : "file-exists-text";
        wrapped_text(i18n::tr_args(text, {{"path", path}}));
        ImGui::Spacing();
        DialogFooter footer;
        // Three captions for one answer: whichever kind is asked, the primary button leads to
        // SaveAnswer::Write, which writes to the question's path without asking again.
        const char* write = question.kind == Kind::Changed   ? "file-changed-overwrite"
                            : question.kind == Kind::Missing ? "file-missing-save"
                                                             : "file-exists-replace";
        footer.primary_caption = with_icon(Icon::Save, write);
        footer.second_caption = with_icon(Icon::X, "dialog-cancel");
        footer.third_caption = with_icon(Icon::SaveAll, "file-changed-save-as");
        using document_actions::SaveAnswer;
        answer = footer_answer(footer, SaveAnswer::Write, SaveAnswer::Cancel, SaveAnswer::SaveAs);
    });
    // A waiting action runs only if the file was really written: for a pending Quit, Write saves
    // and then quits, but a failed write leaves the application open. Save as may set a new
    // question that carries the same action on.
    if (answer) document_actions::answer_save_question(state, *answer, window, time);
}

void draw_export_question_window(AppState& state) {
    // Taken as a mutable reference because the Replace answer is recorded in the question itself.
    // The question must be set on entry.
    ExportQuestion& question = *state.windows.export_question;
    bool replace = false;
    bool cancel = false;
    anchored_window("file-exists-title", "export_question", [&] {
        wrapped_text(i18n::tr_args("export-exists-text", {{"path", io::path_text(question.path)}}));
        ImGui::Spacing();
        DialogFooter footer;
        footer.primary_caption = with_icon(Icon::Save, "file-exists-replace");
        footer.second_caption = with_icon(Icon::X, "dialog-cancel");
        const FooterClicks clicks = widgets::dialog_footer(footer);
        replace = clicks.primary;
        cancel = clicks.second;
    });
    // Replace only marks the question and leaves it in place for the export to act on. If its
    // export window is gone in the same frame, the reset below still drops it.
    if (replace) question.replace = true;
    // Without its window the question has nobody to go on with the export.
    const bool window_open = question.kind == ExportKind::Svg
                                 ? state.windows.export_svg_window.has_value()
                                 : state.windows.export_report_window.has_value();
    if (cancel || !window_open) state.windows.export_question.reset();
}

void draw_export_close_window(AppState& state, WindowControl& window) {
    const exports::ExportCloseView view = exports::export_close_view(state);
    std::optional<ExportCloseChoice> choice;
    anchored_window("export-close-title", "export_close", [&] {
        wrapped_text(view.text);
        ImGui::Spacing();
        DialogFooter footer;
        // While the view is already waiting, the primary caption stays empty, leaving only the
        // choices to keep working or to stop.
        if (!view.waiting) footer.primary_caption = with_icon(Icon::LogOut, "export-close-wait");
        footer.second_caption = with_icon(Icon::X, "export-close-keep");
        footer.third_tone = ButtonTone::Danger;
        footer.third_caption = with_icon(Icon::Square, "export-close-stop");
        choice = footer_answer(footer, ExportCloseChoice::Wait, ExportCloseChoice::KeepWorking,
                               ExportCloseChoice::Stop);
    });
    if (choice) apply_export_close_choice(state, *choice, window);
}

void draw_error_window(AppState& state) {
    bool ok = false;
    anchored_window("file-error-title", "error_window", [&] {
        wrapped_text(*state.windows.error_text);
        ImGui::Spacing();
        DialogFooter footer;
        footer.primary_caption = with_icon(Icon::Check, "file-error-ok");
        ok = widgets::dialog_footer(footer).primary;
    });
    // Cleared after the window has ended, because the body reads the text through the optional.
    // Until OK is clicked, a later failure replaces the text shown.
    if (ok) state.windows.error_text.reset();
}

void draw_split_window(AppState& state) {
    // Collected anew in each frame, so the window follows the selection while it is open and
    // closes itself once no member is selected.
    const std::vector<MemberId> members = tools::reshape::selected_members(state.selection);
    if (members.empty()) {
        state.windows.split_window_open = false;
        return;
    }
    bool open = true;
    bool done = false;
    layout::option_window(i18n::tr("split-title") + "###split_members", &open, [&] {
        const tools::reshape::SplitRow row = tools::reshape::split_count_field(
            state.model(), members, state.document.project.display_units.length);
        // The field and the split get the same member list, so the number of parts applies to
        // exactly the members it was shown for. The split button sits in this row, which is why
        // the footer offers only Cancel.
        if (row.split_pressed) {
            tools::reshape::split_selected(state.model(), state.selection, members, row.parts,
                                           state.messages);
            done = true;
        }
        ImGui::Spacing();
        DialogFooter footer;
        footer.second_caption = with_icon(Icon::X, "dialog-cancel");
        if (widgets::dialog_footer(footer).second) done = true;
    });
    // The close box clears `open`, while a split or Cancel sets `done`; any of them ends the
    // window, and only the split has touched the model.
    if (!open || done) state.windows.split_window_open = false;
}

}  // namespace qv::gui
