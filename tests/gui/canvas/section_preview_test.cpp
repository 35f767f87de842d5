/*
 * Checks the section preview and its thumbnail by drawing into a RecordingPainter and reading back
 * the recorded calls, so no real surface is needed. Each drawing test builds a shape, draws it
 * with a fresh painter, then compares primitives, texts and colours with numbers worked out from
 * the area, the margins and the shape. Positions are mostly taken relative to the bounds of the
 * drawn polygons. Some tests call the fitting, outline or dimension-line step alone, so that the
 * recording holds nothing else. The fixture sets the language because texts are compared
 * literally.
 */
#include "gui/canvas/section_preview.hpp"

#include "canvas_test_util.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/shell/recording_painter.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace qv::gui::viewport::canvas {
namespace section_preview_test {

using gui::testing::near;

// The two colours differ, so a test fails if the outline colour ends up on a dimension text or the
// other way round.
constexpr Color kOutline = Color::hex(0x101010);
constexpr Color kText = Color::hex(0x202020);

UiPalette palette(bool dark) { return UiPalette::from_colors(ThemeColors{}, dark); }
// With no arguments this gives the light palette and no display colour, so the fill comes from the
// theme. The outline and dimension colours are the same for light and dark.
SectionPreviewColors colors(bool dark = false, std::optional<Rgb> display = std::nullopt) {
    return section_preview_colors(palette(dark), kOutline, kText, display);
}
const PreviewFrame kFrame{Color::hex(0xf0f0f0), Color::hex(0x999999), false};
// The centre is (180, 145), which is where a fitted outline has to be centred.
const Rect kPreviewArea = Rect::from_min_size({10.0f, 20.0f}, {340.0f, 250.0f});

// Wraps a bare shape in a section with a fixed id and name, so that only the shape differs between
// tests.
Section section_of(SectionShape shape) {
    Section s;
    s.id = SectionId{1};
    s.name = "S";
    s.shape = std::move(shape);
    return s;
}

// Starts from an inverted rectangle so that the first point replaces all four limits. With no
// pieces it comes back inverted, with a width of -2e9, and so cannot pass for a drawn size. Only
// the filled polygons count, which keeps dimension lines, axes and texts out of the measured
// outline.
Rect bounds_of(const std::vector<paint::ConvexPolygon>& pieces) {
    Rect r{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const auto& piece : pieces)
        for (const Vec2 p : piece.points) {
            r.min = {std::min(r.min.x, p.x), std::min(r.min.y, p.y)};
            r.max = {std::max(r.max.x, p.x), std::max(r.max.y, p.y)};
        }
    return r;
}

// Returns the first recorded text with this prefix, or null. The pointer leads into the painter's
// own recording, so use it only while that painter lives and records nothing more. Prefixes such
// as "b = " include the equals sign, so a lookup does not depend on the value that follows.
const paint::Text* text_starting(const RecordingPainter& painter, std::string_view prefix) {
    for (const auto& call : painter.calls())
        if (const auto* text = std::get_if<paint::Text>(&call); text && text->text.starts_with(prefix))
            return text;
    return nullptr;
}

class SectionPreviewTest : public ::testing::Test {
protected:
    // Runs before each test, so the English literals below match whatever language was set earlier
    // in the process.
    void SetUp() override { i18n::set_language(i18n::Language::En); }
};

TEST_F(SectionPreviewTest, ColoursFollowTheThemeAndTheDisplayColour) {
    const UiPalette light = palette(false);
    const UiPalette dark = palette(true);
    // Without a display colour the fill is the theme's soft accent. With one, it is that colour
    // blended with the panel at 0.35, while part colours use 0.55, each against the panel of its
    // own palette.
    EXPECT_EQ(colors().fill, light.accent_soft);
    EXPECT_EQ(colors(false, Rgb{200, 0, 0}).fill, theme::blend(Color::rgb(200, 0, 0), light.panel, 0.35f));
    EXPECT_EQ(colors(true, Rgb{0, 0, 200}).fill, theme::blend(Color::rgb(0, 0, 200), dark.panel, 0.35f));
    EXPECT_EQ(colors(false).part_colors[0], theme::blend(Color::rgb(180, 83, 9), light.panel, 0.55f));
    EXPECT_EQ(colors(false).part_colors[2], theme::blend(Color::rgb(90, 104, 124), light.panel, 0.55f));
    EXPECT_EQ(colors(true).part_colors[1], theme::blend(Color::rgb(74, 222, 128), dark.panel, 0.55f));
    EXPECT_EQ(colors(false).centroid, Color::hex(0x1d4ed8));
    EXPECT_EQ(colors(true).centroid, Color::hex(0x60a5fa));
    EXPECT_EQ(colors().outline, kOutline);
    EXPECT_EQ(colors().dimension, kText);
    // All opaque, whatever the toolkit colours carry.
    const SectionPreviewColors translucent = section_preview_colors(
        light, Color::premultiplied(10, 10, 10, 128), Color::premultiplied(5, 5, 5, 64), {});
    // The inputs carry alpha 128 and 64. Both must come out as 255.
    EXPECT_EQ(translucent.outline.a, 255);
    EXPECT_EQ(translucent.dimension.a, 255);
}

// The area is 340 by 250 and the margins take 92 px each way, leaving 248 by 158. The width would
// allow 1240 px per metre and the height 526.7, so the smaller one decides and the outline becomes
// about 105.3 by 158 px.
TEST_F(SectionPreviewTest, RectangleFitsWithItsDimensionsBelowAndRight) {
    RecordingPainter painter;
    draw_section_preview(painter, kPreviewArea, section_of(shape::Rectangular{0.2, 0.3}), DisplayUnits{},
                         colors(), kFrame);
    // Frame first.
    const auto frame = painter.calls_of<paint::RoundedRect>();
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].rect, kPreviewArea);
    EXPECT_EQ(frame[0].corner_radius, 6.0f);
    EXPECT_EQ(frame[0].fill, kFrame.fill);
    EXPECT_EQ(frame[0].stroke, (Stroke{1.0f, kFrame.border}));

    // Scale min(248 / 0.2, 158 / 0.3), centred in the area.
    const double scale = 158.0 / 0.3;
    const Rect drawn = bounds_of(painter.calls_of<paint::ConvexPolygon>());
    EXPECT_NEAR(drawn.width(), 0.2 * scale, 1e-3);
    EXPECT_NEAR(drawn.height(), 0.3 * scale, 1e-3);
    EXPECT_TRUE(near(drawn.center(), kPreviewArea.center()));

    // The centroid is at mid-height: no y_c text.
    EXPECT_EQ(text_starting(painter, "y_c"), nullptr);
    const paint::Text* b = text_starting(painter, "b = ");
    const paint::Text* h = text_starting(painter, "h = ");
    ASSERT_NE(b, nullptr);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(b->text, "b = 200 mm");
    EXPECT_EQ(h->text, "h = 300 mm");
    // b: its line 14 px below the outline, the text's top 3 px under it, centred.
    EXPECT_TRUE(near(b->anchor, {drawn.center().x, drawn.max.y + 14.0f + 3.0f}));
    // In Align the first number is horizontal and the second vertical: 0 is left or top, 1 the
    // middle, 2 right or bottom. This text is therefore centred across its anchor and hangs below
    // it.
    EXPECT_EQ(b->style.align, (Align{1, 0}));
    EXPECT_FALSE(b->style.rotated);
    // h: turned, 2 px right of its line 14 px right of the outline.
    EXPECT_TRUE(near(h->anchor, {drawn.max.x + 14.0f + 2.0f, drawn.center().y}));
    EXPECT_EQ(h->style.align, (Align{0, 1}));
    EXPECT_TRUE(h->style.rotated);
    EXPECT_EQ(b->style.size, 11.0f);
    EXPECT_EQ(b->style.color, kText);
}

