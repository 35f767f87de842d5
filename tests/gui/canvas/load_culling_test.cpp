#include "gui/canvas/load_culling.hpp"

#include "gui/canvas/loads_layer.hpp"
#include "gui/canvas/member_loads.hpp"

#include "canvas_test_util.hpp"
#include "model_fixture.hpp"

#include "tests/support/portal_frame.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace qv::gui::viewport::canvas {
namespace load_culling_test {

const Color red = Color::rgb(200, 20, 60);
const Color grey = Color::rgb(120, 120, 120);

TEST(LoadCulling, ArrowsWithinOnePixelOfADrawnOne) {
    struct Case {
        const char* name;
        Vec2 from, to;  // the second arrow; the first runs from (100, 70) to (100, 96)
        Color color;
        bool crowded;
        bool drawn;
    };
    const Case cases[] = {
        {"spaced apart", {105.65f, 70.0f}, {105.65f, 96.0f}, red, true, true},
        {"the same arrow", {100.0f, 70.0f}, {100.0f, 96.0f}, red, true, false},
        {"within 1 px", {100.6f, 70.5f}, {100.6f, 96.5f}, red, true, false},
        {"1.5 px off", {101.5f, 70.0f}, {101.5f, 96.0f}, red, true, true},
        {"tip close, tail far", {100.0f, 60.0f}, {100.0f, 96.0f}, red, true, true},
        {"other colour", {100.0f, 70.0f}, {100.0f, 96.0f}, grey, true, true},
        {"reversed", {100.0f, 96.0f}, {100.0f, 70.0f}, red, true, true},
        {"not crowded", {100.0f, 70.0f}, {100.0f, 96.0f}, red, false, true},
    };
    for (const Case& c : cases) {
        LoadCulling culling;
        EXPECT_TRUE(culling.take_arrow({100.0f, 70.0f}, {100.0f, 96.0f}, red, true));
        EXPECT_EQ(culling.take_arrow(c.from, c.to, c.color, c.crowded), c.drawn) << c.name;
    }
    // A culled arrow is not taken: the next one is compared with the drawn ones only.
    LoadCulling culling;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(culling.take_arrow({nan, 0.0f}, {1.0f, 1.0f}, red, true));
    EXPECT_TRUE(culling.take_arrow({nan, 0.0f}, {1.0f, 1.0f}, red, true));
    EXPECT_TRUE(culling.take_arrow({1e30f, 0.0f}, {1e30f, 26.0f}, red, true));
    EXPECT_FALSE(culling.take_arrow({1e30f, 0.0f}, {1e30f, 26.0f}, red, true));
}

TEST(LoadCulling, LabelsWhoseBoxMeetsADrawnOne) {
    struct Case {
        const char* name;
        Rect box;  // the second box; the first is (100, 100)–(160, 117)
        bool drawn;
    };
    const Case cases[] = {
        {"apart", {{200.0f, 100.0f}, {260.0f, 117.0f}}, true},
        {"touching on the right", {{160.0f, 100.0f}, {220.0f, 117.0f}}, true},
        {"touching below", {{100.0f, 117.0f}, {160.0f, 134.0f}}, true},
        {"overlapping by a pixel", {{159.0f, 116.0f}, {219.0f, 133.0f}}, false},
        {"inside", {{120.0f, 104.0f}, {140.0f, 110.0f}}, false},
        {"around", {{0.0f, 0.0f}, {400.0f, 300.0f}}, false},
        {"five storeys up", {{100.0f, 94.35f}, {160.0f, 111.35f}}, false},
    };
    for (const Case& c : cases) {
        LoadCulling culling;
        EXPECT_TRUE(culling.take_label({{100.0f, 100.0f}, {160.0f, 117.0f}}));
        EXPECT_EQ(culling.take_label(c.box), c.drawn) << c.name;
    }
    LoadCulling culling;
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_TRUE(culling.take_label({{0.0f, 0.0f}, {inf, 10.0f}}));
    EXPECT_TRUE(culling.take_label({{0.0f, 0.0f}, {inf, 10.0f}}));
    // A box over too many cells is drawn and not taken; boxes at the float range stay safe.
    EXPECT_TRUE(culling.take_label({{-1e30f, 0.0f}, {1e30f, 10.0f}}));
    EXPECT_TRUE(culling.take_label({{3e38f, 3e38f}, {3.1e38f, 3.1e38f}}));
    EXPECT_FALSE(culling.take_label({{3e38f, 3e38f}, {3.1e38f, 3.1e38f}}));
    EXPECT_TRUE(culling.take_label({{5.0f, 5.0f}, {20.0f, 20.0f}}));
}

// The loads of the portal frame, painted at a zoom where each bay is a few pixels wide and at
// one where they read well.
RecordingPainter paint_portal(const Model& model, double zoom,
                              std::optional<LoadHit> hovered = std::nullopt) {
    RecordingPainter painter;
    const DisplayUnits units;
    const CanvasPalette palette = CanvasPalette::base(false);
    const CanvasTransform view{{30.0, 15.0}, zoom, Rect{{0.0f, 0.0f}, {1400.0f, 900.0f}}};
    paint_loads(painter, LoadsPaintInput{model, view, palette, &model.load_cases().begin()->second, hovered,
                                         units, NodalLoadDisplay::Resultant});
    return painter;
}

TEST(LoadCulling, CrowdedLoadsDrawFewerGlyphsAndLabelsReadableOnesAll) {
    const Model model = qv::testing::portal(10, 1);
    // Readable: 10 px per m, bays of 60 px; every load as the loads layer draws it alone.
    const RecordingPainter readable = paint_portal(model, 10.0);
    RecordingPainter alone;
    {
        const DisplayUnits units;
        const CanvasPalette palette = CanvasPalette::base(false);
        const CanvasTransform view{{30.0, 15.0}, 10.0, Rect{{0.0f, 0.0f}, {1400.0f, 900.0f}}};
        const CanvasPen pen{&alone, palette.loads, palette.label_background};
        const NodePoints points(model, view);
        for (const auto& [id, load] : model.member_loads()) {
            const auto geometry =
                viewport::member_loads::member_geometry(**model.member_by_id(load.member_id), points);
            viewport::member_loads::paint_member_load_on(pen, *geometry, view.rect, load, 0, units, nullptr);
        }
        for (const auto& [id, load] : model.nodal_loads())
            paint_nodal_load(pen, load, units, false, *points.drawable(load.node_id));
    }
    EXPECT_EQ(readable.calls().size(), alone.calls().size());
    EXPECT_EQ(readable.texts(), alone.texts());

    // Crowded: 1 px per m, bays of 6 px and storeys of 3 px.
    const RecordingPainter crowded = paint_portal(model, 1.0);
    const std::size_t beams = 10 * 10;
    EXPECT_LT(crowded.texts().size(), beams / 4);
    EXPECT_GE(crowded.texts().size(), 3u);
    // Each beam has three arrows; where two beams meet, one of their two arrows is drawn.
    EXPECT_EQ(crowded.calls_of<paint::Triangle>().size(), 10 * (2 * 10 + 1) + 10u);
    // The envelopes of a floor are one line.
    EXPECT_TRUE(crowded.calls_of<paint::Polyline>().empty());
    // The hovered load is drawn whole over the crowd: its three arrows and its label.
    const CanvasPalette palette = CanvasPalette::base(false);
    const std::uint64_t last = model.member_loads().rbegin()->first.value;
    const RecordingPainter hovered = paint_portal(model, 1.0, LoadHit{LoadHitKind::Body, last});
    std::size_t hover_heads = 0;
    for (const auto& t : hovered.calls_of<paint::Triangle>()) hover_heads += t.fill == palette.hover;
    EXPECT_GE(hover_heads, 3u);
    std::optional<std::size_t> last_hover_text, last_crowd_text;
    for (std::size_t i = 0; i < hovered.calls().size(); ++i) {
        const auto* text = std::get_if<paint::Text>(&hovered.calls()[i]);
        if (!text || text->text.find("/m") == std::string::npos) continue;
        (text->style.color == palette.hover ? last_hover_text : last_crowd_text) = i;
    }
    ASSERT_TRUE(last_hover_text && last_crowd_text);
    EXPECT_GT(*last_hover_text, *last_crowd_text);
}

TEST(LoadCulling, QueuedStrokesAlongOneLineAreDrawnOnce) {
    LoadCulling culling;
    // A column of downward arrows 5 px apart, 26 px long: their shafts overlap.
    for (int i = 0; i < 4; ++i)
        culling.queue_arrow({10.0f, 100.0f - 5.0f * i}, {10.0f, 126.0f - 5.0f * i}, red);
    culling.queue_arrow({30.0f, 100.0f}, {30.0f, 126.0f}, red);   // another column
    culling.queue_arrow({10.0f, 40.0f}, {10.0f, 66.0f}, red);     // a gap above the column
    culling.queue_arrow({10.0f, 100.0f}, {10.0f, 126.0f}, grey);  // another colour
    // Envelopes of neighbouring beams meeting end to end, and a sloped one.
    const Vec2 left[] = {{0.0f, 50.0f}, {5.0f, 50.0f}, {10.0f, 50.0f}};
    const Vec2 right[] = {{10.0f, 50.0f}, {15.0f, 50.0f}, {20.0f, 50.0f}};
    const Vec2 sloped[] = {{0.0f, 0.0f}, {5.0f, 2.0f}, {10.0f, 4.0f}};
    culling.queue_envelope(left, Stroke{1.5f, red});
    culling.queue_envelope(right, Stroke{1.5f, red});
    culling.queue_envelope(sloped, Stroke{1.5f, red});
    RecordingPainter painter;
    culling.queue_label(CanvasPen{&painter, red, grey}, {1, 2}, "10.00 kN/m", {10.0f, 30.0f});
    EXPECT_TRUE(culling.queued());
    culling.flush(painter);
    EXPECT_FALSE(culling.queued());

    std::vector<std::pair<Vec2, Vec2>> lines;
    for (const auto& l : painter.calls_of<paint::Line>()) lines.emplace_back(l.a, l.b);
    ASSERT_EQ(lines.size(), 5u);
    auto has = [&](Vec2 a, Vec2 b) {
        for (const auto& [p, q] : lines)
            if (p.x == a.x && p.y == a.y && q.x == b.x && q.y == b.y) return true;
        return false;
    };
    EXPECT_TRUE(has({0.0f, 50.0f}, {20.0f, 50.0f}));
    EXPECT_TRUE(has({10.0f, 40.0f}, {10.0f, 66.0f}));
    EXPECT_TRUE(has({10.0f, 85.0f}, {10.0f, 126.0f}));
    EXPECT_TRUE(has({30.0f, 100.0f}, {30.0f, 126.0f}));
    EXPECT_TRUE(has({10.0f, 100.0f}, {10.0f, 126.0f}));
    EXPECT_EQ(painter.calls_of<paint::Polyline>().size(), 1u);
    // Every head, as paint_arrow draws it, after the shafts; the label last.
    const auto heads = painter.calls_of<paint::Triangle>();
    ASSERT_EQ(heads.size(), 7u);
    EXPECT_EQ(heads[0].a.y, 126.0f);
    EXPECT_EQ(heads[0].b.y, 118.0f);
    EXPECT_EQ(painter.texts(), (std::vector<std::string>{"10.00 kN/m"}));
    EXPECT_TRUE(std::holds_alternative<paint::Text>(painter.calls().back()));
}

}  // namespace load_culling_test
}  // namespace qv::gui::viewport::canvas
