// The tool panel in the headless harness: the member arm's choices write the tool options, and
// the releases chosen there reach new members.

#include "support/harness.hpp"

#include "gui/canvas/default_section.hpp"
#include "gui/state/messages.hpp"
#include "gui/tools/tool_panel_ui.hpp"
#include "support/model_builder.hpp"

#include <gtest/gtest.h>

namespace qv::gui::tools {
namespace tool_panel_ui_test {

using gui::testing::in_window;
using gui::testing::UiHarness;

// Each frame calls tool_panel on the fixture's own members through the captured pointer, so a test
// can read the effect of a click straight from tools.
struct PanelFixture : ::testing::Test {
    UiHarness ui;
    ToolState tools;
    Model model;
    Selection selection;
    DisplayUnits units;
    Messages messages;

    PanelFixture() {
        qv::testing::ModelBuilder b;
        b.material(qv::testing::steel(1, "S235")).material(qv::testing::steel(3, "C30/37"));
        b.section(qv::testing::rectangle(2, 0.1, 0.2, "IPE 200"));
        MemberProfile p;
        p.id = MemberProfileId{4};
        p.name = "Beam";
        p.section_id = SectionId{2};
        p.material_id = MaterialId{3};
        EXPECT_TRUE(b.model.add_member_profile(p));
        model = std::move(b.model);
        tools.tool = Tool::of(ToolKind::Member);
        ui.set_ui(
            in_window([this] { tool_panel(tools, model, selection, units, messages); }, {500.0f, 600.0f}));
        // The harness finds widgets by what has been drawn, so frames have to run before a test
        // makes its first click.
        ui.run_frames(2);
    }
    // Opens the box that shows the text box, draws a frame so its list appears, then clicks the
    // last match for entry. The last one matters because another box can show the same text:
    // "First in model" is also on the section box while the material list is open. A failed
    // assertion leaves only this helper, and the calling test goes on.
    void pick(const char* box, const char* entry) {
        ASSERT_TRUE(ui.click(box)) << box;
        ui.frame();
        ASSERT_TRUE(ui.click_at(ui.recorder().find_all(entry).back()->rect.center())) << entry;
        ui.frame();
    }
};

TEST_F(PanelFixture, ChoicesWriteTheToolOptions) {
    // This copy is compared at the end to prove that choosing options leaves the model itself
    // untouched.
    const Model before = model;
    pick("First in model", "C30/37");  // the material box is the first showing it
    EXPECT_EQ(tools.member_material, MaterialId{3});
    // The box now shows the chosen name, which is the text the next pick needs to open it again.
    EXPECT_NE(ui.find("C30/37"), nullptr);
    pick("C30/37", "First in model");
    EXPECT_EQ(tools.member_material, std::nullopt);

    pick("None (material and section)", "Beam");
    EXPECT_EQ(tools.member_profile, MemberProfileId{4});
    EXPECT_EQ(ui.find("First in model"), nullptr);  // no material or section box with a profile
    pick("Beam", "None (material and section)");
    EXPECT_EQ(tools.member_profile, std::nullopt);
    EXPECT_NE(ui.find("First in model"), nullptr);
    EXPECT_EQ(model, before);
    EXPECT_EQ(messages.size(), 0u);
}

TEST_F(PanelFixture, ReleasesChosenHereReachNewMembers) {
    ASSERT_TRUE(ui.click("Pinned\u2013Pinned"));
    const EndReleases pinned{{false, false, true}, {false, false, true}};
    EXPECT_EQ(tools.member_releases, pinned);
    EXPECT_EQ(viewport::canvas::default_section_and_material(tools, model, messages).releases, pinned);
    // Choosing a profile must not replace the releases: they still come from the tool options,
    // next to the profile id.
    tools.member_profile = MemberProfileId{4};
    const auto with_profile = viewport::canvas::default_section_and_material(tools, model, messages);
    EXPECT_EQ(with_profile.profile, MemberProfileId{4});
    EXPECT_EQ(with_profile.releases, pinned);
}

}  // namespace tool_panel_ui_test
}  // namespace qv::gui::tools
