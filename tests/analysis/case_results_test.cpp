/*
 * Compares results bit by bit where two ways of computing them must agree, and checks how solver
 * output is sorted into maps per node. The deflection test sets the integration functions, both
 * the returning one and those writing into reused memory, against the same curves composed from
 * single polynomial operations. The shares test runs one model twice, alone and with member work
 * shared among threads, and compares forces, diagrams and deflections member by member. The last
 * test feeds a hand-made CaseSolution to the displacement and reaction maps.
 */
#include "analysis/case_results.hpp"

#include "analysis/run.hpp"
#include "analysis/runnable_sets.hpp"
#include "core/parallel/shares.hpp"
#include "fem/recovery.hpp"
#include "tests/support/portal_frame.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace qv::analysis {
namespace case_results_test {

// Fed in as coefficients and as segment ends; an ordinary == would fail on it even when both sides
// agree, hence the comparison of bit patterns.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

PiecewisePolynomial poly(std::vector<PolynomialSegment> segments) { return {std::move(segments)}; }

// Bit for bit, so that NaN equals NaN and −0 differs from +0.
void expect_same_bits(const PiecewisePolynomial& actual, const PiecewisePolynomial& expected,
                      const std::string& what) {
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    // A fatal assertion leaves only this helper, so the calling test goes on with its next curve.
    // The size checks come before the loops because both lists are indexed with the same counter.
    ASSERT_EQ(actual.segments.size(), expected.segments.size()) << what;
    for (std::size_t s = 0; s < actual.segments.size(); ++s) {
        const PolynomialSegment& a = actual.segments[s];
        const PolynomialSegment& e = expected.segments[s];
        EXPECT_EQ(bits(a.start), bits(e.start)) << what << " segment " << s;
        EXPECT_EQ(bits(a.end), bits(e.end)) << what << " segment " << s;
        ASSERT_EQ(a.coefficients.size(), e.coefficients.size()) << what << " segment " << s;
        for (std::size_t i = 0; i < a.coefficients.size(); ++i)
            EXPECT_EQ(bits(a.coefficients[i]), bits(e.coefficients[i]))
                << what << " segment " << s << " coefficient " << i;
    }
}

// The deflection curves are the composition of the polynomial operations, whatever the
// segments: shared or different breakpoints, short coefficient lists, signed zeros, NaN and
// segments too short to hold their own midpoint.
TEST(IntegrateDeflection, EqualsTheComposedPolynomialOperationsBitForBit) {
    // The next double above 2.0: a segment from 2.0 to here has no representable number strictly
    // inside it, so its midpoint rounds to one of its ends.
    const double tiny = std::nextafter(2.0, 3.0);
    // The thermal terms default to zero, so cases that leave them out test the mechanical part
    // alone.
    struct Case {
        std::string name;
        MemberDiagrams diagrams;
        DeflectionStiffness stiffness;
        double thermal_strain = 0.0;
        double thermal_curvature = 0.0;
    };
    // Diagrams are listed as axial, shear, moment and length. Coefficients rise from the constant
    // term, in the distance from the segment's own start. In the case with shared breakpoints the
    // moment 2x − 0.5x² reaches 1.875 at x = 1.5, which is the constant of the next segment, while
    // the shear jumps there from 0.5 to −0.5. With different breakpoints, the shear breaks at 1.0
    // and the moment at 2.5, so the transverse curve has to combine both sets.
    const std::vector<Case> cases = {
        {"one segment",
         {poly({{{-3.0, 0.5, 0.25}, 0.0, 4.0}}), poly({{{2.0, -1.0, 0.125}, 0.0, 4.0}}),
          poly({{{-1.5, 2.0, -0.5, 0.0625}, 0.0, 4.0}}), 4.0},
         {2e9, 5e7, 1e-9, false},
         1e-4,
         -2e-5},
        {"shared breakpoints",
         {poly({{{1.0, 0.0, 0.0}, 0.0, 1.5}, {{-2.0, 0.1, 0.0}, 1.5, 4.0}}),
          poly({{{2.0, -1.0, 0.0}, 0.0, 1.5}, {{-0.5, -1.0, 0.0}, 1.5, 4.0}}),
          poly({{{0.0, 2.0, -0.5, 0.0}, 0.0, 1.5}, {{1.875, -0.5, -0.5, 0.0}, 1.5, 4.0}}), 4.0},
         {3e9, 4e7, 0.0, false}},
        {"different breakpoints",
         {poly({{{1.0}, 0.0, 4.0}}), poly({{{2.0, -1.0}, 0.0, 1.0}, {{1.0, -1.0}, 1.0, 4.0}}),
          poly({{{0.0, 2.0, -0.5}, 0.0, 2.5}, {{1.875, -0.5}, 2.5, 4.0}}), 4.0},
         {3e9, 4e7, 2e-9, false}},
        {"short and empty coefficient lists, signed zeros",
         {poly({{{}, 0.0, 2.0}}), poly({{{-0.0}, 0.0, 2.0}}), poly({{{-0.0, -0.0}, 0.0, 2.0}}), 2.0},
         {1e9, 1e6, 0.0, false},
         -0.0,
         -0.0},
        {"a segment too short for its midpoint",
         {poly({{{1.0, 1.0, 1.0}, 0.0, 2.0}, {{1.0, 1.0, 1.0}, 2.0, tiny}}),
          poly({{{3.0, 1.0, 1.0}, 0.0, 2.0}, {{3.0, 1.0, 1.0}, 2.0, tiny}}),
          poly({{{5.0, 1.0, 1.0, 1.0}, 0.0, 2.0}, {{5.0, 1.0, 1.0, 1.0}, 2.0, tiny}}), tiny},
         {1e9, 1e6, 1e-3, false}},
        {"NaN",
         {poly({{{nan}, 0.0, 1.0}}), poly({{{1.0}, 0.0, nan}}), poly({{{1.0, nan}, 0.0, nan}}), 1.0},
         {1e9, 1e6, 0.0, false}},
        {"axial only",
         {poly({{{5.0, 0.0, 0.0}, 0.0, 3.0}}), poly({{{0.0}, 0.0, 3.0}}), poly({{{0.0}, 0.0, 3.0}}), 3.0},
         {4e8, 0.0, 0.0, true},
         2e-5},
    };
    // Start u, v and rotation, then the same at the end. The start values are the integration
    // constants; of the end values only the transverse one, ends[4], enters an expected curve, and
    // only for an axial bar.
    const std::array<double, 6> ends{1e-3, -2e-3, 3e-4, 1.5e-3, -2.5e-3, -1e-4};
    // The curves written into kept memory hold what the last case left there.
    LocalCurves kept{
        poly({{{9.0, 9.0, 9.0, 9.0, 9.0, 9.0, 9.0}, 0.0, 1.0}, {{9.0}, 1.0, 2.0}, {{}, 2.0, 3.0}}),
        poly({{{9.0}, 0.0, 1.0}, {{9.0, 9.0, 9.0}, 1.0, 2.0}})};
    // These live outside the loop on purpose: each case finds the previous one's segments and
    // coefficients in them, so a leftover that is not overwritten or trimmed shows up as a size or
    // bit difference. The first case already meets three segments and up to seven coefficients
    // where it needs one segment.
    PiecewisePolynomial kept_rotation = kept.u, kept_v = kept.v;
    for (const Case& c : cases) {
        const LocalCurves curves =
            integrate_deflection(c.diagrams, c.stiffness, c.thermal_strain, c.thermal_curvature, ends);
        integrate_deflection_into(c.diagrams, c.stiffness, c.thermal_strain, c.thermal_curvature, ends,
                                  kept_rotation, kept);
        expect_same_bits(kept.u, curves.u, c.name + ", u into kept memory");
        expect_same_bits(kept.v, curves.v, c.name + ", v into kept memory");
        // The transverse curve alone takes no thermal strain, since that only stretches the member
        // along its axis.
        integrate_transverse_deflection_into(c.diagrams, c.stiffness, c.thermal_curvature, ends,
                                             kept_rotation, kept_v);
        expect_same_bits(kept_v, curves.v, c.name + ", v alone into kept memory");
        const DeflectionStiffness& k = c.stiffness;
        // The slope of u is N/EA plus the thermal strain, integrated from the start displacement.
        // Scaling by the reciprocal, adding and then integrating must stay in this order: an
        // algebraically equal form could round differently and break the bitwise match.
        const PiecewisePolynomial u =
            c.diagrams.axial.scaled(1.0 / k.ea).add_linear(c.thermal_strain, 0.0).integral(ends[0]);
        expect_same_bits(curves.u, u, c.name + ", u");
        // An axial bar deflects along the straight line between its end displacements: here from
        // −2e-3 to −2.5e-3 over 3 m. Its bending stiffness is 0, so the division by k.ei below
        // must not be reached.
        if (k.axial_only) {
            expect_same_bits(curves.v,
                             PiecewisePolynomial::single_segment(
                                 {ends[1], (ends[4] - ends[1]) / c.diagrams.length}, c.diagrams.length),
                             c.name + ", v");
            continue;
        }
        // Curvature is M/EI plus the thermal curvature; its integral from the start rotation gives
        // the rotation along the member.
        const PiecewisePolynomial rotation =
            c.diagrams.moment.scaled(1.0 / k.ei).add_linear(c.thermal_curvature, 0.0).integral(ends[2]);
        // The slope of v is the rotation less the shear flexibility times V. In the first case V
        // starts at 2, so 1e-9·2 = 2e-9 is taken off there.
        const PiecewisePolynomial v =
            rotation.add_scaled(c.diagrams.shear, -k.shear_flexibility).integral(ends[1]);
        expect_same_bits(curves.v, v, c.name + ", v");
    }
}

// Entries come in node order from the engine; any order and repeats give the same maps, a
// later value replacing an earlier one.
// A model large enough for its members' work to be shared out among threads: every member's end
// forces (from the recovery), diagrams and deflection are those of one thread, bit for bit, in a
// first-order run and in a second-order one (whose recovery takes the integrals of its parts).
TEST(MemberResultsInShares, AreThoseOfOneThreadBitForBit) {
    const Model model = qv::testing::portal(34, 2, {.sway = 1.0 / 200.0});
    // With a single share both runs would do the same work in the same way, and the comparison
    // would prove nothing.
    if (parallel::member_shares(model.members().size()) < 2) GTEST_SKIP() << "one processor";
    const RunnableSets sets = runnable_sets(model);
    for (const AnalysisOrder order : {AnalysisOrder::FirstOrder, AnalysisOrder::SecondOrder}) {
        SCOPED_TRACE(order == AnalysisOrder::FirstOrder ? "first order" : "second order");
        const RunResult alone = run_with_order(model, sets.load_cases, sets.combinations, order);
        // The lambda bounds the lifetime of in_shares: it exists while this run executes and is
        // gone before any comparison. The run above has no such object around it.
        const RunResult shared = [&] {
            const parallel::SharedMemberWork in_shares;
            return run_with_order(model, sets.load_cases, sets.combinations, order);
        }();
        ASSERT_TRUE(alone.has_value());
        ASSERT_TRUE(shared.has_value());
        ASSERT_EQ(alone->load_cases.size(), 2u);
        ASSERT_EQ(shared->load_cases.size(), 2u);
        const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
        // Equal map sizes, together with at() finding every id of the first run, mean that both
        // runs hold the same cases; the member maps below are matched in the same way.
        for (const auto& [id, a] : alone->load_cases) {
            const CaseResults& s = shared->load_cases.at(id);
            ASSERT_EQ(s.order, order);
            ASSERT_EQ(s.member_end_forces.size(), model.members().size());
            ASSERT_EQ(s.member_diagrams.size(), a.member_diagrams.size());
            ASSERT_EQ(s.member_deflections.size(), a.member_deflections.size());
            for (const auto& [member, f] : a.member_end_forces) {
                const std::string what =
                    "case " + std::to_string(id.value) + " member " + std::to_string(member.value);
                const MemberEndForces& g = s.member_end_forces.at(member);
                // Both arrays list the fields in the same order, so the index in a failure message
                // tells the component: 0 to 5 are fx, fy and mz at the two ends, 6 to 11 are N, V
                // and M at the two ends.
                const double fa[] = {f.start_fx, f.start_fy, f.start_mz, f.end_fx, f.end_fy, f.end_mz,
                                     f.n_start,  f.v_start,  f.m_start,  f.n_end,  f.v_end,  f.m_end};
                const double ga[] = {g.start_fx, g.start_fy, g.start_mz, g.end_fx, g.end_fy, g.end_mz,
                                     g.n_start,  g.v_start,  g.m_start,  g.n_end,  g.v_end,  g.m_end};
                // A mismatch here ends the whole test, unlike one inside expect_same_bits, so one
                // wrong member does not flood the output.
                for (std::size_t k = 0; k < std::size(fa); ++k)
                    ASSERT_EQ(bits(ga[k]), bits(fa[k])) << what << " force " << k;
                const MemberDiagrams& da = a.member_diagrams.at(member);
                const MemberDiagrams& ds = s.member_diagrams.at(member);
                expect_same_bits(ds.axial, da.axial, what + " N");
                expect_same_bits(ds.shear, da.shear, what + " V");
                expect_same_bits(ds.moment, da.moment, what + " M");
                EXPECT_EQ(bits(ds.length), bits(da.length)) << what;
                const MemberDeflection& ya = a.member_deflections.at(member);
                const MemberDeflection& ys = s.member_deflections.at(member);
                expect_same_bits(ys.u, ya.u, what + " u");
                expect_same_bits(ys.v, ya.v, what + " v");
                for (const auto& [p, q] :
                     {std::pair{ys.start.x, ya.start.x}, std::pair{ys.start.y, ya.start.y},
                      std::pair{ys.length, ya.length}, std::pair{ys.direction.x, ya.direction.x},
                      std::pair{ys.direction.y, ya.direction.y}})
                    EXPECT_EQ(bits(p), bits(q)) << what;
                for (std::size_t k = 0; k < 6; ++k)
                    EXPECT_EQ(bits(ys.end_displacements[k]), bits(ya.end_displacements[k]))
                        << what << " end " << k;
                EXPECT_EQ(ys.axial_only, ya.axial_only) << what;
            }
        }
    }
}

TEST(CaseResultMaps, TakeEntriesInAnyOrderAndKeepTheLastValue) {
    CaseSolution solution;
    // Node 2 appears at both ends of the list with Ux given twice, and node 5 has Rz before Ux, so
    // neither grouping nor order can be relied on.
    solution.dof_map.dofs = {{NodeId{2}, Dof::Ux}, {NodeId{2}, Dof::Uy}, {NodeId{5}, Dof::Rz},
                             {NodeId{1}, Dof::Uy}, {NodeId{5}, Dof::Ux}, {NodeId{2}, Dof::Ux}};
    // Values pair with the unknowns by index: node 2 gets Ux = 1.0 first and 6.0 later. The
    // seventh value has no unknown beside it.
    solution.displacements = {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0};
    // Node 3 has two Uy reactions; the later 30 replaces the 10, and they are not summed to 40.
    solution.reactions = {{10.0, NodeId{3}, Dof::Uy},
                          {20.0, NodeId{1}, Dof::Rz},
                          {30.0, NodeId{3}, Dof::Uy},
                          {40.0, NodeId{3}, Dof::Ux}};
    const auto displacements = node_displacements(solution);
    ASSERT_EQ(displacements.size(), 3u);
    EXPECT_EQ(displacements.at(NodeId{1}).uy, 4.0);
    // A component without an entry stays empty instead of reading as zero, which keeps "not an
    // unknown" apart from "did not move".
    EXPECT_FALSE(displacements.at(NodeId{1}).ux.has_value());
    EXPECT_EQ(displacements.at(NodeId{2}).ux, 6.0);
    EXPECT_EQ(displacements.at(NodeId{2}).uy, 2.0);
    EXPECT_FALSE(displacements.at(NodeId{2}).rz.has_value());
    EXPECT_EQ(displacements.at(NodeId{5}).ux, 5.0);
    EXPECT_EQ(displacements.at(NodeId{5}).rz, 3.0);
    const auto reactions = support_reactions(solution);
    ASSERT_EQ(reactions.size(), 2u);
    // Reactions are stored by force component: an Rz entry becomes mz, Ux becomes fx and Uy
    // becomes fy.
    EXPECT_EQ(reactions.at(NodeId{1}).mz, 20.0);
    EXPECT_EQ(reactions.at(NodeId{3}).fx, 40.0);
    EXPECT_EQ(reactions.at(NodeId{3}).fy, 30.0);
    EXPECT_FALSE(reactions.at(NodeId{3}).mz.has_value());
}

}  // namespace case_results_test
}  // namespace qv::analysis
