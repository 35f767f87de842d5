/*
 * Turns a section outline into the data an extrusion needs. Contours are shifted to the centroid,
 * cleaned and split where they touch; the loops then fix the radius, which sets the probe distance
 * for telling outer edges from inner seams. Those edge results in turn decide which vertices may
 * carry crease lines. The convex pieces serve twice, as the test for where material lies and as
 * the source of the cap triangles.
 */
#include "gui/viewport3d/section_mesh.hpp"

#include "gui/section_geometry/outlines.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <variant>

namespace qv::viewport3d::section_mesh {
namespace {

using Loop = std::vector<Vec2>;

// A vertex gets a crease when the outline turns by more than 25° there. A square corner has cosine
// 0 and qualifies; a regular 24-gon turns 15° per vertex, cosine about 0.966, and does not.
constexpr double kCos25 = 0.9063077870366499;

// Exact comparison: a NaN never equals anything, so NaN points are never merged.
bool same(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }

// Removes points equal to their predecessor, then trailing points equal to the first.
void clean(Loop& loop) {
    Loop kept;
    kept.reserve(loop.size());
    for (const Vec2& p : loop) {
        if (kept.empty() || !same(kept.back(), p)) kept.push_back(p);
    }
    while (kept.size() > 1 && same(kept.back(), kept.front())) kept.pop_back();
    loop = std::move(kept);
}

// Inserts the vertices of other loops that lie strictly inside an edge of `loop`, so that
// edges shared by touching parts are split at the same points and can be recognised as seams.
Loop split_at_t_junctions(const Loop& loop, const std::vector<Vec2>& others, double tol) {
    Loop out;
    const std::size_t n = loop.size();
    struct Hit {
        double t;
        Vec2 q;
    };
    std::vector<Hit> hits;
    for (std::size_t k = 0; k < n; ++k) {
        const Vec2 a = loop[k];
        const Vec2 b = loop[(k + 1) % n];
        out.push_back(a);
        const Vec2 g = b - a;
        const double len2 = dot(g, g);
        const double len = std::sqrt(len2);
        hits.clear();
        for (const Vec2& q : others) {
            // t is the position of q along the edge, from 0 at a to 1 at b. For an edge from (0,0)
            // to (4,0) and q at (1,0), t is 4/16 = 0.25, so q lies 1 from a and 3 from b. The test
            // below wants more than tol to both ends and at most tol off the line; a NaN q fails
            // it.
            const double t = dot(q - a, g) / len2;
            if (tol < t * len && std::abs(cross(q - a, g)) / len <= tol && tol < (1.0 - t) * len) {
                hits.push_back({t, q});
            }
        }
        // Hits arrive in the order of the other loops, so they are sorted to keep the outline
        // running from a to b without doubling back.
        std::stable_sort(hits.begin(), hits.end(),
                         [](const Hit& x, const Hit& y) { return total_order_less(x.t, y.t); });
        for (const Hit& h : hits) out.push_back(h.q);
    }
    // Two other loops may share a vertex, which then enters twice in a row; this removes the
    // repeat.
    clean(out);
    return out;
}

// Point-in-convex-polygon with a tolerance; boundary points count as inside and either winding
// of the piece works.
bool inside(Vec2 p, const Loop& piece, double eps2) {
    bool positive = false;
    bool negative = false;
    const std::size_t n = piece.size();
    for (std::size_t j = 0; j < n; ++j) {
        const Vec2 b = piece[j];
        const Vec2 c = piece[(j + 1) % n] - b;
        const Vec2 d = p - b;
        // The edge length times the signed distance of p from the edge's line. For a
        // counter-clockwise unit square, (0.5, 0.5) gives 0.5 at each edge; (0.5, -0.1) gives -0.1
        // at the bottom edge and positive values at others, so it is outside.
        const double cj = d.y * c.x - d.x * c.y;
        positive = positive || cj > eps2;
        negative = negative || cj < -eps2;
        if (positive && negative) return false;
    }
    return true;
}

bool inside_any(Vec2 p, const std::vector<Loop>& pieces, double eps2) {
    // The size check matters: an empty piece has no edge that could reject the point, so inside()
    // would return true for it.
    return std::any_of(pieces.begin(), pieces.end(),
                       [&](const Loop& piece) { return piece.size() >= 3 && inside(p, piece, eps2); });
}

std::vector<EdgeSide> edge_sides_of(const Loop& loop, const std::vector<Loop>& pieces, double eps) {
    const std::size_t n = loop.size();
    double area2 = 0.0;
    // Sums twice the signed area; its sign gives the winding, which is needed only for the
    // fallback normal.
    for (std::size_t k = 0; k < n; ++k) area2 += cross(loop[k], loop[(k + 1) % n]);
    const bool ccw = area2 / 2 >= 0.0;
    const double eps2 = eps * eps;

    std::vector<EdgeSide> sides(n);
    for (std::size_t k = 0; k < n; ++k) {
        const Vec2 a = loop[k];
        const Vec2 b = loop[(k + 1) % n];
        const Vec2 g = b - a;
        const double len = length(g);
        // The entry keeps its default, boundary false, so the edge gets no side face, and the
        // division below never sees a zero length.
        if (!std::isfinite(len) || len <= 0.001 * eps) continue;  // degenerate: no side face
        const Vec2 l{g.y / len, -g.x / len};                      // outward for a ccw loop
        const Vec2 fallback = ccw ? l : -l;
        if (pieces.empty()) {
            sides[k] = {true, fallback};
            continue;
        }
        const Vec2 m = 0.5 * (a + b);
        // Looks for material just to either side of the edge's midpoint. Material on both sides
        // means a seam, and on one side the normal points away from it, so the edges of a hole
        // face into the hole whatever its winding. With material on neither side the winding
        // decides.
        const bool fo = inside_any(m + eps * l, pieces, eps2);
        const bool fi = inside_any(m - eps * l, pieces, eps2);
        if (fi && fo) {
            sides[k] = {false, {}};  // seam between two pieces or parts
        } else if (fi) {
            sides[k] = {true, l};
        } else if (fo) {
            sides[k] = {true, -l};
        } else {
            sides[k] = {true, fallback};
        }
    }
    return sides;
}

std::vector<std::size_t> creases_of(const Loop& loop, const std::vector<EdgeSide>& sides) {
    const std::size_t n = loop.size();
    const auto candidate = [&](std::size_t i) {
        // A vertex counts if the edge leaving or the edge arriving is on the boundary; between two
        // seams it lies inside the solid. Adding n before subtracting 1 keeps the unsigned index
        // from wrapping at i = 0.
        return sides[i].boundary || sides[(i + n - 1) % n].boundary;
    };
    std::vector<std::size_t> creases;
    for (std::size_t i = 0; i < n; ++i) {
        if (!candidate(i)) continue;
        const Vec2 f = loop[i] - loop[(i + n - 1) % n];
        const Vec2 d = loop[(i + 1) % n] - loop[i];
        const double turn = dot(f, d) / (length(f) * length(d));
        if (kCos25 > turn) creases.push_back(i);  // a NaN turn is no crease
    }
    if (creases.empty()) {
        // A smooth loop (a circle): four evenly spaced lines.
        for (std::size_t k = 0; k < 4; ++k) {
            // With 24 points this picks 0, 6, 12 and 18. With 3 points it yields 0, 0, 1, 2, and
            // the comparison with the last entry drops the repeat.
            const std::size_t i = k * n / 4;
            if (candidate(i) && (creases.empty() || creases.back() != i)) creases.push_back(i);
        }
    }
    return creases;
}

}  // namespace

std::optional<SectionMesh> from_outline(const SectionOutline& outline) {
    const Vec2 centre{outline.centroid.x, outline.centroid.y};
    const auto relative = [&](const OutlinePolygon& poly) {
        Loop loop;
        loop.reserve(poly.size());
        for (const OutlinePoint& p : poly) loop.push_back(Vec2{p.x, p.y} - centre);
        return loop;
    };

    SectionMesh mesh;
    for (const auto& contour : outline.contours) {
        Loop loop = relative(contour);
        clean(loop);
        // Dropping loops here, before edge_sides and creases are filled, keeps the three lists
        // parallel.
        if (loop.size() >= 3) mesh.loops.push_back(std::move(loop));
    }

    if (mesh.loops.size() >= 2) {
        double largest = 0.0;
        for (const auto& loop : mesh.loops) {
            for (const Vec2& p : loop) {
                const double m = std::max(std::abs(p.x), std::abs(p.y));
                if (m > largest) largest = m;  // NaN ignored
            }
        }
        // Relative to the section's size: a largest coordinate of 0.2 m gives 2e-10 m.
        const double tol = 1e-9 * largest;
        // Every loop is split against the unsplit originals, so the result does not depend on the
        // order in which loops are handled.
        const auto before = mesh.loops;
        for (std::size_t i = 0; i < before.size(); ++i) {
            std::vector<Vec2> others;
            for (std::size_t j = 0; j < before.size(); ++j) {
                if (j != i) others.insert(others.end(), before[j].begin(), before[j].end());
            }
            mesh.loops[i] = split_at_t_junctions(before[i], others, tol);
        }
    }

    std::vector<Loop> pieces;
    pieces.reserve(outline.pieces.size());
    for (const auto& piece : outline.pieces) pieces.push_back(relative(piece));

    if (mesh.loops.empty()) return std::nullopt;
    double radius = 0.0;
    for (const auto& loop : mesh.loops) {
        for (const Vec2& p : loop) {
            const double r = length(p);
            if (r > radius) radius = r;  // NaN ignored
        }
    }
    // Points with NaN were passed over above, so a section made only of them still has radius 0
    // and is rejected here.
    if (!(radius > 0.0 && radius < std::numeric_limits<double>::infinity())) return std::nullopt;
    mesh.radius = radius;

    // For a radius of 0.2 m this is 2e-6 m, far above the splitting tolerance, so a probe clears
    // the small mismatch allowed between touching edges.
    const double eps = 1e-5 * radius;
    for (const auto& loop : mesh.loops) {
        mesh.edge_sides.push_back(edge_sides_of(loop, pieces, eps));
        mesh.creases.push_back(creases_of(loop, mesh.edge_sides.back()));
    }

    for (const auto& piece : pieces) {
        // A fan from the first point, valid because the pieces are convex: four points give
        // (0,1,2) and (0,2,3). Writing k + 1 < size avoids the wrap that size - 1 would have on an
        // empty piece.
        for (std::size_t k = 1; k + 1 < piece.size(); ++k) {
            mesh.cap_triangles.push_back({piece[0], piece[k], piece[k + 1]});
        }
    }
    return mesh;
}

std::pair<double, double> lateral_extent(const SectionMesh& mesh) {
    double lo = std::numeric_limits<double>::infinity();
    double hi = -std::numeric_limits<double>::infinity();
    for (const auto& loop : mesh.loops) {
        for (const Vec2& p : loop) {
            if (p.y < lo) lo = p.y;  // NaN ignored
            if (p.y > hi) hi = p.y;
        }
    }
    // If no y was counted, lo is still +infinity and hi -infinity; both comparisons fail and zeros
    // are returned instead of infinities.
    return {lo <= hi ? lo : 0.0, hi >= lo ? hi : 0.0};
}

// Each empty result is what cached_mesh stores, and members with such a section stay centerlines.
std::optional<SectionMesh> build(const Section& section) {
    if (std::holds_alternative<shape::Generic>(section.shape)) return std::nullopt;
    const auto outline = section_outlines(section);
    if (!outline) return std::nullopt;
    return from_outline(*outline);
}

}  // namespace qv::viewport3d::section_mesh
