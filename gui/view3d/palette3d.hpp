#pragma once
// The colours the 3D view paints with: the canvas palette's slots it reads, plus its own.

#include "gui/shell/color.hpp"
#include "gui/shell/theme.hpp"

#include <optional>

namespace qv::viewport3d {

struct View3dColors {
    gui::Color background;  // also the fill of release markers
    gui::Color grid_minor;
    gui::Color grid_major;
    gui::Color axis_x;
    gui::Color axis_y;
    gui::Color axis_z;
    gui::Color info;
    gui::Color frames;  // wireframe edges, ghost, release markers
    gui::Color centerline;
    gui::Color node;
    gui::Color support;
    gui::Color label;
    gui::Color label_box;
    gui::Color hovered;
    gui::Color selected;
    gui::Color deformation_badge;
    gui::Color profile_badge;
    gui::Color member_fill;  // members whose section has no display colour

    friend bool operator==(const View3dColors&, const View3dColors&) = default;
};

// The base colours of the light or the dark theme.
View3dColors default_colors(bool dark);
// The slots of a canvas palette (with the user's overrides applied) and the view's own colours.
View3dColors colors_from_palette(const gui::CanvasPalette& palette, bool dark);

// The highlight of an object: selected, else hovered, else none.
std::optional<gui::Color> highlight(const View3dColors& colors, bool selected, bool hovered);

}  // namespace qv::viewport3d
