// The load combination editor in the headless harness: Add case and typed factors, a case chosen
// twice, OK and Cancel, the sway field in the display unit, and the host closing the editor of a
// deleted combination.

#include "support/harness.hpp"

#include "gui/editors/editor_common.hpp"
#include "gui/editors/editor_windows_ui.hpp"
#include "gui/shell/icons.hpp"

#include "editor_fixtures.hpp"

#include <gtest/gtest.h>

namespace qv::gui::editors {
namespace combination_editor_ui_test {

using gui::testing::UiHarness;
using test::check;
using test::last;

// Holds the state that a host would own. Tests change it directly between frames and read the
// results from the same members.
struct CombinationEditorUi : test::EditorTest {
    UiHarness ui;
    Model model;
    SectionColors colors;
    DisplayUnits units;  // rotation in mrad
    Messages messages;
    EditorWindows windows;

    CombinationEditorUi() {
        // The callback captures this and reads the members anew on each frame, so a change to
        // windows or units shows with the next frame drawn.
        ui.set_ui([this] { show_editor_windows(windows, model, colors, units, messages); });
        for (const auto& [id, name] : {std::pair{1u, "Dead"}, std::pair{2u, "Live"}}) {
            LoadCase c;
            c.id = LoadCaseId{id};
            c.name = name;
            EXPECT_TRUE(model.add_load_case(c));
        }
    }
    // Valid while the window is open; after OK or Cancel windows.combination is empty and must not
    // be dereferenced.
    CombinationEditor& editor() { return *windows.combination; }
    // The extra frame redraws the window with the result of the click, so that the next lookup
    // finds the new rows and states. A failed ASSERT leaves this helper, not the test that called
    // it.
    void click(std::string_view label) {
        ASSERT_TRUE(ui.click(label)) << label;
        ui.frame();
    }
    void type(std::string_view field, std::string_view text) {
        ASSERT_TRUE(ui.enter_text(field, text)) << field;
    }
    // Widgets are found by their full caption, which here includes the icon's glyph.
    static std::string add_case() { return icons::with_icon(Icon::Plus, "Add case"); }
};

TEST_F(CombinationEditorUi, TwoCasesWithTheirFactorsStoredOnOk) {
    // Occupies id 4, so the new combination is named and stored under 5.
    check(model.add_load_combination(LoadCombination{LoadCombinationId{4}, "SLS", std::nullopt, {}, 0.0}));
    open_combination_editor(windows, model, std::nullopt);
    ui.run_frames(3);
    EXPECT_EQ(editor().name, "Combination 5");
    EXPECT_FALSE(ui.widget(ok_caption()).enabled);  // no terms yet
    click(add_case());
    click(add_case());
    EXPECT_FALSE(ui.widget(add_case()).enabled);  // both cases used
    ASSERT_EQ(editor().factors.size(), 2u);
    // The number in the field's name is the row, counted from 0, not the case id.
    type("combination_factor_0", "1.35");
    type("combination_factor_1", "1.5");
    // Stored in rad: 5 mrad becomes 0.005.
    type("combination_sway", "5");  // mrad
    type("Name", " ULS ");
    ASSERT_TRUE(ui.click(ok_caption()));
    // The click alone stores and closes; no further frame is needed before looking at the model.
    EXPECT_FALSE(windows.combination);
    const LoadCombination& stored = model.load_combinations().at(LoadCombinationId{5});
    EXPECT_EQ(stored.name, "ULS");
    EXPECT_EQ(stored.factors, (std::vector<CombinationFactor>{{LoadCaseId{1}, 1.35}, {LoadCaseId{2}, 1.5}}));
    EXPECT_DOUBLE_EQ(stored.sway_imperfection, 0.005);
    EXPECT_EQ(last(messages), (Message{"Load combination 5 \"ULS\" saved.", Severity::Info}));
}

TEST_F(CombinationEditorUi, ACaseChosenTwiceBlocksOkUntilChangedBack) {
    open_combination_editor(windows, model, std::nullopt);
    ui.run_frames(3);
    click(add_case());
    click(add_case());
    // The row shows its case as a closed box with this text, and clicking it opens the list.
    click("2  Live");  // the second row's case
    const auto entries = ui.recorder().find_all("1  Dead");
    ASSERT_EQ(entries.size(), 2u);  // the first row's closed box, then the open list's entry
    // Found widgets come in drawing order, so the entry of the open list is the last one. Clicking
    // by label could hit the first row's box instead.
    ASSERT_TRUE(ui.click_at(entries.back()->rect.center()));
    ui.frame();
    // The table accepts the repeated case; the checks, not the list, are what hold back OK.
    EXPECT_EQ(editor().factors[1].load_case_id, LoadCaseId{1});
    EXPECT_EQ(editor().validate(model), std::vector<std::string>{"load case 1 is listed more than once"});
    EXPECT_FALSE(ui.widget(ok_caption()).enabled);
    EXPECT_TRUE(ui.widget(add_case()).enabled);  // case 2 is free again
    // click reports that the widget was found, not that it acted, hence true for a disabled
    // button.
    ASSERT_TRUE(ui.click(ok_caption()));         // disabled: nothing happens
    EXPECT_TRUE(windows.combination);
    EXPECT_TRUE(model.load_combinations().empty());

    // The row's remove button takes the repeated term away.
    const auto removes = ui.recorder().find_all(icons::glyph_text(Icon::Trash2));
    ASSERT_EQ(removes.size(), 2u);
    // The last button belongs to the second row, the one that repeats case 1.
    ASSERT_TRUE(ui.click_at(removes.back()->rect.center()));
    ui.frame();
    EXPECT_EQ(editor().factors, (std::vector<CombinationFactor>{{LoadCaseId{1}, 1.0}}));
    EXPECT_TRUE(ui.widget(ok_caption()).enabled);
    click(cancel_caption());
    EXPECT_FALSE(windows.combination);
    EXPECT_TRUE(model.load_combinations().empty());
    // Cancel closes without storing and without a message.
    EXPECT_EQ(messages.size(), 0u);
}

TEST_F(CombinationEditorUi, AnOpenedCombinationShowsItsMissingCaseAndClosesWhenDeleted) {
    // The model itself accepts a term on the missing case 9, so the editor has to cope with one
    // when it opens.
    check(model.add_load_combination(LoadCombination{
        LoadCombinationId{2}, "ULS", std::nullopt, {{LoadCaseId{1}, 1.35}, {LoadCaseId{9}, 1.5}}, 0.004}));
    open_combination_editor(windows, model, LoadCombinationId{2});
    // The unknown id must also leave the window already open for combination 2 alone.
    open_combination_editor(windows, model, LoadCombinationId{7});  // no such combination: nothing
    ui.run_frames(3);
    ASSERT_TRUE(windows.combination);
    EXPECT_EQ(editor().mode, EditorMode<LoadCombinationId>::edit(LoadCombinationId{2}));
    EXPECT_NE(ui.find("9 (missing)"), nullptr);
    EXPECT_FALSE(ui.widget(ok_caption()).enabled);
    EXPECT_EQ(editor().validate(model), std::vector<std::string>{"load case 9 does not exist"});

    ASSERT_TRUE(model.remove_load_combination(LoadCombinationId{2}));
    // Deleting from the model does not close the window by itself; the host has to make this call.
    windows.close_orphans(model);
    EXPECT_FALSE(windows.combination);
}

}  // namespace combination_editor_ui_test
}  // namespace qv::gui::editors
