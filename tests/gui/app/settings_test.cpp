/*
 * Checks how application settings are turned into JSON, parsed back, loaded from a file with
 * fallbacks, and saved. The text tests work on strings alone, while the SettingsFiles tests use a
 * temporary directory and real system calls. A save takes the current settings and the ones last
 * saved, writes just their differences onto the file as it stands, and on success brings the saved
 * copy up to the current one. Loading and saving report trouble as an optional warning text, so an
 * empty result means success or nothing to do.
 */
#include "gui/app/settings.hpp"

#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace qv::settings {
namespace settings_test {

namespace fs = std::filesystem;

using qv::testing::read_file;
using qv::testing::write_file;

// Line breaks plus one, since the written JSON has no break after its closing brace.
std::size_t line_count(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
}

// A set makes the comparison independent of the order in which the directory is read, which is
// unspecified. Hidden files are listed as well, so leftover temporary files show up.
std::set<std::string> entries(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename());
    return names;
}

// A fresh directory per test.
class SettingsFiles : public ::testing::Test {
protected:
    fs::path file() const { return dir_ / "settings.json"; }
    qv::testing::TempDir temp_{"settings"};
    // Members are initialised in declaration order, so temp_ has to stand before dir_, which takes
    // its path.
    const fs::path dir_ = temp_.path();
};

// The plain fields all differ from their defaults, so one lost in writing or reading shows up as
// an inequality. Both themes get a colour and a dimming, while the other colours stay unset and
// cover the null case.
AppSettings customised() {
    AppSettings s;
    s.appearance.light.primary = RgbColor{37, 99, 235};
    s.appearance.light.secondary_dimming = 0.35f;
    s.appearance.dark.grid = RgbColor{0, 255, 7};
    s.appearance.dark.secondary_dimming = 1.0f;
    s.language = i18n::Language::Cs;
    s.theme = ThemeMode::Dark;
    s.member_window_on_click = true;
    s.auto_solve = false;
    s.nodal_load_display = NodalLoadDisplay::Components;
    return s;
}

TEST(SettingsPath, EnvironmentOrder) {
    using Env = std::map<std::string, std::string>;
    struct Case {
        Env env;
        std::optional<fs::path> expected;
    };
    // The first variable that is set and not empty decides: QUILLVANE_CONFIG_DIR is used as it is,
    // even when relative, XDG_CONFIG_HOME gets quillvane appended and HOME gets .config/quillvane.
    // An empty value counts as unset, so an empty HOME alone gives no path.
    const Case cases[] = {
        {{}, std::nullopt},
        {{{"QUILLVANE_CONFIG_DIR", "/cfg"}, {"XDG_CONFIG_HOME", "/xdg"}, {"HOME", "/home/u"}},
         fs::path("/cfg/settings.json")},
        {{{"QUILLVANE_CONFIG_DIR", ""}, {"XDG_CONFIG_HOME", "/xdg"}},
         fs::path("/xdg/quillvane/settings.json")},
        {{{"XDG_CONFIG_HOME", ""}, {"HOME", "/home/u"}}, fs::path("/home/u/.config/quillvane/settings.json")},
        {{{"QUILLVANE_CONFIG_DIR", "rel/dir"}}, fs::path("rel/dir/settings.json")},
        {{{"HOME", ""}}, std::nullopt},
    };
    for (const Case& c : cases) {
        // The lookup follows getenv, with null for a missing name, and leaves the environment of
        // the test process alone. The returned pointer stays valid because the map outlives the
        // call.
        const auto path = settings_path_from([&](const char* name) -> const char* {
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        });
        EXPECT_EQ(path, c.expected);
    }
}

