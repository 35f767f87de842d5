#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/model/model.hpp"
#include "fem/constraints/blocks.hpp"
#include "fem/element_fixtures.hpp"

namespace qv {
namespace blocks_test {

using testing::frame_element;
using testing::truss_element;
namespace sp = assembly::sparse;

constexpr double kTol = 1e-12;

Support support(bool ux, bool uy, bool rz, double kx = 0, double angle = 0) {
    Support s;
    s.ux = ux;
    s.uy = uy;
    s.rz = rz;
    s.kx = kx;
    s.angle = angle;
    return s;
}

struct System {
    DofMap map;
    DofPartition partition;
    BlockPartition blocks;
};

System assemble(const Model& model, const std::vector<ElementData>& elements) {
    System s;
    s.map = DofMap::build(elements);
    s.partition = DofPartition::build(model, s.map);
    auto b = BlockPartition::build(elements, s.map, s.partition);
    EXPECT_TRUE(b.has_value());
    if (b) s.blocks = std::move(*b);
    return s;
}

// The global stiffness by index (no partition), summed from the element matrices.
std::vector<std::vector<double>> dense_global(const std::vector<ElementData>& elements, const DofMap& map) {
    std::vector<std::vector<double>> k(map.size(), std::vector<double>(map.size(), 0.0));
    for (const ElementData& e : elements) {
        const auto& f = *e.get_if<ElementData::Frame>();
        const Matrix6 ke = f.element.global_stiffness();
        for (std::size_t a = 0; a < 6; ++a)
            for (std::size_t b = 0; b < 6; ++b) {
                const auto ga = map.find(f.dofs[a]), gb = map.find(f.dofs[b]);
                if (ga && gb) k[*ga][*gb] += ke(a, b);
            }
    }
    return k;
}

TEST(BlockPartition, BlocksHoldTheSummedStiffness) {
    // Portal: two columns fixed at the base, a beam on top; node 2 is shared and free.
    Model model;
    model.set_support(NodeId{1}, support(true, true, true));
    model.set_support(NodeId{4}, support(true, true, false));
    const std::vector<ElementData> elements{
        frame_element(1, 1, {0, 0}, 2, {0, 3}, 10, 2),
        frame_element(2, 2, {0, 3}, 3, {4, 3}, 12, 3),
        frame_element(3, 4, {4, 0}, 3, {4, 3}, 10, 2),
    };
    const System s = assemble(model, elements);
    const auto dense = dense_global(elements, s.map);
    const auto& p = s.partition;
    const struct {
        const SparseMatrix* block;
        const std::vector<std::size_t>* rows;
        const std::vector<std::size_t>* cols;
    } views[] = {{&s.blocks.k_ff, &p.free, &p.free},
                 {&s.blocks.k_fc, &p.free, &p.constrained},
                 {&s.blocks.k_cf, &p.constrained, &p.free},
                 {&s.blocks.k_cc, &p.constrained, &p.constrained}};
    for (const auto& v : views) {
        ASSERT_EQ(v.block->nrows(), v.rows->size());
        ASSERT_EQ(v.block->ncols(), v.cols->size());
        for (std::size_t i = 0; i < v.rows->size(); ++i)
            for (std::size_t j = 0; j < v.cols->size(); ++j)
                EXPECT_NEAR(sp::get(*v.block, i, j), dense[(*v.rows)[i]][(*v.cols)[j]], kTol);
    }
    // The shared node's axial terms of the column and the beam are summed: EA/L of each.
    const std::size_t ux2 = 0;  // node 2 Ux is the first free index
    EXPECT_NEAR(sp::get(s.blocks.k_ff, ux2, ux2), 12.0 / 4 + 12 * 2 / 27.0, kTol);
}

TEST(BlockPartition, SpringsOnlyAndPinnedEnds) {
    Model model;
    model.set_support(NodeId{1}, support(false, false, false, 1000));
    // Both members pinned at node 2: it has no Rz and none is looked up.
    const std::vector<ElementData> elements{
        frame_element(1, 1, {0, 0}, 2, {2, 0}, 4, 1, testing::moment_releases(false, true)),
        frame_element(2, 2, {2, 0}, 3, {2, 2}, 4, 1, testing::moment_releases(true, false)),
    };
    const System s = assemble(model, elements);
    EXPECT_EQ(s.map.size(), 8u);
    EXPECT_EQ(s.blocks.k_ff.nrows(), 8u);
    EXPECT_EQ(s.blocks.k_fc.ncols(), 0u);
    EXPECT_EQ(s.blocks.k_cf.nrows(), 0u);
    EXPECT_EQ(s.blocks.k_cc.nrows(), 0u);
    const Matrix6 k1 = elements[0].get_if<ElementData::Frame>()->element.global_stiffness();
    EXPECT_EQ(sp::get(s.blocks.k_ff, 0, 0), k1(0, 0) + 1000.0);
}

TEST(BlockPartition, TurnedSupportWorksInItsAxes) {
    // A horizontal bar whose end support is turned by 90° with ux restrained: the restraint
    // fixes global y of that node, and the free axis y′ is global −x.
    Model model;
    model.set_support(NodeId{1}, support(true, true, false));
    model.set_support(NodeId{2}, support(true, false, false, 0, std::numbers::pi / 2));
    const std::vector<ElementData> elements{truss_element(1, 1, {0, 0}, 2, {2, 0}, 8)};
    const System s = assemble(model, elements);
    ASSERT_EQ(s.partition.free, (std::vector<std::size_t>{3}));
    EXPECT_NEAR(sp::get(s.blocks.k_ff, 0, 0), 4.0, kTol);
    // The restrained axis (global y) sees no stiffness of the bar.
    EXPECT_NEAR(sp::get(s.blocks.k_cc, 2, 2), 0.0, kTol);

    // General angle: K_ff of the turned node equals Tᵀ·K·T of the node's 2 × 2 block.
    const double angle = 0.7, c = std::cos(angle), sn = std::sin(angle);
    Model turned;
    turned.set_support(NodeId{1}, support(true, true, true));
    turned.set_support(NodeId{2}, support(false, false, false, 0, angle));
    const std::vector<ElementData> beam{frame_element(1, 1, {0, 0}, 2, {1, 1}, 8, 3)};
    const System r = assemble(turned, beam);
    const Matrix6 k = beam[0].get_if<ElementData::Frame>()->element.global_stiffness();
    const double t[2][2] = {{c, -sn}, {sn, c}};  // u_global = T · u_support
    for (std::size_t i = 0; i < 2; ++i)
        for (std::size_t j = 0; j < 2; ++j) {
            double expected = 0.0;
            for (std::size_t a = 0; a < 2; ++a)
                for (std::size_t b = 0; b < 2; ++b) expected += t[a][i] * k(3 + a, 3 + b) * t[b][j];
            EXPECT_NEAR(sp::get(r.blocks.k_ff, i, j), expected, kTol);
        }
    // Rz couples with the turned translations: column 2 (Rz) rows i = T^T · k[3..4][5].
    EXPECT_NEAR(sp::get(r.blocks.k_ff, 0, 2), c * k(3, 5) + sn * k(4, 5), kTol);
}

TEST(BlockPartition, SizeChecksAndMissingDofs) {
    Model model;
    model.set_support(NodeId{1}, support(true, true, true));
    const std::vector<ElementData> elements{frame_element(1, 1, {0, 0}, 2, {3, 0})};
    const DofMap map = DofMap::build(elements);
    DofPartition p = DofPartition::build(model, map);

    DofPartition extended = p.with_extra_free(1);
    const auto bad = BlockPartition::build(elements, map, extended);
    ASSERT_FALSE(bad.has_value());
    EXPECT_EQ(bad.error(), FemError(FemError::DimensionMismatch{SizeCheck::PartitionSize, 6, 7}));

    // An element whose node is not in the map.
    const std::vector<ElementData> other{frame_element(2, 1, {0, 0}, 7, {3, 0})};
    const auto missing = BlockPartition::build(other, map, p);
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error(), FemError(FemError::DofMissing{DofRef{NodeId{7}, Dof::Ux}}));

    const auto blocks = BlockPartition::build(elements, map, p);
    ASSERT_TRUE(blocks.has_value());
    const std::vector<double> f{1, 2, 3};
    const auto same = BlockPartition::effective_free_load(*blocks, f, std::vector<double>{0, 0, 0});
    ASSERT_TRUE(same.has_value());
    EXPECT_EQ(*same, f);
    // A settlement of the fixed end: F_f − K_fc · u_c.
    const auto settled = BlockPartition::effective_free_load(*blocks, f, std::vector<double>{0, 0.1, 0});
    ASSERT_TRUE(settled.has_value());
    EXPECT_NEAR((*settled)[1], 2 + 12.0 / 27 * 0.1, kTol);
    const auto longer = BlockPartition::effective_free_load(*blocks, std::vector<double>{1, 2, 3, 4},
                                                            std::vector<double>{0, 0, 0});
    ASSERT_FALSE(longer.has_value());
    EXPECT_EQ(longer.error(), FemError(FemError::DimensionMismatch{SizeCheck::FreeLoads, 3, 4}));
}

}  // namespace blocks_test
}  // namespace qv
