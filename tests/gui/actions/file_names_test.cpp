/*
 * Checks how free text becomes a file name: unsafe characters are replaced one for one, and a
 * proposed name is trimmed, given a fallback and completed with an extension.
 */
#include "gui/actions/file_names.hpp"

#include <gtest/gtest.h>

#include <string>

namespace qv::gui {
namespace {

TEST(FileNameSanitize, ReplacesEachUnsafeCharacterAndKeepsLetters) {
    struct Case {
        std::string in;
        std::string out;
    };
    // Some literals are split after a hex escape, since a following "b" or "c" would be read as
    // another hex digit.
    const Case cases[] = {
        {"Portal frame", "Portal frame"},
        {R"(a"b*c/d:e<f>g?h\i|j)", "a_b_c_d_e_f_g_h_i_j"},
        {"tab\there\nnl", "tab_here_nl"},
        {std::string("x\x7Fy"), "x_y"},
        {"a\xC2\x80"
         "b\xC2\x9F"
         "c",
         "a_b_c"},  // C1 controls, one "_" each
        {"\xC2\xA0"
         "Łódź ×2",
         "\xC2\xA0"
         "Łódź ×2"},  // U+00A0 and letters stay
        {"../../etc/passwd", ".._.._etc_passwd"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(file_name_sanitize(c.in), c.out) << c.in;
}

TEST(FileNameSanitize, ProposedNameTrimsFallsBackAndAddsTheExtension) {
    EXPECT_EQ(proposed_file_name("  Hall 2  ", "drawing", "svg"), "Hall 2.svg");
    // Trimming comes before replacing: otherwise the tab would become "_" and the fallback would
    // not be used.
    EXPECT_EQ(proposed_file_name(" \t ", "drawing", "svg"), "drawing.svg");
    EXPECT_EQ(proposed_file_name("", "Untitled", "json"), "Untitled.json");
    EXPECT_EQ(proposed_file_name("a/b", "Untitled", "json"), "a_b.json");
}

}  // namespace
}  // namespace qv::gui
