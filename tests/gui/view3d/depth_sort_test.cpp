/*
 * Checks how faces and segments become sorted painter calls. Tests fill a PrimitiveCollector by
 * hand or through push_solid and push_segment, which drop hidden faces, clip edges and measure
 * depth. The sort then turns the records into shapes, farthest first, merging neighbouring
 * triangles into one mesh and leaving each segment a line of its own. Expected orders come from
 * std::stable_sort or from tags and positions stored in the records, so ties are checked as
 * strictly as distinct depths. Sorting empties or moves the collector, so a test comparing two
 * ways of painting fills one for each.
 */
#include "gui/view3d/depth_sort.hpp"

#include "core/numbers.hpp"
#include "gui/shell/recording_painter.hpp"
#include "gui/view3d/solid_list.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <compare>
#include <functional>
#include <limits>

namespace qv::viewport3d {
namespace depth_sort_test {

const ViewRect kRect{0, 0, 800, 600};

// Front view: eye at z = 20 looking along −z; light straight from the viewer for easy factors.
PrimitiveCollector front_collector(bool perspective = false) {
    // With yaw and pitch zero a point's depth is 20 − z, so expected depths can be worked out by
    // hand: z = 4 gives 16. The light equals the normal of a face turned to the viewer, which
    // gives that face the full factor of 1.
    PrimitiveCollector c;
    c.camera.yaw = 0.0;
    c.camera.pitch = 0.0;
    c.camera.perspective = perspective;
    c.rect = kRect;
    c.light = {0, 0, 1};
    return c;
}

// The corners stay the same whatever normal is passed, so a test turns a face away through its
// stored normal alone. The last value is the sort point, which lies in the same plane z as the
// corners.
Triangle3 facing(Vec3 normal, double z = 0.0) {
    return {{0, 0, z}, {1, 0, z}, {0, 1, z}, normal, {0.3, 0.3, z}};
}

const SolidStyle kStyle{1.5f, {10, 20, 30, 255}, {200, 100, 50, 255}};

// tri and seg leave their points at zero, since the ordering tests look at the depth and at the
// tag in the red byte. A tag must fit in that byte.
DepthPrimitive tri(double depth, std::uint8_t tag) { return {depth, DepthTriangle{{tag, 0, 0, 255}, {}}}; }
DepthPrimitive seg(double depth, std::uint8_t tag) {
    return {depth, DepthSegment{1.0f, {tag, 0, 0, 255}, {}}};
}

TEST(DepthSort, BackFacesAndHalfVisibleFacesAreDropped) {
    struct Case {
        Vec3 normal;
        bool perspective;
        std::size_t kept;
    };
    // A face exactly edge-on counts as hidden, as the orthographic (1, 0, 0) case shows. Taking
    // the eye at (0, 0, 20), the vector from the sort point (0.3, 0.3, 0) is (−0.3, −0.3, 20): its
    // product with (1, 0, 0) is −0.3, so the face goes, and with (0.6, 0, 0.8) it is 15.82, so the
    // face stays.
    for (const Case k : {Case{{0, 0, 1}, false, 1}, Case{{0, 0, -1}, false, 0}, Case{{1, 0, 0}, false, 0},
                         Case{{0, 0, 1}, true, 1}, Case{{0, 0, -1}, true, 0},
                         // Perspective uses the vector from the sort point to the eye.
                         Case{{1, 0, 0}, true, 0}, Case{{0.6, 0, 0.8}, true, 1}}) {
        auto c = front_collector(k.perspective);
        const Triangle3 t = facing(k.normal);
        push_solid(c, {&t, 1}, {}, kStyle, true, false, 0.0);
        EXPECT_EQ(c.records.size(), k.kept) << k.normal.x << " " << k.normal.z << " " << k.perspective;
    }
    // One vertex behind the near limit drops the whole face; an edge is clipped and kept.
    auto c = front_collector(true);
    // The third corner at z = 25 lies 5 behind the eye at z = 20. The sort point and normal are
    // those of a visible face, so the corner is the one reason to drop it.
    const Triangle3 t{{0, 0, 0}, {1, 0, 0}, {0, 0, 25}, {0, 0, 1}, {0.3, 0.3, 0}};
    const Segment3 e{{0, 0, 0}, {0, 0, 25}};
    push_solid(c, {&t, 1}, {&e, 1}, kStyle, true, true, 0.0);
    ASSERT_EQ(c.records.size(), 1u);
    ASSERT_TRUE(std::holds_alternative<DepthSegment>(c.records[0].kind));
    // The edge runs from depth 20 to depth −5. Its far end is cut back to the near limit 0.02
    // before the mean is taken, giving 10.01; the uncut ends would give 7.5.
    EXPECT_DOUBLE_EQ(c.records[0].depth, (20.0 + 0.02) / 2.0);
}

// Whether a pixel centre (i + 0.5, j + 0.5) lies in the triangle or on its border.
bool holds_pixel_centre(const std::array<ScreenPoint, 3>& t) {
    // Twice the signed area of (a, b, point): the sign tells on which side of the line a–b the
    // point lies, and zero means on it. Widening to double before subtracting keeps the float
    // coordinates exact going in.
    const auto side = [](ScreenPoint a, ScreenPoint b, double x, double y) {
        return (double(b.x) - a.x) * (y - a.y) - (double(b.y) - a.y) * (x - a.x);
    };
    const float x0 = std::min({t[0].x, t[1].x, t[2].x}), x1 = std::max({t[0].x, t[1].x, t[2].x});
    const float y0 = std::min({t[0].y, t[1].y, t[2].y}), y1 = std::max({t[0].y, t[1].y, t[2].y});
    // Both loops step through pixel centres, starting one pixel before the bounding box. For x
    // from 0.6 to 1.4 they visit −0.5, 0.5 and 1.5, so a centre on the border of the box is
    // visited too.
    for (double x = std::floor(x0) - 0.5; x <= x1 + 1.0; ++x)
        for (double y = std::floor(y0) - 0.5; y <= y1 + 1.0; ++y) {
            const double s0 = side(t[0], t[1], x, y), s1 = side(t[1], t[2], x, y),
                         s2 = side(t[2], t[0], x, y);
            // Either winding is accepted, so the three signs need only agree. Zero fits both
            // groups, which makes a centre on an edge or a corner count as held.
            if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0)) return true;
        }
    return false;
}

