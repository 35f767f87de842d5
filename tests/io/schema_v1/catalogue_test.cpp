// Materials, sections, built-up parts, member profiles and section shapes.

#include "io/schema_v1/catalogue.hpp"

#include "io/schema_v1/record_test_support.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace qv::io::schema_v1 {
namespace catalogue_test {

using testing::error_of;
using testing::message_of;
using testing::read_all;
using testing::rewritten;

// Array form fills the fields by position and object form by key. Failures are matched on exact
// wording, so a changed message in the reader must be changed here too.
TEST(CatalogueRecords, MaterialForms) {
    // Reading goes by position, so the name lands where the id belongs. The type error for that
    // first value is reported before anything is said about the array being far too short.
    auto m = read_all<MaterialV1>(R"(["S355", 1])");
    EXPECT_EQ(m.error().message, "invalid type: string \"S355\", expected u64");

    // Five values are enough: the two fields at the end, thermal expansion and description, fall
    // back to 0.0 and to no value. The asserted success also guards the dereferences below.
    auto a = read_all<MaterialV1>(R"([1, "S355", 210000000000.0, 0.3, 7850.0])");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->name, "S355");
    EXPECT_EQ(a->thermal_expansion, 0.0);
    EXPECT_FALSE(a->description);
    // Two values stop short of the required young_modulus. The message gives the number found, 2,
    // against the full 7, although five would do, and column 11 is the closing bracket.
    EXPECT_EQ(error_of<MaterialV1>(R"([1, "S355"])"),
              "invalid length 2, expected struct MaterialV1 with 7 elements at line 1 column 11");
    // Seven values fill the record, so the reader then wants the closing bracket and meets an
    // eighth value. Directly read text reports this as trailing characters, while a part inside a
    // buffered shape reports a length instead.
    EXPECT_EQ(message_of<MaterialV1>(R"([1, "a", 1, 2, 3, 4, "d", 5])"), "trailing characters");

    // A message of "ok" stands for a successful read. Leaving a key out and giving it null are
    // different things: description takes null, but thermal_expansion refuses it even though the
    // key may be absent. Errors met along the way win over missing keys, so the second row reports
    // the repeated name and not the absent poisson_ratio. Keys are matched with their case, and
    // 7.0 is no id although its value is whole.
    const struct {
        std::string_view text;
        std::string_view message;
    } cases[] = {
        {R"({"id": 1, "young_modulus": 1, "poisson_ratio": 0.3})", "missing field `name`"},
        {R"({"id": 1, "name": "a", "name": "a", "young_modulus": 1})", "duplicate field `name`"},
        {R"({"id": 1, "Name": "a"})",
         "unknown field `Name`, expected one of `id`, `name`, `young_modulus`, `poisson_ratio`, `density`, "
         "`thermal_expansion`, `description`"},
        {R"({"id": 1, "name": "a", "young_modulus": 1, "poisson_ratio": 0, "density": 1, "thermal_expansion": null})",
         "invalid type: null, expected f64"},
        {R"({"id": 1, "name": "a", "young_modulus": 1, "poisson_ratio": 0, "density": 1, "description": null})",
         "ok"},
        {R"({"id": 7.0})", "invalid type: floating point `7.0`, expected u64"},
        {R"("S355")", "invalid type: string \"S355\", expected struct MaterialV1"},
    };
    for (const auto& c : cases) EXPECT_EQ(message_of<MaterialV1>(c.text), c.message) << c.text;
}

// Keys come in with density first and go out in declared order, and whole numbers gain a ".0" in
// floating point fields. An empty description is a value that is present, so it is written, unlike
// the empty description of a load case.
TEST(CatalogueRecords, MaterialWritingLeavesOutPositiveZeroOnly) {
    EXPECT_EQ(
        rewritten<MaterialV1>(R"({"density": 1, "id": 3, "name": "a", "young_modulus": 2, "poisson_ratio": 0,
                                         "thermal_expansion": 0.0, "description": ""})"),
        "{\n  \"id\": 3,\n  \"name\": \"a\",\n  \"young_modulus\": 2.0,\n  \"poisson_ratio\": 0.0,\n"
        "  \"density\": 1.0,\n  \"description\": \"\"\n}");
    // Negative zero compares equal to 0.0, so an equality check could not tell whether the sign
    // survived reading. That is why the sign bit is tested.
    auto neg = read_all<MaterialV1>(R"([1, "a", 1, 0, 1, -0.0])");
    ASSERT_TRUE(neg);
    EXPECT_TRUE(std::signbit(neg->thermal_expansion));
    // The writer must look at the sign as well as the value before it drops the key. A plain
    // comparison with zero would lose -0.0, and the file would no longer read back to the same
    // bits.
    EXPECT_NE(testing::written(*neg).find("\"thermal_expansion\": -0.0"), std::string::npos);
}

