// The project tree drawn in the headless harness: headers, row clicks, the row menu, the lists'
// buttons, the load cases and the load lists.

#include "support/harness.hpp"

#include "gui/i18n/i18n.hpp"
#include "gui/i18n/language_guard.hpp"
#include "gui/panels/load_cases_panel.hpp"
#include "gui/panels/project_tree_ui.hpp"
#include "gui/panels/tree_sections.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/icons.hpp"
#include "panel_fixtures.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

namespace qv::gui::panels::tree {
namespace project_tree_ui_test {

using gui::testing::UiHarness;
using test::check;

// Draws the whole tree in a single window and keeps the state it works on, so that tests can click
// rows and then read the model, selection, tools and messages.
struct TreeFixture : ::testing::Test {
    // The display has the size of the window drawn below, and its height leaves room for long
    // lists without scrolling.
    UiHarness ui{UiHarness::Options{.display = {360.0f, 1400.0f}}};
    Model model;
    DisplayUnits units;
    SectionColors colors;
    Selection selection;
    ToolState tools;
    Messages messages;
    // These hold the latest request made by the tree. Nothing clears them between frames, so a
    // second check in one test must expect a different value to prove anything.
    std::optional<qv::Vec2> focus;
    std::optional<EditorRequest> editor;

    TreeFixture() {
        ui.set_ui([this] {
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize({360, 1400});
            ImGui::Begin("tree", nullptr, ImGuiWindowFlags_NoDecoration);
            // The context lives for one frame only. A request written into it would be lost at the
            // end of the lambda, hence the copies made after title has run.
            TreeContext context{"Bridge", model,    units,        colors,      selection,
                                tools,    messages, std::nullopt, std::nullopt};
            title(context);
            if (context.focus_request) focus = context.focus_request;
            if (context.editor_request) editor = context.editor_request;
            ImGui::End();
        });
    }
    // The language is shared by all tests in the process, so a switch made here must not reach the
    // next one.
    void TearDown() override { i18n::set_language(i18n::Language::En); }