TEST(DepthSort, OnThePixelGridOnlyFacesWithoutAPixelCentreAreLeftOut) {
    // One axis without a centre is enough for a miss: the long thin face spans many columns, but
    // its y range 0.7 to 1.3 contains neither 0.5 nor 1.5. The margin cases bracket the tolerance:
    // 0.49 still counts as reaching row 0.5 and 0.48 does not, so it lies between 0.01 and 0.02.
    // The huge coordinates check that x values beyond the range of 32-bit and 64-bit integers give
    // a definite answer.
    const struct {
        ScreenPoint a, b, c;
        bool misses;
    } cases[] = {
        {{0.6f, 0.6f}, {1.4f, 0.6f}, {0.6f, 1.4f}, true},    // between four centres
        {{0.5f, 0.5f}, {1.4f, 0.6f}, {0.6f, 1.4f}, false},   // a vertex on a centre
        {{0.6f, 0.2f}, {1.6f, 0.2f}, {0.6f, 0.49f}, false},  // within the margin below a centre row
        {{0.6f, 0.2f}, {1.6f, 0.2f}, {0.6f, 0.48f}, true},   // just outside it
        {{-3.0f, 0.7f}, {9.0f, 0.7f}, {2.0f, 1.3f}, true},   // long and thin between two rows
        {{-3.0f, 0.7f}, {9.0f, 0.7f}, {2.0f, 2.3f}, false},
        {{-1.4f, -1.4f}, {-0.6f, -1.4f}, {-1.4f, -0.6f}, true},  // left of and above the view
        {{-1.5f, -1.4f}, {-0.6f, -1.4f}, {-1.4f, -0.5f}, false},
        {{-2.49f, 3.49f}, {-2.49f, 3.49f}, {-2.49f, 3.49f}, false},  // a point within the margin
        {{1e20f, 1e20f}, {1e20f, 1e20f}, {1e20f, 1e20f}, false},     // far out, whole numbers
        {{-3e19f, 7.0f}, {-3e19f, 7.0f}, {-3e19f, 7.2f}, true},
        {{3e9f, 7.6f}, {3.000001e9f, 7.6f}, {3e9f, 7.9f}, true},
        {{3e9f, 7.6f}, {3.000001e9f, 7.6f}, {3e9f, 8.5f}, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.a.x << " " << k.a.y << " " << k.c.y);
        EXPECT_EQ(misses_pixel_centres(k.a, k.b, k.c), k.misses);
    }

    // Many small faces: on the grid exactly those that hold no centre are dropped, the rest are
    // recorded as without it.
    std::vector<Triangle3> faces;
    // A fixed seed makes the faces the same on each run. It must not be zero, because the shifts
    // and exclusive-ors below would then give zero for ever.
    std::uint64_t x = 2463534242ull;
    const auto next = [&] {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        // Gives a value from 0 up to but not including 1, in steps of 0.00001.
        return static_cast<double>(x % 100000) / 100000.0;
    };
    // The faces lie in z = 0 with their normal to the viewer, so none is dropped as a back face
    // and the pixel grid alone makes the two collections differ.
    for (int i = 0; i < 3000; ++i) {
        const Vec3 p{next() * 4.0 - 2.0, next() * 4.0 - 2.0, 0.0};
        const double size = 0.001 + 0.03 * next();
        faces.push_back(
            {p, p + Vec3{size * next(), 0.0, 0.0}, p + Vec3{size * next(), size, 0.0}, {0, 0, 1}, p});
    }
    auto all = front_collector();
    push_solid(all, faces, {}, kStyle, true, false, 0.0);
    auto grid = front_collector();
    grid.pixel_grid = true;
    push_solid(grid, faces, {}, kStyle, true, false, 0.0);
    std::size_t kept = 0;
    // Walks both collections in step: `kept` moves on just for faces the predicate keeps, so the
    // two must agree in content and in order. For a face reported as a miss, the slower search
    // above must find no centre either.
    for (const DepthPrimitive& r : all.records) {
        const auto& t = std::get<DepthTriangle>(r.kind);
        if (misses_pixel_centres(t.points[0], t.points[1], t.points[2])) {
            EXPECT_FALSE(holds_pixel_centre(t.points));
            continue;
        }
        // Has to stop the test here, since the next lines index grid.records with `kept`.
        ASSERT_LT(kept, grid.records.size());
        EXPECT_EQ(std::get<DepthTriangle>(grid.records[kept].kind).points, t.points);
        EXPECT_EQ(grid.records[kept].depth, r.depth);
        ++kept;
    }
    // Catches surplus records at the end of the grid collection, which the loop would not reach.
    // The two bounds after it make sure that the data exercised both dropping and keeping.
    EXPECT_EQ(kept, grid.records.size());
    EXPECT_LT(kept, all.records.size());  // some were left out
    EXPECT_GT(kept, 0u);
}

