// The real window as a user meets it: the quillvane binary started as a child process on the
// display of the run (make bench runs it under xvfb-run, Mesa llvmpipe), with its own empty home
// directory so that no settings or recovery copies of the user take part.
//
//   start_up     no project: start to the first frame on screen
//   portal/N     the n × n portal frame of portal_model.hpp as a project file: start to the first
//                frame on screen (open_s), to the first frame showing the auto-solve's results
//                (open_results_s) and the peak resident set then (hwm_open_MB); then five times
//                the engine alone on the same file (process_driver, its whole process: engine_s)
//                followed by F5 (through the X test extension) to the first frame showing its
//                results (f5_s, the manual time), each the median of the five;
//                f5_after_analysis_s is the part of f5_s from the results' install to the frame
//                on screen, f5_per_engine the median of the five ratios. hwm_f5_MB is the peak
//                resident set after the first F5, hwm_f5_all_MB after the last.
//
// The child logs at trace on "quillvane::frame" (a line after each frame is on screen) and at
// debug on "quillvane::analysis" (a line when results are installed); times are when the lines
// arrive. The peak resident set is VmHWM of /proc/<pid>/status, or the largest resident set
// sampled every few milliseconds while waiting where that is larger.
//
// QV_WINDOW_BINARY in the environment names another window binary to start (a build of another
// commit, for interleaved A/B runs); the engine's driver stays the one of this build.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <benchmark/benchmark.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kTimeout = 300.0;  // s for any one step

double seconds_between(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

struct TemporaryDirectory {
    fs::path path;
    TemporaryDirectory() {
        std::string pattern = (fs::temp_directory_path() / "qv-window-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~TemporaryDirectory() {
        std::error_code ignored;
        if (!path.empty()) fs::remove_all(path, ignored);
    }
};

const fs::path& temporary_directory() {
    static TemporaryDirectory directory;
    return directory.path;
}

// Runs a program to its end; its wall time, or none when it failed.
std::optional<double> run_to_end(std::vector<std::string> arguments) {
    std::vector<char*> args;
    for (std::string& a : arguments) args.push_back(a.data());
    args.push_back(nullptr);
    const auto start = Clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return std::nullopt;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return seconds_between(start, Clock::now());
}

// The window process with its standard output read line by line.
class Window {
public:
    explicit Window(const std::optional<fs::path>& project) {
        const fs::path home = temporary_directory() / "home";
        fs::create_directories(home);
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string_view entry(*e);
            bool replaced = false;
            for (const char* name :
                 {"HOME=", "XDG_CONFIG_HOME=", "XDG_DATA_HOME=", "XDG_STATE_HOME=", "XDG_CACHE_HOME=",
                  "SPDLOG_LEVEL=", "NO_COLOR=", "LANG=", "LC_ALL=", "LANGUAGE=", "LIBGL_ALWAYS_SOFTWARE="})
                replaced = replaced || entry.starts_with(name);
            if (!replaced) env.emplace_back(entry);
        }
        for (const char* name :
             {"HOME=", "XDG_CONFIG_HOME=", "XDG_DATA_HOME=", "XDG_STATE_HOME=", "XDG_CACHE_HOME="})
            env.push_back(name + home.string());
        env.emplace_back("SPDLOG_LEVEL=warn,quillvane::frame=trace,quillvane::analysis=debug");
        env.emplace_back("NO_COLOR=1");
        env.emplace_back("LANG=C.UTF-8");
        env.emplace_back("LIBGL_ALWAYS_SOFTWARE=1");
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);

        const char* other = std::getenv("QV_WINDOW_BINARY");
        std::string binary = other && *other ? other : QV_WINDOW_BINARY;
        std::vector<std::string> arguments{binary};
        if (project) arguments.push_back(project->string());
        std::vector<char*> args;
        for (std::string& a : arguments) args.push_back(a.data());
        args.push_back(nullptr);

        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addclose(&actions, fds[1]);
        started_ = Clock::now();
        if (posix_spawn(&pid_, binary.c_str(), &actions, nullptr, args.data(), envp.data()) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        out_ = fds[0];
    }
    ~Window() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) close(out_);
    }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool running() const { return pid_ > 0; }
    Clock::time_point started() const { return started_; }

    // Reads lines until one contains `text`; the time it arrived, none on timeout or exit.
    std::optional<Clock::time_point> wait_for(std::string_view text, double timeout = kTimeout) {
        const auto deadline = Clock::now() + std::chrono::duration<double>(timeout);
        while (true) {
            while (true) {
                const auto newline = buffer_.find('\n');
                if (newline == std::string::npos) break;
                const std::string line = buffer_.substr(0, newline);
                buffer_.erase(0, newline + 1);
                if (line.find(text) != std::string::npos) return arrived_;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) return std::nullopt;
            pollfd p{out_, POLLIN, 0};
            const int ready = poll(&p, 1, static_cast<int>(std::min<long>(left.count(), kSampleMs)));
            sample_resident();
            if (ready < 0) return std::nullopt;
            if (ready == 0) continue;
            char chunk[4096];
            const ssize_t n = read(out_, chunk, sizeof chunk);
            if (n <= 0) return std::nullopt;
            arrived_ = Clock::now();
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }

    // Reads and drops whatever arrives within `seconds`.
    void settle(double seconds) { (void)wait_for("\x01never\x01", seconds); }

    // Peak resident set in MB: VmHWM from /proc, or the largest resident set sampled while
    // waiting where that is larger (the kernel's mark can miss a peak that pages handed back with
    // madvise end, as the window's allocator does after an analysis).
    double peak_rss_mb() const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        std::string line;
        double hwm = 0.0;
        while (std::getline(status, line))
            if (line.starts_with("VmHWM:")) hwm = std::strtod(line.c_str() + 6, nullptr) / 1024.0;
        return std::max(hwm, sampled_mb_);
    }

