/*
 * Draws a section's outline into a canvas rectangle, either as a full preview with centroid lines
 * and dimensions or as a bare thumbnail. Both entry points take the outline from section_outlines
 * and fit it with fit_outline, and that one transform then places the polygons, the centroid and
 * the dimensions alike. The preview paints the outline first and the lines and texts over it.
 * Without an outline or a fit it writes a centred message, while the thumbnail draws nothing.
 */
#include "gui/canvas/section_preview.hpp"

#include "gui/canvas/screen_geometry.hpp"
#include "gui/i18n/i18n.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace qv::gui::viewport::canvas {
namespace {

constexpr double kMinExtent = 0x1p-150;
constexpr float kTextSize = 11.0f;
// How far a dimension line's end slash reaches across the line, with half its stroke.
constexpr float kSlashReach = 4.0f * 0.70710678f + 0.7f;
constexpr float kMessageSize = 13.0f;
constexpr std::uint32_t kDigits = 4;

std::vector<Vec2> placed(const OutlinePolygon& polygon, const OutlineTransform& transform) {
    std::vector<Vec2> points;
    points.reserve(polygon.size());
    for (const OutlinePoint& p : polygon) points.push_back(transform.apply(p));
    return points;
}

// The outline's bounding box on screen.
struct ScreenBox {
    float left, right, top, bottom;
};

// Section y grows upwards and screen y downwards, so the upper bound gives `top`, the smaller
// screen value. The painters below rely on that when they subtract from top and add to bottom.
ScreenBox screen_box(const SectionOutline& outline, const OutlineTransform& transform) {
    const Vec2 lower_left = transform.apply(outline.bounds.min);
    const Vec2 upper_right = transform.apply(outline.bounds.max);
    return {lower_left.x, upper_right.x, upper_right.y, lower_left.y};
}

void paint_centroid(Painter& painter, const SectionOutline& outline, const OutlineTransform& transform,
                    const ScreenBox& box, const SectionPreviewColors& colors, const DisplayUnits& units) {
    const Vec2 c = transform.apply(outline.centroid);
    const Stroke stroke{1.0f, colors.centroid};
    painter.dashed_line({box.left - 8.0f, c.y}, {box.right + 8.0f, c.y}, stroke, 5.0f, 3.0f);
    painter.dashed_line({c.x, box.bottom + 8.0f}, {c.x, box.top - 8.0f}, stroke, 5.0f, 3.0f);
    const double height = outline.bounds.max.y - outline.bounds.min.y;
    const double centroid_height = outline.centroid.y - outline.bounds.min.y;
    // The height is written only when the centroid is off the middle. The tolerance is relative to
    // the section height, so rounding in a symmetric section does not bring up the text, whatever
    // the section's size.
    if (std::abs(centroid_height - height / 2.0) > height * 1e-9) {
        const std::string text =
            "y_c = " + units::format_significant_with_unit(units.section_dimension, kDigits, centroid_height);
        // The text starts at the left end of the horizontal line and stands 2 px above it.
        painter.text({box.left - 8.0f, c.y - 2.0f}, text, TextStyle{kTextSize, colors.centroid, Align{0, 2}});
    }
}

void paint_dimension(Painter& painter, const SectionDimension& dimension, const OutlineTransform& transform,
                     const ScreenBox& box, const SectionPreviewColors& colors, const DisplayUnits& units) {
    const Stroke stroke{1.0f, colors.dimension};
    const std::string text =
        dimension.label + " = " +
        units::format_significant_with_unit(units.section_dimension, kDigits, dimension.value);
    const Vec2 from = transform.apply(dimension.from);
    const Vec2 to = transform.apply(dimension.to);
    // Levels stack dimensions outwards from the outline: level 0 lies 14 px out, level 1 30 px,
    // level 2 46 px.
    const float offset = 14.0f + 16.0f * static_cast<float>(dimension.level);
    // Draws the dimension line at its moved place with an extension line from each measured point,
    // and returns the middle of the line, where the text is anchored.
    auto side = [&](Vec2 moved_from, Vec2 moved_to) {
        for (const auto& [feature, moved] : {std::pair{from, moved_from}, std::pair{to, moved_to}}) {
            // The extension line starts 3 px from the measured point to leave a gap at the
            // outline. If both points coincide, unit gives zero and the line has no length.
            const Vec2 start = feature + unit(moved - feature) * 3.0f;
            painter.line(start, moved, stroke);
        }
        paint_dimension_line(painter, stroke, moved_from, moved_to);
        return (moved_from + moved_to) * 0.5f;
    };
    // A text longer than its line runs past the slashes at its ends: its gap then counts from
    // their tips (half the slash across the line, and half its stroke).
    const float text_length = painter.measure_text(text, kTextSize, 0.0f).x;
    // The reach is about 3.5 px, so a base gap of 3 px grows to about 6.5 px when the text is
    // longer than its line.
    auto gap = [&](float base, float line_length) {
        return text_length > line_length ? base + kSlashReach : base;
    };
    switch (dimension.placement) {
        case DimensionPlacement::Below: {
            // Measured from the outline's box and not from the two points, so dimensions of one
            // level line up even where their points lie at different heights.
            const float y = box.bottom + offset;
            const Vec2 mid = side({from.x, y}, {to.x, y});
            painter.text({mid.x, mid.y + gap(3.0f, std::fabs(to.x - from.x))}, text,
                         TextStyle{kTextSize, colors.dimension, Align{1, 0}});
            break;
        }
        case DimensionPlacement::Above: {
            const float y = box.top - offset;
            const Vec2 mid = side({from.x, y}, {to.x, y});
            painter.text({mid.x, mid.y - gap(3.0f, std::fabs(to.x - from.x))}, text,
                         TextStyle{kTextSize, colors.dimension, Align{1, 2}});
            break;
        }
        case DimensionPlacement::Left: {
            const float x = box.left - offset;
            const Vec2 mid = side({x, from.y}, {x, to.y});
            TextStyle style{kTextSize, colors.dimension, Align{2, 1}};
            style.rotated = true;
            // The rotated text runs along the vertical line, so its unrotated length is compared
            // with the line's height.
            painter.text({mid.x - gap(2.0f, std::fabs(to.y - from.y)), mid.y}, text, style);
            break;
        }
        case DimensionPlacement::Right: {
            const float x = box.right + offset;
            const Vec2 mid = side({x, from.y}, {x, to.y});
            TextStyle style{kTextSize, colors.dimension, Align{0, 1}};
            style.rotated = true;
            painter.text({mid.x + gap(2.0f, std::fabs(to.y - from.y)), mid.y}, text, style);
            break;
        }
        case DimensionPlacement::Across: {
            // Drawn directly between the measured points, without offset or extension lines.
            paint_dimension_line(painter, stroke, from, to);
            const Vec2 direction = unit(to - from);
            // The text continues beyond `to`: it starts there when the line runs to the right or
            // straight up or down, and ends there when the line runs to the left.
            const Align align{static_cast<std::uint8_t>(direction.x >= 0.0f ? 0 : 2), 1};
            painter.text(to + direction * 6.0f, text, TextStyle{kTextSize, colors.dimension, align});
            break;
        }
        case DimensionPlacement::Point: {
            // A leader goes 18 px right and 18 px down from the point, then 8 px level to the
            // text. `to` plays no part here.
            const Vec2 bend = from + Vec2{18.0f, 18.0f};
            const Vec2 end = bend + Vec2{8.0f, 0.0f};
            painter.line(from, bend, stroke);
            painter.line(bend, end, stroke);
            painter.circle_filled(from, 1.8f, colors.dimension);
            painter.text(end + Vec2{2.0f, 0.0f}, text, TextStyle{kTextSize, colors.dimension, Align{0, 1}});
            break;
        }
    }
}

// Lines centred one under the other in the middle of `area`.
void centred_lines(Painter& painter, Rect area, const std::vector<std::string>& lines, Color color) {
    // Leaves 8 px free on each side. The lower limit keeps a narrow area from giving a zero or
    // negative wrap width.
    const float wrap = std::max(area.width() - 16.0f, 1.0f);
    float total = 0.0f;
    std::vector<float> heights;
    for (const std::string& line : lines) {
        // Size and wrap width must be the same here as in the drawing below, or the lines would
        // overlap or drift from the middle.
        heights.push_back(painter.measure_text(line, kMessageSize, wrap).y);
        total += heights.back();
    }
    const Vec2 c = area.center();
    // Top of the first line: heights of 18 and 36 px total 54, so the first starts 27 px above the
    // middle and the second 9 px above it.
    float y = c.y - total / 2.0f;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        TextStyle style{kMessageSize, color, Align{1, 0}};
        style.wrap_width = wrap;
        painter.text({c.x, y}, lines[k], style);
        y += heights[k];
    }
}

}  // namespace

