/*
 * Checks how version 1 project text becomes a model: which fault is reported when there are
 * several, how optional values are filled in, and what the loaded objects hold. Each test
 * assembles JSON from string fragments in a `Doc`, hands the text to `parse_project`, and compares
 * either the displayed error or the resulting project. One test also runs the two-step route,
 * parsing the whole file and then converting it, and requires the same outcome from both. The
 * colour test calls its parser directly, without a document.
 */
#include "io/convert_from_file.hpp"

#include "io/presentation.hpp"
#include "io/project_file.hpp"
#include "io/schema_v1/project_file.hpp"

#include <gtest/gtest.h>

namespace qv::io {
namespace convert_from_file_test {

// A version 1 document: the units record and the listed collections; every required list that
// is not given is empty.
struct Doc {
    // These symbols are a valid set, so a test that leaves them alone can only fail on its
    // objects. Other tests find and replace pieces of this text, so the spacing and the order of
    // the keys matter to them.
    std::string units = R"("length": "m", "section_dimension": "mm", "force": "kN", "moment": "kN·m",
        "distributed_load": "kN/m", "stress": "MPa", "displacement": "mm", "rotation": "mrad")";
    // Each list holds the inside of a JSON array, with its objects joined by commas and no
    // brackets. `extra` is pasted in after the last list, so it must bring its own leading comma,
    // as in `, "analysis": {...}`.
    std::string materials, sections, nodes, members, supports, load_cases, nodal_loads, extra;

