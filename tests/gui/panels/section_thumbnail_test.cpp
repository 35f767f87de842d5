/*
 * Checks how a section's outline is scaled and placed in a small box. The tests pass a section and
 * a box to thumbnail_shape and measure the optional result: the contours give extent and centre,
 * the pieces show which way up it is. An empty optional means there is nothing to draw.
 */
#include "gui/panels/section_thumbnail.hpp"

#include "panel_fixtures.hpp"

#include <algorithm>
#include <limits>

namespace qv::gui::panels {
namespace {

// The smallest box holding every contour point.
Rect bounds_of(const ThumbnailShape& shape) {
    // Starts inverted so that the first point replaces both corners; without points it stays
    // inverted and the extent checks fail.
    Rect r{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const auto& contour : shape.contours)
        for (const Vec2 p : contour) {
            r.min = {std::min(r.min.x, p.x), std::min(r.min.y, p.y)};
            r.max = {std::max(r.max.x, p.x), std::max(r.max.y, p.y)};
        }
    return r;
}

TEST(SectionThumbnailTest, FitsCentredWithAMargin) {
    const Rect box{{100.0f, 50.0f}, {116.0f, 66.0f}};
    struct Case {
        SectionShape shape;
        float width, height;  // expected extent in points
    };
    // The box is 16 points a side and the larger extent must be 14, which leaves one point free at
    // each edge. Both axes share one scale: 0.2 by 0.3 at height 14 gives a width of 14 * 0.2 /
    // 0.3 = 9.33.
    const Case cases[] = {
        {shape::Rectangular{0.2, 0.3}, 14.0f * 2.0f / 3.0f, 14.0f},  // tall: the height fills the room
        {shape::Rectangular{0.6, 0.3}, 14.0f, 7.0f},                 // wide: the width does
        {shape::Circular{0.1}, 14.0f, 14.0f},
    };
    for (const Case& c : cases) {
        Section section = test::section(1, "S");
        section.shape = c.shape;
        const auto shape = thumbnail_shape(section, box);
        ASSERT_TRUE(shape.has_value());
        EXPECT_FALSE(shape->pieces.empty());
        const Rect r = bounds_of(*shape);
        EXPECT_NEAR(r.width(), c.width, 1e-3f);
        EXPECT_NEAR(r.height(), c.height, 1e-3f);
        // The box lies away from the origin, so a result without its offset would miss the centre
        // (108, 58).
        EXPECT_NEAR((r.min.x + r.max.x) * 0.5f, 108.0f, 1e-3f);
        EXPECT_NEAR((r.min.y + r.max.y) * 0.5f, 58.0f, 1e-3f);
    }
}

TEST(SectionThumbnailTest, TopOfTheSectionIsUp) {
    Section tee = test::section(1, "T");
    tee.shape = shape::TSection{0.3, 0.2, 0.01, 0.02};
    const auto shape = thumbnail_shape(tee, Rect{{0, 0}, {16, 16}});
    ASSERT_TRUE(shape.has_value());
    // The flange (wide part) is at the top of the section: small screen y.
    float widest_y = 0.0f, widest = 0.0f;
    // Takes the piece with the largest x extent as the flange and averages the y of its corners; 8
    // is the middle of the box.
    for (const auto& piece : shape->pieces) {
        float lo = 1e9f, hi = -1e9f, y = 0.0f;
        for (const Vec2 p : piece) {
            lo = std::min(lo, p.x);
            hi = std::max(hi, p.x);
            y += p.y / static_cast<float>(piece.size());
        }
        if (hi - lo > widest) {
            widest = hi - lo;
            widest_y = y;
        }
    }
    EXPECT_LT(widest_y, 8.0f);
}

TEST(SectionThumbnailTest, NothingForShapesWithoutAnExtent) {
    const Rect box{{0, 0}, {16, 16}};
    struct Case {
        SectionShape shape;
    };
    // NaN fails every ordered comparison, so a check such as "width <= 0" would not catch the
    // second case.
    const Case cases[] = {{shape::Rectangular{0.0, 0.3}},
                          {shape::Rectangular{std::numeric_limits<double>::quiet_NaN(), 0.3}},
                          {shape::Circular{-1.0}}};
    for (const Case& c : cases) {
        Section section = test::section(1, "S");
        section.shape = c.shape;
        EXPECT_FALSE(thumbnail_shape(section, box).has_value());
    }
    // Here the box is too small: two points less one at each edge leave no room.
    EXPECT_FALSE(thumbnail_shape(test::section(1, "S"), Rect{{0, 0}, {2, 2}}).has_value());
}

}  // namespace
}  // namespace qv::gui::panels