SectionPreviewColors section_preview_colors(const UiPalette& palette, Color outline, Color text,
                                            std::optional<Rgb> display_color) {
    static constexpr Color light_parts[3] = {Color::rgb(180, 83, 9), Color::rgb(21, 128, 61),
                                             Color::rgb(90, 104, 124)};
    static constexpr Color dark_parts[3] = {Color::rgb(251, 191, 36), Color::rgb(74, 222, 128),
                                            Color::rgb(148, 163, 184)};
    SectionPreviewColors colors;
    colors.fill = display_color
                      ? theme::blend(Color::rgb(display_color->r, display_color->g, display_color->b),
                                     palette.panel, 0.35f)
                      : palette.accent_soft;
    // Makes the fill opaque whichever of the two sources it came from.
    colors.fill.a = 255;
    const Color* bases = palette.dark ? dark_parts : light_parts;
    for (std::size_t k = 0; k < 3; ++k) colors.part_colors[k] = theme::blend(bases[k], palette.panel, 0.55f);
    // Only the three colour channels are taken over, so the alpha of the given colours has no
    // effect.
    colors.outline = Color::rgb(outline.r, outline.g, outline.b);
    colors.dimension = Color::rgb(text.r, text.g, text.b);
    colors.centroid = palette.dark ? Color::hex(0x60a5fa) : Color::hex(0x1d4ed8);
    return colors;
}

