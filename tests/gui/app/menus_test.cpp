// The menu bar's entries built from the application state and what choosing them does.

#include "gui/app/menus.hpp"
#include "gui/app/document_actions.hpp"

#include "../app/app_fixture.hpp"
#include "gui/app/frame.hpp"
#include "gui/shell/icons.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

namespace qv::gui {
namespace menus_test {

using menus::EntryKind;
using menus::MenuEntry;
using menus::MenuId;
using testing::FakeWindow;

// Builds the expected entry text, glyph, two spaces and label, apart from the menu code, so a
// change of spacing there shows up as a failure.
std::string icon_text(Icon icon, const std::string& text) { return icons::glyph_text(icon) + "  " + text; }

// Returns a reference into the list, so the list must outlive its use: a temporary list serves
// within one expression, while a kept reference needs a named vector. A missing action records a
// failure and yields a static default entry, which lets the test go on without a null dereference.
// Action numbers are plain bytes, so the list must belong to the same menu as the action.
template <class A>
const MenuEntry& entry_of(const std::vector<MenuEntry>& list, A action) {
    const MenuEntry* e = menus::find_entry(list, static_cast<std::uint8_t>(action));
    EXPECT_NE(e, nullptr);
    static const MenuEntry none;
    return e ? *e : none;
}

class Menus : public testing::AppTest {
protected:
    // Starts without opening a project, so tests that need nodes and members call open_frame
    // themselves.
    void SetUp() override {
        AppTest::SetUp();
        state = AppState::create(options());
    }
    void open_frame() { document_actions::open_project_path(state, frame_project()); }
    // Entries are a snapshot of the state at the time of the call. After a change the list has to
    // be built again, or a test would compare old texts and flags.
    std::vector<MenuEntry> of(MenuId menu) const { return menus::entries(state, menu); }
    // Runs the action through the same dispatch for each menu. The time matters to the undo tests,
    // which pass rising values after their recorded step.
    template <class A>
    void choose(MenuId menu, A action, double time = 1.0) {
        menus::choose(state, menu, static_cast<std::uint8_t>(action), window, time);
    }

