#pragma once
// How far a report build has got, for a caller that shows it and may stop the build.

#include <cstddef>
#include <functional>

namespace qv::report {

// Told the fraction of the build done (0 … 1) as it goes; answers whether to go on. Called on
// the building thread. Once it answers false the build stops at its next step or figure and ends
// in ReportError::cancelled.
using ReportProgress = std::function<bool(double fraction)>;

// The steps of one build counted against those planned: the title page, the model, each load
// case's loads, the analysis, each result, the buckling chapter and the package.
class ReportSteps {
public:
    // `progress` may be empty (nothing told, never stopped); `planned` steps of at least one.
    ReportSteps(const ReportProgress& progress, std::size_t planned);
    // A step done; false when the caller asked to stop, now or before.
    bool done();
    // The caller asked again between two figures of one step; false to stop.
    bool go_on();

private:
    const ReportProgress& progress_;
    std::size_t planned_;
    std::size_t done_ = 0;
    bool stopped_ = false;
};

}  // namespace qv::report
