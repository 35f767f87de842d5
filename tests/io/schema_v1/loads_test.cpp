// Load cases, combinations, nodal loads and member loads.

#include "io/schema_v1/loads.hpp"
#include "io/schema_v1/load_cases.hpp"

#include "io/schema_v1/record_test_support.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace qv::io::schema_v1 {
namespace loads_test {

using testing::error_of;
using testing::message_of;
using testing::read_all;
using testing::rewritten;

// Follows a load case from its three required keys up to all nine values, to show which values the
// writer leaves out.
TEST(LoadCaseRecords, DefaultsAndOmissions) {
    auto c = read_all<LoadCaseV1>(R"({"active": false, "name": "G", "id": 1})");
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->description.empty());
    // The two optionals are tested for holding a value, not for what they hold, so a category that
    // is set would fail here whichever one it was.
    EXPECT_FALSE(c->category || c->gravity || c->include_self_weight);
    EXPECT_TRUE(c->support_displacements.empty());
    // The false active flag is written because its key is required. A false include_self_weight is
    // dropped, since reading supplies that value when the key is absent.
    EXPECT_EQ(testing::written(*c), "{\n  \"id\": 1,\n  \"name\": \"G\",\n  \"active\": false\n}");
    // Every optional key is given here with its default, and all of them vanish on writing. An
    // empty description counts as a default for a load case, so it is dropped, whereas a material
    // keeps one.
    EXPECT_EQ(
        rewritten<LoadCaseV1>(R"({"id": 1, "name": "G", "description": "", "category": null, "active": true,
                                        "include_self_weight": false, "gravity": null, "support_displacements": [],
                                        "sway_imperfection": 0.0})"),
        "{\n  \"id\": 1,\n  \"name\": \"G\",\n  \"active\": true\n}");
    // The array form gives all nine values in declared order, with a nested array for the support
    // displacement and an object with a null value for the category. Each comes back in its usual
    // form. The zeros of the displacement stay, as its four keys are required, and so does the
    // negative zero of the sway imperfection.
    EXPECT_EQ(
        rewritten<LoadCaseV1>(
            R"([1, "G", "d", {"wind": null}, true, true, [0, -9.81], [[3, 0, 0, 0]], -0.0])"),
        "{\n  \"id\": 1,\n  \"name\": \"G\",\n  \"description\": \"d\",\n  \"category\": \"wind\",\n"
        "  \"active\": true,\n  \"include_self_weight\": true,\n  \"gravity\": [\n    0.0,\n    -9.81\n  ],\n"
        "  \"support_displacements\": [\n    {\n      \"node_id\": 3,\n      \"ux\": 0.0,\n      \"uy\": "
        "0.0,\n"
        "      \"rz\": 0.0\n    }\n  ],\n  \"sway_imperfection\": -0.0\n}");
}

