#include "gui/app/settings.hpp"

#include "core/text/utf8.hpp"
#include "io/utf8.hpp"

#include "gui/i18n/i18n.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace qv::settings {
namespace {

constexpr int kMaxDepth = 128;  // nesting of skipped values
constexpr int kTempAttempts = 32;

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

std::string system_message(int error) { return std::generic_category().message(error); }

// ---------------------------------------------------------------------------------------------
// Reading: a strict JSON reader that maps the settings objects as it goes.

class Reader {
public:
    explicit Reader(std::string_view text) : s_(text) {}

    std::expected<AppSettings, std::string> run() {
        AppSettings out;
        skip_ws();
        if (!settings_object(out)) return std::unexpected(error_);
        skip_ws();
        if (pos_ < s_.size()) {
            fail("trailing characters");
            return std::unexpected(error_);
        }
        return out;
    }

private:
    // Records the first error with the line and column of the current position.
    bool fail(const std::string& what) {
        if (!error_.empty()) return false;
        std::size_t line = 1;
        std::size_t column = 1;
        for (std::size_t k = 0; k < pos_ && k < s_.size(); ++k) {
            const auto c = static_cast<unsigned char>(s_[k]);
            if (c == '\n') {
                ++line;
                column = 1;
            } else if ((c & 0xC0) != 0x80) {
                ++column;
            }
        }
        error_ = what + " at line " + std::to_string(line) + " column " + std::to_string(column);
        return false;
    }

    bool at_end() const { return pos_ >= s_.size(); }
    char cur() const { return pos_ < s_.size() ? s_[pos_] : '\0'; }

    void skip_ws() {
        while (!at_end() && (cur() == ' ' || cur() == '\t' || cur() == '\n' || cur() == '\r')) ++pos_;
    }

    bool literal(std::string_view word) {
        if (s_.substr(pos_, word.size()) != word) return fail("expected a value");
        pos_ += word.size();
        return true;
    }

    bool hex4(std::uint32_t& value) {
        value = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = cur();
            int digit = -1;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            if (digit < 0) return fail("invalid unicode escape");
            value = value * 16 + static_cast<std::uint32_t>(digit);
            ++pos_;
        }
        return true;
    }

