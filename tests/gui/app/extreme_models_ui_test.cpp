// Valid projects with extreme values, each opened from its file in the headless harness and
// drawn in every stage in 2D and 3D, with hover texts and the export windows: no crash, no
// assertion, and every frame bounded in vertices.

#include "app_fixture.hpp"
#include "support/extreme_models.hpp"
#include "support/fakes.hpp"
#include "support/harness.hpp"

#include "gui/app/app_ui.hpp"
#include "gui/app/exports.hpp"
#include "gui/app/frame.hpp"
#include "gui/shell/icons.hpp"
#include "io/project_file.hpp"
#include "report/report.hpp"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace qv::gui {
namespace extreme_models_ui_test {

using testing::ExtremeProject;
using testing::FakeWindow;
using testing::UiHarness;

std::string with_icon(Icon icon, const char* text) { return icons::glyph_text(icon) + "  " + text; }

struct VertexCount {
    int total = 0;
    int widest_list = 0;       // vertices of the largest list
    unsigned widest_span = 0;  // vertices under one vertex offset (the 16-bit index space)
    std::string widest_owner;
};

// What the windows drew this frame, before Render hands it over.
VertexCount count_vertices() {
    VertexCount count;
    for (ImGuiWindow* window : ImGui::GetCurrentContext()->Windows) {
        if (!window->Active) continue;
        const ImDrawList* list = window->DrawList;
        count.total += list->VtxBuffer.Size;
        if (list->VtxBuffer.Size > count.widest_list) {
            count.widest_list = list->VtxBuffer.Size;
            count.widest_owner = window->Name;
        }
        count.widest_span = std::max(count.widest_span, list->_VtxCurrentIdx);
    }
    return count;
}

class ExtremeModels : public testing::AppTest, public ::testing::WithParamInterface<ExtremeProject> {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ImGui::GetIO().BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
        const ExtremeProject& p = GetParam();
        const auto text = io::project_to_json(p.project);
        ASSERT_TRUE(text.has_value());
        const std::filesystem::path file = write(p.name + ".json", *text);
        StartOptions o = options();
        o.project_path = file;
        state = AppState::create(o);
        state.settings.auto_solve = false;
        state.services.dialogs = &fakes.dialogs;
        ui.set_ui([this] {
            run_frame(state, window, false);
            const VertexCount count = count_vertices();
            EXPECT_LT(count.widest_span, 65536u) << where << ": " << count.widest_owner;
            EXPECT_LE(count.total, GetParam().frame_vertices)
                << where << ": " << count.widest_owner << " " << count.widest_list;
            most = std::max(most, count.total);
        });
        ui.run_frames(2);
    }

    // Frames until the layout settles, then the pointer over every widget whose text was
    // shortened (its hover text shows the whole).
    void draw(const std::string& at) {
        where = at;
        ui.run_until_settled(6);
        std::vector<Vec2> shortened;
        for (const RecordedWidget& w : ui.recorder().widgets())
            if (w.label.find("…") != std::string::npos && shortened.size() < 12)
                shortened.push_back(w.rect.center());
        for (const Vec2 p : shortened) {
            ui.move_pointer(p);
            ui.run_frames(2);
        }
        ui.move_pointer({-100.0f, -100.0f});
    }