private:
    // The resident set is sampled at least this often while waiting, in milliseconds.
    static constexpr long kSampleMs = 2;

    void sample_resident() {
        std::ifstream statm("/proc/" + std::to_string(pid_) + "/statm");
        std::size_t size = 0;
        std::size_t resident = 0;
        if (statm >> size >> resident)
            sampled_mb_ =
                std::max(sampled_mb_, static_cast<double>(resident) * page_bytes() / (1024.0 * 1024.0));
    }
    static double page_bytes() {
        static const double bytes = static_cast<double>(sysconf(_SC_PAGESIZE));
        return bytes;
    }

    pid_t pid_ = 0;
    int out_ = -1;
    double sampled_mb_ = 0.0;
    Clock::time_point started_;
    Clock::time_point arrived_;
    std::string buffer_;
};

// The display of the run, opened once; F5 is pressed through it with no helper process, so that
// the time starts when the key reaches the server.
class Keyboard {
public:
    Keyboard() : display_(XOpenDisplay(nullptr)) {
        int event = 0, error = 0, major = 0, minor = 0;
        if (display_ && !XTestQueryExtension(display_, &event, &error, &major, &minor)) {
            XCloseDisplay(display_);
            display_ = nullptr;
        }
    }
    ~Keyboard() {
        if (display_) XCloseDisplay(display_);
    }
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    // Moves the pointer to (x, y) of the screen, then presses and releases the key; false when
    // the display or its test extension is missing.
    bool press(KeySym key, int x, int y) {
        if (!display_) return false;
        const KeyCode code = XKeysymToKeycode(display_, key);
        if (code == 0) return false;
        XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
        XTestFakeKeyEvent(display_, code, True, CurrentTime);
        XTestFakeKeyEvent(display_, code, False, CurrentTime);
        XSync(display_, False);
        return true;
    }

private:
    Display* display_;
};

Keyboard& keyboard() {
    static Keyboard instance;
    return instance;
}

constexpr std::string_view kPresented = "presented";
constexpr std::string_view kInstalled = "results installed";

void start_up(benchmark::State& state) {
    for (auto _ : state) {
        Window window(std::nullopt);
        const auto first = window.running() ? window.wait_for(kPresented) : std::nullopt;
        if (!first) {
            state.SkipWithError("the window showed no frame");
            break;
        }
        state.SetIterationTime(seconds_between(window.started(), *first));
        state.counters["hwm_MB"] = window.peak_rss_mb();
    }
}

// F5 presses per window, each after a run of the engine alone.
constexpr int kF5Runs = 5;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void portal(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const fs::path file = temporary_directory() / ("portal-" + std::to_string(n) + ".json");
    if (!fs::exists(file) && !run_to_end({QV_PROCESS_DRIVER, "--write", std::to_string(n), file.string()})) {
        state.SkipWithError("cannot write the project file");
        return;
    }
    const std::optional<double> engine = run_to_end({QV_PROCESS_DRIVER, file.string()});
    if (!engine) {
        state.SkipWithError("the engine's driver failed");
        return;
    }
    for (auto _ : state) {
        Window window(file);
        const auto first = window.running() ? window.wait_for(kPresented) : std::nullopt;
        const auto installed = first ? window.wait_for(kInstalled) : std::nullopt;
        const auto shown = installed ? window.wait_for(kPresented) : std::nullopt;
        if (!shown) {
            state.SkipWithError("the window showed no results of the auto-solve");
            break;
        }
        window.settle(0.5);
        state.counters["open_s"] = seconds_between(window.started(), *first);
        state.counters["open_results_s"] = seconds_between(window.started(), *shown);
        state.counters["hwm_open_MB"] = window.peak_rss_mb();

        // F5 and the engine's whole process in turn, so that each ratio compares runs made close
        // together on a machine whose speed drifts; the medians of kF5Runs pairs are reported.
        std::vector<double> f5s, afters, engines, ratios;
        for (int run = 0; run < kF5Runs; ++run) {
            const std::optional<double> engine_run = run_to_end({QV_PROCESS_DRIVER, file.string()});
            if (!engine_run) {
                state.SkipWithError("the engine's driver failed");
                return;
            }
            // The pointer rests on the empty end of the menu bar; the key goes to the window
            // under it.
            const auto pressed = Clock::now();
            if (!keyboard().press(XK_F5, 1270, 8)) {
                state.SkipWithError("no X test extension to press F5 with");
                return;
            }
            const auto again = window.wait_for(kInstalled);
            const auto f5_shown = again ? window.wait_for(kPresented) : std::nullopt;
            if (!f5_shown) {
                state.SkipWithError("the window showed no results after F5");
                return;
            }
            window.settle(0.3);
            // The peak after open, auto-solve and one F5.
            if (run == 0) state.counters["hwm_f5_MB"] = window.peak_rss_mb();
            const double f5 = seconds_between(pressed, *f5_shown);
            f5s.push_back(f5);
            afters.push_back(seconds_between(*again, *f5_shown));
            engines.push_back(*engine_run);
            ratios.push_back(f5 / *engine_run);
        }
        state.SetIterationTime(median(f5s));
        state.counters["f5_s"] = median(f5s);
        state.counters["f5_after_analysis_s"] = median(afters);
        state.counters["hwm_f5_all_MB"] = window.peak_rss_mb();
        state.counters["engine_s"] = median(engines);
        state.counters["f5_per_engine"] = median(ratios);
    }
}

BENCHMARK(start_up)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);
BENCHMARK(portal)->Arg(10)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