TEST(CatalogueRecords, SectionKeys) {
    // Both rotated_90 and display_color may be absent, but only display_color takes null. A shape
    // that is absent and a shape that is null fail with different messages: the first is a missing
    // key, the second a value of the wrong type.
    const struct {
        std::string_view text;
        std::string_view message;
    } cases[] = {
        {R"({"id": 1, "name": "a", "shape": {"type": "circular", "diameter": 1}, "display_colour": "#000000"})",
         "unknown field `display_colour`, expected one of `id`, `name`, `shape`, `rotated_90`, "
         "`display_color`"},
        {R"({"id": 1, "name": "a", "shape": {"type": "circular", "diameter": 1}, "rotated_90": null})",
         "invalid type: null, expected a boolean"},
        {R"({"id": 1, "name": "a", "shape": {"type": "circular", "diameter": 1}, "display_color": null})",
         "ok"},
        {R"({"id": 1, "name": "a"})", "missing field `shape`"},
        {R"({"id": 1, "name": "a", "shape": null})",
         "invalid type: null, expected internally tagged enum ShapeV1"},
    };
    for (const auto& c : cases) EXPECT_EQ(message_of<SectionV1>(c.text), c.message) << c.text;
    // The array form is accepted on input only. The shape comes back as an object with its type
    // first, the keys return to declared order, and rotated_90 disappears because it is false.
    EXPECT_EQ(
        rewritten<SectionV1>(R"({"rotated_90": false, "shape": ["circular", 1], "name": "a", "id": 1})"),
        "{\n  \"id\": 1,\n  \"name\": \"a\",\n  \"shape\": {\n    \"type\": \"circular\",\n"
        "    \"diameter\": 1.0\n  }\n}");
}

// Puts the shape text, as raw JSON, into a section that is otherwise valid, so the message
// returned can only come from the shape. The shape is the last value, directly before the closing
// brace.
std::string shape_message(std::string_view shape) {
    return message_of<SectionV1>(std::string(R"({"id": 1, "name": "s", "shape": )") + std::string(shape) +
                                 "}");
}