    // At a '"'.
    bool string(std::string& out) {
        if (cur() != '"') return fail("expected a string");
        ++pos_;
        while (true) {
            if (at_end()) return fail("unterminated string");
            const char c = cur();
            if (c == '"') {
                ++pos_;
                return true;
            }
            if (static_cast<unsigned char>(c) < 0x20) return fail("control character in a string");
            if (c != '\\') {
                out += c;
                ++pos_;
                continue;
            }
            ++pos_;
            const char e = cur();
            ++pos_;
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    std::uint32_t cp = 0;
                    if (!hex4(cp)) return false;
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        std::uint32_t low = 0;
                        if (cur() != '\\' || pos_ + 1 >= s_.size() || s_[pos_ + 1] != 'u')
                            return fail("unpaired surrogate in a string");
                        pos_ += 2;
                        if (!hex4(low)) return false;
                        if (low < 0xDC00 || low > 0xDFFF) return fail("unpaired surrogate in a string");
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                        return fail("unpaired surrogate in a string");
                    }
                    text::append_utf8(out, cp);
                    break;
                }
                default: --pos_; return fail("invalid escape in a string");
            }
        }
    }

    // A JSON number; `text` gets its characters, `integral` whether it has no fraction or exponent.
    bool number(std::string_view& text, bool& integral) {
        const std::size_t start = pos_;
        integral = true;
        if (cur() == '-') ++pos_;
        if (cur() == '0') {
            ++pos_;
        } else if (cur() >= '1' && cur() <= '9') {
            while (cur() >= '0' && cur() <= '9') ++pos_;
        } else {
            return fail("invalid number");
        }
        if (cur() == '.') {
            integral = false;
            ++pos_;
            if (!(cur() >= '0' && cur() <= '9')) return fail("invalid number");
            while (cur() >= '0' && cur() <= '9') ++pos_;
        }
        if (cur() == 'e' || cur() == 'E') {
            integral = false;
            ++pos_;
            if (cur() == '+' || cur() == '-') ++pos_;
            if (!(cur() >= '0' && cur() <= '9')) return fail("invalid number");
            while (cur() >= '0' && cur() <= '9') ++pos_;
        }
        text = s_.substr(start, pos_ - start);
        return true;
    }

    // Any JSON value, discarded.
    bool skip_value(int depth) {
        if (depth > kMaxDepth) return fail("values nested too deeply");
        const char c = cur();
        if (c == '{') return object([&](const std::string&) { return skip_value(depth + 1); });
        if (c == '[') {
            ++pos_;
            skip_ws();
            if (cur() == ']') {
                ++pos_;
                return true;
            }
            while (true) {
                skip_ws();
                if (!skip_value(depth + 1)) return false;
                skip_ws();
                if (cur() == ',') {
                    ++pos_;
                    continue;
                }
                if (cur() == ']') {
                    ++pos_;
                    return true;
                }
                return fail("expected ',' or ']'");
            }
        }
        if (c == '"') {
            std::string ignored;
            return string(ignored);
        }
        if (c == 't') return literal("true");
        if (c == 'f') return literal("false");
        if (c == 'n') return literal("null");
        if (c == '-' || (c >= '0' && c <= '9')) {
            std::string_view text;
            bool integral = false;
            return number(text, integral);
        }
        return fail(at_end() ? "unexpected end of the text" : "expected a value");
    }

    // An object; `member` reads the value of each key, positioned at the value.
    template <typename Member>
    bool object(Member&& member) {
        if (cur() != '{') return fail("expected an object");
        ++pos_;
        skip_ws();
        if (cur() == '}') {
            ++pos_;
            return true;
        }
        while (true) {
            skip_ws();
            std::string key;
            if (cur() != '"') return fail(at_end() ? "unexpected end of the text" : "expected a key");
            if (!string(key)) return false;
            skip_ws();
            if (cur() != ':') return fail("expected ':'");
            ++pos_;
            skip_ws();
            if (!member(key)) return false;
            skip_ws();
            if (cur() == ',') {
                ++pos_;
                continue;
            }
            if (cur() == '}') {
                ++pos_;
                return true;
            }
            return fail(at_end() ? "unexpected end of the text" : "expected ',' or '}'");
        }
    }

    // Marks a known key as seen; a second occurrence is an error.
    bool first_time(bool& seen, const std::string& key) {
        if (seen) return fail("duplicate key \"" + key + "\"");
        seen = true;
        return true;
    }

    bool boolean(bool& out, const std::string& key) {
        if (cur() == 't') {
            out = true;
            return literal("true");
        }
        if (cur() == 'f') {
            out = false;
            return literal("false");
        }
        return fail("\"" + key + "\" must be true or false");
    }

    bool text_value(std::string& out, const std::string& key) {
        if (cur() != '"') return fail("\"" + key + "\" must be a string");
        return string(out);
    }

    bool color(std::optional<RgbColor>& out, const std::string& key) {
        if (cur() == 'n') {
            out.reset();
            return literal("null");
        }
        const std::string wrong = "\"" + key + "\" must be null or an array of three integers from 0 to 255";
        if (cur() != '[') return fail(wrong);
        ++pos_;
        std::array<std::uint8_t, 3> channels{};
        std::size_t count = 0;
        skip_ws();
        if (cur() == ']') return fail(wrong);
        while (true) {
            skip_ws();
            if (!(cur() == '-' || (cur() >= '0' && cur() <= '9'))) return fail(wrong);
            std::string_view text;
            bool integral = false;
            if (!number(text, integral)) return false;
            int value = -1;
            if (integral) {
                const std::string_view digits = text.front() == '-' ? text.substr(1) : text;
                unsigned parsed = 0;
                const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
                if (ec == std::errc() && end == digits.data() + digits.size() && parsed <= 255 &&
                    (text.front() != '-' || parsed == 0))
                    value = static_cast<int>(parsed);
            }
            if (value < 0 || count == 3) return fail(wrong);
            channels[count++] = static_cast<std::uint8_t>(value);
            skip_ws();
            if (cur() == ',') {
                ++pos_;
                continue;
            }
            if (cur() == ']') {
                ++pos_;
                break;
            }
            return fail("expected ',' or ']'");
        }
        if (count != 3) return fail(wrong);
        out = RgbColor{channels[0], channels[1], channels[2]};
        return true;
    }

    // The nearest 32-bit float of a JSON number; beyond the float range it is infinite, below it
    // zero (keeping the sign).
    bool dimming(float& out, const std::string& key) {
        if (!(cur() == '-' || (cur() >= '0' && cur() <= '9')))
            return fail("\"" + key + "\" must be a number");
        std::string_view text;
        bool integral = false;
        if (!number(text, integral)) return false;
        const bool negative = text.front() == '-';
        float value = 0.0f;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        (void)end;
        if (ec == std::errc::result_out_of_range) {
            value = overflows(text) ? std::numeric_limits<float>::infinity() : 0.0f;
            if (negative) value = -value;
        } else if (ec != std::errc()) {
            return fail("\"" + key + "\" must be a number");
        }
        out = value;
        return true;
    }

    // Whether an out-of-range number is too large (rather than too small) in magnitude: the
    // decimal exponent of its first significant digit is positive.
    static bool overflows(std::string_view text) {
        long long position = 0;  // exponent of the first significant digit, counted from the point
        bool found = false;
        long long integer_digits = 0;
        std::size_t k = text.front() == '-' ? 1 : 0;
        for (; k < text.size() && text[k] >= '0' && text[k] <= '9'; ++k) {
            if (text[k] != '0' && !found) found = true;
            if (found) ++integer_digits;
        }
        position = integer_digits;
        if (k < text.size() && text[k] == '.') {
            for (++k; k < text.size() && text[k] >= '0' && text[k] <= '9'; ++k) {
                if (found) continue;
                if (text[k] == '0')
                    --position;
                else
                    found = true;
            }
        }
        long long exponent = 0;
        if (k < text.size() && (text[k] == 'e' || text[k] == 'E')) {
            ++k;
            const bool neg = k < text.size() && text[k] == '-';
            if (k < text.size() && (text[k] == '+' || text[k] == '-')) ++k;
            for (; k < text.size(); ++k)
                exponent = std::min<long long>(exponent * 10 + (text[k] - '0'), 1'000'000'000);
            if (neg) exponent = -exponent;
        }
        return found && position + exponent > 0;
    }

    bool theme_colors(ThemeColors& out) {
        std::array<bool, 11> seen{};
        return object([&](const std::string& key) {
            if (key == "secondary_dimming") {
                if (!first_time(seen[10], key)) return false;
                return dimming(out.secondary_dimming, key);
            }
            for (std::size_t k = 0; k < kColorKeys.size(); ++k) {
                if (key != kColorKeys[k].name) continue;
                if (!first_time(seen[k], key)) return false;
                return color(out.*kColorKeys[k].field, key);
            }
            return skip_value(1);
        });
    }

    bool appearance(Appearance& out) {
        bool seen_light = false;
        bool seen_dark = false;
        return object([&](const std::string& key) {
            if (key == "light" || key == "dark") {
                if (!first_time(key == "light" ? seen_light : seen_dark, key)) return false;
                if (cur() != '{') return fail("\"" + key + "\" must be an object");
                return theme_colors(key == "light" ? out.light : out.dark);
            }
            return skip_value(1);
        });
    }

    bool settings_object(AppSettings& out) {
        if (cur() != '{')
            return fail(at_end() ? "expected an object, found the end of the text" : "expected an object");
        std::array<bool, 6> seen{};
        return object([&](const std::string& key) {
            if (key == "appearance") {
                if (!first_time(seen[0], key)) return false;
                if (cur() != '{') return fail("\"appearance\" must be an object");
                return appearance(out.appearance);
            }
            if (key == "language") {
                if (!first_time(seen[1], key)) return false;
                std::string text;
                if (!text_value(text, key)) return false;
                out.language = i18n::language_from_code(text);
                return true;
            }
            if (key == "theme") {
                if (!first_time(seen[2], key)) return false;
                std::string text;
                if (!text_value(text, key)) return false;
                out.theme = text == "light"  ? ThemeMode::Light
                            : text == "dark" ? ThemeMode::Dark
                                             : ThemeMode::System;
                return true;
            }
            if (key == "member_window_on_click") {
                if (!first_time(seen[3], key)) return false;
                return boolean(out.member_window_on_click, key);
            }
            if (key == "auto_solve") {
                if (!first_time(seen[4], key)) return false;
                return boolean(out.auto_solve, key);
            }
            if (key == "nodal_load_display") {
                if (!first_time(seen[5], key)) return false;
                std::string text;
                if (!text_value(text, key)) return false;
                if (text == "resultant")
                    out.nodal_load_display = NodalLoadDisplay::Resultant;
                else if (text == "components")
                    out.nodal_load_display = NodalLoadDisplay::Components;
                else
                    return fail("unknown \"nodal_load_display\" value \"" + text + "\"");
                return true;
            }
            return skip_value(1);
        });
    }

    std::string_view s_;
    std::size_t pos_ = 0;
    std::string error_;
};

