// BlockPartition::build assembles straight into compressed columns where it can; the blocks
// must be those of the entry-by-entry path (build_with + assemble_stiffness) bit for bit, and
// its errors the same.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "core/model/model.hpp"
#include "fem/constraints/blocks.hpp"
#include "fem/element_fixtures.hpp"
#include "fem/elements/element_data.hpp"
#include "fem/solution_checks.hpp"

namespace qv {
namespace direct_blocks_test {

using testing::frame_element;
using testing::moment_releases;
using testing::truss_element;

using testing::expect_same_bits;

// The reference path: the lambda hands the stiffness of each element to the sink that build_with
// provides. An error comes back in the result and is not checked here, so the tests can compare
// failures as well as blocks.
std::expected<BlockPartition, FemError> by_sink(const std::vector<ElementData>& elements, const DofMap& map,
                                                const DofPartition& partition) {
    return BlockPartition::build_with(
        partition, [&](StiffnessSink& sink) { return ElementData::assemble_stiffness(elements, map, sink); },
        true);
}

// The rotational spring stands before the angle, so a turned support without one passes an
// explicit 0, as in support(true, false, false, 1e7, 0, 0.4).
Support support(bool ux, bool uy, bool rz, double kx = 0, double krz = 0, double angle = 0) {
    Support s;
    s.ux = ux;
    s.uy = uy;
    s.rz = rz;
    s.kx = kx;
    s.krz = krz;
    s.angle = angle;
    return s;
}

// A braced frame of several bays and storeys: frames with released ends, truss diagonals,
// fixed, pinned and sprung supports, node ids out of step with the member order.
std::vector<ElementData> braced_frame(int bays, int storeys, double scale = 1.0, bool more_releases = false) {
    std::vector<ElementData> elements;
    // Ids fall by 7 from node to node while the member numbers rise. With 7 bays, column 3 of
    // floor 1 is 1000 − 11·7 = 923. The base nodes are 1000 − 7·c, which the tests rely on to
    // place supports. The grid must stay small enough for the ids to remain positive.
    auto node = [&](int c, int f) { return static_cast<std::uint64_t>(1000 - (f * (bays + 1) + c) * 7); };
    std::uint64_t member = 1;
    for (int f = 1; f <= storeys; ++f) {
        // The stiffness depends on the bay and the storey, so values added in the wrong place are
        // unlikely to match in a comparison of bits.
        for (int c = 0; c <= bays; ++c)
            elements.push_back(frame_element(member++, node(c, f - 1), {6.0 * c, 3.0 * (f - 1)}, node(c, f),
                                             {6.0 * c + 0.1 * f, 3.0 * f}, scale * (3e9 + c),
                                             scale * (5e7 + f)));
        // The start is released at bays 1, 4, … and the end at bays 2, 6, …; more_releases frees
        // the start of each beam. The columns have no releases, so each node keeps its rotation
        // and the set of unknowns is the same either way.
        for (int c = 0; c < bays; ++c)
            elements.push_back(frame_element(member++, node(c, f), {6.0 * c + 0.1 * f, 3.0 * f},
                                             node(c + 1, f), {6.0 * (c + 1) + 0.1 * f, 3.0 * f}, scale * 2e9,
                                             scale * 4e7,
                                             moment_releases(c % 3 == 1 || more_releases, c % 4 == 2)));
        // Diagonals stand in every second bay. They bring in elements without rotations, which
        // have four unknowns instead of six.
        for (int c = 0; c < bays; c += 2)
            elements.push_back(truss_element(member++, node(c, f - 1), {6.0 * c, 3.0 * (f - 1)},
                                             node(c + 1, f), {6.0 * (c + 1) + 0.1 * f, 3.0 * f},
                                             scale * 1e8));
    }
    return elements;
}

// Equality to the last bit requires both paths to add the contributions to an entry in an order
// that rounds alike; a tolerance would hide a change there.
TEST(DirectBlocks, EqualTheSinkPathBitForBit) {
    const int bays = 7, storeys = 6;
    const std::vector<ElementData> elements = braced_frame(bays, storeys);
    const DofMap map = DofMap::build(elements);
    // Id of the node at the foot of column c, by the same rule as in braced_frame.
    auto base = [&](int c) { return NodeId{static_cast<std::uint64_t>(1000 - c * 7)}; };
    const struct {
        const char* name;
        std::vector<std::pair<int, Support>> supports;  // by base column
    } cases[] = {
        {"fixed bases",
         {{0, support(true, true, true)}, {3, support(true, true, true)}, {7, support(true, true, true)}}},
        {"pinned and sprung",
         {{0, support(true, true, false)},
          {2, support(false, true, false, 4e6, 2e5)},
          {5, support(true, true, false, 0, 1e6)},
          {7, support(true, true, true)}}},
        {"turned axes (entry path)",
         {{0, support(true, true, true)},
          {4, support(true, false, false, 1e7, 0, 0.4)},
          {7, support(true, true, false)}}},
    };
    // Bases that a case does not list stay free. That does no harm, as the blocks are only
    // assembled and no system is solved.
    for (const auto& c : cases) {
        Model model;
        for (const auto& [column, s] : c.supports) model.set_support(base(column), s);
        const DofPartition partition = DofPartition::build(model, map);
        const auto direct = BlockPartition::build(elements, map, partition);
        const auto sink = by_sink(elements, map, partition);
        ASSERT_TRUE(direct.has_value() && sink.has_value()) << c.name;
        expect_same_bits(direct->k_ff, sink->k_ff, c.name);
        expect_same_bits(direct->k_fc, sink->k_fc, c.name);
        expect_same_bits(direct->k_cf, sink->k_cf, c.name);
        expect_same_bits(direct->k_cc, sink->k_cc, c.name);

        // With the places of its values: the same blocks, and a place for every value.
        BlockPartition::EntryPlaces places;
        const auto placed = BlockPartition::build(elements, map, partition, places);
        ASSERT_TRUE(placed.has_value()) << c.name;
        expect_same_bits(placed->k_ff, sink->k_ff, c.name);
        expect_same_bits(placed->k_fc, sink->k_fc, c.name);
        expect_same_bits(placed->k_cf, sink->k_cf, c.name);
        expect_same_bits(placed->k_cc, sink->k_cc, c.name);
        // Places exist only where no support axes are turned. With rotations, slots and
        // element_dofs must both be empty although the blocks are still complete.
        EXPECT_EQ(places.slots.empty(), !partition.rotations.empty()) << c.name;
        EXPECT_EQ(places.element_dofs.size(), partition.rotations.empty() ? elements.size() : 0) << c.name;
    }
}

// Each case starts from blocks of a different frame, so a value left over from the previous blocks
// shows up as a difference from the fresh build.
TEST(DirectBlocks, RebuildingIntoThePreviousBlocksEqualsAFreshBuildBitForBit) {
    const std::vector<ElementData> elements = braced_frame(5, 4);
    const DofMap map = DofMap::build(elements);
    Model fixed, turned;
    for (int c : {0, 5}) {
        const NodeId base{static_cast<std::uint64_t>(1000 - c * 7)};
        fixed.set_support(base, support(true, true, true, 0, 0));
        // Only the left base is turned, by 0.3; the right one keeps the global axes. One rotation
        // is enough to make the partition a turned one.
        turned.set_support(base, support(true, false, true, 1e6, 0, c == 0 ? 0.3 : 0.0));
    }
    fixed.set_support(NodeId{1000 - 2 * 7}, support(false, true, false, 2e6, 3e5));
    const struct {
        const char* name;
        // These must have the same unknowns as the new elements, because their blocks are built
        // with the partition of the new map. The second case differs in its releases, so the old
        // pattern lacks entries that the new blocks need.
        std::vector<ElementData> previous;  // the elements the previous blocks came from
        const Model* supports;
    } cases[] = {
        {"same pattern, other values", braced_frame(5, 4, 0.75), &fixed},
        {"fewer couplings before", braced_frame(5, 4, 1.0, true), &fixed},
        {"turned axes (no direct path)", braced_frame(5, 4, 0.5), &turned},
    };
    for (const auto& c : cases) {
        const DofPartition partition = DofPartition::build(*c.supports, map);
        auto previous = BlockPartition::build(c.previous, DofMap::build(c.previous), partition);
        ASSERT_TRUE(previous.has_value()) << c.name;
        // The previous blocks are given up here and must not be read afterwards; each case builds
        // its own.
        const auto rebuilt = BlockPartition::rebuild(elements, map, partition, std::move(*previous));
        const auto fresh = BlockPartition::build(elements, map, partition);
        ASSERT_TRUE(rebuilt.has_value() && fresh.has_value()) << c.name;
        expect_same_bits(rebuilt->k_ff, fresh->k_ff, c.name);
        expect_same_bits(rebuilt->k_fc, fresh->k_fc, c.name);
        expect_same_bits(rebuilt->k_cf, fresh->k_cf, c.name);
        expect_same_bits(rebuilt->k_cc, fresh->k_cc, c.name);
    }
    // Nothing to reuse.
    const DofPartition partition = DofPartition::build(fixed, map);
    // Default-constructed blocks hold no pattern that fits, so rebuild has to produce everything
    // itself.
    const auto from_nothing = BlockPartition::rebuild(elements, map, partition, BlockPartition{});
    ASSERT_TRUE(from_nothing.has_value());
    expect_same_bits(from_nothing->k_ff, BlockPartition::build(elements, map, partition)->k_ff, "empty");
}

// Both paths must agree on which missing unknown is reported, and so on the order in which
// elements and their unknowns are visited.
TEST(DirectBlocks, ReportTheFirstMissingDofAsTheSinkPathDoes) {
    const std::vector<ElementData> elements = braced_frame(3, 2);
    DofMap map = DofMap::build(elements);
    // Built before the unknowns are erased, so the partition still covers the full set and only
    // the lookup by element can fail. Without supports all unknowns are free.
    const DofPartition partition = DofPartition::build(Model{}, map);
    // Two dofs gone from the index; the first element that needs one names it.
    const DofRef first = *elements[4].get_if<ElementData::Frame>()->dofs.begin();
    // Taken from the first beam, but the leftmost column of the first storey ends at the same
    // node, so element 0 is already the one that needs it.
    map.index.erase(first);
    // With 3 bays and 2 storeys, element 9 is the leftmost column of the second storey, so the
    // frame branch applies and removes the vertical displacement of its upper node. The truss
    // branch takes index 3 because a truss has no index 4.
    map.index.erase(elements[9].get_if<ElementData::Frame>()
                        ? elements[9].get_if<ElementData::Frame>()->dofs[4]
                        : elements[9].get_if<ElementData::Truss>()->dofs[3]);
    const auto direct = BlockPartition::build(elements, map, partition);
    const auto sink = by_sink(elements, map, partition);
    ASSERT_FALSE(direct.has_value());
    ASSERT_FALSE(sink.has_value());
    EXPECT_EQ(direct.error(), sink.error());
    EXPECT_EQ(to_string(direct.error()), to_string(sink.error()));
}

}  // namespace direct_blocks_test
}  // namespace qv
