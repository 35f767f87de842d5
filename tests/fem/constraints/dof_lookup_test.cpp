#include <gtest/gtest.h>

#include <vector>

#include "fem/constraints/dof_lookup.hpp"
#include "fem/element_fixtures.hpp"
#include "fem/elements/element_data.hpp"

namespace qv {
namespace dof_lookup_test {

using testing::frame_element;
using testing::truss_element;

// The table answers every query as the map does: held dofs, missing dofs of held nodes
// (a truss node has no Rz, a released end none either), unknown nodes, many colliding nodes.
TEST(DofLookup, AnswersAsTheMapDoes) {
    std::vector<ElementData> elements{
        frame_element(1, 2, {0, 0}, 3, {1, 0}, 1, 1, testing::moment_releases(false, true)),
        truss_element(2, 3, {1, 0}, 5, {2, 0}),
    };
    // Node ids that share low bits, so that the table has to probe.
    for (std::uint64_t k = 1; k <= 200; ++k)
        elements.push_back(frame_element(10 + k, 1000 + k * 1024, {double(k), 1}, 1000 + (k + 1) * 1024,
                                         {double(k) + 1, 1}));
    const DofMap map = DofMap::build(elements);
    const DofLookup lookup(map);
    std::vector<NodeId> nodes{NodeId{0}, NodeId{1}, NodeId{2}, NodeId{3}, NodeId{4}, NodeId{5}, NodeId{999}};
    for (std::uint64_t k = 0; k <= 202; ++k) nodes.push_back(NodeId{1000 + k * 1024});
    for (NodeId node : nodes)
        for (Dof dof : {Dof::Ux, Dof::Uy, Dof::Rz}) {
            const DofRef ref{node, dof};
            EXPECT_EQ(lookup.find(ref), map.find(ref)) << to_string(ref);
        }
    EXPECT_EQ(lookup.index({NodeId{3}, Dof::Rz}), DofLookup::none);
    EXPECT_EQ(DofLookup(DofMap{}).find({NodeId{1}, Dof::Ux}), std::nullopt);

    // The index decides, as it does for DofMap::find, even where the list says otherwise.
    DofMap edited = map;
    edited.dofs.clear();
    edited.index.erase(DofRef{NodeId{3}, Dof::Ux});
    const DofLookup edited_lookup(edited);
    for (NodeId node : nodes)
        for (Dof dof : {Dof::Ux, Dof::Uy, Dof::Rz}) {
            const DofRef ref{node, dof};
            EXPECT_EQ(edited_lookup.find(ref), edited.find(ref)) << to_string(ref);
        }
    EXPECT_EQ(edited_lookup.find({NodeId{3}, Dof::Ux}), std::nullopt);
    EXPECT_TRUE(edited_lookup.find({NodeId{3}, Dof::Uy}).has_value());
}

}  // namespace dof_lookup_test
}  // namespace qv