// The value 0.12345 m has five significant digits and is shown with four: 123.5 mm, 12.35 cm or
// 0.1235 m. The number of decimals thus changes with the unit.
TEST_F(SectionPreviewTest, DimensionTextsUseTheSectionDimensionUnit) {
    struct Case {
        LengthUnit unit;
        const char* b;
    };
    const Case cases[] = {
        {LengthUnit::Mm, "b = 123.5 mm"}, {LengthUnit::Cm, "b = 12.35 cm"}, {LengthUnit::M, "b = 0.1235 m"}};
    for (const Case& c : cases) {
        DisplayUnits units;
        units.section_dimension = c.unit;
        // Differs from the section unit in the first two cases, so a preview that read this field
        // would print metres there and fail.
        units.length = LengthUnit::M;  // not used by the preview
        RecordingPainter painter;
        draw_section_preview(painter, kPreviewArea, section_of(shape::Rectangular{0.12345, 0.3}), units,
                             colors(), kFrame);
        const paint::Text* b = text_starting(painter, "b = ");
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text, c.b);
    }
}

TEST_F(SectionPreviewTest, CentroidAxesAreDashedAndOverhangTheOutline) {
    RecordingPainter painter;
    draw_section_preview(painter, kPreviewArea, section_of(shape::Rectangular{0.2, 0.3}), DisplayUnits{},
                         colors(), kFrame);
    const Rect drawn = bounds_of(painter.calls_of<paint::ConvexPolygon>());
    const auto dashed = painter.calls_of<paint::DashedPolyline>();
    ASSERT_EQ(dashed.size(), 2u);
    for (const auto& axis : dashed) {
        EXPECT_EQ(axis.stroke, (Stroke{1.0f, Color::hex(0x1d4ed8)}));
        EXPECT_EQ(axis.dash, 5.0f);
        EXPECT_EQ(axis.gap, 3.0f);
    }
    const Vec2 c = drawn.center();
    // The horizontal axis comes first and runs left to right. The vertical one runs from bottom to
    // top, so its first point has the larger screen y. Each end lies 8 px outside the outline.
    EXPECT_TRUE(near(dashed[0].points[0], {drawn.min.x - 8.0f, c.y}));
    EXPECT_TRUE(near(dashed[0].points[1], {drawn.max.x + 8.0f, c.y}));
    EXPECT_TRUE(near(dashed[1].points[0], {c.x, drawn.max.y + 8.0f}));
    EXPECT_TRUE(near(dashed[1].points[1], {c.x, drawn.min.y - 8.0f}));
}