// Gives none when the bounds are not finite or have practically no extent, or when the margins use
// up the area. Callers must test the result before they place a point.
std::optional<OutlineTransform> fit_outline(const SectionOutline& outline, Rect area, float margin) {
    const OutlineBounds& b = outline.bounds;
    if (!std::isfinite(b.min.x) || !std::isfinite(b.min.y) || !std::isfinite(b.max.x) ||
        !std::isfinite(b.max.y))
        return std::nullopt;
    const double width = b.max.x - b.min.x;
    const double height = b.max.y - b.min.y;
    // Written as negated comparisons so that a NaN is refused as well. Refusing tiny extents here
    // also keeps the divisions below away from zero.
    if (!(width > kMinExtent) || !(height > kMinExtent)) return std::nullopt;
    const double inner_w = static_cast<double>(area.width()) - 2.0 * margin;
    const double inner_h = static_cast<double>(area.height()) - 2.0 * margin;
    if (!(inner_w > 0.0) || !(inner_h > 0.0)) return std::nullopt;
    // The smaller ratio fits both directions and keeps the proportions. A section 0.2 wide and 0.4
    // high in a 200 × 200 px area with margin 20 has ratios 800 and 400, so the scale is 400.
    const double scale = std::fmin(inner_w / width, inner_h / height);
    if (!(scale > 0.0) || !std::isfinite(scale)) return std::nullopt;
    const Vec2 c = area.center();
    OutlineTransform t;
    t.scale = scale;
    // Puts the middle of the bounds on the middle of the area. With x from 0 to 0.2, scale 400 and
    // the area's centre at 100, the origin is 60. The y term has the opposite sign because screen
    // y grows downwards.
    t.origin_x = static_cast<double>(c.x) - scale * (b.min.x + b.max.x) / 2.0;
    t.origin_y = static_cast<double>(c.y) + scale * (b.min.y + b.max.y) / 2.0;
    return t;
}

