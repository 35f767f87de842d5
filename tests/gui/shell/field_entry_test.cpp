#include "gui/shell/field_entry.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace qv::gui::field_entry {
namespace field_entry_test {

// Tab moves within a window's section in drawing order and stops at either end; fields of other
// windows and sections drawn in between are passed over.
TEST(FieldEntry, TabStaysWithinTheSectionOfItsWindow) {
    const std::vector<Slot> order = {
        {1, 0, 10}, {1, 0, 11}, {2, 0, 20}, {1, 0, 12}, {1, 1, 13}, {1, 1, 14},
    };
    const struct {
        std::uint32_t from;
        bool backwards;
        std::optional<std::uint32_t> target;
    } cases[] = {
        {10, false, 11},           {11, false, 12},          {12, false, std::nullopt}, {13, false, 14},
        {14, false, std::nullopt}, {14, true, 13},           {13, true, std::nullopt},  {12, true, 11},
        {20, false, std::nullopt}, {20, true, std::nullopt}, {99, false, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tab_target(order, c.from, c.backwards), c.target) << c.from << (c.backwards ? " back" : "");
}

// A Tab taken in one frame opens its target in the next frame only; sections count anew in every
// frame.
TEST(FieldEntry, ATabOpensItsTargetInTheNextFrame) {
    FieldEntries entries;
    begin_frame(entries);
    EXPECT_FALSE(add(entries, 1, 10));
    end_section(entries, 1);
    EXPECT_FALSE(add(entries, 1, 11));
    EXPECT_FALSE(add(entries, 1, 12));
    entries.tab = TabRequest{11, false};

    begin_frame(entries);
    EXPECT_EQ(entries.last_order, (std::vector<Slot>{{1, 0, 10}, {1, 1, 11}, {1, 1, 12}}));
    EXPECT_FALSE(add(entries, 1, 10));
    EXPECT_FALSE(add(entries, 1, 11));
    EXPECT_TRUE(add(entries, 1, 12));
    EXPECT_EQ(entries.order.back(), (Slot{1, 0, 12}));

    begin_frame(entries);
    EXPECT_FALSE(entries.open);
}

}  // namespace field_entry_test
}  // namespace qv::gui::field_entry
