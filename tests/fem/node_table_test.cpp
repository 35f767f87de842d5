#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "fem/node_table.hpp"
#include "tests/support/model_builder.hpp"

namespace qv {
namespace node_table_test {

using testing::ModelBuilder;

// A chain of members between nodes with the given ids (dense or far apart), node k at (k, k²).
Model chain(const std::vector<std::uint64_t>& node_ids, const std::vector<std::uint64_t>& member_ids) {
    ModelBuilder b(2e11);
    for (std::uint64_t id : node_ids) {
        const double x = static_cast<double>(id);
        b.node(id, x, x * x);
    }
    for (std::size_t k = 0; k < member_ids.size(); ++k) b.member(member_ids[k], node_ids[k], node_ids[k + 1]);
    return b.model;
}

bool same(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// Every answer equals the model's own, whatever the order of the questions: ascending, repeated,
// going back, ids the model lacks before, between and after its members.
TEST(EndPointTable, AnswersAsTheModelInAnyOrder) {
    const std::vector<std::uint64_t> asked{0, 2, 2, 3, 5, 9, 1, 4, 7, 12, 3, 6, 2, 40, 1};
    const Model dense = chain({1, 2, 3, 4, 5, 6, 7, 8}, {2, 3, 5, 6, 7, 9, 12});
    const Model sparse = chain({3, 900, 17000, 250000}, {2, 5, 40});  // no id table
    for (const Model* model : {&dense, &sparse}) {
        EndPointTable table(*model);
        for (std::uint64_t id : asked) {
            const auto expected = model->member_end_points(MemberId{id});
            const auto actual = table.of(MemberId{id});
            ASSERT_EQ(actual.has_value(), expected.has_value()) << id;
            if (!actual) continue;
            EXPECT_TRUE(same(actual->start.x, expected->start.x) &&
                        same(actual->start.y, expected->start.y) && same(actual->end.x, expected->end.x) &&
                        same(actual->end.y, expected->end.y))
                << id;
        }
    }
}

TEST(NodeTable, FindsWhatTheModelHas) {
    const Model dense = chain({1, 2, 4}, {1, 2});
    const Model sparse = chain({5, 70000}, {1});
    for (const Model* model : {&dense, &sparse}) {
        const NodeTable table(*model);
        for (std::uint64_t id : {0, 1, 2, 3, 4, 5, 6, 70000, 70001}) {
            const auto expected = model->node_by_id(NodeId{id});
            const Node* found = table.find(NodeId{id});
            EXPECT_EQ(found, expected ? *expected : nullptr) << id;
        }
    }
}

}  // namespace node_table_test
}  // namespace qv