// ---------------------------------------------------------------------------------------------
// Writing.

std::string float_text(float value) {
    if (!std::isfinite(value)) value = 0.0f;
    if (value == 0.0f) value = 0.0f;  // no "-0.0"
    std::array<char, 64> buffer{};
    const auto [end, ec] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    std::string text = ec == std::errc() ? std::string(buffer.data(), end) : std::string("0");
    if (text.find('.') == std::string::npos) text += ".0";
    return text;
}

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
    for (std::size_t k = 2; k < kColorKeys.size(); ++k)
        write_color(out, kColorKeys[k].name, colors.*kColorKeys[k].field, k + 1 == kColorKeys.size());
    out += last ? "    }\n" : "    },\n";
}

// Reads a whole file; errno-style failure codes.
std::expected<std::string, int> read_file(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::unexpected(errno);
    std::string text;
    std::array<char, 8192> buffer{};
    while (true) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            return std::unexpected(error);
        }
        if (n == 0) break;
        text.append(buffer.data(), static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

void clamp_dimming(float& value) {
    if (!std::isfinite(value) || value <= 0.0f)
        value = 0.0f;
    else if (value > 1.0f)
        value = 1.0f;
}

bool write_all(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Writes `text` to `path` atomically; the error text on failure.
std::optional<std::string> replace_file(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::path dir = path.parent_path();
    if (dir.empty()) dir = ".";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return dir.string() + ": " + ec.message();

    // A replaced file keeps its permission bits.
    std::optional<mode_t> keep_mode;
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
        keep_mode = existing.st_mode & 07777;

    // ".settings.json.tmp.<pid>.<attempt>"
    std::string prefix(1, '.');
    prefix += path.filename().string();
    prefix += ".tmp.";
    prefix += std::to_string(::getpid());
    prefix += '.';
    std::filesystem::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < kTempAttempts && fd < 0; ++attempt) {
        temp = dir / (prefix + std::to_string(attempt));
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return temp.string() + ": " + system_message(errno);
    }
    if (fd < 0) return std::string("could not create a temporary settings file");

    auto abandon = [&](int error) {
        ::close(fd);
        ::unlink(temp.c_str());
        return temp.string() + ": " + system_message(error);
    };
    if (keep_mode && ::fchmod(fd, *keep_mode) != 0) return abandon(errno);
    if (!write_all(fd, text)) return abandon(errno);
    if (::fsync(fd) != 0) return abandon(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return temp.string() + ": " + system_message(error);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return path.string() + ": " + system_message(error);
    }
    return std::nullopt;
}

bool colors_equal(const ThemeColors& a, const ThemeColors& b) {
    for (const ColorKey& key : kColorKeys)
        if (a.*key.field != b.*key.field) return false;
    return a.secondary_dimming == b.secondary_dimming;
}

}  // namespace

