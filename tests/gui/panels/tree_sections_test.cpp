/*
 * Checks the headers of the model tree: their order, keys, icons and titles, which of them start
 * open, and the colours of their icons. section_headers turns a Model into a list of headers, and
 * header_title turns one header into its text with the count in brackets. The tests address
 * headers by position, so the order pinned by the first test is what gives the numbers in the
 * later checks their meaning. model_with supplies models of growing size for the open-or-closed
 * rule; the colour test needs no model.
 */
#include "gui/panels/tree_sections.hpp"

#include "gui/i18n/language_guard.hpp"
#include "panel_fixtures.hpp"

namespace qv::gui::panels::tree {
namespace tree_sections_test {

using TreeSectionsTest = test::PanelTest;
using test::check;

TEST_F(TreeSectionsTest, EightSectionsInOrderWithFixedKeys) {
    const Model empty;
    const auto headers = section_headers(empty);
    // Stops the test on a wrong size, because the loop below indexes keys, icons and titles by
    // header position.
    ASSERT_EQ(headers.size(), 9u);
    const std::vector<std::string_view> keys = {
        "Nodes",      "Members",           "Materials",   "Sections",    "MemberProfiles",
        "Load cases", "Load combinations", "Nodal loads", "Member loads"};
    const std::vector<Icon> icons = {Icon::CircleDot,    Icon::Spline,         Icon::Layers,
                                     Icon::SquareDashed, Icon::Spline,         Icon::ListChecks,
                                     Icon::Sigma,        Icon::ArrowDownToDot, Icon::ArrowDownWideNarrow};
    const std::vector<std::string> titles = {
        "Nodes (0)",           "Members (0)",    "Materials (0)",         "Sections (0)",
        "Member profiles (0)", "Load cases (0)", "Load combinations (0)", "Nodal loads (0)",
        "Member loads (0)"};
    for (std::size_t k = 0; k < headers.size(); ++k) {
        EXPECT_EQ(headers[k].key, keys[k]);
        EXPECT_EQ(headers[k].icon, icons[k]);
        EXPECT_EQ(header_title(headers[k]), titles[k]);
    }
    // Nodal loads and member loads are two headers sharing one section value, so the section alone
    // can't tell them apart; the key can.
    EXPECT_EQ(headers[7].section, TreeSection::LoadLists);
    EXPECT_EQ(headers[8].section, TreeSection::LoadLists);

    // Keys stay English in another language; titles follow it.
    const qv::test::LanguageGuard language(i18n::Language::Pl);
    const auto polish = section_headers(empty);
    for (std::size_t k = 0; k < polish.size(); ++k) {
        EXPECT_EQ(polish[k].key, keys[k]);
        // The count is 0 in both languages, so the difference has to come from the words; a title
        // left in English fails here.
        EXPECT_NE(header_title(polish[k]), titles[k]) << k;
    }
}

// Fills each list with ids 1 to count, apart from members (one fewer) and member loads (none). A
// count of 0 gives an empty model.
Model model_with(std::size_t count) {
    Model model;
    for (std::uint64_t id = 1; id <= count; ++id) {
        check(model.add_node(test::node(id, 0.0, 0.0)));
        check(model.add_material(test::material(id, "M")));
        check(model.add_section(test::section(id, "S")));
        check(model.add_load_case(test::load_case(id)));
        check(model.add_load_combination(test::combination(id, "C")));
        check(model.add_nodal_load(test::nodal_load(id, 1, 1)));
    }
    // A member joins node id to node id + 1, both added above, so 31 nodes give 30 members, and a
    // count of 0 or 1 gives none.
    for (std::uint64_t id = 1; id < count; ++id) check(model.add_member(test::member(id, id, id + 1)));
    return model;
}

TEST_F(TreeSectionsTest, DefaultOpenAtThirtyClosedAtThirtyOne) {
    struct Case {
        std::size_t count;
        bool lists_open;
    };
    // 30 and 31 are the two sides of the limit. Nodes and members stay closed even at 0, and load
    // combinations stay open even at 100.
    for (const Case c : {Case{0, true}, Case{1, true}, Case{30, true}, Case{31, false}, Case{100, false}}) {
        const auto headers = section_headers(model_with(c.count));
        EXPECT_FALSE(headers[0].default_open) << c.count;  // nodes
        EXPECT_FALSE(headers[1].default_open) << c.count;  // members
        EXPECT_EQ(headers[2].default_open, c.lists_open) << c.count;
        EXPECT_EQ(headers[3].default_open, c.lists_open) << c.count;
        EXPECT_EQ(headers[5].default_open, c.lists_open) << c.count;
        EXPECT_TRUE(headers[6].default_open) << c.count;  // load combinations
        EXPECT_EQ(headers[7].default_open, c.lists_open) << c.count;
        EXPECT_TRUE(headers[8].default_open) << c.count;  // no member loads
        EXPECT_EQ(headers[2].count, c.count);
    }
    EXPECT_EQ(header_title(section_headers(model_with(31))[1]), "Members (30)");
}

TEST_F(TreeSectionsTest, IconColours) {
    struct Case {
        Icon icon;
        // nullopt expects no colour at all for the icon, in either theme.
        std::optional<Rgb> light, dark;
    };
    const Rgb blue_l{0x23, 0x64, 0xc8}, blue_d{0x5f, 0xa5, 0xff};
    const Rgb orange_l{0xd2, 0x5f, 0x19}, orange_d{0xf5, 0x91, 0x46};
    const Case cases[] = {
        {Icon::CircleDot, blue_l, blue_d},
        {Icon::Spline, blue_l, blue_d},
        {Icon::Layers, blue_l, blue_d},
        {Icon::SquareDashed, blue_l, blue_d},
        {Icon::Triangle, Rgb{0x14, 0x91, 0x69}, Rgb{0x41, 0xcd, 0xa0}},
        {Icon::ArrowDownToDot, orange_l, orange_d},
        {Icon::ArrowDownWideNarrow, orange_l, orange_d},
        {Icon::ArrowDownToLine, orange_l, orange_d},
        {Icon::ListChecks, orange_l, orange_d},
        {Icon::Sigma, orange_l, orange_d},
        {Icon::Table, Rgb{0x82, 0x46, 0xcd}, Rgb{0xaf, 0x7d, 0xff}},
        {Icon::FolderOpen, std::nullopt, std::nullopt},
        {Icon::Pencil, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(header_icon_color(c.icon, false), c.light) << icons::lucide_name(c.icon);
        EXPECT_EQ(header_icon_color(c.icon, true), c.dark) << icons::lucide_name(c.icon);
    }
}

}  // namespace tree_sections_test
}  // namespace qv::gui::panels::tree
