/*
 * Checks the steps that prepare a second-order run and report its failures: folding a combination
 * into one load case, turning a sway angle into horizontal loads, giving parts their initial bow,
 * and translating errors about parts into the user's members. Most tests start from the same
 * three-member frame and change only what they need. Because new loads and cases take the next
 * free ids, the expected ids follow from how many the test has added before the call.
 */
#include "analysis/second_order_setup.hpp"
#include "core/model/load_placement.hpp"

#include <gtest/gtest.h>

#include "tests/support/model_builder.hpp"

#include <cmath>
#include <numbers>

namespace qv::analysis {
namespace second_order_setup_test {

using member_load::ConcentratedForce;
using member_load::ConcentratedMoment;
using member_load::LinearlyVarying;
using member_load::PartialUniform;
using member_load::Thermal;
using member_load::Uniform;

LoadCase make_case(std::uint64_t id, const char* name) {
    LoadCase lc;
    lc.id = LoadCaseId{id};
    lc.name = name;
    return lc;
}

// Node 1 (0, 0), node 2 (4, 0), node 3 (0, 3); beam 1 from 1 to 2, column 2 from 1 to 3 (pointing
// up), truss 3 from 2 to 3. Load cases 1 and 2.
Model frame() {
    Model m;
    EXPECT_TRUE(m.add_material(Material::structural_steel(MaterialId{1})));
    EXPECT_TRUE(m.add_section(Section{shape::Rectangular{0.1, 0.2}, "R", SectionId{1}}));
    const double xy[][2] = {{0.0, 0.0}, {4.0, 0.0}, {0.0, 3.0}};
    for (std::uint64_t i = 0; i < 3; ++i) {
        Node n = qv::testing::node(i + 1, xy[i][0], xy[i][1]);
        EXPECT_TRUE(m.add_node(n));
    }
    const std::uint64_t ends[][2] = {{1, 2}, {1, 3}, {2, 3}};
    for (std::uint64_t i = 0; i < 3; ++i) {
        Member mem = qv::testing::frame_member(i + 1, ends[i][0], ends[i][1]);
        // The truss is there for the bow and subdivision tests, where it must be treated
        // differently from the two frame members.
        if (i == 2) {
            mem.member_type = MemberType::Truss2d;
        }
        EXPECT_TRUE(m.add_member(mem));
    }
    EXPECT_TRUE(m.add_load_case(make_case(1, "Dead")));
    EXPECT_TRUE(m.add_load_case(make_case(2, "Live")));
    return m;
}

void add_nodal(Model& m, std::uint64_t id, std::uint64_t lc, std::uint64_t node, double fx, double fy,
               double mz) {
    // A failed ASSERT leaves only this helper, not the calling test, so the test would carry on
    // without the load.
    ASSERT_TRUE(m.add_nodal_load(NodalLoad{NodalLoadId{id}, LoadCaseId{lc}, NodeId{node}, fx, fy, mz}));
}

void add_member_load(Model& m, std::uint64_t id, std::uint64_t lc, std::uint64_t member,
                     LoadCoordinateSystem system, MemberLoadKind kind) {
    ASSERT_TRUE(
        m.add_member_load(MemberLoad{MemberLoadId{id}, LoadCaseId{lc}, MemberId{member}, system, kind}));
}

// Returns the loads in the order of the model's container. The tests index into the result, so
// they depend on that order being ascending by id, with added loads after the original ones.
std::vector<MemberLoad> member_loads_of(const Model& m, LoadCaseId lc) {
    std::vector<MemberLoad> out;
    for (const auto& [id, load] : m.member_loads()) {
        if (load.load_case_id == lc) {
            out.push_back(load);
        }
    }
    return out;
}

std::vector<NodalLoad> nodal_loads_of(const Model& m, LoadCaseId lc) {
    std::vector<NodalLoad> out;
    for (const auto& [id, load] : m.nodal_loads()) {
        if (load.load_case_id == lc) {
            out.push_back(load);
        }
    }
    return out;
}

TEST(CombinationLoadCase, HoldsTheFactoredLoadsOfEveryTerm) {
    Model m = frame();
    // Has the id of a case that frame() already added, so it must go in through replace_load_case.
    LoadCase dead = make_case(1, "Dead");
    dead.include_self_weight = true;
    dead.support_displacements[NodeId{1}] = {0.001, -0.002, 0.0};
    dead.sway_imperfection = 0.01;
    ASSERT_TRUE(m.replace_load_case(dead));
    LoadCase live = make_case(2, "Live");
    live.include_self_weight = true;
    live.support_displacements[NodeId{2}] = {0.0, 0.0, 0.003};
    ASSERT_TRUE(m.replace_load_case(live));
    add_nodal(m, 1, 1, 2, 1.0, -2.0, 3.0);
    add_member_load(m, 1, 2, 1, LoadCoordinateSystem::Local, LinearlyVarying{0.5, 3.0, 1.0, 2.0, 3.0, 4.0});
    add_member_load(m, 2, 1, 2, LoadCoordinateSystem::GlobalProjected, Thermal{10.0, 5.0});
    add_member_load(m, 3, 1, 1, LoadCoordinateSystem::Global, ConcentratedMoment{1.0, 7.0});
    LoadCombination combo;
    combo.id = LoadCombinationId{4};
    combo.name = "ULS";
    // Case 1 appears twice on purpose. Its loads must be taken once per term, with 1.35 and again
    // with 2.0, while its support displacements add up to a factor of 3.35.
    combo.factors = {{LoadCaseId{1}, 1.35}, {LoadCaseId{2}, 1.5}, {LoadCaseId{1}, 2.0}};
    combo.sway_imperfection = 0.005;
    ASSERT_TRUE(m.add_load_combination(combo));

    const auto id = combination_load_case(m, LoadCombinationId{4});
    ASSERT_TRUE(id);
    EXPECT_EQ(*id, LoadCaseId{3});
    const LoadCase& c = *m.load_case_by_id(*id).value();
    EXPECT_EQ(c.name, "ULS (combined)");
    EXPECT_FALSE(c.description);
    EXPECT_FALSE(c.category);
    EXPECT_TRUE(c.active);
    // Neither the 0.01 of case 1 nor the 0.005 of the combination is stored on the new case. Sway
    // loads come from add_sway_imperfection, which is handed its angle separately.
    EXPECT_EQ(c.sway_imperfection, 0.0);
    EXPECT_TRUE(c.include_self_weight);
    EXPECT_EQ(c.gravity.x, 0.0);
    // The factors of self-weight are folded into the gravity vector: 4.85 · 9.80665 ≈ 47.56
    // downwards. This is why the self-weight flag has to be on for the new case.
    EXPECT_DOUBLE_EQ(c.gravity.y, -(1.35 + 1.5 + 2.0) * 9.80665);
    ASSERT_EQ(c.support_displacements.size(), 2u);
    EXPECT_DOUBLE_EQ(c.support_displacements.at(NodeId{1}).ux, 3.35 * 0.001);
    EXPECT_DOUBLE_EQ(c.support_displacements.at(NodeId{1}).uy, -3.35 * 0.002);
    // Node 2 is displaced in case 2 alone, so just the factor 1.5 applies.
    EXPECT_DOUBLE_EQ(c.support_displacements.at(NodeId{2}).rz, 1.5 * 0.003);

    // Per term in order: nodal loads, then member loads, each of its case in ascending id.
    const auto nodal = nodal_loads_of(m, *id);
    // The single nodal load of case 1 appears once for each of its two terms. Case 2 has no nodal
    // loads and contributes nothing here.
    ASSERT_EQ(nodal.size(), 2u);
    EXPECT_EQ(nodal[0].id, NodalLoadId{2});
    EXPECT_EQ(nodal[0].node_id, NodeId{2});
    EXPECT_DOUBLE_EQ(nodal[0].fy, -2.0 * 1.35);
    EXPECT_DOUBLE_EQ(nodal[1].mz, 3.0 * 2.0);
    const auto member = member_loads_of(m, *id);
    // Two loads from case 1, one from case 2, then the same two from case 1 again. Three member
    // loads existed before, so the first new id is 4.
    ASSERT_EQ(member.size(), 5u);
    EXPECT_EQ(member[0].id, MemberLoadId{4});
    EXPECT_EQ(member[0].coordinate_system, LoadCoordinateSystem::GlobalProjected);
    EXPECT_EQ(member[0].kind, MemberLoadKind(Thermal{13.5, 6.75}));
    // Factors scale the intensity, here 7 · 1.35, and leave the position 1.0 alone. The same holds
    // for the range 0.5 to 3.0 of the varying load below.
    EXPECT_EQ(member[1].kind, MemberLoadKind(ConcentratedMoment{1.0, 7.0 * 1.35}));
    EXPECT_EQ(member[2].member_id, MemberId{1});
    EXPECT_EQ(member[2].kind, MemberLoadKind(LinearlyVarying{0.5, 3.0, 1.5, 3.0, 4.5, 6.0}));
    EXPECT_EQ(member[3].kind, MemberLoadKind(Thermal{20.0, 10.0}));
    EXPECT_EQ(member[4].kind, MemberLoadKind(ConcentratedMoment{1.0, 14.0}));
}

TEST(CombinationLoadCase, WithoutTermsIsEmptyAndMissingPartsAreErrors) {
    Model m = frame();
    LoadCombination empty;
    empty.id = LoadCombinationId{1};
    empty.name = "none";
    ASSERT_TRUE(m.add_load_combination(empty));
    const auto id = combination_load_case(m, LoadCombinationId{1});
    ASSERT_TRUE(id);
    const LoadCase& c = *m.load_case_by_id(*id).value();
    EXPECT_FALSE(c.include_self_weight);
    // With no terms nothing is summed, so gravity must come out as zero and not as the default of
    // a new load case.
    EXPECT_EQ(c.gravity, (Vec2{0.0, 0.0}));
    EXPECT_TRUE(c.support_displacements.empty());
    EXPECT_TRUE(nodal_loads_of(m, *id).empty());

    // Taken before the failing calls, to show that they leave no partly built load case behind.
    // Only the load cases are compared at the end, since the broken combination is added after
    // this copy.
    const Model before = m;
    auto missing = combination_load_case(m, LoadCombinationId{9});
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error(), ModelError::not_found(EntityRef::of(LoadCombinationId{9})));
    LoadCombination broken;
    broken.id = LoadCombinationId{2};
    // The first term is valid and the second names a case that does not exist, so the failure
    // occurs after a usable term. The error names the missing case, not the combination.
    broken.factors = {{LoadCaseId{1}, 1.0}, {LoadCaseId{8}, 1.0}};
    ASSERT_TRUE(m.add_load_combination(broken));
    missing = combination_load_case(m, LoadCombinationId{2});
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error(), ModelError::not_found(EntityRef::of(LoadCaseId{8})));
    EXPECT_EQ(m.load_cases(), before.load_cases());
}

