#include "support/fakes.hpp"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace qv::gui::testing {

std::optional<std::string> FakeEnvironment::get(std::string_view name) const {
    auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::optional<std::filesystem::path> FakeFileDialogs::next() {
    // An exhausted queue and a queued empty answer look the same to the caller.
    if (answers_.empty()) return std::nullopt;
    auto answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
}

std::optional<std::filesystem::path> FakeFileDialogs::pick_open(const FileFilter& filter) {
    // Recorded before the answer is taken, so cancelled dialogs show up in requests() too.
    requests_.push_back({false, filter, {}});
    return next();
}

std::optional<std::filesystem::path> FakeFileDialogs::pick_save(const FileFilter& filter,
                                                                const std::string& default_name) {
    requests_.push_back({true, filter, default_name});
    return next();
}

TempRoot::TempRoot() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillvane-test-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so it needs a writable buffer, and the path is read
    // from it afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempRoot::~TempRoot() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

FakeServices::FakeServices() {
    std::filesystem::create_directories(config_dir());
    std::filesystem::create_directories(temp_dir());
    std::filesystem::create_directories(root.path() / "home");
    environment.set("QUILLVANE_CONFIG_DIR", config_dir().string());
    environment.set("HOME", (root.path() / "home").string());
}

Services FakeServices::services() { return Services{clock, environment, dialogs, temp_dir(), pid}; }

}  // namespace qv::gui::testing
