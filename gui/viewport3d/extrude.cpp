/*
 * Turns a flat section mesh and a path of stations into the triangles and edge lines of a solid.
 * Every vertex goes through one placement function, so side faces, caps and crease lines meet at
 * identical points, including on cut ends. member_prism joins neighbouring stations with side
 * faces, closes both ends and rejects a result with non-finite coordinates. The two path functions
 * prepare its input: one adds stations between the given ones, the other drops those that hardly
 * change the shape.
 */
#include "gui/viewport3d/extrude.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace qv::viewport3d::extrude {
namespace {

constexpr Vec3 kZ{0.0, 0.0, 1.0};

// Needs a vector of non-zero length; a zero vector gives NaN components.
Vec2 normalized(Vec2 v) {
    const double len = length(v);
    return {v.x / len, v.y / len};
}

// World point of section point p at station s.
Vec3 place(const PathStation& s, Vec2 p, double k) {
    // For direction (1, 0) the left normal is (0, 1), so section y runs along world y and section
    // x along world z.
    const Vec3 t{s.direction.x, s.direction.y, 0.0};
    const Vec3 n{-s.direction.y, s.direction.x, 0.0};
    // The cut moves the point along the member by an amount that depends on its scaled height, so
    // the setback matches the size drawn. The sign of cap decides which way it moves.
    const double sigma = s.cap != 0.0 ? s.cap * joints::setback(s.cut_a, s.cut_b, p.y * k) : 0.0;
    return s.point + sigma * t + (p.y * k) * n + (p.x * k) * kZ;
}

void add_side_faces(const SectionMesh& mesh, const PathStation& s, const PathStation& t, double k,
                    std::vector<Triangle3>& out) {
    Vec2 mean{s.direction.x + t.direction.x, s.direction.y + t.direction.y};
    const double len = length(mean);
    // Directions that cancel, such as (1, 0) and (-1, 0), have no mean, so the first station's
    // direction stands in.
    mean = (len > 0.0 && std::isfinite(len)) ? Vec2{mean.x / len, mean.y / len} : s.direction;
    const Vec3 lateral{-mean.y, mean.x, 0.0};

    const std::size_t loops = std::min(mesh.loops.size(), mesh.edge_sides.size());
    for (std::size_t i = 0; i < loops; ++i) {
        const auto& loop = mesh.loops[i];
        const auto& sides = mesh.edge_sides[i];
        const std::size_t n = loop.size();
        for (std::size_t e = 0; e < std::min(n, sides.size()); ++e) {
            if (!sides[e].boundary) continue;
            const std::size_t j = (e + 1) % n;
            const Vec3 ak = place(s, loop[e], k);
            const Vec3 aj = place(s, loop[j], k);
            const Vec3 bk = place(t, loop[e], k);
            const Vec3 bj = place(t, loop[j], k);
            const Vec3 normal = sides[e].normal.y * lateral + sides[e].normal.x * kZ;
            // Both triangles of the quad carry the same centre and normal, so neither can differ
            // between the halves.
            const Vec3 centre = 0.25 * (ak + aj + bk + bj);
            for (auto [p, q, r] : {std::array{ak, aj, bj}, std::array{ak, bj, bk}}) {
                // Swapping two corners reverses the winding, which makes it agree with the
                // section's normal whichever way the loop runs.
                if (dot(cross(q - p, r - p), normal) < 0.0) std::swap(q, r);
                out.push_back({p, q, r, normal, centre});
            }
        }
    }
}

void add_cap(const SectionMesh& mesh, const PathStation& s, Vec3 cap_normal, double k,
             std::vector<Triangle3>& triangles, std::vector<Segment3>& edges) {
    for (const auto& tri : mesh.cap_triangles) {
        const Vec3 p = place(s, tri[0], k);
        Vec3 q = place(s, tri[1], k);
        Vec3 r = place(s, tri[2], k);
        const Vec3 c = cross(q - p, r - p);
        const double len2 = dot(c, c);
        // A cut end is slanted, so the normal is taken from the placed triangle itself; the path
        // direction serves only for a triangle without usable area.
        Vec3 g = (std::isfinite(len2) && len2 > 0.0) ? (1.0 / std::sqrt(len2)) * c : cap_normal;
        // First the normal is turned to the outward side, then the winding is matched to it. If c
        // points inward, g is flipped, their product becomes negative and q and r change places.
        if (dot(g, cap_normal) < 0.0) g = -g;
        if (dot(c, g) < 0.0) std::swap(q, r);
        triangles.push_back({p, q, r, g, s.point});
    }
    for (const auto& loop : mesh.loops) {
        for (std::size_t e = 0; e < loop.size(); ++e) {
            edges.push_back({place(s, loop[e], k), place(s, loop[(e + 1) % loop.size()], k)});
        }
    }
}

// Checks vertices and segment ends only; normals and centres are not tested.
bool all_finite(const MemberPrism& prism) {
    for (const auto& t : prism.triangles) {
        if (!is_finite(t.a) || !is_finite(t.b) || !is_finite(t.c)) return false;
    }
    for (const auto& e : prism.edges) {
        if (!is_finite(e.start) || !is_finite(e.end)) return false;
    }
    return true;
}

}  // namespace

