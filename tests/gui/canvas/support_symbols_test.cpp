/*
 * Checks the path from a support's restraints and spring stiffnesses to drawable shapes.
 * SupportGlyph::of picks a symbol kind from the three restraint flags, and support_glyph_shapes
 * turns that glyph into lines, paths and circles at a screen point and angle. Springs go
 * separately through support_spring_shapes, so a support can show a spring without having a glyph.
 * The shape lists are read by index, which makes their order part of what is tested. Screen y
 * grows downwards in the expected coordinates.
 */
#include "gui/canvas/support_symbols.hpp"

#include "canvas_test_util.hpp"

#include <gtest/gtest.h>

#include <numbers>

namespace qv::gui::viewport::canvas {
namespace support_symbols_test {

using testing::near;

// The stiffnesses keep their defaults, so a spring test can add just the one it needs.
Support restraints(bool ux, bool uy, bool rz) {
    Support s;
    s.ux = ux;
    s.uy = uy;
    s.rz = rz;
    return s;
}

// The table covers the eight combinations of three flags. Holding rz without both translations
// falls to Generic, and nothing held gives no glyph.
TEST(SupportGlyph, KindFollowsTheRestraints) {
    struct Case {
        bool ux, uy, rz;
        std::optional<SupportGlyph::Kind> kind;
    };
    const Case cases[] = {
        {true, true, true, SupportGlyph::Kind::Fixed},     {true, true, false, SupportGlyph::Kind::Pinned},
        {false, true, false, SupportGlyph::Kind::RollerY}, {true, false, false, SupportGlyph::Kind::RollerX},
        {false, false, true, SupportGlyph::Kind::Generic}, {true, false, true, SupportGlyph::Kind::Generic},
        {false, true, true, SupportGlyph::Kind::Generic},  {false, false, false, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto glyph = SupportGlyph::of(restraints(c.ux, c.uy, c.rz));
        // A mismatch must stop the test here, since *c.kind below could otherwise read an empty
        // optional.
        ASSERT_EQ(glyph.has_value(), c.kind.has_value());
        if (glyph) {
            EXPECT_EQ(glyph->kind, *c.kind);
        }
    }
}

TEST(SupportGlyph, ShapesAtAngles) {
    const Color green = Color::hex(0x059669);
    const Vec2 s{100.0f, 100.0f};
    // Fixed at 0: horizontal ground line through the node, hatching below it.
    auto fixed = support_glyph_shapes(*SupportGlyph::of(restraints(true, true, true)), green, s, 0.0);
    // The ground line plus seven hatches.
    ASSERT_EQ(fixed.size(), 8u);
    const auto& ground = std::get<ShapeLine>(fixed[0]);
    EXPECT_TRUE(near(ground.a, {116.0f, 100.0f}));
    EXPECT_TRUE(near(ground.b, {84.0f, 100.0f}));
    EXPECT_EQ(ground.stroke, (Stroke{2.5f, green}));
    const auto& h1 = std::get<ShapeLine>(fixed[1]);
    // Hatches start 32/7 ≈ 4.57 px apart: the first is one step in from the right end, at x =
    // 111.43, and the seventh lands on the left end, x = 84.
    EXPECT_TRUE(near(h1.a, {116.0f - 32.0f / 7.0f, 100.0f}));
    EXPECT_TRUE(near(h1.b, {116.0f - 32.0f / 7.0f + 7.0f, 107.0f}));
    EXPECT_TRUE(near(std::get<ShapeLine>(fixed[7]).a, {84.0f, 100.0f}));
    EXPECT_EQ(std::get<ShapeLine>(fixed[7]).stroke.width, 1.0f);

    // Fixed at 90°: vertical ground line, hatching to the right.
    auto turned =
        support_glyph_shapes(*SupportGlyph::of(restraints(true, true, true)), green, s, std::numbers::pi / 2);
    const auto& g90 = std::get<ShapeLine>(turned[0]);
    // A positive angle turns counter-clockwise on screen: the end 16 px right of the node moves to
    // 16 px above it, y = 84.
    EXPECT_TRUE(near(g90.a, {100.0f, 84.0f}));
    EXPECT_TRUE(near(g90.b, {100.0f, 116.0f}));
    const auto& h90 = std::get<ShapeLine>(turned[3]);
    EXPECT_GT(h90.b.x, h90.a.x + 6.9f);

    // RollerX at 0: triangle base 16 px left, rollers at 18.5 px, ground at 21 px left.
    auto roller = support_glyph_shapes(*SupportGlyph::of(restraints(true, false, false)), green, s, 0.0);
    // The triangle, two rollers at entries 1 and 2, then the ground line at entry 3 with its seven
    // hatches.
    ASSERT_EQ(roller.size(), 11u);
    const auto& tri = std::get<ShapePath>(roller[0]);
    ASSERT_EQ(tri.count, 3);
    EXPECT_TRUE(tri.closed);
    EXPECT_TRUE(near(tri.points[1], {84.0f, 90.0f}));
    EXPECT_TRUE(near(tri.points[2], {84.0f, 110.0f}));
    // The roller touches both neighbours: 84 − 2.5 = 81.5 is its centre, and another 2.5 px
    // reaches the ground line at 79.
    EXPECT_TRUE(near(std::get<ShapeCircle>(roller[1]).center, {81.5f, 105.0f}));
    EXPECT_EQ(std::get<ShapeCircle>(roller[1]).radius, 2.5f);
    EXPECT_TRUE(near(std::get<ShapeLine>(roller[3]).a, {79.0f, 116.0f}));

    // Pinned at 0: triangle down to 16 px, ground line at 16 px.
    auto pinned = support_glyph_shapes(*SupportGlyph::of(restraints(true, true, false)), green, s, 0.0);
    ASSERT_EQ(pinned.size(), 9u);
    EXPECT_TRUE(near(std::get<ShapeLine>(pinned[1]).a, {116.0f, 116.0f}));

    // Generic: a 14 px square; NaN angle counts as 0.
    auto generic =
        support_glyph_shapes(*SupportGlyph::of(restraints(false, true, true)), green, s, std::nan(""));
    ASSERT_EQ(generic.size(), 1u);
    const auto& square = std::get<ShapePath>(generic[0]);
    EXPECT_EQ(square.count, 4);
    EXPECT_TRUE(near(square.points[0], {93.0f, 93.0f}));
    EXPECT_TRUE(near(square.points[2], {107.0f, 107.0f}));
}

TEST(SupportGlyph, TransparentColourGivesZeroWidthStrokes) {
    auto shapes = support_glyph_shapes(*SupportGlyph::of(restraints(true, true, false)), Color::transparent(),
                                       {0.0f, 0.0f}, 0.0);
    // Without this the loop would pass on an empty list; a transparent colour keeps the shapes and
    // takes away just their stroke width.
    ASSERT_FALSE(shapes.empty());
    for (const auto& shape : shapes) {
        if (const auto* l = std::get_if<ShapeLine>(&shape)) {
            EXPECT_EQ(l->stroke.width, 0.0f);
        }
        if (const auto* p = std::get_if<ShapePath>(&shape)) {
            EXPECT_EQ(p->stroke.width, 0.0f);
        }
    }
}

TEST(SupportSprings, DirectionsAndSpiral) {
    const Color c = Color::hex(0x059669);
    Support kx = restraints(false, true, true);
    kx.kx = 1000.0;
    auto shapes = support_spring_shapes(kx, c, {0.0f, 0.0f});
    ASSERT_EQ(shapes.size(), 2u);
    const auto& zig = std::get<ShapePath>(shapes[0]);
    ASSERT_EQ(zig.count, 12);
    EXPECT_TRUE(near(zig.points[0], {-6.0f, 0.0f}));
    // The spring spans 28 px, from 6 to 34 px off the node, in steps of 28/12 ≈ 2.333 px. Point 2
    // lies 2.5 steps in (5.833) and point 3 lies 3.5 steps in (8.167), on opposite sides of the
    // axis.
    EXPECT_TRUE(near(zig.points[2], {-6.0f - 5.833333f, -4.0f}));  // w = (0, -1) for u = (-1, 0)
    EXPECT_TRUE(near(zig.points[3], {-6.0f - 8.166667f, 4.0f}));
    EXPECT_TRUE(near(zig.points[11], {-34.0f, 0.0f}));
    const auto& bar = std::get<ShapeLine>(shapes[1]);
    EXPECT_TRUE(near(bar.a, {-34.0f, 8.0f}));
    EXPECT_TRUE(near(bar.b, {-34.0f, -8.0f}));
    EXPECT_EQ(*support_restraints_label(*SupportGlyph::of(kx)), "uy rz");

    Support ky;
    ky.ky = 5.0;
    auto down = support_spring_shapes(ky, c, {0.0f, 0.0f});
    EXPECT_TRUE(near(std::get<ShapePath>(down[0]).points[11], {0.0f, 34.0f}));

    Support rot;
    rot.krz = 1.0;
    auto spiral = support_spring_shapes(rot, c, {10.0f, 10.0f});
    ASSERT_EQ(spiral.size(), 1u);
    const auto& path = std::get<ShapePath>(spiral[0]);
    // 41 points make 40 segments over 1.5 turns, 13.5° each, while the radius grows from 5 to 12
    // px.
    EXPECT_EQ(path.count, 41);
    EXPECT_FALSE(path.closed);
    EXPECT_TRUE(near(path.points[0], {15.0f, 10.0f}));
    EXPECT_TRUE(near(path.points[40], {-2.0f, 10.0f}));  // 1.5 turns at radius 12
    EXPECT_FALSE(SupportGlyph::of(rot));                 // nothing restrained: only the spiral

    Support none;
    // NaN and negative stiffness both count as no spring. NaN compares false with everything, so a
    // check written as k <= 0 would let it through.
    none.kx = std::nan("");
    none.ky = -1.0;
    EXPECT_TRUE(support_spring_shapes(none, c, {0.0f, 0.0f}).empty());
}

TEST(SupportSymbols, RestraintTextsAndIcon) {
    EXPECT_EQ(support_restraints_label(*SupportGlyph::of(restraints(true, false, true))), "ux rz");
    // A fixed support has its own symbol and gets no text; the label belongs to the Generic kind.
    EXPECT_EQ(support_restraints_label(*SupportGlyph::of(restraints(true, true, true))), std::nullopt);
    // Built by hand because SupportGlyph::of returns nothing for a support without restraints.
    EXPECT_EQ(*support_restraints_label(SupportGlyph{SupportGlyph::Kind::Generic, Support{}}), "free");

    RecordingPainter painter;
    const Rect target{{0.0f, 0.0f}, {40.0f, 40.0f}};
    paint_support_icon(painter, target, Color::hex(0x112233),
                       *SupportGlyph::of(restraints(true, true, false)));
    // The box starts inside out, so the first point sets both corners.
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    auto grow = [&](Vec2 p) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    };
    for (const auto& l : painter.calls_of<paint::Line>()) {
        grow(l.a);
        grow(l.b);
    }
    for (const auto& p : painter.calls_of<paint::Polyline>())
        for (Vec2 q : p.points) grow(q);
    // The middle of the drawn extent has to meet the middle of the target, not the node, because
    // the symbol hangs below its node.
    EXPECT_TRUE(near({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2}, {20.0f, 20.0f}));
    // The rightmost hatch ends 7 px beyond its start at 32 − 32/7, so the full width is 34.43 px,
    // or 24.79 px after scaling.
    EXPECT_NEAR(hi.x - lo.x, (32.0f - 32.0f / 7.0f + 7.0f) * 0.72f,
                1e-3f);  // ground line and hatching at 72 %
}

}  // namespace support_symbols_test
}  // namespace qv::gui::viewport::canvas