    // Puts the collections in the order in which the loader is expected to report their faults,
    // which makes this the plain case; tests that need another key order rearrange the finished
    // text.
    std::string text() const {
        const auto list = [](const std::string& items) { return "[" + items + "]"; };
        return R"({"format_version": 1, "project": {"name": "P"}, "units": {)" + units +
               "}, \"materials\": " + list(materials) + ", \"sections\": " + list(sections) +
               ", \"nodes\": " + list(nodes) + ", \"members\": " + list(members) +
               ", \"supports\": " + list(supports) + ", \"load_cases\": " + list(load_cases) +
               ", \"nodal_loads\": " + list(nodal_loads) + extra + "}";
    }
};

// Being a plain pointer, it needs one side wrapped in `std::string` before it can be joined with
// `+`.
constexpr const char* kMaterial1 =
    R"({"id": 1, "name": "S", "young_modulus": 2.1e11, "poisson_ratio": 0.3, "density": 7850.0})";
// Differs from the first material only in its ID. The two load together, because materials are
// told apart by ID and may share a name.
constexpr const char* kMaterial2 =
    R"({"id": 2, "name": "S", "young_modulus": 2.1e11, "poisson_ratio": 0.3, "density": 7850.0})";

std::string node(int id) { return R"({"id": )" + std::to_string(id) + R"(, "x": 0.0, "y": 0.0})"; }
// A support has no ID of its own: its node's ID identifies it, which is why the errors speak of a
// "support at node 3".
std::string support(int node_id) {
    return R"({"node_id": )" + std::to_string(node_id) + R"(, "ux": true, "uy": true, "rz": false})";
}
// `extra` lands behind the shape, still inside the section object, so it must start with a comma,
// as in `, "display_color": "red"`.
std::string rect_section(int id, std::string extra = "") {
    return R"({"id": )" + std::to_string(id) +
           R"(, "name": "R", "shape": {"type": "rectangular", "width": 0.1, "height": 0.2})" + extra + "}";
}
std::string part(const std::string& shape) {
    return R"({"shape": )" + shape + R"(, "offset_x": 0.0, "offset_y": 0.0})";
}
constexpr const char* kRect = R"({"type": "rectangular", "width": 0.1, "height": 0.2})";
// Well-formed JSON, so it gets past parsing and is refused only once it is converted as a part of
// a built-up section.
constexpr const char* kGeneric = R"({"type": "generic", "area": 0.1, "inertia": 0.2})";
// The empty part list shows that nesting itself is refused, whatever the inner shape contains.
constexpr const char* kEmptyBuiltUp = R"({"type": "built_up", "parts": []})";

// Folds both results into one string, so that a table can expect `loaded` or an error text through
// the same comparison.
std::string error_of(const Doc& doc) {
    auto r = parse_project(doc.text());
    return r ? std::string("loaded") : r.error().display();
}

// Each case starts from an empty but valid document and spoils one thing, or two where the order
// of checks is the point. The text must name the kind of object and its ID, or the node for a
// support. Errors about colours and units have their own wording, without the `invalid project
// file:` prefix.
TEST(ProjectFromFileTest, RefusalsNameTheObject) {
    const auto with = [](auto set) {
        Doc d;
        set(d);
        return d;
    };
    const struct {
        Doc doc;
        std::string error;
    } cases[] = {
        {with([](Doc& d) { d.nodes = node(5) + "," + node(5); }),
         "invalid project file: node 5 already exists"},
        {with([](Doc& d) { d.nodes = node(0); }),
         "invalid project file: node 0 has invalid ID 0; IDs must be positive integers"},
        {with([](Doc& d) { d.materials = std::string(kMaterial1) + "," + kMaterial1; }),
         "invalid project file: material 1 already exists"},
        {with([](Doc& d) { d.supports = support(0); }),
         "invalid project file: support at node 0 has invalid ID 0; IDs must be positive integers"},
        {with([](Doc& d) { d.supports = support(3) + "," + support(3); }),
         "invalid project file: support at node 3 already exists"},
        {with([](Doc& d) {
             // The two entries differ in `ux`, so it is the repeated node that is refused, not an
             // identical copy of the record.
             d.load_cases = R"({"id": 1, "name": "G", "active": true, "support_displacements": [
                 {"node_id": 2, "ux": 0.0, "uy": 0.0, "rz": 0.0}, {"node_id": 2, "ux": 1.0, "uy": 0.0, "rz": 0.0}]})";
         }),
         "invalid project file: load case 1 defines more than one support displacement for node 2"},
        {with([](Doc& d) {
             // Parts are counted from 1 in the message: two good rectangles come first, so the
             // generic one at index 2 is reported as part 3.
             d.sections = R"({"id": 7, "name": "B", "shape": {"type": "built_up", "parts": [)" + part(kRect) +
                          "," + part(kRect) + "," + part(kGeneric) + "]}}";
         }),
         "invalid project file: section 7, part 3: a generic part has no geometry"},
        {with([](Doc& d) {
             d.sections = R"({"id": 2, "name": "B", "shape": {"type": "built_up", "parts": [)" + part(kRect) +
                          "," + part(kEmptyBuiltUp) + "]}}";
         }),
         "invalid project file: section 2, part 2: a built-up part cannot nest"},
        // The colour is judged before the shape.
        {with([](Doc& d) {
             d.sections =
                 R"({"id": 2, "name": "B", "display_color": "red", "shape": {"type": "built_up", "parts": [)" +
                 part(kGeneric) + "]}}";
         }),
         "invalid `display_color` `red` for section 2: expected `#rrggbb`"},
        {with([](Doc& d) { d.sections = rect_section(4) + "," + rect_section(4); }),
         "invalid project file: section 4 already exists"},
        // Units are read last: an object error wins.
        {with([](Doc& d) {
             // Both faults are present at once: a repeated material, and a length unit `M` that
             // does not exist. Searching for the quoted `"m"` hits the length and not `"mm"`,
             // because the closing quote is part of the search.
             d.materials = std::string(kMaterial2) + "," + kMaterial2;
             d.units.replace(d.units.find("\"m\""), 3, "\"M\"");
         }),
         "invalid project file: material 2 already exists"},
    };
    for (const auto& c : cases) EXPECT_EQ(error_of(c.doc), c.error) << c.doc.text();
}

