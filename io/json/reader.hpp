#pragma once
// The strict JSON text reader of project files: one forward pass over UTF-8 text, no document
// tree. Each read_* call reads one value of a value kind straight into the caller's record and
// returns it or the first error, with its exact message and position.
//
// Positions: the current position names the last byte consumed, the peek position the next one.
// Value errors are created unplaced; place() gives them the current position, and the record and
// list readers place an error that reaches them unplaced after consuming their closing bracket
// (when that is what follows), which is where such errors belong.
//
// Nesting: every array or object opened takes one unit of a budget of 128; the 128th open one
// fails with "recursion limit exceeded". skip_value() needs no budget and no recursion.

#include "io/json/buffered_value.hpp"
#include "io/json/error.hpp"
#include "io/json/record.hpp"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qv::io::json {

// Bytes eight at a time, for the scanning loops of the reader.
namespace words {

inline constexpr std::uint64_t kOnes = 0x0101010101010101ull;
inline constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

// The high bit of each byte that is zero; exact up to the lowest zero byte (a borrow may flag
// bytes above it).
constexpr std::uint64_t zero_bytes(std::uint64_t w) { return (w - kOnes) & ~w & kHighBits; }

// The high bits flagging '"', '\\' and control bytes (< 0x20), the bytes that end a plain run of
// string text; exact up to the lowest flagged byte.
constexpr std::uint64_t special_bytes(std::uint64_t w) {
    const std::uint64_t control = (w - 0x20 * kOnes) & ~w & kHighBits;
    return control | zero_bytes(w ^ ('"' * kOnes)) | zero_bytes(w ^ ('\\' * kOnes));
}

inline std::uint64_t load8(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

}  // namespace words

// For a decimal number text whose conversion is out of range: true when it is too large (rather
// than too small) in magnitude, decided by the decimal exponent of its first non-zero digit.
bool decimal_overflows(std::string_view number_text);

// A number with the class its text gives it.
struct Number {
    BufferedValue::Kind kind = BufferedValue::Kind::unsigned_integer;  // one of the three number kinds
    std::uint64_t unsigned_value = 0;
    std::int64_t negative_value = 0;
    double floating = 0.0;
    std::string describe() const;
};

// The tag and the buffered remaining values (a map without the tag, or a list) of a tagged union.
struct TaggedValue {
    std::size_t variant = 0;
    BufferedValue rest;
};

class Reader {
public:
    // The text must outlive the reader.
    explicit Reader(std::string_view text) : text_(text) {}

    // --- positions and errors
    Error error(std::string_view message) const { return at(pos_, message); }
    Error peek_error(std::string_view message) const {
        return at(pos_ + 1 < text_.size() ? pos_ + 1 : text_.size(), message);
    }
    // Gives an unplaced error the current position; a placed one keeps its own.
    Error place(Error e) const;

    // --- document
    // After the top-level value: only whitespace may follow.
    Result<void> end_document();

    // --- value kinds
    Result<std::uint64_t> read_u64();
    Result<std::uint32_t> read_u32();
    Result<double> read_f64();
    Result<bool> read_bool();
    Result<std::string> read_string();
    // The optional prefix: consumes null and returns true, or returns false without consuming.
    Result<bool> read_null();
    // A named value: a variant string, or an object with that one key and the value null.
    Result<std::size_t> read_named(NameList variants);
    // Exactly `out.size()` numbers in an array; `expected` is "an array of length N".
    Result<void> read_numbers(std::span<double> out, std::string_view expected);
    // An object of strings; a repeated key keeps its later value.
    Result<std::map<std::string, std::string>> read_text_map();
    // Any value, held in memory (numbers keep their class).
    Result<BufferedValue> read_buffered();
    // A tagged union: tag key "type" anywhere in an object, or the first element of an array.
    Result<TaggedValue> read_tagged(const UnionShape& shape);
    // Consumes one value checking the grammar only.
    Result<void> skip_value();
    // A number's text, its grammar checked but not converted.
    Result<std::string_view> read_number_text();
    // Skips whitespace; the next byte, or -1 at the end of the text.
    int peek_after_whitespace() { return skip_whitespace(); }