TEST(LoadCaseRecords, Refusals) {
    // Null is accepted for category and gravity but refused for the other optional keys, which may
    // only be left out. Three array values give length 4, not 3: the category at index 3 may be
    // absent, so the count goes on to active at index 4, the first value that is really needed.
    // With five values the read succeeds and the remaining four take their defaults. In the row
    // with "1" the wrong type of the id is reported before the short length.
    const struct {
        std::string_view text;
        std::string_view message;
    } cases[] = {
        {R"({"id": 1, "name": "G", "active": true, "category": "Dead"})",
         "unknown variant `Dead`, expected one of `dead`, `live`, `snow`, `wind`, `custom`"},
        {R"({"id": 1, "name": "G", "active": true, "comment": "x"})",
         "unknown field `comment`, expected one of `id`, `name`, `description`, `category`, `active`, "
         "`include_self_weight`, `gravity`, `support_displacements`, `sway_imperfection`"},
        {R"({"id": 1, "name": "G", "active": true, "gravity": [0]})",
         "invalid length 1, expected an array of length 2"},
        {R"({"id": 1, "name": "G", "active": true, "gravity": 9.81})",
         "invalid type: floating point `9.81`, expected an array of length 2"},
        {R"({"id": 1, "name": "G", "active": true, "description": null})",
         "invalid type: null, expected a string"},
        {R"({"id": 1, "name": "G", "active": null})", "invalid type: null, expected a boolean"},
        {R"({"id": 1, "name": "G", "active": true, "include_self_weight": null})",
         "invalid type: null, expected a boolean"},
        {R"({"id": 1, "name": "G", "active": true, "support_displacements": null})",
         "invalid type: null, expected a sequence"},
        {R"({"id": 1, "name": "G", "active": true, "sway_imperfection": null})",
         "invalid type: null, expected f64"},
        {R"({"id": 1, "name": "G", "active": true, "support_displacements": [{"node_id": 1, "ux": 0, "uy": 0}]})",
         "missing field `rz`"},
        {R"({"id": 1, "name": "G"})", "missing field `active`"},
        {R"([1, "G", ""])", "invalid length 4, expected struct LoadCaseV1 with 9 elements"},
        {R"([1, "G", "", null, true])", "ok"},
        {R"(["1"])", "invalid type: string \"1\", expected u64"},
        {R"(true)", "invalid type: boolean `true`, expected struct LoadCaseV1"},
    };
    for (const auto& c : cases) EXPECT_EQ(message_of<LoadCaseV1>(c.text), c.message) << c.text;
}

// Factors form a plain list: order and repeated load cases are kept, and nothing is summed or
// sorted.
TEST(LoadCombinationRecords, FactorsKeepTheirOrder) {
    // The list itself is required. An empty one is fine, but leaving out the key is an error.
    EXPECT_EQ(message_of<LoadCombinationV1>(R"({"id": 1, "name": "C"})"), "missing field `factors`");
    EXPECT_EQ(message_of<LoadCombinationV1>(R"([1, "C", ""])"),
              "invalid length 3, expected struct LoadCombinationV1 with 5 elements");
    EXPECT_EQ(message_of<LoadCombinationV1>(R"({"id": 1, "name": "C", "factors": [{"factor": 1.5}]})"),
              "missing field `load_case_id`");
    // Each factor may also be an array of load case id and factor. One value is too few, and the
    // length counts the inner array, not the list around it.
    EXPECT_EQ(message_of<LoadCombinationV1>(R"({"id": 1, "name": "C", "factors": [[2]]})"),
              "invalid length 1, expected struct CombinationFactorV1 with 2 elements");
    // The two fields are filled by 2 and 1, so the 0 is found where the closing bracket should be.
    // This text is read directly, hence the message about trailing characters.
    EXPECT_EQ(message_of<LoadCombinationV1>(R"({"id": 1, "name": "C", "factors": [[2, 1, 0]]})"),
              "trailing characters");
    EXPECT_EQ(message_of<LoadCombinationV1>(R"({"id": 1, "name": "C", "factors": {}})"),
              "invalid type: map, expected a sequence");
    // Mixes object and array factors, with keys in both orders, and names load case 3 twice with
    // different factors, 1 and 1.05.
    auto c = read_all<LoadCombinationV1>(
        R"({"factors": [{"load_case_id": 3, "factor": 1}, [2, 0.9], {"factor": 1.05, "load_case_id": 3}],
            "name": "C", "id": 1, "sway_imperfection": 0.0})");
    ASSERT_TRUE(c);
    // Three entries must remain: merging the two for load case 3 would leave 2. The assertion also
    // guards the indexing below.
    ASSERT_EQ(c->factors.size(), 3u);
    EXPECT_EQ(c->factors[0], (CombinationFactorV1{3, 1.0}));
    EXPECT_EQ(c->factors[1], (CombinationFactorV1{2, 0.9}));
    // The array factor is written as an object like its neighbours, in its old second place. The
    // sway imperfection of 0.0 is left out.
    EXPECT_EQ(
        testing::written(*c),
        "{\n  \"id\": 1,\n  \"name\": \"C\",\n  \"factors\": [\n    {\n      \"load_case_id\": 3,\n"
        "      \"factor\": 1.0\n    },\n    {\n      \"load_case_id\": 2,\n      \"factor\": 0.9\n    },\n"
        "    {\n      \"load_case_id\": 3,\n      \"factor\": 1.05\n    }\n  ]\n}");
    // The empty factors list is written as [] since reading requires the key; dropping it would
    // give a file that cannot be read back. The empty description does go.
    EXPECT_EQ(rewritten<LoadCombinationV1>(R"({"id": 2, "name": "E", "factors": [], "description": ""})"),
              "{\n  \"id\": 2,\n  \"name\": \"E\",\n  \"factors\": []\n}");
}

