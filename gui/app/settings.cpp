/*
 * Loads and saves the user's settings as a JSON file. Loading runs a one-pass reader that checks
 * the type of known keys, refuses duplicates and skips unknown keys; a reported error rejects the
 * whole file, leaving default settings and a warning. Saving takes a lock, merges this window's
 * changes into what is on disk and replaces the file atomically. The caller keeps the last saved
 * settings between calls, because they are the baseline that tells its own changes from those of
 * another window.
 */
#include "gui/app/settings.hpp"

#include "io/atomic_write.hpp"
#include "io/file_lock.hpp"
#include "io/json/reader.hpp"
#include "io/text_file.hpp"

#include "gui/i18n/i18n.hpp"

#include <unistd.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace qv::settings {
namespace {

// Passed to the atomic write as the number of temporary names it may try.
constexpr int kTempAttempts = 32;

// Ties a key in the file to its member of ThemeColors, so reading, writing, comparing and merging
// share one table. Adding a row also means enlarging the `seen` array in theme_colors.
struct ColorKey {
    std::string_view name;
    std::optional<RgbColor> ThemeColors::*field;
};
// File order of the theme keys; secondary_dimming sits between secondary and frames.
constexpr std::array<ColorKey, 10> kColorKeys = {{
    {"primary", &ThemeColors::primary},
    {"secondary", &ThemeColors::secondary},
    {"frames", &ThemeColors::frames},
    {"trusses", &ThemeColors::trusses},
    {"supports", &ThemeColors::supports},
    {"loads", &ThemeColors::loads},
    {"nodes", &ThemeColors::nodes},
    {"deformed", &ThemeColors::deformed},
    {"labels", &ThemeColors::labels},
    {"grid", &ThemeColors::grid},
}};

// ---------------------------------------------------------------------------------------------
// Reading: the shared JSON reader, with the settings file's own wording of its errors.

using io::json::Error;
using io::json::Result;
namespace msg = io::json::msg;

// The settings wording of the JSON reader's syntax messages.
std::string_view settings_wording(std::string_view message) {
    struct Wording {
        std::string_view reader;
        std::string_view settings;
    };
    static constexpr Wording kWordings[] = {
        {msg::kEofValue, "unexpected end of the text"},
        {msg::kEofList, "unexpected end of the text"},
        {msg::kEofObject, "unexpected end of the text"},
        {msg::kEofString, "unterminated string"},
        {msg::kExpectedValue, "expected a value"},
        {msg::kExpectedIdent, "expected a value"},
        {msg::kExpectedColon, "expected ':'"},
        {msg::kExpectedListCommaOrEnd, "expected ',' or ']'"},
        {msg::kExpectedObjectCommaOrEnd, "expected ',' or '}'"},
        {msg::kKeyMustBeString, "expected a key"},
        {msg::kTrailingComma, "expected a key"},  // in objects; colour lists word it themselves
        {msg::kControlCharacter, "control character in a string"},
        {msg::kInvalidEscape, "invalid escape in a string"},
        {msg::kLoneLeadingSurrogate, "unpaired surrogate in a string"},
        {msg::kUnexpectedEndOfHexEscape, "unpaired surrogate in a string"},
    };
    // Messages are matched by their text. One without a row passes through unchanged, which is how
    // the errors worded in this reader reach the user as they are.
    for (const Wording& w : kWordings)
        if (w.reader == message) return w.settings;
    return message;
}

// "... at line L column C": the line and the character column where reading stopped.
std::string placed(std::string_view text, std::size_t offset, std::string_view message) {
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t k = 0; k < offset && k < text.size(); ++k) {
        const auto c = static_cast<unsigned char>(text[k]);
        if (c == '\n') {
            ++line;
            column = 1;
        } else if ((c & 0xC0) != 0x80) {
            // UTF-8 continuation bytes (10xxxxxx) do not get here, so a two-byte "é" moves the
            // column by one.
            ++column;
        }
    }
    std::string out(settings_wording(message));
    out += " at line " + std::to_string(line) + " column " + std::to_string(column);
    return out;
}

// "\"key\" must be ...": the key in quotes, then the text.
std::string about_key(std::string_view key, std::string_view text) {
    std::string out = "\"";
    out += key;
    out += "\" ";
    out += text;
    return out;
}

// Takes an int because the reader's peek is negative at the end of the text. Only the first byte
// is judged; read_number_text deals with the rest of the number.
bool starts_number(int c) { return c == '-' || (c >= '0' && c <= '9'); }

