/*
 * Compares positions in the canvas tests and spells out both points when they differ.
 */
#pragma once
// Small helpers of the canvas painter tests.

#include "gui/shell/recording_painter.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace qv::gui::testing {

// The tolerance holds for each axis separately and includes its limit. A NaN coordinate fails,
// since comparisons with it are false.
inline ::testing::AssertionResult near(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    if (std::abs(actual.x - expected.x) <= tolerance && std::abs(actual.y - expected.y) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not near ("
                                         << expected.x << ", " << expected.y << ")";
}

}  // namespace qv::gui::testing