TEST(SettingsJson, DefaultsTextAndLayout) {
    const std::string expected_theme =
        "      \"primary\": null,\n"
        "      \"secondary\": null,\n"
        "      \"secondary_dimming\": 0.0,\n"
        "      \"frames\": null,\n"
        "      \"trusses\": null,\n"
        "      \"supports\": null,\n"
        "      \"loads\": null,\n"
        "      \"nodes\": null,\n"
        "      \"deformed\": null,\n"
        "      \"labels\": null,\n"
        "      \"grid\": null\n";
    const std::string expected = "{\n  \"appearance\": {\n    \"light\": {\n" + expected_theme +
                                 "    },\n    \"dark\": {\n" + expected_theme +
                                 "    }\n  },\n"
                                 "  \"language\": \"system\",\n"
                                 "  \"theme\": \"system\",\n"
                                 "  \"member_window_on_click\": false,\n"
                                 "  \"auto_solve\": true,\n"
                                 "  \"nodal_load_display\": \"resultant\"\n"
                                 "}";
    const std::string text = settings_to_json(AppSettings{});
    EXPECT_EQ(text, expected);
    EXPECT_EQ(line_count(text), 35u);

    AppSettings one;
    one.appearance.dark.loads = RgbColor{1, 2, 3};
    const std::string with_color = settings_to_json(one);
    // The colour array takes five lines where null took one: 35 - 1 + 5 = 39.
    EXPECT_EQ(line_count(with_color), 39u);
    EXPECT_NE(with_color.find("      \"loads\": [\n        1,\n        2,\n        3\n      ],\n"),
              std::string::npos);
}

TEST(SettingsJson, RoundTripAndDimmingTexts) {
    const AppSettings s = customised();
    const std::string text = settings_to_json(s);
    // 0.35f widened to double is about 0.34999999404, so the writer has to print the short form of
    // the float; a whole value keeps its .0.
    EXPECT_NE(text.find("\"secondary_dimming\": 0.35,"), std::string::npos);
    EXPECT_NE(text.find("\"secondary_dimming\": 1.0,"), std::string::npos);
    EXPECT_NE(text.find("\"language\": \"cs\""), std::string::npos);
    const auto back = parse_settings(text);
    ASSERT_TRUE(back.has_value()) << back.error();
    EXPECT_TRUE(settings_equal(*back, s));
    EXPECT_FALSE(settings_equal(*back, AppSettings{}));

    // Every single field takes part in equality.
    AppSettings changed = s;
    changed.appearance.dark.grid->b = 8;
    EXPECT_FALSE(settings_equal(changed, s));
    changed = s;
    changed.appearance.light.secondary_dimming = 0.36f;
    EXPECT_FALSE(settings_equal(changed, s));
    changed = s;
    changed.language.reset();
    EXPECT_FALSE(settings_equal(changed, s));
}

