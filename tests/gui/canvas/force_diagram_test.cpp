#include "gui/canvas/force_diagram.hpp"

#include "../results/fixtures.hpp"
#include "canvas_test_util.hpp"
#include "gui/shell/recording_painter.hpp"
#include "results_fixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv::gui::viewport::canvas {
namespace force_diagram_test {

using gui::testing::add_member_result;
using gui::testing::beam_view;
using gui::testing::constant;
using gui::testing::deflection;

struct Triangle {
    Vec2 a, b, c;
    Color color;
};

// The fill triangles of every mesh call.
std::vector<Triangle> fill_triangles(const RecordingPainter& painter) {
    std::vector<Triangle> out;
    for (const paint::Mesh& mesh : painter.calls_of<paint::Mesh>())
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const MeshVertex& a = mesh.vertices[mesh.indices[i]];
            out.push_back({a.pos, mesh.vertices[mesh.indices[i + 1]].pos,
                           mesh.vertices[mesh.indices[i + 2]].pos, a.color});
        }
    return out;
}

class ForceDiagram : public ::testing::Test {
protected:
    bool paint(const analysis::CaseResults& r, DiagramKind kind, float size = 1.0f,
               const ResultCopy* previous = nullptr, double t = 1.0, LabelBoard* labels = nullptr) {
        painter.clear();
        const ResultCopy copy = ResultCopy::of(r);
        const ResultOverlayContext context{
            &painter,           &model,  beam_view(), palette, &units, copy.scales.force,
            copy.scales.moment, nullptr, labels};
        return paint_force_diagram(context, copy, kind, previous, size, t);
    }
    Model model;
    DisplayUnits units;
    CanvasPalette palette = CanvasPalette::base(false);
    RecordingPainter painter;
};

TEST_F(ForceDiagram, UniformLoadSagsAwayFromLocalYWithTheMidSpanLabelOnly) {
    Model beam;
    results_fixtures::add_steel(beam);
    results_fixtures::add_node(beam, 1, 0.0, 0.0);
    results_fixtures::add_node(beam, 2, 4.0, 0.0);
    results_fixtures::add_member(beam, 1, 1, 2);
    Support pin;
    pin.ux = pin.uy = true;
    beam.set_support(NodeId{1}, pin);
    Support roller;
    roller.uy = true;
    beam.set_support(NodeId{2}, roller);
    results_fixtures::add_case(beam, 1, "Q");
    results_fixtures::add_uniform(beam, 1, 1, -10000.0);
    const analysis::CaseResults r = results_fixtures::solve(beam).load_cases.at(LoadCaseId{1});

    ASSERT_TRUE(paint(r, DiagramKind::M));
    // The outline runs from the axis start through the curve to the axis end; qL²/8 lies 50 px
    // below the axis (the local +y side is up).
    const auto lines = painter.calls_of<paint::Polyline>();
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].points.size(), 33u + 2u);
    EXPECT_TRUE(gui::testing::near(lines[0].points.front(), {20.0f, 100.0f}));
    EXPECT_TRUE(gui::testing::near(lines[0].points.back(), {180.0f, 100.0f}));
    EXPECT_TRUE(gui::testing::near(lines[0].points[17], {100.0f, 150.0f}, 1e-2f));
    EXPECT_EQ(lines[0].stroke, (Stroke{1.5f, palette.diagram}));
    EXPECT_EQ(painter.texts(), std::vector<std::string>{"20.00 kN·m"});
    const auto label = painter.calls_of<paint::Text>()[0];
    EXPECT_TRUE(gui::testing::near(label.anchor, {100.0f, 159.0f}, 1e-2f));

    // Proposed instead, with a label where the mid-span label goes: placed further from the
    // axis, clear of it.
    LabelBoard board;
    ASSERT_TRUE(paint(r, DiagramKind::M, 1.0f, nullptr, 1.0, &board));
    EXPECT_TRUE(painter.texts().empty());
    ASSERT_EQ(board.size(), 1u);
    EXPECT_EQ(board.labels()[0].rank, LabelRank::DiagramExtreme);  // the diagram's largest value
    EXPECT_TRUE(gui::testing::near(board.labels()[0].anchor, {100.0f, 159.0f}, 1e-2f));
    const Rect node_label{{90.0f, 150.0f}, {110.0f, 162.0f}};
    const auto moves = place_labels(board.labels(), beam_view().rect, std::span(&node_label, 1));
    ASSERT_TRUE(moves[0]);
    EXPECT_EQ(moves[0]->x, 0.0f);
    EXPECT_GT(moves[0]->y, 0.0f);
    const Rect placed{board.labels()[0].box.min + *moves[0], board.labels()[0].box.max + *moves[0]};
    EXPECT_TRUE(placed.intersect(node_label).is_empty());

    // A size of 2 doubles the height.
    ASSERT_TRUE(paint(r, DiagramKind::M, 2.0f));
    EXPECT_TRUE(
        gui::testing::near(painter.calls_of<paint::Polyline>()[0].points[17], {100.0f, 200.0f}, 1e-2f));

    // The axial force is zero everywhere: nothing is drawn.
    EXPECT_FALSE(paint(r, DiagramKind::N));
    EXPECT_TRUE(painter.calls().empty());
}

