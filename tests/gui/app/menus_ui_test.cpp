// The menus, the toolbar, the status bar, the context menu and the About window drawn in whole
// frames of the headless harness.

#include "support/harness.hpp"

#include "gui/actions/toolbar_ui.hpp"
#include "gui/app/about_ui.hpp"
#include "gui/app/app_fixture.hpp"
#include "gui/app/app_ui.hpp"
#include "gui/app/document_actions.hpp"
#include "gui/app/status_bar_ui.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/icons.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <fstream>
#include <iterator>

namespace qv::gui::testing {
namespace menus_ui_test {

// Drives whole application frames without a real window and checks both the widgets the harness
// recorded and the AppState behind them. MenuFrames opens a project and runs the complete frame
// function, while Bars draws just the toolbar or the status bar in a window of a chosen width.
// Tests click by text or by point; state changes are usually read straight after the click, but
// what is drawn as a result needs another frame before the recorder shows it. Several tests write
// the state directly to reach a situation quickly, then run frames so that the drawing catches up.
std::string icon_text(Icon icon, const char* text) { return icons::glyph_text(icon) + "  " + text; }

// A window that counts texture uploads.
class TextureWindow final : public FakeWindow {
public:
    // Never reset, so the count also covers the frames that SetUp runs.
    int uploads = 0;
    // The fixed id 7 lets a test recognise this window's texture in the widget memory.
    std::optional<std::uint64_t> upload_texture(int, int, const std::vector<std::uint8_t>&) override {
        ++uploads;
        return 7;
    }
};

// The complete application over an opened project, with auto-solve off so that a solve has to be
// asked for.
class MenuFrames : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The base SetUp has to come first, and the state must exist before the first frame
        // because the frame closure dereferences it.
        state = std::make_unique<AppState>(AppState::create(options()));
        // The auto-solve switch test also relies on this value: it expects the toggle to start
        // unselected.
        state->settings.auto_solve = false;
        document_actions::open_project_path(*state, frame_project());
        ui.set_ui([this] { run_frame(*state, window, false); });
        ui.run_frames(3);
    }
    Vec2 centre(const RecordedWidget& w) const {
        return {(w.rect.min.x + w.rect.max.x) / 2, (w.rect.min.y + w.rect.max.y) / 2};
    }
    // The screen point of a model point, from two pointer positions over the canvas.
    Vec2 screen_of(WorldPoint w) {
        const Vec2 p1{600.0f, 400.0f}, p2{700.0f, 450.0f};
        ui.move_pointer(p1);
        ui.frame();
        // The optional is dereferenced unchecked, so both sample points have to lie over the
        // canvas.
        const WorldPoint w1 = *state->view.pointer_world;
        ui.move_pointer(p2);
        ui.frame();
        const WorldPoint w2 = *state->view.pointer_world;
        const double sx = (p2.x - p1.x) / (w2.x - w1.x);
        const double sy = (p2.y - p1.y) / (w2.y - w1.y);
        return {static_cast<float>(p1.x + (w.x - w1.x) * sx), static_cast<float>(p1.y + (w.y - w1.y) * sy)};
    }
    // The pointer rests at the point for a frame before button 1, the right one, goes down. Press
    // and release fall into different frames, and the last two frames draw the menu that the click
    // opened.
    void right_click_at(Vec2 p) {
        ui.move_pointer(p);
        ui.frame();
        ui.press(1);
        ui.frame();
        ui.release(1);
        ui.run_frames(2);
    }

    UiHarness ui;
    TextureWindow window;
    std::unique_ptr<AppState> state;
};

TEST_F(MenuFrames, WithTheAboutWindowOpenTheFileMenuIsGreyedButQuit) {
    ASSERT_TRUE(ui.click("Help"));
    ASSERT_TRUE(ui.click(icon_text(Icon::Info, "About Quillvane")));
    EXPECT_TRUE(state->windows.about_open);
    // Draws the About window once before the File menu is opened over that state.
    ui.frame();
    ASSERT_TRUE(ui.click("File"));
    const struct {
        std::string label;
        bool enabled;
    } cases[] = {
        {icon_text(Icon::FilePlus, "New"), false},
        {icon_text(Icon::Sparkles, "Open example project"), false},
        {icon_text(Icon::FolderOpen, "Open…"), false},
        {icon_text(Icon::Save, "Save"), false},
        {icon_text(Icon::SaveAll, "Save As…"), false},
        {icon_text(Icon::ImageDown, "Export SVG…"), false},
        {icon_text(Icon::FileText, "Export report (DOCX)…"), false},
        {icon_text(Icon::LogOut, "Quit"), true},
    };
    // The label is streamed so that a failure names the entry it belongs to.
    for (const auto& c : cases) EXPECT_EQ(ui.widget(c.label).enabled, c.enabled) << c.label;
    // A greyed entry does nothing when clicked.
    ASSERT_TRUE(ui.click(icon_text(Icon::ImageDown, "Export SVG…")));
    EXPECT_FALSE(state->windows.export_svg_window);
}

