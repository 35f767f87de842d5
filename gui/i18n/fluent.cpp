/*
 * Parses a subset of the Fluent message syntax into a tree and formats that tree with arguments.
 * parse unifies line ends and runs Parser, a recursive descent over one text: patterns hold
 * placeables, placeables hold expressions, and the variants of a select expression hold patterns
 * again. A malformed entry becomes an error and is skipped, so the entries around it survive.
 * Bundle collects the parsed messages by id and walks the same tree to write text, choosing
 * variants by exact number, plural category or string. Formatting problems are appended to the
 * caller's list while the text is still produced.
 */
#include "gui/i18n/fluent.hpp"

#include "core/text/utf8.hpp"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace qv::i18n::fluent {

// select_number compares these names with the variant keys in the catalogues, so they must stay
// exactly the keywords written there.
std::string_view category_name(PluralCategory category) {
    switch (category) {
        case PluralCategory::Zero: return "zero";
        case PluralCategory::One: return "one";
        case PluralCategory::Two: return "two";
        case PluralCategory::Few: return "few";
        case PluralCategory::Many: return "many";
        case PluralCategory::Other: return "other";
    }
    return "other";
}

// The language must be the bare code: "pl-PL" would fall through to the last rule. The magnitude
// is formed by unsigned subtraction, which also works for the smallest int64, whose negation does
// not fit the signed type.
PluralCategory plural_category(std::string_view language, std::int64_t n) {
    // Integers only (CLDR operands v = 0, e = 0), so every rule reduces to tests on i.
    const std::uint64_t i = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    const std::uint64_t i10 = i % 10;
    const std::uint64_t i100 = i % 100;
    // 22 and 104 qualify. 13 and 112 do not, because their last two digits fall in 12 to 14.
    const bool few_slavic = i10 >= 2 && i10 <= 4 && !(i100 >= 12 && i100 <= 14);
    // True for 1000000 and 2000000 but not for 1500000; zero is excluded because it is divisible
    // too.
    const bool million = i != 0 && i % 1000000 == 0;
    if (language == "pl") {
        // Only 1 itself is singular in Polish, so 21 yields Many, while the Russian rule below
        // gives One.
        if (i == 1) return PluralCategory::One;
        return few_slavic ? PluralCategory::Few : PluralCategory::Many;
    }
    if (language == "ru") {
        // 1, 21 and 101 are One, whereas 11 and 111 are Many.
        if (i10 == 1 && i100 != 11) return PluralCategory::One;
        return few_slavic ? PluralCategory::Few : PluralCategory::Many;
    }
    if (language == "cs") {
        if (i == 1) return PluralCategory::One;
        if (i >= 2 && i <= 4) return PluralCategory::Few;
        return PluralCategory::Other;
    }
    if (language == "fr") {
        // Zero takes the singular in French.
        if (i == 0 || i == 1) return PluralCategory::One;
        return million ? PluralCategory::Many : PluralCategory::Other;
    }
    if (language == "es" || language == "it") {
        if (i == 1) return PluralCategory::One;
        return million ? PluralCategory::Many : PluralCategory::Other;
    }
    // en, de, sv and anything else.
    return i == 1 ? PluralCategory::One : PluralCategory::Other;
}

std::string to_string(const ParseError& error) {
    return "line " + std::to_string(error.line) + ", column " + std::to_string(error.column) + ": " +
           error.message;
}

namespace {

// Bounds the recursion of the parser, so deeply nested braces end in an error instead of
// exhausting the stack. The formatter derives its own limit from it.
constexpr int kMaxDepth = 32;

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_id_char(char c) { return is_letter(c) || is_digit(c) || c == '_' || c == '-'; }

// One raw piece of a pattern before indentation is removed.
struct RawElement {
    // Text uses only text, Indent uses newlines and indent, and Placeable uses placeable; the
    // remaining fields keep their defaults.
    enum class Kind { Text, Indent, Placeable } kind = Kind::Text;
    std::string text;
    // Line breaks before a continuation line, blank lines included.
    std::size_t newlines = 0;
    std::size_t indent = 0;
    Placeable placeable;
};

// The parsing functions return false on failure, with place and reason in fail_, and otherwise
// leave pos_ just behind what they read. Callers pass false straight up to run, which alone
// recovers.
class Parser {
public:
    // Line ends must already be plain "\n", as parse provides them.
    explicit Parser(std::string source) : src_(std::move(source)) {}

