/*
 * Checks the file dialogs at three levels: the pure helpers that build zenity arguments and read
 * file URIs, the zenity and portal dialogs each on their own, and desktop_file_dialog, which asks
 * the portal first and then zenity. Zenity is played by a shell script that a fixture writes to a
 * temporary directory, and the portal by a fake service on a private session bus. Both record what
 * they were asked, so the tests compare the request sent as well as the answer. The fixtures steer
 * the code through PATH and the bus address, which are process-wide, and guards restore them.
 */
#include "gui/platform/file_dialogs.hpp"

#include "gui/i18n/log_capture.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace qv::gui::platform {
namespace file_dialogs_test {

// Keeps an environment variable's value and puts it back.
class EnvGuard {
public:
    explicit EnvGuard(const char* name) : name_(name) {
        if (const char* value = std::getenv(name)) old_ = value;
    }
    // A variable that was unset is removed again rather than set to an empty value.
    ~EnvGuard() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    // A copy would restore the variable a second time, at the end of its own life.
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Returns the bytes unchanged; a file that can't be opened reads as an empty string.
std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(FileDialogs, ZenityArgumentsCarryNoTitleAndKeepOutsideTextWhole) {
    struct Case {
        DialogRequest request;
        std::vector<std::string> expected;
    };
    // Each expected string is one whole argument, so semicolons, spaces, backquotes and $( ) in a
    // name stay plain text inside it. The name is left out when opening, extensions share one
    // filter after the bar, and a default request yields no filter at all.
    const Case cases[] = {
        {{false, {"Project; rm -rf ~", {"json"}}, "ignored"},
         {"--file-selection", "--file-filter=Project; rm -rf ~ | *.json"}},
        {{true, {"SVG drawing", {"svg"}}, "$(whoami) `id`.svg"},
         {"--file-selection", "--save", "--confirm-overwrite", "--filename=$(whoami) `id`.svg",
          "--file-filter=SVG drawing | *.svg"}},
        {{true, {"Two", {"a", "b"}}, ""},
         {"--file-selection", "--save", "--confirm-overwrite", "--file-filter=Two | *.a *.b"}},
        {DialogRequest{}, {"--file-selection"}},
    };
    for (const Case& c : cases) EXPECT_EQ(zenity_arguments(c.request), c.expected);
}

TEST(FileDialogs, FileUriPaths) {
    struct Case {
        const char* uri;
        std::optional<std::filesystem::path> path;
    };
    // The scheme matches in either case, and the host may be missing or localhost but nothing
    // else. Escapes decode byte by byte, so %C3%A9 becomes the two UTF-8 bytes of one letter. A
    // cut-off escape, one that isn't hex and an encoded null byte each reject the whole URI; a
    // null would end the path early in system calls.
    const Case cases[] = {
        {"file:///home/a/b.svg", "/home/a/b.svg"},
        {"file:///home/a/My%20drawing%C3%A9.svg", "/home/a/My drawing\xC3\xA9.svg"},
        {"FILE://localhost/tmp/x.docx", "/tmp/x.docx"},
        {"file:///tmp/a%2fb", "/tmp/a/b"},
        {"file://otherhost/tmp/x", std::nullopt},
        {"https://example.org/x.svg", std::nullopt},
        {"file:///tmp/bad%2", std::nullopt},
        {"file:///tmp/bad%zz", std::nullopt},
        {"file:///tmp/nul%00x", std::nullopt},
        {"file://", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(file_uri_path(c.uri), c.path) << c.uri;
}

// A zenity stand-in first on PATH: it writes its arguments, one per line, to args.txt and
// answers as the file mode.txt says (pick: prints the path; cancel: exit 1; broken: exit 5).
class ZenityStandIn : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array, because mkdtemp replaces the X characters in place.
        char pattern[] = "/tmp/quillvane-zenity-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        std::filesystem::create_directory(dir_ / "bin");
        const std::filesystem::path script = dir_ / "bin" / "zenity";
        // The temporary stream closes at the end of this statement, so the script is complete
        // before it is run. PATH then holds nothing but its directory; the script copes because it
        // names /bin/sh in full and otherwise needs only shell builtins.
        std::ofstream(script) << "#!/bin/sh\n"
                                 "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '"
                              << (dir_ / "args.txt").string()
                              << "'\n"
                                 "read mode < '"
                              << (dir_ / "mode.txt").string()
                              << "'\n"
                                 "case $mode in\n"
                                 "  pick) printf '%s\\n' '/tmp/picked dir/drawing.svg' ;;\n"
                                 "  cancel) exit 1 ;;\n"
                                 "  *) exit 5 ;;\n"
                                 "esac\n";
        ::chmod(script.c_str(), 0755);
        ::setenv("PATH", (dir_ / "bin").c_str(), 1);
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // Written without a newline: the shell's read still fills the variable, and its nonzero status
    // doesn't stop the script.
    void mode(const char* text) { std::ofstream(dir_ / "mode.txt") << text; }
    std::string args() const { return read_file(dir_ / "args.txt"); }

    // Members, so they save the values before SetUp changes them and restore them after TearDown.
    EnvGuard path_guard_{"PATH"};
    EnvGuard bus_guard_{"DBUS_SESSION_BUS_ADDRESS"};
    std::filesystem::path dir_;
};

TEST_F(ZenityStandIn, PicksCancelsAndFails) {
    const DialogRequest save{true, {"SVG drawing", {"svg"}}, "A_B_ test.svg"};
    struct Case {
        const char* mode;
        DialogOutcome outcome;
    };
    for (const Case& c : {Case{"pick", DialogOutcome::Picked}, Case{"cancel", DialogOutcome::Cancelled},
                          Case{"broken", DialogOutcome::Unavailable}}) {
        mode(c.mode);
        const DialogAnswer answer = zenity_file_dialog(save);
        EXPECT_EQ(answer.outcome, c.outcome) << c.mode;
        // The script writes its arguments before it looks at the mode, and starts the file afresh
        // on each run, so this holds for failed runs too.
        EXPECT_EQ(args(),
                  "--file-selection\n--save\n--confirm-overwrite\n--filename=A_B_ test.svg\n"
                  "--file-filter=SVG drawing | *.svg\n");
        if (c.outcome == DialogOutcome::Picked) {
            // The script ends its answer with a newline, which must not become part of the path.
            EXPECT_EQ(answer.path, "/tmp/picked dir/drawing.svg");
        }
    }
}

TEST_F(ZenityStandIn, WithoutAPortalTheDesktopDialogUsesZenity) {
    mode("pick");
    const qv::test::LogCapture log("quillvane::platform::file_dialogs");
    const DialogAnswer answer = desktop_file_dialog({false, {"Quillvane project", {"json"}}, {}}, "t1");
    EXPECT_EQ(answer.outcome, DialogOutcome::Picked);
    EXPECT_EQ(answer.path, "/tmp/picked dir/drawing.svg");
    EXPECT_EQ(args(), "--file-selection\n--file-filter=Quillvane project | *.json\n");
    // Falling back to zenity is normal and leaves no warning.
    EXPECT_TRUE(log.lines().empty());
    // A bus address that leads nowhere is no portal either.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/qv-bus", 1);
    mode("cancel");
    EXPECT_EQ(desktop_file_dialog({true, {"SVG drawing", {"svg"}}, "x.svg"}, "t2").outcome,
              DialogOutcome::Cancelled);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ZenityStandIn, NeitherPortalNorZenityWarnsAndCancels) {
    const qv::test::LogCapture log("quillvane::platform::file_dialogs");
    for (const char* path : {"/nonexistent-quillvane-bin", ""}) {
        ::setenv("PATH", path, 1);
        // Asked directly, zenity reports Unavailable; the desktop dialog below turns the same
        // failure into a cancel, so its callers have only that case to handle.
        EXPECT_EQ(zenity_file_dialog({true, {"SVG drawing", {"svg"}}, "x.svg"}).outcome,
                  DialogOutcome::Unavailable);
        EXPECT_EQ(desktop_file_dialog({true, {"SVG drawing", {"svg"}}, "x.svg"}, "t").outcome,
                  DialogOutcome::Cancelled);
    }
    // A broken zenity counts as no dialog too.
    ::setenv("PATH", (dir_ / "bin").c_str(), 1);
    mode("broken");
    EXPECT_EQ(desktop_file_dialog({false, {"P", {"json"}}, {}}, "t").outcome, DialogOutcome::Cancelled);
    const auto lines = log.lines();
    // One warning for each of the three desktop_file_dialog calls, two in the loop and one with
    // the broken script; the direct zenity calls add none.
    ASSERT_EQ(lines.size(), 3u);
    for (const std::string& line : lines)
        EXPECT_EQ(line,
                  "warning quillvane::platform::file_dialogs: no file dialog: neither the desktop portal nor "
                  "zenity answered");
}

// ----- The portal: these run under dbus-run-session with the fake file-chooser portal ----------

class PortalFileDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        const char* log = std::getenv("QV_FAKE_PORTAL_LOG");
        const char* dir = std::getenv("QV_FAKE_PORTAL_DIR");
        // Skipping in SetUp also keeps the test body from running, so the bodies can rely on log_
        // and dir_ being set.
        if (!log || !dir) GTEST_SKIP() << "runs with the fake portal (run_with_fake_portal.sh)";
        log_ = log;
        dir_ = dir;
        // Empties the log, so that each test counts only its own calls.
        std::ofstream(log_, std::ios::trunc).flush();
        // Zenity must not answer in its place.
        ::setenv("PATH", "/nonexistent-quillvane-bin", 1);
    }
    // The calls the fake recorded, one JSON object a line.
    std::vector<std::string> calls() const {
        std::vector<std::string> lines;
        std::istringstream text(read_file(log_));
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return lines;
    }