TEST_F(MenuFrames, TheAboutLogoIsUploadedOnceAcrossTwoOpenings) {
    for (int i = 0; i < 2; ++i) {
        // Sets the flag directly, because the way through the Help menu does not matter here.
        state->windows.about_open = true;
        ui.run_frames(2);
        EXPECT_TRUE(ui.find("Close"));
        ASSERT_TRUE(ui.click("Close"));
        EXPECT_FALSE(state->windows.about_open);
    }
    // One upload for SetUp's frames and both openings together: the second opening has to reuse
    // the texture kept in the widget memory.
    EXPECT_EQ(window.uploads, 1);
    // Asserted, not expected, because the next line dereferences the same lookup.
    ASSERT_NE(widget_memory().find<about::LogoTexture>(about::kLogoMemoryId), nullptr);
    EXPECT_EQ(widget_memory().find<about::LogoTexture>(about::kLogoMemoryId)->texture, 7u);
}

TEST_F(MenuFrames, CheckBoxesLeaveTheMenuOpenAndDisabledEntriesKeepTheirHoverText) {
    ASSERT_TRUE(ui.click("View"));
    ASSERT_TRUE(ui.click(icon_text(Icon::Grid3x3, "Show grid")));
    EXPECT_FALSE(state->view.show_grid);
    // The recorder has to hold a frame drawn after the click before it can tell whether the menu
    // stayed open.
    ui.frame();
    EXPECT_TRUE(ui.find(icon_text(Icon::Tag, "Node labels")));  // still open
    ASSERT_TRUE(ui.click(icon_text(Icon::Moon, "Dark theme")));
    EXPECT_EQ(state->settings.theme, ThemeMode::Dark);
    ui.frame();
    EXPECT_FALSE(ui.find(icon_text(Icon::Tag, "Node labels")));  // closed

    // A single selected member is the case that separates the two entries: Merge needs at least
    // two and is greyed, while Split is already available.
    state->selection.insert(SelectionItem::member(MemberId{1}));
    ui.frame();
    ASSERT_TRUE(ui.click("Geometry"));
    const RecordedWidget& merge = ui.widget(icon_text(Icon::Merge, "Merge selected members"));
    EXPECT_FALSE(merge.enabled);
    EXPECT_EQ(merge.tooltip, "Select two or more members first");
    EXPECT_TRUE(ui.widget(icon_text(Icon::Scissors, "Split selected members…")).enabled);
}

TEST_F(MenuFrames, ThePanelTogglesSitAtTheRightEndOfTheMenuBar) {
    const RecordedWidget* left = ui.recorder().find_by_tooltip("Project panel");
    const RecordedWidget* bottom = ui.recorder().find_by_tooltip("Messages, results and diagnostics panel");
    const RecordedWidget* right = ui.recorder().find_by_tooltip("Properties panel");
    // All three pointers are checked together before the comparisons below read through them.
    ASSERT_TRUE(left && bottom && right);
    EXPECT_LT(left->rect.min.x, bottom->rect.min.x);
    EXPECT_LT(bottom->rect.min.x, right->rect.min.x);
    // The comparisons above prove just the order from left to right; this one ties the group to
    // the far right of the bar.
    EXPECT_GT(right->rect.max.x, 1200.0f);
    EXPECT_GT(ui.widget("Help").rect.max.x, 0.0f);
    // The bottom panel starts open, so one click on its toggle closes it.
    ASSERT_TRUE(ui.click_at(centre(*bottom)));
    EXPECT_FALSE(state->panels.bottom_open);
}

