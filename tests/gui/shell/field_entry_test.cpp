#include "gui/shell/field_entry.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace qv::gui::field_entry {
namespace field_entry_test {

// Tab moves through a window's controls in drawing order and goes round at either end; controls
// of other windows drawn in between are passed over.
TEST(FieldEntry, TabGoesRoundTheControlsOfItsWindow) {
    const std::vector<Slot> order = {{1, 10}, {1, 11}, {2, 20}, {1, 12}, {1, 13}, {3, 30}};
    const struct {
        std::uint32_t from;
        bool backwards;
        std::optional<std::uint32_t> target;
    } cases[] = {
        {10, false, 11}, {11, false, 12}, {12, false, 13}, {13, false, 10},
        {10, true, 13},  {13, true, 12},  {12, true, 11},  {11, true, 10},
        {20, false, 20}, {20, true, 20},  {30, false, 30}, {99, false, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tab_target(order, c.from, c.backwards), c.target) << c.from << (c.backwards ? " back" : "");
}

// A Tab taken in one frame moves in the next frame only: to a field, which opens its entry in
// that frame, or to a button, which then holds the keyboard while it is drawn.
TEST(FieldEntry, ATabMovesInTheNextFrameAndAButtonKeepsTheKeyboard) {
    FieldEntries entries;
    begin_frame(entries, false);
    EXPECT_FALSE(add(entries, 1, 10));
    EXPECT_FALSE(add_button(entries, 1, 11));
    EXPECT_FALSE(add(entries, 1, 12));
    entries.tab = TabRequest{10, false};

    begin_frame(entries, false);
    EXPECT_EQ(entries.last_order, (std::vector<Slot>{{1, 10}, {1, 11}, {1, 12}}));
    EXPECT_FALSE(add(entries, 1, 10));
    EXPECT_TRUE(add_button(entries, 1, 11));
    EXPECT_FALSE(add(entries, 1, 12));

    begin_frame(entries, false);
    EXPECT_FALSE(entries.open);
    EXPECT_FALSE(add(entries, 1, 10));
    EXPECT_TRUE(add_button(entries, 1, 11));  // still holding the keyboard
    EXPECT_FALSE(add(entries, 1, 12));
    entries.tab = TabRequest{11, false};

    begin_frame(entries, false);
    EXPECT_FALSE(add_button(entries, 1, 11));
    EXPECT_TRUE(add(entries, 1, 12));
}

// The button lets the keyboard go when the pointer is pressed or when it is no longer drawn; a
// field asked to open again opens in the next frame unless the pointer was pressed.
TEST(FieldEntry, AButtonLetsGoOnAPressOrWhenGoneAndAFieldOpensAgain) {
    const auto focused_button = [] {
        FieldEntries entries;
        begin_frame(entries, false);
        add_button(entries, 1, 11);
        entries.tab = TabRequest{11, false};
        begin_frame(entries, false);
        EXPECT_TRUE(add_button(entries, 1, 11));
        return entries;
    };
    FieldEntries pressed = focused_button();
    begin_frame(pressed, true);
    EXPECT_FALSE(add_button(pressed, 1, 11));

    FieldEntries gone = focused_button();
    begin_frame(gone, false);  // the frame without the button
    begin_frame(gone, false);
    EXPECT_FALSE(add_button(gone, 1, 11));

    for (const bool pointer : {false, true}) {
        FieldEntries entries;
        entries.reopen = 10;
        begin_frame(entries, pointer);
        EXPECT_EQ(add(entries, 1, 10), !pointer);
        begin_frame(entries, false);
        EXPECT_FALSE(add(entries, 1, 10));
    }
}

}  // namespace field_entry_test
}  // namespace qv::gui::field_entry
