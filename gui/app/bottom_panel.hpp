#pragma once
// The bottom panel's view model: the tab strip, the problem-count badges and the rows of the
// Messages tab, and what a click on a diagnostic row does.

#include "gui/app/app_state.hpp"
#include "gui/shell/color.hpp"
#include "gui/state/messages.hpp"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace qv::gui {

struct BottomTabLabel {
    BottomTab tab = BottomTab::Messages;
    std::string label;  // icon glyph, two blanks, text
    bool selected = false;
};

struct CountBadge {
    std::string text;  // the count with a blank on each side
    Color fill;
    Color text_color;
};

struct BottomPanelModel {
    std::array<BottomTabLabel, 3> tabs;
    std::vector<CountBadge> badges;  // errors first, then warnings; only counts above 0
    std::string badge_hint;          // "1 error, 3 warnings"
};

// Icon glyphs are passed in: `glyphs` for message-square, table and stethoscope.
BottomPanelModel build_bottom_panel(AppState& state, const std::array<std::string, 3>& glyphs, bool dark);

// One row of the Messages tab: the tag in the severity's colour, then the text.
struct MessageRow {
    std::string tag;              // icon glyph, two blanks, translated word
    std::optional<Color> colour;  // none: the theme's normal text colour
    const std::string* text = nullptr;
};

// `glyphs`: info, triangle-alert, circle-x.
MessageRow message_row(const Message& message, const std::array<std::string, 3>& glyphs, bool dark);

// The problem colours of the two themes.
Color error_colour(bool dark);
Color warning_colour(bool dark);

// A click on a diagnostic row: the selection becomes its target and the active view is asked
// to show the point (in 3D only when both coordinates are finite).
void focus_diagnostic(AppState& state, const EntityRef& entity);

// The Edit menu's Undo and Redo labels: icon, two blanks, the text with or without the entry's
// description, a tab and the shortcut.
std::string history_menu_label(const std::string& glyph, const char* id_with, const char* id_without,
                               const std::optional<std::string>& description, const char* shortcut);

}  // namespace qv::gui
