/*
 * Maps a button tone to its fill colour and the grid origin to its toolbar caption, without any
 * ImGui call.
 */
#include "gui/shell/widgets.hpp"

#include "gui/i18n/i18n.hpp"

#include <cmath>

namespace qv::gui {
namespace widgets {

Color tone_fill(ButtonTone tone, const UiPalette& palette) {
    switch (tone) {
        case ButtonTone::Primary: return palette.accent;
        case ButtonTone::Secondary: return palette.secondary_dimmed;
        case ButtonTone::Danger: break;
    }
    return palette.dark ? Color::hex(0xdc2626) : Color::hex(0xb91c1c);
}

}  // namespace widgets

namespace toolbar {

std::string grid_origin_label(double origin_x, double origin_y, bool picking) {
    std::string label = i18n::tr("toolbar-grid-origin");
    // Rounding residue such as 1e-15 still counts as the default origin; 1e-6 earns the asterisk.
    const bool moved = std::abs(origin_x) > 1e-12 || std::abs(origin_y) > 1e-12;
    if (moved || picking) label += "*";
    return label;
}

}  // namespace toolbar
}  // namespace qv::gui
