/*
 * Checks how the application's analysis and buckling states turn into the slots that the results
 * views read, and how a mode index passes between its stored 32-bit form and the views' choice.
 */
#include "gui/results/app_slots.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace qv::results_tab {
namespace app_slots_test {

TEST(AppSlots, SeeTheApplicationStatesSlots) {
    gui::AnalysisState analysis = gui::AnalysisNotRun{};
    EXPECT_EQ(analysis_slot(analysis).kind, AnalysisSlot::Kind::NotRun);
    analysis = gui::AnalysisDone{analysis::AnalysisResults{}, 7};
    AnalysisSlot slot = analysis_slot(analysis);
    EXPECT_EQ(slot.kind, AnalysisSlot::Kind::Done);
    // The addresses must match: the slot points into the state and copies nothing, so it has to be
    // taken anew once the state is assigned again.
    EXPECT_EQ(slot.results, &analysis.done()->results);
    EXPECT_EQ(slot.revision, 7u);
    analysis = gui::AnalysisFailed{analysis::AnalysisError{analysis::AnalysisError::ModelInvalid{}}, 9};
    slot = analysis_slot(analysis);
    EXPECT_EQ(slot.kind, AnalysisSlot::Kind::Failed);
    EXPECT_EQ(slot.error, &std::get<gui::AnalysisFailed>(analysis).error);
    EXPECT_EQ(slot.revision, 9u);

    gui::BucklingState buckling;
    EXPECT_EQ(buckling_slot(buckling).kind, BucklingSlot::Kind::None);
    buckling = gui::BucklingDone{buckling::BucklingResults{}, 3};
    EXPECT_EQ(buckling_slot(buckling).kind, BucklingSlot::Kind::Done);
    EXPECT_EQ(buckling_slot(buckling).results, &buckling.done()->results);
    buckling = gui::BucklingFailed{analysis::AnalysisError{analysis::AnalysisError::ModelInvalid{}}, 4};
    EXPECT_EQ(buckling_slot(buckling).kind, BucklingSlot::Kind::Failed);
    EXPECT_EQ(buckling_slot(buckling).revision, 4u);
}

TEST(AppSlots, BucklingModeInBothForms) {
    EXPECT_EQ(mode_choice(std::nullopt), std::nullopt);
    EXPECT_EQ(mode_choice(2u), results_view::BucklingModeChoice{2});
    EXPECT_EQ(stored_mode(std::nullopt), std::nullopt);
    EXPECT_EQ(stored_mode(0), std::optional<std::uint32_t>{0});
    // 2^40 does not fit in 32 bits. Plain truncation would give 0, which is the valid index of the
    // first mode, so the value is clamped to the largest one instead.
    EXPECT_EQ(stored_mode(std::size_t{1} << 40), std::numeric_limits<std::uint32_t>::max());
}

}  // namespace app_slots_test
}  // namespace qv::results_tab
