#pragma once
// Extrusion of a section mesh along a member path into world-space triangles and edge lines,
// with the member ends cut on their joint planes; and path subdivision.

#include "gui/viewport3d/joints.hpp"
#include "gui/viewport3d/section_mesh.hpp"
#include "gui/viewport3d/vec3.hpp"

#include <optional>
#include <vector>

namespace qv::viewport3d {

// One station of a member path. At a station the section's height axis y lies in the model
// plane to the left of `direction` and its width axis x runs along z.
struct PathStation {
    std::optional<JointCut> cut_a;
    std::optional<JointCut> cut_b;
    Vec3 point;        // on the member axis, m
    Vec2 direction;    // unit, in the model plane, start-to-end sense
    double cap = 0.0;  // +1 first station of a trimmed path, −1 last, 0 elsewhere; cuts apply
                       // only where it is not zero
};

struct MemberPrism {
    std::vector<Triangle3> triangles;  // side faces, then the first cap, then the last cap
    std::vector<Segment3> edges;       // first cap outline, last cap outline, crease lines
};

namespace extrude {

// Splits every path segment into max(parts, 1) equal pieces: (n − 1)·parts + 1 stations for
// n ≥ 1. The first and last stations are kept whole; the others have no cuts and cap 0.
std::vector<PathStation> subdivide_path(const std::vector<PathStation>& path, unsigned parts);

// The stations a member drawn with fewer pieces keeps: the first, the last, and between them as
// few as keep every dropped station point within `tolerance` (m) of the chord between the kept
// stations around it and its direction within `max_turn` (rad) of theirs. Kept stations are
// copied whole; a straight path keeps its two ends.
std::vector<PathStation> coarse_path(const std::vector<PathStation>& path, double tolerance, double max_turn);

// The solid of `mesh` along `path`, section coordinates multiplied by `profile_scale`. None
// for fewer than two stations, a scale that is not positive and finite, or any non-finite
// vertex or segment end in the result.
std::optional<MemberPrism> member_prism(const SectionMesh& mesh, const std::vector<PathStation>& path,
                                        double profile_scale);

}  // namespace extrude
}  // namespace qv::viewport3d
