#pragma once
// The Settings window without the toolkit: its tabs, the colour rows and their defaults, the
// swatch tables, the live canvas preview painted into a rectangle, and what the frame does after
// the window.

#include "gui/app/app_state.hpp"
#include "gui/app/settings.hpp"
#include "gui/shell/painter.hpp"
#include "gui/shell/theme.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace qv::gui::settings_window {

enum class SettingsTab : std::uint8_t { General = 0, CanvasColors = 1, ButtonsUi = 2 };

// The id under which the current tab is kept in the window's widget memory.
inline constexpr std::string_view kTabMemoryId = "settings_active_tab";
inline constexpr float kMinWidth = 460.0f;

struct CanvasColorRow {
    std::string_view label_id;
    std::optional<RgbColor> ThemeColors::*override_field;
    Color CanvasPalette::*base;
};
inline constexpr std::array<CanvasColorRow, 8> kCanvasColorRows{{
    {"settings-frames", &ThemeColors::frames, &CanvasPalette::frames},
    {"settings-trusses", &ThemeColors::trusses, &CanvasPalette::trusses},
    {"settings-supports", &ThemeColors::supports, &CanvasPalette::supports},
    {"settings-loads", &ThemeColors::loads, &CanvasPalette::loads},
    {"settings-nodes", &ThemeColors::nodes, &CanvasPalette::nodes},
    {"settings-deformed", &ThemeColors::deformed, &CanvasPalette::deformed},
    {"settings-labels", &ThemeColors::labels, &CanvasPalette::labels},
    {"settings-grid", &ThemeColors::grid, &CanvasPalette::grid},
}};

// The colours the button rows show and mark while no override is set.
inline constexpr RgbColor kPrimaryDefault{0x25, 0x63, 0xeb};
constexpr RgbColor secondary_default(bool dark) {
    return dark ? RgbColor{0x94, 0xa3, 0xb8} : RgbColor{0x47, 0x55, 0x69};
}
inline constexpr std::array<RgbColor, 7> kPrimarySwatches{{{0x25, 0x63, 0xeb},
                                                           {0x4f, 0x46, 0xe5},
                                                           {0x0d, 0x94, 0x88},
                                                           {0x05, 0x96, 0x69},
                                                           {0xd9, 0x77, 0x06},
                                                           {0xe1, 0x1d, 0x48},
                                                           {0x33, 0x41, 0x55}}};
inline constexpr std::array<RgbColor, 7> kSecondarySwatches{{{0x64, 0x74, 0x8b},
                                                             {0x47, 0x55, 0x69},
                                                             {0x71, 0x71, 0x7a},
                                                             {0x38, 0x82, 0xbe},
                                                             {0x4d, 0x7c, 0x68},
                                                             {0x78, 0x71, 0x6c},
                                                             {0x6d, 0x6a, 0x9e}}};

// The colour set the colour tabs edit: the dark one while the interface is dark.
ThemeColors& edited_colors(AppSettings& settings, bool dark);

// The colour a row shows: the override, else the default.
RgbColor effective(const std::optional<RgbColor>& override_color, RgbColor default_color);
RgbColor rgb_of(Color color);

// Every setting at its default ("Reset all to defaults").
void reset_all(AppSettings& settings);

// The preview area: the available width but at least 320 px, 86 px high.
Vec2 preview_size(float available_width);
// The live drawing of the Canvas colors tab inside `area`.
void paint_canvas_preview(Painter& painter, Rect area, const CanvasPalette& palette);

// What the frame does after the window: the appearance copies of the view state, the language,
// the display units request, and closing with a save.
struct AfterWindow {
    bool still_open = true;  // the close button was not used
    bool done = false;
    bool units_request = false;
};
void after_window(AppState& state, const AfterWindow& outcome);

}  // namespace qv::gui::settings_window