TEST_F(SectionPreviewTest, TeeShowsItsCentroidHeightAtTheLeftEndOfTheAxis) {
    const Section tee = section_of(shape::TSection{0.3, 0.2, 0.01, 0.02});
    RecordingPainter painter;
    draw_section_preview(painter, kPreviewArea, tee, DisplayUnits{}, colors(), kFrame);
    const paint::Text* yc = text_starting(painter, "y_c = ");
    ASSERT_NE(yc, nullptr);
    // The expected text is built from the outline's own centroid, so this checks that the drawing
    // and the outline agree. The comparison with 0.15, half of the 0.3 height, is the independent
    // check.
    const auto outline = section_outlines(tee);
    ASSERT_TRUE(outline.has_value());
    EXPECT_GT(outline->centroid.y, 0.15);  // above mid-height
    EXPECT_EQ(yc->text,
              "y_c = " + units::format_significant_with_unit(LengthUnit::Mm, 4, outline->centroid.y));
    const auto axis = painter.calls_of<paint::DashedPolyline>().at(0);
    // The anchor is the left end of the horizontal axis raised by 2 px. With the vertical
    // alignment at 2 the text stands on that point, clear of the dashes.
    EXPECT_TRUE(near(yc->anchor, {axis.points[0].x, axis.points[0].y - 2.0f}));
    EXPECT_EQ(yc->style.align, (Align{0, 2}));
    EXPECT_EQ(yc->style.color, Color::hex(0x1d4ed8));
}

