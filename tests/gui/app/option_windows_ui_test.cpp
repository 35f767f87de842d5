// The Export SVG, Export report, Display units and Settings windows in the headless harness.

#include "app_fixture.hpp"
#include "support/fakes.hpp"
#include "support/harness.hpp"
#include "support/model_builder.hpp"

#include "gui/app/app_ui.hpp"
#include "gui/app/document_actions.hpp"
#include "gui/app/exports.hpp"
#include "gui/app/settings_window.hpp"
#include "gui/shell/icons.hpp"
#include "gui/shell/theme_ui.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <fstream>

namespace qv::gui {
namespace option_windows_ui_test {

using testing::UiHarness;

// Draws the export, units and settings windows on their own, without the rest of the application,
// and checks their rows against the AppState they edit. A window appears once its flag or optional
// in the state is set, so tests open windows by writing the state and see them closed by reading
// it. File choosers are answered by a fake that also records the requests, and files land in the
// test's own directory. Many rows keep a stored choice apart from what they show, and the tests
// look at both. The language is shared beyond a single test and is put back afterwards.
std::string with_icon(Icon icon, const char* text) { return icons::glyph_text(icon) + "  " + text; }

// The smallest model that suits every test here: one member from x = 0 to x = 4, held by a fixed
// support at node 1. That support alone makes it solvable, which the failing report test uses by
// removing it. The combination gives the SVG test something other than a load case to choose.
Model cantilever() {
    qv::testing::ModelBuilder b;
    b.material(qv::testing::steel(1))
        .section(qv::testing::rectangle(1, 0.2, 0.3))
        .node(1, 0, 0)
        .node(2, 4, 0)
        .member(1, 1, 2)
        .fixed(1)
        .load_case(1)
        .nodal_load(1, 1, 2)
        .combination(1, "ULS", {{LoadCaseId{1}, 1.35}});
    return b.model;
}

// Holds the state by value and draws whichever option windows it marks as open.
class OptionWindows : public testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        state = AppState::create(options());
        // The state keeps a plain pointer to the fake. The fakes are declared before the state, so
        // they are destroyed after it.
        state.services.dialogs = &fakes.dialogs;
        // The project's name comes back as the suggested file name, Hall.svg.
        Project project("Hall");
        project.model = cantilever();
        document_actions::replace_project(state, Document(std::move(project)));
        // The conditions are read again in every frame, so setting or clearing a flag between
        // frames is enough to open or close a window.
        ui.set_ui([this] {
            if (state.windows.export_question) draw_export_question_window(state);
            if (state.windows.export_svg_window) draw_export_svg_window(state);
            if (state.windows.export_report_window) draw_export_report_window(state);
            if (state.windows.settings_window_open) draw_settings_window(state);
            if (state.windows.units_window_open) draw_units_window(state);
        });
    }
    void TearDown() override {
        // The language is not part of the state, so a test that ends in German or Polish would
        // leave later tests searching for English labels.
        i18n::set_language(i18n::Language::En);
        AppTest::TearDown();
    }
    const RecordedWidget& widget(std::string_view label) { return ui.widget(label); }

    UiHarness ui;
    testing::FakeServices fakes;
    AppState state;
};

TEST_F(OptionWindows, SvgWithoutResultsDisablesTheResultRows) {
    // Set before the dialog is opened, because the dialog takes its first diagram from the results
    // view: M here becomes BendingMoment.
    state.view.results_view.diagram_kind = DiagramKind::M;
    state.windows.export_svg_window = exports::open_svg_dialog(state);
    ui.run_frames(2);
    EXPECT_FALSE(widget("Deformed shape").enabled);
    EXPECT_FALSE(widget("Reactions").enabled);
    EXPECT_TRUE(widget("M").selected);
    // Clicking a disabled row still returns true, so the unchanged diagram below is the real
    // check.
    ASSERT_TRUE(ui.click("N"));  // disabled: nothing changes
    EXPECT_EQ(state.windows.export_svg_window->diagram, svg::DiagramKind::BendingMoment);
    EXPECT_TRUE(widget("Loads of the current load case").enabled);

    // The window stays open during the analysis; its rows become available without reopening it.
    state.run_analysis();
    ui.run_frames(2);
    EXPECT_TRUE(widget("Deformed shape").enabled);
    ASSERT_TRUE(ui.click("N"));
    EXPECT_EQ(state.windows.export_svg_window->diagram, svg::DiagramKind::AxialForce);
    ASSERT_TRUE(ui.click("none"));
    // "none" is stored as an empty optional, not as a diagram kind of its own.
    EXPECT_EQ(state.windows.export_svg_window->diagram, std::nullopt);
    ASSERT_TRUE(ui.click("Print (black)"));
    EXPECT_EQ(state.windows.export_svg_window->theme, ExportTheme::Print);
    ASSERT_TRUE(ui.click("Node and member labels"));
    EXPECT_FALSE(state.windows.export_svg_window->labels);
}

