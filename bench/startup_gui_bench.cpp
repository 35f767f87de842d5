// Start-up to the first frame of the window program: quillvane started as a child process with
// an empty window (no project, fresh settings and cache directories), which ends right after its
// first buffer swap (startup/first_frame_exit.c, preloaded). Reports the wall time of the whole
// process and its CPU time. The cold case starts with an empty cache directory each time, the
// other reuses the one its first run filled. Needs a display: `make bench` runs it under xvfb-run.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct TemporaryDirectory {
    fs::path path;
    TemporaryDirectory() {
        std::string pattern = (fs::temp_directory_path() / "qv-startup-bench-XXXXXX").string();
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
    double cpu_seconds = 0.0;
};

// The program with the configuration and cache homes under `home`; the environment otherwise as
// this process has it.
ChildRun run_program(const fs::path& home) {
    std::string program = QV_WINDOW_PROGRAM;
    std::vector<std::string> env_strings;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.starts_with("XDG_CONFIG_HOME=") || entry.starts_with("XDG_CACHE_HOME=") ||
            entry.starts_with("LD_PRELOAD="))
            continue;
        env_strings.push_back(entry);
    }
    env_strings.push_back("XDG_CONFIG_HOME=" + (home / "config").string());
    env_strings.push_back("XDG_CACHE_HOME=" + (home / "cache").string());
    env_strings.push_back(std::string("LD_PRELOAD=") + QV_FIRST_FRAME_EXIT);
    std::vector<char*> env;
    for (std::string& e : env_strings) env.push_back(e.data());
    env.push_back(nullptr);
    char* args[] = {program.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, args, env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return {};
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return {};
    const auto stop = std::chrono::steady_clock::now();
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec);
    };
    ChildRun run;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.seconds = std::chrono::duration<double>(stop - start).count();
    run.cpu_seconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return run;
}

void startup(benchmark::State& state, bool warm) {
    TemporaryDirectory home;
    if (home.path.empty()) {
        state.SkipWithError("no temporary directory");
        return;
    }
    if (warm && !run_program(home.path).ok) {
        state.SkipWithError("the window program did not show a frame");
        return;
    }
    double cpu = 0.0;
    for (auto _ : state) {
        if (!warm) {
            std::error_code ignored;
            fs::remove_all(home.path / "cache", ignored);
        }
        const ChildRun run = run_program(home.path);
        if (!run.ok) {
            state.SkipWithError("the window program did not show a frame");
            return;
        }
        state.SetIterationTime(run.seconds);
        cpu += run.cpu_seconds;
    }
    if (state.iterations() > 0)
        state.counters["cpu_ms"] = 1e3 * cpu / static_cast<double>(state.iterations());
}

// The start of record: the cache directory as the first run left it.
void BM_StartupToFirstFrame(benchmark::State& state) { startup(state, true); }
BENCHMARK(BM_StartupToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The very first start: an empty cache directory each time.
void BM_StartupToFirstFrameCold(benchmark::State& state) { startup(state, false); }
BENCHMARK(BM_StartupToFirstFrameCold)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
