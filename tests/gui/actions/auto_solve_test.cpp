/*
 * Drives the background solver by hand, one poll per frame, with times picked by the test and a
 * solve function that can be slowed, held or made to fail. A poll hands the live model to the
 * solver, which may send a job to its worker thread and may read replies that have arrived. The
 * worker asks for a repaint per reply, so a test waits for that count and then polls again to have
 * the reply installed or dropped. Model revisions decide whether a reply is current. Gates and
 * settings read by the worker are changed while it is idle or held, since most of them have no
 * lock.
 */
#include "gui/actions/auto_solve.hpp"

#include "core/parallel/shares.hpp"
#include "gui/app/app_fixture.hpp"
#include "test_models.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <latch>
#include <mutex>

namespace qv::gui {
namespace auto_solve_test {

using namespace std::chrono_literals;
using testing::FakeWindow;

// Counts repaint requests; a test waits for a count instead of sleeping.
struct RepaintCounter {
    // Guards count, which the worker's repaint request raises while the test's thread waits on it.
    std::mutex mutex;
    std::condition_variable changed;
    int count = 0;
    void bump() {
        std::lock_guard lock(mutex);
        ++count;
        changed.notify_all();
    }
    // The count is not reset, so n is the total since SetUp and a total already reached returns at
    // once. A timeout records a failure but does not end the test.
    void wait_for(int n) {
        std::unique_lock lock(mutex);
        if (!changed.wait_for(lock, std::chrono::seconds(5), [&] { return count >= n; }))
            ADD_FAILURE() << "waited for " << n << " repaints, got " << count;
    }
};

class AutoSolve : public ::testing::Test {
protected:
    void SetUp() override {
        i18n::set_language(i18n::Language::En);
        model = testing::cantilever();
        counter = std::make_shared<RepaintCounter>();
        // The handler shares ownership of the counter, so a late wake-up still finds it alive.
        repaint = std::make_shared<RepaintHandle>([c = counter] { c->bump(); });
        // Each solve takes `solve_time` on the injected clock, and may be held by a gate.
        auto clock_value = std::make_shared<std::atomic<long long>>(0);
        // Time stands still except for the step added in each solve, so a measured duration equals
        // solve_time exactly.
        solver.clock = [clock_value] { return std::chrono::nanoseconds(clock_value->load()); };
        solver.solve = [this, clock_value](const Model& m, std::span<const LoadCaseId> c,
                                           std::span<const LoadCombinationId> k) {
            // Signalled before the gate, so a test can know that the job has left the queue and is
            // now being held.
            if (entered) entered->count_down();
            if (gate) gate->wait();
            solved_revisions.push_back(m.revision());
            clock_value->fetch_add(solve_time.count());
            // Read after the gate, so a test can still choose the outcome of a held solve.
            return fail ? analysis::RunResult(std::unexpected(failure())) : analysis::run(m, c, k);
        };
    }
    // The solve function uses the fixture through this, and the fields declared after solver are
    // destroyed before it, so the worker has to be stopped first.
    void TearDown() override { solver.shut_down(); }
    static analysis::AnalysisError failure() {
        analysis::AnalysisError e;
        e.detail = analysis::AnalysisError::ModelInvalid{};
        return e;
    }
    // enabled is passed as a variable because the solver may clear it.
    void poll(double now) { solver.update(enabled, model, slot, messages, window, repaint, now); }
    // Polls until the worker has replied `n` times in all.
    void reply(int n, double now) {
        counter->wait_for(n);
        poll(now);
    }

