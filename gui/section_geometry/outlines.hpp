#pragma once
// Outline polygons of cross-sections: boundary contours, convex fill pieces, dimension
// annotations, bounds and centroid, in metres in the section plane (x across, y up). Every
// plain shape is centred on x = 0 and stands on y = 0; turned and built-up sections are
// brought back to the same convention. Outlines are rebuilt on every use; nothing caches them.

#include "core/model/entities.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv {

struct OutlinePoint {
    double x = 0.0;
    double y = 0.0;
    friend constexpr bool operator==(OutlinePoint, OutlinePoint) = default;
};

// A polygon, closed implicitly (the first point is not repeated).
using OutlinePolygon = std::vector<OutlinePoint>;

enum class DimensionPlacement : std::uint8_t {
    Below,   // horizontal dimension drawn below the outline
    Above,   // horizontal dimension drawn above it
    Left,    // vertical dimension left of it
    Right,   // vertical dimension right of it
    Across,  // short dimension drawn where it is, between its two points (a thickness)
    Point,   // a value at one point (a radius); `from` == `to`
};

struct SectionDimension {
    std::string label;  // fixed text such as "b" or "t_f"
    OutlinePoint from;
    OutlinePoint to;
    double value = 0.0;  // m
    DimensionPlacement placement = DimensionPlacement::Below;
    std::uint8_t level = 0;  // painters move a side dimension one step further out per level
};

struct OutlineBounds {
    OutlinePoint min;
    OutlinePoint max;
};

struct SectionOutline {
    // Outer boundary, then inner boundaries; for a built-up section those of every part in
    // part order. Plain shapes list them counter-clockwise; mirrored parts run clockwise.
    std::vector<OutlinePolygon> contours;
    // Non-overlapping convex pieces that together cover the section's area.
    std::vector<OutlinePolygon> pieces;
    // One per piece: 0 for the section's own material, k ≥ 1 for the k-th distinct material
    // named by the parts of a built-up section, in order of first appearance.
    std::vector<std::uint64_t> piece_groups;
    std::vector<SectionDimension> dimensions;
    OutlineBounds bounds;
    OutlinePoint centroid;
};

// The outline of a section as drawn (turned when the section is turned), with the centroid of
// the structural model's properties. None for a generic section, dimensions that fail the
// model's check, a built-up section without parts or with a part that has no outline, a
// centroid that cannot be computed, or any non-finite contour point or bound.
std::optional<SectionOutline> section_outlines(const Section& section);

namespace outlines {

// The outline of one plain shape; none for a generic or a built-up shape.
std::optional<SectionOutline> shape_outline(const SectionShape& shape);
// One part of a built-up section, placed: turned, flipped in y, flipped in x, then moved so
// that the middle of its bounds lands on the part's offset. Mirrored parts run clockwise.
std::optional<SectionOutline> part_outline(const SectionPart& part);

// Arc points: n + 1 points at angles start + i·(end − start)/n (degrees), i = 0..n.
std::vector<OutlinePoint> arc_points(OutlinePoint centre, double radius, double start_deg, double end_deg,
                                     unsigned n);
// The 10 triangles (corner, a[k − 1], a[k]) filling a fillet of 10 arc segments between the
// sharp corner and the arc; nothing when the radius is not positive.
std::vector<OutlinePolygon> fillet_pieces(OutlinePoint corner, OutlinePoint centre, double radius,
                                          double start_deg, double end_deg);
// Quadrilaterals (outer[i], outer[i+1], inner[i+1], inner[i]) between two rings of equal
// point count (indices modulo the count; extra points of the longer ring are ignored).
std::vector<OutlinePolygon> ring_pieces(const OutlinePolygon& outer, const OutlinePolygon& inner);

// Quarter turn counter-clockwise that keeps the outline centred on x = 0 and standing on y = 0.
SectionOutline rotate_90(SectionOutline outline);
// Mirror about the horizontal middle line of the bounds (Below and Above swap).
SectionOutline mirror_y(SectionOutline outline);
// Mirror about the vertical middle line of the bounds (Left and Right swap).
SectionOutline mirror_x(SectionOutline outline);
SectionOutline translate(SectionOutline outline, OutlinePoint by);

// Constructors, dimensions in m. The centroid is the middle of the bounds and every piece is
// in group 0. Preconditions: none; invalid dimensions give meaningless but finite-or-NaN
// points (callers check dimensions first).
SectionOutline rectangular(double b, double h);
SectionOutline circular(double d);
SectionOutline hollow_circular(double d, double t);
SectionOutline hollow_rectangular(double b, double h, double t);
SectionOutline i_profile(double h, double b, double t_w, double t_f, double r);
SectionOutline channel(double h, double b, double t_w, double t_f, double r);
SectionOutline t_section(double h, double b, double t_w, double t_f);
SectionOutline angle(double h, double b, double t, double r);
SectionOutline asymmetric_i(double h, double b_t, double t_ft, double b_b, double t_fb, double t_w);
SectionOutline tapered_i(double h, double b, double t_w, double t_f, double r, double r_2, double slope);

}  // namespace outlines
}  // namespace qv
