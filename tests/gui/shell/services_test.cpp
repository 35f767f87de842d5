#include "gui/platform/services.hpp"

#include <gtest/gtest.h>

namespace qv::gui {
namespace {

TEST(ServicesTest, SystemServices) {
    SystemServices system;
    Services services = system.services();
    EXPECT_GT(services.pid, 0u);
    EXPECT_FALSE(services.temp_directory.empty());
    const double a = services.clock.seconds();
    EXPECT_GE(services.clock.seconds(), a);
    EXPECT_FALSE(services.environment.get("QUILLVANE_SURELY_UNSET_VARIABLE"));
}

}  // namespace
}  // namespace qv::gui
