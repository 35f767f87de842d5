// The end-connections block in the headless harness: pair buttons and Swap ends, the preset
// drop-downs and the N / V / M boxes of Custom, and the change report.

#include "support/harness.hpp"

#include "gui/shell/layout_ui.hpp"
#include "gui/tools/end_connections_ui.hpp"

#include <gtest/gtest.h>

namespace qv::gui::panels::end_releases {
namespace end_connections_ui_test {

using gui::testing::in_window;
using gui::testing::UiHarness;

EndRelease end_of(bool n, bool v, bool m) { return EndRelease{.axial = n, .shear = v, .moment = m}; }

struct BlockFixture : ::testing::Test {
    UiHarness ui;
    EndReleases flags;
    bool changed = false;  // any frame reported a change

    BlockFixture() {
        ui.set_ui(in_window(
            [this] {
                layout::grid("tool_member_connections",
                             [&] { changed |= show("tool", flags, "start", "end"); });
            },
            {700.0f, 400.0f}));
        ui.run_frames(2);
    }
    // The closed drop-down of the start (0) or end (1) row.
    const RecordedWidget* row_box(std::size_t index) const {
        std::vector<const RecordedWidget*> boxes;
        for (const RecordedWidget& w : ui.recorder().widgets())
            if (w.kind == WidgetKind::Menu) boxes.push_back(&w);
        return index < boxes.size() ? boxes[index] : nullptr;
    }
    void pick(std::size_t row, const char* preset) {
        ASSERT_NE(row_box(row), nullptr);
        ASSERT_TRUE(ui.click_at(row_box(row)->rect.center()));
        ui.frame();
        ASSERT_TRUE(ui.click_at(ui.recorder().find_all(preset).back()->rect.center())) << preset;
        ui.frame();
    }
};

TEST_F(BlockFixture, PairButtonsMarkAndSetAllSixFlags) {
    EXPECT_TRUE(ui.widget("Rigid\u2013Rigid").selected);
    EXPECT_FALSE(changed);
    ASSERT_TRUE(ui.click("Pinned\u2013Pinned"));
    EXPECT_EQ(flags, (EndReleases{end_of(false, false, true), end_of(false, false, true)}));
    EXPECT_TRUE(changed);
    ui.frame();
    EXPECT_TRUE(ui.widget("Pinned\u2013Pinned").selected);
    EXPECT_FALSE(ui.widget("Rigid\u2013Rigid").selected);

    // N released at one end matches no pair.
    flags = {end_of(true, false, true), end_of(false, false, true)};
    ui.frame();
    for (const char* pair :
         {"Rigid\u2013Rigid", "Rigid\u2013Pinned", "Pinned\u2013Rigid", "Pinned\u2013Pinned"})
        EXPECT_FALSE(ui.widget(pair).selected) << pair;

    ASSERT_TRUE(ui.click("Swap ends"));
    EXPECT_EQ(flags, (EndReleases{end_of(false, false, true), end_of(true, false, true)}));
    EXPECT_EQ(ui.widget("Swap ends").tooltip, "Exchange the start and end connections.");
}

TEST_F(BlockFixture, PresetRowsAndCustomBoxes) {
    pick(0, "Pinned (M released)");
    EXPECT_EQ(flags.start, end_of(false, false, true));
    EXPECT_EQ(row_box(0)->label, "Pinned (M released)");
    EXPECT_EQ(ui.find("N"), nullptr);  // no boxes outside Custom

    // N and M released at the start: Custom with N and M ticked.
    flags.start = end_of(true, false, true);
    ui.frame();
    EXPECT_EQ(row_box(0)->label, "Custom (N / V / M)");
    EXPECT_TRUE(ui.widget("N").selected);
    EXPECT_FALSE(ui.widget("V").selected);
    EXPECT_TRUE(ui.widget("M").selected);
    EXPECT_EQ(ui.widget("M").tooltip, "Release the bending moment M at this end (a hinge).");
    ASSERT_TRUE(ui.click("V"));
    EXPECT_EQ(flags.start, end_of(true, true, true));
    ui.frame();
    EXPECT_EQ(row_box(0)->label, "Custom (N / V / M)");
    // Unticking N and V turns the row into Pinned and the boxes disappear.
    ASSERT_TRUE(ui.click("N"));
    ASSERT_TRUE(ui.click("V"));
    ui.frame();
    EXPECT_EQ(flags.start, end_of(false, false, true));
    EXPECT_EQ(row_box(0)->label, "Pinned (M released)");
    EXPECT_EQ(ui.find("N"), nullptr);

    // Choosing Pinned on a Custom end with N and M released leaves M only.
    flags.end = end_of(true, false, true);
    ui.frame();
    pick(1, "Pinned (M released)");
    EXPECT_EQ(flags.end, end_of(false, false, true));
}

TEST_F(BlockFixture, ACustomChoiceKeepsTheBoxesOpenWhileTheyAreUsed) {
    pick(1, "Custom (N / V / M)");
    EXPECT_EQ(flags.end, EndRelease{});  // choosing Custom changes no flag
    EXPECT_EQ(row_box(1)->label, "Custom (N / V / M)");
    ASSERT_TRUE(ui.click("N"));  // a single release: still Custom while chosen here
    ui.frame();
    EXPECT_EQ(flags.end, end_of(true, false, false));
    EXPECT_EQ(row_box(1)->label, "Custom (N / V / M)");
    ASSERT_TRUE(ui.click("M"));
    EXPECT_EQ(flags.end, end_of(true, false, true));
    // A pair button changes the flags from outside: the row derives its preset again.
    ASSERT_TRUE(ui.click("Rigid\u2013Rigid"));
    ui.frame();
    EXPECT_EQ(row_box(1)->label, "Rigid");
    EXPECT_EQ(ui.find("N"), nullptr);
}

TEST(EndConnectionLists, PairListMarksOnlyAnEqualCurrent) {
    UiHarness ui;
    std::optional<EndReleases> current = EndReleases{end_of(false, false, true), EndRelease{}};
    EndReleases chosen;
    ui.set_ui(in_window([&] { pair_list(current, chosen); }));
    ui.run_frames(2);
    EXPECT_TRUE(ui.widget("Pinned\u2013Rigid").selected);
    EXPECT_FALSE(ui.widget("Rigid\u2013Rigid").selected);
    current.reset();  // the selected members differ
    ui.frame();
    for (const char* pair :
         {"Rigid\u2013Rigid", "Rigid\u2013Pinned", "Pinned\u2013Rigid", "Pinned\u2013Pinned"})
        EXPECT_FALSE(ui.widget(pair).selected) << pair;
    ASSERT_TRUE(ui.click("Rigid\u2013Pinned"));
    EXPECT_EQ(chosen, (EndReleases{EndRelease{}, end_of(false, false, true)}));
}

}  // namespace end_connections_ui_test
}  // namespace qv::gui::panels::end_releases
