/*
 * Tests the path of a project from memory to JSON text or a file and back, and the errors on the
 * way. Text cases start from the small document of minimal(), edited by search and replace, while
 * save cases use sample_project(). The version rule is tested twice: against a table of expected
 * error kinds, and against probed_outcome(), which runs the separate probe and parser steps as a
 * reference. The file tests work in a temporary directory and also check what a save leaves there.
 */
#include "io/project_file.hpp"

#include "io/schema_v1/project_file.hpp"
#include "io/schema_v1/version_probe.hpp"

#include "sample_project.hpp"
#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

#include "tests/support/model_builder.hpp"

#include <cmath>
#include <limits>

namespace qv::io {
namespace project_file_test {

using qv::testing::read_file;
using qv::testing::TempDir;
using qv::testing::write_file;
using testing::sample_project;

// A minimal version 1 document; `extra` is spliced in before the closing brace.
std::string minimal(std::string_view extra = "") {
    std::string text = R"({"format_version": 1, "project": {"name": "P"},
      "units": {"length": "m", "section_dimension": "mm", "force": "kN", "moment": "kN·m",
                "distributed_load": "kN/m", "stress": "MPa", "displacement": "mm", "rotation": "mrad"},
      "materials": [], "sections": [], "nodes": [], "members": [], "supports": [],
      "load_cases": [], "nodal_loads": [])";
    text += extra;
    text += "}";
    return text;
}

TEST(ProjectFileTest, SavedTextReadsBackToTheSameProject) {
    const Project original = sample_project();
    auto text = project_to_json(original);
    ASSERT_TRUE(text) << text.error().display();
    auto loaded = load_project_text(*text);
    ASSERT_TRUE(loaded) << loaded.error().display();
    EXPECT_EQ(*loaded, original);
    // Loading counts one revision for each object: 2 materials, 12 sections, 2 profiles, 3 nodes,
    // 2 members, 2 supports, 6 load cases, 1 nodal load, 6 member loads and 2 combinations make
    // 38. An object added to the sample changes this number.
    EXPECT_EQ(loaded->model.revision(), 39u);  // 38 objects and the analysis settings
    // The second generation is byte-identical: signed zeros, 1e16 and the order all survive.
    auto again = project_to_json(*loaded);
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *text);
    EXPECT_TRUE(text->starts_with("{\n  \"format_version\": 1,\n"));
    EXPECT_TRUE(text->ends_with("\n}\n"));
    // Since -0.0 == 0.0 in floating-point comparison, a lost sign could pass the equality check on
    // projects, so it is looked for in the text.
    EXPECT_NE(text->find("\"x\": -0.0"), std::string::npos);
    EXPECT_NE(text->find("\"display_color\": \"#ffaa00\""), std::string::npos);
    EXPECT_NE(text->find("\"display_color\": \"#000000\""), std::string::npos);
    EXPECT_NE(text->find("\"area\": \"mm²\""), std::string::npos);
}

TEST(ProjectFileTest, VersionIsProbedBeforeTheDocumentIsRead) {
    // Gives the index of the error's alternative, or 99 for accepted text, which lies outside the
    // indices expected below.
    const auto kind = [](std::string_view text) -> std::size_t {
        auto r = parse_project(text);
        return r ? 99 : r.error().value.index();
    };
    constexpr std::size_t json = 2, missing = 3, unsupported = 4;
    // The version must be written as an unsigned integer: 1.0, 1e0 and -0 count as missing
    // although their values are whole, and so does 18446744073709551616, which is 2^64 and one too
    // large for 64 bits. Broken syntax wins over a wrong version, as the unfinished version 2 text
    // shows. A lone version 1 passes the version rule and then fails for its absent keys.
    const struct {
        std::string text;
        std::size_t kind;
    } cases[] = {
        {"", json},
        {" \n\t ", json},
        {minimal() + " \r\n\t", 99},
        {minimal() + " {}", json},
        {R"({"format_version": 1.0})", missing},
        {R"({"format_version": 1e0})", missing},
        {R"({"format_version": "1"})", missing},
        {R"({"format_version": -1})", missing},
        {R"({"format_version": -0})", missing},
        {R"({"format_version": true})", missing},
        {R"({"format_version": [1]})", missing},
        {R"({"format_version": null})", missing},
        {R"({"format_version": 18446744073709551616})", missing},
        {R"({"project": {}})", missing},
        {R"({"format_version": 0})", unsupported},
        {R"({"format_version": 2, "layout": "something else entirely"})", unsupported},
        {R"({"format_version": 2, "broken": )", json},
        {R"({"format_version": 1})", json},
    };
    for (const auto& c : cases) EXPECT_EQ(kind(c.text), c.kind) << c.text;

    // A number under nodes would not fit version 1, but the version is refused first, so the user
    // reads about the version and not about the key.
    auto v2 = parse_project(R"({"format_version": 2, "nodes": 7})");
    ASSERT_FALSE(v2);
    EXPECT_EQ(v2.error().display(), "project format version 2 is not supported (this build reads version 1)");
    auto v0 = parse_project(R"({"format_version": 0})");
    ASSERT_FALSE(v0);
    EXPECT_EQ(v0.error().as<ProjectFileError::UnsupportedVersion>().found, 0u);
    auto trailing = parse_project(minimal() + "\n[]");
    ASSERT_FALSE(trailing);
    EXPECT_EQ(trailing.error().display(), "invalid project file: trailing characters at line 6 column 1");
}

