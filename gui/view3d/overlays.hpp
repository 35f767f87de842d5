#pragma once
// The flat overlays of the 3D view, drawn on top of the sorted solids: dashed centerlines,
// end release markers, node dots, member labels, the axis triad, the info text and the badges.
// Geometry and texts are computed here; `paint_*` only hand them to the painter.

#include "gui/shell/painter.hpp"
#include "gui/state/camera.hpp"
#include "gui/view3d/palette3d.hpp"
#include "gui/viewport3d/scene.hpp"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qv {
struct Member;
struct EndRelease;
}  // namespace qv

namespace qv::viewport3d {

// Visible runs of a centerline: consecutive visible segments that join exactly form one run;
// an invisible segment ends it. Only runs of two or more points.
std::vector<std::vector<ScreenPoint>> centerline_runs(const OrbitCamera& camera, const ViewRect& rect,
                                                      std::span<const Vec3> centerline);

struct ReleaseMarker {
    ScreenPoint square;  // valid when `has_square`
    ScreenPoint circle;  // valid when `has_circle`
    bool has_square = false;
    bool has_circle = false;
};

// The point at arc length `d` from the first point, skipping zero-length segments; the last
// point beyond the end. None for fewer than two points.
std::optional<Vec3> point_along(std::span<const Vec3> centerline, double d);

// The markers of a member's two ends (start, end); a truss member counts as moment-released
// at both ends only. `radius` is the member's drawn radius, `diag` the view box diagonal.
std::vector<ReleaseMarker> release_markers(const OrbitCamera& camera, const ViewRect& rect,
                                           const Member& member, std::span<const Vec3> centerline,
                                           double radius, double diag);

// The label anchor: the middle centerline point (odd count) or the mean of the middle two.
std::optional<Vec3> label_anchor(std::span<const Vec3> centerline);

struct TriadAxis {
    char letter = 'X';
    ScreenPoint tip;
    std::optional<ScreenPoint> letter_at;  // only when the screen direction is long enough
    gui::Color color;
};

// The three axes in painting order (farthest first), from (left + 46, bottom − 46).
std::array<TriadAxis, 3> axis_triad(const OrbitCamera& camera, const ViewRect& rect,
                                    const View3dColors& colors);
inline ScreenPoint triad_origin(const ViewRect& rect) { return {rect.min.x + 46.0f, rect.max.y - 46.0f}; }

// What the info text and the badges report.
enum class ResultStatus : std::uint8_t {
    None,
    Deformed,        // the deformed shape is drawn
    NoDisplacement,  // shown, deformed toggle on, but no usable scale
    Stale,
    Failed,
    Missing,
    BucklingMode,
    BucklingStale,
};

struct InfoCounts {
    std::size_t nodes = 0;
    std::size_t members = 0;
    std::size_t generic = 0;  // centerline bodies not invalid
    std::size_t invalid = 0;
    std::size_t skipped = 0;
};

InfoCounts info_counts(std::size_t nodes, std::size_t members, const Scene3d& scene);

// The translated lines of the info text.
std::vector<std::string> info_lines(const InfoCounts& counts, ResultStatus status);

struct Badge {
    std::string text;
    gui::Color fill;
};

// The profile badge (scale not 1) and the deformation badge (deformed shape drawn, scale not
// 1, `deformation_text` its caption number), in stacking order.
std::vector<Badge> badges(double profile_scale, std::optional<double> deformation_scale,
                          const std::string& deformation_text, const View3dColors& colors);

struct BadgeBox {
    gui::Rect rect;
    float corner_radius = 0.0f;
    ScreenPoint text_at;
};

// Badge i: text size + (18, 8), bottom at view bottom − 12 − i·(height + 6), centred.
BadgeBox badge_box(const ViewRect& rect, ScreenPoint text_size, std::size_t index);

// Painting.
void paint_dashed_centerline(gui::Painter& painter, const std::vector<std::vector<ScreenPoint>>& runs,
                             gui::Color color);
void paint_release_marker(gui::Painter& painter, const ReleaseMarker& marker, gui::Color outline,
                          gui::Color fill);
void paint_node_dot(gui::Painter& painter, ScreenPoint at, std::optional<gui::Color> highlight,
                    gui::Color normal);
// The box behind a member label centred on `anchor`.
gui::Rect member_label_box(gui::Painter& painter, ScreenPoint anchor, const std::string& text);
// The label centred on `anchor` over its box (member_label_box of the same text and anchor).
void paint_member_label(gui::Painter& painter, ScreenPoint anchor, const gui::Rect& box,
                        const std::string& text, gui::Color color, gui::Color fill);
void paint_axis_triad(gui::Painter& painter, const ViewRect& rect, const std::array<TriadAxis, 3>& axes);
// The info text with its top left at `top_left`, its lines wrapped at `width`.
void paint_info_text(gui::Painter& painter, ScreenPoint top_left, float width,
                     const std::vector<std::string>& lines, gui::Color color);
void paint_badges(gui::Painter& painter, const ViewRect& rect, const std::vector<Badge>& badges);

}  // namespace qv::viewport3d