    // Gives null if no widget with this label was recorded, which tests also use to prove that
    // something is not drawn.
    const RecordedWidget* find(std::string_view label) { return ui.recorder().find(label); }
    // A header records its open state as selected. If the header is missing, the test fails here
    // and the result is false, without reading through a null pointer.
    bool is_open(std::string_view header) {
        const RecordedWidget* w = find(header);
        EXPECT_NE(w, nullptr) << header;
        return w && w->selected;
    }
    // The pointer moves first and gets a frame of its own, so that the row is hovered before the
    // press. Press and release fall into separate frames, and two more frames let the menu appear
    // before a test looks for its entries.
    void right_click(std::string_view label) {
        const RecordedWidget& w = ui.widget(label);
        ui.move_pointer(w.rect.center());
        ui.frame();
        ui.press(1);
        ui.frame();
        ui.release(1);
        ui.run_frames(2);
    }
    // Member 4 runs from (0, 0) to (6, 2), so its middle is (3, 1). Node 3 belongs to no member,
    // and node 1 carries the only support.
    void frame_model() {
        check(model.add_node(test::node(1, 0, 0)));
        check(model.add_node(test::node(2, 6, 2)));
        check(model.add_node(test::node(3, 10, 2)));
        check(model.add_material(test::material(1, "Steel")));
        check(model.add_section(test::section(1, "Rect")));
        check(model.add_member(test::member(4, 1, 2)));
        Support pinned;
        pinned.ux = pinned.uy = true;
        model.set_support(NodeId{1}, pinned);
    }
};

TEST_F(TreeFixture, HeadersStartByTheirCountsAndKeepTheUsersChoice) {
    // The counts sit at the edge of the rule: 30 materials start open and 31 sections closed,
    // while 100 combinations are still open. Nodes and members start closed even with one entry or
    // none.
    for (std::uint64_t id = 1; id <= 30; ++id) check(model.add_material(test::material(id, "M")));
    for (std::uint64_t id = 1; id <= 31; ++id) check(model.add_section(test::section(id, "S")));
    for (std::uint64_t id = 1; id <= 100; ++id) check(model.add_load_combination(test::combination(id, "C")));
    check(model.add_node(test::node(1, 0, 0)));
    ui.run_frames(2);
    EXPECT_FALSE(is_open("Nodes (1)"));
    EXPECT_FALSE(is_open("Members (0)"));
    EXPECT_TRUE(is_open("Materials (30)"));
    EXPECT_FALSE(is_open("Sections (31)"));
    EXPECT_TRUE(is_open("Member profiles (0)"));
    EXPECT_TRUE(is_open("Load combinations (100)"));
    EXPECT_TRUE(is_open("Load cases (0)"));
    EXPECT_TRUE(is_open("Nodal loads (0)"));

    // Remembered states win over the defaults: after more entries, and in another language.
    ASSERT_TRUE(ui.click("Nodes (1)"));
    // The two clicks turn both headers around: Nodes is now open and Materials closed.
    ASSERT_TRUE(ui.click("Materials (30)"));
    // Together with the removal below this leaves 31 materials and 30 sections. By count alone
    // Sections would now start open, yet it must stay closed, although nobody clicked it: the
    // state it was first drawn with is remembered too.
    check(model.add_material(test::material(31, "M")));
    (void)model.remove_section(SectionId{31});
    const qv::test::LanguageGuard language(i18n::Language::Fr);
    ui.run_frames(2);
    // The titles are asked for in the current language, so the test needs no French text. Entries
    // 0, 2 and 3 are nodes, materials and sections.
    const auto headers = section_headers(model);
    EXPECT_TRUE(is_open(header_title(headers[0])));
    EXPECT_FALSE(is_open(header_title(headers[2])));
    EXPECT_FALSE(is_open(header_title(headers[3])));
    i18n::set_language(i18n::Language::En);
    ui.run_frames(2);
    EXPECT_TRUE(is_open("Nodes (1)"));
}

TEST_F(TreeFixture, RowClicksSelectToggleAndFocus) {
    frame_model();
    // No such load is in the model. The id only marks which clicks clear the focused load and
    // which keep it.
    selection.focused_member_load = MemberLoadId{9};
    ui.run_frames(2);
    // Both sections start closed, and their rows are drawn only once the headers have been opened.
    ASSERT_TRUE(ui.click("Nodes (3)"));
    ASSERT_TRUE(ui.click("Members (1)"));
    // The row text ends with the support, here pinned because ux and uy are held. Node 2 has no
    // support and its text stops after the coordinates.
    const std::string n1 = "N1  (0.000 m, 0.000 m)  pinned";
    const std::string n2 = "N2  (6.000 m, 2.000 m)";
    const std::string n3 = "N3  (10.000 m, 2.000 m)";
    const std::string m4 = "M4  N1 \u2013 N2  rigid\u2013rigid";
    ASSERT_NE(find(n1), nullptr);
    ASSERT_NE(find(m4), nullptr);

    ASSERT_TRUE(ui.click(n1));
    EXPECT_EQ(selection.items, (std::set<SelectionItem>{SelectionItem::node(NodeId{1})}));
    EXPECT_FALSE(selection.focused_member_load);
    // The plain click has cleared the mark, so it is set again before the Shift clicks.
    selection.focused_member_load = MemberLoadId{9};
    ui.set_modifiers({.shift = true});
    ASSERT_TRUE(ui.click(n3));
    EXPECT_EQ(selection.items,
              (std::set<SelectionItem>{SelectionItem::node(NodeId{1}), SelectionItem::node(NodeId{3})}));
    EXPECT_TRUE(selection.focused_member_load);  // Shift keeps the focused load
    ASSERT_TRUE(ui.click(n1));                   // Shift on a selected row removes it
    EXPECT_EQ(selection.items, (std::set<SelectionItem>{SelectionItem::node(NodeId{3})}));
    // The selected flag of a row is recorded while drawing, so a click shows in it only after
    // another frame.
    ui.frame();
    EXPECT_TRUE(find(n3)->selected);
    EXPECT_FALSE(find(n1)->selected);
    ui.set_modifiers({.ctrl = true});  // Ctrl acts as a plain click
    ASSERT_TRUE(ui.click(n2));
    EXPECT_EQ(selection.items, (std::set<SelectionItem>{SelectionItem::node(NodeId{2})}));
    EXPECT_FALSE(selection.focused_member_load);
    // Without this reset the double click below would still count as a Ctrl click.
    ui.set_modifiers({});

    ASSERT_TRUE(ui.double_click(m4));
    EXPECT_EQ(selection.items, (std::set<SelectionItem>{SelectionItem::member(MemberId{4})}));
    // A member is centred on its middle: (0 + 6) / 2 = 3 and (0 + 2) / 2 = 1.
    EXPECT_EQ(focus, (qv::Vec2{3.0, 1.0}));
}

TEST_F(TreeFixture, RowMenuCentersAndDeletesTheClickedObjectOnly) {
    frame_model();
    selection.items = {SelectionItem::node(NodeId{1}), SelectionItem::node(NodeId{2}),
                       SelectionItem::node(NodeId{3})};
    ui.run_frames(2);
    ASSERT_TRUE(ui.click("Nodes (3)"));
    // All three nodes are selected at this point. The right click narrows the selection to N3, so
    // the menu entry acts on that row alone.
    right_click("N3  (10.000 m, 2.000 m)");
    ASSERT_TRUE(ui.click(icons::with_icon(Icon::Scan, "Center on canvas")));
    EXPECT_EQ(focus, (qv::Vec2{10.0, 2.0}));
    EXPECT_EQ(selection.items, (std::set<SelectionItem>{SelectionItem::node(NodeId{3})}));

    // All nodes are selected again, so a Delete that worked on this selection would remove three
    // nodes instead of N2.
    selection.items = {SelectionItem::node(NodeId{1}), SelectionItem::node(NodeId{2}),
                       SelectionItem::node(NodeId{3})};
    right_click("N2  (6.000 m, 2.000 m)");
    ASSERT_TRUE(ui.click(icons::with_icon(Icon::Trash2, "Delete")));
    EXPECT_FALSE(model.node_by_id(NodeId{2}));
    EXPECT_TRUE(model.node_by_id(NodeId{1}));
    EXPECT_TRUE(model.node_by_id(NodeId{3}));
    // Member 4 ends at node 2 and goes with it. The message therefore counts one member, but no
    // support, since the only support is on node 1.
    EXPECT_TRUE(model.members().empty());
    EXPECT_TRUE(selection.items.empty());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.entries()[0].text,
              "Deleted 1 node, 1 member, 0 supports, 0 nodal loads, 0 member loads.");
    ui.frame();
    EXPECT_NE(find("Nodes (2)"), nullptr);
}

TEST_F(TreeFixture, ListButtonsOpenEditorsAndDelete) {
    frame_model();
    check(model.add_material(test::material(2, "Spare")));
    ui.run_frames(2);
    EXPECT_NE(find("1  Steel"), nullptr);
    EXPECT_NE(find("1  Rect"), nullptr);
    const RecordedWidget* add_combination = find(icons::with_icon(Icon::Plus, "Add load combination…"));
    ASSERT_NE(add_combination, nullptr);
    // The model has no load case here, and the button is drawn but disabled.
    EXPECT_FALSE(add_combination->enabled);

    // The icon buttons of a row, told apart by their hover texts, centred on its line.
    auto click_button_of = [&](std::string_view row_text, std::string_view tooltip) {
        const RecordedWidget& row = ui.widget(row_text);
        // The buttons of different rows share their hover texts, so only the position tells them
        // apart: the centre must be within 2 pixels of the row's centre, and the button must start
        // to the right of the row text.
        for (const RecordedWidget& w : ui.recorder().widgets())
            if (w.tooltip == tooltip && std::abs(w.rect.center().y - row.rect.center().y) < 2.0f &&
                w.rect.min.x > row.rect.max.x)
                return ui.click_at(w.rect.center());
        // Reached when no button matches. The failure names the row, and the false result then
        // stops the test at its ASSERT_TRUE.
        ADD_FAILURE() << "no button on the row of " << row_text;
        return false;
    };
    ASSERT_TRUE(click_button_of("1  Steel", "Edit"));
    // A request with an id edits that object. The one without an id, expected for the section
    // below, comes from the add button.
    EXPECT_EQ(editor, (EditorRequest{EditorRequest::Kind::Material, 1}));
    ASSERT_TRUE(ui.click(icons::with_icon(Icon::Plus, "Add section…")));
    EXPECT_EQ(editor, (EditorRequest{EditorRequest::Kind::Section, std::nullopt}));

    // Member 4 uses material 1, so the model refuses and a warning names the user. Material 2 is
    // used by nothing and is deleted by the same kind of button.
    ASSERT_TRUE(click_button_of("1  Steel", "Delete"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.entries()[0].severity, Severity::Warning);
    EXPECT_EQ(messages.entries()[0].text, "material 1 cannot be removed: it is used by member 4.");
    ASSERT_TRUE(click_button_of("2  Spare", "Delete"));
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages.entries()[1].text, "Deleted material 2 \"Spare\".");
    EXPECT_FALSE(model.material_by_id(MaterialId{2}));
}

TEST_F(TreeFixture, LoadCasesAddSelectAndDelete) {
    frame_model();
    ui.run_frames(2);
    ASSERT_TRUE(ui.click(icons::with_icon(Icon::Plus, "Add load case")));
    // A new load case becomes the current one at once. The ids count up from 1, so the second
    // click makes case 2 current.
    EXPECT_EQ(tools.load_case, LoadCaseId{1});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.entries()[0].text, "Added load case 1.");
    ui.frame();  // the new row moves the button down
    ASSERT_TRUE(ui.click(icons::with_icon(Icon::Plus, "Add load case")));
    EXPECT_EQ(tools.load_case, LoadCaseId{2});
    ui.frame();
    EXPECT_TRUE(find("current 2")->selected);
    EXPECT_FALSE(find("current 1")->selected);
    ASSERT_TRUE(ui.click("current 1"));
    EXPECT_EQ(tools.load_case, LoadCaseId{1});

