/*
 * Checks that a version 1 project survives reading and writing unchanged, and pins the wording and
 * position of the errors for malformed text. Inputs come mainly from two base documents, the short
 * kMinimal and the larger kFullProject, which are altered by inserting, cutting or replacing a
 * piece of text. The result goes through the full parse and is then reduced to an error string,
 * inspected as a document, or written again to show which keys are left out. Some tests run the
 * version probe on the same text, because it skips over values that the full parse examines.
 */
#include "io/schema_v1/project_file.hpp"

#include "io/schema_v1/full_project.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace qv::io::schema_v1 {
namespace schema_project_file_test {

// A serialization failure is recorded without ending the test, so the caller still gets whatever
// text the writer holds and its own comparison runs as well.
std::string write(const ProjectFileV1& doc) {
    json::Writer w;
    auto ok = doc.serialize(w);
    EXPECT_TRUE(ok);
    return w.take_output();
}

// Reduces a parse to one string, "ok" or the message without its position, so that accepted and
// refused inputs can share one table of cases.
std::string message_of(std::string_view text) {
    auto doc = parse_json_project_file_v1(text);
    return doc ? "ok" : doc.error().message;
}

// Like message_of, but with the position that display() appends, for tests that check the line and
// column.
std::string error_of(std::string_view text) {
    auto doc = parse_json_project_file_v1(text);
    return doc ? "ok" : doc.error().display();
}

// Holds the ten required keys and none of the five optional ones. Tests find pieces such as
// `"nodes": []` by exact spelling and replace a fixed number of characters, so a change in spacing
// here breaks those edits.
constexpr std::string_view kMinimal =
    R"({"format_version": 1, "project": {"name": "P"}, "units": {"length": "m", "section_dimension": "mm",
        "force": "kN", "moment": "kN·m", "distributed_load": "kN/m", "stress": "MPa", "displacement": "mm",
        "rotation": "rad"}, "materials": [], "sections": [], "nodes": [], "members": [], "supports": [],
        "load_cases": [], "nodal_loads": []})";

// kMinimal with `extra` inserted after its opening brace.
std::string with(std::string_view extra) {
    // Index 1 is just after the opening brace, so the inserted key is read before the document's
    // own keys. An inserted key that kMinimal also has makes the later, original one the
    // duplicate.
    std::string s(kMinimal);
    s.insert(1, std::string(extra).append(", "));
    return s;
}

// kMinimal with the key `key` and its value removed (values without nested commas only).
std::string without(std::string_view key) {
    std::string s(kMinimal);
    // The quotes are part of the search text, so a key is not matched inside a longer one:
    // `"members"` is not found in `"member_profiles"`.
    std::string quoted(1, '"');
    quoted.append(key).push_back('"');
    const std::size_t at = s.find(quoted);
    // The search starts at the key's colon and stops at the first comma or brace, which is erased
    // too. For `"nodes": [], ` that removes the value and its comma. The key must be present,
    // otherwise erase throws, and it must not be the last one, or the document's closing brace
    // would go with it.
    const std::size_t end = s.find_first_of(",}", s.find(':', at));
    s.erase(at, end - at + 1);
    return s;
}

// Byte equality holds only while kFullProject is laid out just as the writer prints it: key order,
// indentation and number format. The second parse compares documents, so it also covers the values
// the text comparison went through.
TEST(ProjectFile, FullFileRoundTripsByteForByte) {
    auto doc = parse_json_project_file_v1(testing::kFullProject);
    ASSERT_TRUE(doc) << doc.error().display();
    EXPECT_EQ(write(*doc), testing::kFullProject);
    auto again = parse_json_project_file_v1(write(*doc));
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *doc);
    // The probe reads the same file as version 1.
    auto probe = parse_json_version_probe(testing::kFullProject);
    ASSERT_TRUE(probe && probe->format_version);
    EXPECT_EQ(probe->format_version->unsigned_value, 1u);
}