// Refers to nodes 1 and 2, material 1 and section 1, which the base document of the next test
// defines. Only the ID varies, so a refusal can come only from the ID.
std::string member(int id) {
    return R"({"id": )" + std::to_string(id) +
           R"(, "type": "frame2d", "start_node": 1, "end_node": 2, "material_id": 1, "section_id": 1})";
}
std::string nodal_load(int id) {
    return R"({"id": )" + std::to_string(id) +
           R"(, "load_case_id": 1, "node_id": 2, "fx": 0.0, "fy": -1.0, "mz": 0.0})";
}
std::string member_load(int id) {
    return R"({"id": )" + std::to_string(id) +
           R"(, "load_case_id": 1, "member_id": 1, "coordinate_system": "global", "load": {"type": "uniform", "qx": 0.0, "qy": -1.0}})";
}

// Nodes, members and loads are converted while the file is read; the outcome must still be that
// of converting the whole document in order: the first failure of the earliest collection, and a
// syntax error anywhere before any of them.
TEST(ProjectFromFileTest, ListsConvertedWhileReadingKeepTheOrderOfFailures) {
    // The base document holds one object of each kind and two nodes, nine objects in all. `set`
    // runs last, so a case can overwrite any of the lists before the text is built.
    const auto with = [](auto set) {
        Doc d;
        d.materials = kMaterial1;
        d.sections = rect_section(1);
        d.nodes = node(1) + "," + node(2);
        d.members = member(1);
        d.supports = support(1);
        d.load_cases = R"({"id": 1, "name": "G", "active": true})";
        d.nodal_loads = nodal_load(1);
        d.extra = ", \"member_loads\": [" + member_load(1) + "]";
        set(d);
        return d.text();
    };
    // Works on the finished text, since `Doc` has a fixed key order. List `b` must not be the last
    // thing in the document, because the comma and space behind it are removed along with it.
    const auto swap_lists = [](std::string text, std::string_view a, std::string_view b) {
        // Moves list `b` (with its key) in front of list `a`.
        const auto span_of = [&](std::string_view key) {
            // The search includes the colon and the opening bracket, so it finds the list's key
            // and not the same word elsewhere. The loop then counts brackets until the first one
            // is closed, which steps over arrays nested in the objects. It does not know about
            // strings, so no text in the list may contain a bracket, and the key must be present
            // or the search position is meaningless.
            const std::size_t from = text.find("\"" + std::string(key) + "\": [");
            std::size_t depth = 0, i = text.find('[', from);
            for (;; ++i) {
                if (text[i] == '[') ++depth;
                if (text[i] == ']' && --depth == 0) break;
            }
            return std::pair{from, i + 1 - from};
        };
        const auto [bf, bn] = span_of(b);
        const std::string moved = text.substr(bf, bn) + ", ";
        // The span ends at the closing bracket; the two extra characters are the `, ` behind it,
        // which `moved` already carries to the new place.
        text.erase(bf, bn + 2);
        // The position of `a` is looked up after the erase, because removing a list in front of it
        // would shift it.
        text.insert(span_of(a).first, moved);
        return text;
    };
    // Built outside the table because the case that uses it also moves the members in front of the
    // materials and sections they refer to.
    const std::string dup_members = with([](Doc& d) { d.members = member(3) + "," + member(3); });
    const struct {
        std::string text;
        std::string outcome;
    } cases[] = {
        {with([](Doc&) {}), "loaded"},
        {with([](Doc& d) { d.nodes = node(1) + "," + node(4) + "," + node(4) + "," + node(0); }),
         "invalid project file: node 4 already exists"},
        // An earlier collection wins over a list converted before it.
        {with([](Doc& d) {
             // Node 0 may well be refused while the file is still being read, before the materials
             // are judged. Its error must be held back, because materials come first in the order
             // of collections.
             d.materials = std::string(kMaterial1) + "," + kMaterial1;
             d.nodes = node(0);
         }),
         "invalid project file: material 1 already exists"},
        {with([](Doc& d) {
             d.sections = rect_section(1, R"(, "display_color": "red")");
             d.members = member(0);
         }),
         "invalid `display_color` `red` for section 1: expected `#rrggbb`"},
        {with([](Doc& d) {
             // Members come before supports, so the invalid member ID wins over the repeated
             // support. The next cases walk on through the order in the same way: supports, nodal
             // loads, member loads, load combinations.
             d.members = member(0);
             d.supports = support(1) + "," + support(1);
         }),
         "invalid project file: member 0 has invalid ID 0; IDs must be positive integers"},
        {with([](Doc& d) {
             d.supports = support(1) + "," + support(1);
             d.nodal_loads = nodal_load(2) + "," + nodal_load(2);
         }),
         "invalid project file: support at node 1 already exists"},
        {with([](Doc& d) {
             d.nodal_loads = nodal_load(2) + "," + nodal_load(2);
             d.extra = ", \"member_loads\": [" + member_load(0) + "]";
         }),
         "invalid project file: nodal load 2 already exists"},
        {with([](Doc& d) {
             d.extra =
                 ", \"member_loads\": [" + member_load(5) + "," + member_load(5) +
                 R"(], "load_combinations": [{"id": 1, "name": "C", "factors": []}, {"id": 1, "name": "C", "factors": []}])";
         }),
         "invalid project file: member load 5 already exists"},
        // The file's key order does not matter.
        {swap_lists(with([](Doc& d) {
                        // The members now stand first in the text and both lists have a bad ID.
                        // The node is still the one reported, so the order of collections decides
                        // and not the order of reading.
                        d.nodes = node(0);
                        d.members = member(0);
                    }),
                    "nodes", "members"),
         "invalid project file: node 0 has invalid ID 0; IDs must be positive integers"},
        {swap_lists(dup_members, "materials", "members"), "invalid project file: member 3 already exists"},
        // A syntax error or an unknown key after a refused object is the reported fault.
        {with([](Doc& d) {
             // An empty expected outcome means that parsing itself must fail. The text is not
             // spelled out here; it is compared with the error of the whole-file parser below.
             d.nodes = node(1) + "," + node(1);
             d.extra = ", \"member_loads\": [" + member_load(1) + "], \"layout\": 1";
         }),
         ""},
        {with([](Doc& d) {
             d.nodes = node(1) + "," + node(1);
             // The second load is cut off after its first key, so the repeated node seen earlier
             // must give way to the syntax error.
             d.nodal_loads = nodal_load(1) + ", {\"id\": 2,";
         }),
         ""},
    };
    for (const auto& c : cases) {
        auto streamed = parse_project(c.text);
        // The reference route: parse everything into the file structure first, then convert it in
        // order. Nothing is converted before the syntax is known to be good, so it gives the order
        // of failures that `parse_project` has to match.
        auto file = schema_v1::parse_json_project_file_v1(c.text);
        const std::string outcome = streamed ? std::string("loaded") : streamed.error().display();
        if (!c.outcome.empty()) {
            EXPECT_EQ(outcome, c.outcome) << c.text;
        }
        if (!file) {
            EXPECT_TRUE(c.outcome.empty()) << c.text;
            // Wrapping the parser's error the way a project error carries it makes the two texts
            // comparable.
            EXPECT_EQ(outcome, ProjectFileError(ProjectFileError::Json{file.error()}).display()) << c.text;
            continue;
        }
        auto whole = schema_v1::project_from_file(std::move(*file));
        // This must stop the test on a mismatch, because the branches below read the value or the
        // error of both results.
        ASSERT_EQ(streamed.has_value(), whole.has_value()) << c.text;
        if (streamed) {
            EXPECT_EQ(*streamed, *whole);
            // Only the unchanged base document loads: material, section, two nodes, member,
            // support, load case, nodal load and member load make 9.
            EXPECT_EQ(streamed->model.revision(), 9u);
        } else {
            EXPECT_EQ(outcome, whole.error().display()) << c.text;
        }
    }
}