TEST_F(MenuFrames, ToolbarActionsRunAndAreDroppedWhileModal) {
    ASSERT_TRUE(ui.click(icon_text(Icon::Play, "Solve")));
    // The last message stands for the Solve action having run, even though there was nothing to
    // analyse.
    EXPECT_EQ(state->messages.entries().back().text, i18n::tr("analysis-nothing-to-run"));
    // A stage button other than the current one changes the stage; with Settings open it is dropped.
    const std::string supports = icons::glyph_text(Icon::Triangle) + " Supports";
    state->windows.settings_window_open = true;
    ui.frame();
    // The click itself still lands on the button, so it returns true; the unchanged stage on the
    // next line is what shows that the action was dropped.
    ASSERT_TRUE(ui.click(supports));
    EXPECT_EQ(state->stage, WorkflowStage::Geometry);
    state->windows.settings_window_open = false;
    ui.frame();
    ASSERT_TRUE(ui.click(supports));
    EXPECT_EQ(state->stage, WorkflowStage::Supports);
    // The current stage button is filled with its colour, the others are outlined.
    ui.frame();
    const RecordedWidget& current = ui.widget(supports);
    EXPECT_TRUE(current.selected);
    EXPECT_EQ(current.fill, Color::hex(0x149169));
    const RecordedWidget& other = ui.widget(icons::glyph_text(Icon::Spline) + " Geometry");
    EXPECT_EQ(other.border.width, 1.0f);
    EXPECT_EQ(other.border.color, Color::hex(0x2364c8).scaled(0.45f));

    // The Undo button names its step and undoes.
    const std::size_t nodes = state->model().nodes().size();
    edit_model(*state);
    ui.run_frames(2);
    // The tooltip holds the name of the step, so finding it also proves that the edit reached the
    // undo history.
    const RecordedWidget* undo = ui.recorder().find_by_tooltip("Undo add node 4 (Ctrl+Z)");
    ASSERT_NE(undo, nullptr);
    EXPECT_TRUE(undo->enabled);
    ASSERT_TRUE(ui.click_at(centre(*undo)));
    EXPECT_EQ(state->model().nodes().size(), nodes);
}

TEST_F(MenuFrames, TheToolbarsAutoSolveSwitchReachesTheFileWithTheNextSave) {
    // Without this save a missing file would also read as "not on", and the check below would
    // prove nothing about the stored value.
    save_settings_now(*state);  // the file holds auto-solve off
    // Opens the file anew on every call, so it sees the present content. The text has to match
    // exactly, including the space after the colon.
    const auto file_says_on = [this] {
        std::ifstream in(dir() / "settings.json");
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return text.find("\"auto_solve\": true") != std::string::npos;
    };
    ASSERT_FALSE(file_says_on());
    const RecordedWidget* toggle = ui.recorder().find_by_tooltip(i18n::tr("toolbar-auto-solve"));
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggle->selected);
    ASSERT_TRUE(ui.click_at(toggle->rect.center()));
    EXPECT_TRUE(state->settings.auto_solve);
    EXPECT_FALSE(file_says_on());  // the toolbar does not write the file
    save_settings_now(*state);     // as the exit hook does
    EXPECT_TRUE(file_says_on());
}

TEST_F(MenuFrames, ZoomAndFitFromTheToolbarAndTheShowPopup) {
    state->view.view_3d = true;
    // Cleared first, so that a false value after the click means that the 3D fit did not set it.
    state->view.fit_pending = false;
    ui.run_frames(2);
    // The 3D view consumes its fit at once: it shows in the camera, and the canvas request stays off.
    state->view.view3d.camera.distance = 5000.0;
    ASSERT_TRUE(ui.click("Fit the model in the view (Home)"));
    EXPECT_NE(state->view.view3d.camera.distance, 5000.0);
    EXPECT_FALSE(state->view.fit_pending);
    state->view.view_3d = false;
    ui.run_frames(2);
    ASSERT_TRUE(ui.click(icon_text(Icon::Eye, "Show")));
    ASSERT_TRUE(ui.click(icon_text(Icon::ArrowDownToLine, "Loads")));
    EXPECT_FALSE(state->view.show_loads);
}

// The toolbar and the status bar alone in a window of a given inner width.
class Bars : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        state = std::make_unique<AppState>(AppState::create(options()));
    }
    // The closure copies the width and the body, because it runs in later frames when the
    // arguments are gone. Zero padding makes the content exactly inner_width wide, which matters
    // to a test that tells 1039 from 1040. The padding is pushed before Begin, which reads it, and
    // popped after End to keep the style stack balanced.
    void show(float inner_width, const std::function<void()>& body) {
        ui.set_ui([=] {
            ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0.0f, 0.0f});
            ImGui::SetNextWindowPos({0.0f, 0.0f});
            ImGui::SetNextWindowSize({inner_width, 300.0f});
            ImGui::Begin("bar", nullptr, ImGuiWindowFlags_NoDecoration);
            body();
            ImGui::End();
            ImGui::PopStyleVar();
        });
        ui.run_frames(2);
    }
    // Builds the context afresh in every frame, with the stage fixed at Geometry whatever the
    // state says.
    void toolbar(float width) {
        show(width, [this] {
            toolbar::ToolbarContext context{std::nullopt, std::nullopt, state->view,
                                            state->settings.auto_solve, WorkflowStage::Geometry};
            toolbar::panel(context, false);
        });
    }
    UiHarness ui;
    std::unique_ptr<AppState> state;
};