// The probe of the whole text, its version rule, then the full parse: the outcome the one-pass
// reading of an accepted document must equal.
std::string probed_outcome(std::string_view text) {
    auto probe = schema_v1::parse_json_version_probe(text);
    if (!probe) return ProjectFileError(ProjectFileError::Json{probe.error()}).display();
    const auto& version = probe->format_version;
    // The kind is tested before unsigned_value is read, so a negative, fractional or text version
    // is reported as missing and not as an unsupported number.
    if (!version || version->kind != json::BufferedValue::Kind::unsigned_integer)
        return ProjectFileError(ProjectFileError::MissingFormatVersion{}).display();
    if (version->unsigned_value != 1)
        return ProjectFileError(ProjectFileError::UnsupportedVersion{version->unsigned_value, 1}).display();
    auto file = schema_v1::parse_json_project_file_v1(text);
    if (!file) return ProjectFileError(ProjectFileError::Json{file.error()}).display();
    return "accepted";
}

// The expected text is computed by probed_outcome() and not written out, so a case added here
// needs only its input. Equal display texts mean that the kind of error, its message and any
// printed position agree.
TEST(ProjectFileTest, ReadingInOnePassGivesTheOutcomeOfTheProbeFirst) {
    std::string v2 = minimal();
    v2.replace(v2.find("1,"), 1, "2");
    std::string wide = minimal();
    wide.replace(wide.find("1,"), 1, "4294967296");
    std::string late_syntax = minimal(R"(, "member_loads": [], "load_combinations": [)");
    late_syntax.replace(late_syntax.find("\"nodes\": []"), 12, "\"nodes\": 5");
    std::string late_version = minimal(R"(, "format_version": 2)");
    late_version.replace(late_version.find("\"format_version\": 1, "), 19, "");
    const std::string cases[] = {
        minimal(),
        " \n" + minimal(),
        v2,
        wide,
        late_syntax,
        late_version,
        minimal(R"(, "format_version": 1)"),
        minimal(R"(, "nodes": [])"),
        minimal(R"(, "layout": 1)"),
        R"({"nodes": 5, "format_version": 2})",
        R"({"nodes": 5, "format_version": 1})",
        "[1]",
        "[1, 2]",
        "[2, {}]",
        R"({"format_version": 1, "project": {"name": "\ud800"}})",
    };
    for (const std::string& text : cases) {
        auto r = parse_project(text);
        EXPECT_EQ(r ? "accepted" : r.error().display(), probed_outcome(text)) << text;
    }
    // The loop would also pass if both readers narrowed the version in the same way, so the number
    // itself is checked: 4294967296 is 2^32, whose low 32 bits are 0.
    auto refused = parse_project(wide);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().as<ProjectFileError::UnsupportedVersion>().found, 4294967296u);
}

TEST(ProjectFileTest, MissingRequiredKeyIsAJsonErrorWithItsPosition) {
    std::string text = minimal();
    // The 13 characters are the key, its empty array, the comma and the space after it, so the
    // rest stays well-formed and only the missing key can be at fault.
    text.replace(text.find("\"nodes\": [], "), 13, "");
    auto r = parse_project(text);
    ASSERT_FALSE(r);
    ASSERT_TRUE(r.error().is<ProjectFileError::Json>());
    EXPECT_TRUE(r.error().display().starts_with("invalid project file: missing field `nodes` at line "))
        << r.error().display();
}

