/*
 * Projects solids and segments into depth records, sorts these farthest first and turns them into
 * meshes and lines for the painter. The push functions append to a PrimitiveCollector; walk_sorted
 * then orders the records through integer keys and passes triangle runs and lines to callbacks.
 * Its callers differ in what those callbacks do: build a list of shapes, fill the shared buffers
 * of SortedShapes, or paint at once. Each of them leaves the collector's records empty, so a frame
 * has to push its records again before sorting again.
 */
#include "gui/view3d/depth_sort.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <utility>

namespace qv::viewport3d {
namespace {

// The negated test sends NaN, zero and negative products to 0, and the upper test caps the rest,
// because converting an out-of-range floating value to a byte is undefined. For example 0.28 · 255
// = 71.4 gives 71.
std::uint8_t scaled_byte(std::uint8_t byte, double k) {
    const double v = std::round(k * static_cast<double>(byte));
    if (!(v > 0.0)) return 0;
    return v >= 255.0 ? 255 : static_cast<std::uint8_t>(v);
}

// Picked by the type of `k`: shade passes a float and so stays in single precision throughout.
std::uint8_t scaled_byte(std::uint8_t byte, float k) {
    const float v = std::round(k * static_cast<float>(byte));
    if (!(v > 0.0f)) return 0;
    return v >= 255.0f ? 255 : static_cast<std::uint8_t>(v);
}

}  // namespace

gui::Color scale_all(gui::Color c, double k) {
    return {scaled_byte(c.r, k), scaled_byte(c.g, k), scaled_byte(c.b, k), scaled_byte(c.a, k)};
}

gui::Color scale_rgb(gui::Color c, double k) {
    return {scaled_byte(c.r, k), scaled_byte(c.g, k), scaled_byte(c.b, k), c.a};
}

Vec3 light_direction(const OrbitCamera& camera) {
    const Vec3 f = camera.forward();
    // The sum has to be normalised: for perpendicular unit axes its length is sqrt(0.4356 + 0.36 +
    // 0.2025), about 0.999.
    const Vec3 v = 0.66 * f + 0.6 * camera.up() - 0.45 * camera.right();
    const double len = length(v);
    if (!(len > 0.0) || !std::isfinite(len)) return f;
    return (1.0 / len) * v;
}

gui::Color shade(gui::Color fill, Vec3 normal, Vec3 light) {
    const double lambert = dot(normal, light);
    float k = static_cast<float>(lambert > 0.0 ? lambert : 0.0);  // NaN counts as unlit
    // A face turned away from the light still gets 0.42 of its colour, and one facing it gets 1.
    // With a cosine of 0.5 the factor is 0.71, so a byte of 200 becomes 142.
    k = std::clamp(k * 0.58f + 0.42f, 0.0f, 1.0f);
    return {scaled_byte(fill.r, k), scaled_byte(fill.g, k), scaled_byte(fill.b, k), fill.a};
}

void push_solid(PrimitiveCollector& c, std::span<const Triangle3> triangles, std::span<const Segment3> edges,
                const SolidStyle& style, bool draw_faces, bool draw_edges, double edge_bias) {
    const Projector cam(c.camera, c.rect);
    if (draw_faces) {
        const Vec3 eye = cam.eye();
        const Vec3 f = cam.forward();
        for (const Triangle3& t : triangles) {
            // The direction towards the viewer: it differs from triangle to triangle in
            // perspective, and is the same for the whole solid otherwise. The camera's forward
            // vector serves as that direction here, so it points from the scene to the viewer.
            const Vec3 view = cam.perspective() ? eye - t.sort_point : f;
            // Faces seen exactly edge-on and faces with a NaN normal fail this test too and are
            // dropped.
            if (!(dot(t.normal, view) > 0.0)) continue;
            const auto a = cam.project(t.a);
            const auto b = cam.project(t.b);
            const auto d = cam.project(t.c);
            // A triangle with a corner that cannot be projected is left out whole; it is not
            // clipped.
            if (!a || !b || !d) continue;
            if (c.pixel_grid && misses_pixel_centres(a->point, b->point, d->point)) continue;
            // The depth comes from the triangle's own sort point, not from its projected corners,
            // so triangles given the same point get equal depths and keep the order they were
            // added in.
            const auto sort = cam.project(t.sort_point);
            if (!sort) continue;
            c.records.push_back({sort->depth, DepthTriangle{shade(style.fill_color, t.normal, c.light),
                                                            {a->point, b->point, d->point}}});
        }
    }
    if (draw_edges) {
        for (const Segment3& e : edges) {
            const auto s = cam.project_segment(e.start, e.end);
            if (!s) continue;
            // A smaller depth is painted later, so the bias lets an edge cover the faces it
            // borders. Ends at 10 and 12 with a bias of 0.5 give 10.5, painted after a face at 11.
            const double depth = (s->first.depth + s->second.depth) / 2.0 - edge_bias;
            c.records.push_back(
                {depth, DepthSegment{style.edge_width, style.edge_color, {s->first.point, s->second.point}}});
        }
    }
}

void push_segment(PrimitiveCollector& c, Vec3 a, Vec3 b, float width, gui::Color color) {
    const auto s = c.camera.project_segment(a, b, c.rect);
    if (!s) return;
    c.records.push_back({(s->first.depth + s->second.depth) / 2.0,
                         DepthSegment{width, color, {s->first.point, s->second.point}}});
}

// Keys relative to the smallest and cut to their top 33 significant bits sort in three passes of
// 11-bit digits, least significant first (skipping digits all keys share); the few runs whose
// keys agree in those bits but not in all are then sorted by the whole key. Both steps are
// stable, so records of equal depth keep their order.
void sort_depth_keys(std::vector<std::pair<std::uint64_t, std::uint32_t>>& keys,
                     std::vector<std::pair<std::uint64_t, std::uint32_t>>& spare) {
    constexpr int kBits = 11;
    constexpr int kDigits = 3;
    constexpr std::uint64_t kMask = (std::uint64_t{1} << kBits) - 1;
    const std::size_t n = keys.size();
    if (n < 2) return;
    std::uint64_t lo = keys.front().first;
    std::uint64_t hi = lo;
    for (const auto& k : keys) {
        lo = std::min(lo, k.first);
        hi = std::max(hi, k.first);
    }
    if (lo == hi) return;
    // Keeps the top 33 bits of the key range: a range 40 bits wide is shifted by 7, one of 20 bits
    // not at all.
    const int shift = std::max(0, static_cast<int>(std::bit_width(hi - lo)) - kBits * kDigits);
    const auto cut = [lo, shift](std::uint64_t key) { return (key - lo) >> shift; };
    // One pass counts the three digits together, which works because the counts do not depend on
    // the order of the keys.
    std::array<std::array<std::uint32_t, kMask + 1>, kDigits> counts{};
    for (const auto& k : keys) {
        const std::uint64_t c = cut(k.first);
        for (int d = 0; d < kDigits; ++d) ++counts[d][(c >> (kBits * d)) & kMask];
    }
    spare.resize(n);
    for (int d = 0; d < kDigits; ++d) {
        auto& count = counts[d];
        const int digit = kBits * d;
        // When the first key's digit accounts for all n keys, the pass would only copy them in the
        // same order.
        if (count[(cut(keys.front().first) >> digit) & kMask] == n) continue;
        std::uint32_t at = 0;
        // Turns counts into start positions: 3, 0, 2 becomes 0, 3, 3.
        for (std::uint32_t& c : count) at += std::exchange(c, at);
        // Reading the keys front to back and filling each bucket front to back is what keeps the
        // pass stable; the later digits rely on it.
        for (const auto& k : keys) spare[count[(cut(k.first) >> digit) & kMask]++] = k;
        keys.swap(spare);
    }
    // Without a shift the three digits covered the whole key, so no ties are left to settle.
    if (shift == 0) return;
    const auto by_key = [](const auto& a, const auto& b) { return a.first < b.first; };
    for (std::size_t i = 0; i < n;) {
        const std::uint64_t c = cut(keys[i].first);
        std::size_t j = i + 1;
        while (j < n && cut(keys[j].first) == c) ++j;
        if (j - i > 1 && !std::is_sorted(keys.begin() + i, keys.begin() + j, by_key))
            std::stable_sort(keys.begin() + i, keys.begin() + j, by_key);
        i = j;
    }
}

namespace {

// Walks the records farthest first (ties in insertion order), handing each finished triangle
// run (in chunks of at most kMaxMeshVertices vertices) and each segment to the callbacks.
template <class OnMesh, class OnLine>
void walk_sorted(const std::vector<DepthPrimitive>& records, SortScratch& scratch, OnMesh&& on_mesh,
                 OnLine&& on_line) {
    auto& keys = scratch.keys;
    keys.clear();
    keys.reserve(records.size());
    // Only keys and record indices are moved by the sort; the larger records stay where they are.
    for (std::size_t i = 0; i < records.size(); ++i)
        keys.emplace_back(farthest_first_key(records[i].depth), static_cast<std::uint32_t>(i));
    sort_depth_keys(keys, scratch.spare);
    MeshShape& mesh = scratch.mesh;
    mesh.vertices.clear();
    mesh.indices.clear();
    // The mesh passed to the callback is a reused buffer that is emptied right after the call, so
    // a callback that keeps it must copy it.
    const auto flush = [&] {
        if (mesh.vertices.empty() && mesh.indices.empty()) return;
        on_mesh(mesh);
        mesh.vertices.clear();
        mesh.indices.clear();
    };
    constexpr std::size_t kAhead = 16;  // records are read in sorted order, far apart in memory
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (k + kAhead < keys.size()) __builtin_prefetch(&records[keys[k + kAhead].second]);
        const DepthPrimitive& record = records[keys[k].second];
        if (const auto* t = std::get_if<DepthTriangle>(&record.kind)) {
            // The limit is exactly 21845 triangles, so a full chunk's last index is 65534 and
            // still fits 16 bits.
            if (mesh.vertices.size() + 3 > kMaxMeshVertices) flush();
            const auto n = static_cast<std::uint16_t>(mesh.vertices.size());
            for (const ScreenPoint& p : t->points) mesh.vertices.push_back({p, t->color});
            mesh.indices.insert(mesh.indices.end(),
                                {n, static_cast<std::uint16_t>(n + 1), static_cast<std::uint16_t>(n + 2)});
        } else {
            const auto& s = std::get<DepthSegment>(record.kind);
            // The triangles gathered so far lie behind this segment or were added before it at
            // equal depth, so they must go out first.
            flush();
            on_line(LineShape{s.points[0], s.points[1], s.width, s.color});
        }
    }
    flush();
}

}  // namespace

