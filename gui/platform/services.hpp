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

// The native open and save dialogs: one name filter, a default file name for saving, no title
// and no start directory. Both block until the user picks a file or cancels (none).
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual std::optional<std::filesystem::path> pick_open(const FileFilter& filter) = 0;
    virtual std::optional<std::filesystem::path> pick_save(const FileFilter& filter,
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

// The desktop's file dialogs: the file-chooser portal over the session bus, else zenity. When
// neither answers, a warning is logged and the dialog counts as cancelled.
class DesktopFileDialogs final : public FileDialogs {
public:
    std::optional<std::filesystem::path> pick_open(const FileFilter& filter) override;
    std::optional<std::filesystem::path> pick_save(const FileFilter& filter,
                                                   const std::string& default_name) override;

private:
    std::uint64_t requests_ = 0;  // makes each portal request's token unique
};

// The system temporary directory: the directory TMPDIR names, also one that does not exist (a
// recovery copy there then fails with the usual message), else /tmp. No other variable counts.
// A relative name is taken from the working directory at start; the file name is always ours,
// so the variable chooses a directory only.
std::filesystem::path temp_directory_from(const std::optional<std::string>& tmpdir);

// The real services of this process.
class SystemServices {
public:
    SystemServices();
    Services services();

private:
    SteadyClock clock_;
    ProcessEnvironment environment_;
    DesktopFileDialogs dialogs_;
    std::filesystem::path temp_directory_;
    std::uint32_t pid_ = 0;
};

}  // namespace qv::gui