// Walks the text once and fills the settings as keys turn up, so keys that are absent keep their
// defaults. The text is held as a view and must outlive the reader.
class SettingsReader {
public:
    explicit SettingsReader(std::string_view text) : text_(text), r_(text) {}

    // Anything wrong after the closing brace also fails the run, and the partly filled settings
    // are then discarded.
    std::expected<AppSettings, std::string> run() {
        AppSettings out;
        if (auto read = settings_object(out); !read) return std::unexpected(describe(read.error()));
        if (auto end = r_.end_document(); !end) return std::unexpected(describe(end.error()));
        return out;
    }

private:
    // Uses the reader's offset at the time of the call, not one stored in the error. The place is
    // right only because the methods return an error at once, without reading on.
    std::string describe(const Error& e) const { return placed(text_, r_.offset(), e.message); }

    // An error at the next byte; the reader stays there.
    Error fail(std::string_view message) const { return r_.peek_error(message); }

    // Marks a known key as seen; a second occurrence is an error.
    Result<void> first_time(bool& seen, std::string_view key) {
        if (seen) {
            // The key has already been read, so the error is placed at the second occurrence's
            // value.
            r_.peek_after_whitespace();
            std::string text = "duplicate key \"";
            text += key;
            text += '"';
            return std::unexpected(fail(text));
        }
        seen = true;
        return {};
    }

    // The first byte separates a wrong type from a misspelt word: 1 gives "must be true or false",
    // while "tru" gets the JSON reader's own error.
    Result<void> boolean(bool& out, std::string_view key) {
        const int c = r_.peek_after_whitespace();
        if (c != 't' && c != 'f') return std::unexpected(fail(about_key(key, "must be true or false")));
        auto value = r_.read_bool();
        if (!value) return std::unexpected(std::move(value.error()));
        out = *value;
        return {};
    }

    Result<std::string> text_value(std::string_view key) {
        if (r_.peek_after_whitespace() != '"')
            return std::unexpected(fail(about_key(key, "must be a string")));
        return r_.read_string();
    }

    // Accepts null, which clears the colour, or a list of exactly three integers; `out` receives a
    // colour only once the whole list has passed.
    Result<void> color(std::optional<RgbColor>& out, std::string_view key) {
        const int c = r_.peek_after_whitespace();
        if (c == 'n') {
            out.reset();
            auto null = r_.read_null();
            if (!null) return std::unexpected(std::move(null.error()));
            return {};
        }
        const std::string wrong = about_key(key, "must be null or an array of three integers from 0 to 255");
        if (c != '[') return std::unexpected(fail(wrong));
        std::array<std::uint8_t, 3> channels{};
        std::size_t count = 0;
        auto list = r_.read_list([&]() -> Result<void> {
            // The count is tested before the number is read, so [1, 2, 3, 4] fails at the 4 and
            // nothing is written past the third channel.
            if (!starts_number(r_.peek_after_whitespace()) || count == channels.size())
                return std::unexpected(fail(wrong));
            auto text = r_.read_number_text();
            if (!text) return std::unexpected(std::move(text.error()));
            // An integer, "-0" included.
            const std::string_view digits = text->front() == '-' ? text->substr(1) : *text;
            // The sign is cut off above because from_chars takes no minus for an unsigned value.
            // "300" fails the range test, "1.5" and "1e2" leave characters unread, and "-5" fails
            // because it is negative and not zero.
            unsigned value = 0;
            const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
            if (ec != std::errc() || end != digits.data() + digits.size() || value > 255 ||
                (text->front() == '-' && value != 0))
                return std::unexpected(fail(wrong));
            channels[count++] = static_cast<std::uint8_t>(value);
            return {};
        });
        if (!list) {
            // Without this case, settings_wording would report a trailing comma in the list as
            // "expected a key", which only suits objects.
            if (list.error().message == msg::kTrailingComma) return std::unexpected(fail(wrong));
            return list;
        }
        // Catches short lists such as [] and [1, 2]; longer ones have already failed inside the
        // loop.
        if (count != channels.size()) return std::unexpected(fail(wrong));
        out = RgbColor{channels[0], channels[1], channels[2]};
        return {};
    }