TEST(SettingsJson, AcceptedValues) {
    struct Case {
        const char* name;
        const char* text;
        AppSettings expected;
    };
    AppSettings dark;
    dark.theme = ThemeMode::Dark;
    AppSettings german;
    german.language = i18n::Language::De;
    AppSettings components;
    components.nodal_load_display = NodalLoadDisplay::Components;
    components.auto_solve = false;
    AppSettings colored;
    colored.appearance.light.frames = RgbColor{0, 128, 255};
    colored.appearance.light.secondary_dimming = 1.5f;  // clamped only when loading a file
    // An unknown string for theme or language falls back to the system setting, so "Dark" and "EN"
    // give the defaults; nodal_load_display is stricter and refuses "Resultant" in the next test.
    // Unknown keys are skipped with their whole value and may repeat.
    const Case cases[] = {
        {"empty object", "{}", AppSettings{}},
        {"blank lines after", "{}\n\n  \r\n\t", AppSettings{}},
        {"any key order", "{\"auto_solve\": false, \"nodal_load_display\": \"components\"}", components},
        {"capital theme is system", "{\"theme\": \"Dark\"}", AppSettings{}},
        {"theme", "{\"theme\": \"dark\"}", dark},
        {"language", "{\"language\": \"de\"}", german},
        {"upper-case language follows the system", "{\"language\": \"EN\"}", AppSettings{}},
        {"system language", "{\"language\": \"system\"}", AppSettings{}},
        {"unknown nested values skipped",
         "{\"future\": {\"a\": [1, {\"b\": null}, \"x\\u00e9\\ud83d\\ude00\"], \"c\": -1.5e3}, \"x\": true}",
         AppSettings{}},
        {"colour and integer-free dimming",
         "{\"appearance\": {\"light\": {\"frames\": [0, 128, 255], \"secondary_dimming\": 1.5, \"extra\": "
         "1}}}",
         colored},
        {"null colour", "{\"appearance\": {\"dark\": {\"primary\": null}}}", AppSettings{}},
        {"unknown key twice", "{\"x\": 1, \"x\": 2}", AppSettings{}},
    };
    for (const Case& c : cases) {
        const auto parsed = parse_settings(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.name << ": " << parsed.error();
        EXPECT_TRUE(settings_equal(*parsed, c.expected)) << c.name;
    }
}

TEST(SettingsJson, RejectedTextsNameTheProblemAndPosition) {
    struct Case {
        const char* text;
        const char* error;  // a part of the description
    };
    // Positions count from 1 and point at the offending character: in "{} {}" the second pair
    // starts after three characters, so column 4. A break starts a new line at column 1, so two
    // spaces after it give column 3. A byte order mark is not skipped. Unknown keys get no
    // leniency on syntax: a bad number, escape or control character under "x" is an error.
    const Case cases[] = {
        {"", "line 1 column 1"},
        {"   \n  ", "line 2 column 3"},
        {"\xEF\xBB\xBF{}", "expected an object at line 1 column 1"},
        {"{} {}", "trailing characters at line 1 column 4"},
        {"{}\nx", "trailing characters at line 2 column 1"},
        {"[]", "expected an object"},
        {"{\"theme\": \"dark\",}", "expected a key"},
        {"{\"theme\": \"light\", \"theme\": \"dark\"}", "duplicate key \"theme\""},
        {"{\"appearance\": {\"light\": {}, \"light\": {}}}", "duplicate key \"light\""},
        {"{\"appearance\": {\"dark\": {\"grid\": null, \"grid\": null}}}", "duplicate key \"grid\""},
        {"{\"theme\": 1}", "\"theme\" must be a string"},
        {"{\"language\": null}", "\"language\" must be a string"},
        {"{\"auto_solve\": 1}", "\"auto_solve\" must be true or false"},
        {"{\"member_window_on_click\": \"true\"}", "must be true or false"},
        {"{\"nodal_load_display\": \"Resultant\"}", "\"nodal_load_display\""},
        {"{\"nodal_load_display\": 0}", "must be a string"},
        {"{\"appearance\": []}", "\"appearance\" must be an object"},
        {"{\"appearance\": {\"light\": null}}", "\"light\" must be an object"},
        {"{\"appearance\": {\"light\": {\"primary\": \"#2563eb\"}}}", "\"primary\" must be null or an array"},
        {"{\"appearance\": {\"light\": {\"primary\": [1, 2, 3, 4]}}}",
         "\"primary\" must be null or an array"},
        {"{\"appearance\": {\"light\": {\"primary\": [1, 2]}}}", "must be null or an array"},
        {"{\"appearance\": {\"light\": {\"primary\": [1, 2, 256]}}}", "must be null or an array"},
        {"{\"appearance\": {\"light\": {\"primary\": [1, 2.5, 3]}}}", "must be null or an array"},
        {"{\"appearance\": {\"light\": {\"primary\": [-1, 2, 3]}}}", "must be null or an array"},
        {"{\"appearance\": {\"light\": {\"primary\": []}}}", "must be null or an array"},
        {"{\"appearance\": {\"light\": {\"secondary_dimming\": null}}}",
         "\"secondary_dimming\" must be a number"},
        {"{\"appearance\": {\"light\": {\"secondary_dimming\": \"0.5\"}}}", "must be a number"},
        {"{\"x\": 01}", "invalid number"},
        {"{\"x\": 1.}", "invalid number"},
        {"{\"x\": tru}", "expected a value"},
        {"{\"x\": \"a\nb\"}", "control character"},
        {"{\"x\": \"\\q\"}", "invalid escape"},
        {"{\"theme\": \"\\ud800\"}", "unpaired surrogate"},
        {"{\"x\": \"abc", "unterminated string"},
        {"{\"x\" 1}", "expected ':'"},
        {"{\"x\": 1", "unexpected end of the text"},
        {"{\"x\": [1 2]}", "expected ',' or ']'"},
        {"{// comment\n}", "expected a key"},
    };
    for (const Case& c : cases) {
        const auto parsed = parse_settings(c.text);
        // error() may be read only when there is no value, so this check has to stop the test
        // before the next lines.
        ASSERT_FALSE(parsed.has_value()) << c.text;
        EXPECT_NE(parsed.error().find(c.error), std::string::npos) << c.text << " -> " << parsed.error();
        EXPECT_NE(parsed.error().find("line "), std::string::npos) << parsed.error();
    }
    // Deeply nested unknown values are refused instead of exhausting the stack.
    std::string deep = "{\"x\": ";
    deep += std::string(100000, '[');
    EXPECT_FALSE(parse_settings(deep).has_value());
}

TEST(SettingsJson, UnknownKeysAreSkippedHoweverDeep) {
    // Far deeper than the nesting a known value may have, in each object of the file.
    const std::string deep = std::string(1000, '[') + "{\"a\": \"\\udc00\"}" + std::string(1000, ']');
    // In the three texts the theme follows the deep value, so it is read as dark just when the
    // skip ended exactly at the matching bracket.
    const std::string texts[] = {
        "{\"x\": " + deep + ", \"theme\": \"dark\"}",
        "{\"appearance\": {\"x\": " + deep + "}, \"theme\": \"dark\"}",
        "{\"appearance\": {\"dark\": {\"x\": " + deep + "}}, \"theme\": \"dark\"}",
    };
    for (const std::string& text : texts) {
        const auto parsed = parse_settings(text);
        ASSERT_TRUE(parsed.has_value()) << text.substr(0, 40) << ": " << parsed.error();
        EXPECT_EQ(parsed->theme, ThemeMode::Dark);
    }
}

TEST_F(SettingsFiles, LoadingReportsAndFallsBack) {
    // No path or no file: defaults, silently.
    EXPECT_FALSE(load_settings_from(std::nullopt).warning);
    const auto missing = load_settings_from(file());
    EXPECT_FALSE(missing.warning);
    EXPECT_TRUE(settings_equal(missing.settings, AppSettings{}));

    write_file(file(), "{}");
    EXPECT_FALSE(load_settings_from(file()).warning);

    write_file(file(), settings_to_json(customised()));
    const auto loaded = load_settings_from(file());
    EXPECT_FALSE(loaded.warning);
    EXPECT_TRUE(settings_equal(loaded.settings, customised()));

    write_file(file(), "{\"theme\": \"dark\", \"auto_solve\": 3}");
    const auto invalid = load_settings_from(file());
    ASSERT_TRUE(invalid.warning);
    EXPECT_EQ(invalid.warning->rfind("Settings file " + file().string() + " is invalid (", 0), 0u)
        << *invalid.warning;
    EXPECT_NE(invalid.warning->find("); using defaults."), std::string::npos);
    EXPECT_TRUE(settings_equal(invalid.settings, AppSettings{}));  // nothing of a partly read file

    // The byte 0xFF does not occur in UTF-8, so the file fails while being read, before parsing,
    // and the warning says "Cannot read" instead of "is invalid".
    write_file(file(), "{\"theme\": \"dark\xff\"}");
    const auto not_utf8 = load_settings_from(file());
    ASSERT_TRUE(not_utf8.warning);
    EXPECT_EQ(not_utf8.warning->rfind("Cannot read settings " + file().string() + " (", 0), 0u)
        << *not_utf8.warning;

    fs::remove(file());
    fs::create_directory(file());
    const auto directory = load_settings_from(file());
    ASSERT_TRUE(directory.warning);
    EXPECT_NE(directory.warning->find("Cannot read settings"), std::string::npos);
    EXPECT_NE(directory.warning->find("; using defaults."), std::string::npos);
}

TEST_F(SettingsFiles, DimmingIsMadeFiniteAndClamped) {
    struct Case {
        const char* value;
        float expected;
    };
    // Finite values are clamped to 0..1, so 7 gives 1. 1e39 is above the largest float, about
    // 3.4e38, counts as not finite and gives 0, not 1. 1e-50 is too small for a float and becomes
    // 0.
    const Case cases[] = {
        {"1.5", 1.0f},   {"-0.2", 0.0f},  {"1e39", 0.0f}, {"-1e39", 0.0f}, {"7", 1.0f},
        {"0.35", 0.35f}, {"1e-50", 0.0f}, {"-0", 0.0f},   {"0.5e1", 1.0f}, {"123456789e-9", 0.123456789f}};
    for (const Case& c : cases) {
        write_file(file(),
                   std::string("{\"appearance\": {\"dark\": {\"secondary_dimming\": ") + c.value + "}}}");
        const auto loaded = load_settings_from(file());
        ASSERT_FALSE(loaded.warning) << c.value << ": " << *loaded.warning;
        EXPECT_EQ(loaded.settings.appearance.dark.secondary_dimming, c.expected) << c.value;
        // -0.0f == 0.0f holds, so the comparison above would accept a negative zero; the sign bit
        // tells them apart.
        EXPECT_FALSE(std::signbit(loaded.settings.appearance.dark.secondary_dimming)) << c.value;
    }
}

TEST_F(SettingsFiles, SavingWritesOnlyDifferences) {
    AppSettings saved;
    AppSettings current;
    // Nothing changed: nothing written, no file created.
    EXPECT_FALSE(save_settings_to(file(), current, saved));
    EXPECT_FALSE(fs::exists(file()));
    // No path: silently nothing.
    current.theme = ThemeMode::Light;
    EXPECT_FALSE(save_settings_to(std::nullopt, current, saved));
    // saved stays behind, so the change is still pending and goes out with the next save that has
    // a path.
    EXPECT_FALSE(settings_equal(saved, current));

    const fs::path nested = dir_ / "a" / "b" / "settings.json";
    EXPECT_FALSE(save_settings_to(nested, current, saved));
    EXPECT_TRUE(settings_equal(saved, current));
    EXPECT_EQ(read_file(nested), settings_to_json(current));
    // Saving again without a change writes nothing.
    fs::remove(nested);
    // current and saved are equal, and that alone decides; the missing file is not noticed or
    // rebuilt.
    EXPECT_FALSE(save_settings_to(nested, current, saved));
    EXPECT_FALSE(fs::exists(nested));
    // No temporary file is left behind; the lock file stays for the next save.
    EXPECT_EQ(entries(dir_ / "a" / "b"), (std::set<std::string>{"settings.json.lock"}));

    // An unknown key of the file is gone after the next save.
    write_file(file(), "{\"unknown\": [1, {\"x\": 2}], \"theme\": \"dark\"}");
    auto loaded = load_settings_from(file());
    ASSERT_FALSE(loaded.warning);
    // The copy records the state as loaded, so auto_solve is the one difference the save sees. The
    // file is then written from the known fields alone.
    AppSettings saved_copy = loaded.settings;
    loaded.settings.auto_solve = false;
    EXPECT_FALSE(save_settings_to(file(), loaded.settings, saved_copy));
    EXPECT_EQ(read_file(file()).find("unknown"), std::string::npos);
}

TEST_F(SettingsFiles, TemporaryNamesAndFailures) {
    const std::string pid = std::to_string(::getpid());
    // Temporary names end in the process id and a number from 0 to 31. Number 0 is taken here, so
    // the first save has to move on to another number and may not open or overwrite the existing
    // file.
    const fs::path leftover = dir_ / (".settings.json.tmp." + pid + ".0");
    write_file(leftover, "leftover");
    AppSettings saved;
    AppSettings current = customised();
    EXPECT_FALSE(save_settings_to(file(), current, saved));
    EXPECT_EQ(read_file(file()), settings_to_json(current));
    EXPECT_EQ(read_file(leftover), "leftover");

    // All 32 names taken: the old file stays byte for byte, the warning names the cause, and
    // saved_settings is unchanged so that the next trigger tries again.
    for (int attempt = 1; attempt < 32; ++attempt)
        write_file(dir_ / (".settings.json.tmp." + pid + "." + std::to_string(attempt)), "x");
    const std::string before = read_file(file());
    AppSettings next = current;
    next.theme = ThemeMode::Light;
    const auto warning = save_settings_to(file(), next, saved);
    ASSERT_TRUE(warning);
    EXPECT_EQ(*warning, "Settings not saved: could not create a temporary settings file.");
    EXPECT_EQ(read_file(file()), before);
    EXPECT_TRUE(settings_equal(saved, current));
    // Freeing number 0 is enough for the same call to succeed, since saved still holds the old
    // theme and the difference is found again.
    fs::remove(leftover);
    EXPECT_FALSE(save_settings_to(file(), next, saved));
    EXPECT_TRUE(settings_equal(saved, next));

    // A directory that cannot be created: the error names it.
    write_file(dir_ / "plain", "not a directory");
    AppSettings other;
    const auto no_dir = save_settings_to(dir_ / "plain" / "sub" / "settings.json", current, other);
    ASSERT_TRUE(no_dir);
    EXPECT_EQ(no_dir->rfind("Settings not saved: " + (dir_ / "plain" / "sub").string() + ": ", 0), 0u)
        << *no_dir;

    // A rename that fails removes the temporary file and names the target.
    const fs::path blocked = dir_ / "blocked";
    // rename cannot put a regular file over a directory, and the child inside keeps the directory
    // from being empty.
    fs::create_directories(blocked / "settings.json" / "child");
    // The failed save before left other unchanged; otherwise this one would see no difference and
    // return without trying.
    const auto no_rename = save_settings_to(blocked / "settings.json", current, other);
    ASSERT_TRUE(no_rename);
    EXPECT_EQ(no_rename->rfind("Settings not saved: " + (blocked / "settings.json").string() + ": ", 0), 0u)
        << *no_rename;
    EXPECT_EQ(entries(blocked), (std::set<std::string>{"settings.json", "settings.json.lock"}));
}

// A named pipe or a device as the settings file (or its link's target) is refused at once: the
// start neither blocks nor fills the memory, and a save does not replace it.
TEST_F(SettingsFiles, SpecialSettingsFilesAreRefusedAtOnce) {
    const fs::path pipe = dir_ / "pipe" / "settings.json";
    fs::create_directories(pipe.parent_path());
    // Without a writer at the other end, an ordinary open for reading would wait here.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const fs::path zero = dir_ / "zero" / "settings.json";
    fs::create_directories(zero.parent_path());
    fs::create_symlink("/dev/zero", zero);
    const struct {
        fs::path path;
        const char* error;
    } cases[] = {
        {pipe, "not a regular file (a named pipe)"},
        {zero, "not a regular file (a device)"},
    };
    for (const auto& c : cases) {
        const auto loaded = load_settings_from(c.path);
        ASSERT_TRUE(loaded.warning) << c.path;
        EXPECT_EQ(*loaded.warning,
                  "Cannot read settings " + c.path.string() + " (" + c.error + "); using defaults.");
        EXPECT_TRUE(settings_equal(loaded.settings, AppSettings{}));
        AppSettings saved;
        const auto warning = save_settings_to(c.path, customised(), saved);
        ASSERT_TRUE(warning) << c.path;
        EXPECT_EQ(*warning, "Settings not saved: " + c.path.string() + ": " + c.error + ".");
        // The lock file exists even after a refused save, but no temporary file does.
        EXPECT_EQ(entries(c.path.parent_path()),
                  (std::set<std::string>{"settings.json", "settings.json.lock"}));
    }
    struct stat st {};
    ASSERT_EQ(::lstat(pipe.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(fs::is_symlink(zero));
}

// Two windows that share the settings file: each save writes only what that window changed
// onto the file as it is now, so neither loses the other's change; a value both changed is the
// last writer's.
TEST_F(SettingsFiles, TwoWindowsKeepEachOthersChanges) {
    write_file(file(), settings_to_json(AppSettings{}));
    // Stands for one running window: what it shows, and what it believes to be saved. Its changes
    // are the differences between the two.
    struct Window {
        AppSettings settings;
        AppSettings saved;
    };
    const auto start = [&] {
        const auto loaded = load_settings_from(file());
        return Window{loaded.settings, loaded.settings};
    };
    Window first = start();
    Window second = start();
    first.settings.theme = ThemeMode::Dark;
    first.settings.appearance.light.frames = RgbColor{1, 2, 3};
    ASSERT_FALSE(save_settings_to(file(), first.settings, first.saved));
    second.settings.language = i18n::Language::De;
    second.settings.appearance.light.grid = RgbColor{9, 9, 9};
    // The theme in second is still System, as in its saved copy, so it is not a change and the
    // Dark in the file stays. Colours are merged one by one: grid goes in without taking frames
    // away, though both belong to the light theme.
    ASSERT_FALSE(save_settings_to(file(), second.settings, second.saved));
    AppSettings both = load_settings_from(file()).settings;
    EXPECT_EQ(both.theme, ThemeMode::Dark);
    EXPECT_EQ(both.language, i18n::Language::De);
    EXPECT_EQ(both.appearance.light.frames, (RgbColor{1, 2, 3}));
    EXPECT_EQ(both.appearance.light.grid, (RgbColor{9, 9, 9}));
    // The second window still shows its own theme; its next save changes only its next change.
    EXPECT_EQ(second.settings.theme, ThemeMode::System);
    // The save above must leave second.saved at the window's own values, not the merged ones. With
    // Dark in it, the window's System would count as a change here and overwrite the first
    // window's theme.
    second.settings.auto_solve = false;
    ASSERT_FALSE(save_settings_to(file(), second.settings, second.saved));
    both = load_settings_from(file()).settings;
    EXPECT_EQ(both.theme, ThemeMode::Dark);
    EXPECT_FALSE(both.auto_solve);
    // Both changed the theme: the later save wins.
    first.settings.theme = ThemeMode::Light;
    // The change is Dark to Light from the first window's view. Its language is unset in both
    // copies, so De stays in the file.
    ASSERT_FALSE(save_settings_to(file(), first.settings, first.saved));
    EXPECT_EQ(load_settings_from(file()).settings.theme, ThemeMode::Light);
    EXPECT_EQ(load_settings_from(file()).settings.language, i18n::Language::De);
}

// Two processes that save different keys of one settings file at the same moment, 200 times
// each: after each of its saves a process finds all of its own changes in the file, and at the
// end the file holds the last change of both.
TEST_F(SettingsFiles, TwoProcessesSavingAtOnceLoseNoChange) {
    constexpr std::optional<RgbColor> ThemeColors::*kKeys[] = {
        &ThemeColors::primary,  &ThemeColors::secondary, &ThemeColors::frames, &ThemeColors::trusses,
        &ThemeColors::supports, &ThemeColors::loads,     &ThemeColors::nodes,  &ThemeColors::deformed,
        &ThemeColors::labels,   &ThemeColors::grid,
    };
    constexpr int kRounds = 200;
    // Process 0 changes the light theme's colours, process 1 the dark theme's: round r sets key
    // r % 10 to a colour of its own.
    const auto own_theme = [](AppSettings& s, int process) -> ThemeColors& {
        return process == 0 ? s.appearance.light : s.appearance.dark;
    };
    const auto same_colours = [&](const ThemeColors& a, const ThemeColors& b) {
        return std::all_of(std::begin(kKeys), std::end(kKeys), [&](auto key) { return a.*key == b.*key; });
    };
    write_file(file(), settings_to_json(AppSettings{}));
    AppSettings expected;
    // Replays the rounds of both processes. A key is set 20 times and keeps the last colour, so
    // key 3 ends with red 193; rounds reach 199 and fit in a byte.
    for (int process = 0; process < 2; ++process)
        for (int round = 0; round < kRounds; ++round)
            own_theme(expected, process).*kKeys[round % 10] =
                RgbColor{static_cast<std::uint8_t>(round), static_cast<std::uint8_t>(process), 7};

    // The pipe is a starting gate: read in a child waits until no write end is open any more.
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    pid_t children[2];
    for (int process = 0; process < 2; ++process) {
        // Both children are forked before the parent closes its write end, so neither gets a head
        // start. They leave through _exit, which skips destructors and exit handlers; otherwise a
        // child would go on with the fixture's cleanup and the remaining tests.
        children[process] = ::fork();
        ASSERT_GE(children[process], 0);
        if (children[process] != 0) continue;
        ::close(go[1]);
        // The child has closed its own copy of the write end; with it open, read would not see the
        // end. End of file gives 0, while a byte or an error gives exit status 4.
        char byte = 0;
        if (::read(go[0], &byte, 1) != 0) ::_exit(4);  // both start when the pipe closes
        AppSettings settings = load_settings_from(file()).settings;
        // The file may already hold saves of the other process at this point; they are in both
        // copies and do not count as own changes.
        AppSettings saved = settings;
        bool lost = false;
        for (int round = 0; round < kRounds; ++round) {
            own_theme(settings, process).*kKeys[round % 10] =
                RgbColor{static_cast<std::uint8_t>(round), static_cast<std::uint8_t>(process), 7};
            if (save_settings_to(file(), settings, saved)) ::_exit(2);
            AppSettings on_disk = load_settings_from(file()).settings;
            // Just the own theme is compared, since the other one may change between save and
            // load. A loss is remembered, and the rounds go on.
            lost = lost || !same_colours(own_theme(on_disk, process), own_theme(settings, process));
        }
        ::_exit(lost ? 1 : 0);
    }
    ::close(go[0]);
    ::close(go[1]);
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // 1: a change of this process was gone from the file after its own save.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "exit status " << WEXITSTATUS(status);
    }
    const auto loaded = load_settings_from(file());
    ASSERT_FALSE(loaded.warning) << *loaded.warning;
    EXPECT_TRUE(settings_equal(loaded.settings, expected));
    EXPECT_EQ(entries(dir_), (std::set<std::string>{"settings.json", "settings.json.lock"}));
}

TEST_F(SettingsFiles, PermissionBits) {
    // The mask can be read just by setting it, so the value 022 is there for a moment and the old
    // one is put back at once.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    AppSettings saved;
    AppSettings current = customised();
    ASSERT_FALSE(save_settings_to(file(), current, saved));
    struct stat st {};
    ASSERT_EQ(::stat(file().c_str(), &st), 0);
    // A new file gets 0666 without the mask's bits: a mask of 022 gives 0644.
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);

    // A replaced file keeps its (here private) permission bits.
    ASSERT_EQ(::chmod(file().c_str(), 0600), 0);
    // Without a change the save would write nothing and the old file would pass the check
    // untouched.
    current.theme = ThemeMode::Light;
    ASSERT_FALSE(save_settings_to(file(), current, saved));
    // The save puts a new file in place, so the bits have to be read again; they would follow the
    // mask if they were not carried over.
    ASSERT_EQ(::stat(file().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(read_file(file()), settings_to_json(current));
}

}  // namespace settings_test
}  // namespace qv::settings
