#include "analysis/buckling.hpp"

#include "core/model/model.hpp"
#include "core/model/section_properties.hpp"

#include <gtest/gtest.h>

#include "tests/support/model_builder.hpp"
#include "tests/support/portal_frame.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <set>

namespace qv::buckling {
namespace buckling_run_test {

using analysis::AnalysisError;
using analysis::AnalysisTarget;

constexpr double kP = 1000.0;  // N, the reference load of the columns
constexpr double kL = 4.0;     // m
const double kPi = std::numbers::pi;
const LoadCaseId kCase{1};
const AnalysisTarget kCaseTarget = AnalysisTarget::load_case(kCase);

void add_node(Model& m, std::uint64_t id, double x, double y) {
    Node n = qv::testing::node(id, x, y);
    ASSERT_TRUE(m.add_node(n));
}

void add_member(Model& m, std::uint64_t id, std::uint64_t a, std::uint64_t b,
                MemberType type = MemberType::Frame2d) {
    Member mem = qv::testing::frame_member(id, a, b);
    mem.member_type = type;
    ASSERT_TRUE(m.add_member(mem));
}

void add_case(Model& m, std::uint64_t id) {
    LoadCase lc;
    lc.id = LoadCaseId{id};
    lc.name = "LC" + std::to_string(id);
    ASSERT_TRUE(m.add_load_case(lc));
}

void add_nodal_load(Model& m, std::uint64_t load_case, std::uint64_t node, double fx, double fy) {
    NodalLoad l;
    l.id = m.next_nodal_load_id();
    l.load_case_id = LoadCaseId{load_case};
    l.node_id = NodeId{node};
    l.fx = fx;
    l.fy = fy;
    ASSERT_TRUE(m.add_nodal_load(l));
}

void add_combination(Model& m, std::uint64_t id, std::vector<CombinationFactor> factors) {
    LoadCombination c;
    c.id = LoadCombinationId{id};
    c.name = "C" + std::to_string(id);
    c.factors = std::move(factors);
    ASSERT_TRUE(m.add_load_combination(c));
}

Support support(bool ux, bool uy, bool rz) {
    Support s;
    s.ux = ux;
    s.uy = uy;
    s.rz = rz;
    return s;
}

enum class Ends { PinnedPinned, Cantilever };

// A steel column (member 1) from node 1 at (0, 0) up to node 2 at (0, L); load case 1 holds the
// vertical force fy at the top. Pinned–pinned: the top slides vertically only; cantilever: fixed
// base, free top.
Model column(Ends ends, double fy = -kP) {
    Model m;
    EXPECT_TRUE(m.add_material(Material::structural_steel(MaterialId{1})));
    EXPECT_TRUE(m.add_section(Section{shape::Rectangular{0.1, 0.2}, "R", SectionId{1}}));
    add_node(m, 1, 0.0, 0.0);
    add_node(m, 2, 0.0, kL);
    add_member(m, 1, 1, 2);
    if (ends == Ends::PinnedPinned) {
        m.set_support(NodeId{1}, support(true, true, false));
        m.set_support(NodeId{2}, support(true, false, false));
    } else {
        m.set_support(NodeId{1}, support(true, true, true));
    }
    add_case(m, 1);
    add_nodal_load(m, 1, 2, 0.0, fy);
    return m;
}

// π²·EI / (K·L)² over the reference load.
double euler_factor(const Model& m, Ends ends) {
    const double ei = m.member_stiffness(*m.member_by_id(MemberId{1}).value())->bending_stiffness;
    const double k = ends == Ends::PinnedPinned ? 1.0 : 2.0;
    return kPi * kPi * ei / (k * kL * k * kL) / kP;
}

std::set<NodeId> node_keys(const BucklingMode& mode) {
    std::set<NodeId> out;
    for (const auto& [id, d] : mode.node_displacements) out.insert(id);
    return out;
}

TEST(BucklingRun, EulerLoadsOfColumnsWithTheDefaultSubdivision) {
    for (const Ends ends : {Ends::PinnedPinned, Ends::Cantilever}) {
        SCOPED_TRACE(ends == Ends::PinnedPinned ? "pinned-pinned" : "cantilever");
        const Model m = column(ends);
        ASSERT_EQ(m.analysis().member_subdivisions, 4u);
        const auto r = run(m, kCaseTarget, 4);
        ASSERT_TRUE(r) << r.error().display();
        ASSERT_FALSE(r->modes.empty());
        const double expected = euler_factor(m, ends);
        EXPECT_NEAR(r->modes.front().alpha_cr, expected, 0.005 * expected);
        EXPECT_GE(r->modes.front().alpha_cr, expected * (1.0 - 1e-6));  // the discrete model is stiffer
        EXPECT_EQ(r->parts_per_member, 4u);
        EXPECT_EQ(r->target, kCaseTarget);
        for (const BucklingMode& mode : r->modes) {
            EXPECT_TRUE(std::isfinite(mode.relative_residual));
            EXPECT_LT(mode.relative_residual, 1e-6);
        }
    }
}

// A portal frame whose Lanczos basis outgrows 2^20 entries after a few blocks, from where the rows
// of a block come from the sweep of the next block's Gram–Schmidt product: ten modes, each with
// the residual of a converged pair.
TEST(BucklingRun, ModesOfABigPortalConverge) {
    const Model m = qv::testing::portal(24, 1);
    const auto r = run(m, kCaseTarget, 10);
    ASSERT_TRUE(r) << r.error().display();
    ASSERT_EQ(r->modes.size(), 10u);
    for (std::size_t i = 0; i < r->modes.size(); ++i) {
        const BucklingMode& mode = r->modes[i];
        EXPECT_GT(mode.alpha_cr, 0.0) << i;
        if (i > 0) {
            EXPECT_LE(r->modes[i - 1].alpha_cr, mode.alpha_cr) << i;
        }
        EXPECT_LT(mode.relative_residual, 1e-12) << i;
    }
}

TEST(BucklingRun, ModesAscendAndNeverExceedTheRequest) {
    const Model m = column(Ends::PinnedPinned);
    const double first = euler_factor(m, Ends::PinnedPinned);
    for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{3}, std::size_t{50}}) {
        SCOPED_TRACE(count);
        const auto r = run(m, kCaseTarget, count);
        ASSERT_TRUE(r) << r.error().display();
        ASSERT_LE(r->modes.size(), count);
        if (count == 0) {
            EXPECT_TRUE(r->modes.empty());
            EXPECT_EQ(r->member_axial_forces.size(), 1u);  // every other step still ran
            continue;
        }
        ASSERT_FALSE(r->modes.empty());
        EXPECT_NEAR(r->modes.front().alpha_cr, first, 0.005 * first);
        for (std::size_t i = 1; i < r->modes.size(); ++i)
            EXPECT_LE(r->modes[i - 1].alpha_cr, r->modes[i].alpha_cr);
        // The second Euler mode of a pinned–pinned column carries four times the first load.
        if (r->modes.size() >= 2) {
            EXPECT_NEAR(r->modes[1].alpha_cr, 4.0 * first, 0.02 * 4.0 * first);
        }
    }
    // Eight transverse unknowns of the subdivided column bound the count of modes.
    EXPECT_LE(run(m, kCaseTarget, 50)->modes.size(), 8u);
}

