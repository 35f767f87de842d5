/*
 * Fits the outline of a section into a screen box. Fill pieces and contours go through the same
 * scale and offset, so they stay aligned with each other.
 */
#include "gui/panels/section_thumbnail.hpp"

#include "gui/section_geometry/outlines.hpp"

#include <algorithm>
#include <cmath>

namespace qv::gui::panels {

std::optional<ThumbnailShape> thumbnail_shape(const Section& section, Rect box) {
    const auto outline = section_outlines(section);
    if (!outline) return std::nullopt;
    const double width = outline->bounds.max.x - outline->bounds.min.x;
    const double height = outline->bounds.max.y - outline->bounds.min.y;
    if (!std::isfinite(width) || !std::isfinite(height) || width <= 0.0 || height <= 0.0) return std::nullopt;
    // Two points less per side length leave the margin of 1 at each edge. A 16 × 16 box has 14
    // left, so a 100 × 200 outline gets the smaller of 0.14 and 0.07 and comes out 7 × 14.
    const double room_x = std::max(0.0, static_cast<double>(box.width()) - 2.0);
    const double room_y = std::max(0.0, static_cast<double>(box.height()) - 2.0);
    const double scale = std::min(room_x / width, room_y / height);
    // Written as a negation so that NaN is refused along with 0, which a box of 2 points or less
    // gives.
    if (!(scale > 0.0)) return std::nullopt;
    const double cx = (outline->bounds.min.x + outline->bounds.max.x) * 0.5;
    const double cy = (outline->bounds.min.y + outline->bounds.max.y) * 0.5;
    const double mx = (box.min.x + box.max.x) * 0.5;
    const double my = (box.min.y + box.max.y) * 0.5;
    auto place = [&](const OutlinePolygon& polygon) {
        std::vector<Vec2> points;
        points.reserve(polygon.size());
        // The y offset is subtracted because screen y grows downwards.
        for (const OutlinePoint& p : polygon)
            points.push_back(
                {static_cast<float>(mx + (p.x - cx) * scale), static_cast<float>(my - (p.y - cy) * scale)});
        return points;
    };
    ThumbnailShape shape;
    for (const auto& piece : outline->pieces) shape.pieces.push_back(place(piece));
    for (const auto& contour : outline->contours) shape.contours.push_back(place(contour));
    return shape;
}

}  // namespace qv::gui::panels
