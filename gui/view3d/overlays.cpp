/*
 * Works out where the overlays of the 3D view go and draws them: dashed centerlines, release
 * markers, node dots, member labels, the axis triad, the info text and the badges. The geometry
 * functions turn a camera, a view rectangle and model points into plain screen data, or counts and
 * statuses into text, without touching a painter. The paint functions then draw that data, with
 * sizes in painter points and screen y growing downwards. No state is kept between calls, so a
 * result is valid only for the camera and rectangle it was computed with.
 */
#include "gui/view3d/overlays.hpp"

#include "core/model/entities.hpp"
#include "core/units/number_text.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/shell/theme.hpp"
#include "gui/view3d/depth_sort.hpp"

#include <algorithm>
#include <cmath>

namespace qv::viewport3d {
namespace {

constexpr float kDash = 9.0f;
constexpr float kGap = 5.0f;

}  // namespace

// Projects the centerline segment by segment and joins neighbours into polylines for as long as
// they meet on screen. A segment with no projection ends the current run, so a centerline that is
// partly out of view comes back as several runs, and one wholly out of view as none.
std::vector<std::vector<ScreenPoint>> centerline_runs(const OrbitCamera& camera, const ViewRect& rect,
                                                      std::span<const Vec3> centerline) {
    std::vector<std::vector<ScreenPoint>> runs;
    std::vector<ScreenPoint> run;
    const Projector projector(camera, rect);
    const auto close = [&] {
        if (run.size() >= 2) runs.push_back(std::move(run));
        // Also needed after the move above, which leaves the vector in an unspecified state;
        // clearing makes it a valid empty run again.
        run.clear();
    };
    for (std::size_t i = 0; i + 1 < centerline.size(); ++i) {
        const auto seg = projector.project_segment(centerline[i], centerline[i + 1]);
        if (!seg) {
            close();
            continue;
        }
        // Exact equality is meant: a segment continues the run only if it starts at the very point
        // where the last one ended. Otherwise a joining line would be drawn that is not part of
        // the centerline.
        if (!run.empty() && run.back() == seg->first.point) {
            run.push_back(seg->second.point);
        } else {
            close();
            run = {seg->first.point, seg->second.point};
        }
    }
    close();
    return runs;
}

// Walks the polyline by arc length and interpolates in the segment that reaches `d`. With points
// at 0, 3 and 5 on a line and d = 4, the first segment ends at 3, so the result lies (4 - 3) / 2 =
// half way along the second, at 4. A `d` beyond the end gives the last point; a negative one would
// extrapolate before the first, so callers keep it at zero or more.
std::optional<Vec3> point_along(std::span<const Vec3> centerline, double d) {
    if (centerline.size() < 2) return std::nullopt;
    double walked = 0.0;
    for (std::size_t i = 0; i + 1 < centerline.size(); ++i) {
        const Vec3 a = centerline[i];
        const Vec3 b = centerline[i + 1];
        const double len = length(b - a);
        // Skips coincident points, which would divide by zero below, and NaN lengths, for which
        // the negated comparison is true as well.
        if (!(len > 0.0)) continue;
        if (walked + len >= d) return a + ((d - walked) / len) * (b - a);
        walked += len;
    }
    return centerline.back();
}

// Gives at most one marker per member end, set in from the end along the centerline. An end
// without a release, or whose point does not project, adds nothing, so the position in the result
// does not tell which end a marker belongs to.
std::vector<ReleaseMarker> release_markers(const OrbitCamera& camera, const ViewRect& rect,
                                           const Member& member, std::span<const Vec3> centerline,
                                           double radius, double diag) {
    std::vector<ReleaseMarker> out;
    if (centerline.size() < 2) return out;
    // A truss member counts as moment-released at both ends whatever its flags say, and gets no
    // square for axial or shear flags.
    const bool truss = member.member_type == MemberType::Truss2d;
    const auto marked = [truss](const EndRelease& r) { return truss || r.moment || r.axial || r.shear; };
    if (!marked(member.releases.start) && !marked(member.releases.end)) return out;
    double total = 0.0;
    for (std::size_t i = 0; i + 1 < centerline.size(); ++i)
        total += length(centerline[i + 1] - centerline[i]);
    const double wanted = 0.025 * diag;
    // The inset is the larger of 1.6 radii and 2.5 % of `diag`, but no more than a fifth of the
    // length, so the two markers of a short member stay apart. Radius 0.1 and diag 10 give
    // max(0.16, 0.25) = 0.25; at length 1 the cap lowers that to 0.2. A NaN `diag` or length drops
    // only its own term.
    const double m = std::isnan(wanted) ? 1.6 * radius : std::max(1.6 * radius, wanted);
    const double fifth = 0.2 * total;
    const double d = std::max(std::isnan(fifth) ? m : std::min(m, fifth), 0.0);
    // Lets the same walk measure the inset from the far end.
    const std::vector<Vec3> reversed(centerline.rbegin(), centerline.rend());

    for (int end = 0; end < 2; ++end) {
        const EndRelease& r = end == 0 ? member.releases.start : member.releases.end;
        const bool moment = truss || r.moment;
        const bool linear = !truss && (r.axial || r.shear);
        if (!moment && !linear) continue;
        const auto point = point_along(end == 0 ? centerline : std::span<const Vec3>(reversed), d);
        if (!point) continue;
        const auto p = camera.project(*point, rect);
        if (!p) continue;
        ReleaseMarker marker;
        marker.has_circle = moment;
        marker.circle = p->point;
        marker.has_square = linear;
        // With both markers the square moves up by 9, more than the circle's radius 5 plus the
        // square's half side 3.5, so their fills do not overlap.
        marker.square = moment ? ScreenPoint{p->point.x, p->point.y - 9.0f} : p->point;
        out.push_back(marker);
    }
    return out;
}

// Takes the middle by point count, not by length: five points give the third, four the mean of the
// second and third. With unevenly spaced points the label is therefore off the half-length
// position.
std::optional<Vec3> label_anchor(std::span<const Vec3> centerline) {
    const std::size_t n = centerline.size();
    if (n == 0) return std::nullopt;
    if (n % 2 == 1) return centerline[n / 2];
    return 0.5 * (centerline[n / 2 - 1] + centerline[n / 2]);
}

// Resolves each model axis along the camera's right and up vectors and scales it by fixed lengths,
// so the triad shows orientation only and keeps its size whatever the zoom.
std::array<TriadAxis, 3> axis_triad(const OrbitCamera& camera, const ViewRect& rect,
                                    const View3dColors& colors) {
    const Vec3 r = camera.right();
    const Vec3 u = camera.up();
    const Vec3 f = camera.forward();
    const ScreenPoint origin = triad_origin(rect);
    struct Entry {
        double away;
        TriadAxis axis;
    };
    std::array<Entry, 3> entries;
    const std::array<Vec3, 3> axes{Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}};
    const std::array<gui::Color, 3> tints{colors.axis_x, colors.axis_y, colors.axis_z};
    for (std::size_t i = 0; i < 3; ++i) {
        const double dx = dot(r, axes[i]);
        // Negated because up in the view is towards smaller screen y.
        const double dy = -dot(u, axes[i]);
        TriadAxis axis;
        axis.letter = static_cast<char>('X' + i);
        axis.color = tints[i];
        axis.tip = {origin.x + static_cast<float>(34.0 * dx), origin.y + static_cast<float>(34.0 * dy)};
        // An axis seen almost end-on gets no letter: at 0.15 its tip is only 34 * 0.15 = 5.1
        // points from the origin, and the letter would sit on top of the other lines.
        if (std::hypot(dx, dy) > 0.15)
            axis.letter_at = ScreenPoint{origin.x + static_cast<float>(43.0 * dx),
                                         origin.y + static_cast<float>(43.0 * dy)};
        entries[i] = {dot(f, axes[i]), axis};
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return total_order_less(a.away, b.away); });
    return {entries[0].axis, entries[1].axis, entries[2].axis};
}