// Symbols are compared without folding case or accepting look-alikes: `KN`, `kn` and a full stop
// in place of the middle dot are all unknown. A symbol that is valid for another quantity, such as
// `mm` for a stress, is refused too, and the error repeats the symbol as written.
TEST(ProjectFromFileTest, UnitSymbolsMatchByteForByte) {
    const struct {
        std::string from, to, error;
    } cases[] = {
        {R"("length": "m")", R"("length": "")", "unknown unit `` for `units.length`"},
        {R"("force": "kN")", R"("force": "KN")", "unknown unit `KN` for `units.force`"},
        {R"("force": "kN")", R"("force": "kn")", "unknown unit `kn` for `units.force`"},
        {R"("moment": "kN·m")", R"("moment": "kN.m")", "unknown unit `kN.m` for `units.moment`"},
        {R"("rotation": "mrad")", R"("rotation": "°")", "unknown unit `°` for `units.rotation`"},
        {R"("stress": "MPa")", R"("stress": "mm")", "unknown unit `mm` for `units.stress`"},
        // The first unknown key in record order is reported.
        {R"("displacement": "mm")", R"("displacement": "in", "area": "cm2")",
         "unknown unit `in` for `units.displacement`"},
        {R"("rotation": "mrad")", R"("rotation": "mrad", "area": "cm2")",
         "unknown unit `cm2` for `units.area`"},
        {R"("rotation": "mrad")", R"("rotation": "mrad", "inertia": "cm4")",
         "unknown unit `cm4` for `units.inertia`"},
    };
    for (const auto& c : cases) {
        Doc d;
        // Each `from` has to occur in the default units exactly as spelled there; otherwise
        // `replace` throws `std::out_of_range`.
        d.units.replace(d.units.find(c.from), c.from.size(), c.to);
        EXPECT_EQ(error_of(d), c.error) << d.units;
    }

    Doc fine;
    fine.units = R"("length": "mm", "section_dimension": "cm", "force": "MN", "moment": "MN·m",
        "distributed_load": "N/m", "stress": "GPa", "displacement": "m", "rotation": "deg", "area": "mm²",
        "inertia": "m⁴")";
    auto p = parse_project(fine.text());
    ASSERT_TRUE(p) << p.error().display();
    // The fields are filled by position. Length, section dimension and displacement share one
    // type, so a mix-up would still compile; giving them mm, cm and m makes it show.
    const DisplayUnits expected{
        LengthUnit::Mm,  LengthUnit::Cm, ForceUnit::MN,     MomentUnit::MNM, DistributedLoadUnit::NPerM,
        StressUnit::GPa, LengthUnit::M,  RotationUnit::Deg, AreaUnit::Mm2,   InertiaUnit::M4};
    EXPECT_EQ(p->display_units, expected);

    // Without area and inertia: cm² and cm⁴, whatever the others are.
    Doc si;
    // All the given units are plain SI here, so square centimetres cannot have been derived from
    // the section dimension.
    si.units = R"("length": "m", "section_dimension": "m", "force": "N", "moment": "N·m",
        "distributed_load": "N/m", "stress": "Pa", "displacement": "m", "rotation": "rad")";
    p = parse_project(si.text());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->display_units.area, AreaUnit::Cm2);
    EXPECT_EQ(p->display_units.inertia, InertiaUnit::Cm4);
    EXPECT_EQ(p->display_units.force, ForceUnit::N);
}

