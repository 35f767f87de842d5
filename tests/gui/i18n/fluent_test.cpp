/*
 * Checks the Fluent parser, formatter and plural rules by feeding them short sources and comparing
 * the exact text, errors and message ids that come out. Data runs from parse to a Resource, from
 * there into a Bundle, and from a message looked up by id to Bundle::format, which reports its
 * problems through a vector the caller passes. The helper format walks this path for sources that
 * must parse without errors, while tests of broken sources or clashing definitions use parse and
 * Bundle directly. Tests share no mutable state, since each one builds what it needs.
 */
#include "gui/i18n/fluent.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace qv::i18n::fluent {
namespace fluent_test {

// Parses `source` into a bundle of `language` and formats `id`.
struct Formatted {
    std::string text;
    // Holds problems met while formatting only; parse errors fail the test inside the helper and
    // are not returned here.
    std::vector<std::string> errors;
};

Formatted format(std::string_view source, std::string_view id, std::vector<Argument> args = {},
                 std::string language = "en") {
    Bundle bundle(std::move(language));
    Resource resource = parse(source);
    // The streamed text is evaluated only when the expectation fails, so front() is never called
    // on an empty list. The check has to come before the move into the bundle, which gives the
    // resource away.
    EXPECT_TRUE(resource.errors.empty()) << to_string(resource.errors.front());
    bundle.add_resource(std::move(resource));
    const Message* message = bundle.message(id);
    EXPECT_NE(message, nullptr) << id;
    // EXPECT_NE records a failure but does not leave the function, so this return keeps a missing
    // message or a message without a value from being dereferenced. The caller then compares
    // against an empty text.
    if (!message || !message->value) return {};
    Formatted out;
    out.text = bundle.format(*message->value, args, out.errors);
    return out;
}

TEST(FluentPatterns, TextValuesAndIndentation) {
    struct Case {
        const char* name;
        const char* source;
        const char* expected;
    };
    const Case cases[] = {
        {"inline", "a = Hello world\n", "Hello world"},
        {"no final line feed", "a = Hello", "Hello"},
        {"blanks around =", "a   =    Hello  \n", "Hello"},
        {"utf-8 kept", "a = Länge × Höhe – 3 m²\n", "Länge × Höhe – 3 m²"},
        {"continuation", "a = One\n    two\n", "One\ntwo"},
        {"block start", "a =\n    One\n    two\n", "One\ntwo"},
        {"extra indentation kept", "a =\n    One\n      two\n", "One\n  two"},
        {"blank line inside kept", "a = One\n\n    two\n", "One\n\ntwo"},
        {"blank lines at end dropped", "a = One\n    two\n\n\nb = x\n", "One\ntwo"},
        {"crlf", "a = One\r\n    two\r\n", "One\ntwo"},
        {"tab is text", "a = x\ty\n", "x\ty"},
        {"string literal", "a = { \"{\" }braces{ \"}\" } \\u { \"\\u00E9\" }\n", "{braces} \\u é"},
        {"number literal", "a = Take { 12 } or { -1.5 }\n", "Take 12 or -1.5"},
        {"nested placeable", "a = x{ { $n } }y\n", "x7y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The argument n is passed to every case although only the nested placeable reads it; an
        // unused argument does no harm to the others.
        EXPECT_EQ(format(c.source, "a", {{"n", std::int64_t{7}}}).text, c.expected);
    }
}

TEST(FluentPatterns, ArgumentsAreInsertedWithoutMarks) {
    const char* source = "msg = Cannot read { $path } ({ $error }); { $count } items.\n";
    const auto out = format(source, "msg",
                            {{"path", std::string("/tmp/a b.json")},
                             {"error", std::string("No such file")},
                             {"count", std::int64_t{12345}}});
    // The comparison is exact, so it would fail on invisible direction marks around the inserted
    // values as well as on digit grouping such as 12,345.
    EXPECT_EQ(out.text, "Cannot read /tmp/a b.json (No such file); 12345 items.");
    EXPECT_TRUE(out.errors.empty());

    // The minimum has no positive counterpart in 64 bits, so number output that simply negated the
    // value before writing its digits would overflow here.
    const auto extremes = format(
        "m = { $a } { $b }\n", "m",
        {{"a", std::numeric_limits<std::int64_t>::max()}, {"b", std::numeric_limits<std::int64_t>::min()}});
    EXPECT_EQ(extremes.text, "9223372036854775807 -9223372036854775808");
}

TEST(FluentPatterns, MissingArgumentIsWrittenAsItsReference) {
    const auto out = format("m = Saved { $path } at { $time }.\n", "m", {{"path", std::string("x")}});
    // The placeholder is written in a normal form without blanks, {$time}, although the source has
    // { $time }. The rest of the pattern is still formatted, and the problem is reported once
    // beside the text.
    EXPECT_EQ(out.text, "Saved x at {$time}.");
    ASSERT_EQ(out.errors.size(), 1u);
    EXPECT_NE(out.errors[0].find("$time"), std::string::npos);
}

// Carries the variants one, few, many and other, so a single source serves languages with
// different plural categories. The [one] text has no number in it, which makes a wrongly chosen
// variant visible in the result.
constexpr const char* kSelect =
    "items = { $count ->\n"
    "    [one] One item\n"
    "    [few] { $count } items (few)\n"
    "    [many] { $count } items (many)\n"
    "   *[other] { $count } items\n"
    "}\n";

TEST(FluentSelect, PluralCategoriesPickVariants) {
    struct Case {
        const char* language;
        std::int64_t n;
        const char* expected;
    };
    // The same number can land in different variants: 5 is "many" in Russian but falls to the
    // default in Czech. French counts 0 as "one", Russian does so for 21 but not for 11, and
    // German -1 shows that the sign is ignored.
    const Case cases[] = {
        {"en", 1, "One item"},         {"en", 0, "0 items"},          {"en", 2, "2 items"},
        {"ru", 3, "3 items (few)"},    {"ru", 5, "5 items (many)"},   {"ru", 21, "One item"},
        {"ru", 11, "11 items (many)"}, {"cs", 2, "2 items (few)"},    {"cs", 5, "5 items"},
        {"pl", 22, "22 items (few)"},  {"pl", 12, "12 items (many)"}, {"fr", 0, "One item"},
        {"de", -1, "One item"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.n));
        EXPECT_EQ(format(kSelect, "items", {{"count", c.n}}, c.language).text, c.expected);
    }
}

TEST(FluentSelect, NumericKeysStringsAndDefaults) {
    const char* source =
        "m = { $n ->\n"
        "    [0] none\n"
        "    [one] one\n"
        "   *[other] { $n } more\n"
        "  }\n"
        "s = Mode { $mode ->\n"
        "    [fast] quick\n"
        "   *[slow] careful\n"
        "} run\n"
        "multi = { $n ->\n"
        "    [one]\n"
        "        first line\n"
        "        second line\n"
        "   *[other] x\n"
        "}\n";
    // In English 0 belongs to the category "other", so "none" can only come from the numeric key
    // [0] matching the value itself. The next line reaches [one] through the plural category
    // instead.
    EXPECT_EQ(format(source, "m", {{"n", std::int64_t{0}}}).text, "none");
    EXPECT_EQ(format(source, "m", {{"n", std::int64_t{1}}}).text, "one");
    EXPECT_EQ(format(source, "m", {{"n", std::int64_t{4}}}).text, "4 more");
    // A text selector matches a key exactly and otherwise takes the default.
    EXPECT_EQ(format(source, "s", {{"mode", std::string("fast")}}).text, "Mode quick run");
    EXPECT_EQ(format(source, "s", {{"mode", std::string("Fast")}}).text, "Mode careful run");
    // A number is accepted where the keys are words: 1 has the category "one", neither fast nor
    // slow matches it, and the default is taken.
    EXPECT_EQ(format(source, "s", {{"mode", std::int64_t{1}}}).text, "Mode careful run");
    // The variant text starts on the line after its key. Its common indentation of 8 blanks is
    // removed, and no line feed is left after the last line.
    EXPECT_EQ(format(source, "multi", {{"n", std::int64_t{1}}}).text, "first line\nsecond line");

    // Without a selector value the default variant is used, and the same missing variable inside
    // that variant is then written as its reference. The test asks only that some error is
    // reported, not how many.
    const auto missing = format(source, "m");
    EXPECT_EQ(missing.text, "{$n} more");
    EXPECT_FALSE(missing.errors.empty());
}

TEST(FluentPlural, CldrCardinalRules) {
    using P = PluralCategory;
    struct Case {
        const char* language;
        std::int64_t n;
        P expected;
    };
    // Boundary values of each rule. Polish and Russian look at the last digit and the last two
    // digits: 22 is few, but 112 ends in 12 and is many. Italian, Spanish and French give many for
    // whole millions. The unknown code "xx" still yields One for 1. The smallest 64-bit value ends
    // in 08, so Russian gives Many, provided its magnitude is taken without overflow.
    const Case cases[] = {
        {"en", 0, P::Other},
        {"en", 1, P::One},
        {"en", 11, P::Other},
        {"de", 1, P::One},
        {"sv", 2, P::Other},
        {"it", 1, P::One},
        {"it", 1000000, P::Many},
        {"es", 1, P::One},
        {"es", 0, P::Other},
        {"es", 2000000, P::Many},
        {"fr", 0, P::One},
        {"fr", 1, P::One},
        {"fr", 2, P::Other},
        {"fr", 1000000, P::Many},
        {"pl", 1, P::One},
        {"pl", 2, P::Few},
        {"pl", 4, P::Few},
        {"pl", 5, P::Many},
        {"pl", 12, P::Many},
        {"pl", 14, P::Many},
        {"pl", 21, P::Many},
        {"pl", 22, P::Few},
        {"pl", 0, P::Many},
        {"pl", 112, P::Many},
        {"ru", 1, P::One},
        {"ru", 21, P::One},
        {"ru", 11, P::Many},
        {"ru", 111, P::Many},
        {"ru", 2, P::Few},
        {"ru", 24, P::Few},
        {"ru", 12, P::Many},
        {"ru", 0, P::Many},
        {"ru", 5, P::Many},
        {"cs", 1, P::One},
        {"cs", 2, P::Few},
        {"cs", 4, P::Few},
        {"cs", 5, P::Other},
        {"cs", 0, P::Other},
        {"cs", 21, P::Other},
        {"xx", 1, P::One},
        {"ru", std::numeric_limits<std::int64_t>::min(), P::Many},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plural_category(c.language, c.n), c.expected) << c.language << " " << c.n;
}

TEST(FluentResource, CommentsAttributesAndTermsAreNotMessages) {
    const char* source =
        "### Resource comment\n"
        "## Group\n"
        "# $path: the file\n"
        "#\n"
        "first = One\n"
        "\n"
        "-brand = Quillvane\n"
        "with-attr = Value\n"
        "    .tooltip = Tip\n"
        "attr-only =\n"
        "    .label = Label\n"
        "last = Two\n";
    // Comments and the term -brand are valid syntax, so they must vanish without an error, unlike
    // the junk in the next test.
    Resource resource = parse(source);
    EXPECT_TRUE(resource.errors.empty());
    std::vector<std::string> ids;
    for (const Message& m : resource.messages) ids.push_back(m.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"first", "with-attr", "attr-only", "last"}));
    // Index 2 is attr-only, because the term before it takes no place in the list. A message with
    // attributes alone is kept, but its value is empty, so callers have to test value before using
    // it.
    EXPECT_FALSE(resource.messages[2].value.has_value());
    EXPECT_EQ(format(source, "with-attr").text, "Value");
}

