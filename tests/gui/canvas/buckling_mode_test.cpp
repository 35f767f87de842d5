#include "gui/canvas/buckling_mode.hpp"

#include "canvas_test_util.hpp"
#include "gui/shell/recording_painter.hpp"
#include "model_fixture.hpp"
#include "results_fixture.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace qv::gui::viewport::canvas {
namespace buckling_mode_test {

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

// Columns 1 m apart swaying by 1 along x: members 1 to n from x = 0 to n − 1.
buckling::BucklingResults row_of_columns(int n) {
    buckling::BucklingResults results;
    results.target = analysis::AnalysisTarget::load_case(LoadCaseId{1});
    buckling::BucklingMode mode;
    mode.alpha_cr = 3.0;
    for (int i = 0; i < n; ++i)
        mode.member_deflections[MemberId{static_cast<std::uint64_t>(i + 1)}] =
            gui::testing::deflection({static_cast<double>(i), 0.0}, {0.0, 1.0}, 4.0, 0.0, -1.0);
    results.modes.push_back(mode);
    results.modes.push_back(mode);
    return results;
}

TEST(BucklingMode, KeptShapeDrawsWhatAFreshOneDrawsAndSkipsMembersOffTheCanvas) {
    Model model;
    for (int i = 0; i < 40; ++i) {
        gui::testing::add_node(model, static_cast<std::uint64_t>(2 * i + 1), i, 0.0);
        gui::testing::add_node(model, static_cast<std::uint64_t>(2 * i + 2), i, 4.0);
    }
    const buckling::BucklingResults results = row_of_columns(40);
    const CanvasPalette palette = CanvasPalette::base(false);
    // 10 px per m about (0, 0) on 200 × 200 px. The sway is 8 % of the 39 m extent, 3.12 m, so
    // column i is drawn at x = 131.2 + 10i px: columns 0 to 7 reach the canvas, 8 to 39 do not.
    const CanvasTransform view = gui::testing::test_view();
    std::optional<BucklingShape> kept;
    for (int frame = 0; frame < 2; ++frame) {
        RecordingPainter painter;
        paint_buckling_mode(painter, model, view, palette, results, 0, &kept);
        const auto lines = painter.calls_of<paint::DashedPolyline>();
        ASSERT_EQ(lines.size(), 8u);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            ASSERT_EQ(lines[i].points.size(), 25u);
            EXPECT_TRUE(gui::testing::near(lines[i].points.front(),
                                           {131.2f + 10.0f * static_cast<float>(i), 100.0f}));
            EXPECT_TRUE(
                gui::testing::near(lines[i].points.back(), {131.2f + 10.0f * static_cast<float>(i), 60.0f}));
        }
    }
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->mode, 0u);

    // Another mode, another model revision: the kept shape is made again.
    RecordingPainter other;
    paint_buckling_mode(other, model, view, palette, results, 1, &kept);
    EXPECT_EQ(kept->mode, 1u);
    gui::testing::add_node(model, 100, -50.0, 0.0);  // the extent grows, and with it the sway
    RecordingPainter wider;
    RecordingPainter wider_fresh;
    paint_buckling_mode(wider, model, view, palette, results, 1, &kept);
    paint_buckling_mode(wider_fresh, model, view, palette, results, 1);
    EXPECT_EQ(kept->model_revision, model.revision());
    ASSERT_FALSE(wider.calls_of<paint::DashedPolyline>().empty());
    EXPECT_EQ(wider.calls_of<paint::DashedPolyline>().front().points,
              wider_fresh.calls_of<paint::DashedPolyline>().front().points);
}

}  // namespace buckling_mode_test
}  // namespace qv::gui::viewport::canvas