    // The nearest 32-bit float of a JSON number; beyond the float range it is infinite, below it
    // zero (keeping the sign).
    Result<void> dimming(float& out, std::string_view key) {
        if (!starts_number(r_.peek_after_whitespace()))
            return std::unexpected(fail(about_key(key, "must be a number")));
        auto text = r_.read_number_text();
        if (!text) return std::unexpected(std::move(text.error()));
        const bool negative = text->front() == '-';
        float value = 0.0f;
        // Parses straight to float, as going through double could round twice.
        const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
        (void)end;
        // from_chars reports too large and too small alike and leaves `value` untouched, so the
        // text itself has to decide: 1e99 becomes infinity, 1e-99 becomes 0.
        if (ec == std::errc::result_out_of_range) {
            value = io::json::decimal_overflows(*text) ? std::numeric_limits<float>::infinity() : 0.0f;
            if (negative) value = -value;
        } else if (ec != std::errc()) {
            return std::unexpected(fail(about_key(key, "must be a number")));
        }
        out = value;
        return {};
    }

    // An object value of a known key.
    template <class Entries>
    Result<void> object(std::string_view key, Entries&& entries) {
        // `entries` is called with each key and must either consume that key's value or return an
        // error.
        if (r_.peek_after_whitespace() != '{')
            return std::unexpected(fail(about_key(key, "must be an object")));
        return r_.read_object(entries);
    }

    Result<void> theme_colors(std::string_view name, ThemeColors& out) {
        // One flag for each of the ten rows of kColorKeys, and the last, index 10, for
        // secondary_dimming, which is not a colour.
        std::array<bool, 11> seen{};
        return object(name, [&](std::string_view key_view) -> Result<void> {
            // Copied because the key is still needed for error texts after the reader has moved
            // on.
            const std::string key(key_view);
            if (key == "secondary_dimming") {
                if (auto s = first_time(seen[10], key); !s) return s;
                return dimming(out.secondary_dimming, key);
            }
            for (std::size_t k = 0; k < kColorKeys.size(); ++k) {
                if (key != kColorKeys[k].name) continue;
                if (auto s = first_time(seen[k], key); !s) return s;
                return color(out.*kColorKeys[k].field, key);
            }
            return r_.skip_value();
        });
    }

    // Both themes are optional, and each may appear once; a theme that is left out keeps its
    // default colours.
    Result<void> appearance(Appearance& out) {
        bool seen_light = false;
        bool seen_dark = false;
        return object("appearance", [&](std::string_view key_view) -> Result<void> {
            const std::string key(key_view);
            if (key == "light" || key == "dark") {
                if (auto s = first_time(key == "light" ? seen_light : seen_dark, key); !s) return s;
                return theme_colors(key, key == "light" ? out.light : out.dark);
            }
            return r_.skip_value();
        });
    }

    Result<void> settings_object(AppSettings& out) {
        const int c = r_.peek_after_whitespace();
        if (c != '{')
            return std::unexpected(
                fail(c < 0 ? "expected an object, found the end of the text" : "expected an object"));
        // One flag for each known key below; a new key needs its own index and a larger array.
        std::array<bool, 6> seen{};
        return r_.read_object([&](std::string_view key_view) -> Result<void> {
            const std::string key(key_view);
            if (key == "appearance") {
                if (auto s = first_time(seen[0], key); !s) return s;
                return appearance(out.appearance);
            }
            if (key == "language") {
                if (auto s = first_time(seen[1], key); !s) return s;
                auto text = text_value(key);
                if (!text) return std::unexpected(std::move(text.error()));
                // No error is raised for the code itself, so an unfamiliar language does not cost
                // the user the rest of the file.
                out.language = i18n::language_from_code(*text);
                return {};
            }
            if (key == "theme") {
                if (auto s = first_time(seen[2], key); !s) return s;
                auto text = text_value(key);
                if (!text) return std::unexpected(std::move(text.error()));
                // Text other than "light" and "dark" counts as System, unlike nodal_load_display,
                // where an unknown word rejects the file.
                out.theme = *text == "light"  ? ThemeMode::Light
                            : *text == "dark" ? ThemeMode::Dark
                                              : ThemeMode::System;
                return {};
            }
            if (key == "member_window_on_click") {
                if (auto s = first_time(seen[3], key); !s) return s;
                return boolean(out.member_window_on_click, key);
            }
            if (key == "auto_solve") {
                if (auto s = first_time(seen[4], key); !s) return s;
                return boolean(out.auto_solve, key);
            }
            if (key == "nodal_load_display") {
                if (auto s = first_time(seen[5], key); !s) return s;
                auto text = text_value(key);
                if (!text) return std::unexpected(std::move(text.error()));
                if (*text == "resultant")
                    out.nodal_load_display = NodalLoadDisplay::Resultant;
                else if (*text == "components")
                    out.nodal_load_display = NodalLoadDisplay::Components;
                else
                    return std::unexpected(fail("unknown \"nodal_load_display\" value \"" + *text + "\""));
                return {};
            }
            // Unknown keys are skipped whatever their values hold, however deep.
            return r_.skip_value();
        });
    }