TEST(DepthSort, LambertShadingKeeps42PercentInTheDark) {
    struct Case {
        Vec3 normal;
        gui::Color fill, shaded;
    };
    // (0, half, half) is a unit normal at 45° to the light, so its cosine is the 0.7071 used in
    // the worked case below. The NaN normal is expected to shade like a face in the dark: 200,
    // 100, 50 times 0.42 is 84, 42, 21.
    const double half = std::sqrt(0.5);
    for (const Case& k : {Case{{0, 0, -1}, {200, 100, 50, 255}, {84, 42, 21, 255}},
                          Case{{1, 0, 0}, {200, 100, 50, 255}, {84, 42, 21, 255}},
                          Case{{0, 0, 1}, {200, 100, 50, 255}, {200, 100, 50, 255}},
                          Case{{0, 0, 1}, {255, 255, 255, 7}, {255, 255, 255, 7}},
                          // k = 0.70710677·0.58 + 0.42 = 0.8301219: 255 → 211.68, 1 → 0.83, 3 → 2.49
                          Case{{0, half, half}, {255, 1, 3, 200}, {212, 1, 2, 200}},
                          Case{{kNaN, 0, 0}, {200, 100, 50, 255}, {84, 42, 21, 255}}}) {
        EXPECT_EQ(shade(k.fill, k.normal, {0, 0, 1}), k.shaded) << int(k.shaded.r);
    }
    // Halves round away from zero: 0.5·0.58 + 0.42 = 0.71 on 50 gives 35.5 → 36.
    EXPECT_EQ(scale_rgb({50, 150, 1, 9}, 0.71), (gui::Color{36, 107, 1, 9}));
    // Unlike scale_rgb, this scales alpha as well: 255·0.28 = 71.4 gives 71 for both the green and
    // the alpha byte.
    EXPECT_EQ(scale_all({100, 255, 0, 255}, 0.28), (gui::Color{28, 71, 0, 71}));
}

