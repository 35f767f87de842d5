/*
 * Pins the wording and variant numbering of the errors that loading and saving a project can give.
 * A table pairs error values with their messages, and one loop prints each entry through both
 * display() and fmt(). Two further tests fix the positions of some alternatives and the text for a
 * path that is not valid UTF-8. No file is touched: the paths are plain values and the system
 * messages come from errno codes.
 */
#include "io/errors.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qv::io {
namespace errors_test {

TEST(ProjectFileErrorTest, EveryVariantHasItsText) {
    const double inf = std::numeric_limits<double>::infinity();
    // Entries that share an alternative differ at the edges of its text. An empty path or unit
    // still leaves its place in the message, 18446744073709551615 is the largest 64-bit unsigned
    // value and must not turn negative, and infinity keeps its sign while NaN prints without one.
    const struct {
        ProjectFileError error;
        std::string text;
    } cases[] = {
        {ProjectFileError::Read{"/tmp/a.json", IoError::from_errno(ENOENT)},
         "cannot read /tmp/a.json: No such file or directory"},
        {ProjectFileError::Read{"b.json", IoError::invalid_utf8()},
         "cannot read b.json: stream did not contain valid UTF-8"},
        {ProjectFileError::Write{"", IoError::not_a_file_name()}, "cannot write : path does not name a file"},
        {ProjectFileError::Write{"x/hall.json", IoError::write_zero()},
         "cannot write x/hall.json: failed to write whole buffer"},
        {ProjectFileError::Json{json::Error{"missing field `nodes`", 3, 1}},
         "invalid project file: missing field `nodes` at line 3 column 1"},
        {ProjectFileError::Json{json::WriteError{"x"}},
         "invalid project file: cannot write `x`: the number is not finite"},
        {ProjectFileError::MissingFormatVersion{},
         "invalid project file: missing or non-integer `format_version`"},
        {ProjectFileError::UnsupportedVersion{0, 1},
         "project format version 0 is not supported (this build reads version 1)"},
        {ProjectFileError::UnsupportedVersion{18446744073709551615u, 1},
         "project format version 18446744073709551615 is not supported (this build reads version 1)"},
        {ProjectFileError::UnknownUnit{"length", ""}, "unknown unit `` for `units.length`"},
        {ProjectFileError::UnknownUnit{"moment", "kN.m"}, "unknown unit `kN.m` for `units.moment`"},
        {ProjectFileError::Invalid{ModelError::already_exists(EntityRef::of(NodeId{5}))},
         "invalid project file: node 5 already exists"},
        {ProjectFileError::Invalid{ModelError::invalid_id(EntityKind::Support)},
         "invalid project file: support at node 0 has invalid ID 0; IDs must be positive integers"},
        {ProjectFileError::InvalidDisplayColor{SectionId{4}, "#ffaa0"},
         "invalid `display_color` `#ffaa0` for section 4: expected `#rrggbb`"},
        {ProjectFileError::NonFinite{EntityRef::of(NodeId{3}), "x", inf},
         "cannot save node 3: `x` is inf, which JSON cannot represent"},
        {ProjectFileError::NonFinite{EntityRef::support(NodeId{2}), "springs", -inf},
         "cannot save support at node 2: `springs` is -inf, which JSON cannot represent"},
        {ProjectFileError::NonFinite{EntityRef::of(MemberId{4}), "bow_imperfection", std::nan("")},
         "cannot save member 4: `bow_imperfection` is NaN, which JSON cannot represent"},
        {ProjectFileError::NonFiniteAnalysisSetting{"analysis.second_order.residual_tolerance", inf},
         "cannot save the analysis settings: `analysis.second_order.residual_tolerance` is inf, which JSON "
         "cannot represent"},
        {ProjectFileError::InvalidSectionPart{SectionId{2}, 2, kNestedBuiltUpPart},
         "invalid project file: section 2, part 2: a built-up part cannot nest"},
        {ProjectFileError::InvalidSectionPart{SectionId{7}, 3, kGenericPart},
         "invalid project file: section 7, part 3: a generic part has no geometry"},
        {ProjectFileError::DuplicateSupportDisplacement{LoadCaseId{1}, NodeId{2}},
         "invalid project file: load case 1 defines more than one support displacement for node 2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.error.display(), c.text);
        // Starting from a filled string shows that fmt() appends: if it assigned to its argument,
        // the leading mark would be lost.
        std::string sink = "> ";
        c.error.fmt(sink);
        EXPECT_EQ(sink, "> " + c.text);
    }
}

// The project file tests compare value.index() with bare numbers, such as 2 for Json, so a moved
// alternative would break them without a compile error. One inserted anywhere before
// DuplicateSupportDisplacement shifts its index from 11 to 12.
TEST(ProjectFileErrorTest, VariantOrderIsFixed) {
    EXPECT_EQ(ProjectFileError(ProjectFileError::Read{}).value.index(), 0u);
    EXPECT_EQ(ProjectFileError(ProjectFileError::Json{}).value.index(), 2u);
    EXPECT_EQ(ProjectFileError(ProjectFileError::Invalid{}).value.index(), 6u);
    EXPECT_EQ(ProjectFileError(ProjectFileError::DuplicateSupportDisplacement{}).value.index(), 11u);
}

TEST(ProjectFileErrorTest, PathsThatAreNotUtf8PrintWithReplacements) {
    // The literal is split because a hex escape takes every hex digit after it, so the "a" of
    // "all" would join \xFF. The byte 0xFF never occurs in UTF-8, and 0xC3 opens a two-byte
    // sequence that the dot does not continue, so each becomes one U+FFFD and the dot stays.
    const ProjectFileError e = ProjectFileError::Read{std::filesystem::path("dir/h\xFF"
                                                                            "all\xC3.json"),
                                                      IoError::from_errno(EACCES)};
    EXPECT_EQ(e.display(), "cannot read dir/h\uFFFDall\uFFFD.json: Permission denied");
}

}  // namespace errors_test
}  // namespace qv::io
