/*
 * Converts between the text of a quantity field and its number. Typed text is trimmed and split at
 * its first unit letter; the front is read as a number and the rest is matched against three unit
 * labels, which yields a value in the field's display unit. The other way, an SI value is divided
 * by the format's factor, written with its digits and followed by the symbol. The parsers return
 * none for text they refuse, and the plain and integer format builders store such a parser in the
 * format they return.
 */
#include "gui/shell/unit_field.hpp"

#include "core/units/format.hpp"
#include "core/units/number_text.hpp"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <charconv>
#include <cmath>

namespace qv::gui::unit_field {
namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trim(std::string_view text) {
    while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
    return text;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

std::string normalize_unit_label(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ' || c == '*') continue;
        // In UTF-8 the middle dot and superscript two take two bytes and superscript four takes
        // three, so each branch also steps over the remaining bytes.
        if (text.compare(i, 2, "\u00B7") == 0) {
            ++i;
            continue;
        }
        if (text.compare(i, 2, "\u00B2") == 0) {
            out += '2';
            ++i;
            continue;
        }
        if (text.compare(i, 3, "\u2074") == 0) {
            out += '4';
            i += 2;
            continue;
        }
        out += c;
    }
    return out;
}

std::size_t unit_split(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t i = 0;
    while (i < length) {
        const std::int32_t at = i;
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        // U8_NEXT sets a negative c for malformed bytes; that takes the ASCII branch and counts as
        // no letter.
        const bool letter =
            c < 0x80 ? is_ascii_letter(static_cast<char>(c)) : (c >= 0xAA && u_isUAlphabetic(c));
        if (!letter) continue;
        // In "2e3m" the e sits between digits, so the split falls at the m; in "2em" it falls at
        // the e.
        if ((c == 'e' || c == 'E') && at > 0) {
            const char before = text[static_cast<std::size_t>(at - 1)];
            const std::size_t next = static_cast<std::size_t>(at) + 1;
            const bool digit_next = next < text.size() && is_digit(text[next]);
            const bool signed_digit_next = next + 1 < text.size() &&
                                           (text[next] == '+' || text[next] == '-') &&
                                           is_digit(text[next + 1]);
            if ((is_digit(before) || before == '.') && (digit_next || signed_digit_next)) continue;
        }
        return static_cast<std::size_t>(at);
    }
    return text.size();
}

std::optional<double> parse_number(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // from_chars takes no leading "+"; one is allowed before the digits.
    if (text.front() == '+') {
        text.remove_prefix(1);
        // from_chars accepts a minus itself, so without this check "+-5" would read as -5.
        if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
    }
    // Words ("inf", "nan") and hexadecimal forms are not numbers here.
    for (char c : text)
        if (!(is_digit(c) || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) return std::nullopt;
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text such as "1.2.3" or "1-2" passes the character check but stops from_chars early, so the
    // end must be reached too.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> parse_with_factors(std::string_view text, double field_factor,
                                         const UnitChoice (&units)[3]) {
    text = trim(text);
    const std::size_t split = unit_split(text);
    const std::optional<double> number = parse_number(trim(text.substr(0, split)));
    if (!number) return std::nullopt;
    const std::string_view unit_text = trim(text.substr(split));
    // A bare number is already in the field's display unit and needs no conversion.
    if (unit_text.empty()) return number;
    const std::string typed = normalize_unit_label(unit_text);
    for (const UnitChoice& unit : units) {
        if (normalize_unit_label(unit.label) != typed) continue;
        // "250mm" in a metre field gives 250 * 0.001 / 1 = 0.25.
        const double value = *number * unit.factor / field_factor;
        if (!std::isfinite(value)) return std::nullopt;
        return value;
    }
    return std::nullopt;
}

std::string number_text(double shown, const FieldFormat& format) {
    if (format.significant) return units::format_significant(shown, format.digits);
    std::string number = text::fixed(shown, format.digits);
    // "2.500" becomes "2.5" and "2.000" becomes "2"; the test for a point keeps "100" from losing
    // its zeros.
    if (format.trim_zeros && number.find('.') != std::string::npos) {
        while (number.back() == '0') number.pop_back();
        if (number.back() == '.') number.pop_back();
    }
    return units::strip_negative_zero(number);
}

std::string display_text(double value_si, const FieldFormat& format) {
    const std::string number = number_text(value_si / format.factor, format);
    if (format.label.empty()) return number;
    return number + (format.blank_before_label ? " " : "") + format.label;
}

std::optional<double> parse_plain(std::string_view text, std::string_view suffix) {
    text = trim(text);
    // The suffix is optional: with "°", both "45 °" and "45" read as 45.
    if (!suffix.empty() && text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix)
        text = trim(text.substr(0, text.size() - suffix.size()));
    return parse_number(text);
}

FieldFormat plain_format(unsigned decimals, double speed, std::string suffix, bool blank_before) {
    FieldFormat f;
    f.label = suffix;
    f.blank_before_label = blank_before;
    f.digits = decimals;
    f.speed = speed;
    // The label has to be copied before this move empties the suffix. The lambda owns its string,
    // so the parser stays valid after the call returns.
    f.parse = [suffix = std::move(suffix)](std::string_view text) { return parse_plain(text, suffix); };
    return f;
}

FieldFormat integer_format(double min, double max, double speed) {
    FieldFormat f;
    f.digits = 0;
    f.integer = true;
    f.speed = speed;
    f.min = min;
    f.max = max;
    f.parse = [](std::string_view text) -> std::optional<double> {
        const std::optional<double> value = parse_plain(text, {});
        // "3.0" is accepted as 3. The range is not checked here; min and max only travel with the
        // format.
        if (!value || *value != std::trunc(*value)) return std::nullopt;
        return value;
    };
    return f;
}

double property_speed(double shown) {
    // A shown 200 moves by 1 per point of drag; the floor keeps a value of 0 from getting a speed
    // of 0, which no drag could move.
    const double speed = 0.005 * std::abs(shown);
    return speed > 1e-9 ? speed : 1e-9;  // also for NaN
}

}  // namespace qv::gui::unit_field