TEST(SwayImperfection, AddsHorizontalLoadsOfTheVerticalComponents) {
    struct Case {
        const char* name;
        std::uint64_t member;  // 1 horizontal, 2 vertical pointing up
        LoadCoordinateSystem system;
        MemberLoadKind kind;
        std::optional<MemberLoadKind> sway;  // in global axes
    };
    const double phi = 0.005;
    const auto G = LoadCoordinateSystem::Global;
    const auto L = LoadCoordinateSystem::Local;
    const auto P = LoadCoordinateSystem::GlobalProjected;
    // The expected horizontal load is −φ times the vertical component, so 10e3 downwards gives
    // 0.005 · 10e3 = 50. Local loads are first turned into global axes: on the upright column the
    // local axial direction is vertical and the transverse one horizontal. A projected distributed
    // load on the column acts on a horizontal length of zero and so gives no sway, while a
    // concentrated force is not reduced by projection.
    const std::vector<Case> cases = {
        {"global uniform", 1, G, Uniform{0.0, -10e3}, Uniform{50.0, 0.0}},
        {"local transverse on a column", 2, L, Uniform{0.0, -10e3}, Uniform{0.0, 0.0}},
        {"local axial on a column", 2, L, Uniform{-10e3, 0.0}, Uniform{50.0, 0.0}},
        {"projected on a column", 2, P, PartialUniform{0.5, 1.0, 0.0, -10e3},
         PartialUniform{0.5, 1.0, 0.0, 0.0}},
        {"projected on a beam", 1, P, PartialUniform{0.5, 1.0, 0.0, -10e3},
         PartialUniform{0.5, 1.0, 50.0, 0.0}},
        {"linear", 1, G, LinearlyVarying{0.0, 2.0, 0.0, -2e3, 0.0, -4e3},
         LinearlyVarying{0.0, 2.0, 10.0, 0.0, 20.0, 0.0}},
        {"force projected is global", 2, P, ConcentratedForce{1.0, 0.0, -1e3},
         ConcentratedForce{1.0, 5.0, 0.0}},
        {"local force on a column", 2, L, ConcentratedForce{1.0, -1e3, 0.0},
         ConcentratedForce{1.0, 5.0, 0.0}},
        {"thermal", 1, G, Thermal{10.0, 0.0}, std::nullopt},
        {"moment", 1, G, ConcentratedMoment{1.0, 5.0}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh frame per row keeps the ids predictable: the given load is 1 and its sway load
        // 2.
        Model m = frame();
        add_member_load(m, 1, 1, c.member, c.system, c.kind);
        ASSERT_TRUE(add_sway_imperfection(m, LoadCaseId{1}, phi));
        const auto loads = member_loads_of(m, LoadCaseId{1});
        // Distributed loads without a vertical part still get a sway load, with zero values.
        // Thermal loads and moments have no force to tilt and get none.
        ASSERT_EQ(loads.size(), c.sway ? 2u : 1u);
        if (c.sway) {
            EXPECT_EQ(loads[1].id, MemberLoadId{2});
            EXPECT_EQ(loads[1].member_id, MemberId{c.member});
            EXPECT_EQ(loads[1].coordinate_system, LoadCoordinateSystem::Global);
            const auto& got = loads[1].kind;
            const auto& want = *c.sway;
            // Must be fatal: the loop below runs over the components of one load and indexes the
            // other, which is valid only when both are of the same kind.
            ASSERT_EQ(got.index(), want.index());
            // Components compared with a tolerance: cos of a vertical member is not exactly 0.
            const auto a = member_load::components(got);
            const auto b = member_load::components(want);
            for (std::size_t i = 0; i < a.size(); ++i) {
                EXPECT_NEAR(a[i].value, b[i].value, 1e-9) << a[i].name;
            }
        }
    }
}

TEST(SwayImperfection, NodalLoadsAndGravity) {
    Model m = frame();
    LoadCase dead = make_case(1, "Dead");
    dead.gravity = {0.5, -9.81};
    ASSERT_TRUE(m.replace_load_case(dead));
    add_nodal(m, 1, 1, 2, 0.0, -100e3, 0.0);
    add_nodal(m, 2, 1, 3, 7.0, 0.0, 3.0);   // no vertical force: no sway load
    add_nodal(m, 3, 2, 3, 0.0, -1.0, 0.0);  // another case
    ASSERT_TRUE(add_sway_imperfection(m, LoadCaseId{1}, 0.005));
    const auto nodal = nodal_loads_of(m, LoadCaseId{1});
    ASSERT_EQ(nodal.size(), 3u);
    // The horizontal force is 0.005 · 100e3 = 500 in the positive direction, since the load points
    // down. Its id is 4 because ids are shared across load cases, and the moment is not copied.
    EXPECT_EQ(nodal[2], (NodalLoad{NodalLoadId{4}, LoadCaseId{1}, NodeId{2}, 500.0, 0.0, 0.0}));
    // The sway share 0.005 · 9.81 = 0.04905 is added to the horizontal gravity already present,
    // not put in its place.
    EXPECT_DOUBLE_EQ(m.load_case_by_id(LoadCaseId{1}).value()->gravity.x, 0.5 + 0.005 * 9.81);
    EXPECT_EQ(m.load_case_by_id(LoadCaseId{1}).value()->gravity.y, -9.81);
    EXPECT_EQ(nodal_loads_of(m, LoadCaseId{2}).size(), 1u);

    const Model before = m;
    // A zero angle must leave the whole model equal, without adding loads of zero size.
    ASSERT_TRUE(add_sway_imperfection(m, LoadCaseId{1}, 0.0));
    EXPECT_EQ(m, before);
}

TEST(BowImperfections, HalfSineOverTheParts) {
    Model m = frame();
    // The truss gets a bow too, so the test can show that it is ignored.
    for (const std::uint64_t id : {1, 3}) {
        Member mem = *m.member_by_id(MemberId{id}).value();
        mem.bow_imperfection = 0.02;
        ASSERT_TRUE(m.replace_member(mem));
    }
    // Beam 1 (4 m) in 4 parts, column 2 without bow, truss 3 with a bow that does not count.
    const refine::MemberPartMap four = {{MemberId{1}, {MemberId{1}, MemberId{4}, MemberId{5}, MemberId{6}}},
                                        {MemberId{2}, {MemberId{2}}},
                                        {MemberId{3}, {MemberId{3}}}};
    auto bows = bow_imperfections(m, four);
    ASSERT_TRUE(bows);
    ASSERT_EQ(bows->size(), 4u);
    const double e0 = 0.02, L = 4.0, pi = std::numbers::pi;
    const MemberId ids[] = {MemberId{1}, MemberId{4}, MemberId{5}, MemberId{6}};
    for (int k = 0; k < 4; ++k) {
        // The six values follow the order of a part's end displacements: axial, transverse and
        // slope at the start, then at the end. For k = 1 the start offset is 0.02 · sin 45° ≈
        // 0.01414 and the slope 0.02 · π/4 · cos 45° ≈ 0.0111.
        const auto& w = bows->at(ids[k]);
        EXPECT_EQ(w[0], 0.0);
        EXPECT_EQ(w[3], 0.0);
        EXPECT_NEAR(w[1], e0 * std::sin(pi * k / 4.0), 1e-15);
        EXPECT_NEAR(w[2], e0 * pi / L * std::cos(pi * k / 4.0), 1e-15);
        EXPECT_NEAR(w[4], e0 * std::sin(pi * (k + 1) / 4.0), 1e-15);
        EXPECT_NEAR(w[5], e0 * pi / L * std::cos(pi * (k + 1) / 4.0), 1e-15);
    }
    // Neighbouring parts must agree exactly at their shared joint, here mid-span, or the initial
    // shape would have a step.
    EXPECT_EQ(bows->at(MemberId{4})[4], bows->at(MemberId{5})[1]);

    // The truss is absent from this map although it has a bow, and the call still succeeds, so
    // trusses are skipped before their parts are looked up.
    const refine::MemberPartMap whole = {{MemberId{1}, {MemberId{1}}}, {MemberId{2}, {MemberId{2}}}};
    bows = bow_imperfections(m, whole);
    ASSERT_TRUE(bows);
    const auto& w = bows->at(MemberId{1});
    EXPECT_EQ(w[1], 0.0);
    EXPECT_EQ(w[2], e0 * (pi / L));
    // A tolerance is needed because the sine of the rounded π is about 1.2e-16, not zero.
    EXPECT_NEAR(w[4], 0.0, 1e-17);
    EXPECT_EQ(w[5], e0 * (pi / L) * std::cos(pi));

    // Beam 1 has a bow but no parts here, which is an error. Column 2 alone would pass.
    const refine::MemberPartMap without_beam = {{MemberId{2}, {MemberId{2}}}};
    const auto missing = bow_imperfections(m, without_beam);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error(), ModelError::not_found(EntityRef::of(MemberId{1})));
}