InfoCounts info_counts(std::size_t nodes, std::size_t members, const Scene3d& scene) {
    InfoCounts counts{nodes, members, 0, 0, scene.skipped.size()};
    for (const SceneMember& m : scene.members) {
        // Only members drawn as a bare centerline are counted, each under exactly one of the two
        // counters; the conditional picks the counter that is incremented.
        if (const auto* c = std::get_if<CenterlineBody>(&m.body))
            ++(c->invalid_section ? counts.invalid : counts.generic);
    }
    return counts;
}

std::vector<std::string> info_lines(const InfoCounts& counts, ResultStatus status) {
    std::vector<std::string> lines;
    lines.push_back(i18n::tr("view3d-read-only"));
    lines.push_back(
        i18n::tr_args("canvas-model-summary", {{"nodes", counts.nodes}, {"members", counts.members}}));
    if (counts.generic != 0) lines.push_back(i18n::tr_args("view3d-generic", {{"count", counts.generic}}));
    if (counts.invalid != 0) lines.push_back(i18n::tr_args("view3d-invalid", {{"count", counts.invalid}}));
    if (counts.skipped != 0) lines.push_back(i18n::tr_args("view3d-skipped", {{"count", counts.skipped}}));
    // Stays null for `None`, which then adds no line; a new status without a case here would
    // likewise show nothing.
    const char* status_id = nullptr;
    switch (status) {
        case ResultStatus::None: break;
        case ResultStatus::Deformed: status_id = "view3d-deformed"; break;
        case ResultStatus::NoDisplacement: status_id = "view3d-no-displacement"; break;
        case ResultStatus::Stale: status_id = "view3d-results-stale"; break;
        case ResultStatus::Failed: status_id = "view3d-results-failed"; break;
        case ResultStatus::Missing: status_id = "view3d-results-missing"; break;
        case ResultStatus::BucklingMode: status_id = "view3d-buckling-2d-only"; break;
        case ResultStatus::BucklingStale: status_id = "view3d-buckling-stale"; break;
    }
    if (status_id) lines.push_back(i18n::tr(status_id));
    return lines;
}