// Covers both places a shape can stand: directly in a section, and inside the parts of a built-up
// shape, where the value is read back from buffered content and slightly different rules hold.
TEST(ShapeRecords, TaggedUnionRules) {
    // A section's own shape must name its type as a string, so 0 is refused there. Within parts an
    // index works too: 0 is rectangular, 11 is built_up, and 12 is out of range for twelve
    // variants. Array lengths leave out the tag, so ["circular"] has length 0 and ["circular",
    // 0.1, 0.2] has length 2. An empty part reports length 1, the same as ["p"], because its label
    // may be absent and the shape after it is the first value required.
    const struct {
        std::string_view shape;
        std::string_view message;
    } cases[] = {
        {R"({"width": 1, "height": 2, "type": "rectangular"})", "ok"},
        {R"({"type": "rectangular", "width": 1, "height": 2, "diameter": 3})",
         "unknown field `diameter`, expected `width` or `height`"},
        {R"({"type": "rectangular"})", "missing field `width`"},
        {R"({"type": "rectangular", "height": 2})", "missing field `width`"},
        {R"({"type": "rectangular", "width": 1, "width": 2, "height": 2})", "duplicate field `width`"},
        {R"({"type": "Rectangular", "width": 1})",
         "unknown variant `Rectangular`, expected one of `rectangular`, `circular`, `generic`, `i_profile`, "
         "`tapered_i`, `channel`, `t_section`, `angle`, `asymmetric_i`, `hollow_rectangular`, "
         "`hollow_circular`, "
         "`built_up`"},
        {R"({"type": 0, "width": 1, "height": 2})", "invalid type: integer `0`, expected variant identifier"},
        {R"({"width": 1, "height": 2})", "missing field `type`"},
        {R"({"type": "circular", "diameter": 1, "type": "circular"})", "duplicate field `type`"},
        {R"({"type": "circular", "diameter": "0.1"})", "invalid type: string \"0.1\", expected f64"},
        {R"({"type": "circular", "diameter": null})", "invalid type: null, expected f64"},
        {R"(["circular", 0.1])", "ok"},
        {R"(["circular"])", "invalid length 0, expected struct variant ShapeV1::Circular with 1 element"},
        {R"(["circular", 0.1, 0.2])", "invalid length 2, expected 1 element in sequence"},
        {R"(["rectangular", 1])",
         "invalid length 1, expected struct variant ShapeV1::Rectangular with 2 elements"},
        {R"(["i_profile", 1, 2, 3, 4, 5, 6])", "invalid length 6, expected 5 elements in sequence"},
        {R"([])", "missing field `type`"},
        {R"("circular")", "invalid type: string \"circular\", expected internally tagged enum ShapeV1"},
        {R"({"type": "built_up", "parts": []})", "ok"},
        {R"({"type": "built_up"})", "missing field `parts`"},
        {R"({"type": "built_up", "parts": {}})", "invalid type: map, expected a sequence"},
        {R"({"type": "built_up", "parts": [7]})", "invalid type: integer `7`, expected struct SectionPartV1"},
        {R"({"type": "built_up", "parts": [{"offset_x": 0, "offset_y": 0}]})", "missing field `shape`"},
        {R"({"type": "built_up", "parts": [["p"]]})",
         "invalid length 1, expected struct SectionPartV1 with 8 elements"},
        {R"({"type": "built_up", "parts": [[]]})",
         "invalid length 1, expected struct SectionPartV1 with 8 elements"},
        {R"({"type": "built_up", "parts": [[null, ["circular", 1], 0, 0]]})", "ok"},
        {R"({"type": "built_up", "parts": [[null, ["circular", 1], 0, 0, false, false, false, null, 1]]})",
         "invalid length 9, expected 8 elements in sequence"},
        {R"({"type": "built_up", "parts": [{"shape": {"type": 0, "width": 1, "height": 2}, "offset_x": 0, "offset_y": 0}]})",
         "ok"},
        {R"({"type": "built_up", "parts": [{"shape": [11, []], "offset_x": 0, "offset_y": 0}]})", "ok"},
        {R"({"type": "built_up", "parts": [{"shape": {"type": 12}, "offset_x": 0, "offset_y": 0}]})",
         "invalid value: integer `12`, expected variant index 0 <= i < 12"},
        {R"({"type": "built_up", "parts": [{"shape": {"type": -1}, "offset_x": 0, "offset_y": 0}]})",
         "invalid type: integer `-1`, expected variant identifier"},
        {R"({"type": "built_up", "parts": [{"shape": {"type": 1.0}, "offset_x": 0, "offset_y": 0}]})",
         "invalid type: floating point `1.0`, expected variant identifier"},
        {R"({"type": "built_up", "parts": [{"shape": {"type": "Circular"}, "offset_x": 0, "offset_y": 0}]})",
         "unknown variant `Circular`, expected one of `rectangular`, `circular`, `generic`, `i_profile`, "
         "`tapered_i`, `channel`, `t_section`, `angle`, `asymmetric_i`, `hollow_rectangular`, "
         "`hollow_circular`, "
         "`built_up`"},
        {R"({"type": "built_up", "parts": [{"shape": {"diameter": 1}, "offset_x": 0, "offset_y": 0}]})",
         "missing field `type`"},
        {R"({"type": "built_up", "parts": [{"shape": {"type": "circular", "diameter": 1}, "offset_x": 0, "offset_y": 0, "rotated_90": null}]})",
         "invalid type: null, expected a boolean"},
        {R"({"type": "built_up", "parts": [{"label": 3, "shape": ["circular", 1], "offset_x": 0, "offset_y": 0}]})",
         "invalid type: integer `3`, expected a string"},
        {R"({"type": "built_up", "parts": [{"material_id": -2, "shape": ["circular", 1], "offset_x": 0, "offset_y": 0}]})",
         "invalid value: integer `-2`, expected u64"},
        {R"({"type": "built_up", "parts": [{"shape": ["built_up", [{"shape": ["generic", 1, 2], "offset_x": 0, "offset_y": 0}]], "offset_x": 0, "offset_y": 0}]})",
         "ok"},
    };
    for (const auto& c : cases) EXPECT_EQ(shape_message(c.shape), c.message) << c.shape;
}