TEST(SecondOrderError, PartsAreReportedAtTheUserMember) {
    // Only the part map matters for these errors, so the model is left empty. Member 7 holds parts
    // 7, 8 and 9.
    const refine::SubdividedModel parts{
        {{MemberId{3}, {MemberId{3}}}, {MemberId{7}, {MemberId{7}, MemberId{8}, MemberId{9}}}}, Model{}};
    const AnalysisTarget target = AnalysisTarget::load_case(LoadCaseId{2});
    // Passes an error through the translation and returns the member it names afterwards, or
    // nothing if it names none.
    const auto member_of = [&](FemError e) -> std::optional<MemberId> {
        const AnalysisError a = second_order_error(target, parts, std::move(e));
        const auto* fem = std::get_if<AnalysisError::Fem>(&a.detail);
        EXPECT_TRUE(fem && fem->target == target);
        if (const auto* t = fem->error.get_if<FemError::TangentNotPositiveDefinite>()) {
            return t->member;
        }
        if (const auto* el = fem->error.get_if<FemError::Element>()) {
            return el->member;
        }
        return std::nullopt;
    };
    EXPECT_EQ(member_of(FemError::TangentNotPositiveDefinite{3, MemberId{9}}), MemberId{7});
    EXPECT_EQ(member_of(FemError::TangentNotPositiveDefinite{3, std::nullopt}), std::nullopt);
    EXPECT_EQ(member_of(FemError::Element{MemberId{8}, ElementError::ReleaseMechanism{}}), MemberId{7});
    // An id that belongs to no listed part is kept as it is.
    EXPECT_EQ(member_of(FemError::Element{MemberId{42}, ElementError::ReleaseMechanism{}}), MemberId{42});
    // Errors of other kinds pass through unchanged, even when they mention a part: 8 is not turned
    // into 7 here.
    const FemError other = FemError::NotFound{EntityRef::of(MemberId{8})};
    const AnalysisError a = second_order_error(target, parts, other);
    EXPECT_EQ(std::get<AnalysisError::Fem>(a.detail).error, other);
}

