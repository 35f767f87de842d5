/*
 * Checks which material, section, profile and theory a new member receives. A usable profile
 * decides first, then the chosen material and section, then the first ones in the model; a default
 * is created, with a message, only for a kind the model lacks. The tests fill a model, set the
 * tool choices, make the call and compare the returned template and the messages.
 */
#include "gui/canvas/default_section.hpp"

#include "core/model/material_catalog.hpp"
#include "gui/state/messages.hpp"

#include <gtest/gtest.h>

namespace qv::gui::viewport::canvas {
namespace default_section_test {

void add_material(Model& model, std::uint64_t id) {
    Material m = Material::structural_steel(MaterialId{id});
    m.name = "M" + std::to_string(id);
    // A fatal assertion leaves only this helper, not the test that called it, and compiles only in
    // a function returning void.
    ASSERT_TRUE(model.add_material(m).has_value());
}

void add_section(Model& model, std::uint64_t id) {
    Section s;
    s.id = SectionId{id};
    s.name = "S" + std::to_string(id);
    s.shape = shape::Rectangular{0.1, 0.1};
    ASSERT_TRUE(model.add_section(s).has_value());
}

TEST(DefaultSectionAndMaterial, EmptyModelGetsBothDefaultsAndOneMessage) {
    Model model;
    Messages messages;
    ToolState tools;
    // A release that differs from the initial state shows that the releases are really copied into
    // the template.
    tools.member_releases.start.moment = true;
    const MemberTemplate t = default_section_and_material(tools, model, messages);
    EXPECT_EQ(t.material, MaterialId{1});
    EXPECT_EQ(t.section, SectionId{1});
    EXPECT_FALSE(t.profile);
    EXPECT_EQ(t.theory, BeamTheory::EulerBernoulli);
    EXPECT_EQ(t.releases, tools.member_releases);
    ASSERT_TRUE(model.material_by_id(MaterialId{1}));
    EXPECT_EQ((*model.material_by_id(MaterialId{1}))->name, "Structural steel");
    // The first star opens the lookup result and the second follows the pointer in it. The shape's
    // 0.2 × 0.3 is the 200×300 of the name.
    const Section& s = **model.section_by_id(SectionId{1});
    EXPECT_EQ(s.name, "Rectangular 200×300");
    EXPECT_EQ(s.shape, SectionShape(shape::Rectangular{0.2, 0.3}));
    EXPECT_FALSE(s.rotated_90);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.entries()[0].text,
              "Created default \"Structural steel\" and \"Rectangular 200×300\" for new members.");
    EXPECT_EQ(messages.entries()[0].severity, Severity::Info);

    // The next member finds the defaults and creates nothing.
    const std::uint64_t revision = model.revision();
    // The defaults made by the first call are now the first material and section in the model, so
    // the template comes out equal. An unchanged revision shows that the model was not touched.
    EXPECT_EQ(default_section_and_material(tools, model, messages), t);
    EXPECT_EQ(model.revision(), revision);
    EXPECT_EQ(messages.size(), 1u);
}

TEST(DefaultSectionAndMaterial, OnlyTheMissingKindIsCreated) {
    struct Case {
        bool materials;
        bool sections;
        const char* message;
    };
    for (const Case c : {Case{true, false, "Created default \"Rectangular 200×300\" for new members."},
                         Case{false, true, "Created default \"Structural steel\" for new members."}}) {
        Model model;
        if (c.materials) {
            // The ids start above 1, so a result of 3 can only be the existing first material,
            // while 1 can only be a newly created default.
            add_material(model, 3);
            add_material(model, 7);
        }
        if (c.sections) {
            add_section(model, 4);
            add_section(model, 9);
        }
        Messages messages;
        // The tool state is a temporary here, so a created default cannot be remembered as the
        // user's choice; later calls have to find it in the model.
        const MemberTemplate t = default_section_and_material(ToolState{}, model, messages);
        EXPECT_EQ(t.material, c.materials ? MaterialId{3} : MaterialId{1});
        EXPECT_EQ(t.section, c.sections ? SectionId{4} : SectionId{1});
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages.entries()[0].text, c.message);
    }
}

