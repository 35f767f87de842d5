/*
 * Turns a structural model into SVG elements appended to the writer's text. structure_group paints
 * members, then supports, then nodes, so node dots lie over member ends and support symbols. Model
 * coordinates pass through PageTransform first; the offsets added afterwards are page pixels, so
 * symbols keep their size at any drawing scale. Page y grows downward, which is why sines change
 * sign here. The writer holds the shared state: its stop flag ends the loops, and its label list
 * collects names for later placement.
 */
#include "report/svg/structure.hpp"

#include "core/model/model.hpp"

#include <cmath>
#include <numbers>

namespace qv::svg {
namespace {

double length(Point a) { return std::hypot(a.x, a.y); }

void release_markers(SvgWriter& w, Point anchor, Point inward, const EndRelease& release,
                     std::string_view colour, std::string_view background) {
    // Filling with the background colour blanks out the member line under a marker, so that line
    // has to be written first.
    const SvgStyle style{colour, 1.5, background, false};
    if (release.axial || release.shear) {
        // With both kinds of release the square moves 9 px inward to clear the circle: on a
        // horizontal member it starts 5.5 px from the anchor, beyond the circle's radius of 4.
        const Point centre = release.moment ? anchor + 9.0 * inward : anchor;
        w.rect(centre - Point{3.5, 3.5}, {7.0, 7.0}, style);
    }
    if (release.moment) w.circle(anchor, 4.0, style);
}

void draw_member(SvgWriter& w, const Model& model, const Member& member, const PageTransform& t,
                 const DrawingPalette& palette, bool labels) {
    const auto ends = model.member_end_points(member.id);
    if (!ends) return;
    EndReleases releases = member.releases;
    // A truss member shows a moment release at both ends, whatever releases are stored for it.
    if (member.member_type == MemberType::Truss2d) {
        releases = EndReleases{};
        releases.start.moment = true;
        releases.end.moment = true;
    }
    // A frame member with both end moments released also takes the truss colour and the thinner
    // line.
    const bool hinged = releases.start.moment && releases.end.moment;
    const std::string_view colour = hinged ? palette.truss : palette.frame;
    const Point p0 = t.to_page(ends->start.x, ends->start.y);
    const Point p1 = t.to_page(ends->end.x, ends->end.y);
    w.line(p0, p1, SvgStyle{colour, hinged ? 1.5 : 2.5, std::nullopt, false});

    const Point d = p1 - p0;
    const double page_length = length(d);
    // At 40 px the two anchors, 11 px in from each end, lie at 11 and 29. The limit also keeps the
    // division below away from zero.
    if (releases.any() && page_length >= 40.0) {
        const Point u = (1.0 / page_length) * d;
        release_markers(w, p0 + 11.0 * u, u, releases.start, colour, palette.background);
        release_markers(w, p1 - 11.0 * u, -1.0 * u, releases.end, colour, palette.background);
    }
    if (!labels) return;
    Point n = page_length == 0.0 ? Point{0.0, -1.0} : (1.0 / page_length) * Point{d.y, -d.x};
    // Makes the normal point up the page, or right for a vertical member, so the label's side does
    // not depend on which end is the start: d = (-100, 0) gives n = (0, 1), flipped to (0, -1).
    if (n.y > 0.0 || (n.x < 0.0 && std::fabs(n.y) < 1e-6)) n = -1.0 * n;
    // Text beside a steep member grows away from the line; over a flatter one it is centred.
    const TextAnchor anchor = std::fabs(n.x) <= std::fabs(n.y) ? TextAnchor::Middle
                              : n.x <= 0.0                     ? TextAnchor::End
                                                               : TextAnchor::Start;
    const Point mid = 0.5 * (p0 + p1);
    w.label_at(mid + 8.0 * n, palette.label, anchor, member.display_name(), 11.0,
               LabelRole{.rank = placement::Rank::Member, .away = n, .steps = kNameLabelSteps});
}

// `dir` is a unit vector from the node towards the ground; the spring starts 6 px out and ends at
// a 16 px bar 34 px out.
void draw_spring(SvgWriter& w, Point p, Point dir, const SvgStyle& style) {
    const Point n{-dir.y, dir.x};
    const Point a = p + 6.0 * dir;
    std::array<Point, 12> points;
    points[0] = a;
    points[1] = a + 5.0 * dir;
    // Eight peaks 2.25 px apart, from 6.125 to 21.875, fill the 18 px between the straight leads
    // symmetrically.
    for (int j = 0; j < 8; ++j)
        points[static_cast<std::size_t>(2 + j)] =
            a + (6.125 + 2.25 * j) * dir + (j % 2 == 0 ? 4.0 : -4.0) * n;
    points[10] = a + 23.0 * dir;
    const Point e = a + 28.0 * dir;
    points[11] = e;
    w.poly("polyline", points, style);
    const Point bar{dir.y, -dir.x};
    w.line(e + 8.0 * bar, e - 8.0 * bar, style);
}

void draw_support(SvgWriter& w, const Model& model, NodeId node_id, const Support& support,
                  const PageTransform& t, const DrawingPalette& palette) {
    const auto node = model.node_by_id(node_id);
    if (!node) return;
    const Point p = t.to_page((*node)->x, (*node)->y);
    const double theta = std::isfinite(support.angle) ? support.angle : 0.0;
    const double s = std::sin(theta);
    const double c = std::cos(theta);
    // The support's X axis on the page. At θ = 90° it is (0, -1), up the page, and `below` is (1,
    // 0), to the right.
    const Point X{c, -s};
    const Point below{s, c};  // −Y
    const SvgStyle style{palette.support, 1.5, std::nullopt, false};
    // A zero, negative or non-finite stiffness draws no spring.
    auto positive = [](double k) { return std::isfinite(k) && k > 0.0; };

    if (positive(support.kx)) draw_spring(w, p, Point{-c, s}, style);
    if (positive(support.ky)) draw_spring(w, p, below, style);
    if (positive(support.krz)) w.poly("polyline", spiral_points(p), style);
    if (support.restrained_count() == 0) return;

    auto pinned_triangle = [&]() {
        const Point b = p + 12.0 * below;
        const Point left = b - 7.2 * X;
        const Point right = b + 7.2 * X;
        const std::array<Point, 3> triangle{p, left, right};
        w.poly("polygon", triangle, style);
        return std::pair{left, right};
    };
    // The order matters: the second case relies on the first having taken full fixity, and the
    // third on `ux` being false.
    if (support.ux && support.uy && support.rz) {
        const Point l0 = p - 12.0 * X;
        const Point l1 = p + 12.0 * X;
        w.line(l0, l1, SvgStyle{palette.support, 2.5, std::nullopt, false});
        ground_hatch(w, l0, l1, below, style);
    } else if (support.ux && support.uy) {
        const auto [left, right] = pinned_triangle();
        const Point l0 = left - 3.0 * X;
        const Point l1 = right + 3.0 * X;
        w.line(l0, l1, style);
        ground_hatch(w, l0, l1, below, style);
    } else if (support.uy && !support.rz) {
        const auto [left, right] = pinned_triangle();
        w.line(left + 4.0 * below, right + 4.0 * below, style);
    } else if (support.ux && !support.rz) {
        const Point side{-c, s};
        const Point b = p + 12.0 * side;
        const Point left = b - 7.2 * below;
        const Point right = b + 7.2 * below;
        const std::array<Point, 3> triangle{p, left, right};
        w.poly("polygon", triangle, style);
        w.line(left + 4.0 * side, right + 4.0 * side, style);
    } else {
        // What remains is a restrained rotation without both translations, such as "ux rz": a
        // square, not turned with the support, with the names spelled out beneath.
        w.rect({p.x - 4.8, p.y + 3.0}, {9.6, 9.6}, style);
        std::string names;
        for (std::string_view name : restrained_names(support)) {
            if (!names.empty()) names += ' ';
            names += name;
        }
        w.text_at({p.x, p.y + 23.6}, palette.support, TextAnchor::Middle, names, 8.8);
    }
}

}  // namespace

void ground_hatch(SvgWriter& writer, Point l0, Point l1, Point axes, const SvgStyle& style) {
    // Recovers the support's X axis from `axes`. At θ = 0 each stroke runs 6 px down and 5 px
    // left.
    const Point X{axes.y, -axes.x};
    for (double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        const Point q = l0 + t * (l1 - l0);
        writer.line(q, q + 6.0 * axes - 5.0 * X, style);
    }
}

std::array<Point, 41> spiral_points(Point centre) {
    std::array<Point, 41> points;
    for (int i = 0; i <= 40; ++i) {
        // Half way, at i = 20, θ is 1.5π and the radius 8.5, so the point lies 8.5 px straight
        // below the centre.
        const double theta = 3.0 * std::numbers::pi * i / 40.0;
        const double r = 5.0 + 7.0 * i / 40.0;
        points[static_cast<std::size_t>(i)] = {centre.x + r * std::cos(theta),
                                               centre.y - r * std::sin(theta)};
    }
    return points;
}

std::vector<std::string_view> restrained_names(const Support& support) {
    std::vector<std::string_view> names;
    if (support.ux) names.push_back("ux");
    if (support.uy) names.push_back("uy");
    if (support.rz) names.push_back("rz");
    return names;
}

void structure_group(SvgWriter& writer, const Model& model, const PageTransform& transform,
                     const DrawingPalette& palette, bool labels) {
    writer.text += "<g id=\"structure\">\n";
    for (const auto& [id, member] : model.members()) {
        // Once this answers false it does so in the later loops too, and the closing tag is still
        // written, so the group stays well formed.
        if (!writer.next_object()) break;
        draw_member(writer, model, member, transform, palette, labels);
    }
    for (const auto& [node, support] : model.supports()) {
        if (!writer.next_object()) break;
        draw_support(writer, model, node, support, transform, palette);
    }
    for (const auto& [id, node] : model.nodes()) {
        if (!writer.next_object()) break;
        const Point p = transform.to_page(node.x, node.y);
        writer.circle(p, 2.5, SvgStyle{std::nullopt, 1.0, palette.node, false});
        if (labels)
            writer.label_at(
                {p.x + 6.0, p.y - 6.0}, palette.label, TextAnchor::Start, node.display_name(), 11.0,
                LabelRole{
                    .rank = placement::Rank::Node, .away = {0.7071, -0.7071}, .steps = kNameLabelSteps});
    }
    writer.text += "</g>\n";
}

}  // namespace qv::svg
