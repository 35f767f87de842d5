/*
 * Solves the model on one background thread and brings the outcome back through a per-frame poll.
 * The poll opens the two channels and starts the worker on first use, drains the replies, and
 * sends a copy of the model once edits have rested for the quiet period. The worker solves,
 * replies and requests a repaint, so a following frame collects the reply. Revision and generation
 * travel with the job and return with the reply, which is installed only if both still match.
 */
#include "gui/actions/auto_solve.hpp"

#include "analysis/runnable_sets.hpp"
#include "core/parallel/shares.hpp"
#include "fem/allocator.hpp"
#include "gui/logging/logging.hpp"
#include "gui/platform/window.hpp"

#include <spdlog/spdlog.h>

#include <pthread.h>
#include <algorithm>
#include <system_error>
#include <thread>

namespace qv::gui {
namespace {

double seconds(std::chrono::nanoseconds d) { return std::chrono::duration<double>(d).count(); }

}  // namespace

namespace auto_solve {

bool worker_step(WorkerContext& context) {
    std::optional<SolveRequest> job = context.jobs.receive();
    if (!job) return false;
    // Requests that queued up during the previous solve are superseded by the last one; the
    // skipped ones get no reply.
    for (SolveRequest& newer : context.jobs.drain()) job = std::move(newer);
    const auto start = context.clock();
    analysis::RunResult outcome = context.solve(job->model, job->load_cases, job->combinations);
    const auto elapsed = context.clock() - start;
    if (!context.replies.send({std::move(outcome), elapsed, job->revision, job->generation})) return false;
    // The request follows the send, so the frame it causes finds the reply already in the channel.
    if (context.repaint) context.repaint->request();
    return true;
}

void worker_main(WorkerContext context) {
    // As in F5, the work over a large model's members is shared out among a few threads.
    const parallel::SharedMemberWork shared;
    while (worker_step(context)) {
    }
    context.jobs.disconnect();
    context.replies.disconnect();
    context.repaint.reset();
}

bool start_detached_thread(std::function<void()> body) {
    try {
        std::thread thread([body = std::move(body)] {
            if (const int error = pthread_setname_np(pthread_self(), kSolverThreadName); error != 0)
                logging::get("quillvane::app::auto_solve")
                    ->debug("thread name not set: {}", std::system_category().message(error));
            body();
        });
        thread.detach();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

// Twice the last solve time within the two limits: 0.005 s gives 0, 0.012 s gives 0.030, 0.020 s
// gives 0.040 and 0.5 s gives 0.060.
double quiet_period(double last) {
    if (last < kQuickSolve) return 0.0;
    return std::clamp(2.0 * last, kQuietMin, kQuietMax);
}

}  // namespace auto_solve

void AutoSolver::update(bool& enabled, const Model& model, AnalysisState& slot, Messages& messages,
                        WindowControl& window, const std::shared_ptr<RepaintHandle>& repaint, double now) {
    const std::uint64_t live = model.revision();
    // Forgetting the submitted revision lets the same revision be sent again after switching back
    // on.
    if (!enabled) {
        submitted.reset();
        change_seen.reset();
        first_pending.reset();
        return;
    }
    if (!job_sender) {
        auto [jobs_out, jobs_in] = Channel<SolveRequest>::open();
        auto [replies_out, replies_in] = Channel<SolveOutcome>::open();
        // std::function needs a copyable callable, so the context sits behind a shared pointer and
        // is moved out once the thread runs.
        auto context = std::make_shared<WorkerContext>(
            WorkerContext{std::move(jobs_in), std::move(replies_out), repaint, solve, clock});
        if (!start_thread([context] { auto_solve::worker_main(std::move(*context)); })) {
            enabled = false;
            messages.add(Severity::Warning, "auto-solve-unavailable");
            return;
        }
        // A set sender marks the worker as running, so both ends are stored only after the thread
        // has started.
        job_sender.emplace(std::move(jobs_out));
        reply_receiver.emplace(std::move(replies_in));
    }
    std::vector<SolveOutcome> replies = reply_receiver->drain();
    if (!replies.empty()) {
        // Only the last reply is considered, but its duration sets the next quiet period even when
        // its revision is outdated.
        SolveOutcome& reply = replies.back();
        last_duration = reply.elapsed;
        if (reply.revision == live && reply.generation == generation) {
            installed = live;
            first_pending.reset();
            if (reply.outcome) {
                failure_reported = false;
            } else if (!failure_reported) {
                failure_reported = true;
                messages.add(Severity::Error, "auto-solve-failed",
                             {{"error", without_trailing_stops(reply.outcome.error().display())}});
            }
            slot.install(std::move(reply.outcome), live);
            // The replaced results' pages go back rather than stay resident as holes.
            memory::release_free_heap();
        }
    }
    const AnalysisStatus status = slot.status(live);
    if (status == AnalysisStatus::Current || status == AnalysisStatus::Failed) return;
    analysis::RunnableSets sets = analysis::runnable_sets(model);
    if (sets.empty()) return;
    if (submitted == live) return;
    // Kept across further edits, so the "solving" notice counts from the first unsolved change,
    // while the quiet period below restarts with each revision.
    if (!first_pending) first_pending = now;
    double waited = 0.0;
    if (change_seen && change_seen->first == live)
        waited = now - change_seen->second;
    else
        change_seen = std::pair{live, now};
    const double quiet = auto_solve::quiet_period(seconds(last_duration));
    // With a quiet period of 0.040 s and 0.015 s waited, a repaint is asked for in 0.025 s;
    // without it an idle window might not poll again.
    if (quiet - waited > 0.0) {
        window.repaint_after(quiet - waited);
        return;
    }
    submitted = live;
    (void)job_sender->send(
        {std::move(sets.load_cases), std::move(sets.combinations), model, live, generation});
}

void AutoSolver::forget_document() {
    submitted.reset();
    change_seen.reset();
    first_pending.reset();
    installed.reset();
    failure_reported = false;
    // Two documents can share a revision number, so the generation tells a late reply of the old
    // one apart.
    ++generation;
}

void AutoSolver::shut_down() {
    job_sender.reset();
    reply_receiver.reset();
}

bool AutoSolver::pending(bool enabled, std::uint64_t live) const {
    if (!enabled) return false;
    const bool seen = (change_seen && change_seen->first == live) || submitted == live;
    return seen && installed != live;
}

bool AutoSolver::allow_stale(bool enabled, const AnalysisState& slot, std::uint64_t live) const {
    const AnalysisDone* done = slot.done();
    return pending(enabled, live) && done && done->revision != live;
}

bool AutoSolver::shows_solving(bool enabled, const AnalysisState& slot, std::uint64_t live,
                               double now) const {
    const AnalysisDone* done = slot.done();
    return pending(enabled, live) && first_pending && now - *first_pending >= kSolvingNotice &&
           !(done && done->revision == live);
}

}  // namespace qv::gui