// Accepts `#` and exactly six hex digits in either case, two for each channel: `#0a1B2c` gives 10,
// 27 and 44. A missing `#`, a trailing space, an alpha pair or a sign is refused; `+1` is there
// because common number parsers would take it.
TEST(ProjectFromFileTest, DisplayColours) {
    const struct {
        std::string text;
        std::optional<Rgb> color;
    } cases[] = {
        {"#FFaa00", Rgb{255, 170, 0}},  {"#000000", Rgb{0, 0, 0}}, {"#0a1B2c", Rgb{10, 27, 44}},
        {"#ffaa0", std::nullopt},       {"ffaa00", std::nullopt},  {"#ffaa00 ", std::nullopt},
        {"#ffaa00ff", std::nullopt},    {"#ffag00", std::nullopt}, {"", std::nullopt},
        {"#ffa\xC3\xA9", std::nullopt},  // seven bytes, not ASCII
        {"#+1aa00", std::nullopt},
    };
    for (const auto& c : cases) {
        auto r = schema_v1::presentation::parse_display_color(SectionId{4}, c.text);
        if (c.color) {
            ASSERT_TRUE(r) << c.text;
            EXPECT_EQ(*r, *c.color);
            // Colours are written in lower case, so `#FFaa00` comes back as `#ffaa00`: the value
            // survives a round trip, the spelling may not.
            EXPECT_EQ(schema_v1::presentation::display_color_text(*r), [&] {
                std::string lower = c.text;
                // `std::tolower` is undefined for negative values, which a plain `char` can hold,
                // hence the detour through `unsigned char`.
                for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                return lower;
            }());
        } else {
            ASSERT_FALSE(r) << c.text;
            EXPECT_EQ(r.error().as<ProjectFileError::InvalidDisplayColor>().value, c.text);
        }
    }
}

