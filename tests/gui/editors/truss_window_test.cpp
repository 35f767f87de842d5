// The truss window without the toolkit: the panel rule, the preview's fit and painting, and what
// the host does with each result.

#include "gui/editors/truss_window.hpp"

#include "gui/shell/recording_painter.hpp"
#include "gui/state/messages.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace qv::gui::editors::truss_window {
namespace truss_window_test {

using tools::truss_gen::TrussStyle;

// Tests the truss window's logic as plain functions, with no toolkit running. The window state
// doubles as the generator's parameters: truss_geometry turns it into nodes and members,
// fit_preview maps those to the screen, and paint_preview draws them into a painter that records
// its calls. The TrussHost tests then pass a window result to handle_result and look at what it
// did to the window, the model, the messages and the views.
TEST(TrussWindow, FreshStateHoldsTheMenuDefaults) {
    const TrussWindowState s{};
    EXPECT_EQ(s.origin_x, 0.0);
    EXPECT_EQ(s.origin_y, 0.0);
    EXPECT_EQ(s.span, 12.0);
    EXPECT_EQ(s.height, 2.0);
    EXPECT_EQ(s.panels, 6u);
    EXPECT_EQ(s.style, TrussStyle::Pratt);
    EXPECT_EQ(s.connections, tools::truss_gen::TrussConnections::PinJointed);
    EXPECT_TRUE(s.add_supports);
    EXPECT_EQ(style_choices(),
              (std::vector<std::string>{"Pratt (parallel chords)", "Howe (parallel chords)",
                                        "Warren (zig-zag)", "Warren (with verticals)", "Pitched Pratt (roof)",
                                        "Pitched Howe (roof)", "Bowstring (arched top)"}));
    EXPECT_EQ(connection_choices(),
              (std::vector<std::string>{"Pin-jointed truss (all pinned)", "Continuous chords + pinned web",
                                        "Rigid frame (all rigid)"}));
}

// Panels are held to 2 to 40, and the pitched and bowstring styles also need an even count; the
// others keep an odd one. Clamping has to come before rounding: the largest 64-bit value is odd,
// so adding one first would wrap to 0 and end as 2, not 40. Rounding cannot then leave the range,
// since 39 becomes 40.
TEST(TrussWindow, EditedPanelsClampAndRoundUpToEvenForRoofsAndArches) {
    struct Case {
        std::uint64_t typed;
        TrussStyle style;
        std::uint64_t stored;
    };
    const Case cases[] = {
        {5, TrussStyle::Bowstring, 6},
        {41, TrussStyle::Bowstring, 40},
        {39, TrussStyle::PitchedPratt, 40},
        {1, TrussStyle::PitchedHowe, 2},
        {6, TrussStyle::PitchedHowe, 6},
        {5, TrussStyle::Pratt, 5},
        {0, TrussStyle::Warren, 2},
        {41, TrussStyle::Howe, 40},
        {3, TrussStyle::WarrenVerticals, 3},
        {std::numeric_limits<std::uint64_t>::max(), TrussStyle::Bowstring, 40},
    };
    for (const Case& c : cases)
        EXPECT_EQ(edited_panels(c.typed, c.style), c.stored) << c.typed << " " << static_cast<int>(c.style);
}

TEST(TrussWindow, PreviewColoursOfBothThemes) {
    const Color text = Color::hex(0x14181f);
    const PreviewColors light =
        preview_colors(false, text, Color::hex(0xffffff), {1.0f, Color::hex(0x000000)});
    // Differs from the light call only in the flag, so the differences in chord and support colour
    // come from the theme alone.
    const PreviewColors dark = preview_colors(true, text, Color::hex(0xffffff), {1.0f, Color::hex(0x000000)});
    EXPECT_EQ(light.chord, Color::hex(0x2563eb));
    EXPECT_EQ(dark.chord, Color::hex(0x60a5fa));
    EXPECT_EQ(light.support, Color::hex(0x059669));
    EXPECT_EQ(dark.support, Color::hex(0x34d399));
    // Every channel at 85 %, rounded: 0x14 → 17, 0x18 → 20, 0x1f → 26, 255 → 217.
    EXPECT_EQ(light.web, Color::premultiplied(17, 20, 26, 217));
    EXPECT_EQ(light.node, text);
}

TEST(TrussWindow, PreviewFitScalesByTheTighterSideAndCentres) {
    const Rect area = Rect::from_min_size({100.0f, 50.0f}, {360.0f, 140.0f});
    // The area runs from (100, 50) to (460, 190). A margin of 26 on each side leaves this box of
    // 308 × 88, the source of the numbers in the scales below.
    const Rect inner{{126.0f, 76.0f}, {434.0f, 164.0f}};
    struct Case {
        const char* name;
        double span, height;
        double scale;
    };
    // The scale is the smaller of 308 / span and 88 / height. The defaults give 25.7 against 44,
    // so the width decides; the tall case gives 154 against 8.8, so the height does.
    const Case cases[] = {
        {"defaults, width-bound", 12.0, 2.0, 308.0 / 12.0},
        {"very flat, width-bound", 100.0, 0.5, 308.0 / 100.0},
        {"tall, height-bound", 2.0, 10.0, 88.0 / 10.0},
    };
    for (const Case& c : cases) {
        TrussWindowState p;
        p.span = c.span;
        p.height = c.height;
        // An origin away from zero shows that the fit centres on the truss's own box, not on the
        // model's origin.
        p.origin_x = -3.0;
        p.origin_y = 7.0;
        const auto g = tools::truss_gen::truss_geometry(p);
        ASSERT_TRUE(g);
        const PreviewFit fit = fit_preview(*g, area);
        EXPECT_NEAR(fit.scale, c.scale, 1e-12) << c.name;
        EXPECT_EQ(fit.to_screen({-3.0 + c.span / 2, 7.0 + c.height / 2}), inner.center()) << c.name;
        // The bottom chord's left end: y grows upwards on the model, downwards on screen.
        const Vec2 left = fit.to_screen(g->nodes.front());
        EXPECT_GT(left.y, inner.center().y) << c.name;
        // Exact comparison works here because the table computes the width-bound scale with the
        // same division.
        if (c.scale == 308.0 / c.span) {
            EXPECT_NEAR(left.x, inner.min.x, 1e-3) << c.name;
            // The bottom chord's nodes come first and fill half the list, so this index is its
            // right end: 14 nodes give index 6. The tolerance is wide because screen coordinates
            // are floats.
            EXPECT_NEAR(fit.to_screen(g->nodes[g->nodes.size() / 2 - 1]).x, inner.max.x, 1e-3) << c.name;
        } else {
            // When the height decides, the truss touches the lower edge of the box and its ends
            // stay clear of the sides.
            EXPECT_NEAR(left.y, inner.max.y, 1e-3) << c.name;
        }
    }
}

TEST(TrussWindow, PreviewFitOfACollapsedBoxStaysFinite) {
    tools::truss_gen::TrussGeometry g;
    // Two nodes at one point make a box of no size, which would mean a division by zero.
    g.nodes = {{2.0, 3.0}, {2.0, 3.0}};
    const Rect area = Rect::from_min_size({0.0f, 0.0f}, {360.0f, 140.0f});
    const PreviewFit fit = fit_preview(g, area);
    // Each extent is taken as at least 1e-6, so the scale is large but finite, and the smaller
    // side of 88 sets it.
    EXPECT_NEAR(fit.scale, 88.0 / 1e-6, 1e-3);
    EXPECT_EQ(fit.to_screen({2.0, 3.0}), area.center());
    // A drawing area narrower than its margins draws onto its centre.
    const Rect tiny = Rect::from_min_size({0.0f, 0.0f}, {20.0f, 140.0f});
    // A width of 20 less two margins of 26 is negative. The usable width stops at 0, which keeps
    // the scale from turning negative and mirroring the truss.
    EXPECT_EQ(fit_preview(g, tiny).scale, 0.0);
}

// The recorded order is the drawing order, and later calls cover earlier ones, so the positions in
// the list are part of what is checked.
TEST(TrussWindow, PreviewPaintsBackgroundMembersSupportsThenNodes) {
    const PreviewColors colors =
        preview_colors(false, Color::hex(0x14181f), Color::hex(0xf1f5f9), {1.0f, Color::hex(0xcbd5e1)});
    const Rect area = Rect::from_min_size({0.0f, 0.0f}, {360.0f, 140.0f});
    for (const bool supports : {true, false}) {
        TrussWindowState p;
        p.add_supports = supports;
        const auto g = tools::truss_gen::truss_geometry(p);
        ASSERT_TRUE(g);
        RecordingPainter painter;
        paint_preview(painter, area, *g, supports, colors);
        const auto& calls = painter.calls();
        ASSERT_FALSE(calls.empty());
        const auto* background = std::get_if<paint::RoundedRect>(&calls.front());
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->rect, area);
        EXPECT_EQ(background->corner_radius, 4.0f);
        EXPECT_EQ(background->fill, colors.background);

        // The 25 members come first, in geometry order: 12 chords, 13 web members.
        const PreviewFit fit = fit_preview(*g, area);
        for (std::size_t i = 0; i < g->members.size(); ++i) {
            // Call 0 is the background, so member i is call 1 + i.
            const auto* line = std::get_if<paint::Line>(&calls[1 + i]);
            ASSERT_NE(line, nullptr) << i;
            const auto& m = g->members[i];
            EXPECT_EQ(line->a, fit.to_screen(g->nodes[m.start]));
            EXPECT_EQ(line->b, fit.to_screen(g->nodes[m.end]));
            EXPECT_EQ(line->stroke, m.chord ? (Stroke{2.2f, colors.chord}) : (Stroke{1.3f, colors.web})) << i;
        }
        // The supports only when asked for, in green; the nodes last as dots.
        std::size_t green = 0;
        // Starts after the background and the members, leaving only supports and nodes to examine.
        for (std::size_t i = 1 + g->members.size(); i < calls.size(); ++i) {
            std::visit(
                [&](const auto& call) {
                    using T = std::decay_t<decltype(call)>;
                    // The lambda is compiled for every kind of recorded call, so the stroke is
                    // read only in the branch for the two kinds tested here.
                    if constexpr (std::is_same_v<T, paint::Line> || std::is_same_v<T, paint::Polyline>)
                        green += call.stroke.color == colors.support;
                },
                calls[i]);
        }
        EXPECT_EQ(green > 0, supports);
        const auto dots = painter.calls_of<paint::Circle>();
        std::size_t node_dots = 0;
        // Filled state, radius and colour together pick out the node dots, so a circle drawn for
        // another purpose is not counted.
        for (const auto& c : dots) node_dots += c.filled && c.radius == 2.5f && c.fill == colors.node;
        EXPECT_EQ(node_dots, 14u);
        const auto* last = std::get_if<paint::Circle>(&calls.back());
        ASSERT_NE(last, nullptr);
        // The very last call is the last node's dot, so nothing is painted over the nodes.
        EXPECT_EQ(last->center, fit.to_screen(g->nodes.back()));
    }
}

