/*
 * Checks the text log of recorded widgets: how one widget becomes one line, and that a frame equal
 * to the one before adds no lines. The log object keeps state between calls, so the order of the
 * calls matters in the second test.
 */
#include "gui/shell/ui_recorder_log.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace qv::gui {
namespace ui_recorder_log_test {

RecordedWidget widget(std::string label, WidgetKind kind, Rect rect, bool enabled = true,
                      bool selected = false) {
    return {std::move(label), kind, rect, enabled, selected, Color::transparent(), {0.0f, {}}, {}};
}

TEST(UiRecorderLogTest, OneLinePerWidget) {
    struct Case {
        RecordedWidget widget;
        const char* line;
    };
    // Coordinates are rounded to whole numbers: 131.5 gives 132, 152.49 gives 152 and -2.6 gives
    // -3, while NaN is written as a word. The label comes last and keeps its double blank.
    const Case cases[] = {
        {widget("1  S235", WidgetKind::Button, {{8.4f, 131.5f}, {282.0f, 152.49f}}),
         "widget button enabled - 8 132 282 152 1  S235"},
        {widget("Nodes (3)", WidgetKind::Section, {{9, 53}, {352, 74}}, true, true),
         "widget section enabled selected 9 53 352 74 Nodes (3)"},
        {widget("Add", WidgetKind::IconButton, {{0, 0}, {10, 10}}, false),
         "widget icon disabled - 0 0 10 10 Add"},
        {widget("x", WidgetKind::Menu, {{-2.6f, 0}, {std::numeric_limits<float>::quiet_NaN(), 1}}),
         "widget menu enabled - -3 0 NaN 1 x"},
    };
    for (const Case& c : cases) EXPECT_EQ(recorder_line(c.widget), c.line);
}

TEST(UiRecorderLogTest, OnlyChangedFramesAreLogged) {
    UiRecorderLog log;
    const std::vector<RecordedWidget> first = {widget("A", WidgetKind::Button, {{0, 0}, {1, 1}})};
    std::vector<RecordedWidget> moved = first;
    // One changed coordinate is enough for the widget to be logged again.
    moved[0].rect.max.y = 5;
    EXPECT_EQ(log.changed_lines(first).size(), 1u);
    EXPECT_TRUE(log.changed_lines(first).empty());
    EXPECT_EQ(log.changed_lines(moved), std::vector<std::string>{"widget button enabled - 0 0 1 5 A"});
}

}  // namespace ui_recorder_log_test
}  // namespace qv::gui
