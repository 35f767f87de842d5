#pragma once
// A small Fluent (FTL) message formatter: the part of the syntax our catalogues use.
//
// Supported: messages with a text value, `{ $name }` variable placeables, string and number
// literal placeables, select expressions on a variable whose variant keys are CLDR cardinal
// plural categories or exact numbers (one default variant marked `*`), `#`/`##`/`###`
// comments, multi-line values with common indentation removed, and junk recovery: an entry that
// does not parse is skipped up to the next line that can start an entry, with one error.
// Attributes and terms parse and are ignored; message and term references and function calls
// are reported as errors. Arguments are inserted without bidirectional isolation marks, and
// integers print as plain digits without grouping.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace qv::i18n::fluent {

enum class PluralCategory : std::uint8_t { Zero, One, Two, Few, Many, Other };

// "zero", "one", "two", "few", "many", "other".
std::string_view category_name(PluralCategory category);

// CLDR cardinal category of an integer for a language code ("en", "pl", "de", "sv", "ru", "fr",
// "es", "it", "cs"); other codes use the English rules. Negative values use their magnitude.
PluralCategory plural_category(std::string_view language, std::int64_t n);

struct Pattern;

struct VariableRef {
    std::string name;  // without the dollar sign
};
struct NumberLiteral {
    std::string text;  // as written, e.g. "-3" or "1.5"
    double value = 0.0;
};
struct StringLiteral {
    std::string value;  // escapes resolved
};
struct Variant {
    std::string key;       // a plural category name or a number text
    bool numeric = false;  // key is a number literal
    double number = 0.0;   // its value when numeric
    std::shared_ptr<const Pattern> value;
};
struct SelectExpression {
    std::variant<VariableRef, NumberLiteral, StringLiteral> selector;
    std::vector<Variant> variants;
    std::size_t default_index = 0;
};
struct Placeable;
using Expression = std::variant<VariableRef, NumberLiteral, StringLiteral, SelectExpression,
                                std::shared_ptr<const Placeable>>;
struct Placeable {
    Expression expression;
};
using PatternElement = std::variant<std::string, Placeable>;
struct Pattern {
    std::vector<PatternElement> elements;
};

struct Message {
    std::string id;
    std::optional<Pattern> value;  // none for a message with attributes only
};

struct ParseError {
    std::size_t line = 0;    // 1-based
    std::size_t column = 0;  // 1-based, in bytes
    std::string message;
};
// "line 3, column 7: expected \"=\"".
std::string to_string(const ParseError& error);

struct Resource {
    std::vector<Message> messages;   // in source order, duplicates included
    std::vector<ParseError> errors;  // one per junk entry
};

// Parses FTL text. Never fails: entries that do not parse become errors.
Resource parse(std::string_view source);

// An argument value: an integer (Fluent number) or a text (Fluent string).
using Value = std::variant<std::int64_t, std::string>;
struct Argument {
    std::string name;
    Value value;
};

// The messages of one language, ready for formatting.
class Bundle {
public:
    explicit Bundle(std::string language);

    const std::string& language() const { return language_; }

    // Adds the messages of a resource. An id already present keeps its first definition; each
    // such conflict is returned as an error text.
    std::vector<std::string> add_resource(Resource resource);

    // The message of an id, or null.
    const Message* message(std::string_view id) const;

    // Formats a pattern. Problems (an argument the pattern uses but was not given, a selector
    // without a matching variant) are appended to `errors`; the text is still produced, with an
    // unresolved variable written as "{$name}".
    std::string format(const Pattern& pattern, std::span<const Argument> arguments,
                       std::vector<std::string>& errors) const;

    std::size_t size() const { return messages_.size(); }
    // Ids in the order they were added.
    const std::vector<std::string>& ids() const { return order_; }

private:
    void write_pattern(const Pattern& pattern, std::span<const Argument> arguments, std::string& out,
                       std::vector<std::string>& errors, int depth) const;
    void write_expression(const Expression& expression, std::span<const Argument> arguments, std::string& out,
                          std::vector<std::string>& errors, int depth) const;

    std::string language_;
    std::unordered_map<std::string, Message> messages_;
    std::vector<std::string> order_;
};

// The variable names a pattern refers to, in first-use order, including those in variants.
std::vector<std::string> variables_of(const Pattern& pattern);

}  // namespace qv::i18n::fluent
