/*
 * Checks an export job, which runs a work callback to make the bytes, passes them to a writer
 * callback and reports the end as an ExportOutcome. Writes stands in for the disk by recording
 * each call, and stepping_work holds the work at a known step, so that a running job can be
 * examined without races. Tests steer a job through the release counter or cancel(), then call
 * wait() or drop the job before they judge the result. What the callbacks capture by reference is
 * declared before the job and so outlives it.
 */
#include "gui/actions/export_job.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace qv::gui {
namespace export_job_test {

using namespace std::chrono_literals;

struct Writes {
    // Has no lock: tests read it only while the work is held at a step or after the job has ended.
    std::vector<std::pair<std::filesystem::path, std::string>> calls;
    // Empty means that the write succeeded.
    std::optional<ExportWriteError> answer;
    ExportWriter writer() {
        // Captures this, so the object must stay in place while a job can still write. The bytes
        // are copied because a view need not outlive the call.
        return [this](const std::filesystem::path& path, std::string_view bytes) {
            calls.emplace_back(path, std::string(bytes));
            return answer;
        };
    }
};

// Work that tells its progress and waits, each step, until `release` lets it on.
ExportWork stepping_work(std::atomic<int>& release, int steps) {
    // Step i passes once release is greater than i: with 3 steps, release = 1 lets the first
    // report 1/3 and holds the second. A held step does not ask whether to stop, so even a
    // cancelled job needs release raised before it can end.
    return [&release, steps](const ExportProgress& progress) -> std::expected<ExportBytes, std::string> {
        for (int i = 0; i < steps; ++i) {
            while (release.load() <= i) std::this_thread::sleep_for(1ms);
            // A false result from progress is the request to stop.
            if (!progress(double(i + 1) / steps)) return std::unexpected(std::string("stopped"));
        }
        return ExportBytes{std::string("<svg/>")};
    };
}

// Gives up after 5000 sleeps of at least 1 ms, about five seconds, and does not report it; a
// timeout shows only in later checks.
void wait_until(const auto& done) {
    for (int i = 0; i < 5000 && !done(); ++i) std::this_thread::sleep_for(1ms);
}

TEST(ExportJobTest, WritesTheBytesOnceWithTheOneWriterCall) {
    Writes writes;
    std::atomic<int> release{0};
    ExportJob job(ExportKind::Svg, "/tmp/out.svg", 2.0, stepping_work(release, 3), writes.writer());
    EXPECT_EQ(job.path(), "/tmp/out.svg");
    EXPECT_EQ(job.started(), 2.0);
    // Certain rather than a matter of timing, because release is still 0 and the work cannot pass
    // its first step.
    EXPECT_FALSE(job.finished());
    release = 1;
    wait_until([&] { return job.progress().has_value(); });
    ASSERT_TRUE(job.progress());
    EXPECT_NEAR(*job.progress(), 1.0 / 3.0, 1e-9);
    EXPECT_TRUE(writes.calls.empty());
    release = 3;
    const ExportOutcome outcome = job.wait();
    // A default outcome is the successful one, without text.
    EXPECT_EQ(outcome, ExportOutcome{});
    EXPECT_TRUE(job.finished());
    ASSERT_EQ(writes.calls.size(), 1u);
    EXPECT_EQ(writes.calls[0].first, "/tmp/out.svg");
    EXPECT_EQ(writes.calls[0].second, "<svg/>");
}

TEST(ExportJobTest, ACancelledExportWritesNothing) {
    Writes writes;
    std::atomic<int> release{0};
    ExportJob job(ExportKind::Report, "/tmp/out.docx", 0.0, stepping_work(release, 100), writes.writer());
    release = 1;
    wait_until([&] { return job.progress().has_value(); });
    job.cancel();
    EXPECT_TRUE(job.cancelling());
    // Lets the held second step go on; its progress call returns false and the work ends there,
    // far short of 100 steps.
    release = 100;
    // The work returned the error "stopped", yet the outcome is Cancelled and not Failed, because
    // a stop had been requested.
    EXPECT_EQ(job.wait().kind, ExportOutcome::Kind::Cancelled);
    // True only between the request and the end of the job.
    EXPECT_FALSE(job.cancelling());
    EXPECT_TRUE(writes.calls.empty());
}

TEST(ExportJobTest, FailuresOfTheWorkAndOfTheWriterCarryTheirText) {
    Writes writes;
    {
        ExportJob job(
            ExportKind::Report, "/tmp/a.docx", 0.0,
            [](const ExportProgress&) -> std::expected<ExportBytes, std::string> {
                return std::unexpected(std::string("no figure"));
            },
            writes.writer());
        EXPECT_EQ(job.wait(), (ExportOutcome{ExportOutcome::Kind::Failed, "no figure"}));
    }
    {
        ExportJob job(
            ExportKind::Report, "/tmp/b.docx", 0.0,
            [](const ExportProgress&) -> std::expected<ExportBytes, std::string> {
                throw std::runtime_error("out of room");
            },
            writes.writer());
        EXPECT_EQ(job.wait(), (ExportOutcome{ExportOutcome::Kind::Failed, "out of room"}));
    }
    // Neither a returned error nor an exception from the work leads to a write.
    EXPECT_TRUE(writes.calls.empty());
    // The flag set here must arrive in the outcome next to the text, as its third value.
    writes.answer = ExportWriteError{"disk full", true};
    ExportJob job(
        ExportKind::Svg, "/tmp/c.svg", 0.0,
        [](const ExportProgress&) {
            return std::expected<ExportBytes, std::string>(ExportBytes{std::string("x")});
        },
        writes.writer());
    EXPECT_EQ(job.wait(), (ExportOutcome{ExportOutcome::Kind::Failed, "disk full", true}));
    // The failed write is not tried again.
    EXPECT_EQ(writes.calls.size(), 1u);
}

// Whatever the work or the writer throws ends the export as failed with its text, and the program
// goes on; work asked to stop is stopped whatever it threw.
TEST(ExportJobTest, ExceptionsBecomeFailedOutcomes) {
    const auto bytes = [](const ExportProgress&) {
        return std::expected<ExportBytes, std::string>(ExportBytes{std::string("x")});
    };
    const ExportWriter fine = [](const std::filesystem::path&, std::string_view) {
        return std::optional<ExportWriteError>();
    };
    const struct {
        const char* name;
        ExportWork work;
        ExportWriter write;
        // Cancels right after construction; the row that uses it loops until progress returns
        // false, so it would not end without this.
        bool stop_first;
        ExportOutcome outcome;
    } cases[] = {
        {"writer throws",
         bytes,
         [](const std::filesystem::path&, std::string_view) -> std::optional<ExportWriteError> {
             throw std::length_error("too long a path");
         },
         false,
         {ExportOutcome::Kind::Failed, "too long a path"}},
        {"writer throws no exception class",
         bytes,
         [](const std::filesystem::path&, std::string_view) -> std::optional<ExportWriteError> { throw 7; },
         false,
         {ExportOutcome::Kind::Failed, "unknown error"}},
        {"work throws no exception class",
         [](const ExportProgress&) -> std::expected<ExportBytes, std::string> { throw "no"; },
         fine,
         false,
         {ExportOutcome::Kind::Failed, "unknown error"}},
        {"work throws after a stop",
         [](const ExportProgress& progress) -> std::expected<ExportBytes, std::string> {
             while (progress(0.5)) std::this_thread::sleep_for(1ms);
             // Reached only after the stop was seen, so the text "half-built" must not show up in
             // the outcome.
             throw std::runtime_error("half-built");
         },
         fine,
         true,
         {ExportOutcome::Kind::Cancelled, ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExportJob job(ExportKind::Svg, "/tmp/e.svg", 0.0, c.work, c.write);
        if (c.stop_first) job.cancel();
        EXPECT_EQ(job.wait(), c.outcome);
    }
}

TEST(ExportJobTest, DroppingAJobStopsItsWork) {
    Writes writes;
    std::atomic<int> release{0};
    std::atomic<bool> stopped{false};
    {
        ExportJob job(
            ExportKind::Report, "/tmp/d.docx", 0.0,
            [&stopped](const ExportProgress& progress) -> std::expected<ExportBytes, std::string> {
                while (progress(0.5)) std::this_thread::sleep_for(1ms);
                // Set only after progress returned false. Finding it true after the block shows
                // that the destructor both asked for the stop and waited for the work to finish.
                stopped = true;
                return std::unexpected(std::string("stopped"));
            },
            writes.writer());
    }
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(writes.calls.empty());
}

TEST(ExportJobTest, BytesOfEitherKindAreViewedWhole) {
    const ExportBytes text{std::string("abc")};
    EXPECT_EQ(text.view(), "abc");
    const ExportBytes binary{std::vector<std::uint8_t>{'P', 'K', 0, 3}};
    // The length is given because the literal contains a zero byte, at which a plain conversion
    // would end after "PK".
    EXPECT_EQ(binary.view(), std::string_view("PK\0\3", 4));
}

}  // namespace export_job_test
}  // namespace qv::gui