TEST_F(Bars, TheToolbarNarrowsBelow1040AndWraps) {
    const std::string geometry = icons::glyph_text(Icon::Spline) + " Geometry";
    const std::string supports = icons::glyph_text(Icon::Triangle) + " Supports";
    const struct {
        float width;
        // The limit itself counts as wide: at 1039 the buttons stand 4 px apart, at 1040 by the
        // style's normal spacing.
        float gap;
    } cases[] = {{1039.0f, 4.0f}, {1040.0f, ImGui::GetStyle().ItemSpacing.x}};
    for (const auto& c : cases) {
        toolbar(c.width);
        // Measured from the right edge of one stage button to the left edge of the next.
        const float gap = ui.widget(supports).rect.min.x - ui.widget(geometry).rect.max.x;
        EXPECT_FLOAT_EQ(gap, c.gap) << c.width;
    }
    // Too narrow for one line: the row continues below.
    toolbar(300.0f);
    EXPECT_GT(ui.widget(icon_text(Icon::Eye, "Show")).rect.min.y, ui.widget(geometry).rect.max.y);
}

TEST_F(Bars, TheStatusBarDropsGridAndUnitsWhenNarrow) {
    // No canvas is drawn here, so the pointer position is set by hand. With lengths shown in mm,
    // the 1.5 becomes the 1500.000 mm expected below.
    state->view.pointer_world = WorldPoint{1.5, 0.0};
    state->document.project.display_units.length = LengthUnit::Mm;
    const auto status = [this] {
        status_bar::StatusRecord record = status_bar::status_record(*state, 0.0);
        status_bar::panel(record, false);
    };
    show(1600.0f, status);
    // Compares beginnings only, so the checks do not depend on what follows in a label.
    const auto has_prefix = [this](std::string_view prefix) {
        for (const RecordedWidget& w : ui.recorder().widgets())
            if (w.label.starts_with(prefix)) return true;
        return false;
    };
    EXPECT_TRUE(has_prefix("Grid: 500 mm"));
    EXPECT_TRUE(has_prefix("Units: kN, mm"));
    EXPECT_TRUE(has_prefix("X =  1500.000 mm"));
    // The same record drawn in 500 px: grid and units give way, the zoom stays.
    show(500.0f, status);
    EXPECT_FALSE(has_prefix("Grid:"));
    EXPECT_FALSE(has_prefix("Units:"));
    EXPECT_TRUE(has_prefix("Zoom: "));
}

TEST_F(MenuFrames, RightClicksOpenTheMenuOfTheirTarget) {
    // Two other members selected, a right click on member 1 selects it alone.
    state->selection.insert(SelectionItem::member(MemberId{2}));
    state->selection.insert(SelectionItem::node(NodeId{3}));
    right_click_at(screen_of({0.0, 1.5}));
    // The whole set is compared, so the member and the node selected before must both be gone.
    EXPECT_EQ(state->selection.items, (std::set<SelectionItem>{SelectionItem::member(MemberId{1})}));
    EXPECT_TRUE(ui.find(icon_text(Icon::Pencil, "Member window…")));
    // Greyed because the right click left one member selected, although two items were selected
    // before it.
    EXPECT_FALSE(ui.widget(icon_text(Icon::Merge, "Merge selected members")).enabled);
    EXPECT_FALSE(ui.find("Assign profile"));  // no member profiles
    ASSERT_TRUE(ui.click("End connections"));
    // The inspector shows the selected member's pair buttons too; the submenu's entry is drawn last.
    const auto pairs = ui.recorder().find_all("Pinned–Pinned");
    ASSERT_FALSE(pairs.empty());
    ASSERT_TRUE(ui.click_at(pairs.back()->rect.center()));
    EXPECT_TRUE(state->model().members().at(MemberId{1}).releases.is_pinned_pinned());
    // Member 2 was selected before the right click, so this shows that the edit went to the new
    // selection and not to the old one.
    EXPECT_FALSE(state->model().members().at(MemberId{2}).releases.any());
    ui.frame();
    EXPECT_FALSE(ui.find("End connections"));  // closed

    // On empty canvas: Paste (greyed without a copy), Fit view and Show grid.
    right_click_at(screen_of({2.0, 1.5}));
    EXPECT_FALSE(ui.widget(icon_text(Icon::ClipboardPaste, "Paste")).enabled);
    EXPECT_TRUE(ui.find("Show grid"));
    ASSERT_TRUE(ui.click(icon_text(Icon::Scan, "Fit view")));
    ui.frame();
    EXPECT_FALSE(ui.find("Show grid"));
}

}  // namespace menus_ui_test
}  // namespace qv::gui::testing