// The type key may come after the values it decides about, so the reader has to hold those values
// until the tag is known. Both orders must give equal records.
TEST(ShapeRecords, TagPlaceAndIntegerValues) {
    auto first = read_all<SectionV1>(
        R"({"id": 1, "name": "s", "shape": {"type": "rectangular", "width": 1, "height": 2}})");
    auto last = read_all<SectionV1>(
        R"({"id": 1, "name": "s", "shape": {"width": 1, "height": 2, "type": "rectangular"}})");
    ASSERT_TRUE(first && last);
    EXPECT_EQ(*first, *last);
    // The integers 1 and 2 of the text arrive as the doubles 1.0 and 2.0, also after being held
    // back. std::get throws if the variant holds another alternative, so this line checks the
    // chosen type too.
    EXPECT_EQ(std::get<ShapeV1::Rectangular>(first->shape.value), (ShapeV1::Rectangular{1.0, 2.0}));
    // Combines the hard cases: the outer tag comes last, the part is an array, and its shape gives
    // its type as index 0. The parts are therefore buffered before it is known that they belong to
    // a built-up shape.
    auto part = read_all<SectionV1>(
        R"({"id": 1, "name": "s", "shape": {"parts": [[null, {"type": 0, "width": 1, "height": 2}, 0, 0]], "type": "built_up"}})");
    ASSERT_TRUE(part) << part.error().display();
    const auto& parts = std::get<ShapeV1::BuiltUp>(part->shape.value).parts;
    // The size has to be asserted, not just expected, since the next lines index the first
    // element.
    ASSERT_EQ(parts.size(), 1u);
    // An index in the text leaves no trace in the record: 0 was read, yet the tag is the name,
    // which is also what gets written.
    EXPECT_EQ(parts[0].shape.tag(), "rectangular");
    EXPECT_FALSE(parts[0].label);
}

// Errors found while reading a buffered union are placed after the union, or after the closing
// brace of the record holding it when only whitespace lies between.
TEST(ShapeRecords, PositionsOfBufferedErrors) {
    // Column 39 is the closing brace of the shape: 19 characters come before it opens and the
    // shape takes 20. A comma follows, so the position stays there.
    EXPECT_EQ(error_of<SectionV1>(R"({"id": 1, "shape": {"type": "circular"}, "name": "s"})"),
              "missing field `diameter` at line 1 column 39");
    EXPECT_EQ(error_of<SectionV1>("{\"id\": 1, \"name\": \"s\", \"shape\": {\"type\": \"circular\"}\n}"),
              "missing field `diameter` at line 2 column 1");
    // Errors of the text around the union keep their own places.
    EXPECT_EQ(error_of<SectionV1>(R"({"id": 1, "name": "s", "shape": {"type": "circle"}})"),
              "unknown variant `circle`, expected one of `rectangular`, `circular`, `generic`, `i_profile`, "
              "`tapered_i`, `channel`, `t_section`, `angle`, `asymmetric_i`, `hollow_rectangular`, "
              "`hollow_circular`, `built_up` at line 1 column 49");
    // Column 47 is the closing brace of the shape, as the lack of a tag is certain only once the
    // whole object has been seen. An unknown tag is placed earlier, at column 49 of its text, the
    // closing quote of "circle".
    EXPECT_EQ(error_of<SectionV1>(R"({"id": 1, "name": "s", "shape": {"diameter": 1}, "rotated_90": true})"),
              "missing field `type` at line 1 column 47");
    // Column 59 is the closing quote of the second "type" key. The repeated tag is refused at the
    // key itself, so its value 1, which would be of the wrong type, is not what gets reported.
    EXPECT_EQ(error_of<SectionV1>(R"({"id": 1, "name": "s", "shape": {"type": "circular", "type": 1}})"),
              "duplicate field `type` at line 1 column 59");
}