    Model model;
    AutoSolver solver;
    AnalysisState slot;
    Messages messages;
    FakeWindow window;
    bool enabled = true;
    std::shared_ptr<RepaintCounter> counter;
    std::shared_ptr<RepaintHandle> repaint;
    std::chrono::nanoseconds solve_time{0};
    // The latch lives in the test body and is gone before TearDown. A test must open it and wait
    // for the held solve to reply before returning.
    std::latch* gate = nullptr;
    std::latch* entered = nullptr;  // counted down when a solve starts
    std::atomic<bool> fail = false;
    // Tests read it after wait_for, whose mutex puts the worker's write before the read.
    std::vector<std::uint64_t> solved_revisions;  // written by the worker only
};

TEST(QuietPeriod, FollowsTheLastSolverTime) {
    // Times are in seconds. The expected values fit twice the last time, kept between 0.030 and
    // 0.060, with no wait after very short solves: 0.012 doubles to 0.024 and is raised to 0.030,
    // 0.020 gives 0.040, and 0.100 gives 0.200 and is cut to 0.060.
    const struct {
        double last;
        double quiet;
    } cases[] = {{0.0, 0.0}, {0.005, 0.0}, {0.012, 0.030}, {0.020, 0.040}, {0.100, 0.060}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(auto_solve::quiet_period(c.last), c.quiet) << c.last;
}

// With no solve timed yet the quiet period is zero, so the same poll that sees the model sends it.
TEST_F(AutoSolve, AFirstEditIsSentAtOnceAndItsReplyInstalled) {
    poll(0.0);
    EXPECT_EQ(solver.submitted, model.revision());
    EXPECT_TRUE(solver.pending(true, model.revision()));
    reply(1, 0.1);
    EXPECT_EQ(slot.status(model.revision()), AnalysisStatus::Current);
    EXPECT_EQ(solver.installed, model.revision());
    EXPECT_FALSE(solver.pending(true, model.revision()));
    EXPECT_TRUE(messages.entries().empty());  // success is not logged
}

TEST_F(AutoSolve, TheWorkerSharesTheWorkOverALargeModelsMembers) {
    constexpr std::size_t kMembers = 20'100;
    const auto shares = std::make_shared<std::atomic<unsigned>>(0);
    // Replaced before the first poll sends a job. The model stays the small cantilever; the large
    // member count is only passed to the share calculation, to compare its answer on the worker
    // with that on the test's thread.
    solver.solve = [shares](const Model& m, std::span<const LoadCaseId> c,
                            std::span<const LoadCombinationId> k) {
        *shares = parallel::analysis_shares(kMembers);
        return analysis::run(m, c, k);
    };
    poll(0.0);
    reply(1, 0.1);
    EXPECT_EQ(shares->load(), parallel::member_shares(kMembers));
    EXPECT_EQ(parallel::analysis_shares(kMembers), 1u);  // not on the UI thread
}

TEST_F(AutoSolve, ThreeEditsInsideTheQuietPeriodGiveOneJobForTheLast) {
    solve_time = 20ms;  // quiet period 40 ms after the first solve
    poll(0.0);
    reply(1, 0.01);
    testing::add_node(model, 1.0, 1.0);
    poll(1.000);
    testing::add_node(model, 2.0, 1.0);
    poll(1.010);
    testing::add_node(model, 3.0, 1.0);
    // Each edit restarts the wait, so the job is due 40 ms after 1.020, not after 1.000.
    poll(1.020);
    EXPECT_NE(solver.submitted, model.revision());
    ASSERT_FALSE(window.repaints.empty());
    // The poll asks for a frame when the wait ends; without it an idle window would not come back
    // to send the job.
    EXPECT_DOUBLE_EQ(window.repaints.back(), 0.040);
    poll(1.050);  // 30 ms: still quiet
    EXPECT_NE(solver.submitted, model.revision());
    poll(1.061);
    EXPECT_EQ(solver.submitted, model.revision());
    reply(2, 1.1);
    EXPECT_EQ(solved_revisions.size(), 2u);
    EXPECT_EQ(solved_revisions.back(), model.revision());
}

TEST_F(AutoSolve, TheWorkerSolvesOnlyTheNewestWaitingJobAndALateReplyIsDroppedButTimed) {
    std::latch hold(1);
    std::latch started(1);
    gate = &hold;
    entered = &started;
    poll(0.0);  // the first job, held in the solve
    started.wait();
    // The latch is already at zero, and counting it down again in the next solve would be
    // undefined behaviour.
    entered = nullptr;
    const std::uint64_t first = model.revision();
    testing::add_node(model, 1.0, 1.0);
    poll(0.1);  // quick: sent at once
    testing::add_node(model, 2.0, 1.0);
    poll(0.2);
    // Set while the worker is held, so both this solve and the next one take 100 ms.
    solve_time = 100ms;
    hold.count_down();
    // Three jobs were sent but two replies come: one for the held job and one for the newest.
    counter->wait_for(2);
    poll(0.3);
    EXPECT_EQ(solved_revisions.front(), first);
    EXPECT_EQ(solved_revisions.size(), 2u);  // the middle job was dropped unsolved
    EXPECT_EQ(solved_revisions.back(), model.revision());
    EXPECT_EQ(slot.status(model.revision()), AnalysisStatus::Current);

    // A reply for an older revision: dropped, but its time sets the next quiet period.
    std::latch hold_again(1);
    gate = &hold_again;
    testing::add_node(model, 3.0, 1.0);
    // The last solve took 100 ms, which would delay the next edit by 60 ms. Zero lets it go out on
    // the next poll.
    solver.last_duration = 0ns;
    poll(1.0);  // sent at once
    // Makes the held job outdated before it can reply.
    testing::add_node(model, 4.0, 1.0);
    hold_again.count_down();
    counter->wait_for(3);
    // Leaves just the request of the next poll to be checked.
    window.repaints.clear();
    poll(1.001);
    EXPECT_EQ(solver.last_duration, 100ms);
    EXPECT_EQ(slot.status(model.revision()), AnalysisStatus::Stale);
    EXPECT_TRUE(solver.allow_stale(true, slot, model.revision()));
    ASSERT_FALSE(window.repaints.empty());
    EXPECT_DOUBLE_EQ(window.repaints.back(), 0.060);
}

TEST_F(AutoSolve, FailuresAreLoggedOncePerRunOfFailures) {
    fail = true;
    int replies = 0;
    // Solves take no time here, so each edit is sent by its own poll. The running total is needed
    // because reply counts from SetUp.
    const auto edit_and_reply = [&](double now) {
        testing::add_node(model, now, 0.0);
        poll(now);
        reply(++replies, now + 0.001);
    };
    edit_and_reply(1.0);
    edit_and_reply(2.0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.entries()[0].severity, Severity::Error);
    EXPECT_EQ(messages.entries()[0].text,
              "Auto-solve: the analysis failed (model validation failed with 0 "
              "error(s)). Results stay hidden until the model is valid again; see "
              "Diagnostics.");
    // One success ends the run of failures, so the failure at 4.0 is logged again and makes the
    // second entry.
    fail = false;
    edit_and_reply(3.0);
    fail = true;
    edit_and_reply(4.0);
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_EQ(slot.status(model.revision()), AnalysisStatus::Failed);
}

TEST_F(AutoSolve, NothingToRunSendsNoJobAndNeverShowsSolving) {
    model = Model{};
    testing::add_node(model, 0.0, 0.0);
    poll(0.0);
    // Five seconds later there is still no job, so the first poll was not merely waiting out a
    // quiet period.
    poll(5.0);
    EXPECT_FALSE(solver.submitted);
    EXPECT_FALSE(solver.pending(true, model.revision()));
    EXPECT_FALSE(solver.shows_solving(true, slot, model.revision(), 5.0));
}

TEST_F(AutoSolve, SolvingShowsAfterTheNoticeTimeWhileWaiting) {
    std::latch hold(1);
    gate = &hold;
    poll(1.0);
    // The notice time lies between 0.10 and 0.12 s after the poll that sent the job.
    EXPECT_FALSE(solver.shows_solving(true, slot, model.revision(), 1.1));
    EXPECT_TRUE(solver.shows_solving(true, slot, model.revision(), 1.12));
    hold.count_down();
    reply(1, 1.2);
    EXPECT_FALSE(solver.shows_solving(true, slot, model.revision(), 2.0));
}

TEST_F(AutoSolve, SwitchedOffItForgetsWhatWasSentAndSendsAgainWhenOn) {
    poll(0.0);
    // Waits without polling, so the reply is still unread when the solver is switched off.
    counter->wait_for(1);
    enabled = false;
    testing::add_node(model, 1.0, 1.0);
    poll(1.0);
    EXPECT_FALSE(solver.submitted);
    EXPECT_EQ(slot.status(model.revision()), AnalysisStatus::None);  // the waiting reply is not read
    enabled = true;
    poll(2.0);  // drains the old reply (dropped), sends for the live revision
    EXPECT_EQ(solver.submitted, model.revision());
    // The discarded reply counted as the first repaint, so the new one is the second.
    reply(2, 2.1);
    EXPECT_EQ(slot.status(model.revision()), AnalysisStatus::Current);
}

TEST_F(AutoSolve, AThreadThatCannotStartSwitchesItOff) {
    solver.start_thread = [](std::function<void()>) { return false; };
    poll(0.0);
    EXPECT_FALSE(enabled);
    EXPECT_FALSE(solver.job_sender);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.entries()[0],
              (Message{"Auto-solve could not start a background thread and was switched off; use Solve (F5).",
                       Severity::Warning}));
}

TEST_F(AutoSolve, RepliesOfAForgottenDocumentAreDropped) {
    std::latch hold(1);
    gate = &hold;
    poll(0.0);
    const std::uint64_t revision = model.revision();
    // Called while the job is held. Its reply will carry the live revision, so comparing revisions
    // alone would install it.
    solver.forget_document();  // a new document with, by chance, the same revision
    hold.count_down();
    counter->wait_for(1);
    poll(0.1);
    EXPECT_EQ(model.revision(), revision);
    EXPECT_NE(slot.status(model.revision()), AnalysisStatus::Current);
    EXPECT_EQ(solver.submitted, revision);  // sent anew for the new document
    reply(2, 0.2);
    EXPECT_EQ(slot.status(model.revision()), AnalysisStatus::Current);
}

TEST_F(AutoSolve, ADeadWorkerIgnoresSendsAndASolveStillWorks) {
    solver.start_thread = [](std::function<void()>) { return true; };  // the body never runs
    poll(0.0);
    ASSERT_TRUE(solver.job_sender);
    // A second send with no worker to take it must not block or fail the poll.
    testing::add_node(model, 1.0, 1.0);
    poll(1.0);
    BottomTab tab = BottomTab::Messages;
    // Solves within the call and fills the same slot, without needing the worker.
    run_analysis(model, slot, messages, tab);
    EXPECT_EQ(slot.status(model.revision()), AnalysisStatus::Current);
}

TEST(RepaintHandleTest, NoWakeUpAfterShutDown) {
    int wakes = 0;
    RepaintHandle handle([&] { ++wakes; });
    handle.request();
    handle.shut_down();
    handle.request();
    EXPECT_EQ(wakes, 1);
    EXPECT_FALSE(handle.alive());
}

}  // namespace auto_solve_test
}  // namespace qv::gui