// A scale within 1e-9 of 1 counts as true size and gets no badge. The order matters, since the
// index becomes the stacking position: the profile badge is lowest, and the deformation badge
// takes that place when it is alone.
std::vector<Badge> badges(double profile_scale, std::optional<double> deformation_scale,
                          const std::string& deformation_text, const View3dColors& colors) {
    std::vector<Badge> out;
    if (std::abs(profile_scale - 1.0) > 1e-9)
        out.push_back({i18n::tr_args("view3d-badge-profile", {{"scale", text::fixed(profile_scale, 2)}}),
                       colors.profile_badge});
    if (deformation_scale && std::abs(*deformation_scale - 1.0) > 1e-9)
        out.push_back({i18n::tr_args("view3d-badge-deformation", {{"scale", deformation_text}}),
                       colors.deformation_badge});
    return out;
}

// Stacks badges upwards from 12 points above the bottom edge, centred, with 6 points between them.
// The step uses this badge's own height, so even spacing relies on equal text heights. A text of
// 100 by 15 gives a box of 118 by 23, and index 1 sits 29 points higher than index 0.
BadgeBox badge_box(const ViewRect& rect, ScreenPoint text_size, std::size_t index) {
    const float w = text_size.x + 18.0f;
    const float h = text_size.y + 8.0f;
    const float bottom = rect.max.y - 12.0f - static_cast<float>(index) * (h + 6.0f);
    const float left = rect.center().x - w / 2.0f;
    const float radius = std::clamp(std::round(h / 2.0f), 0.0f, 255.0f);
    return {{{left, bottom - h}, {left + w, bottom}}, radius, {left + 9.0f, bottom - h + 4.0f}};
}

// Each run is a separate dashed polyline, so the dash pattern is handed over whole across the
// bends inside a run.
void paint_dashed_centerline(gui::Painter& painter, const std::vector<std::vector<ScreenPoint>>& runs,
                             gui::Color color) {
    for (const auto& run : runs) painter.dashed_polyline(run, {2.0f, color}, kDash, kGap);
}