    // An object: on_entry(key) reads the value of each key at the reader, in text order. Judging
    // the keys (unknown, repeated) is the caller's; the key view lives until the next string is
    // read.
    template <class F>
    Result<void> read_object(F&& on_entry);

    // A list: element() reads one element at the reader.
    template <class F>
    Result<void> read_list(F&& element);

    // A record in object or array form: on_value(key_index) reads the key's value at the reader.
    // Unlisted keys are refused (or skipped with shape.skip_unknown), repeated ones refused, the
    // first missing required key reported; absent keys keep whatever the record holds.
    template <class F>
    Result<void> read_record(const RecordShape& shape, F&& on_value);

    std::size_t offset() const { return pos_; }

    // A point to come back to: a tentative read that fails is undone and the value read again
    // another way, as if the first attempt had not happened.
    struct Mark {
        std::size_t pos = 0;
        int depth_budget = 0;
    };
    Mark mark() const { return {pos_, depth_budget_}; }
    void rewind(Mark m) {
        pos_ = m.pos;
        depth_budget_ = m.depth_budget;
    }

private:
    Error at(std::size_t offset, std::string_view message) const;

    int peek() const { return pos_ < text_.size() ? static_cast<unsigned char>(text_[pos_]) : -1; }
    void eat() { ++pos_; }
    int next() { return pos_ < text_.size() ? static_cast<unsigned char>(text_[pos_++]) : -1; }
    // Skips whitespace; returns the next byte, or -1 at the end. Inline for the common cases: no
    // whitespace, the one blank after a colon, a line break and its indentation.
    int skip_whitespace() {
        if (pos_ < text_.size()) {
            const auto c = static_cast<unsigned char>(text_[pos_]);
            if (c > ' ') return c;
            if (text_.size() - pos_ > 8) {
                std::size_t at = pos_ + 1;
                if constexpr (std::endian::native == std::endian::little) {
                    if (c == '\n') {  // the indentation's blanks, up to eight
                        const std::uint64_t blanks = words::load8(text_.data() + at) ^ (' ' * words::kOnes);
                        at += static_cast<std::size_t>(std::countr_zero(blanks)) / 8;
                    }
                }
                if (c == ' ' || c == '\n') {
                    const auto d = at < text_.size() ? static_cast<unsigned char>(text_[at]) : 0;
                    if (d > ' ') {
                        pos_ = at;
                        return d;
                    }
                }
            }
        }
        return skip_whitespace_run();
    }
    int skip_whitespace_run();

    Result<void> enter();
    void leave() { ++depth_budget_; }

    Result<void> parse_ident(std::string_view rest);
    Result<Number> parse_number(std::size_t start, bool positive);
    // After the opening quote; the view lives until the next string is read.
    Result<std::string_view> parse_str();
    // parse_str for any string: escapes, control bytes, UTF-8 checked.
    Result<std::string_view> parse_str_in_full();
    Result<void> parse_escape();
    Result<std::uint16_t> decode_hex_escape();
    Result<void> ignore_str();
    Result<void> ignore_number();
    Result<std::size_t> read_identifier(NameList names);

