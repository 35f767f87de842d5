// The Results tab's draw functions in a headless ImGui context: balanced in every state, the
// clicks they report, and rows clipped to the visible ones.

#include "gui/results/results_tab_ui.hpp"

#include "fixtures.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <functional>

namespace qv::results_tab {
namespace {

using namespace qv::results_fixtures;
using result_tables::SortDirection;

// An ImGui context with the default font and no backend; each frame draws into one window at
// the origin filling the display.
class Gui {
public:
    Gui() {
        context_ = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(1000.0f, 600.0f);
        io.DeltaTime = 1.0f / 60.0f;
        io.IniFilename = nullptr;
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    }
    ~Gui() { ImGui::DestroyContext(context_); }
    Gui(const Gui&) = delete;
    Gui& operator=(const Gui&) = delete;

    void frame(const std::function<void()>& body) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = pointer_;
        io.MouseDown[0] = down_;
        ImGui::NewFrame();
        ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
        ImGui::SetNextWindowSize(io.DisplaySize);
        ImGui::Begin("results", nullptr, ImGuiWindowFlags_NoDecoration);
        body();
        ImGui::End();
        ImGui::Render();
    }

    // Pointer over `at`, pressed for a frame, released for a frame; `body` draws every frame.
    void click(ImVec2 at, const std::function<void()>& body) {
        pointer_ = at;
        frame(body);
        down_ = true;
        frame(body);
        down_ = false;
        frame(body);
    }

private:
    ImGuiContext* context_ = nullptr;
    ImVec2 pointer_{-100.0f, -100.0f};
    bool down_ = false;
};

TEST(ResultsTabUi, EveryStateDrawsBalanced) {
    const Model model = two_support_beam();
    const analysis::AnalysisResults results = solve(model);
    const analysis::AnalysisError error{analysis::AnalysisError::ModelInvalid{}};
    const auto bent = buckling::run(model, analysis::AnalysisTarget::load_case(LoadCaseId{1}), 2);
    ASSERT_TRUE(bent);
    const AnalysisSlot slots[] = {AnalysisSlot::not_run(), AnalysisSlot::failed(error, model.revision()),
                                  AnalysisSlot::done(results, model.revision() + 1),
                                  AnalysisSlot::done(results, model.revision())};
    const BucklingSlot buckling_slots[] = {BucklingSlot::none(), BucklingSlot::done(*bent, model.revision()),
                                           BucklingSlot::done(*bent, 0),
                                           BucklingSlot::failed(error, model.revision())};
    Gui gui;
    for (const AnalysisSlot& slot : slots) {
        for (const BucklingSlot& buckling : buckling_slots) {
            for (const std::optional<ResultTableKind> table :
                 {std::optional<ResultTableKind>(), std::optional(ResultTableKind::Displacements),
                  std::optional(ResultTableKind::Reactions), std::optional(ResultTableKind::MemberForces)}) {
                ResultsTabState state;
                state.table = table;
                results_view::BucklingModeChoice mode;
                for (bool dark : {false, true})
                    gui.frame([&] { EXPECT_FALSE(show(state, slot, buckling, mode, model, {}, dark)); });
            }
        }
    }
}

TEST(ResultsTabUi, RunButtonReportsItsClick) {
    Model model;
    Gui gui;
    ResultsTabState state;
    results_view::BucklingModeChoice mode;
    bool run = false;
    const auto body = [&] {
        run = show(state, AnalysisSlot::not_run(), BucklingSlot::none(), mode, model, {}, false) || run;
    };
    gui.frame(body);
    // The not-run text takes one line at the window padding; the button follows it.
    const ImGuiStyle& style = ImGui::GetStyle();
    const float y = style.WindowPadding.y + ImGui::GetTextLineHeight() + style.ItemSpacing.y +
                    ImGui::GetFrameHeight() / 2;
    gui.click(ImVec2(style.WindowPadding.x + 10.0f, y), body);
    EXPECT_TRUE(run);
}

TEST(ResultsTabUi, TableToolbarAndHeadersReportClicks) {
    const Model model = two_support_beam();
    const analysis::AnalysisResults results = solve(model);
    ResultsTabState state;
    state.table = ResultTableKind::Reactions;
    results_view::BucklingModeChoice mode;
    const AnalysisSlot slot = AnalysisSlot::done(results, model.revision());
    Gui gui;
    ResultsTabClicks clicks;
    const auto body = [&] {
        ResultsTabView view = build_view(state, slot, BucklingSlot::none(), mode, model, {});
        ResultsTabClicks frame_clicks;
        draw_table(*view.table, frame_clicks);
        if (frame_clicks.copy) clicks.copy = true;
        if (frame_clicks.header) clicks.header = frame_clicks.header;
        apply(state, mode, view, frame_clicks);
    };
    gui.frame(body);
    gui.frame(body);
    const ImGuiStyle& style = ImGui::GetStyle();
    const float toolbar = style.WindowPadding.y + ImGui::GetFrameHeight() / 2;
    gui.click(ImVec2(style.WindowPadding.x + 5.0f, toolbar), body);
    EXPECT_TRUE(clicks.copy);
    const float header = style.WindowPadding.y + ImGui::GetFrameHeight() + style.ItemSpacing.y +
                         ImGui::GetTextLineHeight() / 2 + style.CellPadding.y;
    gui.click(ImVec2(style.WindowPadding.x + 5.0f, header), body);
    EXPECT_EQ(clicks.header, 0u);
    EXPECT_EQ(state.sorts[1], (TableSort{0, SortDirection::Ascending}));
    gui.click(ImVec2(style.WindowPadding.x + 5.0f, header), body);
    EXPECT_EQ(state.sorts[1], (TableSort{0, SortDirection::Descending}));
}

TEST(ResultsTabUi, RowsAreClippedToTheVisibleOnes) {
    // A table far taller than the window: only the rows in view are submitted.
    result_tables::ResultTable big;
    big.headers = {"Node", "ux [mm]"};
    for (std::uint64_t i = 1; i <= 20000; ++i)
        big.rows.push_back({result_tables::TableCell::entity(i, std::nullopt),
                            result_tables::TableCell::number(static_cast<double>(i) / 7.0)});
    std::vector<std::size_t> order = result_tables::sorted_order(big, 0, SortDirection::Unsorted);
    const std::vector<std::string> widest = result_tables::widest_texts(big);
    TableView view;
    view.table = &big;
    view.order = &order;
    view.widest = &widest;
    view.headers = big.headers;
    view.copy_label = "Copy as TSV";
    Gui gui;
    ResultsTabClicks clicks;
    std::size_t drawn = 0;
    for (int i = 0; i < 3; ++i) gui.frame([&] { drawn = draw_table(view, clicks); });
    // 600 px of rows about 17 px high.
    EXPECT_GT(drawn, 10u);
    EXPECT_LT(drawn, 50u);
}

}  // namespace
}  // namespace qv::results_tab
