/*
 * Checks a store that keeps values of different types under an id and a second key. Reading asks
 * for a type and finds nothing if another one is stored, and writing replaces whatever the same id
 * and key held before.
 */
#include "gui/shell/widget_memory.hpp"

#include <gtest/gtest.h>

#include <string>

namespace qv::gui {
namespace widget_memory_test {

TEST(WidgetMemoryTest, TypedValuesUnderIdAndKey) {
    WidgetMemory memory;
    EXPECT_FALSE(memory.load<int>("quillvane_split_count"));
    memory.store("quillvane_split_count", "", 3);
    memory.store("quillvane_split_count", "window_2", 5);
    memory.store("quillvane_force_angle", "", 30.0);
    EXPECT_EQ(memory.load<int>("quillvane_split_count"), 3);
    // The empty key and "window_2" are separate entries under one id, so neither value overwrites
    // the other.
    EXPECT_EQ(memory.load<int>("quillvane_split_count", "window_2"), 5);
    EXPECT_EQ(memory.load<double>("quillvane_force_angle"), 30.0);
    // Another type reads absent, even a convertible one.
    EXPECT_FALSE(memory.load<double>("quillvane_split_count"));
    EXPECT_FALSE(memory.load<float>("quillvane_force_angle"));
    EXPECT_FALSE(memory.load<std::string>("quillvane_split_count"));
    // Storing another type replaces the value.
    memory.store("quillvane_split_count", "", std::string("three"));
    EXPECT_FALSE(memory.load<int>("quillvane_split_count"));
    EXPECT_EQ(memory.load<std::string>("quillvane_split_count"), "three");
    // Storing the string replaced an entry instead of adding one: two split counts and one angle
    // remain.
    EXPECT_EQ(memory.size(), 3u);
}

TEST(WidgetMemoryTest, GetOrAndErase) {
    WidgetMemory memory;
    int& count = memory.get_or("counter", "", 1);
    EXPECT_EQ(count, 1);
    // The reference leads to the stored value itself, so the next get_or returns 4 and ignores its
    // initial 1.
    count = 4;
    EXPECT_EQ(memory.get_or("counter", "", 1), 4);
    // A value of another type is replaced by the initial one.
    memory.store("counter", "", 2.5);
    EXPECT_EQ(memory.get_or("counter", "", 1), 1);
    memory.erase("counter");
    EXPECT_FALSE(memory.find<int>("counter"));
    memory.store("a", "", 1);
    memory.clear();
    EXPECT_EQ(memory.size(), 0u);
}

}  // namespace widget_memory_test
}  // namespace qv::gui