// The base document has 2 materials, 1 section, 3 nodes, 2 members, 2 supports, 1 load case and 2
// nodal loads, which makes 13. The section's colour adds nothing. An analysis record adds one only
// in the cases that change the order or the iteration limit; the first record leaves the count as
// if it were absent.
TEST(ProjectFromFileTest, RevisionCountsTheLoadedObjects) {
    Doc d;
    d.materials = std::string(kMaterial1) + "," + kMaterial2;
    d.sections = rect_section(1, R"(, "display_color": "#102030")");
    d.nodes = node(1) + "," + node(2) + "," + node(3);
    d.members =
        R"({"id": 1, "type": "frame2d", "start_node": 1, "end_node": 2, "material_id": 1, "section_id": 1},
                   {"id": 2, "type": "truss2d", "start_node": 2, "end_node": 3, "material_id": 1, "section_id": 1})";
    d.supports = support(1) + "," + support(3);
    d.load_cases = R"({"id": 1, "name": "G", "active": true})";
    d.nodal_loads = R"({"id": 1, "load_case_id": 1, "node_id": 2, "fx": 0.0, "fy": -1.0, "mz": 0.0},
                       {"id": 2, "load_case_id": 1, "node_id": 3, "fx": 0.0, "fy": -1.0, "mz": 0.0})";
    const struct {
        std::string analysis;
        std::uint64_t revision;
    } cases[] = {
        {"", 13},
        {R"(, "analysis": {"order": "first_order", "second_order": {"max_iterations": 50,
             "displacement_tolerance": 1e-8, "residual_tolerance": 1e-8, "member_subdivisions": 4}})",
         13},
        {R"(, "analysis": {"order": "second_order", "second_order": {"max_iterations": 50,
             "displacement_tolerance": 1e-8, "residual_tolerance": 1e-8, "member_subdivisions": 4}})",
         14},
        {R"(, "analysis": {"order": "first_order", "second_order": {"max_iterations": 100,
             "displacement_tolerance": 1e-8, "residual_tolerance": 1e-8, "member_subdivisions": 4}})",
         14},
    };
    for (const auto& c : cases) {
        Doc doc = d;
        doc.extra = c.analysis;
        auto p = parse_project(doc.text());
        ASSERT_TRUE(p) << p.error().display();
        EXPECT_EQ(p->model.revision(), c.revision) << c.analysis;
        // The colour is kept beside the model, keyed by section: hex 10, 20 and 30 are 16, 32 and
        // 48.
        EXPECT_EQ(p->section_colors, (std::map<SectionId, Rgb>{{SectionId{1}, Rgb{16, 32, 48}}}));
    }
}

