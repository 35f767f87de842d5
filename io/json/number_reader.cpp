// Numbers of the JSON text reader: the grammar, the class a text gives a number, and its exact
// conversion to the nearest double.
#include "io/json/reader.hpp"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace qv::io::json {
namespace {

using Kind = BufferedValue::Kind;
using words::kOnes;
using words::load8;

bool is_decimal_digit(int c) { return c >= '0' && c <= '9'; }

// A run of one to seven digits at text[i] followed by a byte that is not a digit, read from one
// word: `v` its value and `i` past it. False, with both untouched, for anything else.
inline bool read_short_digits(std::string_view text, std::size_t& i, std::uint64_t& v) {
    if constexpr (std::endian::native != std::endian::little) return false;
    if (text.size() - i < 8) return false;
    // Digits become 0..9; adding 6 keeps them below 16 and carries only out of a non-digit.
    const std::uint64_t d = load8(text.data() + i) ^ (0x30 * kOnes);
    const std::uint64_t others = (d | (d + 0x06 * kOnes)) & (0xF0 * kOnes);
    const int count = std::countr_zero(others) / 8;
    if (count == 0 || count == 8) return false;
    // The digits to the top of the word, most significant first; then pairs, fours, eight.
    std::uint64_t x = d << (8 * (8 - count));
    x = (x * 10 + (x >> 8)) & 0x00FF00FF00FF00FFull;
    x = (x * 100 + (x >> 16)) & 0x0000FFFF0000FFFFull;
    x = (x * 10000 + (x >> 32)) & 0xFFFFFFFFull;
    v = x;
    i += static_cast<std::size_t>(count);
    return true;
}

// Exact powers of ten as doubles: a decimal whose digits form an integer m < 2^53 and whose
// decimal exponent e has |e| <= 22 is then m * 10^e or m / 10^-e of two exact doubles, rounded
// once, to the nearest double as from_chars gives it.
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::uint64_t kExactLimit = std::uint64_t{1} << 53;

}  // namespace

