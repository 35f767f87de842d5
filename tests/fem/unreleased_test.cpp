/*
 * Checks the system in which every released member end keeps an unknown of its own, placed after
 * the ordinary DOFs, against the ordinary system, where releases are condensed inside the element.
 * Both are built from the same elements, DOF map and partition of a StaticProblem. Eliminating the
 * extra unknowns must give back the ordinary stiffness, elastic as well as with axial forces.
 * Further tests cover how single elements map to the extended vector, the equality of separate and
 * combined assembly, and the order in which errors are reported. Extended vectors hold the
 * ordinary entries first and one entry per hinge after them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "fem/constraints/dof_lookup.hpp"
#include "fem/constraints/unreleased.hpp"
#include "fem/element_fixtures.hpp"
#include "fem/solution_checks.hpp"
#include "fem/static_problem.hpp"
#include "tests/support/expected.hpp"
#include "tests/support/model_builder.hpp"

namespace qv {
namespace unreleased_test {

using testing::ModelBuilder;
namespace sp = assembly::sparse;
using Dense = std::vector<std::vector<double>>;

// Copies into nested vectors because the elimination below removes rows and columns, which is
// simple on this layout.
Dense dense(const SparseMatrix& m) {
    const ColumnMajorMatrix d = sp::to_dense(m);
    Dense out(d.nrows, std::vector<double>(d.ncols));
    for (std::size_t i = 0; i < d.nrows; ++i)
        for (std::size_t j = 0; j < d.ncols; ++j) out[i][j] = d(i, j);
    return out;
}

// Eliminates the trailing h unknowns (Schur complement), last first.
Dense eliminate_trailing(Dense k, std::size_t h) {
    for (std::size_t step = 0; step < h; ++step) {
        const std::size_t p = k.size() - 1;
        // Updating in place works because i and j stay below p: the pivot row and column are read
        // but not written until they are dropped.
        for (std::size_t i = 0; i < p; ++i)
            for (std::size_t j = 0; j < p; ++j) k[i][j] -= k[i][p] * k[p][j] / k[p][p];
        k.pop_back();
        for (auto& row : k) row.pop_back();
    }
    return k;
}

// Expects square matrices. The tolerance is relative to the largest entry of b, so small entries
// that result from cancellation are not held to their own size.
void expect_close(const Dense& a, const Dense& b, double rel) {
    ASSERT_EQ(a.size(), b.size());
    double scale = 0.0;
    for (const auto& row : b)
        for (double v : row) scale = std::max(scale, std::abs(v));
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < a.size(); ++j)
            EXPECT_NEAR(a[i][j], b[i][j], rel * scale) << i << "," << j;
}

// Inclined column, beam and column of a portal with a turned, sprung pin at node 4.
Model portal(EndReleases beam, EndReleases column = {}) {
    ModelBuilder b(200.0, 1.0, 0.5);
    b.node(1, 0, 0).node(2, 3, 4).node(3, 8, 4).node(4, 8, 0);
    b.member(1, 1, 2, [&](Member& m) { m.releases = column; });
    b.member(2, 2, 3, [&](Member& m) { m.releases = beam; });
    b.member(3, 4, 3);
    b.support(1, true, true, true).support(4, true, true, false, 0, 0, 30.0, std::numbers::pi / 6);
    return b.model;
}

StaticProblem problem_of(const Model& model) { return testing::value_of(StaticProblem::build(model)); }

// Uses the problem's own elements, map and partition, so both systems number the ordinary DOFs
// alike and can be compared entry by entry.
UnreleasedSystem system_of(const StaticProblem& p) {
    return testing::value_of(UnreleasedSystem::build(p.elements(), p.dof_map(), p.partition()));
}

using testing::releases;

// Without releases nothing is appended, so the extended system must collapse to the ordinary one.
// The blocks are compared exactly, not within a tolerance.
TEST(UnreleasedSystem, WithoutReleasesEqualsTheOrdinaryBlocks) {
    const StaticProblem p = problem_of(portal({}));
    const UnreleasedSystem s = system_of(p);
    EXPECT_TRUE(s.hinges.empty());
    EXPECT_EQ(s.n, p.dof_map().size());
    EXPECT_EQ(s.partition, p.partition());
    const auto elastic = UnreleasedSystem::elastic_blocks(s, p.elements(), p.dof_map());
    ASSERT_TRUE(elastic.has_value());
    EXPECT_EQ(*elastic, p.blocks());
}

TEST(UnreleasedSystem, EliminatingHingeUnknownsGivesTheCondensedStiffness) {
    // Per element the hinge unknowns couple only to that element, so their Schur complement is the
    // static condensation of the ordinary system: at N = 0 for the elastic blocks alone, and under
    // axial forces for K_E + K_G against the condensed tangent.
    const struct {
        // The six flags of releases() are axial, shear and moment at the start, then the same
        // three at the end.
        const char* name;
        EndReleases beam, column;
    } cases[] = {
        {"start moment", releases({0, 0, 1, 0, 0, 0}), {}},
        {"both moments", releases({0, 0, 1, 0, 0, 1}), {}},
        {"start axial", releases({1, 0, 0, 0, 0, 0}), {}},
        {"end shear", releases({0, 0, 0, 0, 1, 0}), {}},
        {"beam and inclined column", releases({0, 0, 1, 0, 0, 0}), releases({1, 0, 0, 0, 0, 1})},
    };
    // One axial force per element in element order, negative for compression; both signs occur, so
    // stiffening and softening are covered.
    const std::vector<double> forces{-3.0, 2.0, -1.5};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Model model = portal(c.beam, c.column);
        const StaticProblem p = problem_of(model);
        const UnreleasedSystem s = system_of(p);
        const std::size_t m = s.hinges.size();
        ASSERT_GT(m, 0u);
        // Every hinge adds one free unknown, numbered from s.n to s.n + m − 1. Being the last free
        // entries, they form the trailing rows that eliminate_trailing() removes; the last case,
        // for example, has three.
        EXPECT_EQ(s.partition.free.size(), p.partition().free.size() + m);
        EXPECT_EQ(s.partition.free.back(), s.n + m - 1);

        const auto ke = UnreleasedSystem::elastic_blocks(s, p.elements(), p.dof_map());
        const auto kg = UnreleasedSystem::geometric_blocks(s, p.elements(), p.dof_map(), forces);
        ASSERT_TRUE(ke && kg);
        expect_close(eliminate_trailing(dense(ke->k_ff), m), dense(p.blocks().k_ff), 1e-12);

        // Works on a copy of the elements, since the problem's own ones are still needed without
        // axial force. All members of this portal are frames, so get_if() finds one each time.
        std::vector<ElementData> tangent(p.elements().begin(), p.elements().end());
        for (std::size_t e = 0; e < tangent.size(); ++e) {
            auto* f = tangent[e].get_if<ElementData::Frame>();
            auto updated = f->element.with_axial_force(forces[e]);
            ASSERT_TRUE(updated.has_value());
            f->element = *updated;
        }
        const auto ordinary = BlockPartition::build(tangent, p.dof_map(), p.partition());
        ASSERT_TRUE(ordinary.has_value());
        // K_E and K_G must be added before the elimination. The Schur complement is not linear, so
        // reducing the two separately and adding the results would give a different matrix.
        Dense sum = dense(ke->k_ff);
        const Dense g = dense(kg->k_ff);
        for (std::size_t i = 0; i < sum.size(); ++i)
            for (std::size_t j = 0; j < sum.size(); ++j) sum[i][j] += g[i][j];
        expect_close(eliminate_trailing(sum, m), dense(ordinary->k_ff), 1e-12);
    }
}

TEST(UnreleasedSystem, GeometricBlocksOfTrussesAndFramesWithoutSprings) {
    // A truss beside a frame: K_G holds N/L on the truss's transverse motion and k_G(N) of the
    // frame, and the spring at node 2 stays out of it.
    using testing::frame_element;
    using testing::truss_element;
    // The builder supplies only supports here; the elements are made directly, so their axial
    // forces and geometry are easy to follow by hand. The frame runs from (0, 0) to (2, 0) and the
    // truss from (2, 2) down to the same point.
    ModelBuilder b(1.0);
    b.support(1, true, true, true).support(2, false, false, false, 7.0).support(3, true, true, false);
    const std::vector<ElementData> elements{frame_element(1, 1, {0, 0}, 2, {2, 0}),
                                            truss_element(2, 3, {2, 2}, 2, {2, 0})};
    const DofMap map = DofMap::build(elements);
    const DofPartition partition = DofPartition::build(b.model, map);
    const auto s = UnreleasedSystem::build(elements, map, partition);
    ASSERT_TRUE(s.has_value());
    const auto kg = UnreleasedSystem::geometric_blocks(*s, elements, map, std::vector<double>{-10.0, 4.0});
    ASSERT_TRUE(kg.has_value());
    // Free: Ux, Uy, Rz of node 2. Frame (horizontal, L = 2, N = −10): 6N/5L on Uy, 2NL/15 on Rz,
    // N/10 coupling; truss (vertical, L = 2, N = 4): N/L on its transverse motion, global Ux.
    const Dense g = dense(kg->k_ff);
    // In numbers: 2 on Ux, −6 on Uy, a coupling of 1 and −8/3 on Rz. If the spring of 7 at node 2
    // slipped in, the first entry would be 9.
    const Dense expected{
        {4.0 / 2.0, 0, 0}, {0, 6.0 * -10.0 / 10.0, -(-10.0) / 10.0}, {0, 1.0, 2.0 * -10.0 * 2.0 / 15.0}};
    expect_close(g, expected, 1e-14);
}

TEST(UnreleasedSystem, MomentReleasedStartHasItsOwnRotation) {
    // Member 2 pinned at its start, node 2, whose Rz exists through member 1.
    const StaticProblem p = problem_of(portal(releases({0, 0, 1, 0, 0, 0})));
    const UnreleasedSystem s = system_of(p);
    // A hinge is recorded as element index and local end DOF: element 1 is member 2, and local 2
    // is the start rotation.
    ASSERT_EQ(s.hinges, (std::vector<HingeDof>{{1, 2}}));
    const auto m = UnreleasedSystem::element_map(s, 1, p.elements()[1], p.dof_map());
    ASSERT_TRUE(m.has_value());
    const std::size_t start_rz = *p.dof_map().find({NodeId{2}, Dof::Rz});
    // The node's rotation must not be a column of this element, or the beam would still feel the
    // node turning through the hinge.
    EXPECT_EQ(std::count(m->columns.begin(), m->columns.end(), start_rz), 0);
    // Six columns remain: Ux and Uy of node 2, the three DOFs of node 3, and the hinge at the
    // back, whose global index is s.n as it is the first hinge.
    ASSERT_EQ(m->columns.size(), 6u);
    EXPECT_EQ(m->columns.back(), s.n);
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(m->a(2, k), k == 5 ? 1.0 : 0.0) << k;  // the released row sees only its hinge
        EXPECT_EQ(m->a(k, 5), k == 2 ? 1.0 : 0.0) << k;
    }

    // The element's start rotation is the hinge unknown, whatever the node does.
    std::vector<double> x(s.extended_size(), 0.0);
    // The node turns by 0.25 and the hinge by −0.5. The expected vector contains only the hinge
    // value; 0.25 appearing at the start would mean that the release was ignored.
    x[start_rz] = 0.25;
    x[s.n] = -0.5;
    x[*p.dof_map().find({NodeId{3}, Dof::Rz})] = 0.125;
    const auto u = UnreleasedSystem::element_end_displacements(s, p.elements(), 1, p.dof_map(), x);
    ASSERT_TRUE(u.has_value());
    EXPECT_EQ(*u, (Vector6{0, 0, -0.5, 0, 0, 0.125}));
}

TEST(UnreleasedSystem, AxialReleaseSkipsTheTranslationOnlyItWouldSee) {
    // Horizontal beam released axially at its start: node 2's Ux reaches the element only through
    // the released axial row (T[1][0] = −sin = 0), so it is no column; the hinge carries u1.
    const StaticProblem p = problem_of(portal(releases({1, 0, 0, 0, 0, 0})));
    const UnreleasedSystem s = system_of(p);
    ASSERT_EQ(s.hinges, (std::vector<HingeDof>{{1, 0}}));
    const auto m = UnreleasedSystem::element_map(s, 1, p.elements()[1], p.dof_map());
    ASSERT_TRUE(m.has_value());
    const std::size_t start_ux = *p.dof_map().find({NodeId{2}, Dof::Ux});
    EXPECT_EQ(std::count(m->columns.begin(), m->columns.end(), start_ux), 0);
    // Uy and Rz of node 2, all three DOFs of node 3 and the hinge make six; the unused translation
    // is left out instead of being kept as a zero column.
    EXPECT_EQ(m->columns.size(), 6u);

    std::vector<double> x(s.extended_size(), 0.0);
    // A deliberately large value on the skipped translation: it must not show up anywhere in the
    // result. The beam is horizontal, so the other entries pass through without rotation.
    x[start_ux] = 5.0;
    x[s.n] = 0.75;
    x[*p.dof_map().find({NodeId{3}, Dof::Ux})] = 0.5;
    x[*p.dof_map().find({NodeId{2}, Dof::Uy})] = 0.25;
    const auto u = UnreleasedSystem::element_end_displacements(s, p.elements(), 1, p.dof_map(), x);
    ASSERT_TRUE(u.has_value());
    EXPECT_EQ(*u, (Vector6{0.75, 0.25, 0, 0.5, 0, 0}));
}

TEST(UnreleasedSystem, TrussEndDisplacementsHaveNoRotations) {
    ModelBuilder b(1.0);
    // Node 2 can move sideways, so this structure could not be solved. That does no harm here,
    // because only the build and the mapping are used.
    b.node(1, 0, 0).node(2, 3, 4).truss(1, 1, 2).support(1, true, true, false);
    const StaticProblem p = problem_of(b.model);
    const UnreleasedSystem s = system_of(p);
    EXPECT_TRUE(s.hinges.empty());
    const std::vector<double> x{0.1, 0.2, 1.0, -2.0};  // Ux, Uy of nodes 1 and 2
    const auto u = UnreleasedSystem::element_end_displacements(s, p.elements(), 0, p.dof_map(), x);
    ASSERT_TRUE(u.has_value());
    // The bar goes 3 across and 4 up with length 5. The start values become 0.6·0.1 + 0.8·0.2 =
    // 0.22 along and 0.04 across, the end values −1 along and −2 across.
    const double c = 0.6, sn = 0.8;
    const Vector6 expected{c * 0.1 + sn * 0.2,  c * 0.2 - sn * 0.1,  0,
                           c * 1.0 + sn * -2.0, c * -2.0 - sn * 1.0, 0};
    for (std::size_t k = 0; k < 6; ++k) EXPECT_NEAR((*u)[k], expected[k], 1e-15) << k;
    EXPECT_EQ((*u)[2], 0.0);
    EXPECT_EQ((*u)[5], 0.0);
}

// The lookup overloads answer as the map's, values and errors alike; the one for several vectors
// gives each vector's single answer and leaves its output alone on an error.
TEST(UnreleasedSystem, EndDisplacementsThroughALookupAsThroughTheMap) {
    const StaticProblem p = problem_of(portal(releases({1, 0, 1, 0, 0, 1})));
    const UnreleasedSystem s = system_of(p);
    std::vector<double> x(s.extended_size()), y(s.extended_size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        x[i] = 0.1 * static_cast<double>(i) - 0.35;
        y[i] = std::sin(1.7 * static_cast<double>(i));
    }
    // Removing Ux of node 3 breaks members 2 and 3, which end there, while member 1 still works.
    // The second pass of the loop thus meets both the success branch and the error branch.
    DofMap without_node_3 = p.dof_map();
    without_node_3.index.erase(DofRef{NodeId{3}, Dof::Ux});
    // A marker that no real result equals, used to detect any write to the output of a failed
    // call.
    const Vector6 untouched{9, 9, 9, 9, 9, 9};
    for (const DofMap* map : std::vector<const DofMap*>{&p.dof_map(), &without_node_3}) {
        const DofLookup lookup(*map);
        for (std::size_t e = 0; e < p.elements().size(); ++e) {
            const auto by_map = UnreleasedSystem::element_end_displacements(s, p.elements(), e, *map, x);
            const auto by_lookup = UnreleasedSystem::element_end_displacements(s, p.elements(), e, lookup, x);
            // The second vector gets its own single result, so that a mix-up between the two
            // outputs would be noticed.
            const auto of_y = UnreleasedSystem::element_end_displacements(s, p.elements(), e, lookup, y);
            const std::vector<std::span<const double>> both{x, y};
            std::vector<Vector6> out(2, untouched);
            const auto at_once =
                UnreleasedSystem::element_end_displacements(s, p.elements(), e, lookup, both, out);
            ASSERT_EQ(by_map.has_value(), by_lookup.has_value()) << e;
            ASSERT_EQ(by_map.has_value(), at_once.has_value()) << e;
            if (by_map) {
                EXPECT_EQ(*by_map, *by_lookup) << e;
                EXPECT_EQ(out[0], *by_lookup) << e;
                EXPECT_EQ(out[1], *of_y) << e;
            } else {
                EXPECT_EQ(by_map.error(), by_lookup.error()) << e;
                EXPECT_EQ(at_once.error(), by_lookup.error()) << e;
                EXPECT_EQ(out, std::vector<Vector6>(2, untouched)) << e;
            }
        }
    }
    const std::vector<double> short_vector(s.extended_size() - 1);
    // The wrong length comes second on purpose: the first vector is fine, yet its result may not
    // be written either. Output is all or nothing.
    const std::vector<std::span<const double>> one_short{x, short_vector};
    std::vector<Vector6> out(2, untouched);
    const auto failed = UnreleasedSystem::element_end_displacements(s, p.elements(), 0,
                                                                    DofLookup(p.dof_map()), one_short, out);
    ASSERT_FALSE(failed.has_value());
    EXPECT_EQ(
        failed.error(),
        UnreleasedSystem::element_end_displacements(s, p.elements(), 0, p.dof_map(), short_vector).error());
    EXPECT_EQ(out, std::vector<Vector6>(2, untouched));
}

using testing::expect_same_bits;

// An inclined column, a beam with releases, a column with a rotational spring at its pinned
// base, and a truss brace; turned axes (the node-4 support of `portal`) only where asked.
Model sprung_frame(EndReleases beam, bool turned, bool spring_off_elements) {
    ModelBuilder b(200.0, 1.0, 0.5);
    b.node(1, 0, 0).node(2, 3, 4).node(3, 8, 4).node(4, 8, 0).node(5, 13, 0);
    b.member(1, 1, 2);
    b.member(2, 2, 3, [&](Member& m) { m.releases = beam; });
    b.member(3, 4, 3, [&](Member& m) {
        // Member 3 starts at node 4 and is the only member there. With this release no element
        // stiffness acts on that node's rotation, and only the spring of 30 remains.
        if (spring_off_elements) m.releases.start.moment = true;
    });
    b.truss(4, 5, 3);
    b.support(1, true, true, true).support(5, true, true, false);
    b.support(4, true, true, false, 0, 0, 30.0, turned ? std::numbers::pi / 6 : 0.0);
    return b.model;
}

// The free-free blocks built together equal those of elastic_blocks and geometric_blocks bit for
// bit, on the in-place path and on the cases it leaves to the entry lists.
TEST(UnreleasedSystem, FreeBlocksEqualTheElasticAndGeometricBlocks) {
    const struct {
        const char* name;
        EndReleases beam;
        bool turned, spring_off_elements;
    } cases[] = {
        {"no releases", {}, false, false},
        {"moment hinges", releases({0, 0, 1, 0, 0, 1}), false, false},
        {"axial and shear releases", releases({1, 0, 0, 0, 1, 1}), false, false},
        {"turned support", releases({0, 0, 1, 0, 0, 0}), true, false},
        {"spring on a released rotation", releases({0, 0, 1, 0, 0, 0}), false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const StaticProblem p = problem_of(sprung_frame(c.beam, c.turned, c.spring_off_elements));
        const UnreleasedSystem s = system_of(p);
        // Signed zeros and a compression that is not a round number.
        const std::vector<double> forces{-1.0 / 3.0, -0.0, 2.5e3, -7.0};
        const auto both = UnreleasedSystem::free_blocks(s, p.elements(), p.dof_map(), forces);
        const auto elastic = UnreleasedSystem::elastic_blocks(s, p.elements(), p.dof_map());
        const auto geometric = UnreleasedSystem::geometric_blocks(s, p.elements(), p.dof_map(), forces);
        ASSERT_TRUE(both.has_value());
        ASSERT_TRUE(elastic.has_value());
        ASSERT_TRUE(geometric.has_value());
        expect_same_bits(both->k_e, elastic->k_ff);
        expect_same_bits(both->k_g, geometric->k_ff);
    }
}

// Errors come as the two separate builds give them: a missing dof before a force, then the count,
// then the first force that is not finite.
TEST(UnreleasedSystem, FreeBlocksReportTheErrorsOfTheSeparateBuilds) {
    const StaticProblem p = problem_of(sprung_frame(releases({0, 0, 1, 0, 0, 0}), false, false));
    const UnreleasedSystem s = system_of(p);
    const auto& el = p.elements();
    DofMap without_node_3 = p.dof_map();
    without_node_3.index.erase(DofRef{NodeId{3}, Dof::Ux});
    // Two bad values, at elements 1 and 2. The message must name member 2, which is element 1, and
    // not the later infinity.
    const std::vector<double> nan_forces{1.0, NAN, INFINITY, 1.0};
    const struct {
        const char* name;
        const DofMap& map;
        std::vector<double> forces;
        std::string text;
    } cases[] = {
        {"missing dof", without_node_3, nan_forces, "Ux of node 3 is missing from the DOF map"},
        {"force count", p.dof_map(), {1.0, 2.0}, "axial force count is 2, expected 4"},
        {"NaN force", p.dof_map(), nan_forces, "member 2: axial force NaN N is not finite"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto both = UnreleasedSystem::free_blocks(s, el, c.map, c.forces);
        ASSERT_FALSE(both.has_value());
        EXPECT_EQ(to_string(both.error()), c.text);
    }
}

// The calls are made first and their errors collected, then one loop compares the texts. Each call
// has a single fault where possible, so that the expected message is the one to appear.
TEST(UnreleasedSystem, RefusesInconsistentInput) {
    const StaticProblem p = problem_of(portal(releases({0, 0, 1, 0, 0, 0})));
    const UnreleasedSystem s = system_of(p);
    const auto& el = p.elements();
    const auto& map = p.dof_map();
    // One entry per ordinary DOF, without the hinge: a vector of the base system that must be
    // refused where an extended one is needed.
    const std::vector<double> base(s.n, 0.0);

    // Losing one free index leaves a DOF that is neither free nor restrained, so the sizes no
    // longer add up to s.n.
    DofPartition short_partition = p.partition();
    short_partition.free.pop_back();
    const auto bad_build = UnreleasedSystem::build(el, map, short_partition);

    // Satisfies the sink interface and discards what it gets. Only the check of the force count
    // matters in this call.
    struct NullSink final : StiffnessSink {
        void add(std::size_t, std::size_t, double) override {}
    } sink;
    const auto geometric_short =
        UnreleasedSystem::geometric_blocks(s, el, map, std::vector<double>{1.0, 2.0});
    const auto assemble_short =
        UnreleasedSystem::assemble_geometric(s, el, map, sink, std::vector<double>{1.0});
    const auto nan_force =
        UnreleasedSystem::geometric_blocks(s, el, map, std::vector<double>{1.0, NAN, INFINITY});
    const auto base_vector = UnreleasedSystem::element_end_displacements(s, el, 0, map, base);
    // The portal has elements 0 to 2, so 3 is the first index out of range. The vector has the
    // full extended length to keep the index as the only fault.
    const auto bad_index =
        UnreleasedSystem::element_end_displacements(s, el, 3, map, std::vector<double>(s.extended_size()));
    DofMap without_node_3 = map;
    without_node_3.dofs.clear();
    without_node_3.index.erase(DofRef{NodeId{3}, Dof::Ux});
    const auto missing = UnreleasedSystem::element_map(s, 1, el[1], without_node_3);

    const struct {
        const char* name;
        // The calls return different value types, so each is reduced to an optional error to fit
        // one table. An unexpected success becomes nullopt and fails the fatal check in the loop
        // before the error is read.
        std::optional<FemError> error;
        std::string text;
    } cases[] = {
        {"partition", bad_build ? std::nullopt : std::optional(bad_build.error()),
         "partition size is " + std::to_string(s.n - 1) + ", expected " + std::to_string(s.n)},
        {"force count", geometric_short ? std::nullopt : std::optional(geometric_short.error()),
         "axial force count is 2, expected 3"},
        {"assembly force count", assemble_short ? std::nullopt : std::optional(assemble_short.error()),
         "axial force count is 1, expected 3"},
        {"NaN force", nan_force ? std::nullopt : std::optional(nan_force.error()),
         "member 2: axial force NaN N is not finite"},
        {"base-length vector", base_vector ? std::nullopt : std::optional(base_vector.error()),
         "extended displacement vector is " + std::to_string(s.n) + ", expected " + std::to_string(s.n + 1)},
        {"element index", bad_index ? std::nullopt : std::optional(bad_index.error()),
         "element index is 3, expected 3"},
        {"missing dof", missing ? std::nullopt : std::optional(missing.error()),
         "Ux of node 3 is missing from the DOF map"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.error.has_value());
        EXPECT_EQ(to_string(*c.error), c.text);
    }
}

}  // namespace unreleased_test
}  // namespace qv
