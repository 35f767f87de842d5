/*
 * Turns section dimensions into polygons for drawing: boundary contours, fill pieces for the same
 * area and labelled dimensions. section_outlines checks the section, takes shape_outline for a
 * plain shape or compose for a built-up one, applies the section's quarter turn, then replaces the
 * provisional centroid with the model's. compose builds its parts through part_outline, which
 * reuses shape_outline and the turning, mirroring and moving functions. Those take and return
 * outlines by value, so no state is shared. rotate_90 needs its input centred on x = 0 and
 * standing on y = 0.
 */
#include "gui/section_geometry/outlines.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>
#include <utility>
#include <variant>

namespace qv::outlines {
namespace {

constexpr double kC45 = 0.7071067811865476;
constexpr double kS45 = 0.7071067811865475;
// Steps of 5°, from 360 / 72. Both rings of a hollow circle use this count, so their points pair
// up by angle in ring_pieces.
constexpr unsigned kCircleSegments = 72;
// Contour arcs and fillet_pieces must use the same count, or the fill would not meet the drawn
// edge.
constexpr unsigned kFilletSegments = 10;
constexpr double kDuplicateTolerance = 1e-15;

using P = OutlinePoint;
using D = DimensionPlacement;

OutlinePolygon rect(double x0, double x1, double y0, double y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

bool near_equal(P a, P b) {
    return std::abs(a.x - b.x) <= kDuplicateTolerance && std::abs(a.y - b.y) <= kDuplicateTolerance;
}

// Drops every point equal (within 1e-15) to the last point kept, so collapsed fillet arcs
// leave a plain corner.
OutlinePolygon drop_duplicates(const OutlinePolygon& points) {
    OutlinePolygon kept;
    kept.reserve(points.size());
    for (const P& p : points) {
        // The last point is not compared with the first, so a caller must not pass a polygon that
        // repeats its start at the end.
        if (kept.empty() || !near_equal(kept.back(), p)) {
            kept.push_back(p);
        }
    }
    return kept;
}

void append(OutlinePolygon& to, const std::vector<P>& points) {
    to.insert(to.end(), points.begin(), points.end());
}

SectionDimension dim(const char* label, P from, P to, double value, D placement) {
    return SectionDimension{label, from, to, value, placement, 0};
}

SectionDimension point_dim(const char* label, P at, double value) {
    return dim(label, at, at, value, D::Point);
}

// Fills bounds (−w/2, 0)..(w/2, h), centroid at their middle and one group 0 per piece.
SectionOutline finish(SectionOutline outline, double w, double h) {
    outline.bounds = {{-w / 2, 0.0}, {w / 2, h}};
    outline.centroid = {0.0, h / 2};
    outline.piece_groups.assign(outline.pieces.size(), 0);
    return outline;
}

OutlinePolygon circle(P centre, double radius) {
    auto points = arc_points(centre, radius, 0.0, 360.0, kCircleSegments);
    points.pop_back();  // repeats the first
    return points;
}

// Applies f to contours, pieces, dimension end points and the centroid, but leaves bounds and
// dimension placements alone. Callers update those themselves where their mapping changes them.
template <typename F>
void map_points(SectionOutline& o, F&& f) {
    for (auto& poly : o.contours) {
        for (auto& p : poly) p = f(p);
    }
    for (auto& poly : o.pieces) {
        for (auto& p : poly) p = f(p);
    }
    for (auto& d : o.dimensions) {
        d.from = f(d.from);
        d.to = f(d.to);
    }
    o.centroid = f(o.centroid);
}

}  // namespace

std::vector<OutlinePoint> arc_points(OutlinePoint centre, double radius, double start_deg, double end_deg,
                                     unsigned n) {
    std::vector<P> points;
    points.reserve(n + 1);
    // With n = 0 the loop runs once; dividing by 1 keeps the angle at start_deg instead of
    // producing 0 / 0.
    const double n_d = n == 0 ? 1.0 : static_cast<double>(n);
    for (unsigned i = 0; i <= n; ++i) {
        // The sign of end_deg − start_deg sets the direction. From 180° to 90° with n = 10, i = 3
        // gives 180 + 3·(−90)/10 = 153°, running clockwise.
        const double deg = start_deg + static_cast<double>(i) * (end_deg - start_deg) / n_d;
        const double rad = deg * std::numbers::pi / 180.0;
        points.push_back({centre.x + radius * std::cos(rad), centre.y + radius * std::sin(rad)});
    }
    return points;
}

std::vector<OutlinePolygon> fillet_pieces(OutlinePoint corner, OutlinePoint centre, double radius,
                                          double start_deg, double end_deg) {
    std::vector<OutlinePolygon> pieces;
    // Written as a negated comparison so that a NaN radius also returns no pieces.
    if (!(radius > 0.0)) {
        return pieces;
    }
    const auto a = arc_points(centre, radius, start_deg, end_deg, kFilletSegments);
    // The area between the sharp corner and the arc is not convex, because the arc bulges towards
    // the corner. A fan of triangles from the corner splits it into convex pieces.
    for (std::size_t k = 1; k < a.size(); ++k) {
        pieces.push_back({corner, a[k - 1], a[k]});
    }
    return pieces;
}

std::vector<OutlinePolygon> ring_pieces(const OutlinePolygon& outer, const OutlinePolygon& inner) {
    std::vector<OutlinePolygon> pieces;
    const std::size_t n = std::min(outer.size(), inner.size());
    pieces.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        pieces.push_back({outer[i], outer[j], inner[j], inner[i]});
    }
    return pieces;
}

SectionOutline rotate_90(SectionOutline o) {
    // Taken before the points move. Only the extents are used, not the position, so an outline
    // that is off centre or off the ground would not match the new bounds.
    const double w = o.bounds.max.x - o.bounds.min.x;
    const double h = o.bounds.max.y - o.bounds.min.y;
    // For w = 0.2 and h = 0.4 the lower right corner (0.1, 0) goes to (0.2, 0.2) and the lower
    // left (−0.1, 0) to (0.2, 0). The bottom edge becomes the right edge, so Below turns into
    // Right in the switch.
    map_points(o, [&](P p) { return P{h / 2 - p.y, w / 2 + p.x}; });
    o.bounds = {{-h / 2, 0.0}, {h / 2, w}};
    for (auto& d : o.dimensions) {
        switch (d.placement) {
            case D::Below: d.placement = D::Right; break;
            case D::Right: d.placement = D::Above; break;
            case D::Above: d.placement = D::Left; break;
            case D::Left: d.placement = D::Below; break;
            case D::Across:
            case D::Point: break;
        }
    }
    return o;
}

SectionOutline mirror_y(SectionOutline o) {
    // Reflecting y to min + max − y maps the bounds onto themselves, so they need no update. With
    // y from 0 to 0.4, a point at 0.1 lands at 0.3. The point order is kept, so the winding
    // reverses.
    const double sum = o.bounds.min.y + o.bounds.max.y;
    map_points(o, [&](P p) { return P{p.x, sum - p.y}; });
    for (auto& d : o.dimensions) {
        if (d.placement == D::Below) {
            d.placement = D::Above;
        } else if (d.placement == D::Above) {
            d.placement = D::Below;
        }
    }
    return o;
}

SectionOutline mirror_x(SectionOutline o) {
    const double sum = o.bounds.min.x + o.bounds.max.x;
    map_points(o, [&](P p) { return P{sum - p.x, p.y}; });
    for (auto& d : o.dimensions) {
        if (d.placement == D::Left) {
            d.placement = D::Right;
        } else if (d.placement == D::Right) {
            d.placement = D::Left;
        }
    }
    return o;
}

SectionOutline translate(SectionOutline o, OutlinePoint by) {
    map_points(o, [&](P p) { return P{p.x + by.x, p.y + by.y}; });
    o.bounds.min = {o.bounds.min.x + by.x, o.bounds.min.y + by.y};
    o.bounds.max = {o.bounds.max.x + by.x, o.bounds.max.y + by.y};
    return o;
}

SectionOutline rectangular(double b, double h) {
    SectionOutline o;
    o.contours = {rect(-b / 2, b / 2, 0.0, h)};
    o.pieces = o.contours;
    o.dimensions = {dim("b", {-b / 2, 0.0}, {b / 2, 0.0}, b, D::Below),
                    dim("h", {b / 2, 0.0}, {b / 2, h}, h, D::Right)};
    return finish(std::move(o), b, h);
}

SectionOutline circular(double d) {
    const double r = d / 2;
    SectionOutline o;
    o.contours = {circle({0.0, r}, r)};
    o.pieces = o.contours;
    o.dimensions = {dim("Ø d", {-r, r}, {r, r}, d, D::Below)};
    return finish(std::move(o), d, d);
}

SectionOutline hollow_circular(double d, double t) {
    const double r = d / 2;
    const double ri = (d - 2 * t) / 2;
    SectionOutline o;
    o.contours = {circle({0.0, r}, r), circle({0.0, r}, ri)};
    // Both circles have 72 points at equal angles, so index i matches across the rings and the
    // fill is 72 quadrilaterals.
    o.pieces = ring_pieces(o.contours[0], o.contours[1]);
    o.dimensions = {dim("Ø d", {-r, r}, {r, r}, d, D::Below),
                    dim("t", {r * kC45, r + r * kS45}, {(r - t) * kC45, r + (r - t) * kS45}, t, D::Across)};
    return finish(std::move(o), d, d);
}

SectionOutline hollow_rectangular(double b, double h, double t) {
    SectionOutline o;
    o.contours = {rect(-b / 2, b / 2, 0.0, h), rect(-b / 2 + t, b / 2 - t, t, h - t)};
    // The bottom and top strips take the full width and the side strips span t to h − t, so the
    // corners are not covered twice.
    o.pieces = {rect(-b / 2, b / 2, 0.0, t), rect(-b / 2, b / 2, h - t, h),
                rect(-b / 2, -b / 2 + t, t, h - t), rect(b / 2 - t, b / 2, t, h - t)};
    o.dimensions = {dim("b", {-b / 2, 0.0}, {b / 2, 0.0}, b, D::Below),
                    dim("h", {b / 2, 0.0}, {b / 2, h}, h, D::Right),
                    dim("t", {-b / 2, 0.7 * h}, {-b / 2 + t, 0.7 * h}, t, D::Across)};
    return finish(std::move(o), b, h);
}

SectionOutline i_profile(double h, double b, double t_w, double t_f, double r) {
    // Fillet centres lie r from the web face and r from the inner flange face, which makes the
    // arcs tangent to both.
    const P c_br{t_w / 2 + r, t_f + r};
    const P c_tr{t_w / 2 + r, h - t_f - r};
    const P c_tl{-t_w / 2 - r, h - t_f - r};
    const P c_bl{-t_w / 2 - r, t_f + r};
    const unsigned n = kFilletSegments;

    OutlinePolygon c{{-b / 2, 0.0}, {b / 2, 0.0}, {b / 2, t_f}};
    // The arc leaves the flange and ends on the web. With t_w = 0.01, t_f = 0.02 and r = 0.03 the
    // centre is (0.035, 0.05), the start (0.035, 0.02) and the end (0.005, 0.05). It runs
    // clockwise within a counter-clockwise contour because the corner is re-entrant.
    append(c, arc_points(c_br, r, -90.0, -180.0, n));
    append(c, arc_points(c_tr, r, 180.0, 90.0, n));
    append(c, {{b / 2, h - t_f}, {b / 2, h}, {-b / 2, h}, {-b / 2, h - t_f}});
    append(c, arc_points(c_tl, r, 90.0, 0.0, n));
    append(c, arc_points(c_bl, r, 0.0, -90.0, n));
    c.push_back({-b / 2, t_f});

    SectionOutline o;
    // When r is 0, the eleven points of each arc coincide with its corner and collapse to one,
    // leaving the plain 12-corner outline.
    o.contours = {drop_duplicates(c)};
    o.pieces = {rect(-b / 2, b / 2, 0.0, t_f), rect(-b / 2, b / 2, h - t_f, h),
                rect(-t_w / 2, t_w / 2, t_f, h - t_f)};
    // Centres and angles repeat those of the contour arcs, so the triangles end on the drawn edge;
    // both places must change together.
    for (auto&& f : {fillet_pieces({t_w / 2, t_f}, c_br, r, -90.0, -180.0),
                     fillet_pieces({t_w / 2, h - t_f}, c_tr, r, 180.0, 90.0),
                     fillet_pieces({-t_w / 2, h - t_f}, c_tl, r, 90.0, 0.0),
                     fillet_pieces({-t_w / 2, t_f}, c_bl, r, 0.0, -90.0)}) {
        o.pieces.insert(o.pieces.end(), f.begin(), f.end());
    }
    o.dimensions = {dim("b", {-b / 2, 0.0}, {b / 2, 0.0}, b, D::Below),
                    dim("h", {b / 2, 0.0}, {b / 2, h}, h, D::Right),
                    dim("t_f", {-b / 2, h - t_f}, {-b / 2, h}, t_f, D::Left),
                    dim("t_w", {t_w / 2, 0.4 * h}, {-t_w / 2, 0.4 * h}, t_w, D::Across)};
    if (r > 0.0) {
        o.dimensions.push_back(point_dim("r", {t_w / 2 + r - r * kC45, h - t_f - r + r * kS45}, r));
    }
    return finish(std::move(o), b, h);
}

// The web's back lies on x = −b/2 and the flanges open to the right, so there are two fillets,
// both on the inner side of the web.
SectionOutline channel(double h, double b, double t_w, double t_f, double r) {
    const double x_web = -b / 2 + t_w;
    const P c_b{x_web + r, t_f + r};
    const P c_t{x_web + r, h - t_f - r};

    OutlinePolygon c{{-b / 2, 0.0}, {b / 2, 0.0}, {b / 2, t_f}};
    append(c, arc_points(c_b, r, -90.0, -180.0, kFilletSegments));
    append(c, arc_points(c_t, r, 180.0, 90.0, kFilletSegments));
    append(c, {{b / 2, h - t_f}, {b / 2, h}, {-b / 2, h}});

    SectionOutline o;
    o.contours = {drop_duplicates(c)};
    o.pieces = {rect(-b / 2, b / 2, 0.0, t_f), rect(-b / 2, b / 2, h - t_f, h),
                rect(-b / 2, x_web, t_f, h - t_f)};
    for (auto&& f : {fillet_pieces({x_web, t_f}, c_b, r, -90.0, -180.0),
                     fillet_pieces({x_web, h - t_f}, c_t, r, 180.0, 90.0)}) {
        o.pieces.insert(o.pieces.end(), f.begin(), f.end());
    }
    o.dimensions = {dim("b", {-b / 2, 0.0}, {b / 2, 0.0}, b, D::Below),
                    dim("h", {-b / 2, 0.0}, {-b / 2, h}, h, D::Left),
                    dim("t_f", {b / 2, h - t_f}, {b / 2, h}, t_f, D::Right),
                    dim("t_w", {-b / 2, 0.4 * h}, {x_web, 0.4 * h}, t_w, D::Across)};
    if (r > 0.0) {
        o.dimensions.push_back(point_dim("r", {x_web + r - r * kC45, h - t_f - r + r * kS45}, r));
    }
    return finish(std::move(o), b, h);
}

// The flange is on top and the web stands on y = 0, so b is placed Above. Without arcs, the
// corners are listed directly.
SectionOutline t_section(double h, double b, double t_w, double t_f) {
    SectionOutline o;
    o.contours = {{{-t_w / 2, 0.0},
                   {t_w / 2, 0.0},
                   {t_w / 2, h - t_f},
                   {b / 2, h - t_f},
                   {b / 2, h},
                   {-b / 2, h},
                   {-b / 2, h - t_f},
                   {-t_w / 2, h - t_f}}};
    o.pieces = {rect(-b / 2, b / 2, h - t_f, h), rect(-t_w / 2, t_w / 2, 0.0, h - t_f)};
    o.dimensions = {dim("b", {-b / 2, h}, {b / 2, h}, b, D::Above),
                    dim("h", {-b / 2, 0.0}, {-b / 2, h}, h, D::Left),
                    dim("t_f", {b / 2, h - t_f}, {b / 2, h}, t_f, D::Right),
                    dim("t_w", {-t_w / 2, 0.35 * h}, {t_w / 2, 0.35 * h}, t_w, D::Across)};
    return finish(std::move(o), b, h);
}

// The horizontal leg lies along y = 0 and the upright along x = −b/2. The single fillet is in the
// inner corner, and the leg tips stay square.
SectionOutline angle(double h, double b, double t, double r) {
    const P centre{-b / 2 + t + r, t + r};
    OutlinePolygon c{{-b / 2, 0.0}, {b / 2, 0.0}, {b / 2, t}};
    append(c, arc_points(centre, r, -90.0, -180.0, kFilletSegments));
    append(c, {{-b / 2 + t, h}, {-b / 2, h}});

    SectionOutline o;
    o.contours = {drop_duplicates(c)};
    o.pieces = {rect(-b / 2, b / 2, 0.0, t), rect(-b / 2, -b / 2 + t, t, h)};
    const auto fillet = fillet_pieces({-b / 2 + t, t}, centre, r, -90.0, -180.0);
    o.pieces.insert(o.pieces.end(), fillet.begin(), fillet.end());
    o.dimensions = {dim("b", {-b / 2, 0.0}, {b / 2, 0.0}, b, D::Below),
                    dim("h", {-b / 2, 0.0}, {-b / 2, h}, h, D::Left),
                    dim("t", {-b / 2, 0.7 * h}, {-b / 2 + t, 0.7 * h}, t, D::Across)};
    if (r > 0.0) {
        o.dimensions.push_back(point_dim("r", {centre.x - r * kC45, centre.y - r * kS45}, r));
    }
    return finish(std::move(o), b, h);
}

SectionOutline asymmetric_i(double h, double b_t, double t_ft, double b_b, double t_fb, double t_w) {
    SectionOutline o;
    o.contours = {{{-b_b / 2, 0.0},
                   {b_b / 2, 0.0},
                   {b_b / 2, t_fb},
                   {t_w / 2, t_fb},
                   {t_w / 2, h - t_ft},
                   {b_t / 2, h - t_ft},
                   {b_t / 2, h},
                   {-b_t / 2, h},
                   {-b_t / 2, h - t_ft},
                   {-t_w / 2, h - t_ft},
                   {-t_w / 2, t_fb},
                   {-b_b / 2, t_fb}}};
    o.pieces = {rect(-b_b / 2, b_b / 2, 0.0, t_fb), rect(-b_t / 2, b_t / 2, h - t_ft, h),
                rect(-t_w / 2, t_w / 2, t_fb, h - t_ft)};
    // Half the wider flange sets both the bounds and the x of the height dimension. With b_b = 0.3
    // and b_t = 0.2, m is 0.15 and the overall width 0.3.
    const double m = std::max(b_b, b_t) / 2;
    o.dimensions = {dim("b_b", {-b_b / 2, 0.0}, {b_b / 2, 0.0}, b_b, D::Below),
                    dim("b_t", {-b_t / 2, h}, {b_t / 2, h}, b_t, D::Above),
                    dim("h", {m, 0.0}, {m, h}, h, D::Right),
                    dim("t_ft", {-b_t / 2, h - t_ft}, {-b_t / 2, h}, t_ft, D::Left),
                    dim("t_fb", {-b_b / 2, 0.0}, {-b_b / 2, t_fb}, t_fb, D::Left),
                    dim("t_w", {t_w / 2, 0.4 * h}, {-t_w / 2, 0.4 * h}, t_w, D::Across)};
    return finish(std::move(o), 2 * m, h);
}

SectionOutline tapered_i(double h, double b, double t_w, double t_f, double r, double r_2, double slope) {
    // The upper right quarter in coordinates relative to mid-height (y' = y − h/2), then
    // mirrored into the other three quarters.
    const double s = slope;
    // A distance r measured at right angles to a line of slope s is r·k measured vertically.
    const double k = std::sqrt(1.0 + s * s);
    // Inner face of the upper flange. The thickness is t_f at x = b/4 and shrinks outwards for a
    // positive slope: with h = 0.2, b = 0.1, t_f = 0.01 and slope 0.14, face(0.025) = 0.09 and
    // face(0.05) = 0.0935, leaving 0.0065 at the edge.
    const auto face = [&](double x) { return h / 2 - t_f + s * (x - b / 4); };
    const auto deg = [](P v) { return std::atan2(v.y, v.x) * 180.0 / std::numbers::pi; };

    // The root circle lies in the open space beside the web, r from the web and r·k under the
    // face, so it touches both.
    const P c1{t_w / 2 + r, face(t_w / 2 + r) - r * k};
    const P web_tangent{t_w / 2, c1.y};
    const P face_tangent1{c1.x - r * s / k, c1.y + r / k};
    // web_tangent reuses c1.y, so the y difference is exactly 0 and atan2 gives +180° for r > 0; a
    // start of −180° would send the arc the long way round. The end is 90° plus the slope angle,
    // about 98° for slope 0.14, a clockwise sweep of about 82°.
    const double a1_start = deg({web_tangent.x - c1.x, web_tangent.y - c1.y});
    const double a1_end = deg({face_tangent1.x - c1.x, face_tangent1.y - c1.y});
    const auto root_arc = arc_points(c1, r, a1_start, a1_end, kFilletSegments);

    // The toe circle lies inside the flange, r_2 from its edge and above the sloping face. Its arc
    // runs counter-clockwise, from about −82° for slope 0.14 to 0°.
    const P c2{b / 2 - r_2, face(b / 2 - r_2) + r_2 * k};
    const P face_tangent2{c2.x + r_2 * s / k, c2.y - r_2 / k};
    const P edge_tangent{b / 2, c2.y};
    const double a2_start = deg({face_tangent2.x - c2.x, face_tangent2.y - c2.y});
    const double a2_end = deg({edge_tangent.x - c2.x, edge_tangent.y - c2.y});
    const auto toe_arc = arc_points(c2, r_2, a2_start, a2_end, kFilletSegments);

    // Runs from the web tangent along the face to the flange's outer corner. The straight web and
    // the flat outer side appear when the mirrored quarters are joined.
    OutlinePolygon quarter;
    append(quarter, root_arc);
    append(quarter, toe_arc);
    quarter.push_back({b / 2, h / 2});
    quarter = drop_duplicates(quarter);

    const P corner{t_w / 2, face(t_w / 2)};
    OutlinePolygon flange{corner};
    append(flange, toe_arc);
    append(flange, {{b / 2, h / 2}, {t_w / 2, h / 2}});
    // The half web runs up to h/2 through the flange, so the flange piece starts at x = t_w/2 and
    // the two do not overlap.
    std::vector<OutlinePolygon> quarter_pieces{rect(0.0, t_w / 2, 0.0, h / 2), drop_duplicates(flange)};
    const auto fillet = fillet_pieces(corner, c1, r, a1_start, a1_end);
    quarter_pieces.insert(quarter_pieces.end(), fillet.begin(), fillet.end());

    // Mirrors (sx, sy) of the quarter, shifted up by h/2.
    const auto place = [&](const OutlinePolygon& poly, double sx, double sy, bool reverse) {
        OutlinePolygon out;
        out.reserve(poly.size());
        for (const P& p : poly) out.push_back({sx * p.x, sy * p.y + h / 2});
        // One mirror reverses the winding and two restore it, so contour quarters with sx·sy < 0
        // are reversed.
        if (reverse) std::reverse(out.begin(), out.end());
        return out;
    };
    OutlinePolygon c;
    // Counter-clockwise from the lower right corner. A changed quarter order or reverse flag would
    // make the contour jump across the section.
    append(c, place(quarter, 1.0, -1.0, true));
    append(c, place(quarter, 1.0, 1.0, false));
    append(c, place(quarter, -1.0, 1.0, true));
    append(c, place(quarter, -1.0, -1.0, false));

    SectionOutline o;
    o.contours = {drop_duplicates(c)};
    for (const auto& [sx, sy] : {std::pair{1.0, 1.0}, {-1.0, 1.0}, {-1.0, -1.0}, {1.0, -1.0}}) {
        for (const auto& piece : quarter_pieces) o.pieces.push_back(place(piece, sx, sy, false));
    }
    // t_f is drawn at x = −b/4 because the flange has exactly that thickness there.
    o.dimensions = {dim("b", {-b / 2, 0.0}, {b / 2, 0.0}, b, D::Below),
                    dim("h", {b / 2, 0.0}, {b / 2, h}, h, D::Right),
                    dim("t_f", {-b / 4, h - t_f}, {-b / 4, h}, t_f, D::Across),
                    dim("t_w", {t_w / 2, 0.4 * h}, {-t_w / 2, 0.4 * h}, t_w, D::Across)};
    // Radius labels sit at the middle of the upper left quarter's arcs.
    const auto arc_middle = [&](P centre, double radius, double a0, double a1) {
        const double m = (a0 + a1) / 2 * std::numbers::pi / 180.0;
        return P{-(centre.x + radius * std::cos(m)), centre.y + radius * std::sin(m) + h / 2};
    };
    if (r > 0.0) o.dimensions.push_back(point_dim("r", arc_middle(c1, r, a1_start, a1_end), r));
    if (r_2 > 0.0) {
        o.dimensions.push_back(point_dim("r_2", arc_middle(c2, r_2, a2_start, a2_end), r_2));
    }
    return finish(std::move(o), b, h);
}

std::optional<SectionOutline> shape_outline(const SectionShape& shape) {
    return std::visit(
        [](const auto& v) -> std::optional<SectionOutline> {
            using T = std::decay_t<decltype(v)>;
            // The branch is chosen at compile time for each alternative. A new shape type without
            // a branch here still compiles and falls to the last one, giving no outline.
            if constexpr (std::is_same_v<T, shape::Rectangular>) {
                // Width comes first here and for hollow rectangles, height first for the profiles.
                // All arguments are doubles, so a swap would compile.
                return rectangular(v.width, v.height);
            } else if constexpr (std::is_same_v<T, shape::Circular>) {
                return circular(v.diameter);
            } else if constexpr (std::is_same_v<T, shape::IProfile>) {
                return i_profile(v.height, v.flange_width, v.web_thickness, v.flange_thickness,
                                 v.root_radius);
            } else if constexpr (std::is_same_v<T, shape::TaperedI>) {
                return tapered_i(v.height, v.flange_width, v.web_thickness, v.flange_thickness, v.root_radius,
                                 v.toe_radius, v.flange_slope);
            } else if constexpr (std::is_same_v<T, shape::Channel>) {
                return channel(v.height, v.flange_width, v.web_thickness, v.flange_thickness, v.root_radius);
            } else if constexpr (std::is_same_v<T, shape::AsymmetricI>) {
                return asymmetric_i(v.height, v.top_flange_width, v.top_flange_thickness,
                                    v.bottom_flange_width, v.bottom_flange_thickness, v.web_thickness);
            } else if constexpr (std::is_same_v<T, shape::TSection>) {
                return t_section(v.height, v.flange_width, v.web_thickness, v.flange_thickness);
            } else if constexpr (std::is_same_v<T, shape::Angle>) {
                return angle(v.height, v.width, v.thickness, v.root_radius);
            } else if constexpr (std::is_same_v<T, shape::HollowRectangular>) {
                return hollow_rectangular(v.width, v.height, v.thickness);
            } else if constexpr (std::is_same_v<T, shape::HollowCircular>) {
                return hollow_circular(v.diameter, v.thickness);
            } else {
                return std::nullopt;  // generic (no geometry) and built-up (composed elsewhere)
            }
        },
        shape);
}

std::optional<SectionOutline> part_outline(const SectionPart& part) {
    auto o = shape_outline(part.shape);
    if (!o) return std::nullopt;
    // Turning comes first, since a quarter turn followed by one flip differs from that flip
    // followed by the turn. The flips keep the bounds, and their mutual order does not matter.
    if (part.rotated_90) *o = rotate_90(std::move(*o));
    if (part.flipped_y) *o = mirror_y(std::move(*o));
    if (part.flipped_x) *o = mirror_x(std::move(*o));
    // The offset refers to the middle of the turned and flipped bounds, not the centroid. A part
    // with y from 0 to 0.4 and offset_y = 0 moves down by 0.2.
    const P middle{(o->bounds.min.x + o->bounds.max.x) / 2, (o->bounds.min.y + o->bounds.max.y) / 2};
    return translate(std::move(*o), {part.offset_x - middle.x, part.offset_y - middle.y});
}

namespace {

// The parts placed, stood on y = 0 and centred on x = 0 as a whole, with a material group per
// piece and the overall width and height as the only dimensions.
std::optional<SectionOutline> compose(const std::vector<SectionPart>& parts) {
    if (parts.empty()) return std::nullopt;
    std::vector<SectionOutline> placed;
    placed.reserve(parts.size());
    for (const auto& part : parts) {
        auto o = part_outline(part);
        // One part without an outline drops the whole section rather than drawing it incomplete.
        if (!o) return std::nullopt;
        placed.push_back(std::move(*o));
    }
    // Starts from the first part, since default bounds at the origin would stretch the box to (0,
    // 0) for parts lying away from it.
    OutlineBounds all = placed.front().bounds;
    for (const auto& o : placed) {
        all.min = {std::min(all.min.x, o.bounds.min.x), std::min(all.min.y, o.bounds.min.y)};
        all.max = {std::max(all.max.x, o.bounds.max.x), std::max(all.max.y, o.bounds.max.y)};
    }
    const double w = all.max.x - all.min.x;
    const double h = all.max.y - all.min.y;

    SectionOutline out;
    std::vector<MaterialId> materials;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        // Brings the left edge to −w/2 and the bottom to 0. With all.min.x = 0.1 and w = 0.4 the x
        // shift is −0.3, so 0.1 becomes −0.2.
        const SectionOutline o = translate(std::move(placed[i]), {-all.min.x - w / 2, -all.min.y});
        std::uint64_t group = 0;
        // Parts with materials A, none, B and A get groups 1, 0, 2 and 1.
        if (const auto& m = parts[i].material_id) {
            auto it = std::find(materials.begin(), materials.end(), *m);
            if (it == materials.end()) it = materials.insert(materials.end(), *m);
            group = 1 + static_cast<std::uint64_t>(it - materials.begin());
        }
        out.contours.insert(out.contours.end(), o.contours.begin(), o.contours.end());
        out.pieces.insert(out.pieces.end(), o.pieces.begin(), o.pieces.end());
        out.piece_groups.insert(out.piece_groups.end(), o.pieces.size(), group);
    }
    out.dimensions = {dim("b", {-w / 2, 0.0}, {w / 2, 0.0}, w, D::Below),
                      dim("h", {w / 2, 0.0}, {w / 2, h}, h, D::Right)};
    out.bounds = {{-w / 2, 0.0}, {w / 2, h}};
    out.centroid = {0.0, h / 2};
    return out;
}

bool all_finite(const SectionOutline& o) {
    const auto finite = [](P p) { return std::isfinite(p.x) && std::isfinite(p.y); };
    for (const auto& c : o.contours) {
        if (!std::all_of(c.begin(), c.end(), finite)) return false;
    }
    return finite(o.bounds.min) && finite(o.bounds.max);
}

}  // namespace
}  // namespace qv::outlines

namespace qv {

std::optional<SectionOutline> section_outlines(const Section& section) {
    if (section.check_rotatable()) return std::nullopt;  // a problem phrase
    std::optional<SectionOutline> o;
    if (const auto* built = std::get_if<shape::BuiltUp>(&section.shape)) {
        o = outlines::compose(built->parts);
    } else {
        o = outlines::shape_outline(section.shape);
    }
    if (!o) return std::nullopt;
    // Both branches give a centred, standing outline, as rotate_90 requires. The turn precedes the
    // centroid, which map_points would otherwise turn as well.
    if (section.rotated_90) *o = outlines::rotate_90(std::move(*o));
    const auto cy = section.centroid_vertical();
    const auto cx = section.centroid_horizontal();
    if (!cy || !cx) return std::nullopt;
    // cx counts from the left edge, so min.x is added; cy is used as it is because the outline
    // stands on y = 0. With min.x = −0.1 and cx = 0.1 the centroid lies on x = 0.
    o->centroid = {o->bounds.min.x + *cx, *cy};
    if (!outlines::all_finite(*o)) return std::nullopt;
    return o;
}

}  // namespace qv
