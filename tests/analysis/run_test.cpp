/*
 * Runs whole first-order analyses on a one-member beam and compares them with closed-form beam
 * theory. The fixture builds the model, the tests add loads through uniform and tip, and run takes
 * the requested load cases and combinations and returns results keyed by id, or an error. Further
 * tests cover repeated requests, a combination built on an unrequested case, and errors that name
 * their target. The last test calls the equilibrium check directly with hand-written reactions.
 */
#include "analysis/run.hpp"

#include "analysis/equilibrium.hpp"
#include "core/model/model.hpp"
#include "fem/recovery.hpp"
#include "tests/support/model_builder.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace qv::analysis {
namespace run_test {

constexpr double kE = 2.1e11;
constexpr double kB = 0.1, kH = 0.2;
// 0.1 × 0.2³ / 12 ≈ 6.667e-5 m⁴, which makes EI = 1.4e7 N·m² in the expected deflections below.
const double kI = kB * kH * kH * kH / 12.0;

// A horizontal beam 0 → L on nodes 1 and 2, supported as asked; load case 1 (active),
// load case 2 (inactive), combination 1 = 1.5 × case 2.
struct Beam {
    Model model;

    explicit Beam(double length, bool cantilever) {
        testing::ModelBuilder b;
        b.material(testing::steel(1, "S", 0.0)).section(testing::rectangle(1, kB, kH));
        b.node(1, 0.0, 0.0).node(2, length, 0.0).member(1, 1, 2);
        // The flags hold x, y and rotation. Node 1 is clamped for a cantilever and pinned
        // otherwise; the simple beam then needs the roller at node 2, which leaves x free so that
        // the beam is statically determinate.
        b.support(1, true, true, cantilever);
        if (!cantilever) b.support(2, false, true, false);
        b.load_case(1, [](LoadCase& c) { c.name = "G"; });
        b.load_case(2, [](LoadCase& c) {
            c.name = "Q";
            c.active = false;
        });
        b.combination(1, "ULS", {{LoadCaseId{2}, 1.5}});
        model = std::move(b.model);
    }

    void uniform(LoadCaseId lc, double qy) {
        MemberLoad l;
        // Asking the model for the next id lets a test add several loads without tracking ids.
        l.id = model.next_member_load_id();
        l.load_case_id = lc;
        l.member_id = MemberId{1};
        l.coordinate_system = LoadCoordinateSystem::Global;
        // The load is in global axes, so a negative qy acts downward whatever the member's
        // direction.
        l.kind = member_load::Uniform{0.0, qy};
        ASSERT_TRUE(model.add_member_load(l));
    }