    // Element or key of an open array or object: false at its end.
    Result<bool> next_element(bool& first);
    Result<std::optional<std::string_view>> next_key(bool& first);
    // Past the comma before an entry unless `first`, with `p` the byte after it (whitespace
    // skipped); false when the comma is not there.
    bool take_comma(bool first, int& p) {
        if (first) return true;
        if (p != ',') return false;
        ++pos_;
        p = skip_whitespace();
        return true;
    }
    // The key `expected` (plain text, not empty) next in an open object, after a comma unless
    // `first`, spelt exactly so: consumed, and true. Otherwise no more than whitespace is
    // consumed, and next_key reads whatever follows.
    bool take_key(bool first, std::string_view expected) {
        int p = skip_whitespace();
        const std::size_t start = pos_;
        if (!take_comma(first, p)) return false;
        const std::size_t n = expected.size();
        if (p == '"' && text_.size() - pos_ > n + 1 && text_[pos_ + n + 1] == '"' &&
            same_bytes(text_.data() + pos_ + 1, expected.data(), n)) {
            pos_ += n + 2;
            return true;
        }
        pos_ = start;
        return false;
    }
    // Any key next in an open object, after a comma unless `first`, when it is plain ASCII text
    // of at most 15 bytes with its closing quote in the text: consumed, and true with `key` a view
    // of the text. Otherwise no more than whitespace is consumed, and next_key reads what follows.
    bool take_plain_key(bool first, std::string_view& key) {
        int p = skip_whitespace();
        const std::size_t start = pos_;
        if (!take_comma(first, p)) return false;
        if constexpr (std::endian::native == std::endian::little) {
            if (p == '"' && text_.size() - pos_ > 16) {
                const std::size_t begin = pos_ + 1;
                for (std::size_t at = begin; at < begin + 16; at += 8) {
                    const std::uint64_t word = words::load8(text_.data() + at);
                    const std::uint64_t stops = words::special_bytes(word) | (word & words::kHighBits);
                    if (stops == 0) continue;
                    // The lowest flagged byte is a true one: each mask errs only above a true match.
                    const std::size_t end = at + static_cast<std::size_t>(std::countr_zero(stops)) / 8;
                    if (text_[end] != '"') break;
                    key = text_.substr(begin, end - begin);
                    pos_ = end + 1;
                    return true;
                }
            }
        }
        pos_ = start;
        return false;
    }
    // The n bytes at a and at b are the same; words at a time, for short texts such as keys.
    static bool same_bytes(const char* a, const char* b, std::size_t n) {
        const auto load8 = words::load8;
        const auto load4 = [](const char* q) {
            std::uint32_t w;
            std::memcpy(&w, q, sizeof w);
            return w;
        };
        if (n >= 8) {
            std::size_t i = 0;
            for (; n - i >= 8; i += 8)
                if (load8(a + i) != load8(b + i)) return false;
            return i == n || load8(a + n - 8) == load8(b + n - 8);
        }
        if (n >= 4) return load4(a) == load4(b) && load4(a + n - 4) == load4(b + n - 4);
        for (std::size_t i = 0; i < n; ++i)
            if (a[i] != b[i]) return false;
        return true;
    }
    Result<void> parse_object_colon() {
        if (pos_ < text_.size() && text_[pos_] == ':') {
            ++pos_;
            return {};
        }
        return parse_object_colon_after_whitespace();
    }
    Result<void> parse_object_colon_after_whitespace();
    Result<void> end_seq();
    Result<void> end_map();
    // The "invalid type" error for the value ahead, consuming it when it is a scalar.
    Error peek_invalid_type(std::string_view expected);

    template <class F>
    Result<void> record_map(const RecordShape& shape, F& on_value);
    template <class F>
    Result<void> record_seq(const RecordShape& shape, F& on_value);
    // Closes a bracketed value: end() consumes the closer; an unplaced error is placed after it.
    template <class End>
    Result<void> close(Result<void> ret, End end);

