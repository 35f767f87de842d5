#include "gui/platform/services.hpp"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <system_error>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace qv::gui {
namespace {

// Runs `program` with `args` (no shell) and returns its standard output when it exits with 0.
std::optional<std::string> run_capture(const std::string& program, const std::vector<std::string>& args) {
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
    posix_spawn_file_actions_addclose(&actions, pipe_fds[1]);
    std::vector<char*> argv;
    std::string name = program;
    argv.push_back(name.data());
    std::vector<std::string> owned = args;
    for (std::string& arg : owned) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_fds[1]);
    if (spawned != 0) {
        close(pipe_fds[0]);
        return std::nullopt;
    }
    std::string output;
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(pipe_fds[0], buffer, sizeof buffer);
        if (got > 0) {
            output.append(buffer, static_cast<std::size_t>(got));
        } else if (got == 0 || errno != EINTR) {
            break;
        }
    }
    close(pipe_fds[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return output;
}

std::optional<std::filesystem::path> picked_path(std::optional<std::string> output) {
    if (!output) return std::nullopt;
    while (!output->empty() && (output->back() == '\n' || output->back() == '\r')) output->pop_back();
    if (output->empty()) return std::nullopt;
    return std::filesystem::path(*output);
}

}  // namespace

double SteadyClock::seconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::optional<std::string> ProcessEnvironment::get(std::string_view name) const {
    const char* value = std::getenv(std::string(name).c_str());
    if (!value) return std::nullopt;
    return std::string(value);
}

std::vector<std::string> dialog_arguments(bool save, const std::string& title, const FileFilter& filter,
                                          const std::string& default_name) {
    std::vector<std::string> args{"--file-selection", "--title=" + title};
    if (save) {
        args.emplace_back("--save");
        args.emplace_back("--confirm-overwrite");
        if (!default_name.empty()) args.push_back("--filename=" + default_name);
    }
    if (!filter.extensions.empty()) {
        std::string patterns;
        for (const std::string& ext : filter.extensions) {
            if (!patterns.empty()) patterns += ' ';
            patterns += "*." + ext;
        }
        args.push_back("--file-filter=" + filter.name + " | " + patterns);
    }
    return args;
}

std::optional<std::filesystem::path> ExternalFileDialogs::pick_open(const std::string& title,
                                                                    const FileFilter& filter) {
    return picked_path(run_capture("zenity", dialog_arguments(false, title, filter, {})));
}

std::optional<std::filesystem::path> ExternalFileDialogs::pick_save(const std::string& title,
                                                                    const FileFilter& filter,
                                                                    const std::string& default_name) {
    return picked_path(run_capture("zenity", dialog_arguments(true, title, filter, default_name)));
}

SystemServices::SystemServices() : pid_(static_cast<std::uint32_t>(getpid())) {
    std::error_code error;
    temp_directory_ = std::filesystem::temp_directory_path(error);
    if (error) temp_directory_ = "/tmp";
}

Services SystemServices::services() {
    return Services{clock_, environment_, dialogs_, temp_directory_, pid_};
}

}  // namespace qv::gui