TEST(DepthSort, LightComesFromTheViewersUpperLeft) {
    OrbitCamera cam;
    // The vector points from the surface towards the light, since shade gives full brightness when
    // it equals the normal. Hence the signs below: positive along up, negative along right.
    const Vec3 l = light_direction(cam);
    EXPECT_NEAR(length(l), 1.0, 1e-12);
    EXPECT_GT(dot(l, cam.forward()), 0.0);
    EXPECT_GT(dot(l, cam.up()), 0.0);
    EXPECT_LT(dot(l, cam.right()), 0.0);
    OrbitCamera broken;
    broken.yaw = kNaN;
    const Vec3 f = light_direction(broken);
    EXPECT_TRUE(std::isnan(f.x));  // falls back to f, itself not finite
}

TEST(DepthSort, EdgesArePulledTowardsTheViewerByTheBias) {
    auto c = front_collector();
    const Triangle3 t = facing({0, 0, 1});
    // Face and edge both lie in z = 0 and would share depth 20. The bias of 0.25 is subtracted
    // from the edge, giving 19.75, and as larger depths are painted first the edge ends up on top.
    const Segment3 e{{0, 0, 0}, {1, 1, 0}};
    push_solid(c, {&t, 1}, {&e, 1}, kStyle, true, true, 0.25);
    ASSERT_EQ(c.records.size(), 2u);
    EXPECT_DOUBLE_EQ(c.records[0].depth, 20.0);
    EXPECT_DOUBLE_EQ(c.records[1].depth, 19.75);
    const auto& s = std::get<DepthSegment>(c.records[1].kind);
    EXPECT_EQ(s.color, kStyle.edge_color);
    EXPECT_EQ(s.width, 1.5f);
    // The edge is painted after (over) the face it bounds.
    const auto shapes = sort_primitives(std::move(c));
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<MeshShape>(shapes[0]));
    EXPECT_TRUE(std::holds_alternative<LineShape>(shapes[1]));
    // Faces or edges alone.
    auto faces_only = front_collector();
    // Both spans are filled here, so the two flags alone decide what is recorded.
    push_solid(faces_only, {&t, 1}, {&e, 1}, kStyle, true, false, 0.0);
    EXPECT_EQ(faces_only.records.size(), 1u);
    auto edges_only = front_collector();
    push_solid(edges_only, {&t, 1}, {&e, 1}, kStyle, false, true, 0.0);
    ASSERT_EQ(edges_only.records.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<DepthSegment>(edges_only.records[0].kind));
}

// The red byte tags each record so the painting order can be read back.
std::vector<int> order_of(const std::vector<SortedShape>& shapes) {
    std::vector<int> tags;
    for (const auto& s : shapes) {
        if (const auto* m = std::get_if<MeshShape>(&s)) {
            // The three vertices of a triangle share its colour, so reading the first of each
            // three gives one tag per triangle.
            for (std::size_t i = 0; i < m->vertices.size(); i += 3) tags.push_back(m->vertices[i].color.r);
            tags.push_back(-1);  // end of a mesh
        } else {
            // The offset keeps lines apart from triangles: a red byte is at most 255, so 1002 can
            // only be the line tagged 2.
            tags.push_back(1000 + std::get<LineShape>(s).color.r);
        }
    }
    return tags;
}