    std::string_view text_;
    io::json::Reader r_;
};

// ---------------------------------------------------------------------------------------------
// Writing.

std::string float_text(float value) {
    // JSON has no notation for infinity or NaN.
    if (!std::isfinite(value)) value = 0.0f;
    if (value == 0.0f) value = 0.0f;  // no "-0.0"
    std::array<char, 64> buffer{};
    // Without a precision, to_chars writes the fewest digits that read back as the same float, so
    // 0.35f becomes "0.35". The buffer is long enough for every finite float in fixed notation.
    const auto [end, ec] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    std::string text = ec == std::errc() ? std::string(buffer.data(), end) : std::string("0");
    // Whole numbers get a decimal part: "1" is written as "1.0".
    if (text.find('.') == std::string::npos) text += ".0";
    return text;
}

// An unset colour is written as null rather than left out, so the key stays in the file. `last`
// drops the comma, which JSON does not allow before a closing brace.
void write_color(std::string& out, std::string_view key, const std::optional<RgbColor>& color, bool last) {
    out += "      \"";
    out += key;
    out += "\": ";
    if (!color) {
        out += "null";
    } else {
        out += "[\n        " + std::to_string(color->r) + ",\n        " + std::to_string(color->g) +
               ",\n        " + std::to_string(color->b) + "\n      ]";
    }
    out += last ? "\n" : ",\n";
}

void write_theme(std::string& out, std::string_view name, const ThemeColors& colors, bool last) {
    out += "    \"";
    out += name;
    out += "\": {\n";
    write_color(out, "primary", colors.primary, false);
    write_color(out, "secondary", colors.secondary, false);
    out += "      \"secondary_dimming\": " + float_text(colors.secondary_dimming) + ",\n";
    // Starts at 2 because rows 0 and 1 were written above, around secondary_dimming. This relies
    // on primary and secondary staying the first two rows of the table.
    for (std::size_t k = 2; k < kColorKeys.size(); ++k)
        write_color(out, kColorKeys[k].name, colors.*kColorKeys[k].field, k + 1 == kColorKeys.size());
    out += last ? "    }\n" : "    },\n";
}

// Brings the value into 0 to 1: -0.5 becomes 0 and 1.7 becomes 1. Infinity becomes 0, not 1, so
// 1e99 in the file ends up as 0 while 5 ends up as 1.
void clamp_dimming(float& value) {
    if (!std::isfinite(value) || value <= 0.0f)
        value = 0.0f;
    else if (value > 1.0f)
        value = 1.0f;
}

// Creates the settings directory with its missing ancestors; the error text on failure.
std::optional<std::string> make_directory(const std::filesystem::path& path) {
    std::filesystem::path dir = path.parent_path();
    // A bare file name has an empty parent path, which create_directories cannot create; "."
    // stands for the same place.
    if (dir.empty()) dir = ".";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return dir.string() + ": " + ec.message();
    return std::nullopt;
}

// Writes `text` to `path` atomically; the error text on failure.
std::optional<std::string> replace_file(const std::filesystem::path& path, std::string_view text) {
    // ".settings.json.tmp.<pid>.<attempt>"
    std::string prefix(1, '.');
    prefix += path.filename().string();
    prefix += ".tmp.";
    // The process ID keeps two running programs from choosing the same name, and the attempt
    // number tells one program's tries apart, as in ".settings.json.tmp.4711.2".
    prefix += std::to_string(::getpid());
    prefix += '.';
    const io::TemporaryNames names{kTempAttempts,
                                   [&](int attempt) { return prefix + std::to_string(attempt); }};
    auto written = io::write_file_atomically(path, text, names);
    if (written) return std::nullopt;
    using Step = io::AtomicWriteFailure::Step;
    const io::AtomicWriteFailure& failure = written.error();
    // The failed step decides which path the user sees: the temporary file's own, or the settings
    // file's for the last two steps.
    switch (failure.step) {
        case Step::names_taken: return std::string("could not create a temporary settings file");
        case Step::temporary: return failure.temporary.string() + ": " + failure.error.message;
        case Step::target:
        case Step::replace: break;
    }
    return path.string() + ": " + failure.error.message;
}

