/*
 * Tests the layer above the Fluent bundles: loading catalogs, translating with a fallback
 * language, the current language of each thread, and choosing a language from codes and
 * environment variables. Some tests build small bundles and hand them to a Localizer, so they do
 * not depend on the real texts; others go through set_language, tr and tr_args to the compiled
 * catalogs. The current language is kept per thread and outlives a test, so tests that switch it
 * must put English back. Warnings are checked through a log capture that has to exist before the
 * call that logs.
 */
#include "gui/i18n/catalog.hpp"
#include "gui/i18n/fluent.hpp"
#include "gui/i18n/i18n.hpp"
#include "log_capture.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <thread>

namespace qv::i18n {
namespace localizer_test {

// Goes through load_bundle instead of parsing directly, so that catalog warnings are logged as for
// a real catalog. A catalog has exactly six resources; tests fill those they do not need with
// empty strings.
std::shared_ptr<const fluent::Bundle> bundle_of(const char* code, std::array<std::string_view, 6> resources) {
    const LanguageCatalog catalog{code, resources};
    return std::make_shared<const fluent::Bundle>(load_bundle(code, catalog));
}

// Restores English on the test thread whatever a test switched to.
class LocalizerTest : public ::testing::Test {
protected:
    // Runs even when an assertion ends the test early. Without it, the German left by
    // ThreadStateAndSwitching would reach later tests on this thread, such as the one expecting
    // tr("menu-file") to be "File".
    void TearDown() override { set_language(Language::En); }
};

TEST_F(LocalizerTest, FallbackMissingMessageAndFormatErrors) {
    auto english = bundle_of(
        "en", {"only-en = English only\nboth = Both (en)\nargs = Open { $path }\n", "", "", "", "", ""});
    auto czech = bundle_of(
        "cs", {"both = Obojí\nargs = Otevřít { $path }\nempty =\n    .attr = x\n", "", "", "", "", ""});
    const Localizer localizer(Language::Cs, czech, english);
    test::LogCapture log("quillvane::i18n");

    EXPECT_EQ(localizer.translate("both"), "Obojí");
    EXPECT_EQ(localizer.translate("only-en"), "English only");
    // Taking a text from the fallback is normal operation and logs nothing; a warning appears only
    // when both bundles fail.
    EXPECT_TRUE(log.lines().empty());

    // A message without a value counts as not found in either bundle.
    EXPECT_EQ(localizer.translate("empty"), "empty");
    EXPECT_EQ(localizer.translate("no-such-id"), "no-such-id");
    // The repeated lookup is deliberate: each failed call logs its own warning, so the same id
    // appears twice in the expected list.
    EXPECT_EQ(localizer.translate("no-such-id"), "no-such-id");
    const std::vector<std::string> missing = {"warning quillvane::i18n: missing message empty",
                                              "warning quillvane::i18n: missing message no-such-id",
                                              "warning quillvane::i18n: missing message no-such-id"};
    EXPECT_EQ(log.lines(), missing);

    const TrArg wrong[] = {TrArg("file", "a.json")};
    // The argument is named file while the pattern wants path. The Czech text is kept with the
    // reference in it; a formatting error does not send the lookup to the English bundle.
    EXPECT_EQ(localizer.translate("args", wrong), "Otevřít {$path}");
    ASSERT_EQ(log.lines().size(), 4u);
    EXPECT_EQ(log.lines()[3], "warning quillvane::i18n: message args: unknown variable: $path");
}

TEST_F(LocalizerTest, CatalogProblemsAreLoggedAndWellFormedEntriesKept) {
    // Loading itself writes the warnings, so the capture must be in place before bundle_of is
    // called.
    test::LogCapture log("quillvane::i18n");
    const auto bundle = bundle_of("pl", {"a = A\nbroken\nb = B\n", "a = again\n", "", "", "", ""});
    ASSERT_EQ(log.lines().size(), 2u);
    // "broken" has six letters, so the missing equals sign is noticed at column 7, the end of that
    // line.
    EXPECT_EQ(log.lines()[0], "warning quillvane::i18n: catalog pl: line 2, column 7: expected \"=\"");
    // The clash is between two resources of one catalog: they share one set of ids, and the
    // definition from the earlier resource stays.
    EXPECT_EQ(log.lines()[1], "warning quillvane::i18n: catalog pl: message \"a\" is already defined");
    std::vector<std::string> errors;
    EXPECT_EQ(bundle->format(*bundle->message("a")->value, {}, errors), "A");
    EXPECT_NE(bundle->message("b"), nullptr);
    EXPECT_EQ(bundle->language(), "pl");
    // The code here is "p1" with the digit one, not "pl". It is not a usable language code, so the
    // bundle reports "und", the standard tag for an undetermined language.
    EXPECT_EQ(bundle_of("p1", {"", "", "", "", "", ""})->language(), "und");
}

TEST_F(LocalizerTest, ArgumentsAndPlurals) {
    auto english =
        bundle_of("en", {"n = { $count ->\n    [one] { $count } node\n   *[other] { $count } nodes\n}\n", "",
                         "", "", "", ""});
    // The default variant is many and there is no other variant. For 21 the Russian rule gives
    // one, for 3 few, and for 5 many.
    auto russian = bundle_of("ru", {"n = { $count ->\n    [one] { $count } узел\n    [few] { $count } узла\n"
                                    "   *[many] { $count } узлов\n}\n",
                                    "", "", "", "", ""});
    // The fallback may be null, as for English, which has no further language to turn to.
    const Localizer en(Language::En, english, nullptr);
    const Localizer ru(Language::Ru, russian, english);
    struct Case {
        const Localizer* localizer;
        std::int64_t count;
        const char* expected;
    };
    const Case cases[] = {{&en, 1, "1 node"},          {&en, 0, "0 nodes"}, {&en, 2, "2 nodes"},
                          {&en, 12345, "12345 nodes"}, {&ru, 3, "3 узла"},  {&ru, 5, "5 узлов"},
                          {&ru, 21, "21 узел"}};
    for (const Case& c : cases) {
        const TrArg args[] = {TrArg("count", c.count)};
        EXPECT_EQ(c.localizer->translate("n", args), c.expected);
    }
    // Counts above the signed 64-bit range saturate.
    const TrArg huge[] = {TrArg("count", std::numeric_limits<std::uint64_t>::max())};
    // The argument 2^64 - 1 is cut to 2^63 - 1 instead of wrapping to -1, which would have printed
    // "-1 node" with the singular.
    EXPECT_EQ(en.translate("n", huge), "9223372036854775807 nodes");
    const TrArg small[] = {TrArg("count", std::size_t{1})};
    EXPECT_EQ(en.translate("n", small), "1 node");
}

TEST_F(LocalizerTest, ThreadStateAndSwitching) {
    EXPECT_EQ(localizer().language(), Language::En);
    EXPECT_FALSE(localizer().has_fallback());

    set_language(Language::Cs);
    EXPECT_EQ(localizer().language(), Language::Cs);
    EXPECT_TRUE(localizer().has_fallback());
    // The address serves as the identity of the loaded bundle: if it is unchanged after the second
    // call, nothing was loaded again. The pointer is not used after the switch to Polish.
    const fluent::Bundle* czech = &localizer().primary();
    set_language(Language::Cs);  // the current language: nothing rebuilt
    EXPECT_EQ(&localizer().primary(), czech);

    set_language(Language::Pl);
    set_language(Language::En);
    EXPECT_FALSE(localizer().has_fallback());
    EXPECT_EQ(localizer().primary().language(), "en");

    // Another thread starts in English whatever this one uses.
    set_language(Language::De);
    // Starts as German so that the check below passes only if the thread really wrote English into
    // it. join() finishes before seen is read, so no lock is needed.
    Language seen = Language::De;
    std::thread([&] { seen = localizer().language(); }).join();
    EXPECT_EQ(seen, Language::En);
    EXPECT_EQ(localizer().language(), Language::De);
}

TEST(CompiledCatalogs, EnglishOnAFreshThread) {
    std::string saved, updated_one, updated_many, digits;
    // A new thread has never called set_language, so this shows what tr_args gives without any
    // setup. The results are stored in strings outside the thread and compared after join.
    std::thread([&] {
        saved = tr_args("settings-not-saved", {{"error", "disk full"}});
        updated_one = tr_args("tool-support-updated", {{"count", 1}});
        updated_many = tr_args("tool-support-updated", {{"count", 0}});
        digits = tr_args("load-cleared-log", {{"count", 12345}});
    }).join();
    EXPECT_EQ(saved, "Settings not saved: disk full.");
    EXPECT_EQ(updated_one, "Support updated on 1 node.");
    EXPECT_EQ(updated_many, "Support updated on 0 nodes.");
    EXPECT_EQ(digits, "Deleted 12345 load(s).");
    EXPECT_EQ(tr("menu-file"), "File");
    // Multi-line values with several selects.
    EXPECT_EQ(tr_args("analysis-finished", {{"cases", 1}, {"combinations", 2}}),
              "Linear static analysis finished: 1 load case, 2 combinations, equilibrium checks passed.");
    // Four selects in one message are resolved independently: one undrawn node gives the singular
    // and zero undrawn members the plural, whatever the totals before them are.
    EXPECT_EQ(tr_args("canvas-model-summary-undrawn",
                      {{"nodes", 3}, {"members", 1}, {"undrawn_nodes", 1}, {"undrawn_members", 0}}),
              "3 nodes, 1 member — not drawn (missing or non-finite node coordinates): 1 node, 0 members");
    EXPECT_EQ(tr_args("split-done", {{"members", 1}, {"count", 4}}), "Split 1 member into 4 parts.");
}

TEST(Languages, CodesNamesAndLocales) {
    EXPECT_EQ(code(Language::Sv), "sv");
    EXPECT_EQ(native_name(Language::Cs), "Čeština");
    EXPECT_EQ(native_name(Language::Ru), "Русский");
    for (Language language : kLanguages) EXPECT_EQ(language_from_code(code(language)), language);
    // Codes are matched strictly: upper case, a longer word, a single letter, a trailing blank and
    // the word "system" are all rejected.
    for (const char* text : {"EN", "eng", "e", "", "en ", "system"})
        EXPECT_EQ(language_from_code(text), std::nullopt) << text;

    // Locale names are read more loosely than codes: case is ignored, and the language ends at
    // "_", "-", "." or "@", so "fr@euro" gives French. "-de" has nothing before its separator and
    // gives no language.
    const std::map<std::string, std::optional<Language>> locales = {
        {"de_DE.UTF-8", Language::De}, {"pt_BR", std::nullopt},     {"C", std::nullopt},
        {"SV", Language::Sv},          {"zh-Hans", std::nullopt},   {"", std::nullopt},
        {"fr@euro", Language::Fr},     {"ru.KOI8-R", Language::Ru}, {"POSIX", std::nullopt},
        {"-de", std::nullopt},         {"it-IT", Language::It},     {"Ça", std::nullopt}};
    for (const auto& [locale, expected] : locales)
        EXPECT_EQ(language_from_locale(locale), expected) << locale;
}

TEST(Languages, PreferredLocalesFromTheEnvironment) {
    auto env = [](std::map<std::string, std::string> values) {
        // The returned function owns a copy of the map, so the pointers it hands out stay valid as
        // long as it lives. Null stands for an unset variable, as with getenv, which differs from
        // one set to an empty string.
        return [values](const char* name) -> const char* {
            const auto it = values.find(name);
            return it == values.end() ? nullptr : it->second.c_str();
        };
    };
    // The order is LANGUAGE, LC_ALL, LC_MESSAGES, LANG. LANGUAGE is split at colons, and
    // "fr_FR.UTF-8@euro" is reduced to "fr-FR". The empty entry, the repeated fr-FR and the empty
    // LC_ALL are dropped. Unsupported names such as xx stay in the list, since choosing comes
    // later.
    EXPECT_EQ(preferred_locales(env({{"LANGUAGE", "xx:fr_FR.UTF-8@euro::fr-FR"},
                                     {"LC_ALL", ""},
                                     {"LC_MESSAGES", "sv_SE"},
                                     {"LANG", "de_DE.UTF-8"}})),
              (std::vector<std::string>{"xx", "fr-FR", "sv-SE", "de-DE"}));
    struct Case {
        std::map<std::string, std::string> env;
        Language expected;
    };
    // The first supported language wins, and unusable entries are passed over: LC_ALL=C does not
    // stop LANG from giving Polish. With nothing usable or nothing set, the answer is English.
    const Case cases[] = {
        {{{"LANGUAGE", "xx:fr"}, {"LANG", "de_DE.UTF-8"}}, Language::Fr},
        {{{"LANG", "cs_CZ.UTF-8"}}, Language::Cs},
        {{{"LC_ALL", "C"}, {"LANG", "pl_PL"}}, Language::Pl},
        {{{"LANGUAGE", "pt_BR:zh"}, {"LANG", "C.UTF-8"}}, Language::En},
        {{}, Language::En},
    };
    for (const Case& c : cases) {
        const auto list = preferred_locales(env(c.env));
        EXPECT_EQ(language_from_locales(list), c.expected);
    }
    // The process-wide answer is stable.
    EXPECT_EQ(detect_system_language(), detect_system_language());
}

}  // namespace localizer_test
}  // namespace qv::i18n