// The subdivision's nodes are never named by their ids: a singular stiffness lists their dofs at
// their member and position, and the diagnostic points at that member.
TEST(SecondOrderError, ASingularStiffnessNamesInnerNodesByMemberAndPosition) {
    Model m = frame();
    const auto refined = refine::subdivide_model(m, 4);
    ASSERT_TRUE(refined);
    const std::map<NodeId, FemError::InnerNode> inner = inner_nodes(*refined);
    // Beam 1 (4 m) and column 2 (3 m) get three inner nodes each; the truss stays whole.
    ASSERT_EQ(inner.size(), 6u);
    const std::vector<MemberId>& beam = refined->parts.at(MemberId{1});
    // The end of the second of four 1 m parts, so it lies at x = 2.0 on the beam. The column's
    // first part ends at 3/4 = 0.75.
    const NodeId beam_second = (*refined->model.member_by_id(beam[1]))->end_node;
    EXPECT_EQ(inner.at(beam_second), (FemError::InnerNode{MemberId{1}, 2.0}));
    const std::vector<MemberId>& column = refined->parts.at(MemberId{2});
    const NodeId column_first = (*refined->model.member_by_id(column[0]))->end_node;
    EXPECT_EQ(inner.at(column_first), (FemError::InnerNode{MemberId{2}, 0.75}));

    const AnalysisTarget target = AnalysisTarget::load_case(LoadCaseId{1});
    // Mixes a node of the user with two inner nodes, so the message has to use both forms of
    // naming in one list.
    const FemError singular = FemError::Singular{
        {DofRef{NodeId{2}, Dof::Ux}, DofRef{column_first, Dof::Uy}, DofRef{beam_second, Dof::Rz}},
        "near-zero pivot during factorization",
        true};
    const AnalysisError a = second_order_error(target, *refined, singular);
    EXPECT_EQ(
        a.display(),
        "load case 1: FEM002: the stiffness matrix is singular or nearly singular (near-zero pivot during "
        "factorization). Likely an unrestrained or mechanism motion involving Ux of node 2, Uy of member 2 "
        "at x = 0.750 m, Rz of member 1 at x = 2.000 m.");
    const std::vector<Diagnostic> d = a.to_diagnostics();
    ASSERT_EQ(d.size(), 1u);
    // The first listed degree of freedom decides the entity: a user node is named directly, while
    // an inner node, as in the next check, leads to its member.
    EXPECT_EQ(d[0].entity, EntityRef::of(NodeId{2}));
    const FemError inner_first =
        FemError::Singular{{DofRef{column_first, Dof::Uy}}, "near-zero pivot during factorization", true};
    EXPECT_EQ(second_order_error(target, *refined, inner_first).to_diagnostics()[0].entity,
              EntityRef::of(MemberId{2}));
}

TEST(LargeRotationWarning, OnlyStrictlyAboveTheLimit) {
    EXPECT_FALSE(large_rotation_warning(0.1, MemberId{1}));
    // Every ordered comparison with NaN is false, so a limit test written as "greater than" gives
    // no warning for it.
    EXPECT_FALSE(large_rotation_warning(std::nan(""), MemberId{1}));
    // Just above the limit, so the message prints 0.100 after rounding to three decimals and looks
    // equal to the limit it exceeds.
    const auto w = large_rotation_warning(0.1001, MemberId{4});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->code, DiagnosticCode::Fem105);
    EXPECT_EQ(w->severity, DiagnosticSeverity::Warning);
    EXPECT_EQ(w->entity, EntityRef::of(MemberId{4}));
    EXPECT_EQ(
        w->message,
        "A rotation of 0.100 rad exceeds the 0.1 rad limit of second-order theory (moderate rotations); the "
        "results are outside its validity.");
}

}  // namespace second_order_setup_test
}  // namespace qv::analysis