TEST_F(OptionWindows, SvgLoadsAreOffForACombinationAndComeBack) {
    state.run_analysis();
    state.windows.export_svg_window = exports::open_svg_dialog(state);
    ASSERT_TRUE(state.windows.export_svg_window->loads);
    // Chosen after the dialog was opened, so the window has to follow the view while it is open.
    state.view.results_view.combination = LoadCombinationId{1};
    ui.run_frames(2);
    const RecordedWidget& loads = widget("Loads of the current load case");
    EXPECT_FALSE(loads.enabled);
    // Shown as off although the stored flag is still true: the row displays the choice combined
    // with whether it applies at present.
    EXPECT_FALSE(loads.selected);
    ASSERT_TRUE(ui.click("Loads of the current load case"));
    EXPECT_TRUE(state.windows.export_svg_window->loads);  // the stored choice stays
    // With the combination gone the row is ticked again without a click, because the stored choice
    // was never overwritten.
    state.view.results_view.combination.reset();
    ui.run_frames(2);
    EXPECT_TRUE(widget("Loads of the current load case").selected);
}

TEST_F(OptionWindows, SvgCancelExportAndCancelledDialog) {
    state.windows.export_svg_window = exports::open_svg_dialog(state);
    ui.run_frames(2);
    // No answer has been given to the fake yet, which it treats as a cancelled dialog.
    ASSERT_TRUE(ui.click(with_icon(Icon::ImageDown, "Export…")));
    ASSERT_EQ(fakes.dialogs.requests().size(), 1u);
    EXPECT_EQ(fakes.dialogs.requests()[0].default_name, "Hall.svg");
    EXPECT_TRUE(state.windows.export_svg_window);  // cancelled dialog: still open

    fakes.dialogs.answer(dir() / "hall.svg");
    ASSERT_TRUE(ui.click(with_icon(Icon::ImageDown, "Export…")));
    EXPECT_FALSE(state.windows.export_svg_window);
    // Collects the outcome of the export before the file is looked for; the window has already
    // closed by this point.
    exports::take_outcome(state);
    EXPECT_TRUE(std::filesystem::exists(dir() / "hall.svg"));

    state.windows.export_svg_window = exports::open_svg_dialog(state);
    ui.run_frames(2);
    ASSERT_TRUE(ui.click(with_icon(Icon::X, "Cancel")));
    EXPECT_FALSE(state.windows.export_svg_window);
}

TEST_F(OptionWindows, ReplacingAFileTheAddedExtensionMeetsIsAskedFirst) {
    // Known content, so that the test can tell an untouched file from a replaced one.
    write("hall.svg", "precious");
    state.windows.export_svg_window = exports::open_svg_dialog(state);
    // The chosen path has no extension. Adding .svg turns it into the existing hall.svg, a name
    // the file dialog was never given and so could not ask about.
    fakes.dialogs.answer(dir() / "hall");
    ui.run_frames(2);
    ASSERT_TRUE(ui.click(with_icon(Icon::ImageDown, "Export…")));
    // The question is drawn in the frames after the click that raised it.
    ui.run_frames(2);
    ASSERT_TRUE(state.windows.export_question);
    EXPECT_EQ(state.windows.export_question->path, dir() / "hall.svg");
    EXPECT_TRUE(state.windows.export_svg_window);  // under the question, its Export… disabled
    EXPECT_FALSE(widget(with_icon(Icon::ImageDown, "Export…")).enabled);
    // Nothing may be written until the question is answered.
    EXPECT_EQ(testing::read_text(dir() / "hall.svg"), "precious");

    ASSERT_TRUE(ui.click(with_icon(Icon::Save, "Replace")));
    EXPECT_FALSE(state.windows.export_question);
    EXPECT_FALSE(state.windows.export_svg_window);
    exports::take_outcome(state);
    EXPECT_NE(testing::read_text(dir() / "hall.svg").find("<svg"), std::string::npos);
    // Replace goes on with the path already chosen; the file dialog is not opened a second time.
    EXPECT_EQ(fakes.dialogs.requests().size(), 1u);
}