TEST_F(SectionPreviewTest, BuiltUpPartsOfOtherMaterialsTakeThePartColoursInTurn) {
    shape::BuiltUp built;
    const std::optional<MaterialId> materials[] = {std::nullopt, MaterialId{7}, MaterialId{8}, MaterialId{9},
                                                   MaterialId{10}};
    double y = 0.0;
    // Stacks five plates, each offset by one plate thickness of 0.02. The first has no material of
    // its own and the other four have different ones, one more than there are part colours, which
    // forces the wrap.
    for (const auto& material : materials) {
        SectionPart part;
        part.material_id = material;
        part.shape = shape::Rectangular{0.2, 0.02};
        part.offset_y = y;
        y += 0.02;
        built.parts.push_back(part);
    }
    const Section section = section_of(built);
    const auto outline = section_outlines(section);
    ASSERT_TRUE(outline.has_value());
    RecordingPainter painter;
    const SectionPreviewColors c = colors();
    const auto transform = fit_outline(*outline, kPreviewArea, kPreviewMargin);
    ASSERT_TRUE(transform.has_value());
    // Fits and paints the outline directly instead of drawing the whole preview. The recording
    // then holds no frame, axes or dimensions, which the check on the last call below relies on.
    paint_outline(painter, *outline, *transform, c);
    const auto pieces = painter.calls_of<paint::ConvexPolygon>();
    ASSERT_EQ(pieces.size(), outline->pieces.size());
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const std::uint64_t group = outline->piece_groups[k];
        // Group 0 must be tested first: the group is unsigned, so subtracting 1 from 0 would wrap
        // to a huge number. Groups 1, 2 and 3 give indices 0, 1 and 2, and group 4 gives 3 % 3 =
        // 0.
        const Color expected = group == 0 ? c.fill : c.part_colors[(group - 1) % 3];
        EXPECT_EQ(pieces[k].fill, expected) << k;
        // Pieces have no stroke of their own. Edges are drawn by the contours, so the seams
        // between pieces get no line.
        EXPECT_EQ(pieces[k].stroke.width, 0.0f);
    }
    // Groups 0..4 all occur; group 4 wraps to the first part colour.
    std::vector<std::uint64_t> groups = outline->piece_groups;
    EXPECT_NE(std::find(groups.begin(), groups.end(), 4u), groups.end());
    EXPECT_EQ(c.part_colors[(4 - 1) % 3], c.part_colors[0]);
    // Contours after the pieces, closed, 1.2 px in the outline colour.
    const auto contours = painter.calls_of<paint::Polyline>();
    ASSERT_EQ(contours.size(), outline->contours.size());
    for (const auto& contour : contours) {
        EXPECT_TRUE(contour.closed);
        EXPECT_EQ(contour.stroke, (Stroke{1.2f, kOutline}));
    }
    EXPECT_TRUE(std::holds_alternative<paint::Polyline>(painter.calls().back()));
}

