#include "analysis/second_order.hpp"

#include "analysis/run.hpp"
#include "core/model/model.hpp"
#include "core/model/section_properties.hpp"
#include "fem/errors.hpp"

#include <gtest/gtest.h>

#include "tests/support/model_builder.hpp"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <set>
#include <vector>

namespace qv::analysis {
namespace second_order_test {

constexpr double kPi = std::numbers::pi;

// Frames of one steel rectangle, built node by node; second order with the default 4 parts.
struct Frame {
    Model model;

    Frame() {
        EXPECT_TRUE(model.add_material(Material::structural_steel(MaterialId{1})));
        EXPECT_TRUE(model.add_section(Section{shape::Rectangular{0.1, 0.2}, "R", SectionId{1}}));
        AnalysisSettings settings = model.analysis();
        settings.order = AnalysisOrder::SecondOrder;
        model.set_analysis(settings);
    }

    void node(std::uint64_t id, double x, double y) {
        Node n = qv::testing::node(id, x, y);
        ASSERT_TRUE(model.add_node(n));
    }
    void member(std::uint64_t id, std::uint64_t a, std::uint64_t b, EndReleases releases = {}) {
        Member m = qv::testing::frame_member(id, a, b);
        m.releases = releases;
        ASSERT_TRUE(model.add_member(m));
    }
    void support(std::uint64_t node, bool ux, bool uy, bool rz) {
        Support s;
        s.ux = ux;
        s.uy = uy;
        s.rz = rz;
        model.set_support(NodeId{node}, s);
    }
    void load_case(std::uint64_t id, double sway = 0.0, bool self_weight = false) {
        LoadCase lc;
        lc.id = LoadCaseId{id};
        lc.name = "LC" + std::to_string(id);
        lc.sway_imperfection = sway;
        lc.include_self_weight = self_weight;
        ASSERT_TRUE(model.add_load_case(lc));
    }
    void nodal(std::uint64_t lc, std::uint64_t node, double fx, double fy, double mz = 0.0) {
        ASSERT_TRUE(model.add_nodal_load(
            NodalLoad{model.next_nodal_load_id(), LoadCaseId{lc}, NodeId{node}, fx, fy, mz}));
    }
    void uniform(std::uint64_t lc, std::uint64_t member, double qy) {
        ASSERT_TRUE(
            model.add_member_load(MemberLoad{model.next_member_load_id(), LoadCaseId{lc}, MemberId{member},
                                             LoadCoordinateSystem::Global, member_load::Uniform{0.0, qy}}));
    }
    void settings(auto edit) {
        AnalysisSettings s = model.analysis();
        edit(s);
        model.set_analysis(s);
    }
    double ei() const { return model.member_stiffness(model.members().begin()->second)->bending_stiffness; }
    double mass_per_length() const {
        return model.member_stiffness(model.members().begin()->second)->mass_per_length;
    }

