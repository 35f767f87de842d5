// The support tool's choices on the tool state: presets, Custom's starting restraints, the angle
// with its quarter turns, Remove, and which of them make the support tool active.

#include "gui/tools/support_options.hpp"

#include "gui/tools/canvas_click.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <numbers>

namespace qv::gui::tools {
namespace support_options_test {

TEST(SupportOptions, EveryChoiceButTickingABoxActivatesTheSupportTool) {
    // The name is there to identify a failing case; activates says whether the choice must switch
    // to the support tool.
    struct Case {
        const char* name;
        std::function<void(ToolState&)> choose;
        bool activates;
    };
    // Fixed is what a new tool state already holds, so choosing it again changes no preset and
    // still has to activate the tool. A typed angle that is not a number is dropped entirely,
    // including the switch of tool.
    const Case cases[] = {
        {"preset", [](ToolState& t) { choose_support_preset(t, SupportPresetKind::Pinned); }, true},
        {"same preset again", [](ToolState& t) { choose_support_preset(t, SupportPresetKind::Fixed); }, true},
        {"custom", [](ToolState& t) { choose_custom_support(t); }, true},
        {"angle typed", [](ToolState& t) { set_support_angle_degrees(t, 45.0); }, true},
        {"angle button", [](ToolState& t) { choose_angle_button(t, 2); }, true},
        {"remove", [](ToolState& t) { choose_remove_support(t); }, true},
        {"angle not a number", [](ToolState& t) { set_support_angle_degrees(t, std::nan("")); }, false},
    };
    for (const Case& c : cases) {
        // None of these is the support tool, so a switch is always visible, and a fresh state for
        // each keeps one choice from affecting the next.
        for (const ToolKind from : {ToolKind::Select, ToolKind::Member, ToolKind::NodalLoad}) {
            ToolState tools;
            tools.tool = Tool::of(from);
            c.choose(tools);
            EXPECT_EQ(tools.tool.kind, c.activates ? ToolKind::Support : from) << c.name;
        }
    }
}

TEST(SupportOptions, CustomStartsFromUxUyAndKeepsItsTicksWhileChosen) {
    ToolState tools;
    choose_custom_support(tools);
    EXPECT_EQ(tools.support_mode.kind, SupportPresetKind::Custom);
    EXPECT_EQ(tools.support_mode.custom, custom_support_start());
    EXPECT_TRUE(tools.support_mode.custom.ux);
    EXPECT_TRUE(tools.support_mode.custom.uy);
    EXPECT_FALSE(tools.support_mode.custom.rz);

    // Differs from the starting support in all three restraints, so resetting any of them by
    // mistake would fail the next check.
    tools.support_mode.custom = Support{false, false, true};
    choose_custom_support(tools);  // already chosen: the ticks stay
    EXPECT_EQ(tools.support_mode.custom, (Support{false, false, true}));
    choose_support_preset(tools, SupportPresetKind::Pinned);
    choose_custom_support(tools);  // chosen afresh: the starting support again
    EXPECT_EQ(tools.support_mode.custom, custom_support_start());

    // Custom with nothing ticked makes no support, so applying it removes one.
    tools.support_mode.custom = Support{};
    EXPECT_EQ(preset_support(tools.support_mode, 0.0), std::nullopt);
}

TEST(SupportOptions, AngleButtonsAreExactAndHighlightWithinAMicroradian) {
    constexpr double half_pi = std::numbers::pi / 2;
    for (std::size_t i = 0; i < 4; ++i) {
        ToolState tools;
        choose_angle_button(tools, i);
        // Compared without a tolerance: a button must store the exact multiple of a quarter turn,
        // not a value converted from degrees.
        EXPECT_EQ(tools.support_angle, i * half_pi) << i;
        // Each angle must light its own button and leave the other three dark.
        for (std::size_t j = 0; j < 4; ++j) EXPECT_EQ(angle_button_selected(tools.support_angle, j), i == j);
    }
    EXPECT_EQ(kAngleButtonRadians[1], half_pi);
    EXPECT_EQ(kAngleButtonRadians[2], std::numbers::pi);
    EXPECT_EQ(kAngleButtonRadians[3], 3 * half_pi);
    EXPECT_EQ(angle_button_caption(1), "90\u00b0");

    struct Case {
        double angle;
        bool highlighted;
    };
    // The tolerance is one microradian on either side: 9e-7 off still lights the 90 degree button
    // and 2e-6 off does not. Minus a quarter turn has the same size but must not light it, since
    // the sign counts.
    for (const Case c : {Case{half_pi + 9e-7, true}, Case{half_pi - 9e-7, true}, Case{half_pi + 2e-6, false},
                         Case{-half_pi, false}}) {
        EXPECT_EQ(angle_button_selected(c.angle, 1), c.highlighted) << c.angle;
    }
}

TEST(SupportOptions, TypedDegreesAreConvertedAndKeptWithinAFullTurn) {
    struct Case {
        double typed;
        double radians;
    };
    // Angles beyond a full turn are limited, not wrapped: 400 becomes 360 rather than 40, and -1e9
    // becomes -360. Values within the range keep their sign. The expected radians use the same
    // multiplication by pi/180, so they can be compared exactly.
    const Case cases[] = {
        {90.0, 90.0 * 0.017453292519943295},
        {-30.5, -30.5 * 0.017453292519943295},
        {400.0, 360.0 * 0.017453292519943295},
        {-1e9, -360.0 * 0.017453292519943295},
    };
    for (const Case& c : cases) {
        ToolState tools;
        set_support_angle_degrees(tools, c.typed);
        EXPECT_EQ(tools.support_angle, c.radians) << c.typed;
    }
    ToolState tools;
    set_support_angle_degrees(tools, 90.0);
    // 90 degrees converted by multiplication need not equal half of pi to the last bit, and the
    // button's tolerance covers that.
    EXPECT_TRUE(angle_button_selected(tools.support_angle, 1));
    // Infinity is ignored instead of being limited to 360 degrees, so the earlier angle stays.
    set_support_angle_degrees(tools, std::numeric_limits<double>::infinity());
    EXPECT_TRUE(angle_button_selected(tools.support_angle, 1));  // unchanged
}

TEST(SupportOptions, PresetPicturesAreTheCanvasSymbolsOfTheirSupports) {
    // Makes the real support for each pictured preset and asks the canvas for its symbol, so a
    // button cannot show a different picture from the one drawn after applying it. The kind of
    // symbol is what is compared.
    for (const SupportPresetKind kind : kPicturePresets) {
        const auto made = preset_support(SupportPreset{kind, {}}, 0.0);
        // Must stop the test here, because the result is dereferenced on the next line.
        ASSERT_TRUE(made);
        const auto glyph = viewport::canvas::SupportGlyph::of(*made);
        ASSERT_TRUE(glyph);
        EXPECT_EQ(support_preset_glyph(kind).kind, glyph->kind) << static_cast<int>(kind);
    }
    EXPECT_EQ(support_preset_label(SupportPresetKind::RollerX), "Roller (slides along X)");
    EXPECT_EQ(support_preset_label(SupportPresetKind::Remove), "Remove support");
}

TEST(SupportOptions, SelectedTargetsInAscendingIdPerKind) {
    // Nodes and members are inserted mixed and out of order, so the results show both the
    // separation by kind and the ascending ids.
    Selection selection;
    selection.insert(SelectionItem::member(MemberId{2}));
    selection.insert(SelectionItem::node(NodeId{9}));
    selection.insert(SelectionItem::node(NodeId{3}));
    selection.insert(SelectionItem::member(MemberId{1}));
    EXPECT_EQ(selected_nodes(selection), (std::vector<NodeId>{NodeId{3}, NodeId{9}}));
    EXPECT_EQ(selected_members(selection), (std::vector<MemberId>{MemberId{1}, MemberId{2}}));
}

}  // namespace support_options_test
}  // namespace qv::gui::tools
