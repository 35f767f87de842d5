/*
 * Turns the state into plain values that the bottom panel can draw, without calling the toolkit:
 * tab labels, problem badges, message rows and menu labels. The one function here that changes the
 * state is the click on a diagnostic, which moves the selection and the view. Glyphs come in from
 * the caller, and an empty glyph leaves just the text.
 */
#include "gui/app/bottom_panel.hpp"

#include "gui/i18n/i18n.hpp"
#include "gui/shell/theme.hpp"

#include <cmath>
#include <limits>

namespace qv::gui {
namespace {

// Counts above the signed 64-bit maximum are held at that maximum, since a plain cast would turn
// them negative.
std::int64_t capped(std::uint64_t count) {
    constexpr auto max = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    return static_cast<std::int64_t>(count > max ? max : count);
}

// Until the icon font is installed a missing glyph leaves the text alone.
std::string join_icon(const std::string& glyph, const std::string& text) {
    return glyph.empty() ? text : glyph + "  " + text;
}

}  // namespace

// The dark theme gets the lighter shade and the light theme the darker one; badges and message
// tags share these colours.
Color error_colour(bool dark) { return dark ? Color::hex(0xf87171) : Color::hex(0xb91c1c); }
Color warning_colour(bool dark) { return dark ? Color::hex(0xfbbf24) : Color::hex(0xb45309); }

BottomPanelModel build_bottom_panel(AppState& state, const std::array<std::string, 3>& glyphs, bool dark) {
    BottomPanelModel model;
    const char* ids[3] = {"tab-messages", "tab-results", "tab-diagnostics"};
    for (std::size_t i = 0; i < 3; ++i) {
        // The index doubles as the enum value, so the ids, the glyphs and BottomTab must keep the
        // same order.
        const auto tab = static_cast<BottomTab>(i);
        model.tabs[i] = {tab, join_icon(glyphs[i], i18n::tr(ids[i])), state.panels.bottom_tab == tab};
    }
    const ProblemCounts counts = diagnostics::counts(state.analysis, state.model(), state.validation);
    for (const auto& [count, fill] :
         {std::pair{counts.errors, error_colour(dark)}, std::pair{counts.warnings, warning_colour(dark)}}) {
        // With 0 errors and 3 warnings the only badge is " 3 " in the warning colour, while the
        // hint below still names both counts.
        if (count == 0) continue;
        model.badges.push_back({" " + std::to_string(count) + " ", fill, theme::contrast_text_color(fill)});
    }
    model.badge_hint = i18n::tr_args(
        "tab-diagnostics-counts", {{"errors", capped(counts.errors)}, {"warnings", capped(counts.warnings)}});
    return model;
}

// The row points at the message's text and does not copy it, so the message must outlive the row.
MessageRow message_row(const Message& message, const std::array<std::string, 3>& glyphs, bool dark) {
    switch (message.severity) {
        case Severity::Info: return {join_icon(glyphs[0], i18n::tr("log-info")), std::nullopt, &message.text};
        case Severity::Warning:
            return {join_icon(glyphs[1], i18n::tr("log-warning")), warning_colour(dark), &message.text};
        case Severity::Error:
            return {join_icon(glyphs[2], i18n::tr("log-error")), error_colour(dark), &message.text};
    }
    // Reached only for a value outside the three severities; the text pointer is then null.
    return {};
}

void focus_diagnostic(AppState& state, const EntityRef& entity) {
    const auto target = diagnostics::row_target(state.model(), entity.kind, entity.id);
    // An entity without a target leaves both selection and view untouched.
    if (!target) return;
    state.selection.select_only(target->item);
    if (state.view.view_3d) {
        viewport3d::request_target(state.view.view3d, target->point.x, target->point.y);
    } else {
        // The 2D view is not moved here; the point is left in the view state as a pending centre.
        state.view.pending_center = target->point;
    }
}

std::string history_menu_label(const std::string& glyph, const char* id_with, const char* id_without,
                               const std::optional<std::string>& description, const char* shortcut) {
    // The description picks the text: with one, id_with is filled in through "what"; without one,
    // id_without is used as it stands. The tab character then parts the label from the shortcut.
    const std::string text =
        description ? i18n::tr_args(id_with, {{"what", *description}}) : i18n::tr(id_without);
    return join_icon(glyph, text) + "\t" + shortcut;
}

}  // namespace qv::gui