    RunResult run(std::vector<LoadCaseId> cases, std::vector<LoadCombinationId> combinations = {}) const {
        return analysis::run(model, cases, combinations);
    }
};

// A simply supported horizontal beam 1 → 2 of length L: pinned at 1, roller (uy) at 2.
Frame simple_beam(double length) {
    Frame f;
    f.node(1, 0.0, 0.0);
    f.node(2, length, 0.0);
    f.member(1, 1, 2);
    f.support(1, true, true, false);
    f.support(2, false, true, false);
    return f;
}

// A vertical cantilever 1 → 2 of height H fixed at its base 1.
Frame cantilever_column(double height) {
    Frame f;
    f.node(1, 0.0, 0.0);
    f.node(2, 0.0, height);
    f.member(1, 1, 2);
    f.support(1, true, true, true);
    return f;
}

double relative(double actual, double expected) { return std::abs(actual - expected) / std::abs(expected); }

const CaseResults& case_of(const RunResult& r, std::uint64_t id) { return r->load_cases.at(LoadCaseId{id}); }

double midspan_v(const CaseResults& c, double length) {
    return c.member_deflections.at(MemberId{1}).local_displacement_at(length / 2).second;
}
double midspan_m(const CaseResults& c, double length) {
    return *c.member_diagrams.at(MemberId{1}).moment.value_at(length / 2);
}

// Beam-column: compression P at the roller and a uniform downward load q. Exact amplification
// with u = (L/2)·√(P/EI): deflection δ₀·12(2 sec u − 2 − u²)/(5u⁴), moment M₀·2(sec u − 1)/u². Four
// cubic parts with the geometric stiffness of the axial force come within 0.08% of these at
// P = 0.6·P_E (the error grows with P/(P_E − P)); the test allows 0.2%. Without P the cubic parts
// are exact.
TEST(SecondOrderRun, BeamColumnIsAmplifiedAsTheClosedFormGives) {
    constexpr double L = 6.0, q = 2000.0;
    for (const double ratio : {0.0, 0.3, 0.6}) {
        SCOPED_TRACE(ratio);
        Frame f = simple_beam(L);
        const double ei = f.ei();
        const double pe = kPi * kPi * ei / (L * L);
        const double p = ratio * pe;
        f.load_case(1);
        f.nodal(1, 2, -p, 0.0);
        f.uniform(1, 1, -q);
        const RunResult r = f.run({LoadCaseId{1}});
        ASSERT_TRUE(r) << r.error().display();
        const CaseResults& c = case_of(r, 1);

        const double u = L / 2 * std::sqrt(p / ei);
        const double deflection_factor =
            p == 0.0 ? 1.0 : 12 * (2 / std::cos(u) - 2 - u * u) / (5 * std::pow(u, 4));
        const double moment_factor = p == 0.0 ? 1.0 : 2 * (1 / std::cos(u) - 1) / (u * u);
        const double delta0 = 5 * q * std::pow(L, 4) / (384 * ei);
        const double m0 = q * L * L / 8;
        const double tolerance = p == 0.0 ? 1e-9 : 2e-3;
        EXPECT_LT(relative(midspan_v(c, L), -delta0 * deflection_factor), tolerance);
        EXPECT_LT(relative(midspan_m(c, L), m0 * moment_factor), tolerance);
        // The axial force runs through the beam; the supports carry the load as in first order.
        EXPECT_NEAR(*c.member_diagrams.at(MemberId{1}).axial.value_at(L / 3), -p, 1e-6 * (p + q * L));
        EXPECT_NEAR(*c.support_reactions.at(NodeId{1}).fx, p, 1e-6 * (p + q * L));
        EXPECT_NEAR(*c.support_reactions.at(NodeId{1}).fy, q * L / 2, 1e-6 * q * L);
        EXPECT_TRUE(c.equilibrium.passed());
        EXPECT_EQ(c.order, AnalysisOrder::SecondOrder);
    }
}

// The half-sine bow e0·sin(πx/L) of a pinned column grows by e0·α/(1 − α) under P = α·P_E, with
// the moment −P·e0/(1 − α) at mid-span (exact; four parts within 0.09%, allowed 0.2%); the drawn
// deflection is the elastic part only.
TEST(SecondOrderRun, BowImperfectionIsAmplifiedAndNotDrawn) {
    constexpr double L = 5.0, e0 = 0.01, alpha = 0.4;
    Frame f = simple_beam(L);
    Member m = *f.model.member_by_id(MemberId{1}).value();
    m.bow_imperfection = e0;
    ASSERT_TRUE(f.model.replace_member(m));
    const double p = alpha * kPi * kPi * f.ei() / (L * L);
    f.load_case(1);
    f.nodal(1, 2, -p, 0.0);
    const RunResult r = f.run({LoadCaseId{1}});
    ASSERT_TRUE(r) << r.error().display();
    const CaseResults& c = case_of(r, 1);
    EXPECT_LT(relative(midspan_v(c, L), e0 * alpha / (1 - alpha)), 2e-3);
    EXPECT_LT(relative(midspan_m(c, L), -p * e0 / (1 - alpha)), 2e-3);
    EXPECT_NEAR(c.member_deflections.at(MemberId{1}).local_displacement_at(0.0).second, 0.0, 1e-12);
    EXPECT_TRUE(c.equilibrium.passed());

    // First order ignores the bow: without a transverse load nothing bends.
    const RunResult first =
        run_with_order(f.model, std::vector{LoadCaseId{1}}, {}, AnalysisOrder::FirstOrder);
    ASSERT_TRUE(first);
    EXPECT_NEAR(midspan_v(case_of(first, 1), L), 0.0, 1e-12);
}

// Sway imperfection φ: a horizontal load −φ times every vertical load, self-weight included, so
// the base carries −φ·W horizontally; with a vertical load P alone the base moment is the
// cantilever's exact F·tan(kH)/k, F = φ·P, k = √(P/EI), and the top sways F·(tan(kH) − kH)/(P·k)
// (four parts at P = 0.3·P_cr: within 5e-6, allowed 1e-4).
TEST(SecondOrderRun, SwayImperfectionLoadsTheBaseWithMinusPhiTimesTheVerticalLoad) {
    constexpr double H = 4.0, phi = 0.005;
    for (const bool self_weight : {false, true}) {
        SCOPED_TRACE(self_weight);
        Frame f = cantilever_column(H);
        const double ei = f.ei();
        const double p = 0.3 * kPi * kPi * ei / (4 * H * H);
        f.load_case(1, phi, self_weight);
        f.nodal(1, 2, 0.0, -p);
        const RunResult r = f.run({LoadCaseId{1}});
        ASSERT_TRUE(r) << r.error().display();
        const CaseResults& c = case_of(r, 1);
        const NodeReaction& base = c.support_reactions.at(NodeId{1});
        const double weight = p + (self_weight ? f.mass_per_length() * 9.80665 * H : 0.0);
        EXPECT_LT(relative(*base.fx, -phi * weight), 1e-9);
        EXPECT_LT(relative(*base.fy, weight), 1e-9);
        if (!self_weight) {
            const double k = std::sqrt(p / ei);
            EXPECT_LT(relative(*base.mz, phi * p * std::tan(k * H) / k), 1e-4);
            EXPECT_LT(relative(*c.node_displacements.at(NodeId{2}).ux,
                               phi * p * (std::tan(k * H) - k * H) / (p * k)),
                      1e-4);
            // The check takes the moment of the axial force on the sway, P·Δ, out of the balance.
            const double p_delta = p * *c.node_displacements.at(NodeId{2}).ux;
            EXPECT_LT(relative(c.equilibrium.second_order_moment, p_delta), 1e-9);
        }
        EXPECT_TRUE(c.equilibrium.passed());
        EXPECT_LT(std::abs(c.equilibrium.residual_moment), 1e-8 * c.equilibrium.moment_scale);
    }
}

// A combination is solved as one load case of its factored loads with its own sway imperfection
// (not those of its terms); its term cases appear only when requested themselves.
TEST(SecondOrderRun, CombinationIsSolvedAsItsCombinedLoadCase) {
    constexpr double H = 4.0, phi_g = 0.01, phi_c = 0.004;
    Frame f = cantilever_column(H);
    const double pe = kPi * kPi * f.ei() / (4 * H * H);
    const double pg = 0.1 * pe, pq = 0.15 * pe, w = 1000.0;
    f.load_case(1, phi_g);
    f.nodal(1, 2, 0.0, -pg);
    f.load_case(2);
    f.nodal(2, 2, w, -pq);
    LoadCombination uls;
    uls.id = LoadCombinationId{1};
    uls.name = "ULS";
    uls.factors = {{LoadCaseId{1}, 1.35}, {LoadCaseId{2}, 1.5}};
    uls.sway_imperfection = phi_c;
    ASSERT_TRUE(f.model.add_load_combination(uls));
    LoadCombination empty;
    empty.id = LoadCombinationId{2};
    empty.name = "Nothing";
    empty.sway_imperfection = phi_c;
    ASSERT_TRUE(f.model.add_load_combination(empty));

    const RunResult r = f.run({LoadCaseId{1}, LoadCaseId{1}},
                              {LoadCombinationId{1}, LoadCombinationId{2}, LoadCombinationId{1}});
    ASSERT_TRUE(r) << r.error().display();
    ASSERT_EQ(r->load_cases.size(), 1u);
    ASSERT_EQ(r->combinations.size(), 2u);
    // A combination without terms is an empty case: nothing moves.
    const CaseResults& nothing = r->combinations.at(LoadCombinationId{2});
    EXPECT_EQ(*nothing.node_displacements.at(NodeId{2}).ux, 0.0);
    EXPECT_EQ(*nothing.support_reactions.at(NodeId{1}).mz, 0.0);
    const CaseResults& combined = r->combinations.at(LoadCombinationId{1});
    EXPECT_EQ(combined.target, AnalysisTarget::combination(LoadCombinationId{1}));
    const double vertical = 1.35 * pg + 1.5 * pq;
    EXPECT_LT(relative(*combined.support_reactions.at(NodeId{1}).fx, -(1.5 * w + phi_c * vertical)), 1e-9);
    EXPECT_LT(relative(*case_of(r, 1).support_reactions.at(NodeId{1}).fx, -phi_g * pg), 1e-9);

    // The same loads in one case of a fresh model give the same second-order state.
    Frame direct = cantilever_column(H);
    direct.load_case(1, phi_c);
    direct.nodal(1, 2, 1.5 * w, -vertical);
    const RunResult expected = direct.run({LoadCaseId{1}});
    ASSERT_TRUE(expected);
    const CaseResults& e = case_of(expected, 1);
    EXPECT_LT(relative(*combined.support_reactions.at(NodeId{1}).mz, *e.support_reactions.at(NodeId{1}).mz),
              1e-9);
    EXPECT_LT(relative(*combined.node_displacements.at(NodeId{2}).ux, *e.node_displacements.at(NodeId{2}).ux),
              1e-9);
}

// L-shaped frame: a column 1 → 2 and a beam 2 → 3 propped at 3, both divided in six parts.
Frame propped_frame() {
    Frame f;
    f.node(1, 0.0, 0.0);
    f.node(2, 0.0, 3.0);
    f.node(3, 5.0, 3.0);
    f.member(1, 1, 2);
    f.member(2, 2, 3);
    f.support(1, true, true, true);
    f.support(3, false, true, false);
    f.settings([](AnalysisSettings& s) { s.member_subdivisions = 6; });
    f.load_case(1, 0.002);
    f.nodal(1, 2, 5000.0, -400000.0);
    f.uniform(1, 2, -20000.0);
    return f;
}

TEST(SecondOrderRun, ResultsAreOnTheUsersNodesAndMembersWithTheConvergenceSummary) {
    const Frame f = propped_frame();
    const Model before = f.model;
    const RunResult r = f.run({LoadCaseId{1}});
    ASSERT_TRUE(r) << r.error().display();
    EXPECT_EQ(f.model, before);
    const CaseResults& c = case_of(r, 1);

    const auto keys = [](const auto& map) {
        std::set<std::uint64_t> out;
        for (const auto& [id, value] : map) out.insert(id.value);
        return out;
    };
    EXPECT_EQ(keys(c.node_displacements), (std::set<std::uint64_t>{1, 2, 3}));
    EXPECT_EQ(keys(c.support_reactions), (std::set<std::uint64_t>{1, 3}));
    EXPECT_EQ(keys(c.member_end_forces), (std::set<std::uint64_t>{1, 2}));
    EXPECT_EQ(keys(c.member_diagrams), (std::set<std::uint64_t>{1, 2}));
    EXPECT_EQ(keys(c.member_deflections), (std::set<std::uint64_t>{1, 2}));

    // The column's joined curves span the whole member and end at node 2's displacement.
    const MemberDiagrams& column = c.member_diagrams.at(MemberId{1});
    EXPECT_EQ(column.length, 3.0);
    EXPECT_EQ(column.moment.segments.back().end, 3.0);
    const MemberDeflection& d = c.member_deflections.at(MemberId{1});
    const Vec2 top = d.global_displacement_at(3.0);
    // The curve is integrated from the second-order moment, so it meets the end only to the
    // accuracy of the parts.
    const double sway = *c.node_displacements.at(NodeId{2}).ux;
    EXPECT_NEAR(top.x, sway, 1e-7 * std::abs(sway));
    EXPECT_NEAR(top.y, *c.node_displacements.at(NodeId{2}).uy, 1e-7 * std::abs(sway));
    // Joints of parts are interior breaks only: the moment is continuous along the column up to
    // the parts' own P-δ approximation.
    for (const double x : {0.5, 1.0, 2.5}) {
        const double m = *column.moment.value_at(x - 1e-9);
        EXPECT_NEAR(m, *column.moment.value_at(x + 1e-9), 1e-5 * std::abs(m));
    }

    ASSERT_TRUE(c.second_order);
    const SecondOrderSummary& s = *c.second_order;
    EXPECT_EQ(s.parts_per_member, 6u);
    EXPECT_GE(s.iterations, 1u);
    EXPECT_LE(s.iterations, f.model.analysis().max_iterations);
    EXPECT_LE(s.displacement_change, f.model.analysis().displacement_tolerance);
    EXPECT_LE(s.residual, f.model.analysis().residual_tolerance);
    EXPECT_EQ(c.model_revision, f.model.revision());
    EXPECT_EQ(c.order, AnalysisOrder::SecondOrder);
    EXPECT_TRUE(c.equilibrium.passed());
    EXPECT_TRUE(c.warnings.empty());
}

// Without axial force the second-order run reproduces the first-order results.
TEST(SecondOrderRun, WithoutAxialForceItMatchesTheFirstOrderRun) {
    constexpr double L = 6.0;
    Frame f = simple_beam(L);
    f.load_case(1);
    f.uniform(1, 1, -3000.0);
    f.nodal(1, 2, 0.0, 0.0, 1500.0);
    const std::vector<LoadCaseId> cases{LoadCaseId{1}};
    const RunResult second = run_with_order(f.model, cases, {}, AnalysisOrder::SecondOrder);
    const RunResult first = run_with_order(f.model, cases, {}, AnalysisOrder::FirstOrder);
    ASSERT_TRUE(second) << second.error().display();
    ASSERT_TRUE(first);
    const CaseResults& a = case_of(second, 1);
    const CaseResults& b = case_of(first, 1);
    EXPECT_EQ(b.order, AnalysisOrder::FirstOrder);
    EXPECT_FALSE(b.second_order);
    for (const std::uint64_t node : {1, 2})
        EXPECT_NEAR(*a.node_displacements.at(NodeId{node}).rz, *b.node_displacements.at(NodeId{node}).rz,
                    1e-12);
    for (const double x : {0.0, 1.0, 2.9, 4.5, L}) {
        EXPECT_NEAR(*a.member_diagrams.at(MemberId{1}).moment.value_at(x),
                    *b.member_diagrams.at(MemberId{1}).moment.value_at(x), 1e-6);
        EXPECT_NEAR(a.member_deflections.at(MemberId{1}).local_displacement_at(x).second,
                    b.member_deflections.at(MemberId{1}).local_displacement_at(x).second, 1e-12);
    }
    EXPECT_NEAR(*a.support_reactions.at(NodeId{2}).fy, *b.support_reactions.at(NodeId{2}).fy, 1e-6);
}

// A horizontal cantilever with tip loads that turn its tip by 0.15 and by 0.05 rad: only the
// first result carries the FEM105 warning, at the user's member although the last part turns most.
TEST(SecondOrderRun, LargeRotationWarnsOnlyWhereItOccurs) {
    constexpr double L = 2.0;
    Frame f;
    f.node(1, 0.0, 0.0);
    f.node(2, L, 0.0);
    f.member(1, 1, 2);
    f.support(1, true, true, true);
    const double ei = f.ei();
    f.load_case(1);
    f.nodal(1, 2, 0.0, -0.15 * 2 * ei / (L * L));
    f.load_case(2);
    f.nodal(2, 2, 0.0, -0.05 * 2 * ei / (L * L));
    const RunResult r = f.run({LoadCaseId{1}, LoadCaseId{2}});
    ASSERT_TRUE(r) << r.error().display();
    ASSERT_EQ(case_of(r, 1).warnings.size(), 1u);
    const Diagnostic& w = case_of(r, 1).warnings.front();
    EXPECT_EQ(w.code, DiagnosticCode::Fem105);
    EXPECT_EQ(w.severity, DiagnosticSeverity::Warning);
    EXPECT_EQ(w.entity, EntityRef::of(MemberId{1}));
    EXPECT_EQ(
        w.message,
        "A rotation of 0.150 rad exceeds the 0.1 rad limit of second-order theory (moderate rotations); the "
        "results are outside its validity.");
    EXPECT_TRUE(case_of(r, 2).warnings.empty());
}

// Validation warnings reach every result, ahead of the FEM105 warning.
TEST(SecondOrderRun, ValidationWarningsAreCopiedIntoEveryResult) {
    Frame f = cantilever_column(3.0);
    f.node(9, 10.0, 10.0);  // an orphan node: a validation warning
    f.load_case(1);
    f.nodal(1, 2, 100.0, -1000.0);
    LoadCombination c;
    c.id = LoadCombinationId{4};
    c.name = "C";
    c.factors = {{LoadCaseId{1}, 2.0}};
    ASSERT_TRUE(f.model.add_load_combination(c));
    const RunResult r = f.run({LoadCaseId{1}}, {LoadCombinationId{4}});
    ASSERT_TRUE(r) << r.error().display();
    const std::vector<Diagnostic>& warnings = case_of(r, 1).warnings;
    ASSERT_FALSE(warnings.empty());
    EXPECT_EQ(warnings.front().code, DiagnosticCode::Fem101);
    EXPECT_EQ(r->combinations.at(LoadCombinationId{4}).warnings, warnings);
    // The user's orphan node has no degrees of freedom, so it has no displacement entry.
    EXPECT_FALSE(case_of(r, 1).node_displacements.contains(NodeId{9}));
}

std::vector<Diagnostic> diagnostics_of(const RunResult& r) { return r.error().to_diagnostics(); }

TEST(SecondOrderRunErrors, ModelThatCannotBeSubdividedIsFem009) {
    // The next node id saturates onto the existing largest id.
    Frame f;
    f.node(1, 0.0, 0.0);
    f.node(UINT64_MAX, 3.0, 0.0);
    f.member(1, 1, UINT64_MAX);
    f.support(1, true, true, true);
    f.load_case(1);
    f.nodal(1, UINT64_MAX, 0.0, -1000.0);
    const RunResult r = f.run({LoadCaseId{1}});
    ASSERT_FALSE(r);
    const auto* subdivision = std::get_if<AnalysisError::Subdivision>(&r.error().detail);
    ASSERT_NE(subdivision, nullptr) << r.error().display();
    EXPECT_EQ(subdivision->error.kind, ModelError::Kind::AlreadyExists);
    const std::vector<Diagnostic> d = diagnostics_of(r);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].code, DiagnosticCode::Fem009);
    EXPECT_TRUE(r.error().display().starts_with("the model could not be subdivided for analysis: "));