TEST(DepthSort, SortIsStableDescendingUnderTheTotalOrder) {
    struct Case {
        const char* name;
        std::vector<DepthPrimitive> records;
        std::vector<int> order;
    };
    // Negating flips the sign bit. In the total order a positive NaN stands above +infinity and a
    // negative one below −infinity, so the sign decides whether a NaN is painted first or last.
    const double neg_nan = -kNaN;
    // With equal depths the segment tagged 2 still parts triangle 1 from triangles 3 and 4:
    // merging triangles into a mesh may not carry one across a line that was inserted between
    // them.
    const std::vector<Case> cases{
        {"empty", {}, {}},
        {"triangles only: one mesh", {tri(1, 1), tri(3, 2), tri(2, 3)}, {2, 3, 1, -1}},
        {"mesh, line, mesh", {tri(3, 1), seg(2, 2), tri(1, 3)}, {1, -1, 1002, 3, -1}},
        {"equal depths keep insertion order",
         {tri(5, 1), seg(5, 2), tri(5, 3), tri(5, 4)},
         {1, -1, 1002, 3, 4, -1}},
        {"NaN first, −NaN last",
         {tri(1, 1), tri(std::copysign(kNaN, 1.0), 2), tri(kInf, 3), tri(neg_nan, 4), tri(-kInf, 5)},
         {2, 3, 1, 5, 4, -1}},
        {"−0 after +0", {seg(-0.0, 1), seg(0.0, 2)}, {1002, 1001}},
        {"segments only", {seg(1, 1), seg(2, 2)}, {1002, 1001}},
    };
    for (const auto& k : cases) {
        PrimitiveCollector c;
        c.records = k.records;
        EXPECT_EQ(order_of(sort_primitives(std::move(c))), k.order) << k.name;
    }
}

// Many records, few distinct depths among every kind of double: the order equals a stable
// sort under the total order, farthest first.
TEST(DepthSort, ManyRecordsWithTiesSortAsAStableSortWould) {
    // Holds both signs of NaN, infinity, zero and the smallest subnormal, along with pairs that
    // lie close together, such as 1 and 1 + 1e-15, which differ in their last few bits.
    const double pool[] = {kNaN,    -kNaN, kInf, -kInf,  0.0,   -0.0,     1.0,       1.0 + 1e-15,
                           -1e-300, 1e300, 3.5,  350.25, 350.5, 4.9e-324, -4.9e-324, 123456.789};
    std::uint64_t x = 88172645463325252ull;  // xorshift
    const auto next = [&] {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        return x;
    };
    const struct {
        const char* what;
        std::function<double()> depth;
    } cases[] = {
        {"special values and wide range",
         [&] {
             const std::uint64_t r = next();
             // About a third of the depths come from 1000 evenly spaced values between 0 and
             // 369.63 and the rest from the 16 in the pool, so 20,000 records are bound to contain
             // many ties.
             return (r >> 8) % 3 == 0 ? static_cast<double>(r % 1000) * 0.37 : pool[r % std::size(pool)];
         }},
        // Keys that differ only in their lowest bits, among a few far away.
        {"close depths",
         [&] {
             // The 4096 close values span about 4e-9 above 100, while one record in fifty or so
             // sits at 1e6 and stretches the range the sort has to cover.
             const std::uint64_t r = next();
             return r % 50 == 0 ? 1e6 : 100.0 + static_cast<double>(r % 4096) * 1e-12;
         }},
        {"one depth", [] { return 7.25; }},
    };
    for (const auto& k : cases) {
        std::vector<DepthPrimitive> records;
        for (std::size_t i = 0; i < 20000; ++i) {
            const double depth = k.depth();
            // The x coordinate carries the insertion index through the sort. A float holds whole
            // numbers exactly up to 2^24, far above the 20,000 used here.
            const ScreenPoint at{static_cast<float>(i), 0.0f};
            if ((next() >> 20) % 7 == 0)
                records.push_back({depth, DepthSegment{1.0f, {}, {at, at}}});
            else
                records.push_back({depth, DepthTriangle{{}, {at, at, at}}});
        }
        std::vector<std::size_t> expected(records.size());
        for (std::size_t i = 0; i < expected.size(); ++i) expected[i] = i;
        // "Greater" in the total order puts the farthest first, and the stable sort leaves equal
        // depths in index order. A plain > on doubles would not do, as NaN compares false with
        // everything and −0 equals +0.
        std::stable_sort(expected.begin(), expected.end(), [&](std::size_t a, std::size_t b) {
            return std::strong_order(records[a].depth, records[b].depth) > 0;
        });
        PrimitiveCollector c;
        c.records = records;
        std::vector<std::size_t> got;
        for (const SortedShape& shape : sort_primitives(std::move(c))) {
            if (const auto* mesh = std::get_if<MeshShape>(&shape))
                for (std::size_t v = 0; v < mesh->vertices.size(); v += 3)
                    got.push_back(static_cast<std::size_t>(mesh->vertices[v].pos.x));
            else
                got.push_back(static_cast<std::size_t>(std::get<LineShape>(shape).a.x));
        }
        EXPECT_EQ(got, expected) << k.what;
    }
}

