#include "gui/app/file_names.hpp"

#include "gui/app/open_save_dialogs.hpp"
#include "gui/platform/services.hpp"

#include <gtest/gtest.h>

#include <string>

namespace qv::gui {
namespace file_names_test {

TEST(FileNameSanitize, ReplacesEachUnsafeCharacterAndKeepsLetters) {
    struct Case {
        std::string in;
        std::string out;
    };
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
    EXPECT_EQ(proposed_file_name(" \t ", "drawing", "svg"), "drawing.svg");
    EXPECT_EQ(proposed_file_name("", "Untitled", "json"), "Untitled.json");
    EXPECT_EQ(proposed_file_name("a/b", "Untitled", "json"), "a_b.json");
}

TEST(FileNameSanitize, ExportFileStems) {
    struct Case {
        const char* project;
        const char* extension;
        const char* proposed;
    };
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
    EXPECT_EQ(save_file_dialog(&dialogs, "Word document", "docx", "drawing.docx"),
              std::filesystem::path("/tmp/out"));
    EXPECT_EQ(dialogs.filter_.name, "Word document");
    EXPECT_EQ(dialogs.filter_.extensions, std::vector<std::string>{"docx"});
    EXPECT_EQ(dialogs.name_, "drawing.docx");
    OneAnswerDialogs cancelled(std::nullopt);
    EXPECT_EQ(save_file_dialog(&cancelled, "SVG drawing", "svg", "a.svg"), std::nullopt);
    EXPECT_EQ(save_file_dialog(nullptr, "SVG drawing", "svg", "a.svg"), std::nullopt);
}

}  // namespace file_names_test
}  // namespace qv::gui
