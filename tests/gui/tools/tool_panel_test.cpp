// The member arm of the tool panel as a view: choices, shown values and hint lines for models
// with and without materials, sections and profiles, including references to missing objects.

#include "gui/tools/tool_panel.hpp"

#include "gui/canvas/default_section.hpp"
#include "gui/shell/icons.hpp"
#include "gui/state/messages.hpp"
#include "support/model_builder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv::gui::tools {
namespace tool_panel_test {

// The ids are stored as given, with no lookup, so a profile can name a section or material that no
// model holds. sample() uses this for profile 6.
MemberProfile profile(std::uint64_t id, std::string name, std::uint64_t section, std::uint64_t material) {
    MemberProfile p;
    p.id = MemberProfileId{id};
    p.name = std::move(name);
    p.section_id = SectionId{section};
    p.material_id = MaterialId{material};
    p.default_theory = BeamTheory::Timoshenko;
    return p;
}

// Materials 1 "S235" and 3 "C30/37", sections 2 "IPE 200" and 5 "R 200×300", profile 4 "Beam"
// (section 2, material 3) and profile 6 "Broken" (section 2, material 9, which does not exist).
Model sample() {
    qv::testing::ModelBuilder b;
    b.material(qv::testing::steel(1, "S235")).material(qv::testing::steel(3, "C30/37"));
    b.section(qv::testing::rectangle(2, 0.1, 0.2, "IPE 200"))
        .section(qv::testing::rectangle(5, 0.2, 0.3, "R 200×300"));
    EXPECT_TRUE(b.model.add_member_profile(profile(4, "Beam", 2, 3)));
    // Adding succeeds although material 9 does not exist, so the model accepts such dangling
    // references and the panel has to cope with them.
    EXPECT_TRUE(b.model.add_member_profile(profile(6, "Broken", 2, 9)));
    // b.model is a member of a local object, which a plain return would copy; the move hands the
    // built model over instead.
    return std::move(b.model);
}

// Flattens a combo to its texts in list order, with brackets round the selected entry. One vector
// comparison then checks wording, order and selection together: with material 3 chosen the result
// is "First in model", "S235", "[C30/37]".
template <class V>
std::vector<std::string> texts(const PanelCombo<V>& combo) {
    std::vector<std::string> out;
    for (const auto& e : combo.entries) out.push_back(e.selected ? "[" + e.text + "]" : e.text);
    return out;
}

TEST(ToolPanel, HeadingOfTheActiveTool) {
    ToolState tools;
    // The member tool here already carries node 3 as its start; the heading is still the plain
    // tool name.
    tools.tool = Tool::member_from(NodeId{3});
    EXPECT_EQ(panel_heading(tools.tool), icons::glyph_text(Icon::Spline) + "  Member");
    tools.tool = Tool::of(ToolKind::MemberLoad);
    EXPECT_EQ(panel_heading(tools.tool), icons::glyph_text(Icon::ArrowDownWideNarrow) + "  Member load");
}

TEST(ToolPanel, ChoicesOfAModelWithEverything) {
    const Model model = sample();
    ToolState tools;
    // A default ToolState has no profile, material or section chosen, so the first entry of each
    // combo is the selected one.
    MemberPanelView v = member_panel_view(tools, model);
    EXPECT_EQ(v.hint, "Click the start, then the end. Drawing continues from the end node; Esc stops.");
    EXPECT_EQ(v.profile.label, "Profile");
    EXPECT_EQ(v.profile.shown, "None (material and section)");
    EXPECT_EQ(texts(v.profile),
              (std::vector<std::string>{"[None (material and section)]", "Beam", "Broken"}));
    EXPECT_FALSE(v.profile_line);
    EXPECT_FALSE(v.no_material_hint);
    // Both combos are dereferenced below, so the test has to stop here if either is absent.
    ASSERT_TRUE(v.material && v.section);
    EXPECT_EQ(v.material->label, "Material");
    EXPECT_EQ(v.material->shown, "First in model");
    EXPECT_EQ(texts(*v.material), (std::vector<std::string>{"[First in model]", "S235", "C30/37"}));
    EXPECT_EQ(texts(*v.section), (std::vector<std::string>{"[First in model]", "IPE 200", "R 200×300"}));
    // Index 0 is the "First in model" entry, so the second material sits at index 2. Its value is
    // the model id 3, not its place in the list.
    EXPECT_EQ(v.material->entries[2].value, MaterialId{3});

    tools.member_material = MaterialId{3};
    tools.member_section = SectionId{5};
    // The view is a result computed from the options at the time of the call and does not follow
    // later changes, so it is built again after each one.
    v = member_panel_view(tools, model);
    EXPECT_EQ(v.material->shown, "C30/37");
    EXPECT_EQ(texts(*v.material), (std::vector<std::string>{"First in model", "S235", "[C30/37]"}));
    EXPECT_EQ(v.section->shown, "R 200×300");

    // A chosen profile hides the material and section choices and names its parts.
    tools.member_profile = MemberProfileId{4};
    v = member_panel_view(tools, model);
    EXPECT_EQ(v.profile.shown, "Beam");
    // Profile 4 refers to section 2 and material 3; the line names the section first, then the
    // material, with a middle dot between them.
    EXPECT_EQ(v.profile_line, "IPE 200 \u00b7 C30/37");
    // The options still hold material 3 and section 5. The combos are hidden, not cleared, and the
    // last step of this test depends on that.
    EXPECT_FALSE(v.material);
    EXPECT_FALSE(v.section);
    // Its material is gone: still chosen, with "missing".
    tools.member_profile = MemberProfileId{6};
    v = member_panel_view(tools, model);
    EXPECT_EQ(v.profile.shown, "Broken");
    EXPECT_EQ(v.profile_line, "IPE 200 \u00b7 missing");
    // Back to none: the earlier material and section choices return.
    tools.member_profile.reset();
    v = member_panel_view(tools, model);
    EXPECT_EQ(v.material->shown, "C30/37");
}

TEST(ToolPanel, MissingObjectsReadAsNotChosen) {
    Model model = sample();
    ToolState tools;
    tools.member_profile = MemberProfileId{40};  // deleted
    tools.member_material = MaterialId{77};
    tools.member_section = SectionId{78};
    const MemberPanelView v = member_panel_view(tools, model);
    EXPECT_EQ(v.profile.shown, "None (material and section)");
    EXPECT_TRUE(v.profile.entries[0].selected);
    // Profile 40 is not found and counts as no profile, so the two combos stay visible. Profile 6
    // in the test above differs: it exists, and hides them even though its own material is
    // missing.
    ASSERT_TRUE(v.material && v.section);
    EXPECT_EQ(v.material->shown, "First in model");
    EXPECT_EQ(v.section->shown, "First in model");

    // New members then get no profile and the lowest-id material and section.
    Messages messages;
    // The same stale options go to the code that supplies new members, which must agree with what
    // the panel shows. Of materials 1 and 3 it takes 1, and of sections 2 and 5 it takes 2.
    const auto made = viewport::canvas::default_section_and_material(tools, model, messages);
    EXPECT_EQ(made.profile, std::nullopt);
    EXPECT_EQ(made.material, MaterialId{1});
    EXPECT_EQ(made.section, SectionId{2});
}

TEST(ToolPanel, EmptyModelsHint) {
    // The table covers all four combinations. The hint goes away only when the model has both a
    // material and a section; one of them alone is not enough.
    struct Case {
        bool material;
        bool section;
        bool hint;
    };
    for (const Case c : {Case{false, false, true}, Case{true, false, true}, Case{false, true, true},
                         Case{true, true, false}}) {
        qv::testing::ModelBuilder b;
        if (c.material) b.material(qv::testing::steel(1));
        if (c.section) b.section(qv::testing::rectangle(1, 0.1, 0.1));
        const MemberPanelView v = member_panel_view(ToolState{}, b.model);
        EXPECT_EQ(v.no_material_hint, c.hint) << c.material << c.section;
        ASSERT_TRUE(v.material);
        // "First in model" is listed even when there is nothing to choose from, so the combo has
        // one entry without materials and two with one material.
        EXPECT_EQ(v.material->entries.size(), c.material ? 2u : 1u);
    }
}

}  // namespace tool_panel_test
}  // namespace qv::gui::tools