TEST(DepthSort, SortedDepthPositionsAreAStableSortByKey) {
    std::uint64_t x = 0x2545f4914f6cdd1dull;  // xorshift
    const auto next = [&] {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        return x;
    };
    const double pool[] = {kNaN, -kNaN, kInf, -kInf, 0.0, -0.0, 1e300, -1e-300, 4.9e-324, 350.25};
    const struct {
        const char* what;
        std::size_t count;
        std::function<double()> depth;
    } cases[] = {
        {"none", 0, [] { return 0.0; }},
        {"one", 1, [] { return 2.0; }},
        {"special values and wide range", 30000,
         [&] {
             const std::uint64_t r = next();
             return r % 3 == 0 ? pool[(r >> 8) % std::size(pool)] : static_cast<double>(r % 1000) * 0.37;
         }},
        // Keys apart by less than the cut keeps, among a few far away: runs sorted by the whole key.
        {"close depths", 30000,
         [&] {
             const std::uint64_t r = next();
             // Steps of 1e-13 near 100 are about seven times the spacing of doubles there, so
             // neighbouring keys differ only in their low bits.
             return r % 50 == 0 ? 1e6 : 100.0 + static_cast<double>((r >> 8) % 4096) * 1e-13;
         }},
        {"a narrow range", 5000, [&] { return 10.0 + static_cast<double>(next() % 64) * 0x1p-40; }},
        {"one depth", 5000, [] { return 7.25; }},
    };
    // Shared by the cases on purpose: their sizes go from 30,000 down to 5,000, so contents left
    // by a larger case must not show up in a smaller one.
    std::vector<std::uint64_t> sorted, spare;
    for (const auto& k : cases) {
        std::vector<std::uint64_t> keys;
        // The key is an unsigned integer that grows as the depth falls, so sorting keys upwards
        // gives farthest first.
        for (std::size_t i = 0; i < k.count; ++i) keys.push_back(farthest_first_key(k.depth()));
        std::vector<std::uint64_t> expected(keys.size());
        for (std::size_t i = 0; i < expected.size(); ++i) expected[i] = i;
        std::stable_sort(expected.begin(), expected.end(),
                         [&](std::uint64_t a, std::uint64_t b) { return keys[a] < keys[b]; });
        const int bits = sort_depth_positions(keys, sorted, spare);
        ASSERT_EQ(sorted.size(), keys.size()) << k.what;
        std::vector<std::uint64_t> got;
        // The low `bits` bits of each sorted word hold the position in `keys`. With bits = 15 the
        // mask is 0x7fff; with bits = 0 it is 0, which still yields the right position for a
        // single key.
        for (const std::uint64_t word : sorted) got.push_back(word & ((std::uint64_t{1} << bits) - 1));
        EXPECT_EQ(got, expected) << k.what;
    }
}

