/*
 * Checks the short texts the interface builds from values, ids and enums, and the fill and outline
 * of button tones. Most tests run a table of inputs against exact expected strings. Those that
 * compare translated words select English first, so the result does not hang on a language chosen
 * earlier in the process.
 */
#include "gui/shell/labels.hpp"

#include "core/model/model.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/shell/icons.hpp"
#include "gui/shell/widgets.hpp"
#include "gui/state/tool_kind.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace qv::gui {
namespace labels_test {

// Fluent isolates placeables with U+2068 … U+2069; the texts compare without them.
std::string plain(std::string text) {
    // Each mark takes three bytes in UTF-8, hence the erase of 3. The search restarts from the
    // front after every erase and ends when no mark is left.
    for (const char* mark : {"\u2068", "\u2069"})
        for (std::size_t at; (at = text.find(mark)) != std::string::npos;) text.erase(at, 3);
    return text;
}

TEST(TextHelpersTest, FormatFixed3) {
    struct Case {
        double value;
        const char* text;
    };
    // The sign is dropped only when the rounded value is zero: -0.0004 gives 0.000, yet -0.0006
    // rounds to -0.001 and keeps it.
    const Case cases[] = {
        {-0.0004, "0.000"},      {-0.0006, "-0.001"}, {2.0, "2.000"},     {-0.0, "0.000"},
        {1234.5678, "1234.568"}, {0.0005, "0.001"},   {-12.0, "-12.000"},
    };
    for (const Case& c : cases) EXPECT_EQ(format_fixed3(c.value), c.text) << c.value;
}

TEST(TextHelpersTest, EntityNames) {
    i18n::set_language(i18n::Language::En);
    struct Case {
        EntityKind kind;
        const char* text;
    };
    // A support is worded through its node, so the id passed for it reads as a node number.
    const Case cases[] = {
        {EntityKind::Node, "node 3"},
        {EntityKind::Member, "member 3"},
        {EntityKind::Material, "material 3"},
        {EntityKind::Section, "section 3"},
        {EntityKind::MemberProfile, "member profile 3"},
        {EntityKind::Support, "support at node 3"},
        {EntityKind::LoadCase, "load case 3"},
        {EntityKind::NodalLoad, "nodal load 3"},
        {EntityKind::MemberLoad, "member load 3"},
        {EntityKind::LoadCombination, "load combination 3"},
    };
    for (const Case& c : cases) EXPECT_EQ(plain(state::entity_name(c.kind, 3)), c.text);
    // Large ids are written in full, never in a grouped or exponent form.
    EXPECT_EQ(plain(state::entity_name(EntityKind::Node, 18446744073709551615ull)),
              "node 18446744073709551615");
}

TEST(TextHelpersTest, ToolAndThemeModeLabels) {
    i18n::set_language(i18n::Language::En);
    const std::pair<ToolKind, const char*> tools[] = {
        {ToolKind::Select, "Select"},        {ToolKind::Node, "Node"},
        {ToolKind::Member, "Member"},        {ToolKind::Support, "Support"},
        {ToolKind::NodalLoad, "Nodal load"}, {ToolKind::MemberLoad, "Member load"},
    };
    for (const auto& [tool, text] : tools) EXPECT_EQ(tool_label(tool), text);
    // The glyph comes from glyph_text rather than a literal, so these checks pin the pairing of
    // mode and icon and the two spaces between, not the icon's code point.
    EXPECT_EQ(theme::theme_mode_label(ThemeMode::Light), icons::glyph_text(Icon::Sun) + "  Light theme");
    EXPECT_EQ(theme::theme_mode_label(ThemeMode::Dark), icons::glyph_text(Icon::Moon) + "  Dark theme");
    EXPECT_EQ(theme::theme_mode_label(ThemeMode::System),
              icons::glyph_text(Icon::Settings) + "  System theme");
}

TEST(TextHelpersTest, ProfileLabelNamesMissingParts) {
    i18n::set_language(i18n::Language::En);
    Model model;
    Material steel = Material::structural_steel(MaterialId{1});
    steel.name = "S235";
    ASSERT_TRUE(model.add_material(steel));
    Section section;
    section.id = SectionId{2};
    section.name = "IPE 200";
    section.shape = shape::Generic{0.01, 1e-5};
    ASSERT_TRUE(model.add_section(section));
    // The profile itself is not added to the model; the label needs only its two ids, which are
    // looked up there.
    MemberProfile profile{MemberProfileId{1}, "Beam", SectionId{2}, MaterialId{1}};
    EXPECT_EQ(profile_label(model, profile), "IPE 200 · S235");
    // No material has id 9, so only that half of the label changes; the section name must survive.
    profile.material_id = MaterialId{9};
    EXPECT_EQ(profile_label(model, profile), "IPE 200 · missing");
    profile.section_id = SectionId{9};
    EXPECT_EQ(profile_label(model, profile), "missing · missing");
}

TEST(TextHelpersTest, GridOriginLabel) {
    i18n::set_language(i18n::Language::En);
    struct Case {
        double x, y;
        bool picking;
        const char* text;
    };
    // The asterisk marks an origin that is off zero or being picked. An offset of 1e-12 in either
    // direction still counts as zero, 2e-12 does not, and picking adds the mark even at exactly
    // zero. The digits stay (0,0) throughout.
    const Case cases[] = {
        {0.0, 0.0, false, "Grid (0,0)"},    {1e-12, -1e-12, false, "Grid (0,0)"},
        {2e-12, 0.0, false, "Grid (0,0)*"}, {0.0, -0.5, false, "Grid (0,0)*"},
        {0.0, 0.0, true, "Grid (0,0)*"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toolbar::grid_origin_label(c.x, c.y, c.picking), c.text) << c.x << " " << c.y;
}

TEST(TextHelpersTest, ToneFills) {
    // With the dimming at 1, the secondary fill is expected to equal the panel colour exactly, in
    // both themes.
    ThemeColors dimmed;
    dimmed.secondary_dimming = 1.0f;
    for (bool dark : {false, true}) {
        const UiPalette palette = UiPalette::from_colors(dimmed, dark);
        EXPECT_EQ(widgets::tone_fill(ButtonTone::Primary, palette), Color::hex(0x2563eb));
        EXPECT_EQ(widgets::tone_fill(ButtonTone::Secondary, palette), palette.panel);
        // Danger is the one tone here whose expected literal differs between dark and light;
        // primary keeps one blue in both.
        EXPECT_EQ(widgets::tone_fill(ButtonTone::Danger, palette),
                  dark ? Color::hex(0xdc2626) : Color::hex(0xb91c1c));
    }
    // A secondary button filled like the panel would not stand out from it by colour, and it alone
    // of the three tones has an outline.
    EXPECT_TRUE(widgets::tone_outline(ButtonTone::Secondary));
    EXPECT_FALSE(widgets::tone_outline(ButtonTone::Primary));
    EXPECT_FALSE(widgets::tone_outline(ButtonTone::Danger));
}

}  // namespace labels_test
}  // namespace qv::gui