TEST(ProjectFileTest, LoadingReadsTheWholeFileOrNamesThePath) {
    TempDir dir;
    write_file(dir / "ok.json", minimal());
    auto ok = load_project(dir / "ok.json");
    ASSERT_TRUE(ok) << ok.error().display();
    EXPECT_EQ(ok->name, "P");

    const auto missing = dir / "missing.json";
    auto r = load_project(missing);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().display(), "cannot read " + missing.string() + ": No such file or directory");

    r = load_project(dir.path());
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().display(), "cannot read " + dir.path().string() + ": Is a directory");

    // The bad byte sits inside a string value, yet the error is a read error that names the file
    // and not a JSON error: the encoding is refused before the text counts as a document.
    std::string bad = minimal();
    bad.replace(bad.find("\"P\""), 3, "\"P\xFF\"");
    write_file(dir / "bad.json", bad);
    r = load_project(dir / "bad.json");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().display(),
              "cannot read " + (dir / "bad.json").string() + ": stream did not contain valid UTF-8");
}

TEST(ProjectFileTest, SavingWritesTheFileAtomically) {
    TempDir dir;
    const auto target = dir / "hall.json";
    const Project project = sample_project();
    ASSERT_TRUE(save_project(target, project));
    const std::string saved = read_file(target);
    EXPECT_EQ(saved, *project_to_json(project));
    // The listing also proves that a successful save leaves no helper file beside the target.
    EXPECT_EQ(dir.entries(), (std::set<std::string>{"hall.json"}));
    auto loaded = load_project(target);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, project);
}

TEST(ProjectFileTest, AFailedSaveLeavesTheOldFile) {
    TempDir dir;
    const auto target = dir / "hall.json";
    write_file(target, "old");
    Project project = sample_project();
    // The model accepts a NaN coordinate through replace_node(), so it is the save that has to
    // refuse it. The node is copied, changed and put back under its own ID, which the message then
    // names.
    auto node = *project.model.node_by_id(NodeId{3});
    Node broken = *node;
    broken.x = std::nan("");
    ASSERT_TRUE(project.model.replace_node(broken));
    auto r = save_project(target, project);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().display(), "cannot save node 3: `x` is NaN, which JSON cannot represent");
    EXPECT_EQ(read_file(target), "old");
    EXPECT_EQ(dir.entries(), (std::set<std::string>{"hall.json"}));

    // A missing parent directory is a write error, and the unchanged listing shows that the save
    // does not create it.
    r = save_project(dir / "missing" / "hall.json", sample_project());
    ASSERT_FALSE(r);
    EXPECT_TRUE(r.error().is<ProjectFileError::Write>());
    EXPECT_EQ(dir.entries(), (std::set<std::string>{"hall.json"}));

    for (const char* path : {"", "/tmp/.."}) {
        r = save_project(path, sample_project());
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error().display(), std::string("cannot write ") + path + ": path does not name a file");
    }
}

// Loading and saving stay linear: a 10,000-member frame goes through both in well under a second
// in an optimised build.
TEST(ProjectFileTest, LargeProjectsRoundTrip) {
    Project p("Large");
    Model& m = p.model;
    ASSERT_TRUE(m.add_material(Material::structural_steel(MaterialId{1})));
    ASSERT_TRUE(m.add_section(
        Section{.shape = shape::IProfile{0.3, 0.3, 0.011, 0.019, 0.027}, .name = "HEB", .id = SectionId{1}}));
    LoadCase dead;
    dead.id = LoadCaseId{1};
    dead.name = "G";
    ASSERT_TRUE(m.add_load_case(dead));
    constexpr std::uint64_t n = 10000;
    // Member i runs from node i to node i + 1, so 10,000 members need 10,001 nodes. The sines have
    // long fractions, so the equality at the end holds only if numbers are written with enough
    // digits to read back exactly.
    for (std::uint64_t i = 1; i <= n + 1; ++i)
        ASSERT_TRUE(m.add_node(
            Node{NodeId{i}, 0.37 * static_cast<double>(i), std::sin(static_cast<double>(i)), {}, {}}));
    for (std::uint64_t i = 1; i <= n; ++i) {
        Member member = qv::testing::frame_member(i, i, i + 1);
        ASSERT_TRUE(m.add_member(member));
        ASSERT_TRUE(
            m.add_member_load(MemberLoad{MemberLoadId{i}, LoadCaseId{1}, MemberId{i},
                                         LoadCoordinateSystem::Global, member_load::Uniform{0.0, -1e3}}));
    }
    TempDir dir;
    ASSERT_TRUE(save_project(dir / "large.json", p));
    auto loaded = load_project(dir / "large.json");
    ASSERT_TRUE(loaded) << loaded.error().display();
    EXPECT_EQ(loaded->model, p.model);
}

}  // namespace project_file_test
}  // namespace qv::io