TEST(DepthSort, MeshIndicesAndLongRunsSplitInto16BitChunks) {
    PrimitiveCollector small;
    small.records = {tri(2, 1), tri(1, 2)};
    const auto shapes = sort_primitives(std::move(small));
    ASSERT_EQ(shapes.size(), 1u);
    const auto& mesh = std::get<MeshShape>(shapes[0]);
    EXPECT_EQ(mesh.indices, (std::vector<std::uint16_t>{0, 1, 2, 3, 4, 5}));

    // 21,845 triangles fill exactly 65,535 vertices; one more opens a second chunk.
    struct Case {
        std::size_t triangles;
        std::vector<std::size_t> chunk_vertices;
    };
    // 50,000 triangles have 150,000 vertices: two full chunks take 131,070 and leave 18,930. A
    // chunk holds a multiple of three vertices, so no triangle is split.
    for (const Case& k :
         {Case{21845, {65535}}, Case{21846, {65535, 3}}, Case{50000, {65535, 65535, 18930}}}) {
        // Depth falls as i grows, so the insertion order is already the painting order and x = i
        // can be compared with a running count.
        PrimitiveCollector c;
        for (std::size_t i = 0; i < k.triangles; ++i)
            c.records.push_back({static_cast<double>(k.triangles - i),
                                 DepthTriangle{{static_cast<std::uint8_t>(i % 251), 0, 0, 255},
                                               {ScreenPoint{float(i), 0}, ScreenPoint{float(i), 1},
                                                ScreenPoint{float(i), 2}}}});
        const auto out = sort_primitives(std::move(c));
        ASSERT_EQ(out.size(), k.chunk_vertices.size()) << k.triangles;
        std::size_t next = 0;  // the triangles keep their order across chunks
        for (std::size_t s = 0; s < out.size(); ++s) {
            const auto& m = std::get<MeshShape>(out[s]);
            EXPECT_EQ(m.vertices.size(), k.chunk_vertices[s]);
            ASSERT_EQ(m.indices.size(), m.vertices.size());
            // Indices start again from zero in each chunk; otherwise they would not fit 16 bits
            // from the second chunk on.
            EXPECT_EQ(m.indices.back(), m.vertices.size() - 1);
            for (std::size_t v = 0; v < m.vertices.size(); v += 3, ++next)
                ASSERT_EQ(m.vertices[v].pos.x, float(next));
        }
        EXPECT_EQ(next, k.triangles);
    }
}

TEST(DepthSort, PaintSortedAddsMeshLineMeshToThePainter) {
    PrimitiveCollector c;
    c.records = {tri(3, 1), seg(2, 2), tri(1, 3)};
    gui::RecordingPainter painter;
    paint_sorted(std::move(c), painter);
    const auto& calls = painter.calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_TRUE(std::holds_alternative<gui::paint::Mesh>(calls[0]));
    ASSERT_TRUE(std::holds_alternative<gui::paint::Line>(calls[1]));
    EXPECT_EQ(std::get<gui::paint::Line>(calls[1]).stroke, (gui::Stroke{1.0f, {2, 0, 0, 255}}));
    EXPECT_EQ(std::get<gui::paint::Mesh>(calls[2]).vertices[0].color, (gui::Color{3, 0, 0, 255}));
    // A collector without records must not add so much as an empty mesh to the painter.
    gui::RecordingPainter empty;
    paint_sorted(PrimitiveCollector{}, empty);
    EXPECT_TRUE(empty.calls().empty());
}

// Whether two recordings hold the same lines and meshes in the same order, bit for bit.
bool same_calls(const gui::RecordingPainter& a, const gui::RecordingPainter& b) {
    if (a.calls().size() != b.calls().size()) return false;
    // Comparing bit patterns tells −0 from +0 and lets a NaN equal itself, neither of which == on
    // floats does.
    const auto bits = [](gui::Vec2 p) {
        return std::pair{std::bit_cast<std::uint32_t>(p.x), std::bit_cast<std::uint32_t>(p.y)};
    };
    for (std::size_t i = 0; i < a.calls().size(); ++i) {
        const auto* la = std::get_if<gui::paint::Line>(&a.calls()[i]);
        const auto* lb = std::get_if<gui::paint::Line>(&b.calls()[i]);
        const auto* ma = std::get_if<gui::paint::Mesh>(&a.calls()[i]);
        const auto* mb = std::get_if<gui::paint::Mesh>(&b.calls()[i]);
        if (la && lb) {
            if (bits(la->a) != bits(lb->a) || bits(la->b) != bits(lb->b) || !(la->stroke == lb->stroke))
                return false;
        } else if (ma && mb) {
            if (ma->indices != mb->indices || ma->vertices.size() != mb->vertices.size()) return false;
            for (std::size_t v = 0; v < ma->vertices.size(); ++v)
                if (bits(ma->vertices[v].pos) != bits(mb->vertices[v].pos) ||
                    ma->vertices[v].color != mb->vertices[v].color)
                    return false;
        } else {
            // Reached when the two calls differ in kind, and also for two calls that are neither
            // lines nor meshes, as those are not compared here.
            return false;
        }
    }
    return true;
}

