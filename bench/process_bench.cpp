// The whole analysis process as a user runs it: the n × n portal frame of portal_model.hpp saved
// as a project file in a temporary directory, then process_driver started as a separate process
// that loads it and runs the first-order analysis of every load case with results built. Reports
// wall time and the driver's peak resident set (getrusage of the child); load_only measures the
// growth of the peak resident set while loading, against the file size.
//
// A child's peak resident set starts at its parent's when it is started, so this process stays
// small: the driver also writes the project files. parent_rss_MB is that floor.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// One temporary directory for the run, removed at exit.
struct TemporaryDirectory {
    fs::path path;
    TemporaryDirectory() {
        std::string pattern = (fs::temp_directory_path() / "qv-process-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~TemporaryDirectory() {
        std::error_code ignored;
        if (!path.empty()) fs::remove_all(path, ignored);
    }
};

struct ChildRun {
    bool ok = false;
    double seconds = 0.0;
    double peak_rss_mb = 0.0;
    double cpu_seconds = 0.0;  // user + system
};

// The driver with the arguments, its standard output to `output` unless empty.
ChildRun run_driver(std::vector<std::string> arguments, const fs::path& output = {}) {
    std::string driver = QV_PROCESS_DRIVER;
    std::vector<char*> args{driver.data()};
    for (std::string& a : arguments) args.push_back(a.data());
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string out = output.string();
    if (!out.empty())
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, driver.c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return {};
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return {};
    const auto stop = std::chrono::steady_clock::now();
    ChildRun run;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.seconds = std::chrono::duration<double>(stop - start).count();
    run.peak_rss_mb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec);
    };
    run.cpu_seconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return run;
}

const fs::path& temporary_directory() {
    static TemporaryDirectory directory;
    return directory.path;
}

enum class Run { Analysis, LoadOnly, SecondOrder, Buckling };

void measure(benchmark::State& state, Run what) {
    const bool load_only = what == Run::LoadOnly;
    const int n = static_cast<int>(state.range(0));
    const fs::path file = temporary_directory() / ("portal-" + std::to_string(n) + ".json");
    if (!fs::exists(file) && !run_driver({"--write", std::to_string(n), file.string()}).ok) {
        state.SkipWithError("cannot write the project file");
        return;
    }
    const fs::path output = temporary_directory() / "load.txt";
    double peak = 0.0, load_growth = 0.0, cpu = 0.0;
    for (auto _ : state) {
        const ChildRun run = load_only                  ? run_driver({"--load", file.string()}, output)
                             : what == Run::SecondOrder ? run_driver({"--second-order", file.string()})
                             : what == Run::Buckling    ? run_driver({"--buckling", file.string()})
                                                        : run_driver({file.string()});
        if (!run.ok) {
            state.SkipWithError("the driver failed");
            break;
        }
        state.SetIterationTime(run.seconds);
        peak = run.peak_rss_mb;
        cpu = run.cpu_seconds;
        if (load_only) std::ifstream(output) >> load_growth;
    }
    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    const double file_bytes = static_cast<double>(fs::file_size(file));
    state.counters["peak_rss_MB"] = peak;
    state.counters["child_cpu_s"] = cpu;
    state.counters["parent_rss_MB"] = static_cast<double>(self.ru_maxrss) / 1024.0;
    state.counters["file_MB"] = file_bytes / (1024.0 * 1024.0);
    if (load_only) state.counters["load_per_file"] = load_growth / file_bytes;
}

void whole_process(benchmark::State& state) { measure(state, Run::Analysis); }
void load_only(benchmark::State& state) { measure(state, Run::LoadOnly); }
// Second order and buckling (10 modes, 4 parts per member) in a fresh process.
void second_order_process(benchmark::State& state) { measure(state, Run::SecondOrder); }
void buckling_process(benchmark::State& state) { measure(state, Run::Buckling); }

BENCHMARK(whole_process)
    ->Arg(10)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("max",
                        [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
BENCHMARK(load_only)
    ->Arg(10)
    ->Arg(100)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(second_order_process)
    ->Arg(10)
    ->Arg(50)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(buckling_process)
    ->Arg(10)
    ->Arg(50)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
