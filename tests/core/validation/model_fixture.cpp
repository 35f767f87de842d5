#include "model_fixture.hpp"

namespace qv::testing {

ModelBuilder& ModelBuilder::node(std::uint64_t id, double x, double y) {
    // Built in place: moving a local Node makes g++ 12 warn that its empty label may be used
    // uninitialised.
    EXPECT_TRUE(model.add_node(Node{NodeId{id}, x, y, std::nullopt, {}}));
    return *this;
}

}  // namespace qv::testing