// Shows the two treatments of an empty list: required ones such as `materials` are written as
// `[]`, while the optional ones, empty here, are left out together with the unset analysis.
TEST(ProjectFile, MinimalDocumentReadsDefaultsAndWritesTenKeys) {
    auto doc = parse_json_project_file_v1(kMinimal);
    ASSERT_TRUE(doc) << doc.error().display();
    EXPECT_TRUE(doc->member_profiles.empty() && doc->member_loads.empty() && doc->load_combinations.empty());
    EXPECT_FALSE(doc->analysis);
    EXPECT_TRUE(doc->pinned_results.empty());
    EXPECT_EQ(write(*doc),
              "{\n  \"format_version\": 1,\n  \"project\": {\n    \"name\": \"P\"\n  },\n  \"units\": {\n"
              "    \"length\": \"m\",\n    \"section_dimension\": \"mm\",\n    \"force\": \"kN\",\n"
              "    \"moment\": \"kN·m\",\n    \"distributed_load\": \"kN/m\",\n    \"stress\": \"MPa\",\n"
              "    \"displacement\": \"mm\",\n    \"rotation\": \"rad\"\n  },\n  \"materials\": [],\n"
              "  \"sections\": [],\n  \"nodes\": [],\n  \"members\": [],\n  \"supports\": [],\n"
              "  \"load_cases\": [],\n  \"nodal_loads\": []\n}");
}

TEST(ProjectFile, DocumentKeyRefusals) {
    const std::string keys =
        "expected one of `format_version`, `project`, `units`, `materials`, `sections`, `member_profiles`, "
        "`nodes`, "
        "`members`, `supports`, `load_cases`, `nodal_loads`, `member_loads`, `load_combinations`, "
        "`analysis`, "
        "`pinned_results`";
    // without() cannot cut `project`, because it would stop at the inner brace and leave a stray
    // comma. The 26 characters span `"project": {"name": "P"}, ` and the 13 span `"nodes": [], `.
    // With both gone, the error names `project`, the earlier of the two in declared order.
    std::string no_project_no_nodes(kMinimal);
    no_project_no_nodes.erase(no_project_no_nodes.find("\"project\""), 26);
    no_project_no_nodes.erase(no_project_no_nodes.find("\"nodes\": [], "), 13);
    // Many cases depend on which fault is met first. A bad value in an inserted key fails before
    // its duplicate is reached, so `1.0` gives a type error while `2` gives a duplicate
    // `format_version`. A second `units` at the end is refused at its key, before its empty object
    // can report a missing `length`. Unknown keys are likewise reported before missing ones. The
    // integer 4294967296 is 2^32, one more than a u32 can hold.
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {no_project_no_nodes, "missing field `project`"},
        {without("nodes"), "missing field `nodes`"},
        {with(R"("extra": 1)"), "unknown field `extra`, " + keys},
        {with(R"("format_version": 2)"), "duplicate field `format_version`"},
        {with(R"("format_version": 1.0)"), "invalid type: floating point `1.0`, expected u32"},
        {with(R"("member_profiles": null)"), "invalid type: null, expected a sequence"},
        {with(R"("pinned_results": null)"), "invalid type: null, expected a sequence"},
        {with(R"("analysis": null)"), "ok"},
        {with(R"("analysis": {})"), "ok"},
        {with(R"("analysis": {"second_order": null})"), "invalid type: null, expected struct SecondOrderV1"},
        {with(R"("analysis": {"order": null})"), "expected value"},
        {with(R"("analysis": {"order": 2})"), "expected value"},
        {with(R"("analysis": {"order": "Second_Order"})"),
         "unknown variant `Second_Order`, expected `first_order` or `second_order`"},
        {with(R"("analysis": {"order": "second_order", "mode": 1})"),
         "unknown field `mode`, expected `order` or `second_order`"},
        {with(R"("analysis": {"second_order": {"max_iterations": 1.5}})"),
         "invalid type: floating point `1.5`, expected u32"},
        {with(R"("analysis": {"second_order": {"max_iterations": -1}})"),
         "invalid value: integer `-1`, expected u32"},
        {with(R"("analysis": {"second_order": {"member_subdivisions": 4294967296}})"),
         "invalid value: integer `4294967296`, expected u32"},
        {with(R"("analysis": {"second_order": {"tolerance": 1}})"),
         "unknown field `tolerance`, expected one of `max_iterations`, `displacement_tolerance`, "
         "`residual_tolerance`, `member_subdivisions`"},
        {with(R"("pinned_results": ["Moment"])"),
         "unknown variant `Moment`, expected one of `deflection`, `moment`, `shear`, `axial`, `reaction`"},
        {with(R"("pinned_results": [1])"), "expected value"},
        {with(R"("units": {})"), "missing field `length`"},
        {std::string(kMinimal.substr(0, kMinimal.size() - 1)) + R"(, "units": {})" + "}",
         "duplicate field `units`"},
        {R"({"project": {"name": "P", "title": "x"}})",
         "unknown field `title`, expected one of `name`, `description`, `author`"},
        {R"({"units": {"length": "m", "angle": "deg"}})",
         "unknown field `angle`, expected one of `length`, `section_dimension`, `force`, `moment`, "
         "`distributed_load`, `stress`, `displacement`, `rotation`, `area`, `inertia`"},
        {R"({"units": {"length": "m"}})", "missing field `section_dimension`"},
        {R"({"project": "P"})", "invalid type: string \"P\", expected struct ProjectV1"},
        {R"({"project": {"name": "P", "author": null, "description": null}})",
         "missing field `format_version`"},
        {"[1]", "invalid length 1, expected struct ProjectFileV1 with 15 elements"},
        {"[]", "invalid length 0, expected struct ProjectFileV1 with 15 elements"},
        {"7", "invalid type: integer `7`, expected struct ProjectFileV1"},
        {std::string(kMinimal) + " 1", "trailing characters"},
        {std::string(kMinimal) + " \n", "ok"},
    };
    // The input is printed on failure, since the cases have no names of their own.
    for (const auto& c : cases) EXPECT_EQ(message_of(c.text), c.message) << c.text;
}

