// The Highlights body in the headless GUI harness: navigation, Pin and "Show it" by label, and
// the button preview of the settings window.

#include "gui/results/result_highlights_ui.hpp"
#include "gui/results/button_preview_ui.hpp"

#include "fixtures.hpp"
#include "gui/shell/icons.hpp"
#include "support/harness.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

namespace qv::gui::result_highlights {
namespace result_highlights_ui_test {

using namespace qv::results_fixtures;
using gui::testing::UiHarness;

TEST(HighlightsUi, NavigationPinAndShowIt) {
    Model model = two_support_beam();
    // With the factor 1.35 the mid-span moment is 27 kN·m against 20 for the load case alone, so
    // the case on show does not govern and "Show it" appears.
    add_combination(model, 1, "ULS", {{LoadCaseId{1}, 1.35}});
    const analysis::AnalysisResults results = solve(model);
    ASSERT_EQ(results.combinations.size(), 1u);
    const analysis::CaseResults& shown = results.load_cases.at(LoadCaseId{1});
    HighlightDeck deck{6, true};  // read as the moment
    std::set<HighlightKind> pinned;
    ResultsViewSettings view;
    CaptionCache cache;
    std::optional<analysis::AnalysisTarget> target;
    // Declared after all that the drawing lambda captures by reference, so the harness is
    // destroyed before those objects.
    UiHarness ui;
    ui.set_ui(gui::testing::in_window([&] {
        // The body runs in each frame and returns a target only on a click; storing it
        // conditionally keeps later frames from erasing it.
        if (const auto t = show(shown, model, {}, &results, deck, pinned, view, cache)) target = t;
    }));
    ui.run_frames(2);
    // 6 % 5 = 1, written back to the deck while drawing.
    EXPECT_EQ(deck.index, 1u);
    // The combination (1.35 × G) governs: "Show it" switches to it.
    ASSERT_TRUE(ui.click("Show it"));
    EXPECT_EQ(target, analysis::AnalysisTarget::combination(LoadCombinationId{1}));
    EXPECT_NE(ui.widget("Show it").tooltip.find(" at x = "), std::string::npos);  // where it occurs

    ASSERT_TRUE(ui.click("Next highlight"));
    EXPECT_EQ(deck.index, 2u);
    EXPECT_EQ(view.diagram_kind, kDiagramShear);
    EXPECT_FALSE(view.show_deformed);
    // Two steps back lead from the shear (2) over the moment (1) to the deflection (0), which
    // switches the deformed shape on.
    ASSERT_TRUE(ui.click("Previous highlight"));
    ASSERT_TRUE(ui.click("Previous highlight"));
    EXPECT_EQ(deck.index, 0u);
    EXPECT_TRUE(view.show_deformed);

    const std::string pin = icons::with_icon(Icon::Pin, "Pin");
    ASSERT_TRUE(ui.click(pin));
    EXPECT_EQ(pinned, (std::set<HighlightKind>{HighlightKind::Deflection}));
    // One more frame draws the button with the updated set before its selected state is read.
    ui.run_frames(1);
    EXPECT_TRUE(ui.widget(pin).selected);
    ASSERT_TRUE(ui.click(pin));
    EXPECT_TRUE(pinned.empty());
}

TEST(ButtonPreviewUi, OneButtonOfEachToneAndClicksChangeNothing) {
    UiHarness ui;
    ui.set_ui(gui::testing::in_window([] { settings::button_preview(); }));
    ui.run_frames(2);
    const RecordedWidget primary = ui.widget("Primary");
    const RecordedWidget secondary = ui.widget("Secondary");
    EXPECT_TRUE(primary.enabled);
    EXPECT_TRUE(secondary.enabled);
    // Strictly less means the two buttons neither touch nor overlap.
    EXPECT_LT(primary.rect.max.x, secondary.rect.min.x);  // left to right on one row
    EXPECT_EQ(primary.rect.min.y, secondary.rect.min.y);
    EXPECT_NE(primary.fill, secondary.fill);
    EXPECT_TRUE(ui.click("Primary"));
    EXPECT_TRUE(ui.click("Secondary"));
}

}  // namespace result_highlights_ui_test
}  // namespace qv::gui::result_highlights
