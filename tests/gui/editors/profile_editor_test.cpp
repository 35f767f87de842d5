// The member profile editor's choices, name, checks, readout and Apply, and what the host hands
// between the editors.

#include "gui/editors/profile_editor.hpp"
#include "gui/editors/editor_windows.hpp"

#include "editor_fixtures.hpp"

#include <gtest/gtest.h>

namespace qv::gui::editors {
namespace profile_editor_test {

using test::check;
using test::last;

// Fixture for the tests in which a member profile is chosen, named, checked and applied. Model,
// section colours and messages live here as separate objects, because the editor functions receive
// them as arguments: an editor holds its own choices, and apply() carries them into the model and
// the colour map and reports to the messages. A test that needs objects calls fill() first;
// without it the model is empty, which the first test uses on purpose.
struct ProfileEditorTest : test::EditorTest {
    Model model;
    SectionColors colors;
    Messages messages;

    // Sections 3 and 5, materials 2 and 7, and two members on section 5 and material 7.
    void fill() {
        check(model.add_section(test::rectangle(3, "IPE 300")));
        // The spaces around "Post" are deliberate: the automatic profile name drops them, while
        // the section editor shows the stored name with them.
        check(model.add_section(test::rectangle(5, " Post ")));
        check(model.add_material(test::material(2, "S355")));
        check(model.add_material(test::material(7, "C30")));
        check(model.add_node(test::node(1, 0.0)));
        check(model.add_node(test::node(2, 1.0)));
        // The arguments are id, material, section. Both members start on choices other than the 3
        // and 2 that a new profile picks.
        check(model.add_member(test::member(1, 7, 5)));
        check(model.add_member(test::member(2, 7, 5)));
    }
};

TEST_F(ProfileEditorTest, ANewProfileStartsOnTheFirstSectionAndMaterial) {
    ProfileEditor empty = ProfileEditor::new_profile(model, colors);
    // With neither a section nor a material to build the name from, it falls back to a fixed word,
    // so the name check passes and just the two choices are reported, section first.
    EXPECT_EQ(empty.name, "Profile");
    EXPECT_EQ(empty.validate(model),
              (std::vector<std::string>{"choose a section that exists", "choose a material that exists"}));

    fill();
    // The colour has to be in the map before the editor is created, since new_profile reads the
    // entry of its first section at that moment and does not look again by itself.
    colors[SectionId{3}] = Rgb{1, 2, 3};
    const ProfileEditor editor = ProfileEditor::new_profile(model, colors);
    EXPECT_TRUE(editor.mode.is_new());
    EXPECT_EQ(editor.section, SectionId{3});
    EXPECT_EQ(editor.material, MaterialId{2});
    EXPECT_EQ(editor.theory, BeamTheory::EulerBernoulli);
    EXPECT_EQ(editor.display_color, (Rgb{1, 2, 3}));
    EXPECT_EQ(editor.name, "IPE 300 · S355");
    EXPECT_TRUE(editor.validate(model).empty());
}

TEST_F(ProfileEditorTest, TheNameFollowsTheChoicesUntilTyped) {
    fill();
    ProfileEditor editor = ProfileEditor::new_profile(model, colors);
    editor.choose_section(SectionId{5}, colors);
    // Choosing does not rename by itself here; the name is rebuilt when auto_name runs, from the
    // section and material that are set at that time.
    editor.auto_name(model);
    EXPECT_EQ(editor.name, "Post · S355");  // names are trimmed
    editor.name = "Mine";
    // This flag is what protects a typed name: auto_name leaves the name alone while it is set,
    // and clearing it lets the next call overwrite "Mine".
    editor.name_edited = true;
    editor.material = MaterialId{7};
    editor.auto_name(model);
    EXPECT_EQ(editor.name, "Mine");
    editor.name_edited = false;  // Auto-name
    editor.auto_name(model);
    EXPECT_EQ(editor.name, "Post · C30");
    // A chosen section that is gone counts as none.
    editor.section = SectionId{9};
    editor.auto_name(model);
    // The separator goes together with the missing half, so the name is "C30" and not " · C30".
    EXPECT_EQ(editor.name, "C30");
    EXPECT_EQ(editor.validate(model), std::vector<std::string>{"choose a section that exists"});
    editor.name = " ";
    editor.name_edited = true;
    // A name of blanks counts as empty. Index 0 is enough because the name problem comes before
    // the one for section 9, which is still missing.
    EXPECT_EQ(editor.validate(model)[0], "a name is required");

    // An opened profile keeps its name whatever is chosen.
    ProfileEditor opened =
        ProfileEditor::from_profile({MemberProfileId{4}, "Beam", SectionId{3}, MaterialId{2}}, colors);
    opened.choose_section(SectionId{5}, colors);
    opened.auto_name(model);
    EXPECT_EQ(opened.name, "Beam");
}

TEST_F(ProfileEditorTest, TheReadoutKeepsIntegerDigits) {
    fill();
    ProfileEditor editor = ProfileEditor::new_profile(model, colors);
    DisplayUnits units;  // kN
    // By hand, with E = 210e9 N/m² and 0.2 × 0.3 m: EA = 210e9 · 0.06 = 12.6e9 N, EI = 210e9 · 0.2
    // · 0.3³ / 12 = 94.5e6 N·m², and ρA = 7850 · 0.06 = 471 kg/m. GA_s is EA / 2.6 · 5/6, which
    // matches a Poisson's ratio of 0.3 and the shear factor 5/6 of a rectangle. It prints as
    // 4038462, not rounded to 4038000.
    EXPECT_EQ(stiffness_readout(editor, model, units),
              "EA = 12600000 kN   EI = 94500 kN·m²\nGA_s = 4038462 kN   ρA = 471 kg/m");
    units.force = ForceUnit::MN;
    // In MN the shear stiffness is 4038.462 and loses its decimals: rounding may cut digits after
    // the point but not before it. The mass per length does not depend on the force unit.
    EXPECT_EQ(stiffness_readout(editor, model, units),
              "EA = 12600 MN   EI = 94.5 MN·m²\nGA_s = 4038 MN   ρA = 471 kg/m");

    // A generic shape gives just an area and a second moment, so there is no shear area and GA_s
    // shows a dash while the rest is still computed: 210e9 · 0.01 = 2.1e9 N, or 2100000 kN.
    check(model.add_section({shape::Generic{0.01, 1e-5}, "G", SectionId{8}, false}));
    editor.section = SectionId{8};
    units.force = ForceUnit::KN;
    EXPECT_EQ(stiffness_readout(editor, model, units),
              "EA = 2100000 kN   EI = 2100 kN·m²\nGA_s = \u2014   ρA = 78.5 kg/m");

    // No readout for a missing choice or an invalid section; the profile can still be saved.
    check(model.add_section(test::rectangle(9, "Flat", 0.0, 0.3)));
    editor.section = SectionId{9};
    EXPECT_EQ(stiffness_readout(editor, model, units), std::nullopt);
    // validate() looks at the name and at whether the two chosen objects exist, not at the
    // dimensions, so a section of zero width passes.
    EXPECT_TRUE(editor.validate(model).empty());
    editor.material = MaterialId{99};
    // Back to a valid section, so that the missing material 99 is the sole reason for the empty
    // readout.
    editor.section = SectionId{3};
    EXPECT_EQ(stiffness_readout(editor, model, units), std::nullopt);
}

TEST_F(ProfileEditorTest, ABuiltUpSectionTakesItsPartsMaterials) {
    fill();
    Material soft = test::material(4, "Soft");
    soft.young_modulus = 10e9;
    check(model.add_material(soft));
    const SectionPart part{MaterialId{4}, shape::Rectangular{0.2, 0.3}, std::nullopt};
    check(model.add_section({shape::BuiltUp{{part}}, "Stack", SectionId{6}, false}));
    const Section& stack = model.sections().at(SectionId{6});
    // Material 2 is handed in as the base material, but the part names material 4 and that one
    // wins: the result is 10e9 · 0.06 = 6e8 N, where the base would give 12.6e9 N.
    const auto figures = section_properties_for_editor(stack, model.materials().at(MaterialId{2}), model);
    ASSERT_TRUE(figures);
    EXPECT_DOUBLE_EQ(figures->axial_stiffness, 10e9 * 0.06);
    // This section is never added to the model; the function takes the section itself and uses the
    // model to look up part materials. Material 40 is not there, and the base material does not
    // step in for it, so there is no result.
    const Section orphan{
        shape::BuiltUp{{SectionPart{MaterialId{40}, shape::Rectangular{0.2, 0.3}, std::nullopt}}}, "Orphan",
        SectionId{0}, false};
    EXPECT_EQ(section_properties_for_editor(orphan, model.materials().at(MaterialId{2}), model),
              std::nullopt);
}

TEST_F(ProfileEditorTest, ApplyRewritesTheMembersOfTheProfileInOneRevision) {
    fill();
    ProfileEditor fresh = ProfileEditor::new_profile(model, colors);
    fresh.theory = BeamTheory::Timoshenko;
    ASSERT_TRUE(fresh.apply(model, colors, messages));
    // The new profile receives its id on Apply, here 1 as the first in the model, and the
    // automatic name is stored with it.
    EXPECT_EQ(model.member_profiles().at(MemberProfileId{1}),
              (MemberProfile{MemberProfileId{1}, "IPE 300 · S355", SectionId{3}, MaterialId{2},
                             BeamTheory::Timoshenko}));
    EXPECT_EQ(last(messages), (Message{"Member profile 1 \"IPE 300 · S355\" saved.", Severity::Info}));

    // Members 1 and 2 use the profile (with other section and material, Timoshenko on member 2).
    for (const std::uint64_t id : {1u, 2u}) {
        Member m = model.members().at(MemberId{id});
        m.profile_id = MemberProfileId{1};
        if (id == 2) m.theory = BeamTheory::Timoshenko;
        ASSERT_TRUE(model.replace_member(m));
    }
    ProfileEditor opened =
        ProfileEditor::from_profile(model.member_profiles().at(MemberProfileId{1}), colors);
    // Read after the members were replaced, so that the comparisons below count what apply() does
    // and nothing else.
    const std::uint64_t revision = model.revision();
    ASSERT_TRUE(opened.apply(model, colors, messages));  // unchanged
    EXPECT_EQ(model.revision(), revision);
    opened.choose_section(SectionId{5}, colors);
    opened.material = MaterialId{7};
    ASSERT_TRUE(opened.apply(model, colors, messages));
    // Two members use the profile, yet the revision rises by one and not by two or three: the
    // profile and its members change as a single step.
    EXPECT_EQ(model.revision(), revision + 1);
    for (const std::uint64_t id : {1u, 2u}) {
        const Member& m = model.members().at(MemberId{id});
        EXPECT_EQ(m.section_id, SectionId{5});
        EXPECT_EQ(m.material_id, MaterialId{7});
    }
    // The profile says Timoshenko, but member 1 stays Euler-Bernoulli: Apply passes section and
    // material on to the members and leaves their theory as it is.
    EXPECT_EQ(model.members().at(MemberId{1}).theory, BeamTheory::EulerBernoulli);
    EXPECT_EQ(model.members().at(MemberId{2}).theory, BeamTheory::Timoshenko);
}

TEST_F(ProfileEditorTest, TheColourRowWritesTheSectionsEntryOnApplyOnly) {
    fill();
    colors[SectionId{3}] = Rgb{1, 2, 3};
    check(model.add_member_profile({MemberProfileId{1}, "P", SectionId{3}, MaterialId{2}}));
    ProfileEditor editor =
        ProfileEditor::from_profile(model.member_profiles().at(MemberProfileId{1}), colors);
    editor.display_color.reset();  // unticked
    const std::uint64_t revision = model.revision();
    ASSERT_TRUE(editor.apply(model, colors, messages));
    // Colours are kept outside the model, so a change of colour alone succeeds without a new
    // revision. An empty display colour erases the section's entry.
    EXPECT_EQ(model.revision(), revision);
    EXPECT_FALSE(colors.contains(SectionId{3}));
    // The default colour is still written as an entry of its own; it is not treated like "no
    // colour".
    editor.display_color = kDefaultSectionColor;
    ASSERT_TRUE(editor.apply(model, colors, messages));
    EXPECT_EQ(colors.at(SectionId{3}), (Rgb{0x5a, 0x78, 0xa0}));

    // A refusal leaves the colours alone and keeps the window open.
    ASSERT_TRUE(model.remove_member_profile(MemberProfileId{1}));
    editor.display_color = Rgb{7, 7, 7};
    EXPECT_FALSE(editor.apply(model, colors, messages));
    EXPECT_EQ(last(messages),
              (Message{"Member profile not saved: member profile 1 does not exist.", Severity::Error}));
    EXPECT_EQ(colors.at(SectionId{3}), (Rgb{0x5a, 0x78, 0xa0}));
}

// ----- The host ---------------------------------------------------------------------------------

struct HandOver : ProfileEditorTest {
    EditorWindows windows;
    const DisplayUnits units;
};

TEST_F(HandOver, ASavedNewSectionOrMaterialBecomesTheProfiles) {
    fill();
    // Set before section 6 exists, so that the hand-over below has a colour to pick up.
    colors[SectionId{6}] = Rgb{4, 5, 6};
    windows.profile = ProfileEditor::new_profile(model, colors);
    windows.profile->request = {ProfileEditorRequest::Kind::NewSection, {}};
    take_profile_request(windows, model, colors, units);
    ASSERT_TRUE(windows.section);
    EXPECT_TRUE(windows.section->mode.is_new());
    EXPECT_EQ(windows.section->name, "Rect 200×300 mm");
    // The request is cleared once taken; otherwise a host that asks again would open the editor a
    // second time.
    EXPECT_EQ(windows.profile->request, ProfileEditorRequest{});

    // Stands in for the Apply of the section window: the object must be in the model before the
    // outcome is handled, because the profile's name is built from it.
    check(model.add_section(test::rectangle(6, "HEB 200")));
    // The flag says the editor was making a new object. That is why section 6 replaces the
    // profile's section 3; with false, a different id is ignored, as the next test shows.
    after_section_editor(windows, EditorOutcome<SectionId>::saved(SectionId{6}), true, model, colors);
    EXPECT_FALSE(windows.section);
    EXPECT_EQ(windows.profile->section, SectionId{6});
    EXPECT_EQ(windows.profile->display_color, (Rgb{4, 5, 6}));
    EXPECT_EQ(windows.profile->name, "HEB 200 · S355");

    windows.profile->request = {ProfileEditorRequest::Kind::NewMaterial, {}};
    take_profile_request(windows, model, colors, units);
    ASSERT_TRUE(windows.material);
    EXPECT_EQ(windows.material->name, "Structural steel");
    check(model.add_material(test::material(8, "S460")));
    after_material_editor(windows, EditorOutcome<MaterialId>::saved(MaterialId{8}), true, model);
    EXPECT_FALSE(windows.material);
    EXPECT_EQ(windows.profile->material, MaterialId{8});
    EXPECT_EQ(windows.profile->name, "HEB 200 · S460");
}

TEST_F(HandOver, AnEditedObjectCountsOnlyWhenItIsTheProfiles) {
    fill();
    windows.profile = ProfileEditor::new_profile(model, colors);  // section 3, material 2
    // Editing material 7 changes nothing; editing material 2 renames the automatic name.
    after_material_editor(windows, EditorOutcome<MaterialId>::saved(MaterialId{7}), false, model);
    EXPECT_EQ(windows.profile->material, MaterialId{2});
    Material renamed = model.materials().at(MaterialId{2});
    renamed.name = "S275";
    ASSERT_TRUE(model.replace_material(renamed));
    // The model already holds the name S275, but an outcome for material 7 does not refresh the
    // profile's name. It stays out of date until the outcome names material 2.
    after_material_editor(windows, EditorOutcome<MaterialId>::saved(MaterialId{7}), false, model);
    EXPECT_EQ(windows.profile->name, "IPE 300 · S355");
    after_material_editor(windows, EditorOutcome<MaterialId>::saved(MaterialId{2}), false, model);
    EXPECT_EQ(windows.profile->name, "IPE 300 · S275");

    colors[SectionId{3}] = Rgb{9, 8, 7};
    after_section_editor(windows, EditorOutcome<SectionId>::saved(SectionId{5}), false, model, colors);
    EXPECT_EQ(windows.profile->section, SectionId{3});
    // The editor was created before the entry for section 3 existed and section 5 is not its
    // section, so the colour is still empty; the outcome for section 3 makes it read the map
    // again.
    EXPECT_EQ(windows.profile->display_color, std::nullopt);
    after_section_editor(windows, EditorOutcome<SectionId>::saved(SectionId{3}), false, model, colors);
    EXPECT_EQ(windows.profile->display_color, (Rgb{9, 8, 7}));

    // Cancelled closes the editor and hands nothing over; Open keeps it.
    windows.material = MaterialEditor::new_default();
    after_material_editor(windows, EditorOutcome<MaterialId>::open(), true, model);
    EXPECT_TRUE(windows.material);
    after_material_editor(windows, EditorOutcome<MaterialId>::cancelled(), true, model);
    EXPECT_FALSE(windows.material);
    EXPECT_EQ(windows.profile->material, MaterialId{2});
}

TEST_F(HandOver, EditSectionOpensTheChosenSectionWithItsColourOrNothing) {
    fill();
    colors[SectionId{5}] = Rgb{1, 1, 1};
    windows.profile = ProfileEditor::new_profile(model, colors);
    // An unsaved new section is already open, to show that the request replaces it.
    windows.section = SectionEditor::new_default(LengthUnit::Mm);
    windows.profile->request = {ProfileEditorRequest::Kind::EditSection, SectionId{5}};
    take_profile_request(windows, model, colors, units);
    ASSERT_TRUE(windows.section);
    EXPECT_EQ(windows.section->mode, EditorMode<SectionId>::edit(SectionId{5}));
    EXPECT_EQ(windows.section->display_color, (Rgb{1, 1, 1}));
    // The section editor keeps the name exactly as stored, blanks included.
    EXPECT_EQ(windows.section->name, " Post ");

    // A section that is gone: the request is dropped and the open section editor stays.
    windows.profile->request = {ProfileEditorRequest::Kind::EditSection, SectionId{42}};
    take_profile_request(windows, model, colors, units);
    EXPECT_EQ(windows.section->mode, EditorMode<SectionId>::edit(SectionId{5}));
    EXPECT_EQ(windows.profile->request, ProfileEditorRequest{});
}

TEST_F(HandOver, OpenersReplaceTheEditorOfTheirKindAndSkipMissingObjects) {
    fill();
    colors[SectionId{3}] = Rgb{2, 2, 2};
    open_section_editor(windows, model, colors, LengthUnit::Mm, SectionId{3});
    EXPECT_EQ(windows.section->display_color, (Rgb{2, 2, 2}));
    open_section_editor(windows, model, colors, LengthUnit::Mm, SectionId{99});
    EXPECT_EQ(windows.section->mode, EditorMode<SectionId>::edit(SectionId{3}));
    // No id means a new section, which takes the place of the open one; an id that is not found,
    // as above, leaves the window untouched.
    open_section_editor(windows, model, colors, LengthUnit::Mm, std::nullopt);
    EXPECT_TRUE(windows.section->mode.is_new());
    open_material_editor(windows, model, MaterialId{7});
    EXPECT_EQ(windows.material->name, "C30");
    check(model.add_member_profile({MemberProfileId{2}, "P", SectionId{3}, MaterialId{2}}));
    open_profile_editor(windows, model, colors, MemberProfileId{2});
    EXPECT_EQ(windows.profile->mode, EditorMode<MemberProfileId>::edit(MemberProfileId{2}));
    EXPECT_EQ(windows.profile->display_color, (Rgb{2, 2, 2}));
    // Deleting the profile leaves an editor whose object is gone: the host closes it.
    ASSERT_TRUE(model.remove_member_profile(MemberProfileId{2}));
    windows.close_orphans(model);
    EXPECT_FALSE(windows.profile);
    // The section editor is making a new object and so has none to lose, and material 7 still
    // exists, so both stay open.
    EXPECT_TRUE(windows.material && windows.section);
}

}  // namespace profile_editor_test
}  // namespace qv::gui::editors