TEST(BucklingRun, ModeShapesLieOnTheUsersNodesAndMembersOnly) {
    // Pinned–pinned: the largest translation is at mid-height, a node of the subdivision.
    Model m = column(Ends::PinnedPinned);
    add_node(m, 7, 5.0, 5.0);  // orphan: no degrees of freedom, no displacement
    const auto r = run(m, kCaseTarget, 2);
    ASSERT_TRUE(r) << r.error().display();
    ASSERT_FALSE(r->modes.empty());
    const BucklingMode& mode = r->modes.front();
    EXPECT_EQ(node_keys(mode), (std::set<NodeId>{NodeId{1}, NodeId{2}}));
    EXPECT_EQ(mode.member_deflections.size(), 1u);
    EXPECT_NEAR(*mode.node_displacements.at(NodeId{2}).ux, 0.0, 0.0);  // held by the roller
    EXPECT_TRUE(mode.node_displacements.at(NodeId{1}).rz.has_value());

    const analysis::MemberDeflection& shape = mode.member_deflections.at(MemberId{1});
    EXPECT_EQ(shape.length, kL);
    EXPECT_EQ(shape.direction, (Vec2{0.0, 1.0}));
    EXPECT_EQ(shape.v.segments.size(), 4u);
    // Normalised at mid-height: global ux = +1 there, which is local v = −1 on an upward member.
    EXPECT_NEAR(shape.global_displacement_at(kL / 2).x, 1.0, 1e-9);
    EXPECT_NEAR(shape.local_displacement_at(kL / 2).second, -1.0, 1e-9);
    EXPECT_NEAR(shape.local_displacement_at(kL / 4).second, -std::sin(kPi / 4), 5e-3);
    EXPECT_NEAR(shape.local_displacement_at(0.0).second, 0.0, 1e-12);
    EXPECT_NEAR(shape.end_displacements[2], -kPi / kL, 0.01 * kPi / kL);  // slope of the half sine

    // Cantilever: the top carries the largest translation, so it is exactly 1 at the user's node.
    const auto c = run(column(Ends::Cantilever), kCaseTarget, 1);
    ASSERT_TRUE(c) << c.error().display();
    ASSERT_EQ(c->modes.size(), 1u);
    EXPECT_NEAR(*c->modes.front().node_displacements.at(NodeId{2}).ux, 1.0, 1e-12);
    EXPECT_NEAR(*c->modes.front().node_displacements.at(NodeId{1}).ux, 0.0, 0.0);
}

