/*
 * Checks the elastic buckling panel as plain data, without drawing anything. A slot, the model's
 * current revision and the chosen mode go into buckling_panel, and the tests read the texts, tones
 * and selector items of the view that comes back. That view then goes to choose_mode, which turns
 * a clicked item into the next choice. Handmade results pin down states and number formats, while
 * two solved models check that real runs lead to the same kind of panel.
 */
#include "gui/results/buckling_view.hpp"

#include "fixtures.hpp"

#include <gtest/gtest.h>

namespace qv::results_view {
namespace buckling_view_test {

using namespace qv::results_fixtures;

// Flattens the selector into one string per item and marks a selected item with " *", so one
// comparison covers order, text and selection.
std::vector<std::string> labels(const BucklingPanelView& view) {
    std::vector<std::string> out;
    for (const ModeItem& item : view.selector) out.push_back(item.label + (item.selected ? " *" : ""));
    return out;
}

// Fills in what the panel's texts are made of: the target, the parts per member and one critical
// factor per mode. The shapes stay empty.
buckling::BucklingResults handmade(std::vector<double> alphas) {
    buckling::BucklingResults results;
    results.target = analysis::AnalysisTarget::combination(LoadCombinationId{12});
    results.parts_per_member = 4;
    for (const double alpha : alphas) results.modes.push_back({alpha, {}, {}, 0.0});
    return results;
}

analysis::AnalysisError failure() { return analysis::AnalysisError{analysis::AnalysisError::ModelInvalid{}}; }

TEST(BucklingView, StatesOfTheSlot) {
    // The results and the error are named locals because a slot refers to them by pointer; they
    // have to outlive the cases below.
    const buckling::BucklingResults results = handmade({2.5, 12.3456});
    const analysis::AnalysisError error = failure();
    struct Case {
        const char* name;
        BucklingSlot slot;
        bool visible;
        std::optional<std::string> message;
        TextTone tone;
        std::size_t selector;
    };
    // The panel is built for revision 9. A failure of revision 8 hides the panel, whereas results
    // of revision 7 keep it visible with a warning in place of the modes. Current results give
    // three selector items: the static result and the two modes.
    const Case cases[] = {
        {"none", BucklingSlot::none(), false, std::nullopt, TextTone::Normal, 0},
        {"failed earlier", BucklingSlot::failed(error, 8), false, std::nullopt, TextTone::Normal, 0},
        {"failed now", BucklingSlot::failed(error, 9), true, "Elastic buckling failed: " + error.display(),
         TextTone::Error, 0},
        {"stale", BucklingSlot::done(results, 7), true,
         "Buckling modes are out of date: the model changed. Run elastic buckling again.", TextTone::Warning,
         0},
        {"current", BucklingSlot::done(results, 9), true, std::nullopt, TextTone::Normal, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BucklingPanelView view = buckling_panel(c.slot, 9, std::nullopt);
        EXPECT_EQ(view.visible, c.visible);
        EXPECT_EQ(view.title, c.visible ? "Elastic buckling" : "");
        EXPECT_EQ(view.message, c.message);
        EXPECT_EQ(view.message_tone, c.tone);
        EXPECT_EQ(view.selector.size(), c.selector);
        // Summary and note come and go with the selector, so a message about a failure or stale
        // results stands without them.
        EXPECT_EQ(view.summary.has_value(), c.selector > 0);
        EXPECT_EQ(view.note.has_value(), c.selector > 0);
    }
}

TEST(BucklingView, ListsTheModesWithFourSignificantDigits) {
    // The factors cover rounding at several magnitudes: 12.3456 becomes 12.35, 1234.5678 loses its
    // decimals, 0.000123456 keeps its leading zeros, and 2.5 is not padded to four digits.
    const buckling::BucklingResults results = handmade({2.5, 12.3456, 1234.5678, 0.000123456});
    const BucklingSlot slot = BucklingSlot::done(results, 3);
    // The chosen mode counts from 0 and leaves out the static result, so choice 1 is "Mode 2", the
    // selector's item 2.
    BucklingPanelView view = buckling_panel(slot, 3, 1);
    EXPECT_EQ(view.summary, "Critical load factors of load combination 12 (4 parts per member):");
    EXPECT_EQ(view.no_compression, std::nullopt);
    EXPECT_EQ(labels(view),
              (std::vector<std::string>{"Static result", "Mode 1: α_cr = 2.5", "Mode 2: α_cr = 12.35 *",
                                        "Mode 3: α_cr = 1235", "Mode 4: α_cr = 0.0001235"}));
    EXPECT_EQ(view.note,
              "Mode shapes are normalized (largest translation 1) and dimensionless; they belong to the "
              "perfect structure.");
    // Clicks: another item chooses it, the chosen one keeps it.
    EXPECT_EQ(choose_mode(view, 0, 1), std::nullopt);
    // The arguments are the view, the clicked item and the present choice. Item 0 clears the
    // choice and item 1 maps to mode index 0. Item 9 lies past the five items, so the present
    // choice 1 stays.
    EXPECT_EQ(choose_mode(view, 1, 1), BucklingModeChoice{0});
    EXPECT_EQ(choose_mode(view, 2, 1), BucklingModeChoice{1});
    EXPECT_EQ(choose_mode(view, 9, 1), BucklingModeChoice{1});
    view = buckling_panel(slot, 3, std::nullopt);
    EXPECT_TRUE(view.selector[0].selected);
    // A chosen index past the list selects nothing; the views fall back on their own.
    view = buckling_panel(slot, 3, 7);
    for (const ModeItem& item : view.selector) EXPECT_FALSE(item.selected);
}

TEST(BucklingView, RunsOfSolvedModels) {
    // Without compression: the summary, the no-compression line and only the static result.
    const Model beam = two_support_beam();
    // A run that finds no compression still succeeds. With its list of modes empty, the choice 0
    // passed below is already past the end, which is why "Static result" carries no selection
    // mark.
    const auto bent = buckling::run(beam, analysis::AnalysisTarget::load_case(LoadCaseId{1}), 3);
    ASSERT_TRUE(bent) << bent.error().display();
    BucklingPanelView view = buckling_panel(BucklingSlot::done(*bent, beam.revision()), beam.revision(), 0);
    EXPECT_EQ(view.summary, "Critical load factors of load case 1 (4 parts per member):");
    EXPECT_EQ(view.no_compression, "No critical load factor: no member is in compression.");
    EXPECT_EQ(labels(view), (std::vector<std::string>{"Static result"}));

    // A cantilever column 3 m under a 100 kN tip load: π²EI / (4L²P) = 38.38.
    Model column;
    add_steel(column);
    add_node(column, 1, 0.0, 0.0);
    add_node(column, 2, 0.0, 3.0);
    add_member(column, 1, 1, 2);
    Support fixed;
    // The rotation has to be held as well: with a free top, the fixed base gives the buckling
    // length 2L = 6 m, hence the 4L² = 36 m² in the formula. A hinged base would leave a
    // mechanism.
    fixed.ux = fixed.uy = fixed.rz = true;
    column.set_support(NodeId{1}, fixed);
    add_case(column, 1, "P");
    add_nodal_load(column, 1, 2, 0.0, -100000.0);
    const auto run = buckling::run(column, analysis::AnalysisTarget::load_case(LoadCaseId{1}), 2);
    ASSERT_TRUE(run) << run.error().display();
    ASSERT_FALSE(run->modes.empty());
    view = buckling_panel(BucklingSlot::done(*run, column.revision()), column.revision(), 0);
    // Stops here if the first mode is missing, since the next lines index item 1.
    ASSERT_GE(view.selector.size(), 2u);
    EXPECT_EQ(view.selector[1].label, "Mode 1: α_cr = 38.38");
    EXPECT_TRUE(view.selector[1].selected);
}

TEST(BucklingView, ToneColours) {
    struct Case {
        TextTone tone;
        bool dark;
        std::optional<RgbColor> colour;
    };
    // Warning and Error have one shade for dark and another for light backgrounds; Normal yields
    // no colour.
    const Case cases[] = {
        {TextTone::Warning, true, RgbColor{0xfb, 0xbf, 0x24}},
        {TextTone::Warning, false, RgbColor{0xb4, 0x53, 0x09}},
        {TextTone::Error, true, RgbColor{0xf8, 0x71, 0x71}},
        {TextTone::Error, false, RgbColor{0xb9, 0x1c, 0x1c}},
        {TextTone::Normal, true, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(tone_color(c.tone, c.dark), c.colour);
}

}  // namespace buckling_view_test
}  // namespace qv::results_view
