// The status bar's texts, colours and click requests from a status record.

#include "gui/app/status_bar.hpp"

#include "gui/i18n/i18n.hpp"
#include "gui/shell/icons.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace qv::gui::status_bar {
namespace status_bar_test {

// Builds the expected text in the bar's form: the icon's glyph, two spaces and the label.
std::string icon_text(Icon icon, const std::string& text) { return icons::glyph_text(icon) + "  " + text; }

class StatusBar : public ::testing::Test {
protected:
    // The tests compare English literals, and the language is set globally, so it must be fixed
    // before each test whatever ran earlier.
    void SetUp() override { i18n::set_language(i18n::Language::En); }
    StatusRecord record() {
        StatusRecord r;
        // The record only points to the fixture's view. Later changes to the view therefore show
        // in a record made earlier, and the view has to outlive the record.
        r.view = &view;
        return r;
    }
    ViewState view;
};

// The chip's text and colour come from the solving flag first and then from the outcome, while the
// click and its hint look at the outcome alone. A failed analysis leads to the diagnostics, the
// other states to the results.
TEST_F(StatusBar, TheAnalysisChipByState) {
    const struct {
        AnalysisStatus status;
        bool solving;
        std::string text;
        std::uint32_t dark, light;
        StatusRequest click;
        const char* hint;
    } cases[] = {
        {AnalysisStatus::None, false, icon_text(Icon::CircleDashed, "Analysis: not run"), 0x94a3b8, 0x5a687c,
         StatusRequest::ShowResults, "Show the Results tab"},
        {AnalysisStatus::Stale, false, icon_text(Icon::ClockAlert, "Analysis: stale (model changed)"),
         0xfbbf24, 0xb45309, StatusRequest::ShowResults, "Show the Results tab"},
        {AnalysisStatus::Current, false, icon_text(Icon::CircleCheck, "Analysis: current"), 0x4ade80,
         0x15803d, StatusRequest::ShowResults, "Show the Results tab"},
        {AnalysisStatus::Failed, false, icon_text(Icon::CircleAlert, "Analysis: failed"), 0xf87171, 0xb91c1c,
         StatusRequest::ShowDiagnostics, "Show the Diagnostics tab"},
        // Solving comes first; the click still follows the live outcome.
        {AnalysisStatus::Stale, true, icon_text(Icon::RefreshCw, "Analysis: solving…"), 0x60a5fa, 0x1d4ed8,
         StatusRequest::ShowResults, "Show the Results tab"},
        {AnalysisStatus::Failed, true, icon_text(Icon::RefreshCw, "Analysis: solving…"), 0x60a5fa, 0x1d4ed8,
         StatusRequest::ShowDiagnostics, "Show the Diagnostics tab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        StatusRecord r = record();
        r.analysis = c.status;
        r.solving = c.solving;
        // Each case is drawn for both themes, since only the colour may differ between them.
        for (const bool dark : {true, false}) {
            const StatusModel m = status_model(r, dark);
            EXPECT_EQ(m.analysis.text, c.text);
            EXPECT_EQ(m.analysis.color, Color::hex(dark ? c.dark : c.light));
            EXPECT_TRUE(m.analysis.framed);
            EXPECT_EQ(m.analysis.action, c.click);
            EXPECT_EQ(m.analysis.hint, c.hint);
        }
    }
}

TEST_F(StatusBar, PositionTexts) {
    const std::string grid_snap = "(" + icon_text(Icon::Grid3x3, "grid") + ")";
    const struct {
        const char* name;
        LengthUnit unit;
        WorldPoint origin;
        std::optional<WorldPoint> pointer;
        std::optional<SnapResult> snap;
        std::string text;
    } cases[] = {
        {"mm pointer",
         LengthUnit::Mm,
         {0.0, 0.0},
         WorldPoint{1.5, -0.25},
         std::nullopt,
         "X =  1500.000 mm  Y =  -250.000 mm  (free)"},
        {"origin within 1e-12 m",
         LengthUnit::M,
         {1e-13, -1e-13},
         WorldPoint{3.0, 1.0},
         SnapResult{SnapResult::Kind::Grid, {3.0, 1.0}, {}},
         "X =     3.000 m  Y =     1.000 m  " + grid_snap},
        {"moved origin",
         LengthUnit::M,
         {2.0, 1.0},
         WorldPoint{3.0, 1.0},
         SnapResult{SnapResult::Kind::Node, {3.0, 1.0}, NodeId{7}},
         "X =    3.000 m  Y =    1.000 m  (Δ 1.000, 0.000 · " + icon_text(Icon::CircleDot, "node 7") + ")"},
        {"no signed zero",
         LengthUnit::Cm,
         {0.0, 0.0},
         WorldPoint{-0.000001, 0.0},
         std::nullopt,
         "X =     0.000 cm  Y =     0.000 cm  (free)"},
        {"no pointer", LengthUnit::M, {2.0, 1.0}, std::nullopt, std::nullopt, "X = –  Y = –"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All three inputs are written for each case, empty ones included, so a snap from one case
        // cannot leak into the next.
        view.grid_origin = c.origin;
        view.pointer_world = c.pointer;
        view.last_snap = c.snap;
        EXPECT_EQ(position_text(view, c.unit), c.text);
    }
}

TEST_F(StatusBar, GridZoomUnitsAndTheoryTexts) {
    StatusRecord r = record();
    r.units.length = LengthUnit::Cm;
    r.units.force = ForceUnit::KN;
    // 123.6 is rounded to the nearest whole percent, giving 124, and the spacing of 0.5 m reads as
    // 50 cm in the chosen unit.
    view.zoom = 123.6;
    view.grid_spacing = 0.5;
    view.drawn_grid_step = 0.5;
    StatusModel m = status_model(r, false);
    EXPECT_EQ(m.zoom.text, "Zoom: 124%");
    EXPECT_EQ(m.zoom.action, StatusRequest::FitView);
    EXPECT_EQ(m.grid, "Grid: 50 cm");
    EXPECT_EQ(m.units.text, "Units: kN, cm");
    EXPECT_EQ(m.units.action, StatusRequest::OpenDisplayUnits);
    EXPECT_EQ(m.theory.text, "1st order");
    EXPECT_EQ(m.theory.action, StatusRequest::OpenAnalysisSettings);

    // When the drawn step differs from the set spacing, both are named: 0.5 m is set and 1.0 m is
    // drawn, hence 50 cm and 100 cm. With equal values the addition is left out.
    view.drawn_grid_step = 1.0;
    r.second_order = true;
    m = status_model(r, false);
    EXPECT_EQ(m.grid, "Grid: 50 cm (shown 100 cm)");
    EXPECT_EQ(m.theory.text, "2nd order");
    view.show_grid = false;
    // A hidden grid still has a text that says so.
    EXPECT_EQ(status_model(r, false).grid, "Grid: off");

    // The 3D view shows the projection instead of the position, and no grid.
    view.view_3d = true;
    m = status_model(r, false);
    EXPECT_EQ(m.position, "Ortho");
    // In 3D the grid entry has no value at all, which is different from the text for a hidden
    // grid.
    EXPECT_FALSE(m.grid);
    view.view3d.camera.perspective = true;
    EXPECT_EQ(status_model(r, false).position, "Persp");
}

// Prompts are looked up by their message ids, so the test fixes which message and icon belong to a
// tool but not the wording. The Member tool has two prompts, depending on whether its start is
// already set.
TEST_F(StatusBar, ToolPrompts) {
    const struct {
        ToolKind tool;
        bool start;
        Icon icon;
        const char* id;
    } cases[] = {
        {ToolKind::Select, false, Icon::MousePointer2, "status-prompt-select"},
        {ToolKind::Node, false, Icon::CircleDot, "status-prompt-node"},
        {ToolKind::Member, false, Icon::Spline, "status-prompt-member-start"},
        {ToolKind::Member, true, Icon::Spline, "status-prompt-member-end"},
        {ToolKind::Support, false, Icon::Triangle, "status-prompt-support"},
        {ToolKind::NodalLoad, false, Icon::ArrowDownToDot, "status-prompt-nodal-load"},
        {ToolKind::MemberLoad, false, Icon::ArrowDownWideNarrow, "status-prompt-member-load"},
    };
    for (const auto& c : cases) {
        StatusRecord r = record();
        r.tool = c.tool;
        r.member_has_start = c.start;
        EXPECT_EQ(tool_prompt(r), icon_text(c.icon, i18n::tr(c.id)));
    }
    StatusRecord r = record();
    // Picking the grid origin takes precedence over the prompt of the active tool.
    view.picking_grid_origin = true;
    EXPECT_EQ(tool_prompt(r), icon_text(Icon::Grid3x3, i18n::tr("status-prompt-grid-origin")));
    // The origin pick is still on here, so the 3D prompt outranks it in turn.
    view.view_3d = true;
    EXPECT_EQ(tool_prompt(r), icon_text(Icon::Box, i18n::tr("status-prompt-3d")));
}

TEST_F(StatusBar, AnExportsProgressLineComesFirstWithItsCancel) {
    StatusRecord r = record();
    EXPECT_FALSE(status_model(r, false).exporting);
    // The percentage is cut and not rounded: 0.426 gives 42, where rounding would give 43.
    r.exporting = StatusRecord::Export{"report.docx", 0.426, false};
    const StatusModel m = status_model(r, false);
    // Needed before the dereferences below, because the export line is present only while an
    // export runs.
    ASSERT_TRUE(m.exporting);
    EXPECT_EQ(m.exporting->text, "Exporting report.docx… 42%");
    EXPECT_EQ(m.exporting->cancel, "Cancel");
    // Without a known progress the line ends after the name and shows no percentage.
    EXPECT_EQ(export_line({"drawing.svg", std::nullopt, false}).text, "Exporting drawing.svg…");
    // Asked to stop: no button, until the export has ended.
    const ExportLine stopping = export_line({"report.docx", 0.5, true});
    EXPECT_EQ(stopping.text, "Stopping the export of report.docx…");
    EXPECT_TRUE(stopping.cancel.empty());
}

TEST_F(StatusBar, TheOriginCountsAsZeroWithin1e12) {
    EXPECT_TRUE(origin_is_zero({0.0, 0.0}));
    // The limit itself still counts as zero, in both directions; 2e-12 is already a moved origin.
    EXPECT_TRUE(origin_is_zero({1e-12, -1e-12}));
    EXPECT_FALSE(origin_is_zero({2e-12, 0.0}));
    // NaN compares false with any limit, so it must come out as not zero.
    EXPECT_FALSE(origin_is_zero({std::numeric_limits<double>::quiet_NaN(), 0.0}));
}

}  // namespace status_bar_test
}  // namespace qv::gui::status_bar
