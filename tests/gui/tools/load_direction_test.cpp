// What vectors and pairs of intensities read as along the four load directions, and the values a
// direction and magnitude give back.

#include "gui/tools/load_direction.hpp"

#include "gui/i18n/i18n.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace qv::gui::load_forms {
namespace load_direction_test {

using D = LoadDirection;

// Checks the rules that read signed X and Y components as a direction with a magnitude, and the
// way back. single_view and pair_view do the reading, along and pair_along lay magnitudes onto a
// direction, and the remembered direction matters only where the components give none, as for a
// zero load. For pairs the two ways are joined in a round trip that must return the original four
// values. Signs of zero are tested separately because == ignores them. The memory test covers what
// is read when an entry is missing or has another type.
bool has_negative_zero(const PairValues& v) {
    for (double x : {v.x1, v.y1, v.x2, v.y2})
        if (x == 0.0 && std::signbit(x)) return true;
    return false;
}

TEST(LoadDirections, SingleVectorReadsAsItsAxis) {
    struct Case {
        double x, y;
        D remembered;
        D direction;
        bool inclined;
    };
    // In the rows where the components fix the direction, the remembered one is chosen to differ,
    // so a view that merely echoed it would fail. Only (0, 0) and the inclined (3, 4) give it
    // back. In the last row an X of -0.0 counts as zero and does not make the load inclined.
    const Case cases[] = {
        {0.0, -5.0, D::Up, D::Down, false},   {0.0, 5.0, D::Down, D::Up, false},
        {5.0, 0.0, D::Down, D::Right, false}, {-5.0, 0.0, D::Down, D::Left, false},
        {0.0, 0.0, D::Left, D::Left, false},  {3.0, 4.0, D::Up, D::Up, true},
        {-0.0, -2.0, D::Up, D::Down, false},
    };
    for (const Case& c : cases) {
        const SingleView v = single_view(c.x, c.y, c.remembered);
        EXPECT_EQ(v.direction, c.direction) << c.x << ", " << c.y;
        EXPECT_EQ(v.inclined, c.inclined) << c.x << ", " << c.y;
    }
}

TEST(LoadDirections, AlongGivesNoNegativeZero) {
    struct Case {
        D direction;
        double magnitude;
        Components want;
    };
    // A negative magnitude lands on the opposite side: Down with -3 gives Y = +3. Left with 0 is
    // the delicate row, since 0 times -1 is -0.0.
    const Case cases[] = {
        {D::Down, 5.0, {0.0, -5.0}}, {D::Up, 5.0, {0.0, 5.0}},    {D::Right, 5.0, {5.0, 0.0}},
        {D::Left, 5.0, {-5.0, 0.0}}, {D::Down, -3.0, {0.0, 3.0}}, {D::Left, 0.0, {0.0, 0.0}},
    };
    for (const Case& c : cases) {
        const Components got = along(c.direction, c.magnitude);
        EXPECT_EQ(got, c.want);
        EXPECT_FALSE(got.x == 0.0 && std::signbit(got.x));
        EXPECT_FALSE(got.y == 0.0 && std::signbit(got.y));
    }
}

TEST(LoadDirections, PairsReadAlongTheirDominantEnd) {
    struct Case {
        double x1, y1, x2, y2;
        D remembered;
        bool mixed;
        D direction;
        double start, end;
    };
    // The end with the larger absolute value sets the direction, and the other end is signed
    // against it. For Y values 3 and -5 the 5 wins, so the pair reads Down with -3 and 5. Mixed
    // means that no single axis holds both ends: (1, 0) with (0, 2) lies on two axes, and (1, 1)
    // on none.
    const Case cases[] = {
        {0, -2, 0, -5, D::Up, false, D::Down, 2, 5},  {0, 3, 0, -5, D::Up, false, D::Down, -3, 5},
        {0, 5, 0, -5, D::Up, false, D::Down, -5, 5},  // a tie: the end value decides
        {0, -5, 0, 5, D::Down, false, D::Up, -5, 5},  {0, 6, 0, 2, D::Down, false, D::Up, 6, 2},
        {2, 0, 4, 0, D::Down, false, D::Right, 2, 4}, {-2, 0, 1, 0, D::Down, false, D::Left, 2, -1},
        {0, 0, 0, 0, D::Left, false, D::Left, 0, 0},  // all zero keeps the remembered direction
        {1, 0, 0, 2, D::Down, true, D::Down, 0, 0},   {1, 1, 1, 1, D::Up, true, D::Up, 0, 0},
    };
    for (const Case& c : cases) {
        const PairView v = pair_view(c.x1, c.y1, c.x2, c.y2, c.remembered);
        const std::string at = std::to_string(c.x1) + "," + std::to_string(c.y1) + "," +
                               std::to_string(c.x2) + "," + std::to_string(c.y2);
        EXPECT_EQ(v.mixed, c.mixed) << at;
        // A mixed pair has no common direction to lay values along, so the remaining columns of
        // its row are not compared and the round trip is skipped.
        if (c.mixed) continue;
        EXPECT_EQ(v.direction, c.direction) << at;
        EXPECT_EQ(v.start, c.start) << at;
        EXPECT_EQ(v.end, c.end) << at;
        // The all-zero row remembers Left, where turning the sign of X would give -0.0.
        EXPECT_FALSE(std::signbit(v.start) && v.start == 0.0) << at;
        // Laid back along the direction, the pair gives the same values.
        EXPECT_EQ(pair_along(v.direction, v.start, v.end), (PairValues{c.x1, c.y1, c.x2, c.y2})) << at;
    }
    EXPECT_EQ(pair_along(D::Down, 2, 4), (PairValues{0, -2, 0, -4}));
    EXPECT_EQ(pair_along(D::Up, 2, 5), (PairValues{0, 2, 0, 5}));
    // The round trip above cannot notice a wrong sign of zero, so these two look at the unused
    // axis and at a zero intensity directly.
    EXPECT_FALSE(has_negative_zero(pair_along(D::Left, 2, 4)));
    EXPECT_FALSE(has_negative_zero(pair_along(D::Down, 0, 4)));
}

TEST(LoadDirections, MemoryOfAnotherTypeReadsAsAbsent) {
    WidgetMemory memory;
    // A bare direction under the single-load id is not a DirectionMemory, so the entry reads as
    // the default instead of being converted.
    memory.store(kDirectionMemoryId, "nodal", LoadDirection::Up);  // not the pair the widget keeps
    memory.store(kDirectionPairMemoryId, "member_varying", std::string("up"));
    EXPECT_EQ(load_direction_memory(memory, "nodal"), DirectionMemory{});
    // The pair entry holds a plain LoadDirection, so the text is ignored and Down is the fallback.
    EXPECT_EQ(load_pair_direction(memory, "member_varying"), D::Down);
    // Same id and key as the wrongly typed entry: storing the right type replaces it, and the next
    // read finds it.
    memory.store(kDirectionMemoryId, "nodal", DirectionMemory{true, D::Left});
    EXPECT_EQ(load_direction_memory(memory, "nodal"), (DirectionMemory{true, D::Left}));
    EXPECT_EQ(load_direction_memory(memory, "member_force"), DirectionMemory{});
}

TEST(LoadDirections, TooltipsCarryTheMinusSign) {
    EXPECT_EQ(load_direction::tooltip(D::Down), "Downwards (\u2212Y)");
    EXPECT_EQ(load_direction::tooltip(D::Up), "Upwards (+Y)");
    EXPECT_EQ(load_direction::tooltip(D::Right), "To the right (+X)");
    EXPECT_EQ(load_direction::tooltip(D::Left), "To the left (\u2212X)");
    EXPECT_EQ(load_direction::icon(D::Left), Icon::ArrowLeft);
}

}  // namespace load_direction_test
}  // namespace qv::gui::load_forms