std::vector<PathStation> subdivide_path(const std::vector<PathStation>& path, unsigned parts) {
    std::vector<PathStation> out;
    if (path.empty()) return out;
    const unsigned n_parts = parts == 0 ? 1 : parts;
    // Three stations in 4 parts give 2 · 4 + 1 = 9 stations.
    out.reserve((path.size() - 1) * n_parts + 1);
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const PathStation& p = path[i];
        const PathStation& q = path[i + 1];
        if (i == 0) {
            out.push_back(p);
        } else {
            // An inner station is rebuilt without its cuts and cap, so only the ends of the path
            // can be trimmed.
            out.push_back({std::nullopt, std::nullopt, p.point, normalized(p.direction), 0.0});
        }
        for (unsigned j = 1; j < n_parts; ++j) {
            // With 4 parts tau takes 0.25, 0.5 and 0.75; the segment's end is added by the next
            // round or after the loop.
            const double tau = static_cast<double>(j) / static_cast<double>(n_parts);
            const Vec3 point = p.point + tau * (q.point - p.point);
            const Vec2 d = p.direction + tau * (q.direction - p.direction);
            // Opposite directions blend to zero halfway, where normalizing would divide by zero.
            const Vec2 direction = length(d) > 0.0 ? normalized(d) : p.direction;
            out.push_back({std::nullopt, std::nullopt, point, direction, 0.0});
        }
    }
    out.push_back(path.back());
    return out;
}

std::vector<PathStation> coarse_path(const std::vector<PathStation>& path, double tolerance,
                                     double max_turn) {
    if (path.size() <= 2) return path;
    // Comparing cosines avoids an acos per pair; it relies on unit directions and a max_turn
    // between 0 and π.
    const double min_cos = std::cos(max_turn);
    const auto turn_ok = [min_cos](Vec2 a, Vec2 b) { return dot(a, b) >= min_cos; };
    // Whether every station strictly between i and j may be dropped.
    const auto spans = [&](std::size_t i, std::size_t j) {
        const Vec3 a = path[i].point;
        const Vec3 chord = path[j].point - a;
        const double chord2 = dot(chord, chord);
        if (!turn_ok(path[i].direction, path[j].direction)) return false;
        for (std::size_t k = i + 1; k < j; ++k) {
            const Vec3 d = path[k].point - a;
            // Clamping measures the distance to the chord itself, not to its extension. A chord of
            // zero length measures from its start.
            const double t = chord2 > 0.0 ? std::clamp(dot(d, chord) / chord2, 0.0, 1.0) : 0.0;
            // Written as a negated comparison so that a NaN distance keeps the station.
            if (!(length(d - t * chord) <= tolerance)) return false;
            if (!turn_ok(path[k].direction, path[i].direction) ||
                !turn_ok(path[k].direction, path[j].direction))
                return false;
        }
        return true;
    };
    std::vector<PathStation> out{path.front()};
    // Greedy: each kept station reaches forward until the first span that fails. Since j starts at
    // i + 1, every round advances, and five stations on a straight line with equal directions
    // reduce to the first and last.
    for (std::size_t i = 0; i + 1 < path.size();) {
        std::size_t j = i + 1;
        while (j + 1 < path.size() && spans(i, j + 1)) ++j;
        out.push_back(path[j]);
        i = j;
    }
    return out;
}

std::optional<MemberPrism> member_prism(const SectionMesh& mesh, const std::vector<PathStation>& path,
                                        double profile_scale) {
    const double k = profile_scale;
    // The negated range test also turns away a NaN scale.
    if (path.size() < 2 || !(k > 0.0 && k < std::numeric_limits<double>::infinity())) {
        return std::nullopt;
    }
    MemberPrism prism;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        add_side_faces(mesh, path[i], path[i + 1], k, prism.triangles);
    }
    const PathStation& first = path.front();
    const PathStation& last = path.back();
    // The cap normals point out of the solid, so the first one runs against the path direction.
    add_cap(mesh, first, {-first.direction.x, -first.direction.y, 0.0}, k, prism.triangles, prism.edges);
    add_cap(mesh, last, {last.direction.x, last.direction.y, 0.0}, k, prism.triangles, prism.edges);
    const std::size_t loops = std::min(mesh.loops.size(), mesh.creases.size());
    for (std::size_t i = 0; i < loops; ++i) {
        for (const std::size_t c : mesh.creases[i]) {
            if (c >= mesh.loops[i].size()) continue;
            // A crease gets one segment per path piece so that it follows the bends: three
            // stations give two segments.
            for (std::size_t s = 0; s + 1 < path.size(); ++s) {
                prism.edges.push_back(
                    {place(path[s], mesh.loops[i][c], k), place(path[s + 1], mesh.loops[i][c], k)});
            }
        }
    }
    // One bad coordinate discards the whole solid, so callers never receive a partial one.
    if (!all_finite(prism)) return std::nullopt;
    return prism;
}

}  // namespace qv::viewport3d::extrude
