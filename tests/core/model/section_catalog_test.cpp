/*
 * Checks the table of standard steel profiles and the text that names a section. Catalogue rows
 * must turn into shapes in metres, be found by loosely typed search words, and lead back from
 * their shape to their name. A shape that matches no row is described by a label and its
 * dimensions in the caller's unit. Built-up sections combine the names of their parts, and the
 * summary adds a note when the section is turned.
 */
#include "core/model/section_catalog.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace qv {
namespace section_catalog_test {

using sections::kCentimetre;
using sections::kMetre;
using sections::kMillimetre;
using Names = std::vector<std::string>;

// Designations take their words from the caller, so the tests pass this set throughout and alter
// copies of it to check other languages.
const ShapeLabels kEnglish = ShapeLabels::english();

// Keeps the order of the entries, so the comparisons check the order of results as well as their
// content.
Names names(const std::vector<CatalogEntry>& entries) {
    Names out;
    for (const CatalogEntry& e : entries) out.emplace_back(e.name);
    return out;
}

// The label is optional because a part without one is named after its shape.
SectionPart part(SectionShape shape, std::optional<std::string> label = std::nullopt) {
    SectionPart p;
    p.shape = std::move(shape);
    p.label = std::move(label);
    return p;
}

// The row counts and the first and last names pin each family's table, so a lost, added or moved
// end row shows up here.
TEST(SectionCatalogue, FamiliesHoldTheirRowsInTableOrder) {
    const struct {
        ProfileFamily family;
        std::size_t count;
        const char* first;
        const char* last;
    } families[] = {
        {ProfileFamily::Ipe, 18, "IPE 80", "IPE 600"},
        {ProfileFamily::Hea, 19, "HEA 100", "HEA 600"},
        {ProfileFamily::Heb, 19, "HEB 100", "HEB 600"},
        {ProfileFamily::Ipn, 21, "IPN 80", "IPN 600"},
        {ProfileFamily::Upe, 14, "UPE 80", "UPE 400"},
        {ProfileFamily::Chs, 26, "CHS 48.3\u00D73.2", "CHS 406.4\u00D716"},
        {ProfileFamily::Shs, 19, "SHS 40\u00D74", "SHS 300\u00D712.5"},
        {ProfileFamily::Rhs, 14, "RHS 60\u00D740\u00D74", "RHS 400\u00D7200\u00D712.5"},
        {ProfileFamily::EqualAngle, 10, "L 40\u00D740\u00D74", "L 200\u00D7200\u00D720"},
        {ProfileFamily::UnequalAngle, 7, "L 60\u00D740\u00D76", "L 200\u00D7100\u00D710"},
    };
    std::size_t total = 0;
    std::set<std::string> distinct;
    for (const auto& f : families) {
        const auto entries = sections::entries(f.family);
        // A fatal check, because front() and back() below are undefined on an empty list.
        ASSERT_EQ(entries.size(), f.count);
        EXPECT_EQ(entries.front().name, f.first);
        EXPECT_EQ(entries.back().name, f.last);
        for (const CatalogEntry& e : entries) {
            EXPECT_EQ(e.family, f.family) << e.name;
            distinct.emplace(e.name);
            // Each entry designates itself: no earlier entry has the same dimensions.
            EXPECT_EQ(sections::designation(e.shape, kMillimetre, kEnglish), e.name);
        }
        total += entries.size();
    }
    // The counts add up to 167. The set of names has the same size, so no name occurs twice, even
    // across families, and an empty search without a family returns the whole table.
    EXPECT_EQ(total, 167u);
    EXPECT_EQ(distinct.size(), 167u);
    EXPECT_EQ(sections::catalogue(std::nullopt, "").size(), 167u);
}

TEST(SectionCatalogue, RowsBecomeShapesInMetres) {
    // Takes the first search hit, so the text must be specific enough to bring the wanted row
    // first. ASSERT cannot be used in a lambda that returns a value, so an empty result is
    // reported and a default shape returned instead of calling front() on nothing.
    const auto find = [](const char* name) {
        const auto found = sections::catalogue(std::nullopt, name);
        EXPECT_FALSE(found.empty()) << name;
        return found.empty() ? SectionShape{} : found.front().shape;
    };
    EXPECT_EQ(find("IPE 200"), SectionShape(shape::IProfile{0.2, 0.1, 0.0056, 0.0085, 0.012}));
    // The number in the name is not always the height: HEA 320 is 0.31 m high.
    EXPECT_EQ(find("HEA 320"), SectionShape(shape::IProfile{0.31, 0.3, 0.009, 0.0155, 0.027}));
    EXPECT_EQ(find("IPN 80"),
              SectionShape(shape::TaperedI{0.08, 0.042, 0.0039, 0.0059, 0.0039, 0.0023, 0.14}));
    EXPECT_EQ(find("UPE 270"), SectionShape(shape::Channel{0.27, 0.095, 0.0075, 0.0135, 0.015}));
    EXPECT_EQ(find("CHS 48.3x3.2"), SectionShape(shape::HollowCircular{0.0483, 0.0032}));
    EXPECT_EQ(find("SHS 80x6.3"), SectionShape(shape::HollowRectangular{0.08, 0.08, 0.0063}));
    // The first number of an RHS name is the height.
    EXPECT_EQ(find("RHS 60x40x4"), SectionShape(shape::HollowRectangular{0.04, 0.06, 0.004}));
    EXPECT_EQ(find("L 60x40x6"), SectionShape(shape::Angle{0.06, 0.04, 0.006, 0.006}));
    // The thickness is left out of the search, and the row found supplies it as 0.012.
    EXPECT_EQ(find("L 120x120"), SectionShape(shape::Angle{0.12, 0.12, 0.012, 0.013}));
}

// The search text is split into words and each must occur somewhere in the normalised name. So "l
// 100" also finds "L 150×100×10", where the two do not stand together, while "ipe2" needs the
// digit right after the letters and skips IPE 120. A given family narrows the result further,
// which leaves "hea" within HEB with no hits.
TEST(SectionCatalogue, SearchNormalisesWordsAndNames) {
    const struct {
        std::optional<ProfileFamily> family;
        const char* search;
        Names expected;
    } cases[] = {
        {ProfileFamily::Shs, "100", {"SHS 100\u00D76.3", "SHS 100\u00D78"}},
        {std::nullopt,
         "l 100",
         {"L 100\u00D7100\u00D710", "L 100\u00D750\u00D78", "L 100\u00D765\u00D77", "L 150\u00D7100\u00D710",
          "L 200\u00D7100\u00D710"}},
        {std::nullopt, "ipe 200", {"IPE 200"}},
        {std::nullopt, "IPE200", {"IPE 200"}},
        {std::nullopt, "ipe2", {"IPE 200", "IPE 220", "IPE 240", "IPE 270"}},
        {std::nullopt, "48.3x3.2", {"CHS 48.3\u00D73.2"}},
        {std::nullopt, "48.3\u00D73.2", {"CHS 48.3\u00D73.2"}},
        {ProfileFamily::Rhs, "400X", {"RHS 400\u00D7200\u00D712.5"}},
        {ProfileFamily::Heb, "hea", {}},
        {std::nullopt, "IPE\u00A0600", {"IPE 600"}},
        {std::nullopt, "no such profile", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(names(sections::catalogue(c.family, c.search)), c.expected) << c.search;

    // "x" matches exactly the names containing "×".
    std::size_t with_times = 0;
    for (const CatalogEntry& e : sections::catalogue(std::nullopt, ""))
        if (e.name.find("\u00D7") != std::string_view::npos) ++with_times;
    EXPECT_EQ(sections::catalogue(std::nullopt, "x").size(), with_times);
    // The names with a times sign are those of the hollow sections and the angles, 76 in total.
    // The other families are named by a single number.
    EXPECT_EQ(with_times, 26u + 19u + 14u + 10u + 7u);
}

// Letters become lower case, also beyond ASCII, white space including the em space is dropped, and
// "x" in either case becomes the times sign. " 48.3 X 3.2 " thus equals the stored form
// "48.3×3.2".
TEST(SectionCatalogue, NormalizedSearchText) {
    EXPECT_EQ(sections::normalize_search_text("IPE 200"), "ipe200");
    EXPECT_EQ(sections::normalize_search_text(" 48.3 X 3.2 "), "48.3\u00D73.2");
    EXPECT_EQ(sections::normalize_search_text("\u00C4b\u2003C"), "\u00E4bc");
    EXPECT_EQ(sections::normalize_search_text(""), "");
}

TEST(SectionDesignation, ShapesOutsideTheCatalogue) {
    // The first rows differ from IPE 200 just in the last dimension, 0.013 instead of 0.012, which
    // is enough to lose the catalogue name although that dimension is not printed. Equal sides
    // turn a hollow rectangle into an SHS with one side given; otherwise the larger second field,
    // the height, comes first.
    const struct {
        SectionShape shape;
        // Applies to printed dimensions. Generic sections ignore it and use centimetres: 0.006 m²
        // is 60 cm² and 4.5e-5 m⁴ is 4500 cm⁴. A catalogue name such as "CHS 48.3×3.2" carries no
        // unit at all.
        units::UnitLike unit;
        // Numbers are rounded to two decimals without trailing zeros, so 12.3456 gives 12.35.
        // Negative zero prints as 0 and not-a-number as NaN.
        const char* text;
    } cases[] = {
        {shape::IProfile{0.2, 0.1, 0.0056, 0.0085, 0.013}, kMillimetre,
         "I 200\u00D7100\u00D75.6\u00D78.5 mm"},
        {shape::IProfile{0.2, 0.1, 0.0056, 0.0085, 0.013}, kCentimetre,
         "I 20\u00D710\u00D70.56\u00D70.85 cm"},
        {shape::Rectangular{0.2, 0.3}, kMillimetre, "Rect 200\u00D7300 mm"},
        {shape::Rectangular{0.2, 0.3}, kMetre, "Rect 0.2\u00D70.3 m"},
        {shape::Circular{0.1}, kMillimetre, "Round \u00D8100 mm"},
        {shape::Generic{0.006, 4.5e-5}, kMillimetre, "Generic A 60 cm\u00B2, I 4500 cm\u2074"},
        {shape::Generic{0.006, 4.5e-5}, kMetre, "Generic A 60 cm\u00B2, I 4500 cm\u2074"},
        {shape::TaperedI{0.08, 0.042, 0.0039, 0.0059, 0.0039, 0.0023, 0.1}, kMillimetre,
         "I taper 80\u00D742\u00D73.9\u00D75.9 mm"},
        {shape::Channel{0.1, 0.05, 0.005, 0.008, 0.01}, kMillimetre, "U 100\u00D750\u00D75\u00D78 mm"},
        {shape::AsymmetricI{0.5, 0.2, 0.02, 0.3, 0.025, 0.01}, kMillimetre,
         "Girder 500, top 200\u00D720, bottom 300\u00D725, web 10 mm"},
        {shape::TSection{0.1, 0.1, 0.008, 0.0123456}, kMillimetre, "T 100\u00D7100\u00D78\u00D712.35 mm"},
        {shape::Angle{0.06, 0.04, 0.006, 0.008}, kMillimetre, "L 60\u00D740\u00D76 mm"},
        {shape::HollowRectangular{0.1, 0.1, 0.004}, kMillimetre, "SHS 100\u00D74 mm"},
        {shape::HollowRectangular{0.08, 0.12, 0.005}, kMillimetre, "RHS 120\u00D780\u00D75 mm"},
        {shape::HollowCircular{0.1, 0.005}, kMillimetre, "Pipe \u00D8100\u00D75 mm"},
        {shape::HollowCircular{0.0483, 0.0032}, kMetre, "CHS 48.3\u00D73.2"},
        {shape::Rectangular{std::numeric_limits<double>::quiet_NaN(), -0.0}, kMillimetre,
         "Rect NaN\u00D70 mm"},
        {shape::BuiltUp{}, kMillimetre, "Built-up"},
    };
    for (const auto& c : cases) EXPECT_EQ(sections::designation(c.shape, c.unit, kEnglish), c.text);

    // The caller's words are used.
    ShapeLabels other = kEnglish;
    // Changes one word in a copy, so the dimensions and unit around it must stay the same.
    other.texts[ShapeLabels::Rect] = "Prostok\u0105t";
    EXPECT_EQ(sections::designation(shape::Rectangular{0.2, 0.3}, kMillimetre, other),
              "Prostok\u0105t 200\u00D7300 mm");
}

// Ties the project's length setting to the unit used in the text: the same 0.2 by 0.3 m rectangle
// reads 200×300, 20×30 or 0.2×0.3.
TEST(SectionDesignation, ProjectDimensionUnits) {
    const shape::Rectangular r{0.2, 0.3};
    EXPECT_EQ(sections::designation(r, sections::dimension_unit(LengthUnit::Mm), kEnglish),
              "Rect 200\u00D7300 mm");
    EXPECT_EQ(sections::designation(r, sections::dimension_unit(LengthUnit::Cm), kEnglish),
              "Rect 20\u00D730 cm");
    EXPECT_EQ(sections::designation(r, sections::dimension_unit(LengthUnit::M), kEnglish),
              "Rect 0.2\u00D70.3 m");
}

TEST(SectionDesignation, CatalogueMatchIsRelativeToOnePartInABillion) {
    const shape::IProfile ipe200{0.2, 0.1, 0.0056, 0.0085, 0.012};
    shape::IProfile close = ipe200;
    // A relative change of 1e-10 lies within the tolerance of 1e-9, while the 1e-8 below lies
    // outside it. Both heights would print as 200, so just the form of the name reveals whether
    // the row matched.
    close.height *= 1 + 1e-10;
    shape::IProfile apart = ipe200;
    apart.height *= 1 + 1e-8;
    EXPECT_TRUE(sections::matches(ipe200, close));
    EXPECT_EQ(sections::designation(close, kMillimetre, kEnglish), "IPE 200");
    EXPECT_FALSE(sections::matches(ipe200, apart));
    EXPECT_EQ(sections::designation(apart, kMillimetre, kEnglish), "I 200\u00D7100\u00D75.6\u00D78.5 mm");

    // Generic and built-up shapes have no list of dimensions to compare, so they do not match even
    // an identical shape.
    EXPECT_FALSE(sections::matches(shape::Generic{1, 1}, shape::Generic{1, 1}));
    EXPECT_FALSE(sections::matches(shape::BuiltUp{}, shape::BuiltUp{}));
    // The kind of shape is compared too; equal leading numbers do not make a solid rectangle a
    // hollow one.
    EXPECT_FALSE(sections::matches(shape::Rectangular{1, 1}, shape::HollowRectangular{1, 1, 0}));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(sections::matches(shape::Circular{nan}, shape::Circular{nan}));
    EXPECT_TRUE(sections::matches(shape::Circular{0.0}, shape::Circular{-0.0}));
    // Infinity does not match itself, just like NaN above, whereas zero and negative zero do
    // match.
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(sections::matches(shape::Circular{inf}, shape::Circular{inf}));
    EXPECT_EQ(sections::find_entry(shape::Generic{0.0028, 1.943e-5}), nullptr);
}

// The numbers rise from field to field, so a swapped or skipped field changes the list. Generic
// and built-up shapes give an empty list.
TEST(SectionDesignation, DimensionsInFieldOrder) {
    using V = std::vector<double>;
    EXPECT_EQ(sections::dimensions(shape::Rectangular{1, 2}), (V{1, 2}));
    EXPECT_EQ(sections::dimensions(shape::Circular{3}), (V{3}));
    EXPECT_EQ(sections::dimensions(shape::Generic{1, 2}), V{});
    EXPECT_EQ(sections::dimensions(shape::IProfile{1, 2, 3, 4, 5}), (V{1, 2, 3, 4, 5}));
    EXPECT_EQ(sections::dimensions(shape::TaperedI{1, 2, 3, 4, 5, 6, 7}), (V{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(sections::dimensions(shape::Channel{1, 2, 3, 4, 5}), (V{1, 2, 3, 4, 5}));
    EXPECT_EQ(sections::dimensions(shape::AsymmetricI{1, 2, 3, 4, 5, 6}), (V{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(sections::dimensions(shape::TSection{1, 2, 3, 4}), (V{1, 2, 3, 4}));
    EXPECT_EQ(sections::dimensions(shape::Angle{1, 2, 3, 4}), (V{1, 2, 3, 4}));
    EXPECT_EQ(sections::dimensions(shape::HollowRectangular{1, 2, 3}), (V{1, 2, 3}));
    EXPECT_EQ(sections::dimensions(shape::HollowCircular{1, 2}), (V{1, 2}));
    EXPECT_EQ(sections::dimensions(shape::BuiltUp{{part(shape::Circular{1})}}), V{});

    // The values are in metres: 0.0056 becomes 5.6 mm and 1e-20 rounds to 0. No unit is appended,
    // and an empty list gives empty text.
    const double dims[] = {0.2, 0.0056, 1e-20};
    EXPECT_EQ(sections::join_dimensions(kMillimetre, dims), "200\u00D75.6\u00D70");
    EXPECT_EQ(sections::join_dimensions(kMillimetre, {}), "");
}

TEST(SectionDesignation, BuiltUpGroupsEqualNeighbours) {
    const shape::IProfile ipe200{0.2, 0.1, 0.0056, 0.0085, 0.012};
    const auto built = [](std::vector<SectionPart> parts) {
        return sections::designation(shape::BuiltUp{std::move(parts)}, kMillimetre, kEnglish);
    };
    // The two equal profiles merge into one entry with a count. The label of the plate is trimmed
    // and takes the place of its shape's name.
    EXPECT_EQ(built({part(ipe200), part(ipe200), part(shape::Rectangular{0.2, 0.01}, "  top plate \t")}),
              "2\u00D7 IPE 200 + top plate");
    EXPECT_EQ(built({}), "Built-up");
    const auto r = shape::Rectangular{0.1, 0.1};
    // Just neighbours are merged. The last A stands after B, so it is listed again instead of
    // raising the count to 3.
    EXPECT_EQ(built({part(r, "A"), part(r, "A"), part(r, "B"), part(r, "A")}), "2\u00D7 A + B + A");
    // Labels that are empty after trimming count as missing. Both parts then take the name of
    // their shape, become equal and are merged.
    EXPECT_EQ(built({part(r, "   "), part(r, "")}), "2\u00D7 Rect 100\u00D7100 mm");
    EXPECT_EQ(built({part(r, "a"), part(r, "A")}), "a + A");  // names compare byte for byte
    std::vector<SectionPart> many(12, part(ipe200));
    EXPECT_EQ(built(many), "12\u00D7 IPE 200");

    ShapeLabels polish = kEnglish;
    polish.texts[ShapeLabels::BuiltUp] = "Z\u0142o\u017Cony";
    // Without parts there is nothing to list, so the caller's own word for a built-up section is
    // returned.
    EXPECT_EQ(sections::built_up_designation({}, kMillimetre, polish), "Z\u0142o\u017Cony");
}

TEST(SectionDesignation, SummaryNamesTheTurnedOrientation) {
    Section s;
    s.shape = shape::IProfile{0.2, 0.1, 0.0056, 0.0085, 0.012};
    EXPECT_EQ(sections::summary(s, kMillimetre, kEnglish), "IPE 200");
    // The shape and its dimensions stay as they are; the turn just adds a note after the full
    // text, behind the unit where there is one.
    s.rotated_90 = true;
    EXPECT_EQ(sections::summary(s, kMillimetre, kEnglish), "IPE 200 (minor axis)");
    s.shape = shape::Rectangular{0.2, 0.3};
    EXPECT_EQ(sections::summary(s, kCentimetre, kEnglish), "Rect 20\u00D730 cm (minor axis)");
}

}  // namespace section_catalog_test
}  // namespace qv