// A generic section has properties but no outline, so its values are shown in the normal text
// colour. Zero, NaN and an empty built-up section give the warning instead, whose colour depends
// on the theme. NaN is a case of its own because a check such as "b <= 0" is false for it. For the
// values, 0.0123 m² is 123 cm² and 4.56e-5 m⁴ is 4560 cm⁴.
TEST_F(SectionPreviewTest, TextsInPlaceOfTheDrawing) {
    DisplayUnits units;
    struct Case {
        SectionShape shape;
        bool dark;
        std::vector<std::string> texts;
        Color color;
    };
    const Case cases[] = {
        {shape::Generic{0.0123, 4.56e-5},
         false,
         {"No geometry: the properties are entered directly.", "A = 123 cm²   I = 4560 cm⁴"},
         kText},
        {shape::Rectangular{0.0, 0.3},
         false,
         {"These dimensions do not describe a valid shape."},
         Color::hex(0xb45309)},
        {shape::Rectangular{std::numeric_limits<double>::quiet_NaN(), 0.3},
         true,
         {"These dimensions do not describe a valid shape."},
         Color::hex(0xfbbf24)},
        {shape::BuiltUp{}, false, {"These dimensions do not describe a valid shape."}, Color::hex(0xb45309)},
    };
    for (const Case& c : cases) {
        RecordingPainter painter;
        PreviewFrame frame = kFrame;
        // The flag in the frame and the palette behind the colours are set together, so both
        // describe the same theme.
        frame.dark = c.dark;
        draw_section_preview(painter, kPreviewArea, section_of(c.shape), units, colors(c.dark), frame);
        EXPECT_EQ(painter.texts(), c.texts);
        EXPECT_TRUE(painter.calls_of<paint::ConvexPolygon>().empty());
        // The frame is still drawn when the outline is not.
        EXPECT_EQ(painter.calls_of<paint::RoundedRect>().size(), 1u);
        const auto texts = painter.calls_of<paint::Text>();
        float top = 1e9f, bottom = -1e9f;
        for (const auto& text : texts) {
            EXPECT_EQ(text.style.color, c.color);
            EXPECT_EQ(text.style.size, 13.0f);
            EXPECT_NEAR(text.rect.center().x, kPreviewArea.center().x, 1e-3f);
            top = std::min(top, text.rect.min.y);
            bottom = std::max(bottom, text.rect.max.y);
        }
        // The lines are centred as one block. With two lines neither is at the middle by itself,
        // so the check uses the top of the highest and the bottom of the lowest.
        EXPECT_NEAR((top + bottom) / 2.0f, kPreviewArea.center().y, 1e-3f);
    }
}

// The shape is valid and fits elsewhere in these tests, so only the room is at fault: a width of
// 90 less 92 px of margins is negative. The height of 250 would be enough. The user sees the same
// text as for a bad shape.
TEST_F(SectionPreviewTest, TooSmallAPreviewShowsTheInvalidText) {
    RecordingPainter painter;
    draw_section_preview(painter, Rect::from_min_size({0, 0}, {90.0f, 250.0f}),
                         section_of(shape::Rectangular{0.2, 0.3}), DisplayUnits{}, colors(), kFrame);
    EXPECT_TRUE(painter.calls_of<paint::ConvexPolygon>().empty());
    EXPECT_EQ(painter.texts(), std::vector<std::string>{"These dimensions do not describe a valid shape."});
}

TEST_F(SectionPreviewTest, DimensionLineHasATurnedSlashAtEachEnd) {
    RecordingPainter painter;
    paint_dimension_line(painter, Stroke{1.0f, kText}, {0.0f, 0.0f}, {10.0f, 0.0f});
    const auto lines = painter.calls_of<paint::Line>();
    // The order is the line itself, the slash at its start, then the slash at its end. Each slash
    // is centred on its end point and reaches k = 2.83 px to either side in x and y, 8 px in
    // length. Its 1.4 px stroke is what tells it from the 1 px line.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(near(lines[0].a, {0.0f, 0.0f}));
    EXPECT_TRUE(near(lines[0].b, {10.0f, 0.0f}));
    EXPECT_EQ(lines[0].stroke, (Stroke{1.0f, kText}));
    // t = (1, 0): d = 4·unit(1, −1).
    const float k = 4.0f / std::sqrt(2.0f);
    EXPECT_TRUE(near(lines[1].a, {-k, k}));
    EXPECT_TRUE(near(lines[1].b, {k, -k}));
    EXPECT_TRUE(near(lines[2].a, {10.0f - k, k}));
    EXPECT_TRUE(near(lines[2].b, {10.0f + k, -k}));
    EXPECT_EQ(lines[1].stroke, (Stroke{1.4f, kText}));
}

