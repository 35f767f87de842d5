/*
 * Supplies the colours the 3D view draws with. A fixed base set is chosen by theme, and the slots
 * that a canvas palette also has are copied over it. The highlight of an object is looked up in
 * the finished set.
 */
#include "gui/view3d/palette3d.hpp"

namespace qv::viewport3d {
namespace {

// Each cast keeps the low eight bits, so the bytes come out from the top down: 0x171a1ddc gives
// 0x17, 0x1a, 0x1d and 0xdc.
constexpr gui::Color rgba(std::uint32_t rrggbbaa) {
    return {static_cast<std::uint8_t>(rrggbbaa >> 24), static_cast<std::uint8_t>(rrggbbaa >> 16),
            static_cast<std::uint8_t>(rrggbbaa >> 8), static_cast<std::uint8_t>(rrggbbaa)};
}

}  // namespace

View3dColors default_colors(bool dark) {
    // The values are positional and must follow the field order of View3dColors; a field moved
    // there shifts colours without a compile error.
    if (dark)
        return {rgba(0x1b1e22ff), rgba(0x262a2fff), rgba(0x363b42ff), rgba(0xdc5f55ff), rgba(0x5fb969ff),
                rgba(0x6ea0ffff), rgba(0x8c929aff), rgba(0x60a5faff), rgba(0x7dd3fcff), rgba(0xd8dee4ff),
                rgba(0x34d399ff), rgba(0xaab2bcff), rgba(0x171a1ddc), rgba(0x5aaaffff), rgba(0xffaa3cff),
                rgba(0xf078dcff), rgba(0xfbbf24ff), rgba(0x96a0acff)};
    return {rgba(0xfafaf8ff), rgba(0xeaebedff), rgba(0xd6d8dcff), rgba(0xbe3c32ff), rgba(0x328c41ff),
            rgba(0x325fcdff), rgba(0x6e737aff), rgba(0x2563ebff), rgba(0x3882beff), rgba(0x222c38ff),
            rgba(0x059669ff), rgba(0x464e5aff), rgba(0xd8d8d6dc), rgba(0x1e78dcff), rgba(0xdc6e00ff),
            rgba(0xcc33aaff), rgba(0xb45309ff), rgba(0xaab4c0ff)};
}

View3dColors colors_from_palette(const gui::CanvasPalette& p, bool dark) {
    // The defaults remain in force for axis_z, profile_badge and member_fill, which nothing below
    // assigns.
    View3dColors c = default_colors(dark);
    c.background = p.background;
    c.grid_minor = p.grid_minor;
    c.grid_major = p.grid;
    c.axis_x = p.axis_x;
    c.axis_y = p.axis_y;
    c.info = p.caption;
    c.frames = p.frames;
    c.centerline = p.trusses;
    c.node = p.nodes;
    c.support = p.supports;
    c.label = p.labels;
    c.label_box = p.label_background;
    c.hovered = p.hover;
    c.selected = p.selection;
    c.deformation_badge = p.deformed;
    return c;
}

std::optional<gui::Color> highlight(const View3dColors& colors, bool selected, bool hovered) {
    if (selected) return colors.selected;
    if (hovered) return colors.hovered;
    return std::nullopt;
}

}  // namespace qv::viewport3d
