/*
 * Runs one export on its own thread and hands the result back through a block that the job and the
 * thread own together. The work first produces the bytes, the stop flag is then checked, and only
 * after that does the writer get them. The outcome is a plain field without a lock, so it may be
 * read only once the finished flag is seen set or the thread is joined.
 */
#include "gui/actions/export_job.hpp"

#include "gui/logging/logging.hpp"

#include <spdlog/spdlog.h>

#include <pthread.h>
#include <algorithm>
#include <exception>
#include <system_error>

namespace qv::gui {
namespace {

// The text of the exception being handled.
std::string exception_text() {
    // Rethrows to sort the exception by type, so call it only from inside a handler; with no
    // exception in flight, a bare throw terminates the program.
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

std::string_view ExportBytes::view() const {
    if (const auto* text = std::get_if<std::string>(&data)) return *text;
    const auto& bytes = std::get<std::vector<std::uint8_t>>(data);
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

ExportJob::ExportJob(ExportKind kind, std::filesystem::path path, double started, ExportWork work,
                     ExportWriter write)
    : kind_(kind), path_(std::move(path)), started_(started), shared_(std::make_shared<Shared>()) {
    // Filled before the thread starts, because run() reads these fields without a lock.
    shared_->path = path_;
    shared_->work = std::move(work);
    shared_->write = std::move(write);
    try {
        thread_ = std::thread([shared = shared_] {
            if (const int error = pthread_setname_np(pthread_self(), kExportThreadName); error != 0)
                logging::get("quillvane::app::exports")
                    ->debug("thread name not set: {}", std::system_category().message(error));
            run(*shared);
        });
    } catch (const std::system_error&) {
        // Without a thread the export still happens, on this one.
        run(*shared_);
    }
}

ExportJob::~ExportJob() {
    cancel();
    // Not joinable after wait(), or when the export ran on the calling thread; joining then would
    // throw.
    if (thread_.joinable()) thread_.join();
}

void ExportJob::run(Shared& shared) {
    const ExportProgress progress = [&shared](double fraction) {
        shared.progress.store(fraction, std::memory_order_relaxed);
        return !shared.stop.load(std::memory_order_relaxed);
    };
    ExportOutcome outcome;
    bool writing = false;
    try {
        std::expected<ExportBytes, std::string> bytes = shared.work(progress);
        // What the work held (the model's and results' copies) goes with it.
        shared.work = nullptr;
        if (shared.stop.load()) {
            outcome.kind = ExportOutcome::Kind::Cancelled;
        } else if (!bytes) {
            outcome = {ExportOutcome::Kind::Failed, std::move(bytes.error())};
        } else {
            // From here on a stop request no longer counts: an exception from the writer is
            // reported as Failed, not Cancelled.
            writing = true;
            if (std::optional<ExportWriteError> error = shared.write(shared.path, bytes->view()))
                outcome = {ExportOutcome::Kind::Failed, std::move(error->error), error->kept_existing};
        }
    } catch (...) {
        // Out of memory, mostly: the export fails, the application goes on. Work that was asked
        // to stop is stopped whatever it threw.
        outcome = !writing && shared.stop.load()
                      ? ExportOutcome{ExportOutcome::Kind::Cancelled, {}}
                      : ExportOutcome{ExportOutcome::Kind::Failed, exception_text()};
    }
    // Needed again for work that threw, which skipped the reset above.
    shared.work = nullptr;
    shared.outcome = std::move(outcome);
    shared.finished.store(true, std::memory_order_release);
}

std::optional<double> ExportJob::progress() const {
    const double fraction = shared_->progress.load(std::memory_order_relaxed);
    // The initial -1.0 gives none, and the negated test also catches NaN; 1.2 would come back as
    // 1.0.
    if (!(fraction >= 0.0)) return std::nullopt;
    return std::min(fraction, 1.0);
}

void ExportJob::cancel() { shared_->stop.store(true); }

bool ExportJob::cancelling() const { return shared_->stop.load() && !finished(); }

bool ExportJob::finished() const { return shared_->finished.load(std::memory_order_acquire); }

ExportOutcome ExportJob::wait() {
    if (thread_.joinable()) thread_.join();
    return shared_->outcome;
}

}  // namespace qv::gui