TEST_F(SectionPreviewTest, AcrossAndPointDimensionsOfAHollowTube) {
    // A hollow circle has a Below diameter, an Across wall thickness.
    RecordingPainter painter;
    draw_section_preview(painter, kPreviewArea, section_of(shape::HollowCircular{0.2, 0.01}), DisplayUnits{},
                         colors(), kFrame);
    const paint::Text* t = text_starting(painter, "t = ");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->text, "t = 10 mm");
    EXPECT_EQ(t->style.align.v, 1);
    // The wall dimension runs from the outer circle towards the centre, to the left on screen, so
    // its text is right-aligned.
    EXPECT_EQ(t->style.align.h, 2);
}

// At 158 / 0.3 = 526.7 px per metre the 10.7 mm flange is only about 5.6 px high, which makes it a
// good case for a text longer than its dimension line.
TEST_F(SectionPreviewTest, IProfileLeftAndPointDimensions) {
    RecordingPainter painter;
    draw_section_preview(painter, kPreviewArea, section_of(shape::IProfile{0.3, 0.15, 0.0071, 0.0107, 0.015}),
                         DisplayUnits{}, colors(), kFrame);
    const Rect drawn = bounds_of(painter.calls_of<paint::ConvexPolygon>());
    const paint::Text* tf = text_starting(painter, "t_f = ");
    ASSERT_NE(tf, nullptr);
    EXPECT_EQ(tf->text, "t_f = 10.7 mm");
    // Left: turned, beside its line 14 px left of the outline. The flange is far shorter than
    // the text, which runs past the slashes at the line's ends: it keeps 2 px from their tips.
    const float line_x = drawn.min.x - 14.0f;
    float slash_left = line_x;
    // Picks out the slashes of the left dimension by their 1.4 px stroke and by a midpoint on its
    // line, then keeps their leftmost x. Starting from line_x means that finding no slash fails
    // the next check, since a slash reaches about 2.83 px left of the line.
    for (const paint::Line& l : painter.calls_of<paint::Line>())
        if (l.stroke.width == 1.4f && std::fabs((l.a.x + l.b.x) * 0.5f - line_x) < 0.1f)
            slash_left = std::min({slash_left, l.a.x, l.b.x});
    EXPECT_LT(slash_left, line_x - 2.5f);
    // The 0.7 is half the slash's stroke width, so the 2 px gap is measured from its painted edge
    // and not from its end point.
    EXPECT_NEAR(tf->rect.max.x, slash_left - 0.7f - 2.0f, 1e-3f);
    EXPECT_EQ(tf->style.align, (Align{2, 1}));
    EXPECT_TRUE(tf->style.rotated);
    // Point: a dot at the point, the leader 18 px right and down then 8 px right, the text 2 px on.
    const paint::Text* r = text_starting(painter, "r = ");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->text, "r = 15 mm");
    const auto dots = painter.calls_of<paint::Circle>();
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0].radius, 1.8f);
    // The offset adds up the leader: 18 + 8 + 2 = 28 px to the right and 18 px down.
    EXPECT_TRUE(near(r->anchor, dots[0].center + Vec2{28.0f, 18.0f}));
    EXPECT_EQ(r->style.align, (Align{0, 1}));
}

// ----- Thumbnail ----------------------------------------------------------------------------

TEST_F(SectionPreviewTest, ThumbnailFitsCentredWithAOnePointMargin) {
    const Rect box{{100.0f, 50.0f}, {116.0f, 66.0f}};
    struct Case {
        SectionShape shape;
        float width, height;  // expected extent in points
    };
    // A 16-point box less one point on each side leaves 14. The 0.2 by 0.3 rectangle becomes 9.33
    // by 14 and the 0.6 by 0.3 one 14 by 7. The circle is measured by its polygon vertices, so
    // these have to reach the edges of the room within the tolerance.
    const Case cases[] = {
        {shape::Rectangular{0.2, 0.3}, 14.0f * 2.0f / 3.0f, 14.0f},  // tall: the height fills the room
        {shape::Rectangular{0.6, 0.3}, 14.0f, 7.0f},                 // wide: the width does
        {shape::Circular{0.1}, 14.0f, 14.0f},
    };
    for (const Case& c : cases) {
        RecordingPainter painter;
        draw_section_thumbnail(painter, box, section_of(c.shape), colors());
        const auto pieces = painter.calls_of<paint::ConvexPolygon>();
        ASSERT_FALSE(pieces.empty());
        const Rect r = bounds_of(pieces);
        EXPECT_NEAR(r.width(), c.width, 1e-3f);
        EXPECT_NEAR(r.height(), c.height, 1e-3f);
        EXPECT_TRUE(near(r.center(), {108.0f, 58.0f}));
        // No frame, axes or texts.
        EXPECT_TRUE(painter.calls_of<paint::RoundedRect>().empty());
        EXPECT_TRUE(painter.calls_of<paint::DashedPolyline>().empty());
        EXPECT_TRUE(painter.texts().empty());
    }
}