std::vector<SortedShape> sort_primitives(PrimitiveCollector&& collector) {
    std::vector<SortedShape> shapes;
    SortScratch scratch;
    walk_sorted(
        collector.records, scratch, [&](const MeshShape& mesh) { shapes.emplace_back(mesh); },
        [&](const LineShape& line) { shapes.emplace_back(line); });
    collector.records.clear();
    return shapes;
}

void paint_shapes(const std::vector<SortedShape>& shapes, gui::Painter& painter) {
    for (const SortedShape& shape : shapes) {
        if (const auto* mesh = std::get_if<MeshShape>(&shape)) {
            painter.mesh(mesh->vertices, mesh->indices);
        } else {
            const auto& line = std::get<LineShape>(shape);
            painter.line(line.a, line.b, {line.width, line.color});
        }
    }
}

void SortedShapes::clear() {
    vertices.clear();
    indices.clear();
    meshes.clear();
    lines.clear();
}

void sort_into(PrimitiveCollector& collector, SortScratch& scratch, SortedShapes& out) {
    out.clear();
    walk_sorted(
        collector.records, scratch,
        [&](const MeshShape& mesh) {
            // The offsets are read before the buffers grow below. Indices stay relative to their
            // own mesh, and lines_before ties it to the line list: for triangles, a line, then
            // triangles, the two meshes hold 0 and 1.
            out.meshes.push_back({static_cast<std::uint32_t>(out.vertices.size()),
                                  static_cast<std::uint32_t>(mesh.vertices.size()),
                                  static_cast<std::uint32_t>(out.indices.size()),
                                  static_cast<std::uint32_t>(mesh.indices.size()),
                                  static_cast<std::uint32_t>(out.lines.size())});
            out.vertices.insert(out.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
            out.indices.insert(out.indices.end(), mesh.indices.begin(), mesh.indices.end());
        },
        [&](const LineShape& line) { out.lines.push_back(line); });
    collector.records.clear();
}

void paint_shapes(const SortedShapes& shapes, gui::Painter& painter) {
    const std::span<const gui::MeshVertex> vertices(shapes.vertices);
    const std::span<const std::uint16_t> indices(shapes.indices);
    std::size_t line = 0;
    // The line cursor is kept between calls, so each call paints just the lines not yet painted up
    // to `end`.
    const auto lines_until = [&](std::size_t end) {
        for (; line < end; ++line) {
            const LineShape& l = shapes.lines[line];
            painter.line(l.a, l.b, {l.width, l.color});
        }
    };
    for (const SortedShapes::Mesh& m : shapes.meshes) {
        lines_until(m.lines_before);
        painter.mesh(vertices.subspan(m.first_vertex, m.vertex_count),
                     indices.subspan(m.first_index, m.index_count));
    }
    // Lines nearer than the last mesh belong to no mesh entry and are painted here.
    lines_until(shapes.lines.size());
}

void paint_sorted(PrimitiveCollector& collector, gui::Painter& painter, SortScratch& scratch) {
    walk_sorted(
        collector.records, scratch, [&](const MeshShape& mesh) { painter.mesh(mesh.vertices, mesh.indices); },
        [&](const LineShape& line) {
            painter.line(line.a, line.b, {line.width, line.color});
        });
    collector.records.clear();
}

void paint_sorted(PrimitiveCollector&& collector, gui::Painter& painter) {
    SortScratch scratch;
    paint_sorted(collector, painter, scratch);
}

}  // namespace qv::viewport3d
