// End connections without a GUI: presets and pairs derived from the six flags, badges, the
// mechanism sentence (against the model checks), the sketch geometry and the bulk operations.

#include "gui/tools/end_connections.hpp"

#include "core/validation/validate.hpp"
#include "gui/shell/recording_painter.hpp"
#include "support/model_builder.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace qv::gui::panels::end_releases {
namespace end_connections_test {

using P = ConnectionPreset;

EndRelease end_of(bool n, bool v, bool m) { return EndRelease{.axial = n, .shear = v, .moment = m}; }

// Flags from the bits of 0..63: bit 0 start N … bit 5 end M.
EndReleases from_bits(unsigned bits) {
    auto bit = [bits](unsigned k) { return ((bits >> k) & 1u) != 0; };
    return {end_of(bit(0), bit(1), bit(2)), end_of(bit(3), bit(4), bit(5))};
}

TEST(EndConnections, PresetOfEachCombinationOfOneEnd) {
    struct Case {
        bool n, v, m;
        P preset;
        const char* badge;
    };
    const Case cases[] = {
        {false, false, false, P::Rigid, "rigid"},
        {false, false, true, P::Pinned, "pin"},
        {true, false, false, P::AxialSlider, "N slider"},
        {false, true, false, P::ShearSlider, "V slider"},
        {true, true, false, P::Custom, "N+V"},
        {true, false, true, P::Custom, "N+M"},
        {false, true, true, P::Custom, "V+M"},
        {true, true, true, P::Custom, "N+V+M"},
    };
    for (const Case& c : cases) {
        const EndRelease e = end_of(c.n, c.v, c.m);
        EXPECT_EQ(preset_from_end(e), c.preset) << c.badge;
        EXPECT_EQ(badge_text({e, EndRelease{}}), std::string(c.badge) + "\u2013rigid");
        // A single preset written onto a Custom end leaves its one flag; Custom changes nothing.
        EndRelease applied = e;
        apply_preset(applied, P::Custom);
        EXPECT_EQ(applied, e);
        if (c.preset != P::Custom) {
            EndRelease written = end_of(true, true, true);
            apply_preset(written, c.preset);
            EXPECT_EQ(written, e) << c.badge;
        }
    }
    EXPECT_EQ(preset_label(P::Custom), "Custom (N / V / M)");
    EXPECT_EQ(preset_label(P::Pinned), "Pinned (M released)");
}

TEST(EndConnections, PairsMatchOnlyTheirExactFlags) {
    const auto pairs = pair_label();
    ASSERT_EQ(pairs.size(), 4u);
    EXPECT_EQ(pairs[0].label, "Rigid\u2013Rigid");
    EXPECT_EQ(pairs[1].label, "Rigid\u2013Pinned");
    EXPECT_EQ(pairs[2].label, "Pinned\u2013Rigid");
    EXPECT_EQ(pairs[3].label, "Pinned\u2013Pinned");
    EXPECT_EQ(pairs[1].flags, (EndReleases{EndRelease{}, end_of(false, false, true)}));
    int matched = 0;
    for (unsigned bits = 0; bits < 64; ++bits) {
        const EndReleases r = from_bits(bits);
        const auto pair = matching_pair(r);
        if (!pair) continue;
        ++matched;
        EXPECT_EQ(pair_flags(*pair), r);
    }
    EXPECT_EQ(matched, 4);  // nothing else, e.g. N released at one end, matches a pair
    EXPECT_EQ(matching_pair({end_of(true, false, true), end_of(false, false, true)}), std::nullopt);
    EXPECT_EQ(matching_pair(pair_flags(ConnectionPair::PinnedPinned)), ConnectionPair::PinnedPinned);

    const EndReleases r{end_of(true, false, true), end_of(false, true, false)};
    EXPECT_EQ(swap_ends(r), (EndReleases{end_of(false, true, false), end_of(true, false, true)}));
    EXPECT_EQ(badge_text(swap_ends(r)), "V slider\u2013N+M");
}

TEST(EndConnections, MechanismSentencesFollowTheModelChecks) {
    // Each of the 64 flag sets: the sentence shown here is the one validation reports for a
    // frame member with those releases (FEM004 … "a mechanism by itself: {why}.").
    for (unsigned bits = 0; bits < 64; ++bits) {
        const EndReleases r = from_bits(bits);
        Model model = qv::testing::cantilever().model;
        Member m = **model.member_by_id(MemberId{1});
        m.releases = r;
        ASSERT_TRUE(model.replace_member(m));
        std::optional<std::string> reported;
        for (const Diagnostic& d : validation::validate_model(model)) {
            const std::string marker = "is a mechanism by itself: ";
            if (const auto at = d.message.find(marker); at != std::string::npos)
                reported = d.message.substr(at + marker.size(), d.message.size() - at - marker.size() - 1);
        }
        EXPECT_EQ(mechanism_reason(r), reported) << bits;
    }
    struct Case {
        EndReleases r;
        std::optional<std::string> why;
    };
    const Case cases[] = {
        {{end_of(true, false, false), end_of(true, false, false)},
         "the axial force is released at both ends"},
        {{end_of(true, true, false), end_of(true, true, false)}, "the axial force is released at both ends"},
        {{end_of(false, true, false), end_of(false, true, true)}, "the shear force is released at both ends"},
        {{end_of(false, false, true), end_of(false, false, true)}, std::nullopt},
        {{end_of(false, false, true), end_of(false, true, true)},
         "both moments and one shear force are released"},
    };
    for (const Case& c : cases) EXPECT_EQ(mechanism_reason(c.r), c.why);
    EXPECT_EQ(mechanism_text("the axial force is released at both ends"),
              "Mechanism: the axial force is released at both ends.");
    EXPECT_EQ(mechanism_color(true), Color::hex(0xfbbf24));
    EXPECT_EQ(mechanism_color(false), Color::hex(0xb45309));
}

TEST(EndConnections, RowShowsCustomWhileItsChoiceIsRemembered) {
    const EndRelease rigid{};
    const EndRelease nm = end_of(true, false, true);
    EXPECT_EQ(shown_preset(rigid, std::nullopt), P::Rigid);
    EXPECT_EQ(shown_preset(rigid, rigid), P::Custom);
    EXPECT_EQ(shown_preset(end_of(false, false, true), rigid), P::Pinned);  // changed elsewhere
    EXPECT_EQ(shown_preset(nm, std::nullopt), P::Custom);
}

TEST(EndConnections, SketchGeometry) {
    RecordingPainter painter;
    const Rect area = Rect::from_min_size({100.0f, 50.0f}, kSketchSize);
    const SketchColors colors{Color::hex(0x111111), Color::hex(0xeeeeee), Color::hex(0x222222)};
    // Rigid–Pinned: a dot at the left end, a hollow circle 6 points inside the right end.
    paint_sketch(painter, area, {EndRelease{}, end_of(false, false, true)}, "start", "end", colors);
    const float y = 50.0f + 19.0f - 5.0f;
    const auto& calls = painter.calls();
    ASSERT_EQ(calls.size(), 6u);
    const auto& axis = std::get<paint::Line>(calls[0]);
    EXPECT_EQ(axis.a, (Vec2{124.0f, y}));
    EXPECT_EQ(axis.b, (Vec2{246.0f, y}));
    EXPECT_EQ(axis.stroke.width, 2.0f);
    const auto& dot = std::get<paint::Circle>(calls[1]);
    EXPECT_TRUE(dot.filled);
    EXPECT_EQ(dot.center, (Vec2{124.0f, y}));
    EXPECT_EQ(dot.radius, 4.0f);
    const auto& start_caption = std::get<paint::Text>(calls[2]);
    EXPECT_EQ(start_caption.text, "start");
    EXPECT_EQ(start_caption.anchor, (Vec2{124.0f, y + 11.0f}));
    EXPECT_EQ(start_caption.style.size, 11.0f);
    EXPECT_EQ(start_caption.style.align, (Align{1, 0}));
    const auto& hinge_fill = std::get<paint::Circle>(calls[3]);
    const auto& hinge_ring = std::get<paint::Circle>(calls[4]);
    EXPECT_EQ(hinge_fill.center, (Vec2{240.0f, y}));
    EXPECT_EQ(hinge_fill.fill, colors.background);
    EXPECT_FALSE(hinge_ring.filled);
    EXPECT_EQ(hinge_ring.radius, 5.0f);
    EXPECT_EQ(hinge_ring.stroke.width, 1.5f);
    EXPECT_EQ(std::get<paint::Text>(calls[5]).text, "end");

    // Every release at the start: hinge, then the N bar at +14, then the V lines around +20.
    RecordingPainter all;
    paint_sketch(all, area, {end_of(true, true, true), EndRelease{}}, "", "", colors);
    const auto& c = all.calls();
    ASSERT_GE(c.size(), 6u);
    EXPECT_EQ(std::get<paint::Circle>(c[1]).center, (Vec2{130.0f, y}));
    const auto& bar = std::get<paint::Line>(c[3]);
    EXPECT_EQ(bar.a, (Vec2{138.0f, y - 7.0f}));
    EXPECT_EQ(bar.b, (Vec2{138.0f, y + 7.0f}));
    const auto& upper = std::get<paint::Line>(c[4]);
    const auto& lower = std::get<paint::Line>(c[5]);
    EXPECT_EQ(upper.a, (Vec2{139.0f, y - 6.0f}));
    EXPECT_EQ(upper.b, (Vec2{149.0f, y - 6.0f}));
    EXPECT_EQ(lower.a, (Vec2{139.0f, y + 6.0f}));
}

// Nodes 1 (0, 0), 2 (4, 0), 3 (8, 0); frame members 3 and 5, truss member 7; material 1,
// rectangle 1, a section 2 without bending inertia; profile 4 (section 2, material 2, Timoshenko).
Model bulk_model() {
    qv::testing::ModelBuilder b;
    b.material(qv::testing::steel(1)).material(qv::testing::steel(2, "Other"));
    b.section(qv::testing::rectangle(1, 0.2, 0.3)).section(qv::testing::generic(2, 0.01, 0.0));
    b.node(1, 0, 0).node(2, 4, 0).node(3, 8, 0);
    b.member(3, 1, 2, [](Member& m) { m.theory = BeamTheory::Timoshenko; });
    b.member(5, 2, 3, [](Member& m) {
        m.section_id = SectionId{2};
        m.theory = BeamTheory::Timoshenko;
        m.bow_imperfection = 0.01;
    });
    b.truss(7, 1, 3);
    MemberProfile p;
    p.id = MemberProfileId{4};
    p.name = "Beam";
    p.section_id = SectionId{2};
    p.material_id = MaterialId{2};
    p.default_theory = BeamTheory::Timoshenko;
    EXPECT_TRUE(b.model.add_member_profile(p));
    return std::move(b.model);
}

TEST(EndConnectionsBulk, ApplyPairSkipsMissingAndUnchangedMembers) {
    Model model = bulk_model();
    const EndReleases pinned = pair_flags(ConnectionPair::PinnedPinned);
    const EndReleases rigid = pair_flags(ConnectionPair::RigidRigid);

    // Pinned–Pinned on the truss member changes nothing and counts nothing.
    const std::uint64_t revision = model.revision();
    const std::vector<MemberId> truss{MemberId{7}};
    EXPECT_EQ(apply_pair(model, truss, Model(model), pinned), 0u);
    EXPECT_EQ(model.revision(), revision);

    // Members 3, 12 (missing) and 7: 3 becomes pin–pin, 7 a rigid frame member.
    const std::vector<MemberId> ids{MemberId{3}, MemberId{12}};
    EXPECT_EQ(apply_pair(model, ids, Model(model), pinned), 1u);
    const Member& three = **model.member_by_id(MemberId{3});
    EXPECT_EQ(three.releases, pinned);
    EXPECT_EQ(three.theory, BeamTheory::Timoshenko);  // its section bends: theory kept
    EXPECT_EQ(apply_pair(model, truss, Model(model), rigid), 1u);
    const Member& seven = **model.member_by_id(MemberId{7});
    EXPECT_EQ(seven.member_type, MemberType::Frame2d);
    EXPECT_EQ(seven.releases, rigid);

    // A section without bending inertia: pinned at both ends it is an axial bar, so the theory
    // returns to Euler–Bernoulli and the bow to 0.
    const std::vector<MemberId> five{MemberId{5}};
    EXPECT_EQ(apply_pair(model, five, Model(model), pinned), 1u);
    const Member& m5 = **model.member_by_id(MemberId{5});
    EXPECT_EQ(m5.theory, BeamTheory::EulerBernoulli);
    EXPECT_EQ(m5.bow_imperfection, 0.0);
    EXPECT_EQ(model.revision(), revision + 3);
}

TEST(EndConnectionsBulk, ApplyProfile) {
    Model model = bulk_model();
    const std::vector<MemberId> ids{MemberId{3}, MemberId{7}, MemberId{99}};
    EXPECT_EQ(apply_profile(model, ids, Model(model), MemberProfileId{4}), 2u);
    const Member& three = **model.member_by_id(MemberId{3});
    EXPECT_EQ(three.profile_id, MemberProfileId{4});
    EXPECT_EQ(three.section_id, SectionId{2});
    EXPECT_EQ(three.material_id, MaterialId{2});
    EXPECT_EQ(three.theory, BeamTheory::Timoshenko);
    const Member& seven = **model.member_by_id(MemberId{7});
    EXPECT_EQ(seven.theory, BeamTheory::EulerBernoulli);  // a truss member, whatever the default
    EXPECT_EQ(seven.section_id, SectionId{2});

    // Again: nothing changes, nothing is counted.
    const std::uint64_t revision = model.revision();
    EXPECT_EQ(apply_profile(model, ids, Model(model), MemberProfileId{4}), 0u);
    EXPECT_EQ(model.revision(), revision);

    // A profile the snapshot lacks only clears the reference.
    EXPECT_EQ(apply_profile(model, ids, Model(model), MemberProfileId{8}), 2u);
    EXPECT_EQ((**model.member_by_id(MemberId{3})).profile_id, std::nullopt);
    EXPECT_EQ((**model.member_by_id(MemberId{3})).section_id, SectionId{2});
}

TEST(EndConnectionsBulk, AnUntouchedNaNBowIsNoChange) {
    Model model = bulk_model();
    Member m = **model.member_by_id(MemberId{3});
    m.bow_imperfection = std::numeric_limits<double>::quiet_NaN();
    if (!model.replace_member(m)) GTEST_SKIP() << "the model refuses a NaN bow";
    const std::uint64_t revision = model.revision();
    const std::vector<MemberId> ids{MemberId{3}};
    EXPECT_EQ(apply_pair(model, ids, Model(model), pair_flags(ConnectionPair::RigidRigid)), 0u);
    EXPECT_EQ(apply_profile(model, ids, Model(model), MemberProfileId{8}), 0u);
    EXPECT_EQ(model.revision(), revision);
}

TEST(EndConnectionsBulk, BlockReleasesOnAMemberCopy) {
    const Model model = bulk_model();
    const EndReleases pinned = pair_flags(ConnectionPair::PinnedPinned);
    // The truss member's effective flags come back unchanged: no edit.
    Member truss = **model.member_by_id(MemberId{7});
    EXPECT_FALSE(take_block_releases(model, truss, pinned));
    EXPECT_EQ(truss.member_type, MemberType::Truss2d);
    // Other flags make it a frame member with exactly those.
    const EndReleases pin_rigid = pair_flags(ConnectionPair::PinnedRigid);
    EXPECT_TRUE(take_block_releases(model, truss, pin_rigid));
    EXPECT_EQ(truss.member_type, MemberType::Frame2d);
    EXPECT_EQ(truss.releases, pin_rigid);
    // A section without bending inertia pinned at both ends: Euler–Bernoulli, no bow.
    Member five = **model.member_by_id(MemberId{5});
    EXPECT_TRUE(take_block_releases(model, five, pinned));
    EXPECT_EQ(five.theory, BeamTheory::EulerBernoulli);
    EXPECT_EQ(five.bow_imperfection, 0.0);
    Member three = **model.member_by_id(MemberId{3});
    EXPECT_TRUE(take_block_releases(model, three, pinned));
    EXPECT_EQ(three.theory, BeamTheory::Timoshenko);
}

}  // namespace end_connections_test
}  // namespace qv::gui::panels::end_releases