bool decimal_overflows(std::string_view t) {
    std::size_t i = t.size() && t[0] == '-' ? 1 : 0;
    long long first_digit_exp = 0;
    long long int_digits = 0;
    bool nonzero = false;
    for (; i < t.size() && is_decimal_digit(t[i]); ++i) {
        if (nonzero || t[i] != '0') {
            nonzero = true;
            ++int_digits;
        }
    }
    if (nonzero) {
        first_digit_exp = int_digits - 1;
    } else if (i < t.size() && t[i] == '.') {
        long long zeros = 0;
        for (++i; i < t.size() && t[i] == '0'; ++i) ++zeros;
        first_digit_exp = -zeros - 1;
    }
    while (i < t.size() && t[i] != 'e' && t[i] != 'E') ++i;
    long long exp = 0;
    if (i < t.size()) {
        ++i;
        bool negative = false;
        if (t[i] == '+' || t[i] == '-') negative = t[i++] == '-';
        for (; i < t.size(); ++i) {
            if (exp < 1'000'000'000) exp = exp * 10 + (t[i] - '0');
        }
        if (negative) exp = -exp;
    }
    return first_digit_exp + exp > 0;
}

std::string Number::describe() const {
    switch (kind) {
        case BufferedValue::Kind::unsigned_integer: return describe_unsigned(unsigned_value);
        case BufferedValue::Kind::negative_integer: return describe_signed(negative_value);
        default: return describe_float(floating);
    }
}

// `start` is the offset of the number's first byte (its sign when negative); the sign has been
// consumed.
Result<Number> Reader::parse_number(std::size_t start, bool positive) {
    using K = BufferedValue::Kind;
    const int c = next();
    if (c < 0) return std::unexpected(error(msg::kEofValue));
    std::uint64_t significand = 0;
    bool is_float = false;
    if (c == '0') {
        if (is_decimal_digit(peek())) return std::unexpected(peek_error(msg::kInvalidNumber));
    } else if (is_decimal_digit(c)) {
        significand = static_cast<std::uint64_t>(c - '0');
        constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
        while (is_decimal_digit(peek())) {
            const auto d = static_cast<std::uint64_t>(peek() - '0');
            eat();
            if (!is_float) {
                if (significand > (kMax - d) / 10)
                    is_float = true;  // beyond 64 bits: a floating number
                else
                    significand = significand * 10 + d;
            }
        }
    } else {
        return std::unexpected(error(msg::kInvalidNumber));
    }
    // All digits as one integer while it stays below 2^53, and the decimal exponent: the exact
    // conversion below when they are small enough.
    bool exact = !is_float && significand < kExactLimit;
    std::uint64_t digits = significand;
    long exponent = 0;
    if (peek() == '.') {
        eat();
        if (!is_decimal_digit(peek()))
            return std::unexpected(peek_error(peek() < 0 ? msg::kEofValue : msg::kInvalidNumber));
        while (is_decimal_digit(peek())) {
            if (exact) {
                digits = digits * 10 + static_cast<std::uint64_t>(peek() - '0');
                exact = digits < kExactLimit;
                --exponent;
            }
            eat();
        }
        is_float = true;
    }
    if (peek() == 'e' || peek() == 'E') {
        eat();
        bool exp_negative = false;
        if (peek() == '+' || peek() == '-') {
            exp_negative = peek() == '-';
            eat();
        }
        const int d = next();
        if (d < 0) return std::unexpected(error(msg::kEofValue));
        if (!is_decimal_digit(d)) return std::unexpected(error(msg::kInvalidNumber));
        long x = d - '0';
        while (is_decimal_digit(peek())) {
            if (x <= 1000) x = x * 10 + (peek() - '0');
            eat();
        }
        if (x > 1000) exact = false;
        exponent += exp_negative ? -x : x;
        is_float = true;
    }
    Number n;
    if (!is_float) {
        if (positive) {
            n.kind = K::unsigned_integer;
            n.unsigned_value = significand;
            return n;
        }
        constexpr std::uint64_t kMinMagnitude = std::uint64_t{1} << 63;
        if (significand != 0 && significand <= kMinMagnitude) {
            n.kind = K::negative_integer;
            n.negative_value = significand == kMinMagnitude ? std::numeric_limits<std::int64_t>::min()
                                                            : -static_cast<std::int64_t>(significand);
            return n;
        }
    }
    // Exact conversion to the nearest double; the grammar has been checked above.
    n.kind = K::floating;
    if (exact && exponent >= -22 && exponent <= 22) {
        const double v = static_cast<double>(digits);
        const double r = exponent < 0 ? v / kPowersOfTen[-exponent] : v * kPowersOfTen[exponent];
        n.floating = positive ? r : -r;
        return n;
    }
    const std::string_view t = text_.substr(start, pos_ - start);
    double value = 0.0;
    const auto res = std::from_chars(t.data(), t.data() + t.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        if (decimal_overflows(t)) return std::unexpected(error(msg::kNumberOutOfRange));
        value = positive ? 0.0 : -0.0;
    } else if (std::isinf(value)) {
        return std::unexpected(error(msg::kNumberOutOfRange));
    }
    n.floating = value;
    return n;
}

// Grammar only, after an optional sign has been consumed.
Result<void> Reader::ignore_number() {
    const int c = next();
    if (c == '0') {
        if (is_decimal_digit(peek())) return std::unexpected(peek_error(msg::kInvalidNumber));
    } else if (is_decimal_digit(c)) {
        while (is_decimal_digit(peek())) eat();
    } else {
        return std::unexpected(error(msg::kInvalidNumber));
    }
    if (peek() == '.') {
        eat();
        if (!is_decimal_digit(peek())) return std::unexpected(peek_error(msg::kInvalidNumber));
        while (is_decimal_digit(peek())) eat();
    }
    if (peek() == 'e' || peek() == 'E') {
        eat();
        if (peek() == '+' || peek() == '-') eat();
        if (!is_decimal_digit(next())) return std::unexpected(error(msg::kInvalidNumber));
        while (is_decimal_digit(peek())) eat();
    }
    return {};
}

Result<std::string_view> Reader::read_number_text() {
    const int p = skip_whitespace();
    if (p < 0) return std::unexpected(peek_error(msg::kEofValue));
    const std::size_t start = pos_;
    if (p == '-') eat();
    if (auto r = ignore_number(); !r) return std::unexpected(std::move(r.error()));
    return text_.substr(start, pos_ - start);
}

Result<std::uint64_t> Reader::read_u64() {
    const int p = skip_whitespace();
    if (p < 0) return std::unexpected(peek_error(msg::kEofValue));
    if (p != '-' && !is_decimal_digit(p)) return std::unexpected(peek_invalid_type("u64"));
    // Plain integers of up to 19 digits fit without an overflow check; anything else (a leading
    // zero before a digit, a fraction, an exponent, more digits) takes the full path.
    if (p != '-') {
        std::size_t i = pos_;
        std::uint64_t v = 0;
        if (!read_short_digits(text_, i, v)) {
            while (i < text_.size() && i - pos_ < 19 && is_decimal_digit(text_[i]))
                v = v * 10 + static_cast<std::uint64_t>(text_[i++] - '0');
        }
        const int after = i < text_.size() ? static_cast<unsigned char>(text_[i]) : -1;
        if (!is_decimal_digit(after) && after != '.' && after != 'e' && after != 'E' &&
            (p != '0' || i == pos_ + 1)) {
            pos_ = i;
            return v;
        }
    }
    const std::size_t start = pos_;
    if (p == '-') eat();
    auto n = parse_number(start, p != '-');
    if (!n) return std::unexpected(n.error());
    if (n->kind == Kind::unsigned_integer) return n->unsigned_value;
    if (n->kind == Kind::negative_integer) return std::unexpected(place(invalid_value(n->describe(), "u64")));
    return std::unexpected(place(invalid_type(n->describe(), "u64")));
}

Result<std::uint32_t> Reader::read_u32() {
    const int p = skip_whitespace();
    if (p < 0) return std::unexpected(peek_error(msg::kEofValue));
    if (p != '-' && !is_decimal_digit(p)) return std::unexpected(peek_invalid_type("u32"));
    const std::size_t start = pos_;
    if (p == '-') eat();
    auto n = parse_number(start, p != '-');
    if (!n) return std::unexpected(n.error());
    if (n->kind == Kind::unsigned_integer && n->unsigned_value <= std::numeric_limits<std::uint32_t>::max())
        return static_cast<std::uint32_t>(n->unsigned_value);
    if (n->kind != Kind::floating) return std::unexpected(place(invalid_value(n->describe(), "u32")));
    return std::unexpected(place(invalid_type(n->describe(), "u32")));
}

Result<double> Reader::read_f64() {
    const int p = skip_whitespace();
    if (p < 0) return std::unexpected(peek_error(msg::kEofValue));
    if (p != '-' && !is_decimal_digit(p)) return std::unexpected(peek_invalid_type("f64"));
    // Short plain numbers, up to seven digits before and after an optional point and no
    // exponent, converted in place: exactly as the full path does, by one exact division.
    {
        const std::size_t first = p == '-' ? pos_ + 1 : pos_;
        std::size_t i = first;
        std::uint64_t whole = 0;
        if (read_short_digits(text_, i, whole) && (text_[first] != '0' || i == first + 1)) {
            // A run of at most seven digits read from a full word: text_[i] is there.
            std::uint64_t digits = whole;
            std::size_t places = 0;
            bool plain = text_[i] != '.';
            if (!plain) {
                std::size_t f = i + 1;
                std::uint64_t fraction = 0;
                if (read_short_digits(text_, f, fraction)) {
                    places = f - i - 1;
                    digits = whole * static_cast<std::uint64_t>(kPowersOfTen[places]) + fraction;
                    i = f;
                    plain = true;
                }
            }
            if (plain && text_[i] != 'e' && text_[i] != 'E') {
                const double v = static_cast<double>(digits) / kPowersOfTen[places];
                pos_ = i;
                return p == '-' ? -v : v;
            }
        }
    }
    const std::size_t start = pos_;
    if (p == '-') eat();
    auto n = parse_number(start, p != '-');
    if (!n) return std::unexpected(n.error());
    switch (n->kind) {
        case Kind::unsigned_integer: return static_cast<double>(n->unsigned_value);
        case Kind::negative_integer: return static_cast<double>(n->negative_value);
        default: return n->floating;
    }
}

}  // namespace qv::io::json