    // One part per member needs no new ids.
    f.settings([](AnalysisSettings& s) { s.member_subdivisions = 1; });
    EXPECT_TRUE(f.run({LoadCaseId{1}}));
}

TEST(SecondOrderRunErrors, NonConvergenceIsFem011OfTheTarget) {
    constexpr double H = 4.0;
    Frame f = cantilever_column(H);
    f.settings([](AnalysisSettings& s) { s.max_iterations = 1; });
    f.load_case(3);
    f.nodal(3, 2, 1000.0, -0.5 * kPi * kPi * f.ei() / (4 * H * H));
    const RunResult r = f.run({LoadCaseId{3}});
    ASSERT_FALSE(r);
    const auto* fem = std::get_if<AnalysisError::Fem>(&r.error().detail);
    ASSERT_NE(fem, nullptr) << r.error().display();
    EXPECT_EQ(fem->target, AnalysisTarget::load_case(LoadCaseId{3}));
    EXPECT_TRUE(fem->error.is<FemError::NotConverged>()) << r.error().display();
    const std::vector<Diagnostic> d = diagnostics_of(r);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].code, DiagnosticCode::Fem011);
    EXPECT_EQ(d[0].entity, EntityRef::of(LoadCaseId{3}));

    // With the default limit the same case converges.
    f.settings([](AnalysisSettings& s) { s.max_iterations = 50; });
    EXPECT_TRUE(f.run({LoadCaseId{3}}));
}