TEST_F(ForceDiagram, EndValuesAtAJointGoOnTheirOwnMembersSide) {
    // A beam from (0, 0) to the joint at (3, 0) and a column from the joint up to (3, 1.5), each
    // with a constant moment: at the joint (140, 100 on the screen) both end values would sit
    // over the joint; proposed, each moves off it along its own member.
    analysis::CaseResults r;
    add_member_result(r, 1, deflection({0.0, 0.0}, {1.0, 0.0}, 3.0), constant(30650.0, 3.0));
    add_member_result(r, 2, deflection({3.0, 0.0}, {0.0, 1.0}, 1.5), constant(36560.0, 1.5));
    LabelBoard board;
    ASSERT_TRUE(paint(r, DiagramKind::M, 1.0f, nullptr, 1.0, &board));
    ASSERT_EQ(board.size(), 4u);
    const CanvasLabel& beam_end = board.labels()[1];
    const CanvasLabel& column_start = board.labels()[2];
    EXPECT_LT(beam_end.box.max.x, 140.0f);      // left of the joint, beside the beam
    EXPECT_LT(column_start.box.max.y, 100.0f);  // above the joint, beside the column
    EXPECT_TRUE(beam_end.box.intersect(column_start.box).is_empty());
    EXPECT_TRUE(gui::testing::near(beam_end.step, {-kLabelStep, 0.0f}));
    EXPECT_TRUE(gui::testing::near(column_start.step, {0.0f, -kLabelStep}));
    // The free ends keep their own places: 9 px beyond the diagram's tip.
    EXPECT_NEAR(board.labels()[0].anchor.x, 20.0f, 1e-3f);
    const auto moves = place_labels(board.labels(), Rect{{-400.0f, -400.0f}, {600.0f, 600.0f}}, {});
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const Rect& b = board.labels()[i].box;
        EXPECT_TRUE(moves[i]) << i << ": " << b.min.x << " " << b.min.y << " " << b.max.x << " " << b.max.y;
    }
}

TEST_F(ForceDiagram, SignChangesSplitAtTheZeroCrossing) {
    // V(x) = 1.3 − x on a 4 m member sampled every 0.125 m: the crossing at 1.3 lies inside
    // the interval 1.25 … 1.375.
    analysis::CaseResults r;
    add_member_result(r, 1, deflection({0.0, 0.0}, {1.0, 0.0}, 4.0),
                      PiecewisePolynomial::single_segment({1.3, -1.0}, 4.0));
    units.force = ForceUnit::N;
    ASSERT_TRUE(paint(r, DiagramKind::V));
    const std::vector<Triangle> tris = fill_triangles(painter);
    const Color positive = diagram_fill(palette.diagram_positive);
    const Color negative = diagram_fill(palette.diagram_negative);
    // 32 pieces: 31 quads (two triangles each) and one split piece (two triangles).
    ASSERT_EQ(tris.size(), 31u * 2u + 2u);
    const float zero_x = 20.0f + 40.0f * 1.3f;
    int at_zero = 0;
    for (const Triangle& t : tris) {
        EXPECT_TRUE(t.color == positive || t.color == negative);
        for (const Vec2 p : {t.a, t.b, t.c})
            if (std::abs(p.x - zero_x) < 1e-3f && std::abs(p.y - 100.0f) < 1e-3f) ++at_zero;
    }
    EXPECT_EQ(at_zero, 2);  // one corner of each part of the split piece
    // Left of the crossing positive values (drawn up), right of it negative ones.
    for (const Triangle& t : tris) {
        const float mid = (t.a.x + t.b.x + t.c.x) / 3.0f;
        EXPECT_EQ(t.color, mid < zero_x ? positive : negative) << mid;
    }
    // Labels: both ends (1.3 and −2.7); no interior extreme of a straight line.
    EXPECT_EQ(painter.texts(), (std::vector<std::string>{"1.30 N", "-2.70 N"}));
    // Neighbouring parts of one colour share their common edge's two vertices; across the
    // colour change at the crossing none is shared, so every triangle is of one colour.
    const auto meshes = painter.calls_of<paint::Mesh>();
    ASSERT_EQ(meshes.size(), 1u);
    EXPECT_EQ(meshes[0].vertices.size(), 4u + 9u * 2u + 1u + 3u + 21u * 2u);
    for (std::size_t i = 0; i + 2 < meshes[0].indices.size(); i += 3) {
        const Color c = meshes[0].vertices[meshes[0].indices[i]].color;
        EXPECT_EQ(meshes[0].vertices[meshes[0].indices[i + 1]].color, c);
        EXPECT_EQ(meshes[0].vertices[meshes[0].indices[i + 2]].color, c);
    }
}