TEST(TrussWindow, SummaryCountsThePreviewedGeometry) {
    const auto g = tools::truss_gen::truss_geometry(TrussWindowState{});
    ASSERT_TRUE(g);
    EXPECT_EQ(summary_text(*g), "14 nodes, 25 members");
}

// Holds everything handle_result may change. Each test gets a new fixture, so it starts with an
// open window at the defaults and an empty model.
class TrussHost : public ::testing::Test {
protected:
    // The close button is passed apart from the result, because it can be pressed in a frame whose
    // result is None.
    void handle(TrussWindowResult result, bool close_pressed = false) {
        handle_result(window, result, close_pressed, model, tools, selection, messages, view);
    }
    // An empty optional means the window is closed.
    std::optional<TrussWindowState> window = TrussWindowState{};
    Model model;
    ToolState tools;
    Selection selection;
    Messages messages;
    ViewState view;
};

TEST_F(TrussHost, NothingKeepsTheWindowUnlessItsCloseButtonWasPressed) {
    window->span = 7.0;
    handle(TrussWindowResult::None);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->span, 7.0);
    handle(TrussWindowResult::None, true);
    EXPECT_FALSE(window);
    // Opened again because the close button has just emptied it; otherwise the Cancel check would
    // pass without testing anything.
    window = TrussWindowState{};
    handle(TrussWindowResult::Cancel);
    EXPECT_FALSE(window);
    // Neither way of closing may leave a trace in the model or the messages.
    EXPECT_TRUE(model.nodes().empty());
    EXPECT_TRUE(messages.entries().empty());
}

