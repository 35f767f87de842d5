// Bulk edits: the common values of several members and nodes, the texts of the boxes, and the
// choices applied in their fixed order on the live model.

#include "gui/panels/details/bulk_edit.hpp"
#include "gui/panels/support_label.hpp"

#include "../panel_fixtures.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace qv::gui::panels::inspector {
namespace bulk_edit_test {

using test::check;

// The third flag releases the moment, which is what the texts call a pin; the axial flag stays
// false, so the bar still carries axial force.
constexpr EndRelease kPin{false, false, true};
constexpr EndRelease kRigid{};

// The theory defaults to Euler–Bernoulli, so P2 has it while P1 asks for Timoshenko. The profile
// tests use that difference to see whether the theory was copied.
MemberProfile profile(std::uint64_t id, std::string name, std::uint64_t section, std::uint64_t material,
                      BeamTheory theory = BeamTheory::EulerBernoulli) {
    MemberProfile p;
    p.id = MemberProfileId{id};
    p.name = std::move(name);
    p.section_id = SectionId{section};
    p.material_id = MaterialId{material};
    p.default_theory = theory;
    return p;
}

// Tests change a stored member in two steps: edit() copies it into `edited` and returns a
// reference to that copy, and store() writes the copy back to the model. There is one copy, so a
// second edit() before store() discards the first change.
class BulkEdit : public test::PanelTest {
public:
    // Nodes 1–4 on a line, members 1–3 between them; materials S235 and S355, a rectangle and a
    // section without bending inertia; profiles P1 (section 1, S235) and P2 (section 1, S355).
    void SetUp() override {
        test::PanelTest::SetUp();
        check(model.add_material(test::material(1, "S235")));
        check(model.add_material(test::material(2, "S355")));
        check(model.add_section(test::section(1, "R 200x300")));
        Section wire;
        wire.id = SectionId{2};
        wire.name = "Wire";
        // The 0.0 is the bending inertia. A frame member on this section that is pinned at both
        // ends counts as a pure axial bar, which the theory and bow tests rely on.
        wire.shape = shape::Generic{1e-4, 0.0};
        check(model.add_section(wire));
        check(model.add_member_profile(profile(1, "P1", 1, 1, BeamTheory::Timoshenko)));
        check(model.add_member_profile(profile(2, "P2", 1, 2)));
        for (std::uint64_t n = 1; n <= 4; ++n) check(model.add_node(test::node(n, double(n), 0.0)));
        // Member m joins node m to node m + 1, so M1 runs from N1 to N2 and M3 from N3 to N4.
        for (std::uint64_t m = 1; m <= 3; ++m) check(model.add_member(test::member(m, m, m + 1)));
    }
    // The returned reference points at the fixture's copy, not into the model. Nothing reaches the
    // model until store(), and references from earlier calls see the newly loaded member.
    Member& edit(std::uint64_t id) {
        edited = **model.member_by_id(MemberId{id});
        return edited;
    }
    void store() { check(model.replace_member(edited)); }
    // This is a reference to the stored member, so a test that compares before and after has to
    // take a copy first.
    const Member& member(std::uint64_t id) const { return **model.member_by_id(MemberId{id}); }

