#pragma once
// Automatic re-analysis: after the model changes and a short quiet period, a copy of the model
// goes to one background thread, and its reply fills the results slot while it still belongs
// to the live revision and document.

#include "analysis/run.hpp"
#include "gui/platform/repaint.hpp"
#include "gui/shell/channel.hpp"
#include "gui/state/analysis_state.hpp"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace qv::gui {

class WindowControl;

// Linux keeps 15 characters of a thread name.
inline constexpr const char* kSolverThreadName = "quillvane-solve";
inline constexpr double kQuickSolve = 0.010;    // s: below it no quiet period
inline constexpr double kQuietMin = 0.030;      // s
inline constexpr double kQuietMax = 0.060;      // s
inline constexpr double kSolvingNotice = 0.12;  // s of waiting before "solving…"

struct SolveRequest {
    std::vector<LoadCaseId> load_cases;
    std::vector<LoadCombinationId> combinations;
    Model model;
    std::uint64_t revision = 0;
    std::uint64_t generation = 0;  // of the document the job belongs to
};

struct SolveOutcome {
    analysis::RunResult outcome;
    std::chrono::nanoseconds elapsed{0};
    std::uint64_t revision = 0;
    std::uint64_t generation = 0;
};

// What the worker calls; tests replace both.
using SolveFunction = std::function<analysis::RunResult(const Model&, std::span<const LoadCaseId>,
                                                        std::span<const LoadCombinationId>)>;
using MonotonicClock = std::function<std::chrono::nanoseconds()>;
// Starts `body` on a detached thread; false when no thread could be started.
using ThreadStarter = std::function<bool(std::function<void()> body)>;

struct WorkerContext {
    Channel<SolveRequest>::Receiver jobs;
    Channel<SolveOutcome>::Sender replies;
    std::shared_ptr<RepaintHandle> repaint;
    SolveFunction solve;
    MonotonicClock clock;
};

namespace auto_solve {

// One job: waits for it, keeps only the newest waiting, solves, replies, asks for a repaint.
// False when a channel is closed.
bool worker_step(WorkerContext& context);
// Steps until a channel closes, then drops its ends and the repaint handle.
void worker_main(WorkerContext context);
// A detached std::thread named "quillvane-solve" (a naming failure is logged at debug).
bool start_detached_thread(std::function<void()> body);
// The quiet period after a solve of `last` seconds.
double quiet_period(double last);

}  // namespace auto_solve

struct AutoSolver {
    std::optional<Channel<SolveRequest>::Sender> job_sender;
    std::optional<Channel<SolveOutcome>::Receiver> reply_receiver;
    std::optional<std::uint64_t> submitted;
    std::optional<std::pair<std::uint64_t, double>> change_seen;
    std::optional<double> first_pending;
    std::optional<std::uint64_t> installed;
    std::chrono::nanoseconds last_duration{0};
    bool failure_reported = false;
    std::uint64_t generation = 0;

    SolveFunction solve = analysis::run;
    MonotonicClock clock = [] {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    };
    ThreadStarter start_thread = auto_solve::start_detached_thread;

    // The per-frame poll: `enabled` is the auto_solve setting (switched off when no thread can
    // start), `now` the frame's input time.
    void update(bool& enabled, const Model& model, AnalysisState& slot, Messages& messages,
                WindowControl& window, const std::shared_ptr<RepaintHandle>& repaint, double now);
    // A new document: revisions and the failure flag are forgotten, replies of the old one dropped.
    void forget_document();
    // Closes both channels; the worker ends.
    void shut_down();

    // Work for the live revision is waiting or on its way.
    bool pending(bool enabled, std::uint64_t live) const;
    // The central view may show the older results while the new ones are pending.
    bool allow_stale(bool enabled, const AnalysisState& slot, std::uint64_t live) const;
    // The status bar's "solving…".
    bool shows_solving(bool enabled, const AnalysisState& slot, std::uint64_t live, double now) const;
};

}  // namespace qv::gui
