#pragma once
// What the extrusion needs to know of one cross-section: boundary loops about the centroid,
// which loop edges get side faces and which way they face, the vertices that carry
// longitudinal edge lines, the end-cap triangles and the section radius. Computed once per
// section and shared by every member that uses it.

#include "gui/viewport3d/vec3.hpp"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace qv {
struct Section;
struct SectionOutline;
}  // namespace qv

namespace qv::viewport3d {

struct EdgeSide {
    bool boundary = false;  // separates the solid from the outside: side faces are built
    Vec2 normal;            // unit outward normal in section coordinates (when boundary)
};

struct SectionMesh {
    // Loops of points (x, y) in m relative to the centroid.
    std::vector<std::vector<Vec2>> loops;
    // Parallel to `loops`: entry k describes the edge from point k to point (k + 1) mod n.
    std::vector<std::vector<EdgeSide>> edge_sides;
    // Parallel to `loops`: ascending vertex indices that carry a longitudinal edge line.
    std::vector<std::vector<std::size_t>> creases;
    std::vector<std::array<Vec2, 3>> cap_triangles;
    double radius = 0.0;  // largest distance of a loop point from the centroid; finite, > 0
};

namespace section_mesh {

// The mesh of a section; none for a generic section, a section without outline, no loop of
// three distinct points, or a radius that is not positive and finite.
std::optional<SectionMesh> build(const Section& section);

// The same from an outline already built (boundary polygons, convex pieces and centroid).
std::optional<SectionMesh> from_outline(const SectionOutline& outline);

// Lowest and highest section y over all loop points (NaN ignored), each 0 when no point
// counts: the lateral extent that joint trimming needs, before the profile scale.
std::pair<double, double> lateral_extent(const SectionMesh& mesh);

}  // namespace section_mesh
}  // namespace qv::viewport3d
