#pragma once
// The results slot, the buckling slot and what the shell derives from them, and the Solve and
// buckling actions that fill them.

#include "analysis/buckling.hpp"
#include "analysis/errors.hpp"
#include "analysis/results.hpp"
#include "analysis/run.hpp"
#include "core/model/model.hpp"
#include "core/validation/validate.hpp"
#include "gui/state/messages.hpp"
#include "gui/state/result_digest.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace qv::gui {

struct ResultsViewSettings;

// The active tab of the bottom panel.
enum class BottomTab : std::uint8_t { Messages = 0, Results = 1, Diagnostics = 2 };

struct AnalysisNotRun {};
struct AnalysisDone {
    AnalysisDone() = default;
    AnalysisDone(analysis::AnalysisResults results, std::uint64_t revision)
        : results(std::move(results)), revision(revision) {}

    analysis::AnalysisResults results;
    std::uint64_t revision = 0;
    // Filled by the views on the UI thread as they ask; the results themselves never change.
    mutable ResultDigests digests;

    // The digest of one of `results`' records; none for any other record.
    ResultDigest* digest(const analysis::CaseResults& result) const { return digests.of(results, result); }
};
struct AnalysisFailed {
    analysis::AnalysisError error;
    std::uint64_t revision = 0;
};

// The slot's state against the live revision; never stored.
enum class AnalysisStatus : std::uint8_t { None = 0, Stale = 1, Current = 2, Failed = 3 };
using ResultsStatus = AnalysisStatus;

// Done results are kept once and shared with the views that hold on to one of their results.
using SharedAnalysisDone = std::shared_ptr<const AnalysisDone>;

// The outcome of the last static analysis with the revision it was computed for. Edits never
// touch it; readers compare its revision with the live one.
struct AnalysisState : std::variant<AnalysisNotRun, SharedAnalysisDone, AnalysisFailed> {
    using variant::variant;
    using variant::operator=;
    AnalysisState(AnalysisDone done) : variant(std::make_shared<const AnalysisDone>(std::move(done))) {}
    AnalysisState& operator=(AnalysisDone done) {
        variant::operator=(std::make_shared<const AnalysisDone>(std::move(done)));
        return *this;
    }

    // Replaces the value by Done or Failed of the run's outcome for `revision`.
    void install(analysis::RunResult outcome, std::uint64_t revision);
    AnalysisStatus status(std::uint64_t live) const;
    const AnalysisDone* done() const {
        const SharedAnalysisDone* shared = std::get_if<SharedAnalysisDone>(this);
        return shared ? shared->get() : nullptr;
    }
    const AnalysisFailed* failed() const { return std::get_if<AnalysisFailed>(this); }
    // The Done record as the slot holds it; empty for any other state.
    SharedAnalysisDone shared_done() const {
        const SharedAnalysisDone* shared = std::get_if<SharedAnalysisDone>(this);
        return shared ? *shared : nullptr;
    }
    // `result`, one of the Done results, owned together with them; none for any other record.
    std::shared_ptr<const analysis::CaseResults> share(const analysis::CaseResults* result) const;
    // The digest of `result` when it is one of the Done results; none otherwise.
    ResultDigest* digest(const analysis::CaseResults& result) const {
        const AnalysisDone* d = done();
        return d ? d->digest(result) : nullptr;
    }
};

AnalysisStatus results_status(const AnalysisState& analysis, const Model& model);

struct BucklingEmpty {};
struct BucklingDone {
    buckling::BucklingResults results;
    std::uint64_t revision = 0;
};
struct BucklingFailed {
    analysis::AnalysisError error;
    std::uint64_t revision = 0;
};
struct BucklingState : std::variant<BucklingEmpty, BucklingDone, BucklingFailed> {
    using variant::variant;
    using variant::operator=;
    const BucklingDone* done() const { return std::get_if<BucklingDone>(this); }
};

// The number of modes a buckling run asks for.
inline constexpr std::size_t kBucklingModes = 4;

// The Solve action: every active load case and every combination of the live model. Nothing
// to run: a warning, the Messages tab, the slot unchanged. Otherwise the outcome with its
// messages, the Results or Diagnostics tab, and the slot replaced.
void run_analysis(const Model& model, AnalysisState& slot, Messages& messages, BottomTab& tab);

// The elastic buckling action of the result source (4 modes).
void run_buckling(const Model& model, const std::optional<LoadCaseId>& current_case,
                  ResultsViewSettings& view, BucklingState& slot, Messages& messages, BottomTab& tab);

// A display text without its trailing full stops, for messages that add their own.
std::string without_trailing_stops(std::string text);

// The model's validation findings, recomputed when the model's revision differs.
struct ValidationCache {
    std::optional<std::uint64_t> revision;
    std::vector<Diagnostic> diagnostics;
    validation::Scratch scratch;  // the tables of the last run, reused by the next

    const std::vector<Diagnostic>& refresh(const Model& model);
};

struct ProblemCounts {
    std::uint64_t errors = 0;
    std::uint64_t warnings = 0;
    friend bool operator==(const ProblemCounts&, const ProblemCounts&) = default;
};

namespace diagnostics {

// The findings of a failed analysis of the current revision together with the model's
// validation findings; a failure that already carries the validation findings counts alone.
ProblemCounts counts(const AnalysisState& analysis, const Model& model, ValidationCache& cache);

}  // namespace diagnostics
}  // namespace qv::gui
