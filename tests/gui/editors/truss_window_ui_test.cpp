// The truss window in the headless harness: Generate with the defaults, fields that invalidate the
// geometry, the panel field's clamps and even counts, the style combo and Cancel.

#include "support/harness.hpp"

#include "gui/editors/editor_common.hpp"
#include "gui/editors/truss_window.hpp"
#include "gui/state/messages.hpp"

#include <gtest/gtest.h>

namespace qv::gui::editors::truss_window {
namespace truss_window_ui_test {

using gui::testing::UiHarness;
using tools::truss_gen::TrussStyle;

struct TrussWindowUi : ::testing::Test {
    UiHarness ui;
    std::optional<TrussWindowState> window = TrussWindowState{};
    Model model;
    ToolState tools;
    Selection selection;
    Messages messages;
    ViewState view;

    TrussWindowUi() {
        ui.set_ui([this] { host(window, LengthUnit::M, model, tools, selection, messages, view); });
        ui.run_frames(3);
    }
    void type(std::string_view field, std::string_view text) {
        ASSERT_TRUE(ui.enter_text(field, text)) << field;
    }
    // The panel field is the toolkit's own drag field: a double click opens its text entry. The
    // pause keeps it from pairing with the clicks of the entry before.
    void type_panels(std::string_view text) {
        ui.run_frames(30);
        ASSERT_TRUE(ui.double_click("truss_panels"));
        ui.run_frames(2);
        ui.tap_key(Key::A, {.ctrl = true});
        ui.tap_key(Key::Backspace);
        ui.type_text(text);
        ui.frame();
        ui.tap_key(Key::Enter);
        ui.frame();
    }
    void pick_style(TrussStyle style) {
        ASSERT_TRUE(ui.click(std::string(tools::truss_gen::style_label(window->style))));
        ui.frame();  // the list shows from the next frame on
        ASSERT_TRUE(ui.click(std::string(tools::truss_gen::style_label(style))));
        ASSERT_EQ(window->style, style);
    }
};

TEST_F(TrussWindowUi, GenerateWithTheDefaultsInsertsTheTrussAndCloses) {
    EXPECT_TRUE(ui.widget(generate_caption()).enabled);
    EXPECT_TRUE(ui.widget(cancel_caption()).enabled);
    EXPECT_TRUE(ui.widget("Add pinned + roller supports").selected);
    ASSERT_TRUE(ui.click(generate_caption()));
    EXPECT_FALSE(window);
    EXPECT_EQ(model.nodes().size(), 14u);
    EXPECT_EQ(model.members().size(), 25u);
    EXPECT_EQ(model.supports().size(), 2u);
    EXPECT_EQ(messages.entries().back().text,
              "Generated Pratt (parallel chords) truss: 14 nodes, 25 members.");
    EXPECT_EQ(selection.items.size(), 14u + 25u);
}

TEST_F(TrussWindowUi, InvalidSizesDisableGenerateAndTypedUnitsConvert) {
    struct Case {
        const char* field;
        const char* text;
    };
    for (const Case c : {Case{"truss_span", "0"}, Case{"truss_height", "-1"}, Case{"truss_span", "0.0001"}}) {
        window = TrussWindowState{};
        ui.run_frames(2);
        type(c.field, c.text);
        EXPECT_FALSE(ui.widget(generate_caption()).enabled) << c.field << " " << c.text;
        EXPECT_TRUE(ui.click(generate_caption()));  // clicked while disabled: nothing happens
        EXPECT_TRUE(window);
        EXPECT_TRUE(model.nodes().empty());
    }
    // A length with its own unit is converted; text that is no length changes nothing.
    window = TrussWindowState{};
    ui.run_frames(2);
    type("truss_span", "900 cm");
    EXPECT_EQ(window->span, 9.0);
    type("truss_span", "3 kN");
    EXPECT_EQ(window->span, 9.0);
    type("truss_origin_x", "-250mm");
    EXPECT_EQ(window->origin_x, -0.25);
    EXPECT_TRUE(ui.widget(generate_caption()).enabled);
}

TEST_F(TrussWindowUi, PanelsClampAndRoundUpToEvenForArchedStyles) {
    pick_style(TrussStyle::Bowstring);
    type_panels("5");
    EXPECT_EQ(window->panels, 6u);
    type_panels("41");
    EXPECT_EQ(window->panels, 40u);
    type_panels("1");
    EXPECT_EQ(window->panels, 2u);
    // Parallel chords take an odd count; choosing the bowstring afterwards keeps the 5 in the
    // field, and the generator then uses 6.
    pick_style(TrussStyle::Pratt);
    type_panels("5");
    EXPECT_EQ(window->panels, 5u);
    pick_style(TrussStyle::Bowstring);
    EXPECT_EQ(window->panels, 5u);
}

TEST_F(TrussWindowUi, ConnectionsComboAndCancel) {
    ASSERT_TRUE(ui.click("Pin-jointed truss (all pinned)"));
    ui.frame();  // the list shows from the next frame on
    ASSERT_TRUE(ui.click("Rigid frame (all rigid)"));
    EXPECT_EQ(window->connections, tools::truss_gen::TrussConnections::RigidFrame);
    ASSERT_TRUE(ui.click("Add pinned + roller supports"));
    EXPECT_FALSE(window->add_supports);
    ASSERT_TRUE(ui.click(cancel_caption()));
    EXPECT_FALSE(window);
    EXPECT_TRUE(model.nodes().empty());
    EXPECT_TRUE(messages.entries().empty());
}

}  // namespace truss_window_ui_test
}  // namespace qv::gui::editors::truss_window