bool settings_equal(const AppSettings& a, const AppSettings& b) {
    return colors_equal(a.appearance.light, b.appearance.light) &&
           colors_equal(a.appearance.dark, b.appearance.dark) && a.language == b.language &&
           a.theme == b.theme && a.member_window_on_click == b.member_window_on_click &&
           a.auto_solve == b.auto_solve && a.nodal_load_display == b.nodal_load_display;
}

std::optional<std::filesystem::path> settings_path_from(
    const std::function<const char*(const char*)>& get_env) {
    auto value = [&](const char* name) -> std::optional<std::filesystem::path> {
        const char* v = get_env(name);
        if (!v || !*v) return std::nullopt;
        return std::filesystem::path(v);
    };
    if (auto dir = value("QUILLVANE_CONFIG_DIR")) return *dir / "settings.json";
    if (auto dir = value("XDG_CONFIG_HOME")) return *dir / "quillvane" / "settings.json";
    if (auto dir = value("HOME")) return *dir / ".config" / "quillvane" / "settings.json";
    return std::nullopt;
}

std::optional<std::filesystem::path> settings_path() {
    return settings_path_from([](const char* name) { return std::getenv(name); });
}

std::string settings_to_json(const AppSettings& settings) {
    std::string out = "{\n  \"appearance\": {\n";
    write_theme(out, "light", settings.appearance.light, false);
    write_theme(out, "dark", settings.appearance.dark, true);
    out += "  },\n";
    out += "  \"language\": \"";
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

std::expected<AppSettings, std::string> parse_settings(std::string_view text) { return Reader(text).run(); }

LoadedSettings load_settings_from(const std::optional<std::filesystem::path>& path) {
    LoadedSettings out;
    if (!path) return out;
    auto text = read_file(*path);
    if (!text) {
        if (text.error() == ENOENT) return out;
        out.warning = i18n::tr_args("settings-unreadable-file",
                                    {{"path", path->string()}, {"error", system_message(text.error())}});
        return out;
    }
    if (!io::utf8::is_valid(*text)) {
        out.warning =
            i18n::tr_args("settings-unreadable-file",
                          {{"path", path->string()}, {"error", "the file is not valid UTF-8 text"}});
        return out;
    }
    auto parsed = parse_settings(*text);
    if (!parsed) {
        out.warning =
            i18n::tr_args("settings-invalid-file", {{"path", path->string()}, {"error", parsed.error()}});
        return out;
    }
    out.settings = std::move(*parsed);
    clamp_dimming(out.settings.appearance.light.secondary_dimming);
    clamp_dimming(out.settings.appearance.dark.secondary_dimming);
    return out;
}

LoadedSettings load_settings() { return load_settings_from(settings_path()); }

std::optional<std::string> save_settings_to(const std::optional<std::filesystem::path>& path,
                                            const AppSettings& settings, AppSettings& saved_settings) {
    if (settings_equal(settings, saved_settings)) return std::nullopt;
    if (!path) return std::nullopt;
    if (auto error = replace_file(*path, settings_to_json(settings)))
        return i18n::tr_args("settings-not-saved", {{"error", *error}});
    saved_settings = settings;
    return std::nullopt;
}

std::optional<std::string> save_settings(const AppSettings& settings, AppSettings& saved_settings) {
    return save_settings_to(settings_path(), settings, saved_settings);
}

}  // namespace qv::settings
