/*
 * Checks the small value types of the model: typed IDs, references to entities, error texts,
 * analysis settings and default records. A typed ID becomes an EntityRef, which adds the kind, and
 * a ModelError builds its message from such references, so the wording tested for references
 * returns in the error texts.
 */
#include "core/model/entities.hpp"
#include "core/model/model_error.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <type_traits>

namespace qv {
namespace entities_test {

// Checked at compile time: IDs of different kinds must not convert into each other, nor a bare
// number into an ID, so mixed-up arguments fail to build.
static_assert(!std::is_convertible_v<NodeId, MemberId>);
static_assert(!std::is_convertible_v<std::uint64_t, NodeId>);
// These fix the positions of the alternatives in the variants. Inserting one ahead of them shifts
// the index and stops the build.
static_assert(std::is_same_v<std::variant_alternative_t<6, SectionShape>, shape::AsymmetricI>);
static_assert(std::is_same_v<std::variant_alternative_t<11, SectionShape>, shape::BuiltUp>);
static_assert(std::is_same_v<std::variant_alternative_t<4, MemberLoadKind>, member_load::Thermal>);

// A support has no ID of its own and is named by its node. The last row is the largest 64-bit
// value, which a signed conversion would print as negative.
TEST(EntityRef, TextsByKind) {
    const struct {
        EntityRef ref;
        const char* text;
    } cases[] = {
        {EntityRef::of(NodeId{3}), "node 3"},
        {EntityRef::of(MemberId{7}), "member 7"},
        {EntityRef::of(MaterialId{2}), "material 2"},
        {EntityRef::of(SectionId{9}), "section 9"},
        {EntityRef::of(MemberProfileId{4}), "member profile 4"},
        {EntityRef::support(NodeId{5}), "support at node 5"},
        {EntityRef::of(LoadCaseId{1}), "load case 1"},
        {EntityRef::of(NodalLoadId{11}), "nodal load 11"},
        {EntityRef::of(MemberLoadId{12}), "member load 12"},
        {EntityRef::of(LoadCombinationId{18446744073709551615ull}), "load combination 18446744073709551615"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(to_string(c.ref), c.text);
    }
    EXPECT_EQ(to_string(NodeId{12}), "12");
    EXPECT_EQ(EntityRef::of(NodeId{3}), (EntityRef{EntityKind::Node, 3}));
    // Both hold the number 3; the kind alone keeps them apart.
    EXPECT_NE(EntityRef::of(NodeId{3}), EntityRef::support(NodeId{3}));
    EXPECT_LT(EntityRef::of(MemberId{9}), EntityRef::of(MaterialId{1}));  // kind first
}

TEST(ModelError, Texts) {
    const struct {
        ModelError error;
        const char* text;
    } cases[] = {
        {ModelError::already_exists(EntityRef::of(NodeId{4})), "node 4 already exists"},
        {ModelError::not_found(EntityRef::support(NodeId{5})), "support at node 5 does not exist"},
        {ModelError::in_use(EntityRef::of(MaterialId{2}), EntityRef::of(SectionId{9})),
         "material 2 cannot be removed: it is used by section 9"},
        {ModelError::degenerate_member(MemberId{6}), "member 6 has zero or non-finite length"},
        {ModelError::invalid_id(EntityKind::Node), "node 0 has invalid ID 0; IDs must be positive integers"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(to_string(c.error), c.text);
    }
    EXPECT_EQ(ModelError::degenerate_member(MemberId{6}).member(), MemberId{6});
}

TEST(AnalysisSettings, IsDefaultComparesEveryFieldExactly) {
    EXPECT_TRUE(AnalysisSettings{}.is_default());
    // Every edit starts from fresh defaults, so exactly one field differs each time.
    const auto changed = [](auto edit) {
        AnalysisSettings s;
        edit(s);
        return s.is_default();
    };
    EXPECT_FALSE(changed([](AnalysisSettings& s) { s.order = AnalysisOrder::SecondOrder; }));
    EXPECT_FALSE(changed([](AnalysisSettings& s) { s.max_iterations = 51; }));
    EXPECT_FALSE(changed([](AnalysisSettings& s) { s.member_subdivisions = 3; }));
    // The comparison has no tolerance: a change in the tenth decimal counts. The NaN below counts
    // too, since NaN equals nothing.
    EXPECT_FALSE(changed([](AnalysisSettings& s) { s.displacement_tolerance = 1.0000000001e-8; }));
    EXPECT_FALSE(changed(
        [](AnalysisSettings& s) { s.residual_tolerance = std::numeric_limits<double>::quiet_NaN(); }));
}

TEST(Defaults, RecordsStartWithTheirDefaults) {
    const LoadCase c;
    // Gravity points down the negative y axis, but a load case applies no self-weight until it is
    // asked to.
    EXPECT_EQ(c.gravity, (Vec2{0.0, -9.80665}));
    EXPECT_FALSE(c.include_self_weight);
    EXPECT_FALSE(c.category.has_value());
    const Member m;
    EXPECT_EQ(m.theory, BeamTheory::EulerBernoulli);
    EXPECT_FALSE(m.releases.any());
    EXPECT_EQ(m.bow_imperfection, 0.0);
    EXPECT_FALSE(m.profile_id.has_value());
}

}  // namespace entities_test
}  // namespace qv
