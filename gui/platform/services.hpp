#pragma once
// What the GUI asks of the operating system, behind small interfaces so that tests can fake it:
// a monotonic clock, environment variables, native file dialogs, the system temporary
// directory and the process id.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::gui {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds on a monotonic clock with an arbitrary origin.
    virtual double seconds() const = 0;
};

class Environment {
public:
    virtual ~Environment() = default;
    // The value of a variable; none when it is not set (an empty value is returned as empty).
    virtual std::optional<std::string> get(std::string_view name) const = 0;
};

// A file name filter: its shown name and the extensions without the dot ("json").
struct FileFilter {
    std::string name;
    std::vector<std::string> extensions;
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // Blocks until the user picks a file or cancels (none).
    virtual std::optional<std::filesystem::path> pick_open(const std::string& title,
                                                           const FileFilter& filter) = 0;
    virtual std::optional<std::filesystem::path> pick_save(const std::string& title, const FileFilter& filter,
                                                           const std::string& default_name) = 0;
};

// The services one run of the GUI uses; the referenced objects outlive it.
struct Services {
    const Clock& clock;
    const Environment& environment;
    FileDialogs& dialogs;
    std::filesystem::path temp_directory;
    std::uint32_t pid = 0;
};

class SteadyClock final : public Clock {
public:
    double seconds() const override;
};

class ProcessEnvironment final : public Environment {
public:
    std::optional<std::string> get(std::string_view name) const override;
};

// File dialogs through an external dialog program (zenity), started without a shell with the
// title and filter as separate arguments. A missing program or a cancelled dialog gives none.
class ExternalFileDialogs final : public FileDialogs {
public:
    std::optional<std::filesystem::path> pick_open(const std::string& title,
                                                   const FileFilter& filter) override;
    std::optional<std::filesystem::path> pick_save(const std::string& title, const FileFilter& filter,
                                                   const std::string& default_name) override;
};

// The real services of this process.
class SystemServices {
public:
    SystemServices();
    Services services();

private:
    SteadyClock clock_;
    ProcessEnvironment environment_;
    ExternalFileDialogs dialogs_;
    std::filesystem::path temp_directory_;
    std::uint32_t pid_ = 0;
};

// The arguments of the dialog program for a request (without the program name); exposed for tests.
std::vector<std::string> dialog_arguments(bool save, const std::string& title, const FileFilter& filter,
                                          const std::string& default_name);

}  // namespace qv::gui
