#pragma once
// The small outline picture of a section in list rows: the outline scaled uniformly into a box.

#include "core/model/entities.hpp"
#include "gui/shell/painter.hpp"

#include <optional>
#include <vector>

namespace qv::gui::panels {

// The section's convex fill pieces and contours in screen points, fitted into `box` with a margin
// of 1 point, centred, y up; none when the outline has no finite, non-zero extent.
struct ThumbnailShape {
    std::vector<std::vector<Vec2>> pieces;
    std::vector<std::vector<Vec2>> contours;
};
std::optional<ThumbnailShape> thumbnail_shape(const Section& section, Rect box);

}  // namespace qv::gui::panels