// Compression beyond what the structure can carry is FEM012; where the engine names a part, the
// error names the user's member holding it.
TEST(SecondOrderRunErrors, LossOfStabilityIsFem012AtTheUsersMember) {
    // Member 1 (1 → 2) hinged at its end onto member 2 (2 → 3), a cantilever from the fixed node
    // 3; node 1 rolls along x and is pushed towards node 3. Member 1's last part, with a new id,
    // carries the hinge and loses its released stiffness first.
    Frame f;
    f.node(1, 0.0, 0.0);
    f.node(2, 4.0, 0.0);
    f.node(3, 6.0, 0.0);
    EndReleases hinge;
    hinge.end.moment = true;
    f.member(1, 1, 2, hinge);
    f.member(2, 2, 3);
    f.support(1, false, true, false);
    f.support(3, true, true, true);
    f.load_case(1);
    f.nodal(1, 1, 40.0 * f.ei(), 0.0);
    f.nodal(1, 2, 0.0, -1000.0);
    const RunResult r = f.run({LoadCaseId{1}});
    ASSERT_FALSE(r);
    const auto* fem = std::get_if<AnalysisError::Fem>(&r.error().detail);
    ASSERT_NE(fem, nullptr) << r.error().display();
    const std::vector<Diagnostic> d = diagnostics_of(r);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].code, DiagnosticCode::Fem012) << d[0].message;
    const auto* tangent = fem->error.get_if<FemError::TangentNotPositiveDefinite>();
    ASSERT_NE(tangent, nullptr) << r.error().display();
    EXPECT_EQ(tangent->member, MemberId{1});
    EXPECT_EQ(d[0].entity, EntityRef::of(MemberId{1}));

    // A pinned column beyond its Euler load.
    constexpr double L = 5.0;
    Frame column = simple_beam(L);
    column.load_case(1);
    column.nodal(1, 2, -1.5 * kPi * kPi * column.ei() / (L * L), -10.0);
    const RunResult beyond = column.run({LoadCaseId{1}});
    ASSERT_FALSE(beyond);
    const std::vector<Diagnostic> dc = diagnostics_of(beyond);
    ASSERT_EQ(dc.size(), 1u);
    EXPECT_EQ(dc[0].code, DiagnosticCode::Fem012) << dc[0].message;
    EXPECT_EQ(dc[0].entity, EntityRef::of(LoadCaseId{1}));
}

}  // namespace second_order_test
}  // namespace qv::analysis