    Resource run() {
        Resource resource;
        while (true) {
            skip_blank_lines();
            if (eof()) break;
            // Kept for recovery and as the error position if no failure was recorded.
            const std::size_t start = pos_;
            // fail keeps the first failure it is given, so a leftover from an earlier entry would
            // hide the new one.
            fail_.reset();
            bool ok = false;
            // Blank lines are already gone, so a blank here is indented text that no entry
            // claimed.
            if (cur() == ' ') {
                fail(pos_, "expected an entry at the start of the line");
            } else if (cur() == '#') {
                ok = comment();
            } else if (is_letter(cur())) {
                Message message;
                ok = message_entry(message);
                // Stored only after the whole entry has parsed, its line end included; a partly
                // read message is discarded.
                if (ok) resource.messages.push_back(std::move(message));
            } else if (cur() == '-') {
                // Terms are checked for syntax but not stored.
                ok = term_entry();
            } else {
                fail(pos_, "expected a message, a term or a comment");
            }
            if (!ok) {
                const std::size_t at = fail_ ? fail_->first : start;
                resource.errors.push_back(error_at(at, fail_ ? fail_->second : "invalid entry"));
                // Goes back to the entry's start instead of continuing from pos_, so entries that
                // the failed parse had run into are found again.
                skip_junk(start);
            }
        }
        return resource;
    }

private:
    bool eof() const { return pos_ >= src_.size(); }
    // Yields a null character past the end, so comparisons with syntax characters simply fail
    // there. Where the end itself matters, use eof().
    char cur() const { return pos_ < src_.size() ? src_[pos_] : '\0'; }
    char at(std::size_t k) const { return pos_ + k < src_.size() ? src_[pos_ + k] : '\0'; }

    // Keeps the first failure, which is the innermost one, and returns false so that callers can
    // write "return fail(...)".
    bool fail(std::size_t at, std::string message) {
        if (!fail_) fail_.emplace(at, std::move(message));
        return false;
    }