// Compares colours as optionals, so an unset colour differs from any set one, black included.
bool colors_equal(const ThemeColors& a, const ThemeColors& b) {
    for (const ColorKey& key : kColorKeys)
        if (a.*key.field != b.*key.field) return false;
    return a.secondary_dimming == b.secondary_dimming;
}

// `on_disk` with every value that `ours` changed since `baseline` (what this window last read or
// wrote) taken from `ours`: a change that another window saved in between stays.
AppSettings merged_changes(AppSettings on_disk, const AppSettings& ours, const AppSettings& baseline) {
    const auto merge_theme = [](ThemeColors& out, const ThemeColors& mine, const ThemeColors& base) {
        // Decided for each colour rather than for the theme: if another window saved a new grid
        // colour and this one changed the labels, both survive. Where both changed the same
        // colour, this window's value wins.
        for (const ColorKey& key : kColorKeys)
            if (mine.*key.field != base.*key.field) out.*key.field = mine.*key.field;
        if (mine.secondary_dimming != base.secondary_dimming) out.secondary_dimming = mine.secondary_dimming;
    };
    merge_theme(on_disk.appearance.light, ours.appearance.light, baseline.appearance.light);
    merge_theme(on_disk.appearance.dark, ours.appearance.dark, baseline.appearance.dark);
    if (ours.language != baseline.language) on_disk.language = ours.language;
    if (ours.theme != baseline.theme) on_disk.theme = ours.theme;
    if (ours.member_window_on_click != baseline.member_window_on_click)
        on_disk.member_window_on_click = ours.member_window_on_click;
    if (ours.auto_solve != baseline.auto_solve) on_disk.auto_solve = ours.auto_solve;
    if (ours.nodal_load_display != baseline.nodal_load_display)
        on_disk.nodal_load_display = ours.nodal_load_display;
    return on_disk;
}

}  // namespace

// Decides whether save_settings_to writes at all. A new setting has to be added here and in
// merged_changes, or a change to it alone would not be saved.
bool settings_equal(const AppSettings& a, const AppSettings& b) {
    return colors_equal(a.appearance.light, b.appearance.light) &&
           colors_equal(a.appearance.dark, b.appearance.dark) && a.language == b.language &&
           a.theme == b.theme && a.member_window_on_click == b.member_window_on_click &&
           a.auto_solve == b.auto_solve && a.nodal_load_display == b.nodal_load_display;
}

// The environment lookup is a parameter, so the order of the variables can be exercised without
// changing the process environment. The first one that is set wins.
std::optional<std::filesystem::path> settings_path_from(
    const std::function<const char*(const char*)>& get_env) {
    auto value = [&](const char* name) -> std::optional<std::filesystem::path> {
        const char* v = get_env(name);
        // A variable that is set but empty counts as unset, and the next one is tried.
        if (!v || !*v) return std::nullopt;
        return std::filesystem::path(v);
    };
    // This directory is used as it is, while the other two get subdirectories:
    // XDG_CONFIG_HOME=/cfg gives /cfg/quillvane/settings.json.
    if (auto dir = value("QUILLVANE_CONFIG_DIR")) return *dir / "settings.json";
    if (auto dir = value("XDG_CONFIG_HOME")) return *dir / "quillvane" / "settings.json";
    if (auto dir = value("HOME")) return *dir / ".config" / "quillvane" / "settings.json";
    // Without a path, loading returns the defaults and saving does nothing, both without a
    // message.
    return std::nullopt;
}

std::optional<std::filesystem::path> settings_path() {
    return settings_path_from([](const char* name) { return std::getenv(name); });
}

// Builds the text by hand in a fixed order, so equal settings give equal files. Only the keys
// listed here are written; unknown keys that the reader skipped are gone after a save.
std::string settings_to_json(const AppSettings& settings) {
    std::string out = "{\n  \"appearance\": {\n";
    write_theme(out, "light", settings.appearance.light, false);
    write_theme(out, "dark", settings.appearance.dark, true);
    out += "  },\n";
    out += "  \"language\": \"";
    // An empty language is stored as "system", so the key is present in either case.
    out += settings.language ? i18n::code(*settings.language) : std::string_view("system");
    out += "\",\n  \"theme\": \"";
    out += settings.theme == ThemeMode::Light  ? "light"
           : settings.theme == ThemeMode::Dark ? "dark"
                                               : "system";
    out += "\",\n  \"member_window_on_click\": ";
    out += settings.member_window_on_click ? "true" : "false";
    out += ",\n  \"auto_solve\": ";
    out += settings.auto_solve ? "true" : "false";
    out += ",\n  \"nodal_load_display\": \"";
    out += settings.nodal_load_display == NodalLoadDisplay::Components ? "components" : "resultant";
    out += "\"\n}";
    return out;
}