    void tip(LoadCaseId lc, double fy) {
        NodalLoad l;
        l.id = model.next_nodal_load_id();
        l.load_case_id = lc;
        l.node_id = NodeId{2};
        l.fy = fy;
        ASSERT_TRUE(model.add_nodal_load(l));
    }
};

const LoadCaseId kCase1{1};
const LoadCaseId kCase2{2};
const LoadCombinationId kCombo{1};

TEST(FirstOrderRun, SimplySupportedBeamUnderUniformLoad) {
    Beam beam(6.0, false);
    beam.uniform(kCase1, -10000.0);
    const LoadCaseId cases[] = {kCase1};
    const auto run_result = run(beam.model, cases, {});
    ASSERT_TRUE(run_result) << run_result.error().display();
    const CaseResults& r = run_result->load_cases.at(kCase1);
    EXPECT_TRUE(r.equilibrium.passed());
    EXPECT_EQ(r.model_revision, beam.model.revision());
    EXPECT_EQ(r.order, AnalysisOrder::FirstOrder);
    // Half the applied load, 10,000 × 6 / 2. No self-weight enters, or the reactions would be
    // larger.
    EXPECT_NEAR(*r.support_reactions.at(NodeId{1}).fy, 30000.0, 1e-6);
    EXPECT_NEAR(*r.support_reactions.at(NodeId{2}).fy, 30000.0, 1e-6);
    const MemberDiagrams& d = r.member_diagrams.at(MemberId{1});
    EXPECT_NEAR(*d.moment.value_at(3.0), 10000.0 * 36.0 / 8.0, 1e-6);  // sagging positive
    EXPECT_GT(r.member_end_forces.at(MemberId{1}).v_start, 0.0);
    const PiecewisePolynomial dm = d.moment.derivative();
    // Equilibrium requires dM/dx = V, which ties the signs of the two diagrams together. The
    // points include x = 0 and one close to the far end.
    for (double x : {0.0, 1.3, 3.0, 5.9}) EXPECT_NEAR(*dm.value_at(x), *d.shear.value_at(x), 1e-6);
    const MemberEndForces& f = r.member_end_forces.at(MemberId{1});
    // The diagrams and the end forces are separate results, so a sign or recovery slip in one of
    // them shows up as a mismatch here.
    EXPECT_NEAR(d.moment.start_value(), f.m_start, 1e-6);
    EXPECT_NEAR(d.moment.end_value(), f.m_end, 1e-6);
    EXPECT_NEAR(d.shear.end_value(), f.v_end, 1e-6);
    // Mid-span deflection 5qL⁴/(384EI), downward.
    const double expected = -5.0 * 10000.0 * std::pow(6.0, 4) / (384.0 * kE * kI);
    // The expected value is about -12.05 mm. The end nodes do not move vertically, so this sag can
    // only come from the load between them, beyond what interpolating the end displacements gives.
    EXPECT_NEAR(r.member_deflections.at(MemberId{1}).local_displacement_at(3.0).second, expected,
                1e-9 * std::fabs(expected) + 1e-12);
}

TEST(FirstOrderRun, CantileverTipLoad) {
    Beam beam(3.0, true);
    beam.tip(kCase1, -5000.0);
    const LoadCaseId cases[] = {kCase1};
    const auto result = run(beam.model, cases, {});
    ASSERT_TRUE(result) << result.error().display();
    const CaseResults& r = result->load_cases.at(kCase1);
    // PL³ / (3EI) = 5,000 × 27 / 4.2e7, about 3.2 mm downward. The next two checks read it from
    // the node and from the end of the member's curve, which have to meet.
    const double tip = -5000.0 * 27.0 / (3.0 * kE * kI);
    EXPECT_NEAR(*r.node_displacements.at(NodeId{2}).uy, tip, 1e-9 * std::fabs(tip));
    EXPECT_NEAR(r.member_deflections.at(MemberId{1}).local_displacement_at(3.0).second, tip,
                1e-9 * std::fabs(tip));
    // The clamp resists the tip load with 5,000 × 3 = 15,000 N·m; a positive value is
    // counter-clockwise.
    EXPECT_NEAR(*r.support_reactions.at(NodeId{1}).mz, 15000.0, 1e-6);
    EXPECT_EQ(r.node_displacements.at(NodeId{1}).rz, 0.0);  // restrained, so present and zero
}

TEST(FirstOrderRun, CombinationSolvesUnrequestedCasesWithoutResultsOfTheirOwn) {
    Beam beam(6.0, false);
    beam.uniform(kCase2, -2000.0);
    // Repeated ids are allowed and collapse into one result each, as the sizes below show.
    const LoadCaseId cases[] = {kCase1, kCase1};
    const LoadCombinationId combos[] = {kCombo, kCombo};
    const auto result = run(beam.model, cases, combos);
    ASSERT_TRUE(result) << result.error().display();
    EXPECT_EQ(result->load_cases.size(), 1u);
    // Case 2 is solved only to feed the combination; giving it results of its own would report a
    // case nobody asked for.
    EXPECT_FALSE(result->load_cases.contains(kCase2));
    ASSERT_EQ(result->combinations.size(), 1u);
    const CaseResults& c = result->combinations.at(kCombo);
    EXPECT_EQ(c.target, AnalysisTarget::combination(kCombo));
    // Case 2 gives 2,000 × 6 / 2 = 6,000 at each support, and the factor 1.5 makes it 9,000. Its
    // inactive flag does not keep it out of the combination.
    EXPECT_NEAR(*c.support_reactions.at(NodeId{1}).fy, 1.5 * 6000.0, 1e-6);
    EXPECT_TRUE(c.equilibrium.passed());
    EXPECT_EQ(c.warnings, result->load_cases.at(kCase1).warnings);
}

// Without combinations every case is solved before its results are built (the factor freed in
// between); with one, case by case. Both give the same results.
TEST(FirstOrderRun, CaseResultsDoNotDependOnACombinationBeingRequested) {
    Beam beam(6.0, true);
    beam.uniform(kCase1, -3000.0);
    beam.tip(kCase2, -1500.0);
    // Requested out of id order, and including the inactive case 2, which is solved all the same
    // when named directly.
    const LoadCaseId cases[] = {kCase2, kCase1};
    const LoadCombinationId combos[] = {kCombo};
    const auto alone = run(beam.model, cases, {});
    const auto with_combination = run(beam.model, cases, combos);
    ASSERT_TRUE(alone && with_combination);
    ASSERT_EQ(alone->load_cases.size(), 2u);
    for (LoadCaseId id : cases) {
        const CaseResults& a = alone->load_cases.at(id);
        const CaseResults& b = with_combination->load_cases.at(id);
        EXPECT_EQ(a.target, b.target);
        for (const auto& [node, d] : a.node_displacements) {
            // Exact equality on purpose: both routes have to do the same arithmetic, so a
            // tolerance would hide a difference between them.
            EXPECT_EQ(d.ux, b.node_displacements.at(node).ux);
            EXPECT_EQ(d.uy, b.node_displacements.at(node).uy);
            EXPECT_EQ(d.rz, b.node_displacements.at(node).rz);
        }
        EXPECT_EQ(a.member_diagrams.at(MemberId{1}).moment, b.member_diagrams.at(MemberId{1}).moment);
        EXPECT_EQ(a.member_deflections.at(MemberId{1}).v, b.member_deflections.at(MemberId{1}).v);
        EXPECT_EQ(*a.support_reactions.at(NodeId{1}).mz, *b.support_reactions.at(NodeId{1}).mz);
        EXPECT_EQ(a.equilibrium.relative_force, b.equilibrium.relative_force);
    }
    // Agreement alone would not catch both routes being wrong, so one value is checked against PL³
    // / (3EI), about 7.7 mm.
    EXPECT_NEAR(*alone->load_cases.at(kCase2).node_displacements.at(NodeId{2}).uy,
                -1500.0 * 216.0 / (3.0 * kE * kI), 1e-9);
}

TEST(FirstOrderRun, FailuresNameTheirTarget) {
    // A mechanism with nothing to solve still factorises and fails without a target.
    Beam loose(6.0, false);
    Support roller;
    roller.uy = true;
    // This replaces the pin at node 1, so both supports now hold only the vertical direction and
    // the beam is free to slide sideways.
    loose.model.set_support(NodeId{1}, roller);
    const auto empty = run_with_order(loose.model, {}, {}, AnalysisOrder::FirstOrder);
    if (!empty) {
        const auto* fem = std::get_if<AnalysisError::Fem>(&empty.error().detail);
        const auto* invalid = std::get_if<AnalysisError::ModelInvalid>(&empty.error().detail);
        // Either refusal is accepted at this point; the target and code are checked only when the
        // failure comes from the engine.
        ASSERT_TRUE(fem || invalid) << empty.error().display();
        if (fem) {
            EXPECT_FALSE(fem->target);
            EXPECT_EQ(empty.error().to_diagnostics()[0].code, DiagnosticCode::Fem002);
        }
    } else {
        ADD_FAILURE() << "a horizontal mechanism must not solve";
    }
    // With cases to solve, the failed factorisation is the first case's.
    loose.tip(kCase2, -1e3);
    const LoadCaseId both[] = {kCase1, kCase2};
    const auto cases = run_with_order(loose.model, both, {}, AnalysisOrder::FirstOrder);
    ASSERT_FALSE(cases);
    if (const auto* fem = std::get_if<AnalysisError::Fem>(&cases.error().detail)) {
        EXPECT_EQ(fem->target, AnalysisTarget::load_case(kCase1));
        ASSERT_TRUE(std::holds_alternative<AnalysisError::Fem>(empty.error().detail));
        // Apart from the target, the error must be the same one as in the run with nothing to
        // solve.
        EXPECT_EQ(fem->error, std::get<AnalysisError::Fem>(empty.error().detail).error);
    }

    Beam missing(6.0, false);
    // An unknown id is refused as an invalid model, with a message that names the requested case,
    // rather than skipped.
    const LoadCaseId absent[] = {LoadCaseId{7}};
    const auto refused = run(missing.model, absent, {});
    ASSERT_FALSE(refused);
    ASSERT_TRUE(std::holds_alternative<AnalysisError::ModelInvalid>(refused.error().detail));
    EXPECT_NE(refused.error().to_diagnostics().front().message.find("Load case 7 was requested"),
              std::string::npos);

    Beam sound(6.0, false);
    // On a sound model, an empty request succeeds with empty results.
    const auto nothing = run(sound.model, {}, {});
    ASSERT_TRUE(nothing) << nothing.error().display();
    EXPECT_TRUE(nothing->load_cases.empty() && nothing->combinations.empty());
}

TEST(EquilibriumCheck, MissingLoadCaseAndFactoredLoads) {
    Beam beam(6.0, false);
    beam.uniform(kCase1, -10000.0);
    CaseSolution solution;
    // The reactions are written by hand, so the check is tested without a solver: 30,000 + 30,000
    // balances 10,000 × 6.
    solution.reactions = {{30000.0, NodeId{1}, Dof::Uy}, {30000.0, NodeId{2}, Dof::Uy}};
    const LoadTerm once[] = {{kCase1, 1.0}};
    EXPECT_TRUE(check_equilibrium(beam.model, once, solution).passed());
    const LoadTerm twice[] = {{kCase1, 2.0}};
    // Doubling the load factor leaves the reactions as they were: 60,000 - 2 × 60,000 = -60,000
    // remains.
    const EquilibriumCheck off = check_equilibrium(beam.model, twice, solution);
    EXPECT_FALSE(off.passed());
    EXPECT_NEAR(off.residual_force.y, -60000.0, 1e-6);
    const LoadTerm ghost[] = {{LoadCaseId{9}, 1.0}};
    // A term naming an absent load case has to fail the check; dropping it quietly would pass off
    // an incomplete load as verified.
    EXPECT_FALSE(check_equilibrium(beam.model, ghost, solution).passed());
    // Moments are taken about mid-span of the 6 m beam, where the two equal reactions cancel.
    EXPECT_EQ(check_equilibrium(beam.model, once, solution).reference_point.x, 3.0);
}

}  // namespace run_test
}  // namespace qv::analysis