TEST_F(OptionWindows, ReportRowsFollowFiguresAndBuckling) {
    // A default dialog is enough here: drawings on, colour theme, and buckling wanted but not
    // available.
    state.windows.export_report_window = ReportExportDialog{};
    ui.run_frames(2);
    EXPECT_TRUE(widget("Drawings (geometry, loads, deformed shape, N/V/M)").selected);
    const RecordedWidget& buckling = widget("Elastic buckling result");
    EXPECT_FALSE(buckling.enabled);
    // The model has no buckling result, so the row shows off while the stored flag stays true.
    EXPECT_FALSE(buckling.selected);
    ASSERT_TRUE(ui.click("Elastic buckling result"));
    EXPECT_TRUE(state.windows.export_report_window->buckling);  // kept while unavailable

    ASSERT_TRUE(ui.click("Drawings (geometry, loads, deformed shape, N/V/M)"));
    EXPECT_FALSE(state.windows.export_report_window->figures);
    ASSERT_TRUE(ui.click("Print (black)"));  // disabled with figures off
    // The theme concerns the drawings, so with them off the click changes nothing.
    EXPECT_EQ(state.windows.export_report_window->theme, ExportTheme::Color);
    ASSERT_TRUE(ui.click("Drawings (geometry, loads, deformed shape, N/V/M)"));
    // The same click takes effect once the drawings are back on, so it was the drawings row that
    // blocked it.
    ASSERT_TRUE(ui.click("Print (black)"));
    EXPECT_EQ(state.windows.export_report_window->theme, ExportTheme::Print);

    ASSERT_TRUE(ui.click(with_icon(Icon::X, "Cancel")));
    EXPECT_FALSE(state.windows.export_report_window);
}

TEST_F(OptionWindows, ReportWithAFailingAnalysisClosesWithTheErrorText) {
    // A member without supports of its second node's rotation is fine; remove the support to
    // make the model unsolvable.
    ASSERT_TRUE(state.model().remove_support(NodeId{1}).has_value());
    state.windows.export_report_window = ReportExportDialog{};
    // A path is supplied, so the missing file below comes from the failed analysis and not from a
    // cancelled dialog.
    fakes.dialogs.answer(dir() / "r.docx");
    ui.run_frames(2);
    ASSERT_TRUE(ui.click(with_icon(Icon::FileText, "Export…")));
    EXPECT_FALSE(state.windows.export_report_window);
    EXPECT_FALSE(std::filesystem::exists(dir() / "r.docx"));
    EXPECT_EQ(state.windows.error_text,
              "The analysis failed, so no report was written. See Messages and Diagnostics.");
    EXPECT_EQ(state.panels.bottom_tab, BottomTab::Diagnostics);  // Solve's own reaction
}

TEST_F(OptionWindows, UnitsPresetsAndCombosEditTheProjectLive) {
    state.windows.units_window_open = true;
    ui.run_frames(2);
    // Kept to show at the end that changing units leaves the model's revision alone.
    const std::uint64_t revision = state.model().revision();
    ASSERT_TRUE(ui.click("Fine detail (mm, N, MPa)"));
    EXPECT_EQ(state.document.project.display_units, preset_units(UnitsPreset::Fine));
    EXPECT_TRUE(state.is_dirty());

    // The force combo: its closed text is the current unit's symbol.
    const RecordedWidget* force = ui.recorder().find_by_tooltip("units-force");
    ASSERT_NE(force, nullptr);
    EXPECT_EQ(force->label, "N");
    ASSERT_TRUE(ui.click_at(force->rect.center()));
    // The popup's choices have to be drawn once before one of them can be clicked.
    ui.frame();
    ASSERT_TRUE(ui.click("kN"));
    // The Fine preset with just the force changed from N to kN; comparing the whole struct shows
    // that no other unit moved.
    DisplayUnits expected = preset_units(UnitsPreset::Fine);
    expected.force = ForceUnit::KN;
    EXPECT_EQ(state.document.project.display_units, expected);
    EXPECT_EQ(state.model().revision(), revision);  // the model never changes

    // Length and section dimension open separately although both list m, cm and mm.
    const RecordedWidget* length = ui.recorder().find_by_tooltip("units-length");
    ASSERT_NE(length, nullptr);
    ASSERT_TRUE(ui.click_at(length->rect.center()));
    ui.frame();
    EXPECT_EQ(ui.recorder().find_all("cm").size(), 1u);  // one popup's choices only
    ASSERT_TRUE(ui.click("cm"));
    EXPECT_EQ(state.document.project.display_units.length, LengthUnit::Cm);
    // Still mm from the Fine preset, so the length popup did not write to the neighbouring combo's
    // value.
    EXPECT_EQ(state.document.project.display_units.section_dimension, LengthUnit::Mm);

    // Back to the saved units: clean again.
    ASSERT_TRUE(ui.click("Structural (m, kN, mm, cm², MPa)"));
    // Dirty depends on whether the units differ from the saved ones, not on whether they were ever
    // edited, so returning to the original preset clears it.
    EXPECT_FALSE(state.is_dirty());
    ASSERT_TRUE(ui.click(with_icon(Icon::Check, "Done")));
    EXPECT_FALSE(state.windows.units_window_open);
}