    // The combination refers to case 1 with the factor 1.35, and this reference is what blocks the
    // deletion below.
    check(model.add_load_combination(test::combination(5, "ULS", {{LoadCaseId{1}, 1.35}})));
    ui.frame();
    const RecordedWidget& current1 = ui.widget("current 1");
    const RecordedWidget* remove = nullptr;
    // The loop only remembers the button on the line of "current 1"; the click waits until the
    // loop is done, after the null check.
    for (const RecordedWidget& w : ui.recorder().widgets())
        if (w.tooltip == "Delete" && std::abs(w.rect.center().y - current1.rect.center().y) < 2.0f)
            remove = &w;
    ASSERT_NE(remove, nullptr);
    ASSERT_TRUE(ui.click_at(remove->rect.center()));
    EXPECT_EQ(messages.entries().back().severity, Severity::Warning);
    EXPECT_EQ(messages.entries().back().text,
              "load case 1 cannot be removed: it is used by load combination 5.");
    EXPECT_TRUE(model.load_case_by_id(LoadCaseId{1}));
}

TEST_F(TreeFixture, LoadListsTickSelectAllAndDelete) {
    frame_model();
    check(model.add_load_case(test::load_case(1)));
    // The fourth argument is fx and the fifth fy. This load is -10000 N in fy, which its row shows
    // as -10.00 kN after an fx of 0.00 kN.
    check(model.add_nodal_load(test::nodal_load(1, 1, 2, 0, -10000)));
    check(model.add_nodal_load(test::nodal_load(2, 1, 3, 5000)));
    check(model.add_member_load(test::member_load(3, 1, 4)));
    ui.run_frames(2);
    const std::string row1 = "1  N2  case 1: 0.00 kN, -10.00 kN, 0.00 kN·m";
    ASSERT_NE(find(row1), nullptr);
    // The delete button exists only while something is ticked, and its number is the count of
    // ticked loads.
    EXPECT_EQ(find(icons::with_icon(Icon::Trash2, "Delete (1)")), nullptr);
    ASSERT_TRUE(ui.click("tick " + row1));
    ui.frame();
    EXPECT_NE(find(icons::with_icon(Icon::Trash2, "Delete (1)")), nullptr);
    // Ticks both lists at once: two nodal loads and one member load make the 3 on the delete
    // button. The button that ticked them then reads "Clear selection".
    ASSERT_TRUE(ui.click("Select all"));
    ui.frame();
    ui.frame();
    EXPECT_NE(find("Clear selection"), nullptr);
    ASSERT_TRUE(ui.click(icons::with_icon(Icon::Trash2, "Delete (3)")));
    EXPECT_TRUE(model.nodal_loads().empty());
    EXPECT_TRUE(model.member_loads().empty());
    EXPECT_EQ(messages.entries().back().text, "Deleted 3 load(s).");
    ui.frame();
    // With both lists empty there is nothing left to tick, so the button is gone, while the header
    // stays and shows (0).
    EXPECT_EQ(find("Select all"), nullptr);
    EXPECT_NE(find("Nodal loads (0)"), nullptr);
}

}  // namespace project_tree_ui_test
}  // namespace qv::gui::panels::tree