TEST(DepthSort, KeptShapesPaintExactlyWhatPaintSortedPaints) {
    // Short runs, a run of three 16-bit chunks, lines back to back and a line last.
    std::vector<DepthPrimitive> records;
    std::uint64_t x = 2463534242ull;  // xorshift
    for (std::size_t i = 0; i < 80000; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        // The first 30,000 records share 97 depths and so have many ties. The later ones take
        // depth −i, which puts them in front in insertion order: the 45,000 triangles from 30,000
        // to 74,999 need 135,000 vertices, hence three chunks.
        const double depth = i < 30000 ? static_cast<double>(x % 97) : -static_cast<double>(i);
        const ScreenPoint at{static_cast<float>(i) * 0.37f, static_cast<float>(x % 1000) * -0.5f};
        const gui::Color color{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(x >> 8), 7, 255};
        // Among the later records, 75,000 and 75,001 are segments of neighbouring depth, which
        // gives two lines with no mesh between them.
        if (i < 30000 ? (x >> 20) % 5 == 0 : i == 75000 || i == 75001)
            records.push_back({depth, DepthSegment{1.5f, color, {at, ScreenPoint{at.y, at.x}}}});
        else
            records.push_back(
                {depth, DepthTriangle{color, {at, ScreenPoint{at.x, 1.0f}, ScreenPoint{2.0f, at.y}}}});
    }
    records.push_back({-1e9, DepthSegment{1.0f, {1, 2, 3, 255}, {}}});
    struct Case {
        const char* name;
        std::vector<DepthPrimitive> records;
    };
    const std::vector<Case> cases{
        {"mixed", records},
        {"empty", {}},
        {"one line", {seg(1, 1)}},
        {"one mesh", {tri(1, 1), tri(2, 2)}},
    };
    SortScratch scratch;
    SortedShapes kept;  // reused across cases: nothing of an earlier case may remain
    for (const Case& k : cases) {
        PrimitiveCollector direct;
        direct.records = k.records;
        gui::RecordingPainter want;
        paint_sorted(std::move(direct), want);
        PrimitiveCollector c;
        c.records = k.records;
        sort_into(c, scratch, kept);
        // sort_into takes the records out of the collector, so it has to be filled again before
        // another sort.
        EXPECT_TRUE(c.records.empty()) << k.name;
        // Painting twice shows that paint_shapes leaves the kept shapes as they were.
        for (int replay = 0; replay < 2; ++replay) {
            gui::RecordingPainter got;
            paint_shapes(kept, got);
            EXPECT_TRUE(same_calls(got, want)) << k.name << " replay " << replay;
        }
    }
}

TEST(DepthSort, DirectSegmentsSitAtTheMeanDepth) {
    auto c = front_collector();
    push_segment(c, {0, 0, 0}, {0, 0, 4}, 1.4f, {1, 2, 3, 4});
    // A segment with a NaN end must leave no record, so the mean below belongs to the first
    // segment: depths 20 and 16 give 18.
    push_segment(c, {kNaN, 0, 0}, {0, 0, 4}, 1.4f, {1, 2, 3, 4});
    ASSERT_EQ(c.records.size(), 1u);
    EXPECT_DOUBLE_EQ(c.records[0].depth, 18.0);
}

}  // namespace depth_sort_test
}  // namespace qv::viewport3d