TEST_F(TrussHost, GeneratingIntoAnEmptyModelClosesAndFitsBothViews) {
    // Both flags are cleared first, so finding them set afterwards proves that this call set them.
    view.fit_pending = false;
    view.view3d.fit_pending = false;
    handle(TrussWindowResult::Generate);
    EXPECT_FALSE(window);
    EXPECT_EQ(model.nodes().size(), 14u);
    EXPECT_EQ(model.members().size(), 25u);
    EXPECT_TRUE(view.fit_pending);
    EXPECT_TRUE(view.view3d.fit_pending);
    ASSERT_FALSE(messages.entries().empty());
    EXPECT_EQ(messages.entries().back().text,
              "Generated Pratt (parallel chords) truss: 14 nodes, 25 members.");

    // A second truss beside the first leaves both views where they are.
    view.fit_pending = false;
    view.view3d.fit_pending = false;
    window = TrussWindowState{};
    // The first truss spans 0 to 12, so one starting at 20 shares no node with it and the count
    // doubles to 28.
    window->origin_x = 20.0;
    handle(TrussWindowResult::Generate);
    EXPECT_FALSE(window);
    EXPECT_EQ(model.nodes().size(), 28u);
    // The model already held a truss before this run, so the views are not asked to fit again.
    EXPECT_FALSE(view.fit_pending);
    EXPECT_FALSE(view.view3d.fit_pending);
}

TEST_F(TrussHost, ARefusedGenerationKeepsTheWindowAndWarns) {
    // Valid parameters whose far nodes overflow to infinity: the node refusal ends the run.
    window->origin_x = 1.5e308;
    window->span = 1.5e308;
    // A copy to compare with afterwards: a refusal must keep every entered value as well as the
    // open window.
    const TrussWindowState asked = *window;
    handle(TrussWindowResult::Generate);
    ASSERT_TRUE(window);
    EXPECT_EQ(*window, asked);
    ASSERT_FALSE(messages.entries().empty());
    EXPECT_EQ(messages.entries().back().severity, Severity::Warning);
}

}  // namespace truss_window_test
}  // namespace qv::gui::editors::truss_window