    EnvGuard path_guard_{"PATH"};
    std::filesystem::path log_;
    std::filesystem::path dir_;
};

TEST_F(PortalFileDialogs, SaveSendsFilterAndNameAndPicksTheUri) {
    const DialogAnswer answer =
        portal_file_dialog({true, {"SVG drawing", {"svg"}}, "Hall_ 2_3 é.svg"}, "quillvane_1_1");
    EXPECT_EQ(answer.outcome, DialogOutcome::Picked);
    EXPECT_EQ(answer.path, dir_ / "Hall_ 2_3 é.svg");
    const auto recorded = calls();
    ASSERT_EQ(recorded.size(), 1u);
    // The filter is sent twice, once in the list and once as the current one. The accented letter
    // is escaped only in the recorded JSON; the returned path holds the letter itself.
    EXPECT_EQ(recorded[0],
              "{\"method\": \"SaveFile\", \"parent\": \"\", \"title\": \"\", \"options\": {\"handle_token\": "
              "\"quillvane_1_1\", \"modal\": true, \"filters\": [[\"SVG drawing\", [[0, \"*.svg\"]]]], "
              "\"current_filter\": [\"SVG drawing\", [[0, \"*.svg\"]]], \"current_name\": \"Hall_ 2_3 "
              "\\u00e9.svg\"}}");
}

TEST_F(PortalFileDialogs, OpenSendsItsFilterWithoutAName) {
    const DialogAnswer answer = portal_file_dialog({false, {"Quillvane project", {"json"}}, "unused"}, "q2");
    EXPECT_EQ(answer.outcome, DialogOutcome::Picked);
    EXPECT_EQ(answer.path, dir_ / "opened file.json");
    const auto recorded = calls();
    ASSERT_EQ(recorded.size(), 1u);
    // The request carries a name, but an open call must not send current_name. The second argument
    // of portal_file_dialog arrives as handle_token.
    EXPECT_EQ(recorded[0],
              "{\"method\": \"OpenFile\", \"parent\": \"\", \"title\": \"\", \"options\": {\"handle_token\": "
              "\"q2\", \"modal\": true, \"filters\": [[\"Quillvane project\", [[0, \"*.json\"]]]], "
              "\"current_filter\": [\"Quillvane project\", [[0, \"*.json\"]]]}}");
}

TEST_F(PortalFileDialogs, ResponsesOtherThanZeroCancelAndEarlyResponsesAreKept) {
    struct Case {
        const char* name;
        DialogOutcome outcome;
    };
    // The file name tells the fake how to behave, so the request itself selects the case.
    for (const Case& c :
         {Case{"cancel.svg", DialogOutcome::Cancelled}, Case{"early.svg", DialogOutcome::Picked}}) {
        const DialogAnswer answer = portal_file_dialog({true, {"SVG drawing", {"svg"}}, c.name}, "q3");
        EXPECT_EQ(answer.outcome, c.outcome) << c.name;
    }
    // The desktop dialog takes the portal's answer and never falls back after a cancel.
    EXPECT_EQ(desktop_file_dialog({true, {"SVG drawing", {"svg"}}, "cancel.svg"}, "q4").outcome,
              DialogOutcome::Cancelled);
    // An answer from the portal reaches the caller unchanged through the desktop dialog.
    EXPECT_EQ(desktop_file_dialog({true, {"SVG drawing", {"svg"}}, "d.svg"}, "q5").path, dir_ / "d.svg");
}

}  // namespace file_dialogs_test
}  // namespace qv::gui::platform