// Array form gives the values in declared key order; the writer writes them back in that order
// under their keys, and the written object reads back to the same shape.
TEST(ShapeRecords, EveryVariantRoundTrips) {
    // The keys must stand in the declared order of each variant, because the test uses their
    // positions to build the array form.
    const struct {
        std::string_view tag;
        std::vector<std::string_view> keys;
    } variants[] = {
        {"rectangular", {"width", "height"}},
        {"circular", {"diameter"}},
        {"generic", {"area", "inertia"}},
        {"i_profile", {"height", "flange_width", "web_thickness", "flange_thickness", "root_radius"}},
        {"tapered_i",
         {"height", "flange_width", "web_thickness", "flange_thickness", "root_radius", "toe_radius",
          "flange_slope"}},
        {"channel", {"height", "flange_width", "web_thickness", "flange_thickness", "root_radius"}},
        {"t_section", {"height", "flange_width", "web_thickness", "flange_thickness"}},
        {"angle", {"height", "width", "thickness", "root_radius"}},
        {"asymmetric_i",
         {"height", "top_flange_width", "top_flange_thickness", "bottom_flange_width",
          "bottom_flange_thickness", "web_thickness"}},
        {"hollow_rectangular", {"width", "height", "thickness"}},
        {"hollow_circular", {"diameter", "thickness"}},
    };
    // The eleven rows leave out built_up, whose content is a list of parts and not plain numbers;
    // hence the added one, for twelve tags. A new variant without a row makes this assertion fail.
    ASSERT_EQ(std::size(variants) + 1, ShapeV1::tags().size());
    for (const auto& v : variants) {
        // The input array and the expected object grow side by side. For rectangular they become
        // ["rectangular", 0.5, 1.5] and an object with width 0.5 and height 1.5.
        std::string array = "[\"" + std::string(v.tag) + "\"";
        std::string expected = "{\n  \"type\": \"" + std::string(v.tag) + "\"";
        for (std::size_t k = 0; k < v.keys.size(); ++k) {
            // Each position gets its own number, so two swapped fields of a variant would show up.
            // Halves are exact in binary, which keeps the written text equal to the one given
            // here.
            const std::string value = std::to_string(k) + ".5";
            array += ", " + value;
            expected += ",\n  \"" + std::string(v.keys[k]) + "\": " + value;
        }
        array += "]";
        expected += "\n}";
        auto shape = read_all<ShapeV1>(array);
        // The streamed error is evaluated only when the assertion fails, so asking for it does no
        // harm on success.
        ASSERT_TRUE(shape) << array << shape.error().display();
        EXPECT_EQ(shape->tag(), v.tag);
        const std::string text = testing::written(*shape);
        EXPECT_EQ(text, expected);
        // Closes the circle: the object just written is read again and compared with the shape
        // that came from the array.
        EXPECT_EQ(read_all<ShapeV1>(text).value(), *shape);
    }
}

// A theory can be given as a plain string or as an object with the name as its only key and null
// as the value. Both forms mean the same, and writing uses the string.
TEST(CatalogueRecords, MemberProfileTheory) {
    auto p = read_all<MemberProfileV1>(
        R"({"id": 1, "name": "p", "section_id": 2, "material_id": 3, "default_theory": {"timoshenko": null}})");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->default_theory, BeamTheoryV1::timoshenko);
    EXPECT_EQ(testing::written(*p),
              "{\n  \"id\": 1,\n  \"name\": \"p\",\n  \"section_id\": 2,\n  \"material_id\": 3,\n"
              "  \"default_theory\": \"timoshenko\"\n}");
    EXPECT_EQ(message_of<MemberProfileV1>(R"([1, "p", 2, 3, "Timoshenko"])"),
              "unknown variant `Timoshenko`, expected `euler_bernoulli` or `timoshenko`");
    // Unlike a type tag inside buffered parts, a theory read straight from the text takes no
    // index, so 1 is refused with a syntax-like message.
    EXPECT_EQ(message_of<MemberProfileV1>(R"([1, "p", 2, 3, 1])"), "expected value");
    // Null in the last place means that the profile sets no default theory.
    auto none = read_all<MemberProfileV1>(R"([1, "p", 2, 3, null])");
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->default_theory);
    // Three values end before the required material_id. The length reported is again the number
    // found, not the number needed.
    EXPECT_EQ(message_of<MemberProfileV1>(R"([1, "p", 2])"),
              "invalid length 3, expected struct MemberProfileV1 with 5 elements");
}

// Builds the record in code rather than from text, so the writer alone is under test, together
// with the default values of a fresh part.
TEST(CatalogueRecords, PartWritingOmitsFalseFlagsAndKeepsZeroOffsets) {
    // A new part starts with zero offsets, false flags, no label and no material. Only the offsets
    // of these appear in the output, while the one flag that is set is written as true.
    SectionPartV1 p;
    p.shape.value = ShapeV1::Rectangular{0.1, 0.2};
    p.flipped_y = true;
    EXPECT_EQ(
        testing::written(p),
        "{\n  \"shape\": {\n    \"type\": \"rectangular\",\n    \"width\": 0.1,\n    \"height\": 0.2\n  },\n"
        "  \"offset_x\": 0.0,\n  \"offset_y\": 0.0,\n  \"flipped_y\": true\n}");
}

}  // namespace catalogue_test
}  // namespace qv::io::schema_v1
