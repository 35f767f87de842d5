/*
 * Checks how degrees of freedom get their numbers and how supports then split them. The tests
 * build elements from coordinates, number their dofs with DofMap::build, and pass the same map
 * with a Model to DofPartition::build, so the expected indices are positions in that map's list.
 * The partition is then used to collect prescribed displacements, to split a load vector and to
 * turn vectors between global and support axes. Vectors for the constrained part follow the order
 * of the partition's constrained list, not the order in which supports or settlements were given.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/model/model.hpp"
#include "fem/constraints/partition.hpp"
#include "fem/element_fixtures.hpp"

namespace qv {
namespace partition_test {

using testing::frame_element;
using testing::truss_element;
using Indices = std::vector<std::size_t>;

// The spring stiffnesses and the angle default to 0, which the cases below expect to mean no
// spring and no turned axes. The angle is in radians.
Support support(bool ux, bool uy, bool rz, double kx = 0, double ky = 0, double krz = 0, double angle = 0) {
    Support s;
    s.ux = ux;
    s.uy = uy;
    s.rz = rz;
    s.kx = kx;
    s.ky = ky;
    s.krz = krz;
    s.angle = angle;
    return s;
}

// Numbering runs by node id and then Ux, Uy, Rz, whatever the order of elements: node 1 gets 0 to
// 2 although only the last element reaches it.
TEST(DofMap, NumbersWhatTheElementsConnect) {
    const std::vector<ElementData> elements{
        frame_element(1, 2, {0, 0}, 3, {1, 0}, 1, 1, testing::moment_releases(false, true)),
        truss_element(2, 3, {1, 0}, 5, {2, 0}),
        frame_element(3, 1, {0, 1}, 2, {0, 0}),
    };
    const DofMap map = DofMap::build(elements);
    const NodeId n1{1}, n2{2}, n3{3}, n5{5};
    const std::vector<DofRef> expected{{n1, Dof::Ux}, {n1, Dof::Uy}, {n1, Dof::Rz}, {n2, Dof::Ux},
                                       {n2, Dof::Uy}, {n2, Dof::Rz}, {n3, Dof::Ux}, {n3, Dof::Uy},
                                       {n5, Dof::Ux}, {n5, Dof::Uy}};
    EXPECT_EQ(map.dofs, expected);
    // The list and the index have to agree, so looking up the entry at position i must give back
    // i.
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(map.find(expected[i]), i);
    EXPECT_EQ(map.find({n3, Dof::Rz}), std::nullopt);  // only a released end and a truss reach it
    EXPECT_EQ(map.find({NodeId{4}, Dof::Ux}), std::nullopt);
}

// Two frame nodes with three dofs apiece give 6 numbers, and the fixed node 1 owns the first
// three.
TEST(DofPartition, CantileverSplitsAtTheFixedNode) {
    Model model;
    model.set_support(NodeId{1}, support(true, true, true));
    const std::vector<ElementData> elements{frame_element(1, 1, {0, 0}, 2, {3, 0})};
    const DofMap map = DofMap::build(elements);
    const DofPartition p = DofPartition::build(model, map);
    EXPECT_EQ(map.size(), 6u);
    EXPECT_EQ(p.constrained, (Indices{0, 1, 2}));
    EXPECT_EQ(p.free, (Indices{3, 4, 5}));
    EXPECT_TRUE(p.springs.empty());
    EXPECT_TRUE(p.rotations.empty());
}

TEST(DofPartition, SupportsRestrainsSpringsAndTurnedAxes) {
    // Node 2 carries the support under test; node 1 is free.
    struct Case {
        const char* name;
        Support support;
        // Node 2 follows node 1's three dofs, so its Ux, Uy and Rz are indices 3, 4 and 5 here and
        // in the spring records.
        Indices constrained;
        std::vector<SpringRecord> springs;
        bool rotated;
    };
    const Case cases[] = {
        {"restrained ux with kx: no spring", support(true, false, false, 50), {3}, {}, false},
        {"negative spring recorded as given", support(false, false, false, 0, -5), {}, {{4, -5}}, false},
        {"all springs 0: none", support(false, true, false), {4}, {}, false},
        {"rotational spring", support(true, true, false, 0, 0, 7), {3, 4}, {{5, 7}}, false},
        {"angle 0: no rotation", support(true, false, false, 0, 0, 0, 0.0), {3}, {}, false},
        {"angle pi/2", support(true, false, false, 0, 0, 0, std::numbers::pi / 2), {3}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model model;
        model.set_support(NodeId{2}, c.support);
        const std::vector<ElementData> elements{frame_element(1, 1, {0, 0}, 2, {3, 0})};
        const DofMap map = DofMap::build(elements);
        const DofPartition p = DofPartition::build(model, map);
        EXPECT_EQ(p.constrained, c.constrained);
        // A spring does not take its dof out of the free set: with only ky = -5 on index 4,
        // nothing is constrained and all 6 dofs stay free.
        EXPECT_EQ(p.free.size() + p.constrained.size(), 6u);
        EXPECT_EQ(p.springs, c.springs);
        if (c.rotated) {
            ASSERT_EQ(p.rotations.size(), 1u);
            EXPECT_EQ(p.rotations[0].ux, 3u);
            EXPECT_EQ(p.rotations[0].uy, 4u);
            // In double precision cos(pi/2) is about 6e-17, not 0. The stored cosine must be that
            // raw value, with no rounding to zero, while the sine comes out as exactly 1.
            EXPECT_EQ(p.rotations[0].cos, std::cos(std::numbers::pi / 2));
            EXPECT_NE(p.rotations[0].cos, 0.0);
            EXPECT_EQ(p.rotations[0].sin, 1.0);
        } else {
            EXPECT_TRUE(p.rotations.empty());
        }
    }
}

TEST(DofPartition, PrescribedDisplacements) {
    Model model;
    model.set_support(NodeId{1}, support(true, true, true));         // frame node
    model.set_support(NodeId{3}, support(true, true, true));         // truss-only node: no Rz
    model.set_support(NodeId{2}, support(false, true, false, 100));  // spring on Ux
    const std::vector<ElementData> elements{frame_element(1, 1, {0, 0}, 2, {3, 0}),
                                            truss_element(2, 2, {3, 0}, 3, {6, 0})};
    const DofMap map = DofMap::build(elements);
    const DofPartition p = DofPartition::build(model, map);
    // Nodes 1 and 2 own indices 0 to 5, and node 3 owns just 6 and 7 because a truss gives it no
    // Rz. Index 3, the sprung Ux of node 2, is absent from the list, so it cannot take a
    // prescribed value.
    ASSERT_EQ(p.constrained, (Indices{0, 1, 2, 4, 6, 7}));

    struct Case {
        const char* name;
        std::map<NodeId, SupportDisplacement> settlements;
        // Names the dof the error must report. When it is empty the call must succeed and u_c is
        // compared instead.
        std::optional<DofRef> refused;
        std::vector<double> u_c;
    };
    const double nan = std::nan("");
    // In the first case node 1 fills slots 0 to 2, the restrained Uy of node 2 has no settlement
    // and leaves 0 in slot 3, and node 3 puts 0 and 0.5 in slots 4 and 5. A value is refused when
    // it is non-zero on a dof that is not restrained or does not exist, or when it is not finite
    // even on a restrained one.
    const Case cases[] = {
        {"settlements in constrained order",
         {{NodeId{1}, {0.01, -0.02, 0.003}}, {NodeId{3}, {0, 0.5, 0}}},
         std::nullopt,
         {0.01, -0.02, 0.003, 0, 0, 0.5}},
        {"zero on a free dof is skipped", {{NodeId{2}, {0.0, 0, 0}}}, std::nullopt, {0, 0, 0, 0, 0, 0}},
        {"non-zero on a spring dof", {{NodeId{2}, {0.01, 0, 0}}}, DofRef{NodeId{2}, Dof::Ux}, {}},
        {"rotation of a truss-only node", {{NodeId{3}, {0, 0, 0.001}}}, DofRef{NodeId{3}, Dof::Rz}, {}},
        {"NaN on a restrained dof", {{NodeId{1}, {0, nan, 0}}}, DofRef{NodeId{1}, Dof::Uy}, {}},
        {"infinite value", {{NodeId{1}, {INFINITY, 0, 0}}}, DofRef{NodeId{1}, Dof::Ux}, {}},
        {"node without elements", {{NodeId{9}, {0.1, 0, 0}}}, DofRef{NodeId{9}, Dof::Ux}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Working on a copy lets the cases reuse load case id 4 without meeting the one added by
        // the case before.
        Model m = model;
        LoadCase lc;
        lc.id = LoadCaseId{4};
        lc.name = "settle";
        lc.support_displacements = c.settlements;
        ASSERT_TRUE(m.add_load_case(lc).has_value());
        const auto u = p.prescribed_displacements(m, LoadCaseId{4}, map);
        if (c.refused) {
            ASSERT_FALSE(u.has_value());
            EXPECT_EQ(u.error(),
                      FemError(FemError::PrescribedDisplacementNotRestrained{LoadCaseId{4}, *c.refused}));
        } else {
            ASSERT_TRUE(u.has_value());
            EXPECT_EQ(*u, c.u_c);
        }
    }
    const auto missing = p.prescribed_displacements(model, LoadCaseId{8}, map);
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error(), FemError(FemError::NotFound{EntityRef::of(LoadCaseId{8})}));
}

TEST(DofPartition, LoadVectorSplitAndRotations) {
    Model model;
    model.set_support(NodeId{1}, support(true, true, true));
    const double angle = 0.5;
    // The restraint acts along the turned y axis, so index 4 is constrained and index 3 stays
    // free, both now measured in the support's own axes. The constrained list is {0, 1, 2, 4} and
    // the free list {3, 5}.
    model.set_support(NodeId{2}, support(false, true, false, 0, 0, 0, angle));
    const std::vector<ElementData> elements{frame_element(1, 1, {0, 0}, 2, {3, 0})};
    const DofMap map = DofMap::build(elements);
    const DofPartition p = DofPartition::build(model, map);
    ASSERT_EQ(p.rotations.size(), 1u);

    const std::vector<double> f{1, 2, 3, 4, 5, 6};
    const double c = std::cos(angle), s = std::sin(angle);
    // The global pair (4, 5) at node 2 is turned before the split: c*4 + s*5 goes to the free part
    // and c*5 - s*4 to the constrained part. The rotation 6 is not affected by the turn.
    const auto split = p.split_load_vector(f, {0, 0, 0, 0.25});
    ASSERT_TRUE(split.has_value());
    EXPECT_EQ(split->f_constrained, (std::vector<double>{1, 2, 3, c * 5 - s * 4}));
    EXPECT_EQ(split->f_free, (std::vector<double>{c * 4 + s * 5, 6}));
    EXPECT_EQ(split->u_constrained, (std::vector<double>{0, 0, 0, 0.25}));

    // The empty displacement vector is the wrong length too, so this also fixes the order of the
    // checks: the load vector is reported first, with expected length 6 and actual length 5.
    const auto short_f = p.split_load_vector({1, 2, 3, 4, 5}, {});
    ASSERT_FALSE(short_f.has_value());
    EXPECT_EQ(short_f.error(), FemError(FemError::DimensionMismatch{SizeCheck::LoadVectorLength, 6, 5}));
    const auto short_u = p.split_load_vector(f, {0});
    ASSERT_FALSE(short_u.has_value());
    EXPECT_EQ(short_u.error(),
              FemError(FemError::DimensionMismatch{SizeCheck::ConstrainedDisplacementsLength, 4, 1}));

    // rotate_to_local returns a new vector while rotate_to_global changes its argument in place.
    // One must undo the other up to rounding.
    std::vector<double> v = p.rotate_to_local(f);
    p.rotate_to_global(v);
    for (std::size_t i = 0; i < f.size(); ++i) EXPECT_NEAR(v[i], f[i], 1e-15);

    // Extra unknowns are numbered after the existing 6 dofs, so three of them append 6, 7 and 8 to
    // the free list and leave the constraints and rotations alone.
    const DofPartition extended = p.with_extra_free(3);
    EXPECT_EQ(extended.free, (Indices{3, 5, 6, 7, 8}));
    EXPECT_EQ(extended.constrained, p.constrained);
    EXPECT_EQ(extended.rotations, p.rotations);
}

}  // namespace partition_test
}  // namespace qv