// A column (member 1, pinned base) braced at its top by a horizontal truss tie (member 2) to a pin
// at (3, 4); load case 1 pushes the top down and pulls it away from the tie's far end.
Model braced_column() {
    Model m = column(Ends::PinnedPinned);
    m.set_support(NodeId{2}, Support{});
    add_node(m, 3, 3.0, kL);
    add_member(m, 2, 2, 3, MemberType::Truss2d);
    m.set_support(NodeId{3}, support(true, true, false));
    add_nodal_load(m, 1, 2, -500.0, 0.0);
    return m;
}

TEST(BucklingRun, MeanAxialForcesAndShapesPerUserMember) {
    const Model m = braced_column();
    const auto r = run(m, kCaseTarget, 1);
    ASSERT_TRUE(r) << r.error().display();
    ASSERT_EQ(r->member_axial_forces.size(), 2u);
    EXPECT_NEAR(r->member_axial_forces.at(MemberId{1}), -kP, 1e-6 * kP);
    EXPECT_NEAR(r->member_axial_forces.at(MemberId{2}), 500.0, 1e-6 * kP);

    ASSERT_EQ(r->modes.size(), 1u);
    const BucklingMode& mode = r->modes.front();
    EXPECT_EQ(node_keys(mode), (std::set<NodeId>{NodeId{1}, NodeId{2}, NodeId{3}}));
    EXPECT_FALSE(mode.node_displacements.at(NodeId{3}).rz.has_value());  // a truss end has no rotation
    ASSERT_EQ(mode.member_deflections.size(), 2u);
    const analysis::MemberDeflection& tie = mode.member_deflections.at(MemberId{2});
    EXPECT_TRUE(tie.axial_only);
    EXPECT_EQ(tie.v.segments.size(), 1u);  // an axial bar stays whole
    EXPECT_EQ(mode.member_deflections.at(MemberId{1}).v.segments.size(), 4u);
    // The tie holds the top almost in place: close to the pinned–pinned Euler load, and above it.
    const double pinned = euler_factor(m, Ends::PinnedPinned);
    EXPECT_NEAR(mode.alpha_cr, pinned, 0.01 * pinned);
}

TEST(BucklingRun, PartsPerMemberFollowTheRequestedCount) {
    const Model m = braced_column();
    const struct {
        std::uint32_t parts;
        std::size_t segments;
    } cases[] = {{0, 1}, {1, 1}, {2, 2}, {4, 4}, {7, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parts);
        for (const bool lanczos : {true, false}) {
            const auto r = run_with_settings(m, kCaseTarget, 1, c.parts, lanczos);
            ASSERT_TRUE(r) << r.error().display();
            EXPECT_EQ(r->parts_per_member, c.parts);
            ASSERT_EQ(r->modes.size(), 1u);
            EXPECT_EQ(r->modes.front().member_deflections.at(MemberId{1}).v.segments.size(), c.segments);
            EXPECT_EQ(node_keys(r->modes.front()), (std::set<NodeId>{NodeId{1}, NodeId{2}, NodeId{3}}));
            EXPECT_NEAR(r->member_axial_forces.at(MemberId{1}), -kP, 1e-6 * kP);
        }
    }
    // One part per member is a coarse model: its factor lies well above the finer ones.
    const double one = run_with_settings(m, kCaseTarget, 1, 1, true)->modes.front().alpha_cr;
    const double four = run_with_settings(m, kCaseTarget, 1, 4, true)->modes.front().alpha_cr;
    EXPECT_GT(one, 1.05 * four);
}