// The document refers to members, nodes, materials, sections and a load case that it does not
// define, and it must still load with those IDs kept as written. It also leaves out optional keys
// or gives them empty or null values, to pin down what the model holds then.
TEST(ProjectFromFileTest, ReferencesAreLeftToValidationAndDefaultsAreFilled) {
    Doc d;
    d.nodes = R"({"id": 1, "x": 0.0, "y": 0.0, "joint_through": 99})";
    // Member 1 repeats one release and lists the other two out of order, because the names form a
    // set and not a sequence. Member 2 has no releases, which must leave both ends fully
    // connected.
    d.members =
        R"({"id": 1, "type": "frame2d", "start_node": 1, "end_node": 42, "material_id": 7, "section_id": 8,
                    "theory": "euler_bernoulli", "releases": {"start": ["moment", "moment"], "end": ["shear", "axial"]}},
                   {"id": 2, "type": "frame2d", "start_node": 1, "end_node": 2, "material_id": 7, "section_id": 8,
                    "theory": "timoshenko"})";
    d.supports = R"({"node_id": 77, "ux": true, "uy": false, "rz": false, "springs": [1000.0, 0.0, 0.0]})";
    // Case 1 omits its gravity and must get the standard one; case 2 gives its own. An empty
    // description counts as none.
    d.load_cases = R"({"id": 1, "name": "G", "active": true, "support_displacements": [
                         {"node_id": 55, "ux": 0.001, "uy": 0.0, "rz": 0.0}]},
                      {"id": 2, "name": "Q", "description": "", "category": null, "active": false,
                       "gravity": [1.0, -2.0]})";
    d.extra = R"(, "member_profiles": [{"id": 1, "name": "P", "section_id": 9, "material_id": 9}],
                  "load_combinations": [{"id": 1, "name": "C", "factors": [{"load_case_id": 9, "factor": 1.5},
                                         {"load_case_id": 1, "factor": 0.5}]}],
                  "pinned_results": ["reaction", "moment", "reaction"])";
    auto p = parse_project(d.text());
    ASSERT_TRUE(p) << p.error().display();
    const Model& m = p->model;
    EXPECT_EQ(p->joint_through, (std::map<NodeId, MemberId>{{NodeId{1}, MemberId{99}}}));
    const Member& m1 = m.members().at(MemberId{1});
    EXPECT_EQ(m1.end_node, NodeId{42});
    EXPECT_EQ(m1.theory, BeamTheory::EulerBernoulli);
    // The repeated `moment` sets the third flag once and leaves the other two clear; at the other
    // end, `shear` and `axial` set exactly those two.
    EXPECT_EQ(m1.releases.start, (EndRelease{false, false, true}));
    EXPECT_EQ(m1.releases.end, (EndRelease{true, true, false}));
    EXPECT_EQ(m.members().at(MemberId{2}).theory, BeamTheory::Timoshenko);
    EXPECT_FALSE(m.members().at(MemberId{2}).releases.any());
    // The support is found by its node ID although node 77 does not exist. The three springs map
    // in order to `kx`, `ky` and `krz`.
    const Support s = *m.support_at(NodeId{77});
    EXPECT_EQ(s.kx, 1000.0);
    EXPECT_EQ(s.ky, 0.0);
    EXPECT_EQ(s.krz, 0.0);
    const LoadCase& g = m.load_cases().at(LoadCaseId{1});
    EXPECT_EQ(g.gravity, kStandardGravity);
    EXPECT_FALSE(g.category);
    EXPECT_EQ(g.support_displacements.at(NodeId{55}).ux, 0.001);
    const LoadCase& q = m.load_cases().at(LoadCaseId{2});
    EXPECT_EQ(q.gravity, (Vec2{1.0, -2.0}));
    EXPECT_FALSE(q.description);
    EXPECT_FALSE(q.active);
    // The profile names no theory and falls back to Euler-Bernoulli.
    EXPECT_EQ(m.member_profiles().at(MemberProfileId{1}).default_theory, BeamTheory::EulerBernoulli);
    // Factors keep the order of the file, load case 9 before 1, and are not sorted by ID.
    EXPECT_EQ(m.load_combinations().at(LoadCombinationId{1}).factors,
              (std::vector<CombinationFactor>{{LoadCaseId{9}, 1.5}, {LoadCaseId{1}, 0.5}}));
    // Pinned results are a set, so the second `reaction` disappears without an error.
    EXPECT_EQ(p->pinned_results, (std::set<HighlightKind>{HighlightKind::Moment, HighlightKind::Reaction}));
}

