#include "gui/app/file_names.hpp"

#include "gui/app/open_save_dialogs.hpp"
#include "gui/platform/services.hpp"
#include "io/atomic_write.hpp"

#include <gtest/gtest.h>

#include <string>

namespace qv::gui {
namespace file_names_test {

// Each unsafe character gives one underscore and neighbours are not merged; dots stay, so a path
// loses its slashes and keeps its "..".
TEST(FileNameSanitize, ReplacesEachUnsafeCharacterAndKeepsLetters) {
    struct Case {
        std::string in;
        std::string out;
    };
    // Literals are split after some hex escapes because \x takes every hex digit that follows:
    // "\x80b" would be read as one escape, not as a byte and a letter.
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

// Blanks are trimmed before characters are replaced. With the order reversed, the tab in " \t "
// would become "_", and the name would no longer count as empty and fall back to "drawing".
TEST(FileNameSanitize, ProposedNameTrimsFallsBackAndAddsTheExtension) {
    EXPECT_EQ(proposed_file_name("  Hall 2  ", "drawing", "svg"), "Hall 2.svg");
    EXPECT_EQ(proposed_file_name(" \t ", "drawing", "svg"), "drawing.svg");
    EXPECT_EQ(proposed_file_name("", "Untitled", "json"), "Untitled.json");
    EXPECT_EQ(proposed_file_name("a/b", "Untitled", "json"), "a_b.json");
}

// A name too long for a file name is cut to 255 bytes with its extension, before a whole code
// point, without blanks at the cut.
TEST(FileNameSanitize, ALongNameIsCutToTheFileNameLimit) {
    const auto a = [](std::size_t n) { return std::string(n, 'a'); };
    const auto repeat = [](std::string_view piece, std::size_t n) {
        std::string out;
        for (std::size_t i = 0; i < n; ++i) out += piece;
        return out;
    };
    struct Case {
        const char* name;
        std::string project;
        const char* extension;
        std::string proposed;
    };
    // The stem gets 255 bytes less the dot and extension: 251 for svg, 250 for docx or json. With
    // 250 letters and a two-byte "é", the limit of 251 falls inside the "é", so the whole letter
    // goes and 250 bytes remain. Replacement comes before the cut: 300 two-byte controls become
    // 300 underscores, of which 251 stay.
    const Case cases[] = {
        {"fits exactly", a(251), "svg", a(251) + ".svg"},
        {"one byte over", a(252), "svg", a(251) + ".svg"},
        {"the extension's length counts", a(252), "docx", a(250) + ".docx"},
        {"two-byte letter across the limit", a(250) + "é", "svg", a(250) + ".svg"},
        {"three-byte sign across the limit", a(249) + "€", "svg", a(249) + ".svg"},
        {"four-byte sign across the limit", a(248) + "😀", "svg", a(248) + ".svg"},
        {"four-byte sign just inside", a(247) + "😀" + "b", "svg", a(247) + "😀.svg"},
        {"blanks at the cut go", a(240) + std::string(20, ' ') + "b", "svg", a(240) + ".svg"},
        {"blanks before trimming do not count", "   " + a(251) + "   ", "svg", a(251) + ".svg"},
        {"a megabyte of two-byte letters", repeat("Ł", 1 << 19), "json", repeat("Ł", 125) + ".json"},
        {"replaced characters count as one", repeat("\xC2\x85", 300), "svg", std::string(251, '_') + ".svg"},
        {"unsafe characters", std::string(400, '/'), "svg", std::string(251, '_') + ".svg"},
    };
    for (const Case& c : cases) {
        const std::string proposed = proposed_file_name(c.project, "drawing", c.extension);
        EXPECT_EQ(proposed, c.proposed) << c.name;
        EXPECT_LE(proposed.size(), io::kFileNameMax) << c.name;
    }
}

TEST(FileNameSanitize, ExportFileStems) {
    struct Case {
        const char* project;
        const char* extension;
        const char* proposed;
    };
    // A name made up of unsafe characters is still a name: "<*?>" becomes four underscores, while
    // blanks alone give the fallback.
    const Case cases[] = {
        {"A/B: test", "svg", "A_B_ test.svg"}, {"Hall: 2/3", "svg", "Hall_ 2_3.svg"},
        {"   ", "docx", "drawing.docx"},       {"", "svg", "drawing.svg"},
        {"<*?>", "docx", "____.docx"},         {" Łódź \"x\" ", "svg", "Łódź _x_.svg"},
    };
    for (const Case& c : cases) EXPECT_EQ(proposed_file_name(c.project, "drawing", c.extension), c.proposed);
}

TEST(SavePath, TheExtensionIsAddedOnlyWhenTheNameHasNone) {
    struct Case {
        const char* chosen;
        const char* path;
    };
    // A trailing dot counts as an extension and a leading dot does not, so "a." stays as it is and
    // ".hidden" gets one. A dot in a directory's name has no effect on the file's.
    const Case cases[] = {
        {"/tmp/a", "/tmp/a.svg"},
        {"/tmp/a.svg", "/tmp/a.svg"},
        {"/tmp/a.png", "/tmp/a.png"},
        {"/tmp/a.", "/tmp/a."},
        {"/tmp/.hidden", "/tmp/.hidden.svg"},
        {"/tmp/.a.b", "/tmp/.a.b"},
        {"/tmp/x.y/plain", "/tmp/x.y/plain.svg"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(with_default_extension(c.chosen, "svg"), std::filesystem::path(c.path));
}

// Gives the same answer to every request. The filter and name of the last pick_save stay in public
// fields for the test to read.
class OneAnswerDialogs final : public FileDialogs {
public:
    explicit OneAnswerDialogs(std::optional<std::filesystem::path> answer) : answer_(std::move(answer)) {}
    std::optional<std::filesystem::path> pick_open(const FileFilter&) override { return answer_; }
    std::optional<std::filesystem::path> pick_save(const FileFilter& filter,
                                                   const std::string& name) override {
        filter_ = filter;
        name_ = name;
        return answer_;
    }
    std::optional<std::filesystem::path> answer_;
    FileFilter filter_;
    std::string name_;
};

TEST(SavePath, AsksWithOneFilterAndTheDefaultName) {
    OneAnswerDialogs dialogs(std::filesystem::path("/tmp/out"));
    // The answer has no extension and comes back unchanged: save_file_dialog does not add one
    // itself.
    EXPECT_EQ(save_file_dialog(&dialogs, "Word document", "docx", "drawing.docx"),
              std::filesystem::path("/tmp/out"));
    EXPECT_EQ(dialogs.filter_.name, "Word document");
    EXPECT_EQ(dialogs.filter_.extensions, std::vector<std::string>{"docx"});
    EXPECT_EQ(dialogs.name_, "drawing.docx");
    OneAnswerDialogs cancelled(std::nullopt);
    EXPECT_EQ(save_file_dialog(&cancelled, "SVG drawing", "svg", "a.svg"), std::nullopt);
    // Without a dialog service the result is the same as for a cancelled dialog, so callers have
    // one case to handle.
    EXPECT_EQ(save_file_dialog(nullptr, "SVG drawing", "svg", "a.svg"), std::nullopt);
}

}  // namespace file_names_test
}  // namespace qv::gui