    ParseError error_at(std::size_t at, std::string message) const {
        ParseError e;
        e.line = 1 + static_cast<std::size_t>(
                         std::count(src_.begin(), src_.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
        const std::size_t line_start = at == 0 ? 0 : src_.rfind('\n', at - 1);
        e.column = line_start == std::string::npos ? at + 1 : at - line_start;
        e.message = std::move(message);
        return e;
    }

    void skip_blank_inline() {
        while (cur() == ' ' && !eof()) ++pos_;
    }
    void skip_blank() {
        while (!eof() && (cur() == ' ' || cur() == '\n')) ++pos_;
    }
    // Whole lines holding only blanks.
    void skip_blank_lines() {
        while (!eof()) {
            std::size_t p = pos_;
            while (p < src_.size() && src_[p] == ' ') ++p;
            // Trailing blanks at the end of the text are consumed, so run sees the end and not a
            // stray blank.
            if (p >= src_.size()) {
                pos_ = p;
                return;
            }
            // pos_ stays at the line's start, in front of any indentation, so that run can reject
            // an indented line.
            if (src_[p] != '\n') return;
            pos_ = p + 1;
        }
    }
    void next_line() {
        const std::size_t nl = src_.find('\n', pos_);
        pos_ = nl == std::string::npos ? src_.size() : nl + 1;
    }
    // Junk runs from the failed entry's start to the next line that can start an entry.
    void skip_junk(std::size_t start) {
        pos_ = start;
        // Passes the failed line unconditionally; its first character may itself look like an
        // entry start, and run would then fail on it forever.
        next_line();
        while (!eof() && !(is_letter(cur()) || cur() == '-' || cur() == '#')) next_line();
    }

    bool line_end() {
        skip_blank_inline();
        // The last entry needs no line break after it.
        if (eof()) return true;
        if (cur() == '\n') {
            ++pos_;
            return true;
        }
        // A pattern stops at a closing brace without consuming it, so a stray one in a message
        // value ends up here.
        if (cur() == '}') return fail(pos_, "unbalanced closing brace");
        return fail(pos_, "expected a line end");
    }

    // Hyphens belong to identifiers, so a selector needs a blank before its arrow: in "$n->" the
    // name read is "n-" and the arrow is lost.
    bool identifier(std::string& out) {
        if (!is_letter(cur())) return fail(pos_, "expected an identifier");
        const std::size_t start = pos_;
        while (!eof() && is_id_char(cur())) ++pos_;
        out.assign(src_, start, pos_ - start);
        return true;
    }

    bool comment() {
        std::size_t hashes = 0;
        // Reads up to a fourth "#" so that the check below can tell three from too many, and pos_
        // - 1 then points at that fourth one.
        while (cur() == '#' && hashes < 4) {
            ++pos_;
            ++hashes;
        }
        if (hashes > 3) return fail(pos_ - 1, "a comment starts with at most three \"#\"");
        if (!eof() && cur() != ' ' && cur() != '\n') return fail(pos_, "expected a blank after \"#\"");
        next_line();
        return true;
    }

    bool message_entry(Message& message) {
        if (!identifier(message.id)) return false;
        std::optional<Pattern> value;
        bool has_attributes = false;
        if (!entry_body(value, has_attributes)) return false;
        // A message may consist of attributes alone; its value then stays empty.
        if (!value && !has_attributes)
            return fail(pos_, "expected a value for message \"" + message.id + "\"");
        message.value = std::move(value);
        return line_end();
    }

    bool term_entry() {
        ++pos_;
        std::string id;
        if (!identifier(id)) return false;
        std::optional<Pattern> value;
        bool has_attributes = false;
        if (!entry_body(value, has_attributes)) return false;
        // Unlike a message, a term needs a value even when it has attributes.
        if (!value) return fail(pos_, "expected a value for term \"-" + id + "\"");
        return line_end();
    }

    // "=" and the value, then any attributes (parsed and dropped).
    bool entry_body(std::optional<Pattern>& value, bool& has_attributes) {
        skip_blank_inline();
        if (cur() != '=') return fail(pos_, "expected \"=\"");
        ++pos_;
        skip_blank_inline();
        Pattern pattern;
        if (!parse_pattern(pattern, 0)) return false;
        // An empty pattern is no failure here; the callers decide whether an entry may go without
        // a value.
        if (!pattern.elements.empty()) value = std::move(pattern);
        while (true) {
            // Looks past line breaks and blanks for a "." that opens an attribute. If there is
            // none, the position returns to the line break, which line_end still has to consume.
            const std::size_t save = pos_;
            if (cur() != '\n') break;
            skip_blank();
            if (cur() != '.') {
                pos_ = save;
                break;
            }
            ++pos_;
            std::string name;
            if (!identifier(name)) return false;
            skip_blank_inline();
            if (cur() != '=') return fail(pos_, "expected \"=\"");
            ++pos_;
            skip_blank_inline();
            Pattern attribute;
            if (!parse_pattern(attribute, 0)) return false;
            if (attribute.elements.empty())
                return fail(pos_, "expected a value for attribute \"" + name + "\"");
            has_attributes = true;
        }
        return true;
    }

    // Reads pattern elements up to a line end that does not continue the pattern, a closing
    // brace, or the end of the text; removes the common indentation of continuation lines.
    bool parse_pattern(Pattern& pattern, int depth) {
        // Pieces are collected first, because the common indentation is known only after the last
        // continuation line.
        std::vector<RawElement> raw;
        // The maximum stands for "no continuation line seen yet".
        std::size_t common = std::numeric_limits<std::size_t>::max();
        while (!eof()) {
            const char c = cur();
            if (c == '{') {
                RawElement e;
                e.kind = RawElement::Kind::Placeable;
                if (!placeable(e.placeable, depth + 1)) return false;
                raw.push_back(std::move(e));
            } else if (c == '}') {
                // Left for the caller: placeable consumes it as its end, line_end reports it.
                break;
            } else if (c == '\n') {
                // Restored when the next line turns out not to belong to the pattern, so the
                // caller finds the line break and any blank lines again.
                const std::size_t save = pos_;
                std::size_t newlines = 0;
                // Each round consumes one line break together with the blanks before it. The loop
                // ends at the first line with content, or at the end of the text, with pos_ at the
                // start of that line.
                while (true) {
                    std::size_t p = pos_;
                    while (p < src_.size() && src_[p] == ' ') ++p;
                    if (p < src_.size() && src_[p] == '\n') {
                        pos_ = p + 1;
                        ++newlines;
                        continue;
                    }
                    break;
                }
                const std::size_t line_start = pos_;
                skip_blank_inline();
                const std::size_t indent = pos_ - line_start;
                const char next = cur();
                // A line that opens with "{" continues the pattern even without indentation. Text
                // must be indented and must not begin with a character that closes a placeable or
                // starts a variant or an attribute.
                const bool placeable_line = !eof() && next == '{';
                const bool text_line =
                    !eof() && indent > 0 && next != '}' && next != '[' && next != '*' && next != '.';
                if (!placeable_line && !text_line) {
                    pos_ = save;
                    break;
                }
                RawElement e;
                e.kind = RawElement::Kind::Indent;
                e.newlines = newlines;
                e.indent = indent;
                // Only continuation lines count; text on the line of the "=" has no indentation to
                // compare.
                common = std::min(common, indent);
                raw.push_back(std::move(e));
            } else {
                const std::size_t start = pos_;
                while (!eof() && cur() != '{' && cur() != '}' && cur() != '\n') ++pos_;
                RawElement e;
                e.text.assign(src_, start, pos_ - start);
                raw.push_back(std::move(e));
            }
        }
        if (common == std::numeric_limits<std::size_t>::max()) common = 0;
        // Second pass: each line keeps what exceeds the common indentation. Lines indented by 4
        // and 6 blanks give a common 4, so they keep 0 and 2.
        for (std::size_t k = 0; k < raw.size(); ++k) {
            RawElement& e = raw[k];
            if (e.kind == RawElement::Kind::Placeable) {
                pattern.elements.emplace_back(std::move(e.placeable));
                continue;
            }
            // Line breaks before the first piece are dropped, so a value that starts on the line
            // below its "=" has no leading break. The subtraction cannot wrap, since common is the
            // minimum of these indents.
            std::string text = e.kind == RawElement::Kind::Text ? std::move(e.text)
                                                                : std::string(k == 0 ? 0 : e.newlines, '\n') +
                                                                      std::string(e.indent - common, ' ');
            if (text.empty()) continue;
            // Neighbouring texts are merged, so the finished pattern never holds two strings in a
            // row.
            if (!pattern.elements.empty() && std::holds_alternative<std::string>(pattern.elements.back()))
                std::get<std::string>(pattern.elements.back()) += text;
            else
                pattern.elements.emplace_back(std::move(text));
        }
        // Only literal text is trimmed at the end; a placeable such as {" "} there keeps its
        // blank. Trimming can empty the pattern, which is why callers test for that.
        if (!pattern.elements.empty() && std::holds_alternative<std::string>(pattern.elements.back())) {
            std::string& last = std::get<std::string>(pattern.elements.back());
            while (!last.empty() && (last.back() == ' ' || last.back() == '\n')) last.pop_back();
            if (last.empty()) pattern.elements.pop_back();
        }
        return true;
    }

    // Expects pos_ on the opening brace. Both nested braces and placeables inside variants raise
    // the depth, so mixed nesting shares one limit.
    bool placeable(Placeable& out, int depth) {
        if (depth > kMaxDepth) return fail(pos_, "placeables nested too deeply");
        // An unclosed placeable is reported at its opening brace, not at the end of the text where
        // it is noticed.
        const std::size_t open = pos_;
        ++pos_;
        skip_blank();
        if (cur() == '{') {
            auto inner = std::make_shared<Placeable>();
            if (!placeable(*inner, depth + 1)) return false;
            out.expression = std::shared_ptr<const Placeable>(std::move(inner));
        } else {
            // Whether this is a plain expression or a selector shows only at the "->" behind it,
            // so it is parsed first and moved to its place afterwards.
            std::variant<VariableRef, NumberLiteral, StringLiteral> inline_expression;
            if (!expression(inline_expression)) return false;
            skip_blank();
            if (cur() == '-' && at(1) == '>') {
                pos_ += 2;
                SelectExpression select;
                select.selector = std::move(inline_expression);
                if (!variants(select, depth)) return false;
                out.expression = std::move(select);
            } else {
                // Moves the held alternative into the wider expression type.
                std::visit([&](auto&& e) { out.expression = std::move(e); }, inline_expression);
            }
        }
        skip_blank();
        if (eof()) return fail(open, "unclosed placeable");
        if (cur() != '}') return fail(pos_, "expected \"}\"");
        ++pos_;
        return true;
    }

    bool number(NumberLiteral& out) {
        const std::size_t start = pos_;
        if (cur() == '-') ++pos_;
        if (!is_digit(cur())) return fail(pos_, "expected a digit");
        while (is_digit(cur())) ++pos_;
        if (cur() == '.') {
            ++pos_;
            if (!is_digit(cur())) return fail(pos_, "expected a digit after \".\"");
            while (is_digit(cur())) ++pos_;
        }
        // The spelling is kept beside the value: a literal 1.0 is written out as "1.0" but
        // compares equal to the key 1.
        out.text.assign(src_, start, pos_ - start);
        out.value = std::strtod(out.text.c_str(), nullptr);
        return true;
    }

    // Expects pos_ on the opening quote. A literal cannot span lines; a line break counts as a
    // missing closing quote.
    bool string_literal(StringLiteral& out) {
        ++pos_;
        while (true) {
            if (eof() || cur() == '\n') return fail(pos_, "unterminated string literal");
            const char c = cur();
            if (c == '"') {
                ++pos_;
                return true;
            }
            if (c != '\\') {
                out.value += c;
                ++pos_;
                continue;
            }
            ++pos_;
            const char e = cur();
            if (e == '\\' || e == '"') {
                out.value += e;
                ++pos_;
                continue;
            }
            if (e == 'u' || e == 'U') {
                const std::size_t digits = e == 'u' ? 4 : 6;
                ++pos_;
                std::uint32_t cp = 0;
                for (std::size_t k = 0; k < digits; ++k) {
                    const char h = cur();
                    int v = -1;
                    if (is_digit(h))
                        v = h - '0';
                    else if (h >= 'a' && h <= 'f')
                        v = h - 'a' + 10;
                    else if (h >= 'A' && h <= 'F')
                        v = h - 'A' + 10;
                    // The end of the text lands here as well, since cur() then returns a null
                    // character, which is no digit.
                    if (v < 0) return fail(pos_, "invalid unicode escape");
                    cp = cp * 16 + static_cast<std::uint32_t>(v);
                    ++pos_;
                }
                text::append_utf8(out.value, cp);
                continue;
            }
            return fail(pos_, "unknown escape sequence");
        }
    }

    bool expression(std::variant<VariableRef, NumberLiteral, StringLiteral>& out) {
        const char c = cur();
        if (c == '$') {
            ++pos_;
            VariableRef v;
            if (!identifier(v.name)) return false;
            out = std::move(v);
            return true;
        }
        if (c == '"') {
            StringLiteral s;
            if (!string_literal(s)) return false;
            out = std::move(s);
            return true;
        }
        // A "-" starts a number only before a digit; before a letter it would be a term reference.
        if (is_digit(c) || (c == '-' && is_digit(at(1)))) {
            NumberLiteral n;
            if (!number(n)) return false;
            out = std::move(n);
            return true;
        }
        // Term and message references exist in Fluent but not in this subset, so they get messages
        // of their own instead of a general syntax error.
        if (c == '-' && is_letter(at(1))) return fail(pos_, "term references are not supported");
        if (is_letter(c)) return fail(pos_, "message references and functions are not supported");
        return fail(pos_, "expected an expression");
    }

    bool variants(SelectExpression& select, int depth) {
        bool have_default = false;
        while (true) {
            // Restored once no further variant follows; placeable then skips the line break itself
            // and looks for the closing brace.
            const std::size_t save = pos_;
            skip_blank_inline();
            if (cur() != '\n') {
                // The first variant must start on a new line after the arrow. Later on, the
                // missing line break just ends the list.
                if (select.variants.empty()) return fail(pos_, "expected the variants on new lines");
                pos_ = save;
                break;
            }
            skip_blank();
            const std::size_t variant_start = pos_;
            bool is_default = false;
            if (cur() == '*') {
                is_default = true;
                ++pos_;
            }
            if (cur() != '[') {
                if (is_default) return fail(pos_, "expected a variant key");
                pos_ = save;
                break;
            }
            ++pos_;
            skip_blank();
            Variant variant;
            // [1] is stored as a number and [one] as a name; the selection functions treat the two
            // kinds apart.
            if (is_digit(cur()) || cur() == '-') {
                NumberLiteral key;
                if (!number(key)) return false;
                variant.key = key.text;
                variant.numeric = true;
                variant.number = key.value;
            } else if (!identifier(variant.key)) {
                return false;
            }
            skip_blank();
            if (cur() != ']') return fail(pos_, "expected \"]\"");
            ++pos_;
            skip_blank_inline();
            auto value = std::make_shared<Pattern>();
            // Passes the depth on unchanged, as parse_pattern adds one for each placeable it
            // meets.
            if (!parse_pattern(*value, depth)) return false;
            if (value->elements.empty()) return fail(pos_, "expected a value for the variant");
            variant.value = std::move(value);
            if (is_default) {
                // Reported at the second "*", not behind the variant's value.
                if (have_default) return fail(variant_start, "more than one default variant");
                have_default = true;
                // Taken before push_back, so the current size is the index this variant is about
                // to get.
                select.default_index = select.variants.size();
            }
            select.variants.push_back(std::move(variant));
        }
        // The formatter falls back to default_index without testing it; this check guarantees that
        // the index is valid and the list is not empty.
        if (!have_default) return fail(pos_, "expected a default variant");
        return true;
    }

    std::string src_;
    std::size_t pos_ = 0;
    // Offset and message of the first failure in the current entry.
    std::optional<std::pair<std::size_t, std::string>> fail_;
};

// Declared ahead because patterns and expressions refer to each other.
void collect_variables(const Pattern& pattern, std::vector<std::string>& names);

// Appends each name once, in order of first appearance. A selector comes before its variants, and
// all variants are searched, since any of them may be chosen when formatting.
void collect_variables(const Expression& expression, std::vector<std::string>& names) {
    auto add = [&](const std::string& name) {
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    if (const auto* v = std::get_if<VariableRef>(&expression)) {
        add(v->name);
    } else if (const auto* s = std::get_if<SelectExpression>(&expression)) {
        if (const auto* sv = std::get_if<VariableRef>(&s->selector)) add(sv->name);
        for (const Variant& variant : s->variants) collect_variables(*variant.value, names);
    } else if (const auto* p = std::get_if<std::shared_ptr<const Placeable>>(&expression)) {
        collect_variables((*p)->expression, names);
    }
}

void collect_variables(const Pattern& pattern, std::vector<std::string>& names) {
    for (const PatternElement& element : pattern.elements)
        if (const auto* p = std::get_if<Placeable>(&element)) collect_variables(p->expression, names);
}

}  // namespace

Resource parse(std::string_view source) {
    std::string text;
    text.reserve(source.size());
    for (std::size_t k = 0; k < source.size(); ++k) {
        // Drops a carriage return only in front of a line break; a lone one stays in the text.
        // Reported lines and columns still match the source, as the dropped characters sit at line
        // ends.
        if (source[k] == '\r' && k + 1 < source.size() && source[k + 1] == '\n') continue;
        text += source[k];
    }
    return Parser(std::move(text)).run();
}

std::vector<std::string> variables_of(const Pattern& pattern) {
    std::vector<std::string> names;
    collect_variables(pattern, names);
    return names;
}

Bundle::Bundle(std::string language) : language_(std::move(language)) {}

std::vector<std::string> Bundle::add_resource(Resource resource) {
    std::vector<std::string> conflicts;
    for (Message& message : resource.messages) {
        // The first definition wins; a later one is reported and discarded.
        if (messages_.contains(message.id)) {
            conflicts.push_back("message \"" + message.id + "\" is already defined");
            continue;
        }
        order_.push_back(message.id);
        // The key needs its own copy, because the message is moved into the map together with its
        // id.
        std::string id = message.id;
        messages_.emplace(std::move(id), std::move(message));
    }
    return conflicts;
}

// Returns null for an unknown id. The pointer refers to the bundle's own message and must not
// outlive the bundle.
const Message* Bundle::message(std::string_view id) const {
    const auto it = messages_.find(std::string(id));
    return it == messages_.end() ? nullptr : &it->second;
}

// Errors are appended, so a caller can gather those of several calls in one list; the text is
// returned in either case.
std::string Bundle::format(const Pattern& pattern, std::span<const Argument> arguments,
                           std::vector<std::string>& errors) const {
    std::string out;
    write_pattern(pattern, arguments, out, errors, 0);
    return out;
}

void Bundle::write_pattern(const Pattern& pattern, std::span<const Argument> arguments, std::string& out,
                           std::vector<std::string>& errors, int depth) const {
    for (const PatternElement& element : pattern.elements) {
        if (const auto* text = std::get_if<std::string>(&element))
            out += *text;
        else
            write_expression(std::get<Placeable>(element).expression, arguments, out, errors, depth + 1);
    }
}

namespace {

// With duplicate names the first argument wins.
const Argument* find_argument(std::span<const Argument> arguments, const std::string& name) {
    for (const Argument& a : arguments)
        if (a.name == name) return &a;
    return nullptr;
}

void write_value(const Value& value, std::string& out) {
    if (const auto* n = std::get_if<std::int64_t>(&value))
        out += std::to_string(*n);
    else
        out += std::get<std::string>(value);
}

// The variant a number selects: an exact numeric key first, then its plural category.
std::size_t select_number(const SelectExpression& select, const std::string& language, double value,
                          std::optional<std::int64_t> integer) {
    // All numeric keys are tried before any category, whatever their order in the text: for 1, the
    // key [1] beats an earlier [one].
    for (std::size_t k = 0; k < select.variants.size(); ++k)
        if (select.variants[k].numeric && select.variants[k].number == value) return k;
    // A number with a fraction, such as 1.5, has no integer form and takes the category "other".
    const PluralCategory category = integer ? plural_category(language, *integer) : PluralCategory::Other;
    const std::string_view name = category_name(category);
    for (std::size_t k = 0; k < select.variants.size(); ++k)
        if (!select.variants[k].numeric && select.variants[k].key == name) return k;
    return select.default_index;
}

std::size_t select_string(const SelectExpression& select, const std::string& value) {
    // Numeric keys are passed over, so the string "1" does not select [1].
    for (std::size_t k = 0; k < select.variants.size(); ++k)
        if (!select.variants[k].numeric && select.variants[k].key == value) return k;
    return select.default_index;
}

std::optional<std::int64_t> integral(double value) {
    // The range is tested before the cast, since converting a double that does not fit is
    // undefined. The negated form also rejects NaN. 3.0 passes, while 1.5 truncates to 1 and fails
    // the comparison.
    if (!(value >= -9.2e18 && value <= 9.2e18) ||
        value != static_cast<double>(static_cast<std::int64_t>(value)))
        return std::nullopt;
    return static_cast<std::int64_t>(value);
}

}  // namespace

void Bundle::write_expression(const Expression& expression, std::span<const Argument> arguments,
                              std::string& out, std::vector<std::string>& errors, int depth) const {
    // One level of select costs two steps here, for the expression and the variant's pattern. A
    // tree from parse with 32 nested levels therefore reaches at most 63, below the limit of 66;
    // the test stops deeper trees built by other means.
    if (depth > 2 * kMaxDepth + 2) {
        errors.push_back("placeables nested too deeply");
        return;
    }
    if (const auto* v = std::get_if<VariableRef>(&expression)) {
        if (const Argument* a = find_argument(arguments, v->name)) {
            write_value(a->value, out);
        } else {
            // The placeholder is written back into the text, so a missing argument shows where it
            // belongs.
            errors.push_back("unknown variable: $" + v->name);
            out += "{$" + v->name + "}";
        }
    } else if (const auto* n = std::get_if<NumberLiteral>(&expression)) {
        out += n->text;
    } else if (const auto* s = std::get_if<StringLiteral>(&expression)) {
        out += s->value;
    } else if (const auto* p = std::get_if<std::shared_ptr<const Placeable>>(&expression)) {
        write_expression((*p)->expression, arguments, out, errors, depth + 1);
    } else {
        const auto& select = std::get<SelectExpression>(expression);
        // Stays in force when the selector's argument is missing: the default variant is written
        // and the error recorded.
        std::size_t chosen = select.default_index;
        if (const auto* sv = std::get_if<VariableRef>(&select.selector)) {
            if (const Argument* a = find_argument(arguments, sv->name)) {
                if (const auto* i = std::get_if<std::int64_t>(&a->value))
                    chosen = select_number(select, language_, static_cast<double>(*i), *i);
                else
                    chosen = select_string(select, std::get<std::string>(a->value));
            } else {
                errors.push_back("unknown variable: $" + sv->name);
            }
        } else if (const auto* sn = std::get_if<NumberLiteral>(&select.selector)) {
            // A literal selector follows the same rules as an integer argument, with its integer
            // form worked out from the value.
            chosen = select_number(select, language_, sn->value, integral(sn->value));
        } else {
            chosen = select_string(select, std::get<StringLiteral>(select.selector).value);
        }
        // Only the chosen variant is formatted, so unknown variables in the others raise no error.
        write_pattern(*select.variants[chosen].value, arguments, out, errors, depth + 1);
    }
}

}  // namespace qv::i18n::fluent