// The dimensions within a shape are mutually different, so a value that ends up in the wrong field
// changes the comparison. The loads point to a member and a load case that are not defined, which
// loading allows.
TEST(ProjectFromFileTest, ShapesAndLoadsMapByNameNotPosition) {
    Doc d;
    d.sections = R"({"id": 1, "name": "T", "shape": {"type": "t_section", "height": 0.1, "flange_width": 0.2,
                        "web_thickness": 0.01, "flange_thickness": 0.02}},
                    {"id": 2, "name": "L", "shape": {"type": "angle", "height": 0.1, "width": 0.2, "thickness": 0.01,
                        "root_radius": 0.0}},
                    {"id": 3, "name": "A", "shape": {"type": "asymmetric_i", "height": 0.5, "top_flange_width": 0.3,
                        "top_flange_thickness": 0.02, "bottom_flange_width": 0.2, "bottom_flange_thickness": 0.015,
                        "web_thickness": 0.01}})";
    d.extra = R"(, "member_loads": [
        {"id": 1, "load_case_id": 1, "member_id": 1, "coordinate_system": "global_projected",
         "load": {"type": "concentrated_moment", "position": 2.5, "mz": 1000.0}},
        {"id": 2, "load_case_id": 1, "member_id": 1, "coordinate_system": "global",
         "load": {"type": "thermal", "delta_t_uniform": 30.0, "delta_t_gradient": -10.0}}])";
    auto p = parse_project(d.text());
    ASSERT_TRUE(p) << p.error().display();
    const auto& sections = p->model.sections();
    // The struct takes height, flange width, web thickness and flange thickness; the two
    // thicknesses, 0.01 and 0.02, would show a swap.
    EXPECT_EQ(sections.at(SectionId{1}).shape, SectionShape(shape::TSection{0.1, 0.2, 0.01, 0.02}));
    EXPECT_EQ(sections.at(SectionId{2}).shape, SectionShape(shape::Angle{0.1, 0.2, 0.01, 0.0}));
    EXPECT_EQ(sections.at(SectionId{3}).shape,
              SectionShape(shape::AsymmetricI{0.5, 0.3, 0.02, 0.2, 0.015, 0.01}));
    const auto& loads = p->model.member_loads();
    // Comparing the whole variant checks the kind of load together with its numbers, so a right
    // pair of values under the wrong kind still fails.
    EXPECT_EQ(loads.at(MemberLoadId{1}).kind, MemberLoadKind(member_load::ConcentratedMoment{2.5, 1000.0}));
    EXPECT_EQ(loads.at(MemberLoadId{1}).coordinate_system, LoadCoordinateSystem::GlobalProjected);
    EXPECT_EQ(loads.at(MemberLoadId{2}).kind, MemberLoadKind(member_load::Thermal{30.0, -10.0}));
}

}  // namespace convert_from_file_test
}  // namespace qv::io
