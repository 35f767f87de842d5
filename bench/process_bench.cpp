// The whole analysis process as a user runs it: the n × n portal frame of portal_model.hpp saved
// as a project file in a temporary directory, then process_driver started as a separate process
// that loads it and runs the first-order analysis of every load case with results built. Reports
// wall time and the driver's peak resident set (getrusage of the child); load_only measures the
// growth of the peak resident set while loading, against the file size.
//
// A child's peak resident set starts at its parent's when it is started, so this process stays
// small: the driver also writes the project files. parent_rss_MB is that floor.
#include "bench/child_process.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using qv::bench::ChildRun;

// The driver with the arguments, its standard output to `output` unless empty.
ChildRun run_driver(std::vector<std::string> arguments, const fs::path& output = {}) {
    qv::bench::ChildOptions options;
    options.output = output;
    return qv::bench::run_child(QV_PROCESS_DRIVER, std::move(arguments), options);
}

const fs::path& temporary_directory() {
    static qv::bench::TemporaryDirectory directory("qv-process-bench");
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