// All six values of a nodal load are required, in object form as well as array form, and null does
// not count as a zero.
TEST(LoadRecords, NodalLoads) {
    EXPECT_EQ(message_of<NodalLoadV1>(R"({"id": 1, "load_case_id": 1, "node_id": 1, "fx": 0, "fy": 0})"),
              "missing field `mz`");
    EXPECT_EQ(message_of<NodalLoadV1>(R"([1, 1, 1, 0, 0])"),
              "invalid length 5, expected struct NodalLoadV1 with 6 elements");
    EXPECT_EQ(message_of<NodalLoadV1>(R"([1, 1, 1, 0, 0, null])"), "invalid type: null, expected f64");
    // Since no key may be absent on reading, the writer keeps components that are zero and spells
    // them 0.0.
    EXPECT_EQ(rewritten<NodalLoadV1>(R"([1, 2, 3, 0, 0, 0])"),
              "{\n  \"id\": 1,\n  \"load_case_id\": 2,\n  \"node_id\": 3,\n  \"fx\": 0.0,\n  \"fy\": 0.0,\n"
              "  \"mz\": 0.0\n}");
}

// Sets the load text, as raw JSON, into a member load whose other four keys are valid, so that a
// failure comes from the load alone. The load is placed last, just before the closing brace.
std::string load_message(std::string_view load) {
    return message_of<MemberLoadV1>(
        R"({"id": 1, "load_case_id": 1, "member_id": 1, "coordinate_system": "local", "load": )" +
        std::string(load) + "}");
}

