/*
 * Stores solids as indexed faces and edges and turns them into depth-sorted screen shapes. Full
 * forms and polylines go into one storage and coarse forms into another, until `finish` joins the
 * two; it must run after the last addition and before `sort_solids`. Sorting picks a form per
 * solid, projects its points, drops what cannot be seen, orders the rest by depth and writes
 * meshes and lines. The scratch buffers are kept between sorts.
 */
#include "gui/view3d/solid_list.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <utility>

namespace qv::viewport3d {
namespace {

// Multiplicative hashing: the top bits of the sum of products mix all bits of the three.
std::uint64_t hash(Vec3 v) {
    // Works on bit patterns, as same_bits does, so values that match there also hash alike. The
    // low bits of a product depend only on the low bits of its input, which is why callers shift
    // down and use the top ones.
    return std::bit_cast<std::uint64_t>(v.x) * 0x9e3779b97f4a7c15ull +
           std::bit_cast<std::uint64_t>(v.y) * 0xc2b2ae3d27d4eb4full +
           std::bit_cast<std::uint64_t>(v.z) * 0x165667b19e3779f9ull;
}

// Unlike ==, this keeps 0.0 and -0.0 apart and lets a NaN match itself, so a repeated NaN value is
// found again instead of being added each time.
bool same_bits(Vec3 a, Vec3 b) {
    return std::bit_cast<std::uint64_t>(a.x) == std::bit_cast<std::uint64_t>(b.x) &&
           std::bit_cast<std::uint64_t>(a.y) == std::bit_cast<std::uint64_t>(b.y) &&
           std::bit_cast<std::uint64_t>(a.z) == std::bit_cast<std::uint64_t>(b.z);
}

}  // namespace

void SolidList::Index::begin(std::size_t expected) {
    // A power of two with at least two slots per expected value: 100 expected gives 256 slots and
    // a shift of 56, none expected gives 16 and 60.
    int bits = 4;
    while ((std::size_t{1} << bits) < 2 * expected) ++bits;
    // Zero marks a free slot, so slots hold the position in the vector plus one.
    slots.assign(std::size_t{1} << bits, 0);
    shift = 64 - bits;
    count = 0;
}

std::uint32_t SolidList::Index::of(std::vector<Vec3>& values, Vec3 v) {
    // At most half of the slots are ever used, so the probing below always reaches a free one.
    // With 16 slots and 8 values held, the next call grows the table to 64.
    if (2 * (count + 1) > slots.size()) {
        // More than expected: start over at four times the size with the solid's values so far.
        const std::size_t first = values.size() - count;
        shift -= 2;
        slots.assign(std::size_t{1} << (64 - shift), 0);
        const std::size_t mask = slots.size() - 1;
        // The values held are the last `count` of the vector, so nothing else may append to it
        // after `begin`. They are distinct already and need no comparison.
        for (std::size_t i = first; i < values.size(); ++i) {
            std::size_t s = hash(values[i]) >> shift;
            while (slots[s] != 0) s = (s + 1) & mask;
            slots[s] = static_cast<std::uint32_t>(i + 1);
        }
    }
    const std::size_t mask = slots.size() - 1;
    for (std::size_t s = hash(v) >> shift;; s = (s + 1) & mask) {
        if (slots[s] == 0) {
            values.push_back(v);
            ++count;
            slots[s] = static_cast<std::uint32_t>(values.size());
            return slots[s] - 1;
        }
        if (same_bits(values[slots[s] - 1], v)) return slots[s] - 1;
    }
}

// Counts both storages together, because `finish` joins them and the shifted coarse indices must
// still fit 32 bits.
bool SolidList::room(std::size_t faces, std::size_t edges) const {
    // Points and normals never outnumber four per face and two per edge.
    const std::size_t all_faces = list_.faces.size() + coarse_.faces.size() + faces;
    const std::size_t all_edges = list_.edges.size() + coarse_.edges.size() + edges;
    const std::size_t all_points = list_.points.size() + coarse_.points.size() + 4 * faces + 2 * edges;
    return all_faces < kMaxItems && all_edges < kMaxItems &&
           all_points < std::numeric_limits<std::uint32_t>::max() / 2;
}

SolidList::Form SolidList::add_form(Storage& to, std::span<const Triangle3> triangles,
                                    std::span<const Segment3> edges, std::uint32_t solid) {
    const auto size = [](const auto& v) { return static_cast<std::uint32_t>(v.size()); };
    Form form;
    form.faces.begin = size(to.faces);
    form.edges.begin = size(to.edges);
    form.points.begin = size(to.points);
    // Without room the form gets empty ranges instead of a part of its shape, and the solid keeps
    // its number.
    if (room(triangles.size(), edges.size())) {
        // Sized for corners that are all distinct, so the tables need not grow here. Starting
        // afresh for each form keeps points from being shared between forms; `sort_solids`
        // projects only a form's own range and relies on that.
        point_index_.begin(3 * triangles.size() + 2 * edges.size());
        sort_point_index_.begin(triangles.size());
        normal_index_.begin(triangles.size());
        const auto point = [&](Vec3 p) { return point_index_.of(to.points, p); };
        for (const Triangle3& t : triangles)
            to.faces.push_back({point(t.a), point(t.b), point(t.c),
                                sort_point_index_.of(to.sort_points, t.sort_point),
                                normal_index_.of(to.normals, t.normal), solid});
        for (const Segment3& e : edges) to.edges.push_back({point(e.start), point(e.end), solid});
    }
    form.faces.end = size(to.faces);
    form.edges.end = size(to.edges);
    form.points.end = size(to.points);
    return form;
}

void SolidList::add(std::span<const Triangle3> triangles, std::span<const Segment3> edges) {
    Solid record;
    // The number is taken before the record is appended, so it equals the position the record
    // gets.
    record.full = add_form(list_, triangles, edges, static_cast<std::uint32_t>(solids_.size()));
    solids_.push_back(record);
}

void SolidList::add_coarse(std::size_t solid, std::span<const Triangle3> triangles,
                           std::span<const Segment3> edges, double radius) {
    // The solid must have been added before; `at` throws for a number not yet in use.
    Solid& record = solids_.at(solid);
    const Form form = add_form(coarse_, triangles, edges, static_cast<std::uint32_t>(solid));
    record.coarse = form;
    record.radius = radius;
    // The middle of the form's bounds and the farthest of its points from there.
    const auto first = coarse_.points.begin() + form.points.begin;
    const auto last = coarse_.points.begin() + form.points.end;
    if (first == last) return;
    Vec3 lo = *first;
    Vec3 hi = lo;
    for (auto p = first; p != last; ++p) {
        lo = {std::min(lo.x, p->x), std::min(lo.y, p->y), std::min(lo.z, p->z)};
        hi = {std::max(hi.x, p->x), std::max(hi.y, p->y), std::max(hi.z, p->z)};
    }
    // The reach is measured to real points, not box corners, so the sphere holds every point of
    // the form. Points from 0 to 4 along x alone give a centre at 2 and a reach of 2.
    record.centre = 0.5 * (lo + hi);
    record.reach = 0.0;
    for (auto p = first; p != last; ++p) record.reach = std::max(record.reach, length(*p - record.centre));
}

void SolidList::add_polyline(std::span<const Vec3> line) {
    const auto solid = static_cast<std::uint32_t>(solids_.size());
    const auto size = [](const auto& v) { return static_cast<std::uint32_t>(v.size()); };
    Solid record;
    record.full.faces = {size(list_.faces), size(list_.faces)};
    record.full.edges.begin = size(list_.edges);
    record.full.points.begin = size(list_.points);
    // A line too short for an edge still takes a solid number, with empty ranges, so the paints of
    // later solids stay matched.
    if (line.size() >= 2 && room(0, line.size() - 1)) {
        point_index_.begin(line.size());
        for (std::size_t i = 0; i + 1 < line.size(); ++i)
            list_.edges.push_back(
                {point_index_.of(list_.points, line[i]), point_index_.of(list_.points, line[i + 1]), solid});
    }
    record.full.edges.end = size(list_.edges);
    record.full.points.end = size(list_.points);
    solids_.push_back(record);
}

// To be called once: each call shifts the coarse ranges, even when there is nothing left to
// append.
void SolidList::finish() {
    const auto size = [](const auto& v) { return static_cast<std::uint32_t>(v.size()); };
    // These lengths are the offsets for the coarse indices and must be read before anything is
    // appended. With 100 full points, coarse point 7 becomes 107.
    const std::uint32_t points = size(list_.points);
    const std::uint32_t sort_points = size(list_.sort_points);
    const std::uint32_t normals = size(list_.normals);
    const std::uint32_t faces = size(list_.faces);
    const std::uint32_t edges = size(list_.edges);
    const auto append = [](auto& to, const auto& from) { to.insert(to.end(), from.begin(), from.end()); };
    append(list_.points, coarse_.points);
    append(list_.sort_points, coarse_.sort_points);
    append(list_.normals, coarse_.normals);
    list_.faces.reserve(list_.faces.size() + coarse_.faces.size());
    for (Face f : coarse_.faces) {
        f.a += points;
        f.b += points;
        f.c += points;
        f.sort_point += sort_points;
        f.normal += normals;
        list_.faces.push_back(f);
    }
    list_.edges.reserve(list_.edges.size() + coarse_.edges.size());
    for (Edge e : coarse_.edges) {
        e.a += points;
        e.b += points;
        list_.edges.push_back(e);
    }
    for (Solid& solid : solids_) {
        if (!solid.coarse) continue;
        const auto shift = [](Range& r, std::uint32_t by) { r = {r.begin + by, r.end + by}; };
        shift(solid.coarse->faces, faces);
        shift(solid.coarse->edges, edges);
        shift(solid.coarse->points, points);
    }
    coarse_ = {};
    point_index_ = {};
    sort_point_index_ = {};
    normal_index_ = {};
}

// Counts elements in use, not reserved capacity, and leaves out the index tables.
std::size_t SolidList::bytes() const {
    std::size_t bytes = solids_.size() * sizeof(Solid);
    for (const Storage* s : {&list_, &coarse_})
        bytes += (s->points.size() + s->sort_points.size() + s->normals.size()) * sizeof(Vec3) +
                 s->faces.size() * sizeof(Face) + s->edges.size() * sizeof(Edge);
    return bytes;
}

std::size_t SolidScratch::bytes() const {
    // Corners count as far as the last sort projected them, while the other buffers count with
    // their whole capacity.
    return corners_drawn * sizeof(Corner) + shapes.capacity() * sizeof(Shape) +
           (depths.capacity() + keys.capacity() + spare.capacity()) * sizeof(std::uint64_t);
}

// Packs a shortened depth above each shape's position in one word, radix sorts by the depth part
// and then settles ties that the shortening made. The result ascends, and equal depths keep their
// input order. The return value is the number of low bits that hold the position.
int sort_depth_positions(const std::vector<std::uint64_t>& depths, std::vector<std::uint64_t>& sorted,
                         std::vector<std::uint64_t>& spare) {
    constexpr int kBits = 11;
    constexpr int kMaxDigits = 3;
    constexpr std::uint64_t kMask = (std::uint64_t{1} << kBits) - 1;
    const std::size_t n = depths.size();
    const int bits = std::max(1, static_cast<int>(std::bit_width(n)));
    sorted.resize(n);
    if (n == 0) return bits;
    std::uint64_t lo = depths.front();
    std::uint64_t hi = lo;
    for (const std::uint64_t d : depths) {
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
    // The depth part gets 33 bits, or fewer once positions need more than 31. For 1000 shapes the
    // positions take 10 bits, so all 33 are available.
    const int room = std::min(kBits * kMaxDigits, 64 - bits);
    // Drops only as many low bits as the span of depths requires: a span of 40 bits is shifted by
    // 7, one of 33 or fewer stays exact.
    const int shift = std::max(0, static_cast<int>(std::bit_width(hi - lo)) - room);
    for (std::size_t i = 0; i < n; ++i) sorted[i] = ((depths[i] - lo) >> shift) << bits | i;
    if (lo == hi) return bits;
    const int digits = (room + kBits - 1) / kBits;
    std::array<std::array<std::uint32_t, kMask + 1>, kMaxDigits> counts{};
    // One pass can count all digits, since the sorting passes move words without changing them.
    for (const std::uint64_t word : sorted) {
        const std::uint64_t cut = word >> bits;
        for (int d = 0; d < digits; ++d) ++counts[d][(cut >> (kBits * d)) & kMask];
    }
    spare.resize(n);
    for (int d = 0; d < digits; ++d) {
        auto& count = counts[d];
        const int digit = bits + kBits * d;
        // When every word shares this digit the pass would change nothing; looking at any one word
        // is enough to tell.
        if (count[(sorted.front() >> digit) & kMask] == n) continue;
        std::uint32_t at = 0;
        // Turns counts into start positions, as `exchange` stores the running total and returns
        // the old count: 3, 0, 2 becomes 0, 3, 3.
        for (std::uint32_t& c : count) at += std::exchange(c, at);
        // Walking forward keeps words with equal digits in order, and the passes over higher
        // digits depend on it.
        for (const std::uint64_t word : sorted) spare[count[(word >> digit) & kMask]++] = word;
        sorted.swap(spare);
    }
    // With no bits dropped, equal shortened depths are equal depths and no ties are left to
    // settle.
    if (shift == 0) return bits;
    const std::uint64_t position = (std::uint64_t{1} << bits) - 1;
    const auto by_key = [&](std::uint64_t a, std::uint64_t b) {
        return depths[a & position] < depths[b & position];
    };
    for (std::size_t i = 0; i < n;) {
        const std::uint64_t cut = sorted[i] >> bits;
        std::size_t j = i + 1;
        while (j < n && (sorted[j] >> bits) == cut) ++j;
        // Members of a group may differ in the dropped bits, so the full depths are compared. The
        // check first spares the sort for groups already in order.
        if (j - i > 1 && !std::is_sorted(sorted.begin() + i, sorted.begin() + j, by_key))
            std::stable_sort(sorted.begin() + i, sorted.begin() + j, by_key);
        i = j;
    }
    return bits;
}

void sort_solids(const SolidList& list, std::span<const SolidPaint> paints, const OrbitCamera& camera,
                 const ViewRect& rect, bool pixel_grid, float pixels_per_point, SolidScratch& scratch,
                 SortedShapes& out) {
    const Projector cam(camera, rect);
    const Vec3 light = light_direction(camera);
    const std::vector<Vec3>& points = list.points();
    const std::vector<Vec3>& sort_points = list.sort_points();
    const std::vector<Vec3>& normals = list.normals();
    const std::vector<SolidList::Face>& faces = list.faces();
    const std::vector<SolidList::Edge>& edges = list.edges();

    // Each corner of a drawn form once (project_segment of two points that both project gives
    // their projections); sort points only for the faces that get that far, most being culled
    // before.
    using Corner = SolidScratch::Corner;
    if (scratch.corner_room < points.size()) {
        // The old block is released first so that the two are not held together. Its contents need
        // not survive, as each sort projects the points it uses again.
        scratch.corners.reset();
        scratch.corners.reset(new Corner[points.size()]);
        scratch.corner_room = points.size();
    }
    Corner* const projected = scratch.corners.get();
    scratch.corners_drawn = 0;
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    const auto project_points = [&](std::uint32_t begin, std::uint32_t end) {
        for (std::uint32_t i = begin; i < end; ++i) {
            const auto p = cam.project(points[i]);
            // A NaN depth marks a corner without a projection; its zero coordinates are only
            // filler.
            projected[i] = p ? Corner{p->point.x, p->point.y, p->depth} : Corner{0.0f, 0.0f, kNone};
        }
        scratch.corners_drawn += end - begin;
    };

    // The visible records in the order push_solid and push_segment would append them, each
    // finished as far as its shape in the order of the list, so that the sorted walk below reads
    // one record per key.
    auto& shapes = scratch.shapes;
    auto& depths = scratch.depths;
    shapes.clear();
    depths.clear();
    std::size_t face_shapes = 0;
    const Vec3 eye = cam.eye();
    const Vec3 forward = cam.forward();
    const bool perspective = cam.perspective();
    // In orthographic projection every face looks along the forward vector.
    const auto front = [&](const SolidList::Face& f) {
        const Vec3& n = normals[f.normal];
        // `forward` points from the scene towards the viewer, hence the minus sign in the depth of
        // coarse_drawn, so a positive product means a face turned to the viewer. A face seen
        // exactly edge-on gives 0 and is dropped.
        return perspective ? dot(n, eye - sort_points[f.sort_point]) > 0.0 : dot(n, forward) > 0.0;
    };
    // The coarse form where twice the section radius spans at most kCoarsePixels at the nearest
    // point of the form's sphere (never in front of the perspective near limit).
    const double pixels_per_metre = cam.ortho_scale() * static_cast<double>(pixels_per_point);
    const auto coarse_drawn = [&](const SolidList::Solid& solid) {
        if (!solid.coarse) return false;
        double scale = pixels_per_metre;
        if (perspective) {
            // The depth of the sphere's nearest point, where the section would look largest, so
            // the coarse form is not chosen on the strength of its farther parts.
            const double depth = -dot(forward, solid.centre - eye) - solid.reach;
            // Written negated so that a NaN depth also keeps the full form.
            if (!(depth >= kMinDistance * cam.distance())) return false;
            scale *= cam.distance() / depth;
        }
        // A radius of 0.1 m at 50 pixels per metre spans 10 pixels; in perspective, at twice the
        // camera distance, it spans 5.
        return 2.0 * solid.radius * scale <= kCoarsePixels;
    };
    scratch.coarse_solids = 0;
    for (std::size_t s = 0; s < list.solids().size(); ++s) {
        const SolidList::Solid& solid = list.solids()[s];
        // `paints` needs an entry for every solid, in the order the solids were added.
        const SolidPaint& paint = paints[s];
        if (!paint.faces && !paint.edges) continue;
        const bool coarse = coarse_drawn(solid);
        scratch.coarse_solids += coarse ? 1 : 0;
        const SolidList::Form& form = coarse ? *solid.coarse : solid.full;
        // Entries outside this range may be left from an earlier sort; they are not read, since a
        // form's faces and edges refer only to its own points.
        project_points(form.points.begin, form.points.end);
        if (paint.faces) {
            for (std::uint32_t i = form.faces.begin; i < form.faces.end; ++i) {
                const SolidList::Face& f = faces[i];
                if (!front(f)) continue;
                const Corner& a = projected[f.a];
                const Corner& b = projected[f.b];
                const Corner& c = projected[f.c];
                if (!a.projects() || !b.projects() || !c.projects()) continue;
                if (pixel_grid && misses_pixel_centres(a.point(), b.point(), c.point())) continue;
                const auto sort = cam.project(sort_points[f.sort_point]);
                if (!sort) continue;
                // Each depth is pushed together with its shape, so a position in `depths` is also
                // the position in `shapes`. The sorted walk relies on that.
                depths.push_back(farthest_first_key(sort->depth));
                ++face_shapes;
                shapes.push_back({{a.point(), b.point(), c.point()},
                                  shade(paint.style.fill_color, normals[f.normal], light)});
            }
        }
        if (paint.edges) {
            for (std::uint32_t i = form.edges.begin; i < form.edges.end; ++i) {
                const SolidList::Edge& e = edges[i];
                const Corner& a = projected[e.a];
                const Corner& b = projected[e.b];
                double depth = 0.0;
                // Lines share the three-point record of triangles: two ends, then the width in the
                // x of the third point.
                SolidScratch::Shape line{
                    {a.point(), b.point(), {paint.style.edge_width, 0.0f}}, paint.style.edge_color, true};
                if (a.projects() && b.projects()) {
                    depth = (a.depth + b.depth) / 2.0;
                } else {
                    // At least one end does not project, so the ends and depth come from the part
                    // of the segment that does; with no such part the edge is left out.
                    const auto cut = cam.project_segment(points[e.a], points[e.b]);
                    if (!cut) continue;
                    depth = (cut->first.depth + cut->second.depth) / 2.0;
                    line.points[0] = cut->first.point;
                    line.points[1] = cut->second.point;
                }
                // A positive bias counts the edge as nearer, so it is painted after faces at the
                // same depth instead of being covered by them.
                if (paint.biased) depth -= paint.edge_bias;
                depths.push_back(farthest_first_key(depth));
                shapes.push_back(line);
            }
        }
    }
    const auto& keys = scratch.keys;
    const int bits = sort_depth_positions(depths, scratch.keys, scratch.spare);
    const std::uint64_t position = (std::uint64_t{1} << bits) - 1;

    // Shapes as sort_into makes them: runs of triangles in meshes of at most kMaxMeshVertices
    // vertices, every segment a line.
    out.clear();
    std::size_t mesh_vertex = 0;
    std::size_t mesh_index = 0;
    const auto flush = [&] {
        // Successive lines call this with no triangles open, and no empty mesh is recorded for
        // them.
        if (out.vertices.size() == mesh_vertex && out.indices.size() == mesh_index) return;
        // The last value is the number of lines already written, which fixes the painting order: a
        // mesh with 2 there comes after the first two lines.
        out.meshes.push_back({static_cast<std::uint32_t>(mesh_vertex),
                              static_cast<std::uint32_t>(out.vertices.size() - mesh_vertex),
                              static_cast<std::uint32_t>(mesh_index),
                              static_cast<std::uint32_t>(out.indices.size() - mesh_index),
                              static_cast<std::uint32_t>(out.lines.size())});
        mesh_vertex = out.vertices.size();
        mesh_index = out.indices.size();
    };
    out.vertices.reserve(3 * face_shapes);
    out.indices.reserve(3 * face_shapes);
    out.lines.reserve(shapes.size() - face_shapes);
    // Shapes are read in sorted order, far apart in memory: the one a few keys ahead is fetched
    // before it is needed.
    constexpr std::size_t kAhead = 24;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (k + kAhead < keys.size()) __builtin_prefetch(&shapes[keys[k + kAhead] & position]);
        const SolidScratch::Shape& shape = shapes[keys[k] & position];
        if (!shape.line) {
            // Indices are 16 bits wide and count from the start of the mesh, so a full mesh is
            // closed before the next triangle and no triangle is split between two.
            if (out.vertices.size() - mesh_vertex + 3 > kMaxMeshVertices) flush();
            const auto n = static_cast<std::uint16_t>(out.vertices.size() - mesh_vertex);
            for (const ScreenPoint& p : shape.points) out.vertices.push_back({p, shape.color});
            out.indices.push_back(n);
            out.indices.push_back(static_cast<std::uint16_t>(n + 1));
            out.indices.push_back(static_cast<std::uint16_t>(n + 2));
        } else {
            // Closing the mesh here puts the line between the triangles behind it and those in
            // front.
            flush();
            out.lines.push_back({shape.points[0], shape.points[1], shape.points[2].x, shape.color});
        }
    }
    // Triangles that follow the last line are still in an open mesh.
    flush();
}

}  // namespace qv::viewport3d
