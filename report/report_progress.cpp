/*
 * Turns finished steps into a fraction for the callback and remembers a refusal, after which the
 * callback is not asked again.
 */
#include "report/report_progress.hpp"

#include <algorithm>

namespace qv::report {

ReportSteps::ReportSteps(const ReportProgress& progress, std::size_t planned)
    : progress_(progress), planned_(std::max<std::size_t>(planned, 1)) {}

bool ReportSteps::done() {
    // Clamped so that surplus steps cannot push the fraction past 1.
    done_ = std::min(done_ + 1, planned_);
    return go_on();
}

bool ReportSteps::go_on() {
    if (!stopped_ && progress_)
        stopped_ = !progress_(static_cast<double>(done_) / static_cast<double>(planned_));
    return !stopped_;
}

}  // namespace qv::report