    AppState state;
    FakeWindow window;
};

TEST_F(Menus, TheBarHoldsSevenMenusInOrder) {
    std::vector<std::string> titles;
    // Compares the translation keys and not the translated titles, so the order is checked
    // independently of the language.
    for (const menus::MenuTitle& t : menus::menu_titles()) titles.push_back(t.title_id);
    EXPECT_EQ(titles, (std::vector<std::string>{"menu-file", "menu-edit", "menu-geometry", "menu-analysis",
                                                "menu-view", "menu-settings", "menu-help"}));
}

TEST_F(Menus, EntryTextsCarryTheGlyphTheLabelAndATabbedShortcut) {
    EXPECT_EQ(menus::menu_label(Icon::FilePlus, "menu-file-new", "Ctrl+N"),
              icon_text(Icon::FilePlus, "New") + "\tCtrl+N");
    // An empty shortcut must leave no trailing tab, since the tab is what separates label from
    // shortcut.
    EXPECT_EQ(menus::menu_label(Icon::Sparkles, "menu-file-example", ""),
              icon_text(Icon::Sparkles, "Open example project"));
    const std::vector<MenuEntry> file = of(MenuId::File);
    std::vector<std::string> texts;
    // Separators become a dash, so one comparison covers the order, the grouping and any extra or
    // missing entry.
    for (const MenuEntry& e : file) texts.push_back(e.kind == EntryKind::Separator ? "-" : e.text);
    EXPECT_EQ(texts, (std::vector<std::string>{
                         icon_text(Icon::FilePlus, "New") + "\tCtrl+N",
                         icon_text(Icon::Sparkles, "Open example project"),
                         icon_text(Icon::FolderOpen, "Open…") + "\tCtrl+O",
                         icon_text(Icon::Save, "Save") + "\tCtrl+S",
                         icon_text(Icon::SaveAll, "Save As…") + "\tCtrl+Shift+S",
                         "-",
                         icon_text(Icon::ImageDown, "Export SVG…"),
                         icon_text(Icon::FileText, "Export report (DOCX)…"),
                         "-",
                         icon_text(Icon::LogOut, "Quit"),
                     }));
    const MenuEntry& save = entry_of(file, menus::FileAction::Save);
    // The two helpers take the joined text apart again at the tab: the label keeps its glyph and
    // the shortcut comes back without the tab.
    EXPECT_EQ(menus::entry_label(save), icon_text(Icon::Save, "Save"));
    EXPECT_EQ(menus::entry_shortcut(save), "Ctrl+S");
    EXPECT_EQ(entry_of(file, menus::FileAction::Example).tooltip, i18n::tr("menu-file-example-hint"));
}

TEST_F(Menus, UndoAndRedoNameTheirStep) {
    std::vector<MenuEntry> edit = of(MenuId::Edit);
    EXPECT_EQ(entry_of(edit, menus::EditAction::Undo).text, icon_text(Icon::Undo2, "Undo") + "\tCtrl+Z");
    EXPECT_FALSE(entry_of(edit, menus::EditAction::Undo).enabled);
    EXPECT_EQ(entry_of(edit, menus::EditAction::Redo).text, icon_text(Icon::Redo2, "Redo") + "\tCtrl+Y");
    EXPECT_FALSE(entry_of(edit, menus::EditAction::Redo).enabled);

    Node node;
    node.id = NodeId{3};
    ASSERT_TRUE(state.model().add_node(node));
    // The edit goes straight to the model, and this call turns it into an undo step. No name is
    // passed, so "add node 3" has to be worked out from the change itself.
    record_history(state, 1.0);
    edit = of(MenuId::Edit);
    EXPECT_EQ(entry_of(edit, menus::EditAction::Undo).text,
              icon_text(Icon::Undo2, "Undo add node 3") + "\tCtrl+Z");
    EXPECT_TRUE(entry_of(edit, menus::EditAction::Undo).enabled);
    choose(MenuId::Edit, menus::EditAction::Undo, 2.0);
    // The project had no nodes before the edit, so undoing the single step must leave none, and
    // redo brings back exactly one.
    EXPECT_TRUE(state.model().nodes().empty());
    edit = of(MenuId::Edit);
    EXPECT_EQ(entry_of(edit, menus::EditAction::Redo).text,
              icon_text(Icon::Redo2, "Redo add node 3") + "\tCtrl+Y");
    choose(MenuId::Edit, menus::EditAction::Redo, 3.0);
    EXPECT_EQ(state.model().nodes().size(), 1u);
}

// Each condition of the modal test, and the analysis settings window that is not one.
TEST_F(Menus, ModalWindowsGreyTheDocumentEntriesAndLeaveTheRest) {
    open_frame();
    // Two selected members and a filled clipboard meet the other conditions of Copy, Paste and the
    // member items. Without them those entries would be grey for a different reason, and the case
    // with no modal window would fail.
    state.selection.insert(SelectionItem::member(MemberId{1}));
    state.selection.insert(SelectionItem::member(MemberId{2}));
    state.clipboard = CopySet{};
    const struct {
        const char* name;
        std::function<void(WindowsState&)> open;
        bool modal;
    } cases[] = {
        {"pending action", [](WindowsState& w) { w.pending_action = PendingAction::New; }, true},
        {"error window", [](WindowsState& w) { w.error_text = "x"; }, true},
        {"About", [](WindowsState& w) { w.about_open = true; }, true},
        {"Settings", [](WindowsState& w) { w.settings_window_open = true; }, true},
        {"Display units", [](WindowsState& w) { w.units_window_open = true; }, true},
        {"split", [](WindowsState& w) { w.split_window_open = true; }, true},
        {"truss", [](WindowsState& w) { w.truss_window = TrussWindowState{}; }, true},
        {"Export SVG", [](WindowsState& w) { w.export_svg_window = SvgExportDialog{}; }, true},
        {"Export report", [](WindowsState& w) { w.export_report_window = ReportExportDialog{}; }, true},
        {"analysis settings", [](WindowsState& w) { w.analysis_settings_window_open = true; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing all windows first means that each case tests its own condition, not one left
        // over from the case before.
        state.windows = WindowsState{};
        c.open(state.windows);
        EXPECT_EQ(menus::modal_open(state), c.modal);
        const bool free = !c.modal;
        for (const MenuEntry& e : of(MenuId::File)) {
            if (e.kind == EntryKind::Separator) continue;
            // Quit is enabled in each case, the others only without a modal window. With About
            // open, Save gives false or false and is grey, while Quit gives true or false and
            // stays usable.
            EXPECT_EQ(e.enabled, e.action == static_cast<std::uint8_t>(menus::FileAction::Quit) || free)
                << e.text;
        }
        const std::vector<MenuEntry> edit = of(MenuId::Edit);
        // Undo and Redo are left out because they also depend on the history, as the test above
        // shows with an empty one.
        for (const auto a : {menus::EditAction::Copy, menus::EditAction::Paste})
            EXPECT_EQ(entry_of(edit, a).enabled, free);
        EXPECT_TRUE(entry_of(edit, menus::EditAction::Autosave).enabled);
        for (const MenuEntry& e : of(MenuId::Geometry))
            if (e.kind != EntryKind::Separator) {
                EXPECT_EQ(e.enabled, free) << e.text;
            }
        const std::vector<MenuEntry> analysis = of(MenuId::Analysis);
        EXPECT_EQ(entry_of(analysis, menus::AnalysisAction::Run).enabled, free);
        EXPECT_EQ(entry_of(analysis, menus::AnalysisAction::Buckling).enabled, free);
        // Settings and the automatic solve switch stay available, unlike the two entries that
        // start a calculation.
        EXPECT_TRUE(entry_of(analysis, menus::AnalysisAction::Settings).enabled);
        EXPECT_TRUE(entry_of(analysis, menus::AnalysisAction::AutoSolve).enabled);
        for (const MenuId menu : {MenuId::View, MenuId::Settings, MenuId::Help})
            for (const MenuEntry& e : of(menu)) EXPECT_TRUE(e.enabled) << e.text;
    }
    // An editor window counts as well.
    state.windows = WindowsState{};
    // Editor state is held inside the windows state but apart from the simple flags, so the modal
    // test has to look there too. The empty optional names no existing material.
    editors::open_material_editor(state.windows.editors, state.model(), std::nullopt);
    EXPECT_TRUE(menus::modal_open(state));
}

TEST_F(Menus, MemberItemsFollowTheNumberOfSelectedMembers) {
    open_frame();
    // A null hover text means that the entry is enabled in that case and its text is not compared.
    // Split and reverse need one member, merge needs two.
    const struct {
        std::vector<std::uint64_t> members;
        bool split, merge, reverse;
        const char* merge_hover;
        const char* reverse_hover;
    } cases[] = {
        {{}, false, false, false, "Select two or more members first", "Select one or more members first"},
        {{1}, true, false, true, "Select two or more members first", nullptr},
        {{1, 2}, true, true, true, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.members.size());
        state.selection.clear();
        state.selection.insert(SelectionItem::node(NodeId{1}));  // nodes do not count
        for (const auto id : c.members) state.selection.insert(SelectionItem::member(MemberId{id}));
        const std::vector<MenuEntry> items = menus::member_geometry_items(state, true);
        ASSERT_EQ(items.size(), 3u);
        EXPECT_EQ(items[0].enabled, c.split);
        EXPECT_EQ(items[1].enabled, c.merge);
        EXPECT_EQ(items[2].enabled, c.reverse);
        // Compared in all three cases, so the split item carries its explanation even while it is
        // enabled.
        EXPECT_EQ(items[0].disabled_tooltip, "Select one or more members first");
        if (c.merge_hover) {
            EXPECT_EQ(items[1].disabled_tooltip, c.merge_hover);
        }
        if (c.reverse_hover) {
            EXPECT_EQ(items[2].disabled_tooltip, c.reverse_hover);
        }
        // The ordinary hint stays the same whether or not the item is enabled, because the
        // explanation for a grey item has its own field.
        EXPECT_EQ(items[1].tooltip, i18n::tr("menu-geometry-merge-hint"));
        EXPECT_EQ(items[2].tooltip, i18n::tr("menu-geometry-reverse-hint"));
    }
    // Reverse swaps the ends of both selected members.
    choose(MenuId::Geometry, menus::GeometryAction::Reverse);
    // Relies on the selection left by the last case, members 1 and 2. Reordering the cases would
    // change what is reversed here.
    EXPECT_EQ(state.model().members().at(MemberId{1}).start_node, NodeId{2});
    // Split changes no member yet. It opens a window, which is itself modal, so any further
    // geometry action in this test would be grey.
    choose(MenuId::Geometry, menus::GeometryAction::Split);
    EXPECT_TRUE(state.windows.split_window_open);
}

TEST_F(Menus, ZoomRequestsMultiplyOnTheActiveViewAndFitTouchesOnlyIt) {
    // Requests of both views are cleared first, so what is found later can come only from the menu
    // choices.
    state.view.pending_zoom.reset();
    state.view.fit_pending = false;
    state.view.view3d.fit_pending = false;
    state.view.view3d.pending_zoom.reset();
    choose(MenuId::View, menus::ViewAction::ZoomIn);
    choose(MenuId::View, menus::ViewAction::ZoomIn);
    ASSERT_TRUE(state.view.pending_zoom);
    // Requests that have not been consumed multiply: two steps of 1.25 give 1.5625, and one step
    // out divides by 1.25 and returns to 1.25. Overwriting the pending factor would lose a step
    // whenever two arrive before the view handles them.
    EXPECT_DOUBLE_EQ(*state.view.pending_zoom, 1.5625);
    choose(MenuId::View, menus::ViewAction::ZoomOut);
    EXPECT_DOUBLE_EQ(*state.view.pending_zoom, 1.25);

    choose(MenuId::View, menus::ViewAction::View3d);
    ASSERT_TRUE(state.view.view_3d);
    choose(MenuId::View, menus::ViewAction::ZoomIn);
    EXPECT_DOUBLE_EQ(*state.view.view3d.pending_zoom, 1.25);
    // The flat view keeps its own waiting factor while the 3D view is active, so the two equal
    // numbers here are separate requests.
    EXPECT_DOUBLE_EQ(*state.view.pending_zoom, 1.25);
    choose(MenuId::View, menus::ViewAction::Fit);
    EXPECT_TRUE(state.view.view3d.fit_pending);
    EXPECT_FALSE(state.view.fit_pending);
}

TEST_F(Menus, ViewCheckBoxesFlipTheirFlags) {
    using A = menus::ViewAction;
    // Each case reads the flag straight from the state, so the check mark and the effect of a
    // choice are both measured against the same source.
    const struct {
        A action;
        std::function<bool(const AppState&)> flag;
    } cases[] = {
        {A::Grid, [](const AppState& s) { return s.view.show_grid; }},
        {A::NodeLabels, [](const AppState& s) { return s.view.show_node_labels; }},
        {A::MemberLabels, [](const AppState& s) { return s.view.show_member_labels; }},
        {A::Dimensions, [](const AppState& s) { return s.view.show_dimensions; }},
        {A::Callouts, [](const AppState& s) { return s.view.show_callouts; }},
        {A::PanelLeft, [](const AppState& s) { return s.panels.tree_open; }},
        {A::PanelRight, [](const AppState& s) { return s.panels.inspector_open; }},
        {A::PanelBottom, [](const AppState& s) { return s.panels.bottom_open; }},
    };
    for (const auto& c : cases) {
        // The old value is read first, so the test holds whatever the default of a flag is.
        const bool before = c.flag(state);
        EXPECT_EQ(entry_of(of(MenuId::View), c.action).checked, before);
        EXPECT_EQ(entry_of(of(MenuId::View), c.action).kind, EntryKind::Check);
        choose(MenuId::View, c.action);
        EXPECT_EQ(c.flag(state), !before) << static_cast<int>(c.action);
    }
    EXPECT_FALSE(std::filesystem::exists(dir() / "settings.json"));  // view toggles are not saved
}

// Returns an empty string if the file cannot be opened, so a search in the result finds nothing
// and the check fails in the ordinary way.
std::string read(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(Menus, ThemeAndSettingEntriesSaveAtOnce) {
    choose(MenuId::View, menus::ViewAction::ThemeDark);
    EXPECT_EQ(state.settings.theme, ThemeMode::Dark);
    // The search includes the quotes, so it matches the whole stored word and not a part of a
    // longer one.
    EXPECT_NE(read(dir() / "settings.json").find("\"dark\""), std::string::npos);
    EXPECT_TRUE(entry_of(of(MenuId::View), menus::ViewAction::ThemeDark).checked);
    EXPECT_FALSE(entry_of(of(MenuId::View), menus::ViewAction::ThemeLight).checked);
    // The current theme again: saved all the same (nothing to write).
    std::filesystem::remove(dir() / "settings.json");
    choose(MenuId::View, menus::ViewAction::ThemeDark);
    // Only the saved copy in memory is checked at this point, as choosing the current theme need
    // not write the file again.
    EXPECT_EQ(state.saved_settings.theme, ThemeMode::Dark);

    // Both switches are compared with the value they had before, so the test does not depend on
    // the defaults.
    const bool auto_solve = state.settings.auto_solve;
    choose(MenuId::Analysis, menus::AnalysisAction::AutoSolve);
    EXPECT_EQ(state.saved_settings.auto_solve, !auto_solve);
    const bool on_click = state.settings.member_window_on_click;
    choose(MenuId::Settings, menus::SettingsAction::MemberWindowOnClick);
    EXPECT_EQ(state.saved_settings.member_window_on_click, !on_click);
    // The file was removed above, so its presence shows that a choice made since then has written
    // it.
    EXPECT_TRUE(std::filesystem::exists(dir() / "settings.json"));
}

TEST_F(Menus, NewAndQuitAskOnlyForUnsavedChanges) {
    open_frame();
    choose(MenuId::File, menus::FileAction::New);
    // A project just opened has no unsaved changes, so New replaces it at once without asking.
    EXPECT_EQ(state.document.project.name, "Untitled");
    EXPECT_EQ(state.messages.entries().back().text, "New project.");

    testing::edit_model(state);
    record_history(state, 1.0);
    const std::size_t nodes = state.model().nodes().size();
    choose(MenuId::File, menus::FileAction::New);
    EXPECT_EQ(state.windows.pending_action, PendingAction::New);
    // The node count shows that the question comes before the replacement: the edited model is
    // still in place while the action is pending.
    EXPECT_EQ(state.model().nodes().size(), nodes);
    // While the pending action waits, every other file entry is greyed and does nothing.
    choose(MenuId::File, menus::FileAction::ExportSvg);
    EXPECT_FALSE(state.windows.export_svg_window);
    choose(MenuId::File, menus::FileAction::Quit);
    // Quit is still enabled while New waits. With unsaved changes it takes over the pending
    // action, and the window is not asked to close yet.
    EXPECT_EQ(state.windows.pending_action, PendingAction::Quit);
    EXPECT_EQ(window.close_asks, 0);

    // A new state has nothing unsaved, so quitting confirms at once. The fake window is kept from
    // before, which makes its count of one the total for the whole test.
    state = AppState::create(options());
    choose(MenuId::File, menus::FileAction::Quit);
    EXPECT_TRUE(state.close_confirmed);
    EXPECT_EQ(window.close_asks, 1);
}

TEST_F(Menus, ExportWindowsStartFromTheView) {
    // The view is set before the window opens, because the dialog takes its starting values from
    // the view. Diagram M must arrive as the bending moment of the export's own enumeration.
    state.view.results_view.diagram_kind = DiagramKind::M;
    state.view.results_view.show_reactions = false;
    state.view.show_loads = false;
    choose(MenuId::File, menus::FileAction::ExportSvg);
    ASSERT_TRUE(state.windows.export_svg_window);
    const SvgExportDialog& svg = *state.windows.export_svg_window;
    EXPECT_EQ(svg.diagram, svg::DiagramKind::BendingMoment);
    EXPECT_FALSE(svg.reactions);
    EXPECT_FALSE(svg.loads);
    // Labels, deformed shape, page size and theme are expected at their starting values, as the
    // test has changed nothing for them.
    EXPECT_TRUE(svg.labels);
    EXPECT_TRUE(svg.deformed);
    EXPECT_EQ(svg.page_width, 1200.0);
    EXPECT_EQ(svg.page_height, 850.0);
    EXPECT_EQ(svg.theme, ExportTheme::Color);
    // An open export window is modal and greys the file menu, so the report entry would do nothing
    // without this reset.
    state.windows.export_svg_window.reset();
    choose(MenuId::File, menus::FileAction::ExportReport);
    EXPECT_EQ(state.windows.export_report_window, (ReportExportDialog{true, ExportTheme::Color, true}));
}

TEST_F(Menus, EditEntriesFollowTheSelectionTheClipboardAndTheSwitch) {
    open_frame();
    std::vector<MenuEntry> edit = of(MenuId::Edit);
    EXPECT_FALSE(entry_of(edit, menus::EditAction::Copy).enabled);
    EXPECT_FALSE(entry_of(edit, menus::EditAction::Paste).enabled);
    EXPECT_EQ(entry_of(edit, menus::EditAction::PasteOffset).kind, EntryKind::PasteOffset);
    state.selection.insert(SelectionItem::member(MemberId{1}));
    edit = of(MenuId::Edit);
    EXPECT_TRUE(entry_of(edit, menus::EditAction::Copy).enabled);
    choose(MenuId::Edit, menus::EditAction::Copy);  // the 2D view asks for the base point first
    EXPECT_TRUE(state.pending_pick);
    // Copy only starts a pick, so the clipboard is still empty and Paste stays grey until a copied
    // set exists.
    EXPECT_FALSE(entry_of(of(MenuId::Edit), menus::EditAction::Paste).enabled);
    // Even an empty set enables Paste: the entry depends on whether a set is present, not on what
    // it holds.
    state.clipboard = CopySet{};
    EXPECT_TRUE(entry_of(of(MenuId::Edit), menus::EditAction::Paste).enabled);

    edit = of(MenuId::Edit);
    // Refers into the list above, so that list must not be rebuilt while this is in use. It also
    // keeps showing the old check mark after the choice below, which is why the state is read
    // instead.
    const MenuEntry& autosave = entry_of(edit, menus::EditAction::Autosave);
    EXPECT_EQ(autosave.kind, EntryKind::Check);
    EXPECT_TRUE(autosave.checked);
    EXPECT_EQ(autosave.tooltip, "Every minute while there are unsaved changes, beside the project file");
    choose(MenuId::Edit, menus::EditAction::Autosave);
    EXPECT_FALSE(state.autosave.enabled);
    EXPECT_FALSE(std::filesystem::exists(dir() / "settings.json"));  // the switch is not a setting
}

// The starting count of 3 must survive an unchanged offset and drop to 0 if either component
// differs, as with 0.5 against 1.0. NaN compares unequal to any number, so a plain inequality
// treats it as a change.
TEST_F(Menus, APasteOffsetEditResetsThePasteCountANaNCountsAsChanged) {
    const struct {
        qv::Vec2 after;
        bool reset;
    } cases[] = {
        {{1.0, 1.0}, false},
        {{0.5, 1.0}, true},
        {{std::numeric_limits<double>::quiet_NaN(), 1.0}, true},
    };
    for (const auto& c : cases) {
        state.paste_offset = {1.0, 1.0};
        state.paste_count = 3;
        // The old offset is copied before the new one is written. The handler compares the two, so
        // it has to run after the edit.
        const qv::Vec2 before = state.paste_offset;
        state.paste_offset = c.after;
        after_paste_offset_row(state, before);
        EXPECT_EQ(state.paste_count == 0, c.reset);
    }
}

TEST_F(Menus, HelpAndSettingsEntriesOpenTheirWindows) {
    choose(MenuId::Help, menus::HelpAction::About);
    EXPECT_TRUE(state.windows.about_open);
    state.windows = WindowsState{};
    choose(MenuId::Settings, menus::SettingsAction::Units);
    EXPECT_TRUE(state.windows.units_window_open);
    choose(MenuId::Settings, menus::SettingsAction::Settings);  // still usable with a window open
    EXPECT_TRUE(state.windows.settings_window_open);
    choose(MenuId::Analysis, menus::AnalysisAction::Settings);
    EXPECT_TRUE(state.windows.analysis_settings_window_open);
    // The units and settings windows opened above are modal and would grey the geometry menu, so
    // they are cleared before the truss entry is chosen.
    state.windows = WindowsState{};
    choose(MenuId::Geometry, menus::GeometryAction::Truss);
    EXPECT_TRUE(state.windows.truss_window);
}

}  // namespace menus_test
}  // namespace qv::gui
