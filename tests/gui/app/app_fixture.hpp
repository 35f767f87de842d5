#pragma once
// Shared pieces of the application-state tests: a window that records what a frame asked of
// it, a temporary directory per test and a small project file.

#include "gui/app/app_state.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/platform/window.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace qv::gui::testing {

class FakeWindow : public WindowControl {
public:
    bool close_request = false;
    bool cancelled = false;
    int close_asks = 0;
    std::vector<std::string> titles;
    std::vector<double> repaints;

    bool close_requested() const override { return close_request; }
    void cancel_close() override { cancelled = true; }
    void request_close() override { ++close_asks; }
    void set_title(const std::string& title) override { titles.push_back(title); }
    void repaint_after(double seconds) override { repaints.push_back(seconds); }
    // Whether this frame's close request went ahead.
    bool closed() const { return close_request && !cancelled; }
};

// While it lives the process can open no further file (the soft limit of open files is the lowest
// free descriptor), also as the superuser: a write cannot create its temporary file, as on a
// read-only mount, and fails before it touches anything.
class NoNewFiles {
public:
    NoNewFiles() {
        ::getrlimit(RLIMIT_NOFILE, &saved_);
        const int lowest_free = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        ::close(lowest_free);
        rlimit lowered = saved_;
        lowered.rlim_cur = static_cast<rlim_t>(lowest_free);
        ::setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~NoNewFiles() { ::setrlimit(RLIMIT_NOFILE, &saved_); }
    NoNewFiles(const NoNewFiles&) = delete;
    NoNewFiles& operator=(const NoNewFiles&) = delete;

private:
    rlimit saved_{};
};

// A fresh directory per test, removed afterwards; English translation on the thread.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ =
            std::filesystem::temp_directory_path() / (std::string("qv_app_") + info->test_suite_name() + "_" +
                                                      info->name() + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        i18n::set_language(i18n::Language::En);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir_);
        i18n::set_language(i18n::Language::En);
    }

    const std::filesystem::path& dir() const { return dir_; }
    std::filesystem::path write(const std::string& name, const std::string& text) const {
        const auto path = dir_ / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::filesystem::path frame_project() const { return write("frame.json", kFrameProject); }
    // Start options with the settings file inside the test directory.
    StartOptions options() const {
        StartOptions o;
        o.settings_path = dir_ / "settings.json";
        return o;
    }

    static constexpr const char* kFrameProject = R"({"format_version": 1, "project": {"name": "Frame"},
      "units": {"length": "m", "section_dimension": "mm", "force": "kN", "moment": "kN·m",
                "distributed_load": "kN/m", "stress": "MPa", "displacement": "mm", "rotation": "mrad"},
      "materials": [{"id": 1, "name": "S", "young_modulus": 2.1e11, "poisson_ratio": 0.3, "density": 7850.0}],
      "sections": [{"id": 1, "name": "R", "shape": {"type": "rectangular", "width": 0.1, "height": 0.2}}],
      "nodes": [{"id": 1, "x": 0.0, "y": 0.0}, {"id": 2, "x": 0.0, "y": 3.0}, {"id": 3, "x": 4.0, "y": 3.0}],
      "members": [{"id": 1, "type": "frame2d", "start_node": 1, "end_node": 2, "material_id": 1, "section_id": 1},
                  {"id": 2, "type": "frame2d", "start_node": 2, "end_node": 3, "material_id": 1, "section_id": 1}],
      "supports": [{"node_id": 1, "ux": true, "uy": true, "rz": true}],
      "load_cases": [], "nodal_loads": []})";

private:
    std::filesystem::path dir_;
};

// An export held at its work until told how to end; its writer writes nothing.
class HeldExport {
public:
    enum class End : std::uint8_t { Running, Written, Failed };

    // Starts it as the state's running export of the path.
    void start(AppState& state, const std::filesystem::path& path) {
        gate_ = std::make_shared<std::atomic<End>>(End::Running);
        state.export_job = std::make_unique<ExportJob>(
            ExportKind::Svg, path, 0.0,
            [gate = gate_](const ExportProgress& progress) -> std::expected<ExportBytes, std::string> {
                while (gate->load() == End::Running && progress(0.5))
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                if (gate->load() == End::Failed) return std::unexpected(std::string("no room"));
                return ExportBytes{std::string("<svg/>")};
            },
            [](const std::filesystem::path&, std::string_view) { return std::optional<ExportWriteError>(); });
    }
    // Lets it end as told and waits until it has.
    void end(const AppState& state, End end) {
        gate_->store(end);
        while (state.export_job && !state.export_job->finished())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

private:
    std::shared_ptr<std::atomic<End>> gate_;
};

// Texts of the Messages log, in order.
inline std::vector<std::string> texts(const Messages& messages) {
    std::vector<std::string> out;
    for (const Message& m : messages.entries()) out.push_back(m.text);
    return out;
}

// A whole file as text.
inline std::string read_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Any edit of the model: a node added.
inline void edit_model(AppState& state) {
    Node node;
    node.id = state.model().next_node_id();
    node.x = 9.0;
    ASSERT_TRUE(state.model().add_node(node).has_value());
}

}  // namespace qv::gui::testing
