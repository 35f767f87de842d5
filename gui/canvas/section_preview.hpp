#pragma once
// Pictures of a cross-section from its outline: the large preview of the section editor (filled
// outline, dashed centroid axes, dimensions in the display section-dimension unit, or a text when
// there is nothing to draw) and the small thumbnail of list rows (filled outline only).
//
// The draw_* functions paint into a given rectangle and need no GUI context; paint_section_preview,
// paint_section_thumbnail and the one-argument section_preview_colors allocate their area in the
// current ImGui layout and read its theme (UI library only).

#include "core/model/entities.hpp"
#include "core/units/display_units.hpp"
#include "gui/section_geometry/outlines.hpp"
#include "gui/shell/painter.hpp"
#include "gui/shell/theme.hpp"
#include "io/project.hpp"

#include <array>
#include <optional>

namespace qv::gui::viewport::canvas {

struct SectionPreviewColors {
    Color fill;                        // pieces of the section's own material
    std::array<Color, 3> part_colors;  // pieces of the k-th other material, k = 1, 2, 3, 4 → 0 …
    Color outline;
    Color dimension;
    Color centroid;
};

// The colours for a theme's palette, the toolkit's outline stroke and text colours and the
// section's display colour.
SectionPreviewColors section_preview_colors(const UiPalette& palette, Color outline, Color text,
                                            std::optional<Rgb> display_color);

// Model metres to screen points: (o.x + s·x, o.y − s·y).
struct OutlineTransform {
    double scale = 1.0;  // px per m
    double origin_x = 0.0;
    double origin_y = 0.0;
    Vec2 apply(OutlinePoint p) const {
        return {static_cast<float>(origin_x + scale * p.x), static_cast<float>(origin_y - scale * p.y)};
    }
};

// The transform that fits the outline's bounds, centred, into `area` shrunk by `margin` on every
// side; none when the bounds are not finite, not of positive extent, or no room is left.
std::optional<OutlineTransform> fit_outline(const SectionOutline& outline, Rect area, float margin);

// Fills the pieces (own material in `fill`, others in the part colours) and strokes the contours
// 1.2 px wide in `outline`.
void paint_outline(Painter& painter, const SectionOutline& outline, const OutlineTransform& transform,
                   const SectionPreviewColors& colors);

// A dimension line from → to with a 1.4 px slash turned by 45° at each end.
void paint_dimension_line(Painter& painter, Stroke stroke, Vec2 from, Vec2 to);

// The preview frame's own colours (taken from the toolkit's theme by the caller).
struct PreviewFrame {
    Color fill;
    Color border;
    bool dark = false;  // picks the colour of the invalid-dimensions text
};

inline constexpr float kPreviewMargin = 46.0f;
inline constexpr float kThumbnailMargin = 1.0f;

// The whole preview inside `area`: frame, then the section with axes and dimensions, or the
// generic or invalid text.
void draw_section_preview(Painter& painter, Rect area, const Section& section, const DisplayUnits& units,
                          const SectionPreviewColors& colors, const PreviewFrame& frame);

// The thumbnail inside `area`: the filled outline, or nothing when the section has none or it
// does not fit.
void draw_section_thumbnail(Painter& painter, Rect area, const Section& section,
                            const SectionPreviewColors& colors);

// ----- UI library ---------------------------------------------------------------------------

// The colours of the current GUI scope's theme for a display colour.
SectionPreviewColors section_preview_colors(std::optional<Rgb> display_color);
// Allocates `size` (the section editor asks for 340 × 250) and paints the preview there.
void paint_section_preview(const Section& section, const DisplayUnits& units,
                           std::optional<Rgb> display_color, Vec2 size);
// Allocates `size` (list rows ask for 16 × 16) and paints the thumbnail there.
void paint_section_thumbnail(const Section& section, std::optional<Rgb> display_color, Vec2 size);

}  // namespace qv::gui::viewport::canvas