// The circle comes last and so covers the square's outline where the two strokes meet.
void paint_release_marker(gui::Painter& painter, const ReleaseMarker& marker, gui::Color outline,
                          gui::Color fill) {
    const gui::Stroke stroke{1.5f, outline};
    if (marker.has_square) {
        const ScreenPoint p = marker.square;
        painter.rect({{p.x - 3.5f, p.y - 3.5f}, {p.x + 3.5f, p.y + 3.5f}}, 0.0f, fill, stroke);
    }
    if (marker.has_circle) {
        painter.circle_filled(marker.circle, 5.0f, fill);
        painter.circle_stroke(marker.circle, 5.0f, stroke);
    }
}

void paint_node_dot(gui::Painter& painter, ScreenPoint at, std::optional<gui::Color> highlight,
                    gui::Color normal) {
    if (highlight) {
        painter.circle_filled(at, 11.0f, scale_all(*highlight, 0.14));
        painter.circle_filled(at, 5.0f, *highlight);
    } else {
        painter.circle_filled(at, 3.0f, normal);
    }
}

// Paints nothing, so the box is known before the label is drawn. The text size 11 and the
// alignment must match those in `paint_member_label`, or the box no longer fits its text.
gui::Rect member_label_box(gui::Painter& painter, ScreenPoint anchor, const std::string& text) {
    const ScreenPoint size = painter.measure_text(text, 11.0f, 0.0f);
    const gui::Rect covered = gui::aligned_text_rect(anchor, size, {1, 1}, false);
    return {covered.min - ScreenPoint{4.0f, 2.0f}, covered.max + ScreenPoint{4.0f, 2.0f}};
}

// Expects the `box` that `member_label_box` gave for the same anchor and text; the text is placed
// from the anchor alone and does not follow another box.
void paint_member_label(gui::Painter& painter, ScreenPoint anchor, const gui::Rect& box,
                        const std::string& text, gui::Color color, gui::Color fill) {
    painter.rect(box, 3.0f, fill, {0.0f, gui::Color::transparent()});
    gui::TextStyle style;
    style.size = 11.0f;
    style.color = color;
    style.align = {1, 1};
    painter.text(anchor, text, style);
}

void paint_axis_triad(gui::Painter& painter, const ViewRect& rect, const std::array<TriadAxis, 3>& axes) {
    const ScreenPoint origin = triad_origin(rect);
    for (const TriadAxis& axis : axes) {
        painter.line(origin, axis.tip, {2.0f, axis.color});
        if (axis.letter_at) {
            gui::TextStyle style;
            style.size = 11.0f;
            style.color = axis.color;
            style.align = {1, 1};
            painter.text(*axis.letter_at, std::string(1, axis.letter), style);
        }
    }
}

// Joins the lines into one text so that a line wrapped at `width` pushes the following ones down
// instead of running into them.
void paint_info_text(gui::Painter& painter, ScreenPoint top_left, float width,
                     const std::vector<std::string>& lines, gui::Color color) {
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) joined += '\n';
        joined += lines[i];
    }
    gui::TextStyle style;
    style.size = 12.0f;
    style.color = color;
    style.wrap_width = width;
    painter.text(top_left, joined, style);
}

void paint_badges(gui::Painter& painter, const ViewRect& rect, const std::vector<Badge>& badges) {
    for (std::size_t i = 0; i < badges.size(); ++i) {
        // The same size 12.5 is set in the style below; the box is fitted to this measurement.
        const ScreenPoint size = painter.measure_text(badges[i].text, 12.5f, 0.0f);
        const BadgeBox box = badge_box(rect, size, i);
        painter.rect(box.rect, box.corner_radius, badges[i].fill, {0.0f, gui::Color::transparent()});
        gui::TextStyle style;
        style.size = 12.5f;
        style.color = gui::theme::contrast_text_color(badges[i].fill);
        painter.text(box.text_at, badges[i].text, style);
    }
}

}  // namespace qv::viewport3d