    std::string_view text_;
    std::size_t pos_ = 0;
    int depth_budget_ = 128;
    std::string scratch_;
};

// --- templates

template <class End>
Result<void> Reader::close(Result<void> ret, End end) {
    if (!ret) {
        if (ret.error().placed()) return ret;
        (void)end();
        return std::unexpected(place(std::move(ret.error())));
    }
    return end();
}

template <class F>
Result<void> Reader::read_list(F&& element) {
    const int p = skip_whitespace();
    if (p < 0) return std::unexpected(peek_error(msg::kEofValue));
    if (p != '[') return std::unexpected(peek_invalid_type("a sequence"));
    if (auto b = enter(); !b) return b;
    eat();
    Result<void> ret;
    bool first = true;
    for (;;) {
        auto more = next_element(first);
        if (!more) {
            ret = std::unexpected(std::move(more.error()));
            break;
        }
        if (!*more) break;
        if (auto r = element(); !r) {
            ret = std::move(r);
            break;
        }
    }
    leave();
    return close(std::move(ret), [this] { return end_seq(); });
}

template <class F>
Result<void> Reader::read_object(F&& on_entry) {
    const int p = skip_whitespace();
    if (p < 0) return std::unexpected(peek_error(msg::kEofValue));
    if (p != '{') return std::unexpected(peek_invalid_type("a map"));
    if (auto b = enter(); !b) return b;
    eat();
    Result<void> ret;
    bool first = true;
    for (;;) {
        std::string_view name;
        if (take_plain_key(first, name)) {
            first = false;
        } else {
            auto key = next_key(first);
            if (!key) {
                ret = std::unexpected(std::move(key.error()));
                break;
            }
            if (!*key) break;
            name = **key;
        }
        if (auto c = parse_object_colon(); !c) {
            ret = std::move(c);
            break;
        }
        if (auto r = on_entry(name); !r) {
            ret = std::move(r);
            break;
        }
    }
    leave();
    return close(std::move(ret), [this] { return end_map(); });
}

template <class F>
Result<void> Reader::read_record(const RecordShape& shape, F&& on_value) {
    const int p = skip_whitespace();
    if (p < 0) return std::unexpected(peek_error(msg::kEofValue));
    if (p == '{') {
        if (auto b = enter(); !b) return b;
        eat();
        Result<void> ret = record_map(shape, on_value);
        leave();
        return close(std::move(ret), [this] { return end_map(); });
    }
    if (p == '[') {
        if (auto b = enter(); !b) return b;
        eat();
        Result<void> ret = record_seq(shape, on_value);
        leave();
        return close(std::move(ret), [this] { return end_seq(); });
    }
    return std::unexpected(peek_invalid_type(shape.expected));
}

template <class F>
Result<void> Reader::record_map(const RecordShape& shape, F& on_value) {
    std::uint64_t seen = 0;
    bool first = true;
    std::size_t likely = 0;  // keys mostly come in key order: the one after the last is tried first
    for (;;) {
        std::size_t k = likely;
        if (likely < shape.keys.size() && take_key(first, shape.keys[likely])) {
            first = false;
        } else {
            auto key = next_key(first);
            if (!key) return std::unexpected(std::move(key.error()));
            if (!*key) break;
            k = find_name(shape.keys, **key);
            if (k == kNotFound) {
                if (!shape.skip_unknown) return std::unexpected(unknown_field(**key, shape.keys));
                if (auto c = parse_object_colon(); !c) return c;
                if (auto s = skip_value(); !s) return s;
                continue;
            }
        }
        likely = k + 1;
        if ((seen >> k) & 1u) return std::unexpected(duplicate_field(shape.keys[k]));
        seen |= std::uint64_t{1} << k;
        if (auto c = parse_object_colon(); !c) return c;
        if (auto r = on_value(k); !r) return r;
    }
    for (std::size_t k = 0; k < shape.keys.size(); ++k)
        if (!((seen >> k) & 1u) && shape.is_required(k)) return std::unexpected(missing_field(shape.keys[k]));
    return {};
}

template <class F>
Result<void> Reader::record_seq(const RecordShape& shape, F& on_value) {
    bool first = true;
    bool ended = false;
    for (std::size_t k = 0; k < shape.keys.size(); ++k) {
        if (!ended) {
            auto more = next_element(first);
            if (!more) return std::unexpected(std::move(more.error()));
            ended = !*more;
        }
        if (ended) {
            if (shape.is_required_in_array(k)) return std::unexpected(invalid_length(k, shape.length_text()));
            continue;
        }
        if (auto r = on_value(k); !r) return r;
    }
    return {};
}

}  // namespace qv::io::json