TEST(LoadRecords, MemberLoadKinds) {
    // The common end of the message for an unknown type. It lists the kinds in their declared
    // order, so a new kind has to be added here as well.
    constexpr std::string_view tags =
        "expected one of `uniform`, `partial_uniform`, `linearly_varying`, `concentrated_force`, "
        "`concentrated_moment`, `thermal`";
    // The message is a std::string because one row joins two pieces at run time; a string view
    // there would point into a temporary that is gone before the loop runs. When several keys are
    // missing, the first in declared order is named: the linearly varying load lacks both start
    // and qy_end, and start is reported. Lengths of the array form leave out the type, so
    // ["concentrated_moment", 2.5] has length 1. The type must be a name, so index 0 is refused in
    // both forms.
    const struct {
        std::string_view load;
        std::string message;
    } cases[] = {
        {R"({"qx": 0, "qy": -1500, "type": "uniform"})", "ok"},
        {R"({"type": "uniform", "qx": 0, "qy": 1, "start": 0})",
         "unknown field `start`, expected `qx` or `qy`"},
        {R"({"type": "uniform", "qx": 0})", "missing field `qy`"},
        {R"({"type": "linearly_varying", "end": 1, "qx_start": 0, "qy_start": 0, "qx_end": 0})",
         "missing field `start`"},
        {R"({"type": "Uniform"})", "unknown variant `Uniform`, " + std::string(tags)},
        {R"({"type": 0, "qx": 0, "qy": 0})", "invalid type: integer `0`, expected variant identifier"},
        {R"({"qx": 0, "qy": 0})", "missing field `type`"},
        {R"({"type": "uniform", "type": "uniform"})", "duplicate field `type`"},
        {R"({"type": "thermal", "delta_t_uniform": true, "delta_t_gradient": 0})",
         "invalid type: boolean `true`, expected f64"},
        {R"(["concentrated_moment", 2.5, 1000])", "ok"},
        {R"(["concentrated_moment", 2.5])",
         "invalid length 1, expected struct variant MemberLoadKindV1::ConcentratedMoment with 2 elements"},
        {R"(["concentrated_moment", 2.5, 1000, 0])", "invalid length 3, expected 2 elements in sequence"},
        {R"(["partial_uniform", 0, 1, 2])",
         "invalid length 3, expected struct variant MemberLoadKindV1::PartialUniform with 4 elements"},
        {R"([])", "missing field `type`"},
        {R"(null)", "invalid type: null, expected internally tagged enum MemberLoadKindV1"},
        {R"([0, 1, 2])", "invalid type: integer `0`, expected variant identifier"},
    };
    for (const auto& c : cases) EXPECT_EQ(load_message(c.load), c.message) << c.load;

    // Uses the less common input forms together: the record as an array, the coordinate system as
    // an object with a null value, and the load as an array led by its type.
    auto moment =
        read_all<MemberLoadV1>(R"([1, 2, 3, {"global": null}, ["concentrated_moment", 2.5, 1000]])");
    ASSERT_TRUE(moment);
    EXPECT_EQ(moment->coordinate_system, LoadCoordinateSystemV1::global);
    // std::get throws for any other alternative, so the kind is checked along with its values. The
    // integer 1000 has become 1000.0.
    EXPECT_EQ(std::get<MemberLoadKindV1::ConcentratedMoment>(moment->load.value),
              (MemberLoadKindV1::ConcentratedMoment{2.5, 1000.0}));
    // None of the input forms survives writing: record and load become objects, and the coordinate
    // system a plain string.
    EXPECT_EQ(
        testing::written(*moment),
        "{\n  \"id\": 1,\n  \"load_case_id\": 2,\n  \"member_id\": 3,\n  \"coordinate_system\": \"global\",\n"
        "  \"load\": {\n    \"type\": \"concentrated_moment\",\n    \"position\": 2.5,\n    \"mz\": 1000.0\n"
        "  }\n}");
}

TEST(LoadRecords, MemberLoadKeys) {
    // Keys may come in any order, with the load first as here. An unknown key is reported as soon
    // as it is met, so the last row names node_id and not the keys still missing. The coordinate
    // system is required: null fails in the array form, an absent key in the object form, each
    // with its own message.
    const struct {
        std::string_view text;
        std::string_view message;
    } cases[] = {
        {R"({"load": ["uniform", 0, 1], "coordinate_system": "global_projected", "member_id": 1, "load_case_id": 1, "id": 1})",
         "ok"},
        {R"([1, 1, 1, "Global", ["uniform", 0, 1]])",
         "unknown variant `Global`, expected one of `local`, `global`, `global_projected`"},
        {R"([1, 1, 1, null, ["uniform", 0, 1]])", "expected value"},
        {R"([1, 1, 1, "local"])", "invalid length 4, expected struct MemberLoadV1 with 5 elements"},
        {R"({"id": 1, "load_case_id": 1, "member_id": 1, "load": ["uniform", 0, 1]})",
         "missing field `coordinate_system`"},
        {R"({"id": 1, "node_id": 1})",
         "unknown field `node_id`, expected one of `id`, `load_case_id`, `member_id`, `coordinate_system`, "
         "`load`"},
    };
    for (const auto& c : cases) EXPECT_EQ(message_of<MemberLoadV1>(c.text), c.message) << c.text;
    // A buffered error is placed after the union, or after the record when only blanks follow.
    EXPECT_EQ(error_of<MemberLoadV1>("[1, 1, 1, \"local\", {\"type\": \"uniform\"}\n]"),
              "missing field `qx` at line 2 column 1");
    // Column 37 is the closing brace of the load: 9 characters precede it and the load takes 28.
    // The record lacks other keys too, but the fault in the load is found first.
    EXPECT_EQ(error_of<MemberLoadV1>(R"({"load": {"type": "uniform", "qy": 1}, "id": 1})"),
              "missing field `qx` at line 1 column 37");
}

