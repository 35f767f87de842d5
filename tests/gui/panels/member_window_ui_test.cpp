// The member window in the harness: its title and sections, the Results section only with case
// results, edits of its rows, the editor buttons, and closing.

#include "support/harness.hpp"

#include "gui/panels/member_window.hpp"
#include "gui/panels/member_window_ui.hpp"
#include "gui/shell/icons.hpp"

#include "panel_fixtures.hpp"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

namespace qv::gui::panels::member_window {
namespace member_window_ui_test {

using gui::testing::UiHarness;
using test::check;

// Holds everything the window reads or changes. Tests alter these fields between frames and look
// at the recorded widgets or at the model afterwards.
class MemberWindowUi : public test::PanelTest {
protected:
    void SetUp() override {
        test::PanelTest::SetUp();
        check(model.add_material(test::material(1, "S235")));
        check(model.add_material(test::material(2, "S355")));
        check(model.add_section(test::section(1, "R 200x300")));
        check(model.add_node(test::node(1, 0.0, 0.0)));
        check(model.add_node(test::node(2, 4.0, 0.0)));
        Member m = test::member(7, 1, 2);
        m.label = "C1";
        check(model.add_member(m));
        // The window is open from the first frame because the slot already names a member.
        slot.member = MemberId{7};
        // This runs once per frame and gathers the inputs again, so a new case_results pointer or
        // a changed unit takes effect with the next frame.
        ui.set_ui([this] {
            MemberWindowInputs in{model, units, tools, editors, colors, messages, case_results};
            show(slot, in);
        });
    }
    // ImGui derives a window's id only from the part that starts at "###". The lookup therefore
    // works whatever member name stands before it in the title.
    ImGuiWindow* window() const { return ImGui::FindWindowByName("###quillvane_member_window"); }
    bool shown(std::string_view label) const { return ui.find(label) != nullptr; }

    UiHarness ui;
    Model model;
    DisplayUnits units;
    ToolState tools;
    EditorWindows editors;
    editors::SectionColors colors;
    Messages messages;
    const analysis::CaseResults* case_results = nullptr;
    MemberWindowState slot;
};

TEST_F(MemberWindowUi, TitlePlacementAndSections) {
    ui.run_frames(2);
    ASSERT_TRUE(window());
    EXPECT_STREQ(window()->Name, "Member C1###quillvane_member_window");
    // This is the default place on a screen 1280 wide: 1280 - 700 = 580.
    EXPECT_EQ(window()->Pos.x, 1280.0f - 700.0f);
    EXPECT_EQ(window()->Pos.y, 90.0f);
    EXPECT_EQ(window()->Size.x, 400.0f);
    EXPECT_TRUE(shown(properties_title()));
    EXPECT_TRUE(shown(icons::with_icon(Icon::ArrowDownWideNarrow, "Member loads (0)")));
    EXPECT_FALSE(shown(results_title()));

    // These results hold no diagrams at all. The section depends on the pointer alone, and the
    // object must outlive the frames run below.
    const analysis::CaseResults results;
    case_results = &results;
    ui.run_frames(2);
    EXPECT_TRUE(shown(results_title()));
    EXPECT_FALSE(shown(icons::with_icon(Icon::Play, "Solve")));  // results without the member: the hint
}

TEST_F(MemberWindowUi, RowsEditTheMemberAndButtonsOpenTheEditors) {
    ui.run_frames(2);
    // The first click opens the choices under the current material's name. The frame in between
    // draws them, so that the second click can find S355.
    ASSERT_TRUE(ui.click("S235"));
    ui.frame();
    ASSERT_TRUE(ui.click("S355"));
    EXPECT_EQ(model.members().at(MemberId{7}).material_id, MaterialId{2});

    ui.frame();
    ASSERT_TRUE(ui.click(icons::with_icon(Icon::Layers, "Edit material…")));
    ASSERT_TRUE(editors.material);
    // The editor opens on the member's present material, which the row changed to 2 just above.
    EXPECT_EQ(editors.material->baseline->id, MaterialId{2});
    // Another click on another member's material replaces the open editor without asking.
    Member m = model.members().at(MemberId{7});
    m.material_id = MaterialId{1};
    check(model.replace_member(m));
    ui.frame();
    ASSERT_TRUE(ui.click(icons::with_icon(Icon::Layers, "Edit material…")));
    EXPECT_EQ(editors.material->baseline->id, MaterialId{1});
    ASSERT_TRUE(ui.click(icons::with_icon(Icon::SquareDashed, "Edit section…")));
    ASSERT_TRUE(editors.section);

    // Missing material: no button.
    m.material_id = MaterialId{9};
    // The model takes a member whose material 9 does not exist. Only the material button goes
    // away, since section 1 is still there.
    check(model.replace_member(m));
    ui.run_frames(2);
    EXPECT_FALSE(shown(icons::with_icon(Icon::Layers, "Edit material…")));
    EXPECT_TRUE(shown(icons::with_icon(Icon::SquareDashed, "Edit section…")));
}

TEST_F(MemberWindowUi, ClosesOnItsButtonAndWhenTheMemberIsGone) {
    ui.run_frames(2);
    ASSERT_TRUE(window());
    // The close button is found by position. It sits at the right end of the title bar, so its
    // centre lies one frame padding plus half a font size left of the edge.
    const ImRect close = window()->TitleBarRect();
    ASSERT_TRUE(ui.click_at(
        {close.Max.x - ImGui::GetStyle().FramePadding.x - ImGui::GetFontSize() * 0.5f, close.GetCenter().y}));
    EXPECT_FALSE(slot.member);

    // Setting the slot opens the window again. The member is then removed behind its back, and the
    // next frame must clear the slot.
    slot.member = MemberId{7};
    ui.frame();
    check(model.remove_member(MemberId{7}));
    ui.frame();
    EXPECT_FALSE(slot.member);
}

}  // namespace member_window_ui_test
}  // namespace qv::gui::panels::member_window
