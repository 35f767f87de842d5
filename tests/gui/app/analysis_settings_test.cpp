/*
 * Checks how analysis settings are shown, compared and written to the model. The window edits a
 * copy of the settings; analysis_settings_changed compares it with the model's own, and
 * apply_analysis_settings stores it and raises the revision just when they differ. NaN needs care
 * along this path, because it is unequal to itself in a plain comparison.
 */
#include "gui/app/analysis_settings.hpp"
#include "core/numbers.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace qv::gui {
namespace analysis_settings_test {

// The exponent has no padding zero, so 1e-8 does not read as "1e-08", and the mantissa keeps just
// the digits it needs, as in "2.5e-7".
TEST(AnalysisSettingsWindow, TolerancesReadInShortestExponentForm) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1e-8, "1e-8"}, {5e-9, "5e-9"}, {2.5e-7, "2.5e-7"}, {1e-13, "1e-13"}, {1e-6, "1e-6"}, {kNaN, "NaN"},
    };
    for (const auto& c : cases) EXPECT_EQ(tolerance_text(c.value), c.text);
    EXPECT_EQ(kToleranceChoices.size(), 5u);
}

TEST(AnalysisSettingsWindow, ChangesAreFoundFieldByField) {
    // The edits below must differ from these defaults, or a case would show no change.
    const AnalysisSettings base;
    const struct {
        const char* name;
        void (*edit)(AnalysisSettings&);
        bool changed;
    } cases[] = {
        {"nothing", [](AnalysisSettings&) {}, false},
        {"order", [](AnalysisSettings& s) { s.order = AnalysisOrder::SecondOrder; }, true},
        {"iterations", [](AnalysisSettings& s) { s.max_iterations = 51; }, true},
        {"subdivisions", [](AnalysisSettings& s) { s.member_subdivisions = 5; }, true},
        {"displacement tolerance", [](AnalysisSettings& s) { s.displacement_tolerance = 1e-10; }, true},
        {"residual tolerance", [](AnalysisSettings& s) { s.residual_tolerance = 1e-12; }, true},
        {"NaN tolerance", [](AnalysisSettings& s) { s.residual_tolerance = kNaN; }, true},
        {"signed zero", [](AnalysisSettings& s) { s.residual_tolerance = -0.0; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy per case keeps an earlier edit from hiding a field that the comparison
        // misses.
        AnalysisSettings edited = base;
        c.edit(edited);
        EXPECT_EQ(analysis_settings_changed(base, edited), c.changed);
    }
}

// A NaN tolerance read from a file must not count as a change in every frame: that would raise
// the revision, add history entries and recovery copies without end.
TEST(AnalysisSettingsWindow, AnUntouchedNaNToleranceIsNoChange) {
    Model model;
    AnalysisSettings loaded;
    loaded.displacement_tolerance = kNaN;
    loaded.residual_tolerance = kNaN;
    model.set_analysis(loaded);
    // Read after set_analysis, so that storing the NaN values is not counted as a change by the
    // frames.
    const std::uint64_t revision = model.revision();
    for (int frame = 0; frame < 3; ++frame) {
        const AnalysisSettings working = model.analysis();  // the window's copy, untouched
        EXPECT_FALSE(analysis_settings_changed(model.analysis(), working));
        EXPECT_FALSE(apply_analysis_settings(model, working));
    }
    EXPECT_EQ(model.revision(), revision);
    AnalysisSettings picked = model.analysis();
    picked.displacement_tolerance = 1e-8;
    EXPECT_TRUE(apply_analysis_settings(model, picked));
    // One step for the picked value, although the residual tolerance is still NaN on both sides.
    EXPECT_EQ(model.revision(), revision + 1);
    EXPECT_EQ(model.analysis().displacement_tolerance, 1e-8);
}

TEST(AnalysisSettingsWindow, AChangeRaisesTheRevisionOnce) {
    Model model;
    AnalysisSettings second;
    second.order = AnalysisOrder::SecondOrder;
    EXPECT_TRUE(apply_analysis_settings(model, second));
    EXPECT_EQ(model.revision(), 1u);
    // Applying equal settings again reports false and leaves the revision at 1, so a caller can
    // apply without comparing first.
    EXPECT_FALSE(apply_analysis_settings(model, second));
    EXPECT_EQ(model.revision(), 1u);
}

}  // namespace analysis_settings_test
}  // namespace qv::gui