void paint_outline(Painter& painter, const SectionOutline& outline, const OutlineTransform& transform,
                   const SectionPreviewColors& colors) {
    // The two lists are read side by side, so a piece without a group is left out rather than read
    // past the end.
    const std::size_t pieces = std::min(outline.pieces.size(), outline.piece_groups.size());
    for (std::size_t k = 0; k < pieces; ++k) {
        const std::uint64_t group = outline.piece_groups[k];
        // Group 0 takes the section's own fill. Groups from 1 on cycle through the three part
        // colours, so group 4 looks like group 1.
        const Color fill = group == 0 ? colors.fill : colors.part_colors[(group - 1) % 3];
        const std::vector<Vec2> points = placed(outline.pieces[k], transform);
        painter.convex_polygon(points, fill, Stroke{0.0f, Color::transparent()});
    }
    // The contours come after all the fills, so that no piece covers the outline.
    for (const OutlinePolygon& contour : outline.contours) {
        const std::vector<Vec2> points = placed(contour, transform);
        painter.polyline(points, Stroke{1.2f, colors.outline}, true);
    }
}

void paint_dimension_line(Painter& painter, Stroke stroke, Vec2 from, Vec2 to) {
    painter.line(from, to, stroke);
    const Vec2 t = unit(to - from);
    // Turns the line's direction by 45°: a line to the right, (1, 0), gives a slash rising to the
    // right with a half-length of 4 px. It reaches about 2.8 px across the line, which kSlashReach
    // repeats, so the two must change together.
    const Vec2 d = unit(Vec2{t.x + t.y, t.y - t.x}) * 4.0f;
    const Stroke slash{1.4f, stroke.color};
    for (const Vec2 end : {from, to}) painter.line(end - d, end + d, slash);
}

void draw_section_preview(Painter& painter, Rect area, const Section& section, const DisplayUnits& units,
                          const SectionPreviewColors& colors, const PreviewFrame& frame) {
    painter.rect(area, 6.0f, frame.fill, Stroke{1.0f, frame.border});
    const auto outline = section_outlines(section);
    // fit_outline runs only on an existing outline, so a missing one and one that cannot be placed
    // both end in the messages below.
    const auto transform = outline ? fit_outline(*outline, area, kPreviewMargin) : std::nullopt;
    if (outline && transform) {
        paint_outline(painter, *outline, *transform, colors);
        const ScreenBox box = screen_box(*outline, *transform);
        paint_centroid(painter, *outline, *transform, box, colors, units);
        for (const SectionDimension& dimension : outline->dimensions)
            paint_dimension(painter, dimension, *transform, box, colors, units);
        return;
    }
    // Asked only after drawing has failed: a generic section shows its area and inertia in place
    // of an outline, and other shapes are reported as invalid.
    if (std::holds_alternative<shape::Generic>(section.shape)) {
        const std::string values =
            "A = " + units::format_significant_with_unit(units.area, kDigits, section.area()) + "   I = " +
            units::format_significant_with_unit(units.inertia, kDigits, section.bending_inertia());
        centred_lines(painter, area, {i18n::tr("section-preview-generic"), values}, colors.dimension);
        return;
    }
    centred_lines(painter, area, {i18n::tr("section-preview-invalid")},
                  frame.dark ? Color::hex(0xfbbf24) : Color::hex(0xb45309));
}

void draw_section_thumbnail(Painter& painter, Rect area, const Section& section,
                            const SectionPreviewColors& colors) {
    // Neither failure leaves a trace: the area stays as the caller painted it, with no frame,
    // background or message.
    const auto outline = section_outlines(section);
    if (!outline) return;
    const auto transform = fit_outline(*outline, area, kThumbnailMargin);
    if (!transform) return;
    paint_outline(painter, *outline, *transform, colors);
}

}  // namespace qv::gui::viewport::canvas
