/*
 * Runs QV_ASSERT through a small helper, with 4 to pass and with 3 to abort in a child process.
 */
#include "core/assert.hpp"

#include <gtest/gtest.h>

namespace assert_test {

int checked_half(int even) {
    QV_ASSERT(even % 2 == 0, "halving an even number");
    return even / 2;
}

TEST(InvariantDeathTest, HoldsSilentlyAndAbortsWithFileLineAndWhatWhenBroken) {
    // The child re-runs the test binary instead of carrying on from a bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EQ(checked_half(4), 2);
    // Checked in every build type, NDEBUG or not.
    EXPECT_DEATH(checked_half(3),
                 "assert_test.cpp:[0-9]+: invariant broken: halving an even number \\(even % 2 == 0\\)");
}

}  // namespace assert_test