// A partly filled `second_order` keeps the values given and takes defaults for the rest: only
// max_iterations is set to 10, while both tolerances stay 1e-8 and member_subdivisions stays 4.
// The order is independent of it and stays first_order even though second-order settings are
// present.
TEST(ProjectFile, AnalysisDefaultsEachKeyOnItsOwn) {
    auto doc = parse_json_project_file_v1(with(R"("analysis": {"second_order": {"max_iterations": 10}})"));
    ASSERT_TRUE(doc && doc->analysis);
    EXPECT_EQ(doc->analysis->order, AnalysisOrderV1::first_order);
    EXPECT_EQ(doc->analysis->second_order, (SecondOrderV1{10, 1e-8, 1e-8, 4}));
    // A variant may also be spelled as an object with one key and a null value. It reads the same
    // as the plain string, and the writer below produces the string form.
    auto empty = parse_json_project_file_v1(with(R"("analysis": {"order": {"second_order": null}})"));
    ASSERT_TRUE(empty && empty->analysis);
    EXPECT_EQ(empty->analysis->order, AnalysisOrderV1::second_order);
    EXPECT_EQ(empty->analysis->second_order, SecondOrderV1{});
    const std::string text = write(*empty);
    // The expected text runs to the document's last brace, which also proves that no empty
    // `pinned_results` follows. The defaults are written out in full although the input never gave
    // them.
    EXPECT_NE(
        text.find("  \"analysis\": {\n    \"order\": \"second_order\",\n    \"second_order\": {\n"
                  "      \"max_iterations\": 50,\n      \"displacement_tolerance\": 1e-8,\n"
                  "      \"residual_tolerance\": 1e-8,\n      \"member_subdivisions\": 4\n    }\n  }\n}"),
        std::string::npos)
        << text;
    // Parsing checks types, not sensible ranges: zero iterations and a negative tolerance are both
    // accepted. The integer -1 is also accepted where a double is stored.
    auto zero = parse_json_project_file_v1(
        with(R"("analysis": {"second_order": {"max_iterations": 0, "residual_tolerance": -1}})"));
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero->analysis->second_order.max_iterations, 0u);
    EXPECT_EQ(zero->analysis->second_order.residual_tolerance, -1.0);
}

// Three entries come in and two remain, because the object form of `reaction` equals the string
// form. Output follows the enum's declared order, so `moment` precedes `reaction` even though the
// input had them the other way round.
TEST(ProjectFile, PinnedResultsAreASetInDeclaredOrder) {
    auto doc =
        parse_json_project_file_v1(with(R"("pinned_results": ["reaction", "moment", {"reaction": null}])"));
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->pinned_results,
              (std::set<PinnedResultV1>{PinnedResultV1::moment, PinnedResultV1::reaction}));
    const std::string text = write(*doc);
    EXPECT_NE(text.find("  \"pinned_results\": [\n    \"moment\",\n    \"reaction\"\n  ]\n}"),
              std::string::npos)
        << text;
}

