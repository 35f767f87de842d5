// Start-up to the first frame of the window program: quillvane started as a child process with
// an empty window (no project, fresh settings and cache directories), which ends right after its
// first buffer swap (startup/first_frame_exit.c, preloaded). Reports the wall time of the whole
// process and its CPU time. The cold case starts with an empty cache directory each time, the
// other reuses the one its first run filled. Needs a display: `make bench` runs it under xvfb-run.
#include "bench/child_process.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using qv::bench::ChildRun;

// The program with the configuration and cache homes under `home`; the environment otherwise as
// this process has it.
ChildRun run_program(const fs::path& home) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.starts_with("XDG_CONFIG_HOME=") || entry.starts_with("XDG_CACHE_HOME=") ||
            entry.starts_with("LD_PRELOAD="))
            continue;
        env.push_back(entry);
    }
    env.push_back("XDG_CONFIG_HOME=" + (home / "config").string());
    env.push_back("XDG_CACHE_HOME=" + (home / "cache").string());
    env.push_back(std::string("LD_PRELOAD=") + QV_FIRST_FRAME_EXIT);
    qv::bench::ChildOptions options;
    options.environment = std::move(env);
    options.quiet = true;
    options.errors = home / "errors.log";
    return qv::bench::run_child(QV_WINDOW_PROGRAM, {}, options);
}

// Why a run showed no frame: how it ended and the last lines it wrote to standard error.
std::string no_frame(const fs::path& home, const ChildRun& run) {
    std::ifstream file(home / "errors.log");
    std::string errors{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (errors.size() > 600) errors = "…" + errors.substr(errors.size() - 600);
    return "the window program did not show a frame (" + run.end + ")" +
           (errors.empty() ? "" : ": " + errors);
}

void startup(benchmark::State& state, bool warm) {
    qv::bench::TemporaryDirectory home("qv-startup-bench");
    if (home.path.empty()) {
        state.SkipWithError("no temporary directory");
        return;
    }
    if (warm) {
        const ChildRun first = run_program(home.path);
        if (!first.ok) {
            state.SkipWithError(no_frame(home.path, first).c_str());
            return;
        }
    }
    double cpu = 0.0;
    for (auto _ : state) {
        if (!warm) {
            std::error_code ignored;
            fs::remove_all(home.path / "cache", ignored);
        }
        const ChildRun run = run_program(home.path);
        if (!run.ok) {
            state.SkipWithError(no_frame(home.path, run).c_str());
            return;
        }
        state.SetIterationTime(run.seconds);
        cpu += run.cpu_seconds;
    }
    if (state.iterations() > 0)
        state.counters["cpu_ms"] = 1e3 * cpu / static_cast<double>(state.iterations());
}

// Ten starts a measurement; one where bench/run_once.sh only checks that the suite runs.
int starts() { return std::getenv("QV_BENCH_ONCE") ? 1 : 10; }

// The start of record: the cache directory as the first run left it.
void BM_StartupToFirstFrame(benchmark::State& state) { startup(state, true); }
BENCHMARK(BM_StartupToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(starts());

// The very first start: an empty cache directory each time.
void BM_StartupToFirstFrameCold(benchmark::State& state) { startup(state, false); }
BENCHMARK(BM_StartupToFirstFrameCold)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(starts());

}  // namespace

BENCHMARK_MAIN();
