/*
 * Pulls JSON values one at a time out of text_, with pos_ as the cursor the reading methods move
 * forward. next_element() and next_key() leave the closing bracket unread, and end_seq() or
 * end_map() takes it afterwards. enter() and leave() count nesting against depth_budget_ for the
 * value readers, while skip_value() keeps its own stack. Strings come back as views, into text_
 * when they hold no escape and into scratch_ otherwise; a later string can overwrite scratch_, so
 * a key has to be copied before its value is read. Failures travel up as std::unexpected errors,
 * and place() adds a position to those built without one.
 */
#include "io/json/reader.hpp"

#include "core/text/utf8.hpp"
#include "io/utf8.hpp"

#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

namespace qv::io::json {
namespace {

using Kind = BufferedValue::Kind;

// Takes an int so that the negative value standing for end of input can be passed straight in; it
// is simply not a digit.
bool is_digit(int c) { return c >= '0' && c <= '9'; }

using words::kHighBits;
using words::special_bytes;

// Some byte of the word ends a plain run of string text.
constexpr bool has_special_byte(std::uint64_t w) { return special_bytes(w) != 0; }

// Gives 0 to 15, or -1 for a byte that is no hex digit; decode_hex_escape() relies on the negative
// result to detect bad input.
int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Error Reader::at(std::size_t offset, std::string_view message) const {
    const std::string_view before = text_.substr(0, offset);
    const std::size_t last_lf = before.rfind('\n');
    const std::size_t line_start = last_lf == std::string_view::npos ? 0 : last_lf + 1;
    std::size_t line = 1;
    for (std::size_t i = 0; i < line_start; ++i)
        if (before[i] == '\n') ++line;
    return Error{std::string(message), line, offset - line_start};
}

// An error that already has a position keeps it, since that position is nearer to the cause than
// the cursor is by now.
Error Reader::place(Error e) const {
    if (e.placed()) return e;
    Error p = error(e.message);
    return p;
}

// Returns the first byte that is not whitespace, without consuming it, or -1 at the end of the
// text. The cast to unsigned char keeps a byte such as 0xFF from coming out as -1.
int Reader::skip_whitespace_run() {
    while (pos_ < text_.size()) {
        const char c = text_[pos_];
        if (c != ' ' && c != '\n' && c != '\t' && c != '\r') return static_cast<unsigned char>(c);
        ++pos_;
        // Indentation after a line break: its blanks eight bytes at a time.
        if (c == '\n') {
            constexpr std::uint64_t blanks = 0x2020202020202020ull;
            // The bound keeps the eight-byte load inside the text; a shorter tail falls back to
            // the outer loop. The load goes through memcpy because pos_ need not be aligned.
            while (text_.size() - pos_ >= 8) {
                std::uint64_t word;
                std::memcpy(&word, text_.data() + pos_, sizeof word);
                const std::uint64_t other = word ^ blanks;
                // The XOR leaves zero bytes where the text has blanks, so the lowest set bit lies
                // in the first byte that differs. With three blanks and then a quote (0x22), byte
                // 3 becomes 0x02, the lowest set bit is 25, and 25 / 8 moves pos_ on by 3. On a
                // big-endian machine pos_ stays put and the outer loop steps over the blanks
                // singly.
                if (other != 0) {
                    if constexpr (std::endian::native == std::endian::little)
                        pos_ += static_cast<std::size_t>(std::countr_zero(other)) / 8;
                    break;
                }
                pos_ += 8;
            }
        }
    }
    return -1;
}

// The decrement comes before the test, so a budget of 3 admits two open levels and refuses the
// third. Callers run this while the opening bracket is still unread.
Result<void> Reader::enter() {
    if (--depth_budget_ == 0) return std::unexpected(peek_error(msg::kRecursionLimit));
    return {};
}

// Only whitespace may follow the value; a second value or a stray bracket is an error.
Result<void> Reader::end_document() {
    if (skip_whitespace() >= 0) return std::unexpected(peek_error(msg::kTrailingCharacters));
    return {};
}

// Matches the remainder of a literal whose first letter the caller has already consumed. It does
// not look beyond the last letter: for "nullx" it succeeds and leaves the x to whatever reads
// next.
Result<void> Reader::parse_ident(std::string_view rest) {
    for (char expected : rest) {
        const int c = next();
        if (c < 0) return std::unexpected(error(msg::kEofValue));
        if (c != static_cast<unsigned char>(expected)) return std::unexpected(error(msg::kExpectedIdent));
    }
    return {};
}

Result<std::uint16_t> Reader::decode_hex_escape() {
    // Fewer than four remaining bytes count as an unfinished string, whatever those bytes are, and
    // the cursor goes to the end of the text.
    if (text_.size() - pos_ < 4) {
        pos_ = text_.size();
        return std::unexpected(error(msg::kEofString));
    }
    std::uint16_t v = 0;
    bool ok = true;
    for (int i = 0; i < 4; ++i) {
        const int h = hex_value(text_[pos_ + static_cast<std::size_t>(i)]);
        // A bad digit does not stop the loop, so the cursor passes all four bytes before the error
        // is built. The value mixed into v by the -1 is never returned.
        if (h < 0) ok = false;
        v = static_cast<std::uint16_t>((v << 4) | (h & 0xF));
    }
    pos_ += 4;
    if (!ok) return std::unexpected(error(msg::kInvalidEscape));
    return v;
}

// Runs with the backslash already consumed and appends the decoded character to scratch_. The
// caller must have copied the plain text before the escape first, or the characters would end up
// out of order.
Result<void> Reader::parse_escape() {
    const int c = next();
    if (c < 0) return std::unexpected(error(msg::kEofString));
    switch (c) {
        case '"': scratch_ += '"'; return {};
        case '\\': scratch_ += '\\'; return {};
        case '/': scratch_ += '/'; return {};
        case 'b': scratch_ += '\b'; return {};
        case 'f': scratch_ += '\f'; return {};
        case 'n': scratch_ += '\n'; return {};
        case 'r': scratch_ += '\r'; return {};
        case 't': scratch_ += '\t'; return {};
        case 'u': break;
        default: return std::unexpected(error(msg::kInvalidEscape));
    }
    auto n = decode_hex_escape();
    if (!n) return std::unexpected(n.error());
    std::uint32_t cp = *n;
    // A unit from the trailing surrogate range cannot start a character, so it is refused before
    // the test for a leading one.
    if (cp >= 0xDC00 && cp <= 0xDFFF) return std::unexpected(error(msg::kLoneLeadingSurrogate));
    // Outside the surrogate range the unit is itself the code point, and no second escape is
    // looked for.
    if (cp < 0xD800 || cp > 0xDBFF) {
        text::append_utf8(scratch_, cp);
        return {};
    }
    // A leading surrogate: a trailing one must follow as \uXXXX.
    if (peek() < 0) return std::unexpected(error(msg::kEofString));
    if (peek() != '\\') {
        // The wrong byte is consumed before the error is built, so pos_ is already past it at that
        // point. The same happens below when the u is missing.
        eat();
        return std::unexpected(error(msg::kUnexpectedEndOfHexEscape));
    }
    eat();
    if (peek() < 0) return std::unexpected(error(msg::kEofString));
    if (peek() != 'u') {
        eat();
        return std::unexpected(error(msg::kUnexpectedEndOfHexEscape));
    }
    eat();
    auto n2 = decode_hex_escape();
    if (!n2) return std::unexpected(n2.error());
    if (*n2 < 0xDC00 || *n2 > 0xDFFF) return std::unexpected(error(msg::kLoneLeadingSurrogate));
    text::append_utf8(scratch_, (((cp - 0xD800) << 10) | (*n2 - 0xDC00u)) + 0x10000);
    return {};
}

// Expects pos_ just after the opening quote and leaves it just after the closing one. The scan
// uses its own index i and moves pos_ only on success, so parse_str_in_full() can start over from
// the first byte of the string.
Result<std::string_view> Reader::parse_str() {
    // The common case: ASCII without escapes up to the closing quote, a view of the text.
    const std::size_t start = pos_;
    const std::size_t n = text_.size();
    std::size_t i = start;
    while (n - i >= 8) {
        std::uint64_t word;
        std::memcpy(&word, text_.data() + i, sizeof word);
        // Bytes with the high bit set stop the scan as well, because text beyond ASCII needs the
        // UTF-8 check that only the full path makes.
        const std::uint64_t stops = special_bytes(word) | (word & kHighBits);
        if (stops == 0) {
            i += 8;
            continue;
        }
        if constexpr (std::endian::native == std::endian::little) {
            // The lowest flagged byte is a true one: each mask errs only above a true match.
            i += static_cast<std::size_t>(std::countr_zero(stops)) / 8;
            // The word was stopped by something other than the closing quote, such as an escape, a
            // control byte or non-ASCII text, all of which the full path sorts out.
            if (text_[i] != '"') return parse_str_in_full();
            pos_ = i + 1;
            return text_.substr(start, i - start);
        }
        break;
    }
    // Handles the tail shorter than eight bytes, and on big-endian machines the word that stopped
    // the loop above. Running off the end without a quote also leads to the full path, which
    // reports the unfinished string.
    for (; i < n; ++i) {
        const auto c = static_cast<unsigned char>(text_[i]);
        if (c == '"') {
            pos_ = i + 1;
            return text_.substr(start, i - start);
        }
        if (c == '\\' || c < 0x20 || c >= 0x80) break;
    }
    return parse_str_in_full();
}

// Alternates between runs of plain bytes and single escapes. The result is a view of text_ if no
// escape occurred, or of scratch_ otherwise; the latter holds only until scratch_ is next changed.
Result<std::string_view> Reader::parse_str_in_full() {
    scratch_.clear();
    std::size_t start = pos_;
    bool copied = false;
    const std::size_t n = text_.size();
    // The bytes taken from the text, or-ed: without a high bit they are ASCII, and so is the
    // string but for what escapes add, which is well-formed UTF-8 by construction.
    std::uint64_t taken = 0;
    for (;;) {
        // Plain bytes eight at a time; a word holding a quote, a backslash or a control byte is
        // left to the byte loop.
        while (n - pos_ >= 8) {
            std::uint64_t word;
            std::memcpy(&word, text_.data() + pos_, sizeof word);
            // The word is not or-ed into taken here, since it may contain bytes beyond the end of
            // the string. The byte loop adds just those that come before the stop.
            if (has_special_byte(word)) break;
            taken |= word;
            pos_ += 8;
        }
        while (pos_ < n) {
            const auto c = static_cast<unsigned char>(text_[pos_]);
            if (c == '"' || c == '\\' || c < 0x20) break;
            taken |= c;
            ++pos_;
        }
        if (pos_ == n) return std::unexpected(error(msg::kEofString));
        const char c = text_[pos_];
        if (c == '"') {
            std::string_view s;
            // After an escape the last run still has to join the earlier pieces. For ab\ncd,
            // scratch_ holds "ab" and the line feed on arrival here, and "cd" is appended before
            // the view is taken.
            if (copied) {
                scratch_.append(text_.substr(start, pos_ - start));
                s = scratch_;
            } else {
                s = text_.substr(start, pos_ - start);
            }
            ++pos_;
            // Validation runs once over the finished string, and only if a byte taken from the
            // text had its high bit set. pos_ is already past the closing quote, so a failure is
            // built with the cursor behind the whole string.
            if ((taken & kHighBits) != 0 && !utf8::is_valid(s))
                return std::unexpected(error(msg::kInvalidUnicode));
            return s;
        }
        if (c == '\\') {
            // Copies the run since the last escape before parse_escape() appends its character.
            // The run may be empty, as between two adjacent escapes.
            scratch_.append(text_.substr(start, pos_ - start));
            copied = true;
            ++pos_;
            if (auto e = parse_escape(); !e) return std::unexpected(e.error());
            start = pos_;
            continue;
        }
        ++pos_;
        return std::unexpected(error(msg::kControlCharacter));
    }
}

// Passes over a string without building it, so scratch_ and any view into it stay intact. Control
// bytes and malformed escapes are still refused, but the decoded hex value is dropped and the
// bytes are not checked as UTF-8.
Result<void> Reader::ignore_str() {
    const std::size_t n = text_.size();
    for (;;) {
        while (pos_ < n) {
            const auto c = static_cast<unsigned char>(text_[pos_]);
            if (c == '"' || c == '\\' || c < 0x20) break;
            ++pos_;
        }
        if (pos_ == n) return std::unexpected(error(msg::kEofString));
        const char c = text_[pos_++];
        if (c == '"') return {};
        if (c != '\\') return std::unexpected(error(msg::kControlCharacter));
        const int e = next();
        switch (e) {
            case '"':
            case '\\':
            case '/':
            case 'b':
            case 'f':
            case 'n':
            case 'r':
            case 't': break;
            case 'u':
                if (auto h = decode_hex_escape(); !h) return std::unexpected(h.error());
                break;
            case -1: return std::unexpected(error(msg::kEofString));
            default: return std::unexpected(error(msg::kInvalidEscape));
        }
    }
}

// Checks and discards one value of any kind. Here enclosing is the container the next value
// belongs to, frame the one being continued, and stack the containers further out. For {"a":[1]}
// the object becomes enclosing, is pushed when [ opens, and comes back as frame once ] closes the
// array; the final } finds the stack empty and ends the call. This nesting is not charged to
// depth_budget_.
Result<void> Reader::skip_value() {
    // Open arrays and objects are kept on an explicit stack, so depth costs no recursion.
    std::vector<char> stack;
    char enclosing = 0;
    for (;;) {
        const int p = skip_whitespace();
        if (p < 0) return std::unexpected(peek_error(msg::kEofValue));
        char frame = 0;
        switch (p) {
            case 'n':
                eat();
                if (auto r = parse_ident("ull"); !r) return r;
                break;
            case 't':
                eat();
                if (auto r = parse_ident("rue"); !r) return r;
                break;
            case 'f':
                eat();
                if (auto r = parse_ident("alse"); !r) return r;
                break;
            case '-':
                eat();
                if (auto r = ignore_number(); !r) return r;
                break;
            case '"':
                eat();
                if (auto r = ignore_str(); !r) return r;
                break;
            case '[':
            case '{':
                // The current container moves to the stack before the new one takes its place.
                // Clearing enclosing matters because the container being opened is carried in
                // frame for this round.
                if (enclosing) stack.push_back(enclosing);
                enclosing = 0;
                eat();
                frame = static_cast<char>(p);
                break;
            default:
                // The digit stays unread, because ignore_number() begins at the first digit; in
                // the case of a minus sign only the sign is consumed beforehand.
                if (is_digit(p)) {
                    if (auto r = ignore_number(); !r) return r;
                    break;
                }
                return std::unexpected(peek_error(msg::kExpectedValue));
        }
        bool accept_comma;
        if (frame) {
            // Nothing has been read in a container just opened, so a comma cannot come next, while
            // a closing bracket can.
            accept_comma = false;
        } else if (enclosing) {
            frame = enclosing;
            enclosing = 0;
            accept_comma = true;
        } else if (!stack.empty()) {
            frame = stack.back();
            stack.pop_back();
            accept_comma = true;
        } else {
            // A scalar outside any container is the whole value.
            return {};
        }
        // One value may be the last of several containers, so this loop closes as many as end
        // here: in [[1]] both brackets are taken in one visit. It is left when another element or
        // key has to be read.
        for (;;) {
            const int q = skip_whitespace();
            // After the comma a value or key is required. In [1,] the next round therefore meets
            // the bracket where a value should start and fails with kExpectedValue.
            if (q == ',' && accept_comma) {
                eat();
                break;
            }
            if ((q == ']' && frame == '[') || (q == '}' && frame == '{')) {
                eat();
                if (stack.empty()) return {};
                frame = stack.back();
                stack.pop_back();
                accept_comma = true;
                continue;
            }
            if (q >= 0) {
                // With a value already read, anything but a comma or the matching bracket is a
                // missing separator. In a fresh container the same byte is the start of the first
                // element or key.
                if (accept_comma)
                    return std::unexpected(peek_error(frame == '[' ? msg::kExpectedListCommaOrEnd
                                                                   : msg::kExpectedObjectCommaOrEnd));
                break;
            }
            return std::unexpected(peek_error(frame == '[' ? msg::kEofList : msg::kEofObject));
        }
        if (frame == '{') {
            const int k = skip_whitespace();
            if (k == '"')
                eat();
            else if (k >= 0)
                return std::unexpected(peek_error(msg::kKeyMustBeString));
            else
                return std::unexpected(peek_error(msg::kEofObject));
            if (auto r = ignore_str(); !r) return r;
            const int colon = skip_whitespace();
            if (colon == ':')
                eat();
            else if (colon >= 0)
                return std::unexpected(peek_error(msg::kExpectedColon));
            else
                return std::unexpected(peek_error(msg::kEofObject));
        }
        enclosing = frame;
    }
}

// Moves to the next element and returns true with its first byte unread, or returns false at ],
// also unread, which end_seq() then consumes. The caller sets first to true before the opening
// call and passes the same variable each time, as it decides whether a comma is due.
Result<bool> Reader::next_element(bool& first) {
    int p = skip_whitespace();
    if (p == ']') return false;
    if (p == ',' && !first) {
        eat();
        p = skip_whitespace();
    } else if (p >= 0) {
        if (!first) return std::unexpected(peek_error(msg::kExpectedListCommaOrEnd));
        // A comma straight after the bracket also arrives here, since the branch above wants an
        // earlier element. It is left unread, and the reader of the element then meets it.
        first = false;
    } else {
        return std::unexpected(peek_error(msg::kEofList));
    }
    // An array that simply ends has returned at the top, so a bracket here can only follow a
    // comma, as in [1,].
    if (p == ']') return std::unexpected(peek_error(msg::kTrailingComma));
    if (p < 0) return std::unexpected(peek_error(msg::kEofValue));
    return true;
}

// Follows the same protocol as next_element(), with nullopt for an unread closing brace. The key
// is a view that may lie in scratch_, so callers compare or copy it before reading anything that
// parses another string.
Result<std::optional<std::string_view>> Reader::next_key(bool& first) {
    int p = skip_whitespace();
    if (p == '}') return std::nullopt;
    if (p == ',' && !first) {
        eat();
        p = skip_whitespace();
    } else if (p >= 0) {
        if (!first) return std::unexpected(peek_error(msg::kExpectedObjectCommaOrEnd));
        first = false;
    } else {
        return std::unexpected(peek_error(msg::kEofObject));
    }
    if (p == '"') {
        eat();
        auto s = parse_str();
        if (!s) return std::unexpected(s.error());
        return std::optional<std::string_view>(*s);
    }
    if (p == '}') return std::unexpected(peek_error(msg::kTrailingComma));
    if (p < 0) return std::unexpected(peek_error(msg::kEofValue));
    return std::unexpected(peek_error(msg::kKeyMustBeString));
}

Result<void> Reader::parse_object_colon_after_whitespace() {
    const int p = skip_whitespace();
    if (p == ':') {
        eat();
        return {};
    }
    if (p >= 0) return std::unexpected(peek_error(msg::kExpectedColon));
    return std::unexpected(peek_error(msg::kEofObject));
}

// Consumes the bracket that next_element() stopped at. It also serves readers that take a fixed
// number of elements and stop without asking for more, which is why a comma or a further value can
// turn up here.
Result<void> Reader::end_seq() {
    const int p = skip_whitespace();
    if (p == ']') {
        eat();
        return {};
    }
    if (p == ',') {
        eat();
        // Tells a comma before the bracket from surplus elements: when three numbers are wanted,
        // [1,2,3,] gives kTrailingComma and [1,2,3,4] gives kTrailingCharacters.
        if (skip_whitespace() == ']') return std::unexpected(peek_error(msg::kTrailingComma));
        return std::unexpected(peek_error(msg::kTrailingCharacters));
    }
    // A full array followed by a value without a comma reads as a missing separator, as it does
    // before the array is full.
    if (p >= 0) return std::unexpected(peek_error(msg::kExpectedListCommaOrEnd));
    return std::unexpected(peek_error(msg::kEofList));
}

Result<void> Reader::end_map() {
    const int p = skip_whitespace();
    if (p == '}') {
        eat();
        return {};
    }
    if (p == ',') return std::unexpected(peek_error(msg::kTrailingComma));
    if (p >= 0) return std::unexpected(peek_error(msg::kTrailingCharacters));
    return std::unexpected(peek_error(msg::kEofObject));
}

// Builds the error for a value of the wrong type. A scalar is parsed in full so that the message
// can describe it, and if it is malformed its own syntax error is returned instead. Arrays and
// objects are named by their bracket and left unread. Expects whitespace to be skipped already,
// and may overwrite scratch_ through parse_str().
Error Reader::peek_invalid_type(std::string_view expected) {
    std::string found;
    const int p = peek();
    switch (p) {
        case 'n':
            eat();
            if (auto r = parse_ident("ull"); !r) return r.error();
            found = kDescribeNull;
            break;
        case 't':
            eat();
            if (auto r = parse_ident("rue"); !r) return r.error();
            found = describe_bool(true);
            break;
        case 'f':
            eat();
            if (auto r = parse_ident("alse"); !r) return r.error();
            found = describe_bool(false);
            break;
        case '"': {
            eat();
            auto s = parse_str();
            if (!s) return s.error();
            found = describe_string(*s);
            break;
        }
        case '[': found = kDescribeSequence; break;
        case '{': found = kDescribeMap; break;
        default:
            if (p == '-' || is_digit(p)) {
                // The start is noted before the minus sign is consumed, so it covers the sign,
                // while the second argument tells parse_number() whether the number is positive.
                const std::size_t start = pos_;
                if (p == '-') eat();
                auto n = parse_number(start, p != '-');
                if (!n) return n.error();
                found = n->describe();
                break;
            }
            return peek_error(msg::kExpectedValue);
    }
    return place(invalid_type(found, expected));
}

Result<bool> Reader::read_bool() {
    const int p = skip_whitespace();
    if (p < 0) return std::unexpected(peek_error(msg::kEofValue));
    if (p == 't' || p == 'f') {
        eat();
        if (auto r = parse_ident(p == 't' ? "rue" : "alse"); !r) return std::unexpected(r.error());
        return p == 't';
    }
    return std::unexpected(peek_invalid_type("a boolean"));
}

Result<std::string> Reader::read_string() {
    const int p = skip_whitespace();
    if (p < 0) return std::unexpected(peek_error(msg::kEofValue));
    if (p != '"') return std::unexpected(peek_invalid_type("a string"));
    eat();
    auto s = parse_str();
    if (!s) return std::unexpected(s.error());
    return std::string(*s);
}

// Returns false, with only whitespace consumed, if the next value does not begin with n, so the
// caller can go on to read it as something else. End of input also gives false and is left for
// that next read to report.
Result<bool> Reader::read_null() {
    if (skip_whitespace() != 'n') return false;
    eat();
    if (auto r = parse_ident("ull"); !r) return std::unexpected(r.error());
    return true;
}

// Returns the position of the string within names, not the string itself, so the order of the list
// matters to callers.
Result<std::size_t> Reader::read_identifier(NameList names) {
    const int p = skip_whitespace();
    if (p < 0) return std::unexpected(peek_error(msg::kEofValue));
    if (p != '"') return std::unexpected(peek_invalid_type("variant identifier"));
    eat();
    // A name spelt in place, as most are: no scan, no comparison of a read string.
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::size_t n = names[i].size();
        // The strict comparison guarantees that the byte after the name exists, and requiring a
        // quote there rules out prefixes: the input "ab" does not match the name a. The name is
        // compared with the raw text, so one written with escapes falls through to parse_str() and
        // find_name().
        if (text_.size() - pos_ > n && text_[pos_ + n] == '"' &&
            same_bytes(text_.data() + pos_, names[i].data(), n)) {
            pos_ += n + 1;
            return i;
        }
    }
    auto s = parse_str();
    if (!s) return std::unexpected(s.error());
    const std::size_t i = find_name(names, *s);
    if (i == kNotFound) return std::unexpected(place(unknown_variant(*s, names)));
    return i;
}

// Accepts a variant without data in two spellings, "x" and {"x":null}, and returns the same index
// for both. The object form must hold exactly that one entry.
Result<std::size_t> Reader::read_named(NameList variants) {
    const int p = skip_whitespace();
    if (p == '"') return read_identifier(variants);
    if (p < 0) return std::unexpected(peek_error(msg::kEofValue));
    if (p != '{') return std::unexpected(peek_error(msg::kExpectedValue));
    if (auto b = enter(); !b) return std::unexpected(b.error());
    eat();
    auto variant = read_identifier(variants);
    if (!variant) return variant;
    if (auto c = parse_object_colon(); !c) return std::unexpected(c.error());
    const int v = skip_whitespace();
    if (v < 0) return std::unexpected(peek_error(msg::kEofValue));
    if (v != 'n') return std::unexpected(peek_invalid_type("unit"));
    eat();
    if (auto r = parse_ident("ull"); !r) return std::unexpected(r.error());
    leave();
    const int q = skip_whitespace();
    if (q == '}') {
        eat();
        return variant;
    }
    if (q >= 0) return std::unexpected(error(msg::kExpectedValue));
    return std::unexpected(error(msg::kEofObject));
}

// Fills out from an array of exactly out.size() numbers. On failure the elements read before the
// error have already been written.
Result<void> Reader::read_numbers(std::span<double> out, std::string_view expected) {
    const int p = skip_whitespace();
    if (p < 0) return std::unexpected(peek_error(msg::kEofValue));
    if (p != '[') return std::unexpected(peek_invalid_type(expected));
    if (auto b = enter(); !b) return b;
    eat();
    Result<void> ret;
    bool first = true;
    for (std::size_t i = 0; i < out.size(); ++i) {
        auto more = next_element(first);
        if (!more) {
            ret = std::unexpected(more.error());
            break;
        }
        if (!*more) {
            // The array ended early, and i is the number of values it had: [1,2] read into three
            // places reports a length of 2.
            ret = std::unexpected(invalid_length(i, expected));
            break;
        }
        auto v = read_f64();
        if (!v) {
            ret = std::unexpected(v.error());
            break;
        }
        out[i] = *v;
    }
    // Errors in the loop are kept in ret rather than returned, so this line and the closing step
    // are reached whether or not the loop failed.
    leave();
    return close(std::move(ret), [this] { return end_seq(); });
}

Result<std::map<std::string, std::string>> Reader::read_text_map() {
    const int p = skip_whitespace();
    if (p < 0) return std::unexpected(peek_error(msg::kEofValue));
    if (p != '{') return std::unexpected(peek_invalid_type("a map"));
    if (auto b = enter(); !b) return std::unexpected(b.error());
    eat();
    std::map<std::string, std::string> out;
    bool first = true;
    for (;;) {
        auto key = next_key(first);
        if (!key) return std::unexpected(key.error());
        if (!*key) break;
        // The copy is needed because the key may be a view into scratch_, which read_string() can
        // overwrite.
        std::string k(**key);
        if (auto c = parse_object_colon(); !c) return std::unexpected(c.error());
        auto v = read_string();
        if (!v) return std::unexpected(v.error());
        // If a key occurs twice, the later value replaces the earlier one.
        out.insert_or_assign(std::move(k), std::move(*v));
    }
    leave();
    if (auto e = end_map(); !e) return std::unexpected(e.error());
    return out;
}

// Reads a value of any type into a tree, calling itself for elements and members; enter() bounds
// how deep that recursion can go. A null returns v just as it was constructed.
Result<BufferedValue> Reader::read_buffered() {
    const int p = skip_whitespace();
    if (p < 0) return std::unexpected(peek_error(msg::kEofValue));
    BufferedValue v;
    switch (p) {
        case 'n':
            eat();
            if (auto r = parse_ident("ull"); !r) return std::unexpected(r.error());
            return v;
        case 't':
        case 'f':
            eat();
            if (auto r = parse_ident(p == 't' ? "rue" : "alse"); !r) return std::unexpected(r.error());
            v.kind = Kind::boolean;
            v.boolean = p == 't';
            return v;
        case '"': {
            eat();
            auto s = parse_str();
            if (!s) return std::unexpected(s.error());
            v.kind = Kind::text;
            v.text = *s;
            return v;
        }
        case '[': {
            if (auto b = enter(); !b) return std::unexpected(b.error());
            eat();
            v.kind = Kind::list;
            bool first = true;
            for (;;) {
                auto more = next_element(first);
                if (!more) return std::unexpected(more.error());
                if (!*more) break;
                auto e = read_buffered();
                if (!e) return e;
                v.list.push_back(std::move(*e));
            }
            leave();
            if (auto e = end_seq(); !e) return std::unexpected(e.error());
            return v;
        }
        case '{': {
            if (auto b = enter(); !b) return std::unexpected(b.error());
            eat();
            v.kind = Kind::map;
            bool first = true;
            for (;;) {
                auto key = next_key(first);
                if (!key) return std::unexpected(key.error());
                if (!*key) break;
                BufferedEntry entry{std::string(**key), {}};
                if (auto c = parse_object_colon(); !c) return std::unexpected(c.error());
                auto e = read_buffered();
                if (!e) return e;
                entry.value = std::move(*e);
                // Entries are appended as they come, so the source order is kept and a repeated
                // key yields two entries, unlike in read_text_map().
                v.map.push_back(std::move(entry));
            }
            leave();
            if (auto e = end_map(); !e) return std::unexpected(e.error());
            return v;
        }
        default:
            if (p == '-' || is_digit(p)) {
                const std::size_t start = pos_;
                if (p == '-') eat();
                auto n = parse_number(start, p != '-');
                if (!n) return std::unexpected(n.error());
                // parse_number() picks the kind, and the three number fields are copied along with
                // it without looking at which one applies.
                v.kind = n->kind;
                v.unsigned_value = n->unsigned_value;
                v.negative_value = n->negative_value;
                v.floating = n->floating;
                return v;
            }
            return std::unexpected(peek_error(msg::kExpectedValue));
    }
}

// Reads a union value whose tag selects the variant. In an object the tag may stand at any place
// among the members; in an array it must be the first element. Everything else is buffered in
// out.rest in source order, and the tag itself is left out of it. out.variant is an index into
// shape.tags.
Result<TaggedValue> Reader::read_tagged(const UnionShape& shape) {
    const int p = skip_whitespace();
    if (p < 0) return std::unexpected(peek_error(msg::kEofValue));
    if (p != '{' && p != '[') return std::unexpected(peek_invalid_type(shape.expected));
    if (auto b = enter(); !b) return std::unexpected(b.error());
    eat();
    TaggedValue out;
    Result<void> ret;
    bool first = true;
    if (p == '{') {
        out.rest.kind = Kind::map;
        bool have_tag = false;
        for (;;) {
            auto key = next_key(first);
            if (!key) {
                ret = std::unexpected(key.error());
                break;
            }
            if (!*key) {
                // A missing tag can be established only at the closing brace, since members before
                // it may come in any order.
                if (!have_tag) ret = std::unexpected(missing_field(kTagKey));
                break;
            }
            if (**key == kTagKey) {
                if (have_tag) {
                    ret = std::unexpected(duplicate_field(kTagKey));
                    break;
                }
                if (auto c = parse_object_colon(); !c) {
                    ret = c;
                    break;
                }
                auto tag = read_identifier(shape.tags);
                if (!tag) {
                    ret = std::unexpected(tag.error());
                    break;
                }
                out.variant = *tag;
                have_tag = true;
                continue;
            }
            // As in read_text_map(), the key is copied before the value is read, because
            // read_buffered() may reuse scratch_.
            BufferedEntry entry{std::string(**key), {}};
            if (auto c = parse_object_colon(); !c) {
                ret = c;
                break;
            }
            auto v = read_buffered();
            if (!v) {
                ret = std::unexpected(v.error());
                break;
            }
            entry.value = std::move(*v);
            out.rest.map.push_back(std::move(entry));
        }
        leave();
        ret = close(std::move(ret), [this] { return end_map(); });
    } else {
        out.rest.kind = Kind::list;
        auto more = next_element(first);
        if (!more) {
            ret = std::unexpected(more.error());
        } else if (!*more) {
            // An empty array has no place for a tag, so it is reported like an object without one.
            ret = std::unexpected(missing_field(kTagKey));
        } else if (auto tag = read_identifier(shape.tags); !tag) {
            ret = std::unexpected(tag.error());
        } else {
            out.variant = *tag;
            // The same first variable carries on from the tag, so a comma is required before each
            // remaining element.
            for (;;) {
                auto next = next_element(first);
                if (!next) {
                    ret = std::unexpected(next.error());
                    break;
                }
                if (!*next) break;
                auto v = read_buffered();
                if (!v) {
                    ret = std::unexpected(v.error());
                    break;
                }
                out.rest.list.push_back(std::move(*v));
            }
        }
        leave();
        ret = close(std::move(ret), [this] { return end_seq(); });
    }
    if (!ret) return std::unexpected(ret.error());
    return out;
}

}  // namespace qv::io::json