    // Frames, with the export's thread given time between them, until it has ended (its outcome
    // taken by the frame) or `frames` have passed; whether it ended.
    bool frames_until_exported(int frames) {
        for (int i = 0; i < frames && state.export_job; ++i) {
            ui.run_frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return !state.export_job;
    }

    // An export through its window: the file dialog answers `file`; the window closes at once
    // and the frames go on while the export runs. A long report is stopped from the status
    // bar once its progress line shows, and leaves no file.
    void export_through(const std::string& at, const std::filesystem::path& file, bool report, bool stop) {
        where = at;
        fakes.dialogs.answer(file);
        if (report)
            state.windows.export_report_window = ReportExportDialog{};
        else
            state.windows.export_svg_window = exports::open_svg_dialog(state);
        ui.run_frames(2);
        ASSERT_TRUE(
            ui.click(report ? with_icon(Icon::FileText, "Export…") : with_icon(Icon::ImageDown, "Export…")))
            << at;
        EXPECT_FALSE(report ? state.windows.export_report_window.has_value()
                            : state.windows.export_svg_window.has_value());
        if (report && !state.export_job) {
            // Its analysis failed: no report, and the error window says why.
            EXPECT_EQ(state.windows.error_text,
                      "The analysis failed, so no report was written. See Messages and Diagnostics.")
                << at;
            EXPECT_FALSE(std::filesystem::exists(file)) << at;
            state.windows.error_text.reset();
            return;
        }
        const std::size_t messages = state.messages.size();
        if (stop) {
            ASSERT_TRUE(state.export_job) << at;
            // The progress line shows after half a second of frames (1/60 s each here).
            ui.run_frames(40);
            ASSERT_NE(ui.find("Cancel"), nullptr) << at << ": no progress line";
            ASSERT_TRUE(ui.click("Cancel"));
            ASSERT_TRUE(frames_until_exported(20'000)) << at << ": the stopped export did not end";
            EXPECT_FALSE(std::filesystem::exists(file)) << at;
            ASSERT_GT(state.messages.size(), messages);
            EXPECT_TRUE(state.messages.entries().back().text.starts_with("Export cancelled:"))
                << at << ": " << state.messages.entries().back().text;
        } else {
            ASSERT_TRUE(frames_until_exported(60'000)) << at << ": the export did not end";
            ASSERT_GT(state.messages.size(), messages);
            EXPECT_TRUE(state.messages.entries().back().text.starts_with("Exported "))
                << at << ": " << state.messages.entries().back().text;
            EXPECT_TRUE(std::filesystem::exists(file)) << at;
        }
        EXPECT_EQ(ui.find("Cancel"), nullptr) << at << ": the progress line stayed";
    }

    // The report of the model as it is, without results (what a model whose analysis fails still
    // has drawn): its drawings of the model and of the loads, a long one stopped after a few.
    void report_without_results() {
        where = "report without results";
        const analysis::AnalysisResults none;
        report::ReportOptions options;
        options.title = state.document.project.name;
        options.figures = true;
        int steps = 0;
        const bool stop = GetParam().long_report;
        const auto bytes =
            report::build_report({state.model(), state.document.project.display_units, none, {}}, options,
                                 [&steps, stop](double) { return !stop || ++steps < 12; });
        EXPECT_TRUE(bytes || bytes.error().kind == report::ReportError::Kind::Cancelled)
            << bytes.error().display();
    }

    UiHarness ui;
    FakeWindow window;
    testing::FakeServices fakes;
    AppState state;
    std::string where = "opening";
    int most = 0;
};

TEST_P(ExtremeModels, DrawEveryStageIn2dAnd3d) {
    for (const WorkflowStage stage :
         {WorkflowStage::Geometry, WorkflowStage::Supports, WorkflowStage::Loads, WorkflowStage::Results}) {
        state.set_workflow_stage(stage);
        for (const bool view_3d : {false, true}) {
            state.view.view_3d = view_3d;
            draw(std::to_string(static_cast<int>(stage)) + (view_3d ? " 3D" : " 2D"));
        }
    }
    state.view.view_3d = false;
    state.windows.export_svg_window = exports::open_svg_dialog(state);
    draw("Export SVG window");
    state.windows.export_svg_window.reset();
    state.windows.export_report_window = ReportExportDialog{};
    draw("Export report window");
    state.windows.export_report_window.reset();

    export_through("SVG export", dir() / "drawing.svg", false, false);
    export_through("report export", dir() / "report.docx", true, GetParam().long_report);
    report_without_results();
    std::printf("%s: most vertices in a frame %d\n", GetParam().name.c_str(), most);
}

// Close up on the middle of each member (the first eight) at 1000 px/m and at the zoom limit,
// in the loads stage: a span of 2e15 m then ends some 1e18 or 1e20 px beyond the canvas, and its
// dashed lines (a projected load's base line, an envelope) are still counted by what shows.
TEST_P(ExtremeModels, DrawEachMemberCloseUp) {
    state.set_workflow_stage(WorkflowStage::Loads);
    const Model& model = state.model();
    int drawn = 0;
    for (const auto& [id, member] : model.members()) {
        if (drawn++ == 8) break;
        const auto start = model.node_by_id(member.start_node);
        const auto end = model.node_by_id(member.end_node);
        if (!start || !end) continue;
        for (const double zoom : {1000.0, kMaxZoom}) {
            state.view.fit_pending = false;
            state.view.zoom = zoom;
            state.view.center = {((*start)->x + (*end)->x) / 2.0, ((*start)->y + (*end)->y) / 2.0};
            draw("member " + std::to_string(id.value) + " at " + std::to_string(zoom) + " px/m");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ExtremeModels, ::testing::ValuesIn(testing::extreme_projects()),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace_if(
                                 name.begin(), name.end(),
                                 [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return name;
                         });

}  // namespace extreme_models_ui_test
}  // namespace qv::gui