TEST_F(ForceDiagram, FillsAreThirtyFivePercentAndBlendsFollowThePrevious) {
    EXPECT_EQ(diagram_fill(Color::premultiplied(200, 100, 0, 255)), Color::premultiplied(70, 35, 0, 89));
    analysis::CaseResults now;
    add_member_result(now, 1, deflection({0.0, 0.0}, {1.0, 0.0}, 4.0), constant(2000.0, 4.0));
    analysis::CaseResults before;
    add_member_result(before, 1, deflection({0.0, 0.0}, {1.0, 0.0}, 4.0), constant(1000.0, 4.0));
    const ResultCopy previous = ResultCopy::of(before);
    struct Case {
        double t;
        float y;
    };
    // Scales blend from 50/1000 to 50/2000 px per N and values from 1000 to 2000 N.
    for (const Case c : {Case{1.0, 50.0f}, Case{0.0, 50.0f}, Case{0.5, 100.0f - 1500.0f * 0.0375f}}) {
        ASSERT_TRUE(paint(now, DiagramKind::N, 1.0f, &previous, c.t));
        EXPECT_NEAR(painter.calls_of<paint::Polyline>()[0].points[1].y, c.y, 1e-3f) << c.t;
    }
}

// Rows of 4 m (160 px) members, 2 px apart on the 200 × 200 test canvas, with a linear diagram
// from 1 kN to 2 kN and a parabola on every third: 32 parts each, 35 outline points a member.
analysis::CaseResults rows_of_diagrams(int members) {
    analysis::CaseResults r;
    for (int i = 0; i < members; ++i) {
        const auto curve = i % 3 == 2 ? PiecewisePolynomial::single_segment({0.0, 4000.0, -1000.0}, 4.0)
                                      : PiecewisePolynomial::single_segment({1000.0, 250.0}, 4.0);
        add_member_result(r, static_cast<std::uint64_t>(i + 1),
                          deflection({0.0, -2.0 + 0.05 * i}, {1.0, 0.0}, 4.0), curve);
    }
    return r;
}

TEST_F(ForceDiagram, ThinnedOutOnlyWhereTheOutlinesHaveNoRoom) {
    // The canvas has room for 40000 / 4² = 2500 outline points: 71 members are within, 72 over.
    EXPECT_FALSE(diagram_crowded(2500, {{0, 0}, {200, 200}}));
    EXPECT_TRUE(diagram_crowded(2501, {{0, 0}, {200, 200}}));
    EXPECT_FALSE(diagram_crowded(0, {{0, 0}, {0, 0}}));
    for (const int members : {71, 72}) {
        const analysis::CaseResults r = rows_of_diagrams(members);
        ASSERT_TRUE(paint(r, DiagramKind::N, 1.0f));
        const auto lines = painter.calls_of<paint::Polyline>();
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(members));
        const bool crowded = members > 71;
        for (std::size_t m = 0; m < lines.size(); ++m) {
            // The full outline: the member drawn on its own, with a parabola off the canvas for
            // the same scale.
            analysis::CaseResults alone;
            const MemberId id{m + 1};
            alone.member_deflections[id] = r.member_deflections.at(id);
            alone.member_diagrams[id] = r.member_diagrams.at(id);
            add_member_result(alone, 1000, deflection({100.0, 100.0}, {1.0, 0.0}, 4.0),
                              r.member_diagrams.at(MemberId{3}).axial);
            ASSERT_TRUE(paint(alone, DiagramKind::N, 1.0f));
            const auto full = painter.calls_of<paint::Polyline>();
            ASSERT_EQ(full.size(), 1u);
            ASSERT_EQ(full[0].points.size(), 35u);
            const auto& drawn = lines[m].points;
            if (!crowded) {
                EXPECT_EQ(drawn, full[0].points);
                continue;
            }
            // Straight outlines keep their ends and the axis points; every full point lies within
            // half a pixel of the thinned line.
            if (m % 3 != 2) {
                EXPECT_EQ(drawn.size(), 4u) << m;
            }
            EXPECT_LT(drawn.size(), full[0].points.size());
            EXPECT_EQ(drawn.front(), full[0].points.front());
            EXPECT_EQ(drawn.back(), full[0].points.back());
            for (const Vec2 p : full[0].points) {
                float nearest = std::numeric_limits<float>::infinity();
                for (std::size_t i = 0; i + 1 < drawn.size(); ++i)
                    nearest = std::min(nearest, distance2_to_segment(p, drawn[i], drawn[i + 1]));
                EXPECT_LE(nearest, 0.25f + 1e-4f) << m;
            }
        }
    }
}

