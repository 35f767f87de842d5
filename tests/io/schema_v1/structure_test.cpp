// Nodes, members, end releases and supports.

#include "io/schema_v1/structure.hpp"

#include "io/schema_v1/record_test_support.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace qv::io::schema_v1 {
namespace structure_test {

using testing::error_of;
using testing::message_of;
using testing::read_all;
using testing::rewritten;

// Lists the 11 keys in declared order, which is also the order of the elements when a member is
// given as an array.
constexpr std::string_view kMemberKeyList =
    "expected one of `id`, `type`, `start_node`, `end_node`, `material_id`, `section_id`, `theory`, "
    "`releases`, "
    "`bow_imperfection`, `profile_id`, `label`";

// Covers the object and array forms of a node, and the difference between its own keys, which may
// not repeat, and the free keys inside `metadata`, which may.
TEST(StructureRecords, NodeMetadata) {
    // The repeated `z` keeps its last value, "3", and the map is written sorted by key. The
    // integer 5 becomes `5.0` because coordinates are stored as doubles.
    EXPECT_EQ(
        rewritten<NodeV1>(R"({"id": 1, "x": 5, "y": -0.5, "metadata": {"z": "1", "a": "2", "z": "3"}})"),
        "{\n  \"id\": 1,\n  \"x\": 5.0,\n  \"y\": -0.5,\n  \"metadata\": {\n    \"a\": \"2\",\n"
        "    \"z\": \"3\"\n  }\n}");
    // An empty map and null optionals are left out on writing. Null is accepted for `label` and
    // `joint_through` but, as shown below, not for `metadata`.
    EXPECT_EQ(rewritten<NodeV1>(
                  R"({"id": 1, "x": 0, "y": 0, "metadata": {}, "label": null, "joint_through": null})"),
              "{\n  \"id\": 1,\n  \"x\": 0.0,\n  \"y\": 0.0\n}");
    EXPECT_EQ(error_of<NodeV1>(R"({"id": 1, "x": 0, "y": 0, "metadata": {"k": 1}})"),
              "invalid type: integer `1`, expected a string at line 1 column 45");
    EXPECT_EQ(message_of<NodeV1>(R"({"id": 1, "x": 0, "y": 0, "metadata": null})"),
              "invalid type: null, expected a map");
    EXPECT_EQ(message_of<NodeV1>(R"({"id": 1, "x": 0})"), "missing field `y`");
    EXPECT_EQ(message_of<NodeV1>(R"({"id": 1, "x": 0, "y": 0, "z": 0})"),
              "unknown field `z`, expected one of `id`, `x`, `y`, `label`, `metadata`, `joint_through`");
    // Keys are compared after unescaping.
    EXPECT_EQ(message_of<NodeV1>(R"({"\u0069d": 1, "x": 0, "\u0079": 0})"), "ok");
    EXPECT_EQ(message_of<NodeV1>(R"({"id": 1, "x": 0, "y": 0, "i\u0064": 2})"), "duplicate field `id`");
    // Array elements fill the fields in declared order: id, x, y, label, metadata, joint_through.
    auto array = read_all<NodeV1>(R"([4, 1, 2, "top", {"k": "v"}, 9])");
    ASSERT_TRUE(array);
    EXPECT_EQ(array->label, "top");
    EXPECT_EQ(array->metadata.at("k"), "v");
    EXPECT_EQ(array->joint_through, 9u);
}

// In array form the first six elements are required and the other five may be left off, so five
// elements fail and six pass. Null suits `theory` and `releases` but not `bow_imperfection`, which
// is a plain number with a default. Releases can be an array of `start` and `end`, so a third
// element there is reported as trailing characters.
TEST(StructureRecords, MemberKeys) {
    const struct {
        std::string_view text;
        std::string message;
    } cases[] = {
        {R"([1, "beam", 1, 2, 1, 1])", "unknown variant `beam`, expected `frame2d` or `truss2d`"},
        {R"({"id": 1, "start_node": 1, "end_node": 2, "material_id": 1, "section_id": 1})",
         "missing field `type`"},
        {R"({"start_node": 1, "end_node": 2, "material_id": 1, "section_id": 1})", "missing field `id`"},
        {R"([1, "frame2d", 1, 2, 1])", "invalid length 5, expected struct MemberV1 with 11 elements"},
        {R"([1, "frame2d", 1, 2, 1, 1])", "ok"},
        {R"([1, {"truss2d": null}, 1, 2, 1, 1, {"timoshenko": null}, null, 0, null, null])", "ok"},
        {R"([1, null, 1, 2, 1, 1])", "expected value"},
        {R"([1, "frame2d", 1, 2, 1, 1, null, null, null])", "invalid type: null, expected f64"},
        {R"({"id": 1, "node_id": 1})", "unknown field `node_id`, " + std::string(kMemberKeyList)},
        {R"([1, "frame2d", 1, 2, 1, 1, null, {"start": null}])", "invalid type: null, expected a sequence"},
        {R"([1, "frame2d", 1, 2, 1, 1, null, {"start": [null]}])", "expected value"},
        {R"([1, "frame2d", 1, 2, 1, 1, null, {"start": ["Moment"]}])",
         "unknown variant `Moment`, expected one of `axial`, `shear`, `moment`"},
        {R"([1, "frame2d", 1, 2, 1, 1, null, {"middle": []}])",
         "unknown field `middle`, expected `start` or `end`"},
        {R"([1, "frame2d", 1, 2, 1, 1, null, [["axial"], ["shear"], []]])", "trailing characters"},
    };
    for (const auto& c : cases) EXPECT_EQ(message_of<MemberV1>(c.text), c.message) << c.text;
}

TEST(StructureRecords, MemberReleasesAndOmissions) {
    auto m = read_all<MemberV1>(
        R"({"id": 2, "type": "truss2d", "start_node": 1, "end_node": 2, "material_id": 3, "section_id": 4,
            "releases": {"start": ["moment", "moment"], "end": ["shear", "axial"]}, "bow_imperfection": 0.0,
            "theory": null, "profile_id": null, "label": null})");
    ASSERT_TRUE(m) << m.error().display();
    using C = ReleaseComponentV1;
    // Releases are kept as a list: the repeated `moment` stays, and `shear` stays ahead of `axial`
    // as given. This differs from `pinned_results`, which is a set.
    EXPECT_EQ(m->releases->start, (std::vector<C>{C::moment, C::moment}));
    EXPECT_EQ(m->releases->end, (std::vector<C>{C::shear, C::axial}));
    EXPECT_FALSE(m->theory);
    // The zero bow_imperfection and the three null keys are absent from the output.
    EXPECT_EQ(
        testing::written(*m),
        "{\n  \"id\": 2,\n  \"type\": \"truss2d\",\n  \"start_node\": 1,\n  \"end_node\": 2,\n"
        "  \"material_id\": 3,\n  \"section_id\": 4,\n  \"releases\": {\n    \"start\": [\n"
        "      \"moment\",\n      \"moment\"\n    ],\n    \"end\": [\n      \"shear\",\n      \"axial\"\n"
        "    ]\n  }\n}");
    auto empty = read_all<MemberV1>(R"([1, "frame2d", 1, 2, 1, 1, null, {"start": []}, -0.0])");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->releases->start.empty() && empty->releases->end.empty());
    // The sign has to be tested by signbit, because -0.0 == 0.0 is true.
    EXPECT_TRUE(std::signbit(empty->bow_imperfection));
    const std::string text = testing::written(*empty);
    // Releases that are present but empty are still written, as `{}`, so they stay distinct from
    // absent ones. A bow of -0.0 is written although 0.0 is omitted, which keeps the sign through
    // a round trip.
    EXPECT_NE(text.find("\"releases\": {},\n  \"bow_imperfection\": -0.0\n"), std::string::npos) << text;
}