TEST(ProjectFile, UnitsOptionalSymbols) {
    // The units come before `format_version` here, so this also shows that the keys may appear in
    // another order than the one written.
    auto doc =
        parse_json_project_file_v1(R"({"units": {"length": "m", "section_dimension": "mm", "force": "kN",
        "moment": "kN·m", "distributed_load": "kN/m", "stress": "MPa", "displacement": "mm", "rotation": "rad",
        "area": null, "inertia": "cm⁴"}, "format_version": 1, "project": {"name": "P", "author": "A"},
        "materials": [], "sections": [], "nodes": [], "members": [], "supports": [], "load_cases": [],
        "nodal_loads": []})");
    ASSERT_TRUE(doc) << doc.error().display();
    EXPECT_FALSE(doc->units.area);
    EXPECT_EQ(doc->units.inertia, "cm⁴");
    const std::string text = write(*doc);
    EXPECT_EQ(text.find("\"area\""), std::string::npos);
    // Finding `rotation` directly followed by `inertia` shows that the null `area` left neither a
    // key nor a gap.
    EXPECT_NE(text.find("    \"rotation\": \"rad\",\n    \"inertia\": \"cm⁴\"\n  },"), std::string::npos)
        << text;
    EXPECT_NE(text.find("    \"name\": \"P\",\n    \"author\": \"A\"\n  },"), std::string::npos) << text;
}

// Where the two readings of one file report its faults, and where they are placed.
TEST(ProjectFile, ProbeAndFullParseDivideTheFaults) {
    // Returns the display text with its position, so the checks below cut it to the length of the
    // expected message: 14 characters for "expected value", 20 for "key must be a string".
    auto probe_error = [](std::string_view text) {
        auto p = parse_json_version_probe(text);
        return p ? "ok" : p.error().display();
    };
    // An extra key: skipped by the probe, refused by the full parse right after the key.
    const std::string extra = with(R"("extra": 1)");
    EXPECT_EQ(probe_error(extra), "ok");
    // In `{"extra"` the brace is column 1 and the key's closing quote is column 8.
    EXPECT_EQ(error_of(extra).substr(error_of(extra).find(" at ")), " at line 1 column 8");
    // A trailing comma inside a list is a skipping fault for the probe, a list fault for the parse.
    std::string comma(kMinimal);
    comma.replace(comma.find("\"nodes\": []"), 11, "\"nodes\": [[1, 0, 0],]");
    EXPECT_EQ(probe_error(comma).substr(0, 14), "expected value");
    EXPECT_EQ(message_of(comma), "trailing comma");
    std::string object_comma(kMinimal);
    object_comma.replace(object_comma.find("\"name\": \"P\""), 11, "\"name\": \"P\",");
    EXPECT_EQ(probe_error(object_comma).substr(0, 20), "key must be a string");
    // Here the extra comma is in the outermost object, which the probe reads itself rather than
    // skips, so it reports a trailing comma and not the skipping fault seen above.
    std::string final_comma(kMinimal.substr(0, kMinimal.size() - 1));
    final_comma += ",}";
    EXPECT_EQ(probe_error(final_comma).substr(0, 14), "trailing comma");
    // Deep nesting passes the probe and is refused by the full parse.
    const std::string deep = with("\"x\": " + std::string(200, '[') + std::string(200, ']'));
    EXPECT_EQ(probe_error(deep), "ok");
    // The refusal comes from the unknown key, before its 200 brackets are entered, so this case
    // says nothing about the depth limit.
    EXPECT_EQ(
        message_of(deep),
        "unknown field `x`, " +
            std::string("expected one of `format_version`, `project`, "
                        "`units`, `materials`, `sections`, `member_profiles`, `nodes`, `members`, "
                        "`supports`, `load_cases`, "
                        "`nodal_loads`, `member_loads`, `load_combinations`, `analysis`, `pinned_results`"));
    // Puts the nesting under a known key, inside a section's shape, so that depth itself is the
    // fault. The brackets are left unclosed, and the expected error shows that the limit is
    // reached before the end of the text.
    std::string deep_nodes(kMinimal);
    deep_nodes.replace(deep_nodes.find("\"sections\": []"), 14,
                       "\"sections\": [[1, \"s\", [\"circular\", " + std::string(130, '[') + "]]]");
    EXPECT_EQ(message_of(deep_nodes), "recursion limit exceeded");
    // A number too large for a double is only converted, and refused, by the full parse.
    std::string huge(kMinimal);
    huge.replace(huge.find("\"nodes\": []"), 11, "\"nodes\": [[1, 1e400, 0]]");
    EXPECT_EQ(probe_error(huge), "ok");
    EXPECT_EQ(message_of(huge), "number out of range");
}