TEST_F(SectionPreviewTest, ThumbnailTopOfTheSectionIsUp) {
    RecordingPainter painter;
    draw_section_thumbnail(painter, Rect{{0, 0}, {16, 16}}, section_of(shape::TSection{0.3, 0.2, 0.01, 0.02}),
                           colors());
    // The flange (wide part) is at the top of the section: small screen y.
    float widest_y = 0.0f, widest = 0.0f;
    // Finds the widest piece and the mean y of its vertices. Section y points up and screen y
    // points down, so a missing flip would put the flange in the lower half, beyond the box's
    // middle at 8.
    for (const auto& piece : painter.calls_of<paint::ConvexPolygon>()) {
        float lo = 1e9f, hi = -1e9f, y = 0.0f;
        for (const Vec2 p : piece.points) {
            lo = std::min(lo, p.x);
            hi = std::max(hi, p.x);
            y += p.y / static_cast<float>(piece.points.size());
        }
        if (hi - lo > widest) {
            widest = hi - lo;
            widest_y = y;
        }
    }
    EXPECT_LT(widest_y, 8.0f);
}

// Unlike the full preview, a thumbnail has no fallback text or frame: with nothing to draw it
// records no call at all, for a generic section as well as for zero, NaN or negative dimensions.
TEST_F(SectionPreviewTest, ThumbnailIsEmptyWithoutAnOutlineOrRoom) {
    const Rect box{{0, 0}, {16, 16}};
    const SectionShape shapes[] = {shape::Generic{0.01, 1e-5}, shape::Rectangular{0.0, 0.3},
                                   shape::Rectangular{std::numeric_limits<double>::quiet_NaN(), 0.3},
                                   shape::Circular{-1.0}};
    for (const SectionShape& s : shapes) {
        RecordingPainter painter;
        draw_section_thumbnail(painter, box, section_of(s), colors());
        EXPECT_TRUE(painter.calls().empty());
    }
    RecordingPainter painter;
    // The shape is valid here, but a 2-point box less one point on each side leaves no room.
    draw_section_thumbnail(painter, Rect{{0, 0}, {2, 2}}, section_of(shape::Rectangular{0.2, 0.3}), colors());
    EXPECT_TRUE(painter.calls().empty());
}

TEST_F(SectionPreviewTest, FitRefusesBoundsWithoutExtent) {
    SectionOutline outline = outlines::rectangular(0.2, 0.3);
    EXPECT_TRUE(fit_outline(outline, kPreviewArea, kPreviewMargin).has_value());
    // The step 2^-151 is a nonzero double but lies below the smallest float, 2^-149, and becomes
    // zero when converted. If min.x is of ordinary size, the addition does not change it at all
    // and the extent is exactly zero. Either way no usable scale follows, so the result must be
    // empty.
    outline.bounds.max.x = outline.bounds.min.x + 0x1p-151;
    EXPECT_FALSE(fit_outline(outline, kPreviewArea, kPreviewMargin).has_value());
    // An infinite extent would give a scale of zero, so it is refused as well, although it is
    // greater than zero.
    outline.bounds.max.x = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(fit_outline(outline, kPreviewArea, kPreviewMargin).has_value());
}

}  // namespace section_preview_test
}  // namespace qv::gui::viewport::canvas