class ChosenOptions : public ::testing::Test {
protected:
    // The profile refers to the second material and section and to a theory other than the
    // fallback. Its values 5, 6 and Timoshenko therefore cannot be confused with the fallback 2, 3
    // and Euler-Bernoulli.
    ChosenOptions() {
        add_material(model, 2);
        add_material(model, 5);
        add_section(model, 3);
        add_section(model, 6);
        MemberProfile p;
        p.id = MemberProfileId{1};
        p.name = "P";
        p.material_id = MaterialId{5};
        p.section_id = SectionId{6};
        p.default_theory = BeamTheory::Timoshenko;
        // A constructor cannot use the fatal assertions, so this one only records the failure.
        EXPECT_TRUE(model.add_member_profile(p).has_value());
    }
    Model model;
    Messages messages;
};

TEST_F(ChosenOptions, ExistingChoicesWinAndDeletedOnesFallBackSilently) {
    struct Case {
        std::optional<std::uint64_t> profile, material, section;
        std::optional<std::uint64_t> want_profile;
        std::uint64_t want_material, want_section;
        BeamTheory theory;
    };
    // Profile 1 overrides the choices 2 and 3 with its own 5 and 6. Ids 9 and 8 do not exist, so
    // the first ones, 2 and 3, step in. Losing profile 4 does not discard the valid material 5;
    // only the section, which was not chosen, falls back to 3.
    const Case cases[] = {
        {1, 2, 3, 1, 5, 6, BeamTheory::Timoshenko},                            // the profile decides
        {std::nullopt, 5, 6, std::nullopt, 5, 6, BeamTheory::EulerBernoulli},  // chosen material and section
        {std::nullopt, 9, 8, std::nullopt, 2, 3, BeamTheory::EulerBernoulli},  // deleted ones: the first
        {4, 5, std::nullopt, std::nullopt, 5, 3, BeamTheory::EulerBernoulli},  // deleted profile
    };
    for (const Case& c : cases) {
        ToolState tools;
        if (c.profile) tools.member_profile = MemberProfileId{*c.profile};
        if (c.material) tools.member_material = MaterialId{*c.material};
        if (c.section) tools.member_section = SectionId{*c.section};
        const MemberTemplate t = default_section_and_material(tools, model, messages);
        EXPECT_EQ(t.profile, c.want_profile ? std::optional{MemberProfileId{*c.want_profile}} : std::nullopt);
        EXPECT_EQ(t.material, MaterialId{c.want_material});
        EXPECT_EQ(t.section, SectionId{c.want_section});
        EXPECT_EQ(t.theory, c.theory);
    }
    // The message list is shared by all the cases, so this one check covers each fallback above.
    EXPECT_EQ(messages.size(), 0u);
}

TEST_F(ChosenOptions, AProfileWhoseSectionWasDeletedIsNotUsed) {
    MemberProfile p = **model.member_profile_by_id(MemberProfileId{1});
    p.section_id = SectionId{42};  // a section that is gone
    // The model accepts a profile with a missing section, so the reference has to be checked when
    // the profile is used.
    ASSERT_TRUE(model.replace_member_profile(p).has_value());
    ToolState tools;
    tools.member_profile = MemberProfileId{1};
    const MemberTemplate t = default_section_and_material(tools, model, messages);
    // The profile is dropped as a whole: its material 5 still exists and its theory is valid, yet
    // the result is material 2 and Euler-Bernoulli, not a mixture.
    EXPECT_FALSE(t.profile);
    EXPECT_EQ(t.material, MaterialId{2});
    EXPECT_EQ(t.section, SectionId{3});
    EXPECT_EQ(t.theory, BeamTheory::EulerBernoulli);
    EXPECT_EQ(messages.size(), 0u);
}

}  // namespace default_section_test
}  // namespace qv::gui::viewport::canvas