TEST(ProjectFile, ErrorPositionsInAPrettyFile) {
    std::string text(testing::kFullProject);
    // Both spellings have the same length, so the edit moves nothing else in the file.
    text.replace(text.find("\"diameter\": 0.1683"), 18, "\"diametre\": 0.1683");
    // The shape is the last key of its section: the error stands after the section's brace.
    EXPECT_EQ(error_of(text),
              "unknown field `diametre`, expected `diameter` or `thickness` at line 159 column 5");
    std::string node(testing::kFullProject);
    node.replace(node.find("\"x\": 12.5"), 9, "\"x\": \"12.5\"");
    // Column 17 is the closing quote of the value: six spaces of indentation, then the eleven
    // characters of `"x": "12.5"`.
    EXPECT_EQ(error_of(node), "invalid type: string \"12.5\", expected f64 at line 237 column 17");
}

// A non-finite number is refused by the writer, naming its key.
TEST(ProjectFile, SerializeRefusesNonFiniteNumbers) {
    auto doc = parse_json_project_file_v1(testing::kFullProject).value();
    // Needs a gravity in the fixture's second load case, since the optional is dereferenced
    // unchecked. Only one element is changed, and the error names the key that holds the array.
    doc.load_cases[1].gravity->at(1) = std::numeric_limits<double>::infinity();
    json::Writer w;
    auto r = doc.serialize(w);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().key, "gravity");
}

// Builds n members in a row over n + 1 nodes, member i joining nodes i and i + 1, with one load on
// each. The ids of material, section and load case point at nothing, as those lists are empty in
// kMinimal; reading does not resolve references.
ProjectFileV1 chain_project(int n) {
    ProjectFileV1 doc = parse_json_project_file_v1(kMinimal).value();
    for (int i = 1; i <= n + 1; ++i) {
        NodeV1 node;
        node.id = static_cast<std::uint64_t>(i);
        // Products such as 0.1 * 3, which is 0.30000000000000004, need all their digits to be read
        // back exactly.
        node.x = 0.1 * i;
        // Each seventh node gets a negative zero. It compares equal to 0.0, so a lost sign would
        // show only when the texts are compared.
        node.y = i % 7 == 0 ? -0.0 : 3.25;
        doc.nodes.push_back(node);
    }
    for (int i = 1; i <= n; ++i) {
        MemberV1 m;
        m.id = static_cast<std::uint64_t>(i);
        m.start_node = m.id;
        m.end_node = m.id + 1;
        m.material_id = 1;
        m.section_id = 1;
        doc.members.push_back(m);
        MemberLoadV1 l;
        l.id = m.id;
        l.load_case_id = 1;
        l.member_id = m.id;
        l.load.value = MemberLoadKindV1::PartialUniform{0.5, 1.5, 0.0, -1000.0 * i};
        doc.member_loads.push_back(l);
    }
    return doc;
}

// A 10,000-member project: read and written back exactly, in one linear pass each way.
TEST(ProjectFile, LargeProjectRoundTrips) {
    const ProjectFileV1 big = chain_project(10000);
    // The timed span covers one write, one full parse and one probe; the comparisons and the
    // second write fall outside it.
    const auto t0 = std::chrono::steady_clock::now();
    const std::string text = write(big);
    auto back = parse_json_project_file_v1(text);
    auto probe = parse_json_version_probe(text);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    ASSERT_TRUE(back && probe);
    EXPECT_EQ(*back, big);
    // Catches what document equality cannot, such as a negative zero that came back positive.
    EXPECT_EQ(write(*back), text);
#ifdef NDEBUG
    // About 0.2 s on a loaded machine; a pass that is quadratic in the members takes minutes.
    EXPECT_LT(seconds, 4.0);
#else
    (void)seconds;
#endif
}

}  // namespace schema_project_file_test
}  // namespace qv::io::schema_v1