TEST_F(OptionWindows, SettingsTabIsRememberedAndDoneSaves) {
    state.windows.settings_window_open = true;
    ui.run_frames(2);
    EXPECT_TRUE(widget(with_icon(Icon::Settings, "General")).selected);
    ASSERT_TRUE(ui.click(with_icon(Icon::Grid3x3, "Canvas colors")));
    ui.run_frames(2);
    EXPECT_TRUE(widget(with_icon(Icon::Grid3x3, "Canvas colors")).selected);
    ASSERT_TRUE(ui.click(with_icon(Icon::Check, "Done")));
    EXPECT_FALSE(state.windows.settings_window_open);
    EXPECT_FALSE(std::filesystem::exists(dir() / "settings.json"));  // nothing changed: nothing written

    // Reopening must bring back the tab chosen before the window was closed.
    state.windows.settings_window_open = true;
    ui.run_frames(2);
    EXPECT_TRUE(widget(with_icon(Icon::Grid3x3, "Canvas colors")).selected);
    ASSERT_TRUE(ui.click(with_icon(Icon::Pencil, "Buttons & UI")));
    ui.run_frames(2);
    ASSERT_TRUE(ui.click("swatch 1"));  // equal to the default, still an override
    EXPECT_EQ(state.settings.appearance.light.primary, (RgbColor{0x25, 0x63, 0xeb}));
    // The reset button depends on an override being present, not on the colour differing from the
    // default.
    EXPECT_TRUE(ui.find("Reset to default"));
    ASSERT_TRUE(ui.click("Reset to default"));
    EXPECT_EQ(state.settings.appearance.light.primary, std::nullopt);
    ui.frame();
    ASSERT_TRUE(ui.click("swatch 4"));
    EXPECT_EQ(state.settings.appearance.light.primary, (RgbColor{0x05, 0x96, 0x69}));
    // The swatch sets the primary colour of the light appearance alone.
    EXPECT_EQ(state.settings.appearance.dark.primary, std::nullopt);
    ui.frame();
    ASSERT_TRUE(ui.click(with_icon(Icon::Check, "Done")));
    // Read after Done, which writes this time because an override was added.
    std::ifstream file(dir() / "settings.json");
    std::string text((std::istreambuf_iterator<char>(file)), {});
    EXPECT_NE(text.find("\"primary\""), std::string::npos);
}

TEST_F(OptionWindows, SettingsLanguageSwitchesAfterTheWindowAndResetSavesAtOnce) {
    // The settings name no language, so this system language decides.
    state.system_language = i18n::Language::De;
    state.windows.settings_window_open = true;
    // The language changes after the window has been drawn, so the German texts need a further
    // frame to appear.
    ui.run_frames(3);
    // No language chosen: the system's German, named in German in the combo box.
    EXPECT_EQ(i18n::localizer().language(), i18n::Language::De);
    ASSERT_TRUE(ui.click("System (Deutsch)"));
    ui.frame();
    ASSERT_TRUE(ui.click("Polski"));
    EXPECT_EQ(state.settings.language, i18n::Language::Pl);
    EXPECT_EQ(i18n::localizer().language(), i18n::Language::Pl);
    ui.run_frames(2);
    EXPECT_TRUE(ui.find("Polski"));  // the combo box's text
    // The tab is now searched for by its Polish name, which shows that the window's texts were
    // redrawn in the new language.
    EXPECT_TRUE(widget(with_icon(Icon::Settings, "Ogólne")).selected);

    // Closing writes the choice.
    state.settings.theme = ThemeMode::Dark;
    ASSERT_TRUE(ui.click(with_icon(Icon::Check, "Gotowe")));
    EXPECT_FALSE(state.windows.settings_window_open);
    // Reads the file from the start on every call, as it is checked both before and after the
    // reset.
    auto file_text = [&] {
        std::ifstream file(dir() / "settings.json");
        return std::string((std::istreambuf_iterator<char>(file)), {});
    };
    EXPECT_NE(file_text().find("\"language\": \"pl\""), std::string::npos) << file_text();
    EXPECT_NE(file_text().find("\"theme\": \"dark\""), std::string::npos) << file_text();

    // Reset writes every default at once and leaves the window open.
    state.windows.settings_window_open = true;
    ui.run_frames(2);
    ASSERT_TRUE(ui.click(with_icon(Icon::Undo2, "Przywróć wszystkie domyślne")));
    EXPECT_EQ(state.settings.theme, ThemeMode::System);
    EXPECT_EQ(state.settings.language, std::nullopt);
    EXPECT_TRUE(state.windows.settings_window_open);
    EXPECT_NE(file_text().find("\"theme\": \"system\""), std::string::npos) << file_text();
    // Clearing the language falls back to the system's, which this test set to German, and not to
    // English.
    EXPECT_EQ(i18n::localizer().language(), i18n::Language::De);
}

