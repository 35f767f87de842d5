/*
 * Converts the application state's variants into the slots the results views read, and the
 * buckling mode between its stored 32-bit form and the views' size_t form. Done and failed slots
 * carry the revision of their run, which lets a view tell stale results from current ones.
 */
#include "gui/results/app_slots.hpp"

#include <algorithm>
#include <limits>

namespace qv::results_tab {

AnalysisSlot analysis_slot(const gui::AnalysisState& state) {
    if (const gui::AnalysisDone* done = state.done()) {
        AnalysisSlot slot = AnalysisSlot::done(done->results, done->revision);
        slot.owner = done;
        return slot;
    }
    if (const auto* failed = std::get_if<gui::AnalysisFailed>(&state))
        return AnalysisSlot::failed(failed->error, failed->revision);
    return AnalysisSlot::not_run();
}

BucklingSlot buckling_slot(const gui::BucklingState& state) {
    if (const auto* done = std::get_if<gui::BucklingDone>(&state))
        return BucklingSlot::done(done->results, done->revision);
    if (const auto* failed = std::get_if<gui::BucklingFailed>(&state))
        return BucklingSlot::failed(failed->error, failed->revision);
    return BucklingSlot::none();
}

results_view::BucklingModeChoice mode_choice(const std::optional<std::uint32_t>& mode) {
    if (!mode) return std::nullopt;
    return static_cast<std::size_t>(*mode);
}

std::optional<std::uint32_t> stored_mode(const results_view::BucklingModeChoice& mode) {
    if (!mode) return std::nullopt;
    // Clamped before the narrowing cast: with a 64-bit size_t, index 2^32 would otherwise wrap to
    // 0 and select the first mode.
    return static_cast<std::uint32_t>(
        std::min<std::size_t>(*mode, std::numeric_limits<std::uint32_t>::max()));
}

}  // namespace qv::results_tab