// The usual written form of a load kind is read without buffering; every text must read as the
// buffered reading does: the same values, or the same error at the same position, and the
// reader going on at the same place.
TEST(LoadRecords, MemberLoadKindsReadDirectlyAsBuffered) {
    const struct {
        std::string_view load;
        std::string_view outcome;  // the load kind written back (line feeds dropped), or the error
    } cases[] = {
        {R"({"type": "uniform", "qx": 1.5, "qy": -2})",
         "{  \"type\": \"uniform\",  \"qx\": 1.5,  \"qy\": -2.0}"},
        {R"({"type": "uniform", "qy": -2, "qx": 1e3})",
         "{  \"type\": \"uniform\",  \"qx\": 1000.0,  \"qy\": -2.0}"},
        {R"({"type": "thermal", "delta_t_uniform": 1, "delta_t_gradient": -0.0})",
         "{  \"type\": \"thermal\",  \"delta_t_uniform\": 1.0,  \"delta_t_gradient\": -0.0}"},
        {R"({"type": "partial_uniform", "start": 0, "end": 1, "qx": 0, "qy": -1})",
         "{  \"type\": \"partial_uniform\",  \"start\": 0.0,  \"end\": 1.0,  \"qx\": 0.0,  \"qy\": -1.0}"},
        {R"({"type": "uniform", "qx": 18446744073709551616, "qy": -9223372036854775809})",
         "{  \"type\": \"uniform\",  \"qx\": 1.8446744073709552e+19,  \"qy\": -9.223372036854776e+18}"},
        {R"({"type": "uniform", "qx": 1, "qy": 2, "qx": 3})", "duplicate field `qx` at line 1 column 55"},
        {R"({"type": "uniform", "qx": 1})", "missing field `qy` at line 1 column 37"},
        {R"({"type": "uniform", "qx": "a", "qy": 2})",
         "invalid type: string \"a\", expected f64 at line 1 column 48"},
        {R"({"type": "uniform", "qx": 1, "qy": 2, "type": "uniform"})",
         "duplicate field `type` at line 1 column 53"},
        {R"({"type": "uniform", "qx": 1, "qz": 2})",
         "unknown field `qz`, expected `qx` or `qy` at line 1 column 46"},
        {R"({"type": "nope", "qx": 1})",
         "unknown variant `nope`, expected one of `uniform`, `partial_uniform`, `linearly_varying`, "
         "`concentrated_force`, `concentrated_moment`, `thermal` at line 1 column 24"},
        {R"({"type": {"uniform": null}, "qx": 1, "qy": 2})",
         "invalid type: map, expected variant identifier at line 1 column 18"},
        {R"({"type": "uniform", "qx": 1, "qy": [2]})",
         "invalid type: sequence, expected f64 at line 1 column 48"},
        {R"({"type": "uniform", "qx": 1,, "qy": 2})", "key must be a string at line 1 column 38"},
        {R"({"type": "uniform", "qx": 1e400, "qy": 2})", "number out of range at line 1 column 40"},
        {R"({"type": "uniform", "qx": 1, "qy": 2)",
         "unknown field `id`, expected `qx` or `qy` at line 2 column 74"},
    };
    for (const auto& c : cases) {
        const std::string text =
            "{\"load\": " + std::string(c.load) +
            ",\n \"id\": 1, \"load_case_id\": 1, \"member_id\": 1, \"coordinate_system\": \"local\"}";
        auto v = read_all<MemberLoadV1>(text);
        // Both results go into one string, so a row can expect either. The error is taken with its
        // position, since the place must agree as well as the wording.
        std::string outcome = v ? testing::written(v->load) : v.error().display();
        // Only the line feeds go; the two blanks of indentation stay, which is why the expected
        // texts have double blanks before each key.
        std::erase(outcome, '\n');
        EXPECT_EQ(outcome, c.outcome) << c.load;
    }
}

}  // namespace loads_test
}  // namespace qv::io::schema_v1