// Gives the values as they stand in the text: the dimming may be above 1, negative or infinite,
// and both callers in this namespace clamp it afterwards.
std::expected<AppSettings, std::string> parse_settings(std::string_view text) {
    return SettingsReader(text).run();
}

// Does not report failure as such: the result holds usable settings in every case, and a warning
// when an existing file could not be used.
LoadedSettings load_settings_from(const std::optional<std::filesystem::path>& path) {
    LoadedSettings out;
    if (!path) return out;
    auto text = io::read_text_file(*path);
    if (!text) {
        // A missing file is normal on a first start, so it gives no warning.
        if (text.error().code == std::errc::no_such_file_or_directory) return out;
        const std::string error = text.error() == io::IoError::invalid_utf8()
                                      ? "the file is not valid UTF-8 text"
                                      : text.error().message;
        out.warning = i18n::tr_args("settings-unreadable-file", {{"path", path->string()}, {"error", error}});
        return out;
    }
    auto parsed = parse_settings(*text);
    if (!parsed) {
        out.warning =
            i18n::tr_args("settings-invalid-file", {{"path", path->string()}, {"error", parsed.error()}});
        return out;
    }
    // Reached only when the whole file parsed, so settings from a half-read file are not mixed
    // with defaults.
    out.settings = std::move(*parsed);
    clamp_dimming(out.settings.appearance.light.secondary_dimming);
    clamp_dimming(out.settings.appearance.dark.secondary_dimming);
    return out;
}

// Returns an error text only when a needed save failed; nullopt covers success, nothing to save
// and no path.
std::optional<std::string> save_settings_to(const std::optional<std::filesystem::path>& path,
                                            const AppSettings& settings, AppSettings& saved_settings) {
    // Checked first, so a call without changes touches neither the disk nor the lock.
    if (settings_equal(settings, saved_settings)) return std::nullopt;
    if (!path) return std::nullopt;
    const auto not_saved = [](const std::string& error) {
        return i18n::tr_args("settings-not-saved", {{"error", error}});
    };
    // Comes before the lock, because the lock file lies in the same directory.
    if (auto error = make_directory(*path)) return not_saved(*error);
    // Another window's read, merge and replace cannot fall between this one's: its change would be
    // lost. A file system without locks leaves only that guard out.
    std::filesystem::path lock_path = *path;
    // The lock has a file of its own, since the settings file is replaced during the save and a
    // lock on it would stay with the old one.
    lock_path += ".lock";
    // `lock` stays in scope until the function returns, so it spans the read, the merge and the
    // replacement.
    auto lock = io::FileLock::acquire(lock_path);
    if (!lock && lock.error().code != std::errc::no_lock_available &&
        lock.error().code != std::errc::operation_not_supported)
        return not_saved(lock_path.string() + ": " + lock.error().message);

    // The file as it is now, which another window may have saved since this one read it; a missing,
    // unreadable or invalid file is replaced whole.
    AppSettings written = settings;
    if (auto text = io::read_text_file(*path)) {
        if (auto on_disk = parse_settings(*text)) {
            // The values on disk are clamped as on loading, so an out-of-range dimming from a
            // hand-edited file is not written back.
            clamp_dimming(on_disk->appearance.light.secondary_dimming);
            clamp_dimming(on_disk->appearance.dark.secondary_dimming);
            written = merged_changes(std::move(*on_disk), settings, saved_settings);
        }
    }
    if (auto error = replace_file(*path, settings_to_json(written))) return not_saved(*error);
    // The baseline becomes `settings`, not `written`. If another window saved theme dark while
    // this one still holds light, a baseline of dark would make light look like a change here, and
    // the next save would undo the other window's choice. A failed save returns earlier and leaves
    // the baseline alone, so the change is tried again.
    saved_settings = settings;
    return std::nullopt;
}

}  // namespace qv::settings