TEST(BucklingRun, CombinationsSolvedDirectlyOrSuperposed) {
    Model m = column(Ends::Cantilever);
    add_case(m, 2);
    add_nodal_load(m, 2, 2, 0.0, -3.0 * kP);
    add_combination(m, 1, {{kCase, 1.0}});                          // the load case itself
    add_combination(m, 2, {{kCase, 1.5}});                          // scaled
    add_combination(m, 3, {{kCase, 0.25}, {LoadCaseId{2}, 0.25}});  // 0.25 + 0.75 kP
    add_combination(m, 4, {{kCase, 1.0}, {LoadCaseId{2}, 0.5}});    // 1 + 1.5 = 2.5 kP

    const auto alone = run(m, kCaseTarget, 2);
    ASSERT_TRUE(alone) << alone.error().display();
    const double base = alone->modes.front().alpha_cr;

    const struct {
        std::uint64_t id;
        double load;  // in kP
    } cases[] = {{1, 1.0}, {2, 1.5}, {3, 1.0}, {4, 2.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const AnalysisTarget target = AnalysisTarget::combination(LoadCombinationId{c.id});
        const auto r = run(m, target, 2);
        ASSERT_TRUE(r) << r.error().display();
        EXPECT_EQ(r->target, target);
        ASSERT_EQ(r->modes.size(), alone->modes.size());
        EXPECT_NEAR(r->modes.front().alpha_cr, base / c.load, 1e-9 * base);
        EXPECT_NEAR(r->member_axial_forces.at(MemberId{1}), -c.load * kP, 1e-9 * kP);
    }
    // One term of factor exactly 1.0 is its load case run directly: the same numbers to the bit.
    const auto direct = run(m, AnalysisTarget::combination(LoadCombinationId{1}), 2);
    ASSERT_TRUE(direct);
    for (std::size_t i = 0; i < alone->modes.size(); ++i) {
        EXPECT_EQ(direct->modes[i].alpha_cr, alone->modes[i].alpha_cr);
        EXPECT_EQ(*direct->modes[i].node_displacements.at(NodeId{2}).ux,
                  *alone->modes[i].node_displacements.at(NodeId{2}).ux);
    }
    EXPECT_EQ(direct->member_axial_forces, alone->member_axial_forces);

    // Without terms the reference state is empty: no modes, or a failed check, never a crash.
    add_combination(m, 5, {});
    const auto empty = run(m, AnalysisTarget::combination(LoadCombinationId{5}), 2);
    if (empty) {
        EXPECT_TRUE(empty->modes.empty());
    } else {
        EXPECT_TRUE(std::holds_alternative<AnalysisError::EquilibriumCheckFailed>(empty.error().detail))
            << empty.error().display();
    }
}

TEST(BucklingRun, NoCompressionIsSuccessWithoutModes) {
    const struct {
        const char* name;
        Model model;
    } cases[] = {
        {"column in tension", column(Ends::PinnedPinned, +kP)},
        {"unloaded column", column(Ends::Cantilever, 0.0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = run(c.model, kCaseTarget, 4);
        ASSERT_TRUE(r) << r.error().display();
        EXPECT_TRUE(r->modes.empty());
        EXPECT_EQ(r->target, kCaseTarget);
        EXPECT_EQ(r->parts_per_member, 4u);
        EXPECT_EQ(r->model_revision, c.model.revision());
        ASSERT_EQ(r->member_axial_forces.size(), 1u);
        EXPECT_NEAR(r->member_axial_forces.at(MemberId{1}), c.model.nodal_loads().begin()->second.fy,
                    1e-9 * kP);
    }
}

TEST(BucklingRun, WarningsRevisionAndTheUnchangedModel) {
    Model m = column(Ends::Cantilever);
    add_node(m, 9, 10.0, 0.0);  // FEM101: not connected to any member
    LoadCase idle;
    idle.id = LoadCaseId{2};
    idle.name = "idle";
    idle.active = false;  // FEM103: inactive
    ASSERT_TRUE(m.add_load_case(idle));
    add_nodal_load(m, 2, 2, 0.0, -kP);
    const Model before = m;

    for (const AnalysisTarget target : {kCaseTarget, AnalysisTarget::load_case(LoadCaseId{2})}) {
        const auto r = run(m, target, 2);
        ASSERT_TRUE(r) << r.error().display();
        std::vector<DiagnosticCode> codes;
        for (const Diagnostic& d : r->warnings) {
            EXPECT_EQ(d.severity, DiagnosticSeverity::Warning);
            codes.push_back(d.code);
        }
        EXPECT_EQ(codes, (std::vector<DiagnosticCode>{DiagnosticCode::Fem101, DiagnosticCode::Fem103}));
        EXPECT_EQ(r->model_revision, m.revision());  // the given model's, not the subdivided copy's
        EXPECT_FALSE(r->modes.empty());
        EXPECT_FALSE(node_keys(r->modes.front()).contains(NodeId{9}));
    }
    EXPECT_EQ(m, before);
}

TEST(BucklingRun, InvalidModelsAndMissingTargets) {
    Model bad_elsewhere = column(Ends::Cantilever);
    add_case(bad_elsewhere, 2);
    add_nodal_load(bad_elsewhere, 2, 2, std::numeric_limits<double>::quiet_NaN(), 0.0);

    const struct {
        const char* name;
        Model model;
        AnalysisTarget target;
        DiagnosticCode code;
        std::optional<EntityRef> object;
        std::string message;
    } cases[] = {
        {"missing load case", column(Ends::Cantilever), AnalysisTarget::load_case(LoadCaseId{9}),
         DiagnosticCode::Fem006, EntityRef::of(LoadCaseId{9}),
         "Load case 9 was requested for analysis but does not exist."},
        {"missing combination", column(Ends::Cantilever), AnalysisTarget::combination(LoadCombinationId{9}),
         DiagnosticCode::Fem006, EntityRef::of(LoadCombinationId{9}),
         "Load combination 9 was requested for analysis but does not exist."},
        {"error in another load case", bad_elsewhere, kCaseTarget, DiagnosticCode::Fem005, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = run(c.model, c.target, 4);
        ASSERT_FALSE(r);
        const auto* invalid = std::get_if<AnalysisError::ModelInvalid>(&r.error().detail);
        ASSERT_NE(invalid, nullptr) << r.error().display();
        const auto found = std::find_if(invalid->diagnostics.begin(), invalid->diagnostics.end(),
                                        [&](const Diagnostic& d) { return d.code == c.code; });
        ASSERT_NE(found, invalid->diagnostics.end());
        EXPECT_EQ(found->severity, DiagnosticSeverity::Error);
        if (c.object) {
            EXPECT_EQ(found->entity, c.object);
            EXPECT_EQ(found->message, c.message);
        }
    }
}

TEST(BucklingRun, ModelThatCannotBeSubdividedFailsWithItsModelError) {
    // The node ids are exhausted: the first interior node would take an id that exists.
    Model m = column(Ends::Cantilever);
    add_node(m, UINT64_MAX, 3.0, 0.0);
    add_member(m, 2, 1, UINT64_MAX);
    m.set_support(NodeId{UINT64_MAX}, support(true, true, true));
    const Model before = m;

    const auto r = run(m, kCaseTarget, 4);
    ASSERT_FALSE(r);
    const auto* subdivision = std::get_if<AnalysisError::Subdivision>(&r.error().detail);
    ASSERT_NE(subdivision, nullptr) << r.error().display();
    EXPECT_EQ(subdivision->error.kind, ModelError::Kind::AlreadyExists);
    EXPECT_TRUE(r.error().display().starts_with("the model could not be subdivided for analysis: "))
        << r.error().display();
    const auto diagnostics = r.error().to_diagnostics();
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_EQ(diagnostics.front().code, DiagnosticCode::Fem009);
    EXPECT_EQ(m, before);

    // Kept whole, the same model runs.
    const auto whole = run_with_settings(m, kCaseTarget, 1, 1, true);
    ASSERT_TRUE(whole) << whole.error().display();
    EXPECT_EQ(whole->parts_per_member, 1u);
}

TEST(BucklingRun, EngineFailuresCarryTheTarget) {
    // A mechanism: the column's top is free to slide sideways with both ends pinned.
    Model m = column(Ends::PinnedPinned);
    m.set_support(NodeId{2}, Support{});
    add_combination(m, 1, {{kCase, 2.0}});
    for (const AnalysisTarget target : {kCaseTarget, AnalysisTarget::combination(LoadCombinationId{1})}) {
        const auto r = run(m, target, 1);
        ASSERT_FALSE(r);
        const auto* fem = std::get_if<AnalysisError::Fem>(&r.error().detail);
        ASSERT_NE(fem, nullptr) << r.error().display();
        EXPECT_EQ(fem->target, target);
        EXPECT_TRUE(fem->error.is<FemError::Singular>()) << r.error().display();
        // The reference solve of the refined model names the subdivision's nodes by member and
        // position, never by their ids.
        EXPECT_TRUE(r.error().display().ends_with(
            ": FEM002: the stiffness matrix is singular or nearly singular (Cholesky factorization failed). "
            "Likely an unrestrained or mechanism motion involving Ux of node 2, Ux of member 1 at x = 2.000 "
            "m, "
            "Ux of member 1 at x = 3.000 m."))
            << r.error().display();
    }
}

}  // namespace buckling_run_test
}  // namespace qv::buckling
