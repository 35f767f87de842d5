#pragma once
// Fakes of the operating-system services for GUI tests: a clock the test advances, environment
// variables from a table, file dialogs that answer from a queue, and a temporary directory that
// stands in for the user's configuration and temporary directories.

#include "gui/platform/services.hpp"

#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qv::gui::testing {

class FakeClock final : public Clock {
public:
    double seconds() const override { return now_; }
    void advance(double seconds) { now_ += seconds; }
    void set(double seconds) { now_ = seconds; }

private:
    double now_ = 1000.0;
};

class FakeEnvironment final : public Environment {
public:
    std::optional<std::string> get(std::string_view name) const override;
    void set(const std::string& name, std::string value) { values_[name] = std::move(value); }
    void unset(const std::string& name) { values_.erase(name); }

private:
    std::map<std::string, std::string, std::less<>> values_;
};

class FakeFileDialogs final : public FileDialogs {
public:
    struct Request {
        bool save = false;
        FileFilter filter;
        std::string default_name;
    };
    std::optional<std::filesystem::path> pick_open(const FileFilter& filter) override;
    std::optional<std::filesystem::path> pick_save(const FileFilter& filter,
                                                   const std::string& default_name) override;

    // The next answers, in order; none stands for a cancelled dialog. An empty queue cancels.
    void answer(std::optional<std::filesystem::path> path) { answers_.push_back(std::move(path)); }
    const std::vector<Request>& requests() const { return requests_; }

private:
    std::optional<std::filesystem::path> next();
    std::deque<std::optional<std::filesystem::path>> answers_;
    std::vector<Request> requests_;
};

// A fresh directory under the system temporary directory, removed with everything in it.
class TempRoot {
public:
    TempRoot();
    ~TempRoot();
    TempRoot(const TempRoot&) = delete;
    TempRoot& operator=(const TempRoot&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// All fakes together. The environment points QUILLVANE_CONFIG_DIR at root/config and HOME at
// root/home; the temporary directory is root/tmp; the process id is 4242.
class FakeServices {
public:
    FakeServices();
    Services services();

    FakeClock clock;
    FakeEnvironment environment;
    FakeFileDialogs dialogs;
    TempRoot root;
    std::uint32_t pid = 4242;

    std::filesystem::path config_dir() const { return root.path() / "config"; }
    std::filesystem::path temp_dir() const { return root.path() / "tmp"; }
};

}  // namespace qv::gui::testing