TEST_F(OptionWindows, ANewLanguageIsANewSettingsWindowOnItsFirstTab) {
    state.windows.settings_window_open = true;
    ui.run_frames(2);
    ASSERT_TRUE(ui.click(with_icon(Icon::Grid3x3, "Canvas colors")));
    state.settings.language = i18n::Language::Pl;
    // Gives the new language time to take effect and the window time to be drawn again under it.
    ui.run_frames(3);
    EXPECT_TRUE(widget(with_icon(Icon::Settings, "Ogólne")).selected);
    state.settings.language = i18n::Language::En;
    ui.run_frames(3);
    // Each language keeps its own chosen tab: Polish started on the first one, and the English
    // choice survived the switch.
    EXPECT_TRUE(widget(with_icon(Icon::Grid3x3, "Canvas colors")).selected);  // the English window's tab
}

TEST_F(OptionWindows, SettingsUnitsButtonOpensTheUnitsWindow) {
    state.windows.settings_window_open = true;
    ui.run_frames(2);
    ASSERT_TRUE(ui.click(with_icon(Icon::Ruler, "Display units of this project…")));
    EXPECT_TRUE(state.windows.units_window_open);
    EXPECT_TRUE(state.windows.settings_window_open);
    // Closed by hand, since a window lying on top would be in the way of the next clicks.
    state.windows.units_window_open = false;  // it lies over the Settings window
    ui.run_frames(2);
    ASSERT_TRUE(ui.click("Auto-solve"));
    // Auto-solve is on by default, so a single click turns it off.
    EXPECT_FALSE(state.settings.auto_solve);
    ASSERT_TRUE(ui.click(with_icon(Icon::Moon, "Dark theme")));
    EXPECT_EQ(state.settings.theme, ThemeMode::Dark);
}

TEST_F(OptionWindows, CanvasColorRowsShowResetOnlyWithAnOverride) {
    state.windows.settings_window_open = true;
    ui.run_frames(2);
    ASSERT_TRUE(ui.click(with_icon(Icon::Grid3x3, "Canvas colors")));
    EXPECT_EQ(ui.recorder().find_all("Reset to default").size(), 0u);
    for (const auto& c : ui.recorder().widgets()) (void)c;
    // Two overrides written straight into the light appearance, so two rows should offer a reset.
    state.settings.appearance.light.grid = RgbColor{1, 2, 3};
    state.settings.appearance.light.nodes = RgbColor{4, 5, 6};
    ui.run_frames(2);
    std::size_t resets = 0;
    // Each comparison adds 0 or 1, which counts the widgets with this tooltip.
    for (const RecordedWidget& w : ui.recorder().widgets()) resets += w.tooltip == "Reset to default";
    EXPECT_EQ(resets, 2u);
    ASSERT_TRUE(ui.click("Reset to default"));  // the first row with one: Nodes
    EXPECT_EQ(state.settings.appearance.light.nodes, std::nullopt);
    // Resetting one row leaves the other's override as it was.
    EXPECT_EQ(state.settings.appearance.light.grid, (RgbColor{1, 2, 3}));
    // The view's copies follow the settings after the window.
    EXPECT_EQ(state.view.appearance_light.grid, (RgbColor{1, 2, 3}));
}

}  // namespace option_windows_ui_test
}  // namespace qv::gui
