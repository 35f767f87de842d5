#pragma once
// A benchmark's child process: started, waited for, and what it cost, from getrusage of the child.

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace qv::bench {

// One temporary directory, removed with everything in it at the end of its scope; an empty path
// when it could not be made.
struct TemporaryDirectory {
    std::filesystem::path path;
    explicit TemporaryDirectory(const std::string& prefix) {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
};

struct ChildRun {
    bool ok = false;  // ended by itself with status 0
    std::string end;  // how it ended when not ok: "exit status N", "signal N" or why it did not run
    double seconds = 0.0;
    double peak_rss_mb = 0.0;
    double cpu_seconds = 0.0;  // user + system
};

struct ChildOptions {
    std::optional<std::vector<std::string>> environment;  // this process's when absent
    std::filesystem::path output;                         // standard output to this file
    std::filesystem::path errors;                         // standard error to this file
    bool quiet = false;                                   // standard output and error to /dev/null
};

// Runs `program` with `arguments` to its end.
inline ChildRun run_child(std::string program, std::vector<std::string> arguments,
                          const ChildOptions& options = {}) {
    std::vector<char*> args{program.data()};
    for (std::string& a : arguments) args.push_back(a.data());
    args.push_back(nullptr);
    std::vector<std::string> env_strings = options.environment.value_or(std::vector<std::string>{});
    std::vector<char*> env;
    for (std::string& e : env_strings) env.push_back(e.data());
    env.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string out = options.output.string();
    if (!out.empty())
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (options.quiet) {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    const std::string errors = options.errors.string();
    if (!errors.empty())
        posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, args.data(),
                                    options.environment ? env.data() : environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return {.end = "not started: " + std::string(std::strerror(spawned))};
    int status = 0;
    rusage usage{};
    pid_t waited = 0;
    do {
        waited = wait4(pid, &status, 0, &usage);
    } while (waited < 0 && errno == EINTR);
    if (waited != pid) return {.end = "not reaped: " + std::string(std::strerror(errno))};
    const auto stop = std::chrono::steady_clock::now();
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec);
    };
    ChildRun run;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (WIFEXITED(status) && !run.ok) run.end = "exit status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) run.end = "signal " + std::to_string(WTERMSIG(status));
    run.seconds = std::chrono::duration<double>(stop - start).count();
    run.peak_rss_mb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
    run.cpu_seconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return run;
}

}  // namespace qv::bench