TEST(FluentResource, JunkIsSkippedWithOneErrorEach) {
    struct Case {
        const char* name;
        const char* junk;
        std::size_t error_line;  // where reading stopped
    };
    const Case cases[] = {
        {"no equals sign", "broken value\n", 2},
        {"no value", "empty =\n", 2},
        {"unclosed placeable", "bad = Hello { $name\n", 3},
        {"stray closing brace", "bad = Hello } there\n", 2},
        {"message reference", "bad = See { other }\n", 2},
        {"term reference", "bad = See { -brand }\n", 2},
        {"function call", "bad = { NUMBER($n) }\n", 2},
        {"no default variant", "bad = { $n ->\n    [one] a\n    [other] b\n}\n", 4},
        {"two default variants", "bad = { $n ->\n   *[one] a\n   *[other] b\n}\n", 4},
        {"variant on same line", "bad = { $n -> *[other] b }\n", 2},
        {"indented entry after a comment", "# c\n  bad = x\n", 3},
        {"comment without blank", "#bad\n", 2},
        {"unterminated string", "bad = { \"abc }\n", 2},
        {"deep nesting",
         "bad = {{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{ 1 }}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}\n", 2},
        {"stray character", "= x\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A good message on each side shows that reading resumes at the next entry: the junk may
        // swallow neither neighbour and may not raise a second error.
        const std::string source = std::string("before = A\n") + c.junk + "after = B\n";
        const Resource resource = parse(source);
        ASSERT_EQ(resource.errors.size(), 1u);
        EXPECT_EQ(resource.errors[0].line, c.error_line);
        std::vector<std::string> ids;
        for (const Message& m : resource.messages) ids.push_back(m.id);
        EXPECT_EQ(ids, (std::vector<std::string>{"before", "after"}));
    }
    // An indented line continues the value above it.
    EXPECT_EQ(format("a = A\n  b = x\n", "a").text, "A\nb = x");
    // Lines and columns count from 1: in "b = x }" the brace is the seventh character.
    const Resource positioned = parse("a = 1\nb = x }\n");
    ASSERT_EQ(positioned.errors.size(), 1u);
    EXPECT_EQ(to_string(positioned.errors[0]), "line 2, column 7: unbalanced closing brace");
}

TEST(FluentResource, HostileInputNeverCrashes) {
    const char* inputs[] = {
        "",       "\n\n", "{", "}", "a = {", "a = { $",           "a = { $n ->", "a = { $n ->\n *[",
        "a = \"", "\\",   "#", "-", "-x",    "a = { \"\\u12\" }", "a\0b = c",    "a = {{{{"};
    // There is nothing to compare in this loop; returning from parse and add_resource is the
    // result. A resource that came with errors may still be added to a bundle.
    for (const char* input : inputs) {
        const Resource resource = parse(input);
        Bundle bundle("en");
        bundle.add_resource(resource);
    }
    // A parser that descended one call per brace without a limit would go 10000 levels deep here,
    // so it must give up with an error long before the end.
    std::string deep = "a = ";
    for (int k = 0; k < 10000; ++k) deep += '{';
    EXPECT_FALSE(parse(deep).errors.empty());
}

TEST(FluentBundle, FirstDefinitionWins) {
    Bundle bundle("en");
    EXPECT_TRUE(bundle.add_resource(parse("a = first\nb = B\n")).empty());
    // Two conflicts come back for two different reasons: a is already in the bundle, and the
    // second c repeats one from the same resource. The first c is still added, so a conflict does
    // not reject the whole resource.
    const auto conflicts = bundle.add_resource(parse("a = second\nc = C\nc = again\n"));
    ASSERT_EQ(conflicts.size(), 2u);
    EXPECT_NE(conflicts[0].find("\"a\""), std::string::npos);
    std::vector<std::string> errors;
    EXPECT_EQ(bundle.format(*bundle.message("a")->value, {}, errors), "first");
    EXPECT_EQ(bundle.format(*bundle.message("c")->value, {}, errors), "C");
    EXPECT_EQ(bundle.ids(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(bundle.message("zzz"), nullptr);
}

TEST(FluentBundle, VariablesOfAPattern) {
    const Resource resource = parse("m = { $a } { $n ->\n    [one] { $b }\n   *[other] { $a }{ $c }\n}\n");
    ASSERT_EQ(resource.messages.size(), 1u);
    // Names come in order of first appearance, not sorted, and without repeats: a is used twice
    // but listed once. The selector n counts as a variable, and variants are searched whether or
    // not they would be chosen.
    EXPECT_EQ(variables_of(*resource.messages[0].value), (std::vector<std::string>{"a", "n", "b", "c"}));
}

}  // namespace fluent_test
}  // namespace qv::i18n::fluent
