#pragma once
// An export on a thread of its own, so that the window keeps drawing: the thread builds the
// file's bytes from copies taken on the UI thread and writes them with one call of the export
// writer, unless it was asked to stop first. The UI thread reads its progress, may ask it to
// stop, and takes its outcome at one point of the frame. An exception from the work or from the
// writer ends the export as failed with its text. Dropping the job asks it to stop and waits for
// its thread.

#include <atomic>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

namespace qv::gui {

// Linux keeps 15 characters of a thread name.
inline constexpr const char* kExportThreadName = "quillvane-xport";
// The status bar shows an export's progress once it has run this long (s).
inline constexpr double kExportNotice = 0.5;

enum class ExportKind : std::uint8_t { Svg, Report };

// The bytes of a file to write, as the drawing or the report made them.
struct ExportBytes {
    std::variant<std::string, std::vector<std::uint8_t>> data;
    std::string_view view() const;
};

// Told the fraction done (0 … 1) as the work goes on; false asks it to stop.
using ExportProgress = std::function<bool(double fraction)>;
// The work of the thread: the bytes, or the error text of why there are none.
using ExportWork = std::function<std::expected<ExportBytes, std::string>(const ExportProgress& progress)>;
// Why the writer wrote nothing: its error text, and whether a file was at the path, which is then
// left as it was.
struct ExportWriteError {
    std::string error;
    bool kept_existing = false;
    friend bool operator==(const ExportWriteError&, const ExportWriteError&) = default;
};
// Writes the finished bytes to the path in one go; on failure no partial file is left.
using ExportWriter =
    std::function<std::optional<ExportWriteError>(const std::filesystem::path&, std::string_view)>;

// How an export ended.
struct ExportOutcome {
    enum class Kind : std::uint8_t { Written, Failed, Cancelled };
    Kind kind = Kind::Written;
    std::string error;           // Failed: the work's or the writer's error text
    bool kept_existing = false;  // Failed in the writer, a file at the path left as it was
    friend bool operator==(const ExportOutcome&, const ExportOutcome&) = default;
};

class ExportJob {
public:
    // Starts `work` on a thread named kExportThreadName (on the calling thread, finished on
    // return, when none can be started); `started` is the frame time.
    ExportJob(ExportKind kind, std::filesystem::path path, double started, ExportWork work,
              ExportWriter write);
    ~ExportJob();
    ExportJob(const ExportJob&) = delete;
    ExportJob& operator=(const ExportJob&) = delete;

    ExportKind kind() const { return kind_; }
    const std::filesystem::path& path() const { return path_; }
    double started() const { return started_; }
    // The fraction done, when the work tells it.
    std::optional<double> progress() const;
    // Asks the work to stop: a stopped export writes nothing. A write under way still ends.
    void cancel();
    bool cancelling() const;
    bool finished() const;
    // Waits for the thread; the outcome.
    ExportOutcome wait();

private:
    struct Shared {
        std::filesystem::path path;
        ExportWork work;
        ExportWriter write;
        std::atomic<double> progress{-1.0};
        std::atomic<bool> stop{false};
        std::atomic<bool> finished{false};
        ExportOutcome outcome;  // written before `finished`
    };
    static void run(Shared& shared);

    ExportKind kind_;
    std::filesystem::path path_;
    double started_;
    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};

}  // namespace qv::gui
