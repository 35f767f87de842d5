#include "gui/canvas/buckling_mode.hpp"

#include "canvas_test_util.hpp"
#include "gui/shell/recording_painter.hpp"
#include "model_fixture.hpp"
#include "results_fixture.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace qv::gui::viewport::canvas {
namespace {

TEST(BucklingMode, ScaledToEightPercentOfTheExtentWithItsCaption) {
    Model model;  // a 6 m by 4 m frame
    gui::testing::add_node(model, 1, 0.0, 0.0);
    gui::testing::add_node(model, 2, 0.0, 4.0);
    gui::testing::add_node(model, 3, 6.0, 4.0);
    buckling::BucklingResults results;
    results.target = analysis::AnalysisTarget::combination(LoadCombinationId{2});
    buckling::BucklingMode mode;
    mode.alpha_cr = 12.3456;
    // The column sways by 1 (normalised) along global x; the beam follows.
    mode.member_deflections[MemberId{1}] = gui::testing::deflection({0.0, 0.0}, {0.0, 1.0}, 4.0, 0.0, -1.0);
    mode.member_deflections[MemberId{2}] = gui::testing::deflection({0.0, 4.0}, {1.0, 0.0}, 6.0, 1.0, 0.0);
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    mode.member_deflections[MemberId{3}] = gui::testing::deflection({kNaN, 0.0}, {1.0, 0.0}, 6.0);
    results.modes.push_back(mode);

    RecordingPainter painter;
    const CanvasPalette palette = CanvasPalette::base(false);
    const auto caption = paint_buckling_mode(painter, model, gui::testing::test_view(), palette, results, 0);
    EXPECT_EQ(caption, "Buckling mode 1 of load combination 2: α_cr = 12.35 (normalized shape)");
    const auto lines = painter.calls_of<paint::DashedPolyline>();
    ASSERT_EQ(lines.size(), 2u);  // the member without finite points is not drawn
    EXPECT_EQ(lines[0].points.size(), 25u);
    EXPECT_EQ(lines[0].dash, 8.0f);
    EXPECT_EQ(lines[0].gap, 4.0f);
    EXPECT_EQ(lines[0].stroke, (Stroke{2.0f, palette.deformed}));
    // 0.08 × 6 m = 0.48 m, 4.8 px at 10 px per m.
    EXPECT_TRUE(gui::testing::near(lines[0].points[0], {104.8f, 100.0f}));

    painter.clear();
    EXPECT_FALSE(paint_buckling_mode(painter, model, gui::testing::test_view(), palette, results, 1));
    EXPECT_TRUE(painter.calls().empty());
}

}  // namespace
}  // namespace qv::gui::viewport::canvas