    Model model;
    Member edited;
    // The list is fixed: after a test removes member 3, its id is still passed on, and the
    // functions under test have to skip it.
    std::vector<MemberId> all{MemberId{1}, MemberId{2}, MemberId{3}};
};

// Each case changes the fixture's three members and compares the shared values with the box texts.
// A value that differs reads "<mixed>", and a shared id that names nothing reads "missing".
TEST_F(BulkEdit, CommonValuesOfTheSelectedMembers) {
    struct Case {
        const char* name;
        std::function<void(BulkEdit&)> setup;
        std::string connections, theory, profile, material, section;
        // True when the members do not share one bow; the bow is a number and is therefore checked
        // through is_mixed() instead of a text.
        bool bow_mixed;
        // False as soon as one selected member is a truss, or is pinned at both ends on a section
        // without bending inertia. Pins alone or such a section alone leave it true.
        bool no_axial_bar;
    };
    const Case cases[] = {
        {"all alike", [](BulkEdit&) {}, "rigid–rigid", "Euler–Bernoulli", "None", "S235", "R 200x300", false,
         true},
        {"one bow differs",
         [](BulkEdit& t) {
             t.edit(2).bow_imperfection = 0.001;
             t.store();
         },
         "rigid–rigid", "Euler–Bernoulli", "None", "S235", "R 200x300", true, true},
        {"zero and negative zero bows differ",
         [](BulkEdit& t) {
             // 0.0 == -0.0 holds in floating point, so a plain comparison would call these bows
             // equal. The expected mixed result needs a comparison that also tells the signs
             // apart.
             t.edit(3).bow_imperfection = -0.0;
             t.store();
         },
         "rigid–rigid", "Euler–Bernoulli", "None", "S235", "R 200x300", true, true},
        {"a truss and two pinned frames share their pins",
         [](BulkEdit& t) {
             // The stored releases of member 1 stay rigid. The common value is still pin–pin,
             // because a truss counts as pinned at both ends whatever its flags say.
             t.edit(1).member_type = MemberType::Truss2d;
             t.store();
             for (std::uint64_t id : {2, 3}) {
                 t.edit(id).releases = EndReleases{kPin, kPin};
                 t.store();
             }
         },
         "pin–pin", "Euler–Bernoulli", "None", "S235", "R 200x300", false, false},
        {"one end pinned",
         [](BulkEdit& t) {
             for (std::uint64_t id : {1, 2, 3}) {
                 // The text names the start first and the end second, so a rigid start with a
                 // pinned end reads "rigid–pin".
                 t.edit(id).releases = EndReleases{kRigid, kPin};
                 t.store();
             }
         },
         "rigid–pin", "Euler–Bernoulli", "None", "S235", "R 200x300", false, true},
        {"mixed everything",
         [](BulkEdit& t) {
             // Changing five values on one member of three is enough to turn all five texts to
             // "<mixed>". The member has section 2 but one pinned end, so it is no axial bar and
             // the last column stays true.
             Member& m = t.edit(2);
             m.releases.end.moment = true;
             m.theory = BeamTheory::Timoshenko;
             m.profile_id = MemberProfileId{1};
             m.material_id = MaterialId{2};
             m.section_id = SectionId{2};
             t.store();
         },
         "<mixed>", "<mixed>", "<mixed>", "<mixed>", "<mixed>", false, true},
        {"a shared profile, material and section that are gone",
         [](BulkEdit& t) {
             // Id 9 names no profile, material or section, and the model still stores it. The
             // members agree on it, so the value is common and the text is "missing" rather than
             // "<mixed>".
             for (std::uint64_t id : {1, 2, 3}) {
                 Member& m = t.edit(id);
                 m.profile_id = MemberProfileId{9};
                 m.material_id = MaterialId{9};
                 m.section_id = SectionId{9};
                 t.store();
             }
         },
         "rigid–rigid", "Euler–Bernoulli", "missing", "missing", "missing", false, true},
        {"a shared profile",
         [](BulkEdit& t) {
             for (std::uint64_t id : {1, 2, 3}) {
                 // Only the link is set here. P2 names S355, yet the expected material is S235,
                 // because the texts read the members' own values and not those of the profile.
                 t.edit(id).profile_id = MemberProfileId{2};
                 t.store();
             }
         },
         "rigid–rigid", "Euler–Bernoulli", "P2", "S235", "R 200x300", false, true},
        {"a pinned bar without bending inertia",
         [](BulkEdit& t) {
             // One axial bar among three members is enough to clear no_axial_bar. Members 1 and 2
             // stay rigid on section 1, so connections and section are mixed as well.
             Member& m = t.edit(3);
             m.releases = EndReleases{kPin, kPin};
             m.section_id = SectionId{2};
             t.store();
         },
         "<mixed>", "Euler–Bernoulli", "None", "S235", "<mixed>", false, false},
    };
    for (const Case& c : cases) {
        // SetUp adds the same ids again, so the model has to be empty first; this also drops the
        // changes of the previous case.
        model = Model();
        SetUp();
        c.setup(*this);
        const BulkMemberCommon common = common_member_values(model, all);
        EXPECT_EQ(common.count, 3u) << c.name;
        EXPECT_EQ(bulk_connections_text(common.connections), c.connections) << c.name;
        EXPECT_EQ(bulk_theory_text(common.theory), c.theory) << c.name;
        EXPECT_EQ(bulk_profile_text(model, common.profile), c.profile) << c.name;
        EXPECT_EQ(bulk_material_text(model, common.material), c.material) << c.name;
        EXPECT_EQ(bulk_section_text(model, common.section), c.section) << c.name;
        EXPECT_EQ(common.bow.is_mixed(), c.bow_mixed) << c.name;
        EXPECT_EQ(common.no_axial_bar, c.no_axial_bar) << c.name;
    }
}

// Member 3 gets S355 before it is removed. If a deleted member still counted, the common material
// would be mixed instead of S235.
TEST_F(BulkEdit, DeletedMembersTakeNoPart) {
    edit(3).material_id = MaterialId{2};
    store();
    check(model.remove_member(MemberId{3}));
    const BulkMemberCommon common = common_member_values(model, all);
    EXPECT_EQ(common.count, 2u);
    EXPECT_EQ(common.material.same, MaterialId{1});

    const std::uint64_t revision = model.revision();
    BulkMemberEdits edits;
    edits.theory = BeamTheory::Timoshenko;
    // The return value counts the members that changed: two of the three ids, since member 3 is
    // gone. Each changed member also raises the model revision by one.
    EXPECT_EQ(apply_bulk_member_edits(model, all, edits), 2u);
    EXPECT_EQ(model.revision(), revision + 2);

    // Member 3 was removed and member 7 never existed; both are skipped in the same way, which
    // leaves a count of 0.
    const std::vector<MemberId> gone{MemberId{3}, MemberId{7}};
    EXPECT_EQ(common_member_values(model, gone).count, 0u);
}

// An open list marks the entry equal to the common value. When the members differ no entry is
// marked, so the user does not see one member's value presented as that of all.
TEST_F(BulkEdit, ListsMarkTheCommonValueOnly) {
    BulkMemberCommon common = common_member_values(model, all);
    // Collects the texts of the marked entries, so that one comparison shows both which entry is
    // marked and that no second one is.
    auto marked = [](const auto& list) {
        std::vector<std::string> out;
        for (const auto& choice : list)
            if (choice.selected) out.push_back(choice.text);
        return out;
    };
    EXPECT_EQ(marked(bulk_connection_list(common.connections)), std::vector<std::string>{"Rigid–Rigid"});
    EXPECT_EQ(marked(bulk_theory_list(common.theory)), std::vector<std::string>{"Euler–Bernoulli"});
    EXPECT_EQ(marked(bulk_profile_list(model, common.profile)), std::vector<std::string>{"None"});
    EXPECT_EQ(marked(bulk_material_list(model, common.material)), std::vector<std::string>{"S235"});
    EXPECT_EQ(marked(bulk_section_list(model, common.section)), std::vector<std::string>{"R 200x300"});
    // The entry "None" comes on top of the two profiles P1 and P2.
    ASSERT_EQ(bulk_profile_list(model, common.profile).size(), 3u);

    Member& first = edit(1);
    // Member 1 now differs from the other two in its releases and in its profile, so both common
    // values become mixed and the marks disappear.
    first.releases.start.axial = true;  // matches no pair
    first.profile_id = MemberProfileId{1};
    store();
    common = common_member_values(model, all);
    EXPECT_TRUE(marked(bulk_connection_list(common.connections)).empty());
    EXPECT_TRUE(marked(bulk_profile_list(model, common.profile)).empty());
}

// The bows start mixed (0, 0.001, 0), and 0.002 differs from each of them. So three members
// change, the revision rises by 3, and afterwards the value is common.
TEST_F(BulkEdit, BowEditReachesEveryMember) {
    edit(2).bow_imperfection = 0.001;
    store();
    BulkMemberEdits edits;
    edits.bow = 0.002;
    const std::uint64_t revision = model.revision();
    EXPECT_EQ(apply_bulk_member_edits(model, all, edits), 3u);
    EXPECT_EQ(model.revision(), revision + 3);
    for (const MemberId id : all) EXPECT_EQ(member(id.value).bow_imperfection, 0.002);
    const BulkMemberCommon common = common_member_values(model, all);
    EXPECT_EQ(common.bow.same, 0.002);
    // A second application changes nothing.
    EXPECT_EQ(apply_bulk_member_edits(model, all, edits), 0u);
}

// Each case stores member 1 in a given state, applies a pair of connections, a swap or both, and
// checks the stored type and flags.
TEST_F(BulkEdit, ConnectionChoicesAndSwap) {
    struct Case {
        const char* name;
        MemberType type;
        EndReleases stored;
        std::uint64_t section;
        // Empty means that no pair was chosen, so the swap cases leave it out.
        std::optional<EndReleases> choice;
        bool swap;
        MemberType want_type;
        // These are the flags as stored. A truss given pinned–pinned keeps its rigid flags, since
        // it already acts as pinned.
        EndReleases want;
        bool changed;
    };
    // `rp` is rigid at the start and pinned at the end, `pr` the mirror image; a swap turns one
    // into the other.
    const EndReleases rigid{}, pinned{kPin, kPin}, rp{kRigid, kPin}, pr{kPin, kRigid};
    // A truss ignores the swap and the pinned pair, while rigid–rigid turns it into a frame and
    // clears its flags. The last case fixes the order: rigid becomes rp by the choice and then pr
    // by the swap. Swapping first would leave rp.
    const Case cases[] = {
        {"swap rigid–pinned", MemberType::Frame2d, rp, 1, std::nullopt, true, MemberType::Frame2d, pr, true},
        {"swap pinned–rigid", MemberType::Frame2d, pr, 1, std::nullopt, true, MemberType::Frame2d, rp, true},
        {"swap symmetric", MemberType::Frame2d, pinned, 1, std::nullopt, true, MemberType::Frame2d, pinned,
         false},
        {"swap a truss", MemberType::Truss2d, rigid, 1, std::nullopt, true, MemberType::Truss2d, rigid,
         false},
        {"pinned–pinned on a truss", MemberType::Truss2d, rigid, 1, pinned, false, MemberType::Truss2d, rigid,
         false},
        {"rigid–rigid on a truss", MemberType::Truss2d, pinned, 1, rigid, false, MemberType::Frame2d, rigid,
         true},
        {"rigid–pinned on a frame", MemberType::Frame2d, rigid, 1, rp, false, MemberType::Frame2d, rp, true},
        {"a pair then swapped", MemberType::Frame2d, rigid, 1, rp, true, MemberType::Frame2d, pr, true},
    };
    for (const Case& c : cases) {
        Member& m = edit(1);
        m.member_type = c.type;
        m.releases = c.stored;
        m.section_id = SectionId{c.section};
        store();
        // Copied by value, because member(1) refers to the stored member, which the edit replaces.
        const Member before = member(1);
        BulkMemberEdits edits;
        edits.connections = c.choice;
        edits.swap = c.swap;
        const std::vector<MemberId> one{MemberId{1}};
        apply_bulk_member_edits(model, one, edits);
        EXPECT_EQ(member(1).member_type, c.want_type) << c.name;
        EXPECT_EQ(member(1).releases, c.want) << c.name;
        EXPECT_EQ(member(1) != before, c.changed) << c.name;
    }
}

// Pinning both ends of a member without bending inertia leaves an axial bar, for which theory and
// bow mean nothing, so they go back to Euler–Bernoulli and 0. A member with inertia keeps both.
TEST_F(BulkEdit, PinningABarWithoutInertiaResetsTheoryAndBow) {
    for (const std::uint64_t id : {1, 2}) {
        Member& m = edit(id);
        // Member 1 gets section 2 without inertia and member 2 gets section 1, so one edit covers
        // both outcomes.
        m.section_id = SectionId{id == 1 ? 2u : 1u};
        m.theory = BeamTheory::Timoshenko;
        m.bow_imperfection = 0.004;
        store();
    }
    BulkMemberEdits edits;
    edits.connections = EndReleases{kPin, kPin};
    const std::vector<MemberId> two{MemberId{1}, MemberId{2}};
    apply_bulk_member_edits(model, two, edits);
    EXPECT_EQ(member(1).theory, BeamTheory::EulerBernoulli);  // section 2 has no bending inertia
    EXPECT_EQ(member(1).bow_imperfection, 0.0);
    EXPECT_EQ(member(2).theory, BeamTheory::Timoshenko);  // still bends
    EXPECT_EQ(member(2).bow_imperfection, 0.004);
    // Member 1 is now an axial bar, and that alone makes the flag false for the pair.
    EXPECT_FALSE(common_member_values(model, two).no_axial_bar);

    // The bow comes after the connections in the same frame.
    edits.bow = 0.003;
    edits.connections = EndReleases{kPin, kPin};
    apply_bulk_member_edits(model, two, edits);
    // A bow given together with the connections is kept even on the axial bar: member 1 ends at
    // 0.003, not at the 0.0 that pinning alone gave it.
    EXPECT_EQ(member(1).bow_imperfection, 0.003);
}

TEST_F(BulkEdit, ProfileMaterialAndSectionChoices) {
    // Members 1 and 2 on P1 (S235, section 1); member 3 a truss on P2 (S355, section 1).
    for (const std::uint64_t id : {1, 2}) {
        // Only the link is set, so the theory stays Euler–Bernoulli although P1 asks for
        // Timoshenko. A Timoshenko result below therefore shows that choosing the profile copied
        // it.
        edit(id).profile_id = MemberProfileId{1};
        store();
    }
    Member& truss = edit(3);
    truss.member_type = MemberType::Truss2d;
    truss.profile_id = MemberProfileId{2};
    truss.material_id = MaterialId{2};
    store();

    struct Case {
        const char* name;
        // The profile choice is an optional inside an optional: an empty outer one means no choice
        // was made, an empty inner one means "None" was chosen.
        BulkMemberEdits edits;
        // Index 0 is member 1. An empty entry means that the member ends without a profile link.
        std::optional<std::uint64_t> profile[3];
        std::uint64_t material[3];
        std::uint64_t section[3];
        BeamTheory theory[3];
    };
    using BT = BeamTheory;
    // Starts from default edits and lets the case set its fields, so whatever a case does not set
    // stays "no choice".
    auto with = [](auto set) {
        BulkMemberEdits e;
        set(e);
        return e;
    };
    // A link survives a material or section choice only if the profile itself uses the chosen
    // value. With S355, P1 (S235) is dropped from members 1 and 2, while P2 (S355) stays on member
    // 3.
    const Case cases[] = {
        {"material S355 keeps the link where P2 already uses it",
         with([](BulkMemberEdits& e) { e.material = MaterialId{2}; }),
         {std::nullopt, std::nullopt, 2},
         {2, 2, 2},
         {1, 1, 1},
         {BT::EulerBernoulli, BT::EulerBernoulli, BT::EulerBernoulli}},
        {"material S235 keeps P1 and drops P2",
         with([](BulkMemberEdits& e) { e.material = MaterialId{1}; }),
         {1, 1, std::nullopt},
         {1, 1, 1},
         {1, 1, 1},
         {BT::EulerBernoulli, BT::EulerBernoulli, BT::EulerBernoulli}},
        {"section 2 drops every link",
         with([](BulkMemberEdits& e) { e.section = SectionId{2}; }),
         {std::nullopt, std::nullopt, std::nullopt},
         {1, 1, 2},
         {2, 2, 2},
         {BT::EulerBernoulli, BT::EulerBernoulli, BT::EulerBernoulli}},
        {"profile P1: its material, section and theory, Euler–Bernoulli for the truss",
         with([](BulkMemberEdits& e) { e.profile = MemberProfileId{1}; }),
         {1, 1, 1},
         {1, 1, 1},
         {1, 1, 1},
         {BT::Timoshenko, BT::Timoshenko, BT::EulerBernoulli}},
        {"profile None keeps material, section and theory",
         with([](BulkMemberEdits& e) { e.profile = std::optional<MemberProfileId>{}; }),
         {std::nullopt, std::nullopt, std::nullopt},
         {1, 1, 2},
         {1, 1, 1},
         {BT::EulerBernoulli, BT::EulerBernoulli, BT::EulerBernoulli}},
        {"a profile that is gone clears the links",
         with([](BulkMemberEdits& e) { e.profile = MemberProfileId{8}; }),
         {std::nullopt, std::nullopt, std::nullopt},
         {1, 1, 2},
         {1, 1, 1},
         {BT::EulerBernoulli, BT::EulerBernoulli, BT::EulerBernoulli}},
        {"profile then material in one frame",
         with([](BulkMemberEdits& e) {
             // The profile is applied first and gives S355 and section 1. The material then sets
             // S235, which contradicts P2, so the link goes. In the reverse order the members
             // would end with S355 and a link to P2.
             e.profile = MemberProfileId{2};
             e.material = MaterialId{1};
         }),
         {std::nullopt, std::nullopt, std::nullopt},
         {1, 1, 1},
         {1, 1, 1},
         {BT::EulerBernoulli, BT::EulerBernoulli, BT::EulerBernoulli}},
    };
    // Taken after the links above are set, so each case starts with P1, P1 and P2 and sees nothing
    // of the case before it.
    const Model start = model;
    for (const Case& c : cases) {
        model = start;
        apply_bulk_member_edits(model, all, c.edits);
        for (std::size_t k = 0; k < 3; ++k) {
            const Member& m = member(k + 1);
            const std::optional<MemberProfileId> want =
                c.profile[k] ? std::optional(MemberProfileId{*c.profile[k]}) : std::nullopt;
            EXPECT_EQ(m.profile_id, want) << c.name << " member " << k + 1;
            EXPECT_EQ(m.material_id.value, c.material[k]) << c.name << " member " << k + 1;
            EXPECT_EQ(m.section_id.value, c.section[k]) << c.name << " member " << k + 1;
            EXPECT_EQ(m.theory, c.theory[k]) << c.name << " member " << k + 1;
        }
    }
}

// A support is common when all existing nodes agree on it, springs included, and having no support
// counts as a value too. A preset is marked only if the common support is exactly that preset.
TEST_F(BulkEdit, CommonSupportOfTheSelectedNodes) {
    Support pinned;
    pinned.ux = pinned.uy = true;
    Support sprung = pinned;
    // The spring makes this differ from the plain pinned preset although the restrained directions
    // are the same. Shared by all nodes it shows its own label and marks no preset.
    sprung.ky = 1e6;
    struct Case {
        const char* name;
        std::optional<Support> supports[3];
        std::string text;
        std::vector<BulkSupportPreset> selected;
    };
    const Case cases[] = {
        {"no supports", {std::nullopt, std::nullopt, std::nullopt}, "none", {BulkSupportPreset::None}},
        {"all pinned", {pinned, pinned, pinned}, "pinned", {BulkSupportPreset::Pinned}},
        {"half pinned, half none", {pinned, std::nullopt, pinned}, "<mixed>", {}},
        {"one with a spring", {pinned, sprung, pinned}, "<mixed>", {}},
        {"all with a spring", {sprung, sprung, sprung}, tree::support_label(sprung), {}},
    };
    // Node 99 does not exist. It must neither turn a common support into a mixed one nor be
    // counted.
    const std::vector<NodeId> nodes{NodeId{1}, NodeId{2}, NodeId{3}, NodeId{99}};
    for (const Case& c : cases) {
        // Sets or removes the support of each of the three nodes, so nothing is left over from the
        // previous case.
        for (std::uint64_t n = 1; n <= 3; ++n) {
            if (c.supports[n - 1])
                model.set_support(NodeId{n}, *c.supports[n - 1]);
            else
                (void)model.remove_support(NodeId{n});
        }
        const auto common = common_support(model, nodes);
        EXPECT_EQ(bulk_support_text(common), c.text) << c.name;
        std::vector<BulkSupportPreset> selected;
        for (const BulkSupportPreset preset : kBulkSupportPresets)
            if (preset_selected(common, preset)) selected.push_back(preset);
        EXPECT_EQ(selected, c.selected) << c.name;
    }
    EXPECT_EQ(existing_nodes(model, nodes).size(), 3u);
}

// A preset replaces the whole support. Node 1 starts with a spring and an angle, and the
// comparison with a plain pinned support shows that neither survives.
TEST_F(BulkEdit, SupportPresetsReachEveryExistingNode) {
    Support sprung;
    sprung.ux = true;
    sprung.kx = 5e5;
    sprung.angle = 0.3;
    model.set_support(NodeId{1}, sprung);
    const std::vector<NodeId> nodes{NodeId{1}, NodeId{2}, NodeId{42}};
    const std::string texts[] = {"none", "fixed", "pinned", "roller X", "roller Y"};
    for (std::size_t k = 0; k < kBulkSupportPresets.size(); ++k)
        EXPECT_EQ(preset_text(kBulkSupportPresets[k]), texts[k]);

    // Nodes 1 and 2 change and node 42 does not exist, so the count is 2. Applying the same preset
    // again finds equal supports and counts 0.
    EXPECT_EQ(apply_bulk_support(model, nodes, BulkSupportPreset::Pinned), 2u);
    Support pinned;
    pinned.ux = pinned.uy = true;
    EXPECT_EQ(model.support_at(NodeId{1}), pinned);
    EXPECT_EQ(model.support_at(NodeId{2}), pinned);
    EXPECT_EQ(apply_bulk_support(model, nodes, BulkSupportPreset::Pinned), 0u);
    // The preset None removes the support itself and does not leave an empty one behind.
    EXPECT_EQ(apply_bulk_support(model, nodes, BulkSupportPreset::None), 2u);
    EXPECT_FALSE(model.support_at(NodeId{1}));
    EXPECT_FALSE(model.support_at(NodeId{2}));
}

}  // namespace bulk_edit_test
}  // namespace qv::gui::panels::inspector