// Springs must have exactly three elements: two give an invalid length, while a fourth is reported
// as trailing characters. Null is accepted for `springs` but not for `angle`, and booleans are not
// taken from integers.
TEST(StructureRecords, SupportSpringsAndAngle) {
    const struct {
        std::string_view text;
        std::string message;
    } cases[] = {
        {R"([1, true, true, false])", "ok"},
        {R"([1, true, true])", "invalid length 3, expected struct SupportV1 with 6 elements"},
        {R"([1, true, true, false, [1, 2]])", "invalid length 2, expected an array of length 3"},
        {R"([1, true, true, false, [1, 2, 3, 4]])", "trailing characters"},
        {R"([1, true, true, false, {"kx": 1}])", "invalid type: map, expected an array of length 3"},
        {R"([1, true, true, false, null, null])", "invalid type: null, expected f64"},
        {R"([1, 1, true, false])", "invalid type: integer `1`, expected a boolean"},
        {R"({"node_id": 1, "ux": true, "uy": true, "rz": true, "x": 1})",
         "unknown field `x`, expected one of `node_id`, `ux`, `uy`, `rz`, `springs`, `angle`"},
    };
    for (const auto& c : cases) EXPECT_EQ(message_of<SupportV1>(c.text), c.message) << c.text;
    // Null springs and a zero angle are both dropped, leaving the four required keys.
    EXPECT_EQ(rewritten<SupportV1>(R"([1, true, false, true, null, 0.0])"),
              "{\n  \"node_id\": 1,\n  \"ux\": true,\n  \"uy\": false,\n  \"rz\": true\n}");
    // Zero springs are kept because the array is present, and the negative zero angle is written
    // because it is not the default bit for bit. The input 5e3 comes out as `5000.0`.
    EXPECT_EQ(rewritten<SupportV1>(R"([1, true, false, true, [0, 0, 5e3], -0.0])"),
              "{\n  \"node_id\": 1,\n  \"ux\": true,\n  \"uy\": false,\n  \"rz\": true,\n  \"springs\": [\n"
              "    0.0,\n    0.0,\n    5000.0\n  ],\n  \"angle\": -0.0\n}");
    // Column 32 is the closing bracket of `[1, 2]`. The error is raised there, before the missing
    // `uy` and `rz` are noticed at the end of the object.
    EXPECT_EQ(error_of<SupportV1>(R"({"node_id": 1, "springs": [1, 2], "ux": true})"),
              "invalid length 2, expected an array of length 3 at line 1 column 32");
}

}  // namespace structure_test
}  // namespace qv::io::schema_v1