TEST_F(ForceDiagram, CrowdedFillsCoverTheRegionsOnceInFewerVertices) {
    // 90 horizontal members (over the canvas's room): a parabola of one sign, one that crosses
    // the axis twice, a line that crosses it once.
    analysis::CaseResults r;
    for (int i = 0; i < 90; ++i) {
        const auto curve = i % 3 == 0   ? PiecewisePolynomial::single_segment({0.0, 4000.0, -1000.0}, 4.0)
                           : i % 3 == 1 ? PiecewisePolynomial::single_segment({-500.0, 2000.0, -500.0}, 4.0)
                                        : PiecewisePolynomial::single_segment({-1500.0, 1000.0}, 4.0);
        add_member_result(r, static_cast<std::uint64_t>(i + 1),
                          deflection({0.0, -2.0 + 0.05 * i}, {1.0, 0.0}, 4.0), curve);
    }
    ASSERT_TRUE(paint(r, DiagramKind::N, 1.0f));
    const auto outlines = painter.calls_of<paint::Polyline>();
    ASSERT_EQ(outlines.size(), 90u);
    const auto triangles = fill_triangles(painter);
    std::size_t vertices = 0, curve_points = 0;
    for (const paint::Mesh& mesh : painter.calls_of<paint::Mesh>()) vertices += mesh.vertices.size();
    // Each member's region: between its axis and its thinned curve (the outline less its ends).
    struct Region {
        float axis;
        std::vector<Vec2> curve;
    };
    std::vector<Region> regions;
    for (const paint::Polyline& o : outlines) {
        regions.push_back({o.points.front().y, {o.points.begin() + 1, o.points.end() - 1}});
        curve_points += regions.back().curve.size();
    }
    EXPECT_LT(vertices, 2 * curve_points) << "fewer than the quads' two vertices a sample";
    auto strictly_in = [](Vec2 p, const Triangle& t) {
        auto side = [&](Vec2 a, Vec2 b) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
        const float s0 = side(t.a, t.b), s1 = side(t.b, t.c), s2 = side(t.c, t.a);
        return (s0 > 0 && s1 > 0 && s2 > 0) || (s0 < 0 && s1 < 0 && s2 < 0);
    };
    int checked = 0;
    for (float y = 0.5f; y < 200.0f; y += 1.0f) {
        for (float x = 0.5f; x < 200.0f; x += 1.0f) {
            int expected = 0;
            bool near_edge = false;
            for (const Region& g : regions) {
                if (x <= g.curve.front().x || x >= g.curve.back().x) continue;
                std::size_t k = 1;
                while (g.curve[k].x < x) ++k;
                const Vec2 a = g.curve[k - 1], b = g.curve[k];
                const float curve_y = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
                near_edge = near_edge || std::abs(curve_y - y) < 1e-3f || std::abs(g.axis - y) < 1e-3f ||
                            std::abs(x - a.x) < 1e-3f;
                if ((y - g.axis) * (y - curve_y) < 0.0f) ++expected;
            }
            if (near_edge) continue;
            ++checked;
            const auto covered = std::count_if(triangles.begin(), triangles.end(), [&](const Triangle& t) {
                return strictly_in({x, y}, t);
            });
            EXPECT_EQ(covered, expected) << "pixel " << x << ", " << y;
        }
    }
    EXPECT_GT(checked, 30000);
}

}  // namespace force_diagram_test
}  // namespace qv::gui::viewport::canvas
