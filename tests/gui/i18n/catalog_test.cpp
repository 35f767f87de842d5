// Checks of the compiled-in catalogues against each other and against the code.

#include "gui/i18n/catalog.hpp"
#include "gui/i18n/fluent.hpp"
#include "gui/i18n/i18n.hpp"
#include "language_guard.hpp"
#include "log_capture.hpp"

#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace qv::i18n {
namespace catalog_test {

struct ParsedCatalog {
    // Per resource: the message ids in order, and each id's variables.
    std::array<std::vector<std::string>, 6> ids;
    // Covers all six resources together and holds only messages that have a value, so its size is
    // the number of distinct usable ids.
    std::map<std::string, std::vector<std::string>> variables;
    // Every id with a value gets an entry, an empty set when the message selects nothing. The
    // .at(id) lookup in EveryLanguageMatchesEnglish relies on that.
    std::map<std::string, std::set<std::string>> variant_keys;
};

// Walks into the value of each variant too, so a select nested in another is covered. For variants
// [0], [one] and [other] it collects one and other; plain placeables add nothing.
void collect_keys(const fluent::Pattern& pattern, std::set<std::string>& keys) {
    for (const auto& element : pattern.elements) {
        const auto* placeable = std::get_if<fluent::Placeable>(&element);
        if (!placeable) continue;
        if (const auto* select = std::get_if<fluent::SelectExpression>(&placeable->expression)) {
            for (const auto& variant : select->variants) {
                // A numeric key matches an exact number and is no plural category, so it is left
                // out of the check against categories().
                if (!variant.numeric) keys.insert(variant.key);
                collect_keys(*variant.value, keys);
            }
        }
    }
}

// Parse errors and missing values are reported as non-fatal failures and parsing goes on, so one
// run shows them all. An ASSERT would not compile here, since it can't be used in a function that
// returns a value.
ParsedCatalog parse_catalog(Language language) {
    ParsedCatalog out;
    const LanguageCatalog& catalog = language_catalog(language);
    for (std::size_t r = 0; r < 6; ++r) {
        const fluent::Resource resource = fluent::parse(catalog.resources[r]);
        for (const auto& error : resource.errors)
            ADD_FAILURE() << code(language) << "/" << kResourceNames[r]
                          << ".ftl: " << fluent::to_string(error);
        for (const auto& message : resource.messages) {
            // Recorded before the value is checked, so a message without a value is not reported
            // as a missing id as well.
            out.ids[r].push_back(message.id);
            if (!message.value) {
                ADD_FAILURE() << code(language) << ": " << message.id << " has no value";
                continue;
            }
            out.variables[message.id] = fluent::variables_of(*message.value);
            collect_keys(*message.value, out.variant_keys[message.id]);
        }
    }
    return out;
}

// CLDR cardinal categories that integers can take in each language.
std::set<std::string> categories(Language language) {
    // A language without a case gets one and other. Adding one with further plural forms needs a
    // case here, or its correct variants will fail. The many of French, Spanish and Italian serves
    // numbers such as 1000000.
    switch (language) {
        case Language::Pl:
        case Language::Ru:
        case Language::Cs: return {"one", "few", "many", "other"};
        case Language::Fr:
        case Language::Es:
        case Language::It: return {"one", "many", "other"};
        default: return {"one", "other"};
    }
}

// Ids must agree with English in content and order for each resource. Variables need only be a
// subset of the English ones, and variant keys must be plural categories of the language. English
// passes through the loop as well, which checks its own variant keys.
TEST(Catalogs, EveryLanguageMatchesEnglish) {
    const ParsedCatalog english = parse_catalog(Language::En);
    // Spans all six resources, so an id that appears in two different files is caught too.
    std::set<std::string> all;
    for (const auto& ids : english.ids)
        for (const auto& id : ids) EXPECT_TRUE(all.insert(id).second) << "en: " << id << " defined twice";

    for (Language language : kLanguages) {
        SCOPED_TRACE(std::string(code(language)));
        EXPECT_EQ(language_catalog(language).code, code(language));
        // Reusing the parsed English avoids reporting its parse errors a second time.
        const ParsedCatalog parsed = language == Language::En ? english : parse_catalog(language);
        for (std::size_t r = 0; r < 6; ++r) {
            // Equal lists need no closer look. Otherwise the sets tell which ids are missing or
            // extra, and equal sets mean that only the order or a repetition differs.
            if (parsed.ids[r] == english.ids[r]) continue;
            const std::set<std::string> have(parsed.ids[r].begin(), parsed.ids[r].end());
            const std::set<std::string> want(english.ids[r].begin(), english.ids[r].end());
            for (const auto& id : want)
                if (!have.contains(id)) ADD_FAILURE() << kResourceNames[r] << ": missing " << id;
            for (const auto& id : have)
                if (!want.contains(id)) ADD_FAILURE() << kResourceNames[r] << ": not in English: " << id;
            if (have == want) ADD_FAILURE() << kResourceNames[r] << ": ids in another order than in English";
        }
        const std::set<std::string> allowed = categories(language);
        for (const auto& [id, variables] : parsed.variables) {
            const auto it = english.variables.find(id);
            // Already reported above as not in English, and there is nothing to compare it with.
            if (it == english.variables.end()) continue;
            // Checked one way only: a translation may leave a variable out, but must not ask for
            // one that the English message doesn't use.
            for (const auto& name : variables)
                EXPECT_NE(std::find(it->second.begin(), it->second.end(), name), it->second.end())
                    << id << " uses $" << name << ", which the English message does not";
            for (const auto& key : parsed.variant_keys.at(id))
                EXPECT_TRUE(allowed.contains(key)) << id << ": variant [" << key << "]";
        }
    }
}

// The words of a text, case-folded: runs of letters.
std::vector<icu::UnicodeString> folded_words(const std::string& text) {
    // Folded before splitting, so that capitals at the start of a button text make no difference
    // to the comparison.
    const icu::UnicodeString all = icu::UnicodeString::fromUTF8(text).foldCase();
    std::vector<icu::UnicodeString> words;
    icu::UnicodeString word;
    // Moves by code point, not by UTF-16 unit, so a letter stored as a surrogate pair is not cut
    // in half.
    for (std::int32_t i = 0; i < all.length(); i = all.moveIndex32(i, 1)) {
        const UChar32 c = all.char32At(i);
        if (u_isalpha(c)) {
            word.append(c);
        } else if (!word.isEmpty()) {
            // Anything that is no letter ends a word, and the empty check keeps a run of spaces or
            // punctuation from adding empty words.
            words.push_back(word);
            word.remove();
        }
    }
    // A text that ends in a letter has no separator to close its last word.
    if (!word.isEmpty()) words.push_back(word);
    return words;
}

// Two words that start alike for four letters, or are the same word, share a stem.
bool share_a_stem(const icu::UnicodeString& a, const icu::UnicodeString& b) {
    // Needed for short words: two equal words of three letters would never reach the count of four
    // below.
    if (a == b) return true;
    std::int32_t i = 0, letters = 0;
    // One index serves both strings, because as long as all letters matched, both have advanced by
    // the same number of units. "отменить" and "отмена" agree in о, т, м, е and stop at four.
    while (i < a.length() && i < b.length() && a.char32At(i) == b.char32At(i) && letters < 4) {
        i = a.moveIndex32(i, 1);
        ++letters;
    }
    return letters >= 4;
}

TEST(Catalogs, AnswersThatThrowWorkAwayShareNoStemWithCancel) {
    // The buttons of a question window that lose work, and the Cancel beside them: read at a
    // glance, they must not look like one another ("Отменить изменения" beside "Отмена").
    const std::pair<const char*, const char*> pairs[] = {
        {"file-unsaved-discard", "file-unsaved-cancel"},
        {"file-changed-overwrite", "dialog-cancel"},
        {"file-exists-replace", "dialog-cancel"},
    };
    for (const Language language : kLanguages) {
        // tr looks up the current language, so the guard has to be alive while both texts are
        // fetched.
        const test::LanguageGuard guard(language);
        for (const auto& [losing, cancel] : pairs) {
            const std::string lose_text = tr(losing), cancel_text = tr(cancel);
            // Compares every word of one answer with every word of the other, so a shared stem is
            // found wherever it stands in the text.
            for (const auto& a : folded_words(lose_text))
                for (const auto& b : folded_words(cancel_text))
                    EXPECT_FALSE(share_a_stem(a, b))
                        << code(language) << ": \"" << lose_text << "\" (" << losing << ") and \""
                        << cancel_text << "\" (" << cancel << ")";
        }
    }
    // The check itself: the wording it was written against, and words that differ early.
    const auto stems_meet = [](const char* a, const char* b) {
        // Looks at the first word of each text only; at(0) throws if a text has no letters.
        return share_a_stem(folded_words(a).at(0), folded_words(b).at(0));
    };
    EXPECT_TRUE(stems_meet("Отменить", "Отмена"));
    // Passes only if case folding also works beyond ASCII, turning Ä into ä.
    EXPECT_TRUE(stems_meet("ÄNDERN", "änderungen"));
    EXPECT_FALSE(stems_meet("Descartar", "Cancelar"));
    EXPECT_FALSE(stems_meet("Abandonner", "Annuler"));
}

TEST(Catalogs, EveryLanguageBuildsWithoutWarnings) {
    // Has to exist before the first Localizer is built, or the warnings of that one would be
    // missed.
    test::LogCapture log("quillvane::i18n");
    for (Language language : kLanguages) {
        const Localizer localizer(language);
        // The expected number is always the English one, so a language that drops messages while
        // building fails here.
        EXPECT_EQ(localizer.primary().size(), parse_catalog(Language::En).variables.size()) << code(language);
    }
    // Comparing with an empty vector instead of asking empty() makes a failure print the logged
    // lines.
    EXPECT_EQ(log.lines(), std::vector<std::string>{});
}

// The literal first arguments of tr(, tr_args( and translate( calls in a source text.
std::vector<std::string> literal_ids(const std::string& source) {
    // The ids come out grouped by function name in the order of the list below, not by their place
    // in the source.
    std::vector<std::string> ids;
    // The cast matters because the sources may hold UTF-8: isalnum is undefined for negative char
    // values.
    auto is_word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (std::string_view call : {"tr(", "tr_args(", "translate("}) {
        for (std::size_t at = source.find(call); at != std::string::npos; at = source.find(call, at + 1)) {
            // Rejects names that merely end alike, such as str(, while i18n::tr( passes because a
            // colon is no word character.
            if (at > 0 && is_word(source[at - 1])) continue;
            std::size_t k = at + call.size();
            while (k < source.size() && std::isspace(static_cast<unsigned char>(source[k]))) ++k;
            // The argument is a variable or an expression, as in translate(id), so there is no id
            // to read.
            if (k >= source.size() || source[k] != '"') continue;
            const std::size_t end = source.find('"', k + 1);
            if (end != std::string::npos) ids.push_back(source.substr(k + 1, end - k - 1));
        }
    }
    return ids;
}

TEST(Catalogs, LiteralIdsAreFoundInSources) {
    EXPECT_EQ(literal_ids("x = i18n::tr(\"menu-file\"); tr_args( \"a-b\", {}); str(\"no\"); translate(id);"),
              (std::vector<std::string>{"menu-file", "a-b"}));
}

struct SourceFile {
    std::filesystem::path path;  // relative to the repository
    std::string text;
};

std::filesystem::path repository_root() {
    // Two levels up from the data directory, so /repo/tests/data gives /repo. The macro must not
    // end in a slash, since the first parent_path would then remove only that.
    return std::filesystem::path(QV_TEST_DATA_DIR).parent_path().parent_path();
}

// Every .cpp and .hpp below gui/, in path order.
std::vector<SourceFile> gui_sources() {
    const std::filesystem::path root = repository_root();
    std::vector<SourceFile> out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "gui")) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".hpp")) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // The path is kept relative to the root, so failure messages read the same on every
        // machine.
        out.push_back({std::filesystem::relative(entry.path(), root), text.str()});
    }
    // Directory iteration has no fixed order; sorting keeps the order of reported failures stable.
    std::sort(out.begin(), out.end(),
              [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
    return out;
}

// Every literal id the GUI code looks up exists in English.
TEST(Catalogs, IdsLookedUpByTheCodeExist) {
    // Checked first because the directory iterator in gui_sources throws when the folder is
    // missing, which would say less.
    ASSERT_TRUE(std::filesystem::exists(repository_root() / "gui")) << repository_root();
    const ParsedCatalog english = parse_catalog(Language::En);
    std::size_t found = 0;
    for (const SourceFile& source : gui_sources()) {
        for (const std::string& id : literal_ids(source.text)) {
            ++found;
            EXPECT_TRUE(english.variables.contains(id)) << source.path << " looks up " << id;
        }
    }
    // Goes to the test report for information; no check depends on the count.
    RecordProperty("ids_looked_up", static_cast<int>(found));
}

// The contents of the string literals of a C++ source, escapes left as written; comments and
// character literals are passed over.
std::vector<std::string> string_literals(std::string_view source) {
    // A single pass with k as the read position; every branch moves k forward or leaves the loop.
    // Comments are tested before quotes, so a quote inside a comment opens no string.
    std::vector<std::string> out;
    std::size_t k = 0;
    const std::size_t n = source.size();
    auto starts = [&](std::string_view s) { return source.substr(k, s.size()) == s; };
    while (k < n) {
        if (starts("//")) {
            // Stops on the line break itself, which the last branch then steps over.
            k = source.find('\n', k);
            if (k == std::string_view::npos) break;
        } else if (starts("/*")) {
            k = source.find("*/", k + 2);
            if (k == std::string_view::npos) break;
            k += 2;
        } else if (starts("R\"") && (k == 0 || !(std::isalnum(static_cast<unsigned char>(source[k - 1])) ||
                                                 source[k - 1] == '_'))) {
            const std::size_t open = source.find('(', k + 2);
            if (open == std::string_view::npos) break;
            // A raw string ends only at its own delimiter: R"x( is closed by )x", so quotes inside
            // it are plain text.
            const std::string close = ")" + std::string(source.substr(k + 2, open - k - 2)) + "\"";
            const std::size_t end = source.find(close, open + 1);
            if (end == std::string_view::npos) break;
            out.emplace_back(source.substr(open + 1, end - open - 1));
            k = end + close.size();
        } else if (source[k] == '"' || source[k] == '\'') {
            // Character literals take the same path so that '"' does not open a string; their text
            // is thrown away at the end.
            const char quote = source[k];
            std::string text;
            for (++k; k < n && source[k] != quote; ++k) {
                // Copies the backslash and leaves the escaped character to the next statement, so
                // an escaped quote does not end the literal.
                if (source[k] == '\\' && k + 1 < n) text += source[k++];
                text += source[k];
            }
            ++k;
            if (quote == '"') out.push_back(std::move(text));
        } else {
            ++k;
        }
    }
    return out;
}

TEST(Catalogs, StringLiteralsOfASource) {
    struct Case {
        const char* source;
        std::vector<std::string> literals;
    };
    // In order: several literals in one source, both kinds of comment, escapes and character
    // literals, and raw strings together with a macro name ending in R.
    const Case cases[] = {
        {"tr(\"menu-file\"); const char* ids[] = {\"a-b\", \"c\"};", {"menu-file", "a-b", "c"}},
        {"// \"in-a-comment\"\n/* \"in-a-block\" */ x = \"after\";", {"after"}},
        {"c = '\"'; d = \"q\\\"uote\"; e = '\\''; f = \"g\";", {"q\\\"uote", "g"}},
        {"s = R\"x(raw \"inner\" text)x\"; t = \"next\"; FOR(\"u\")", {"raw \"inner\" text", "next", "u"}},
    };
    for (const Case& c : cases) EXPECT_EQ(string_literals(c.source), c.literals) << c.source;
}

// Ids the code builds at run time from a literal prefix: every id with the prefix counts as used
// once a gui/ source holds the prefix itself as a string literal.
constexpr std::string_view kRuntimePrefixes[] = {
    "diag-",  // "diag-" and a diagnostic code, as in diag-FEM001
};

constexpr std::string_view kUnusedIdsFile = "tests/gui/i18n/unused_message_ids.txt";

// The English ids that no gui/ source uses, sorted.
std::vector<std::string> unused_ids() {
    // Any string literal equal to an id counts as a use, whatever it is passed to, so ids kept in
    // tables are found as well as direct tr calls.
    std::set<std::string> literals;
    for (const SourceFile& source : gui_sources())
        for (std::string& literal : string_literals(source.text)) literals.insert(std::move(literal));
    std::vector<std::string> unused;
    for (const auto& [id, variables] : parse_catalog(Language::En).variables) {
        if (literals.contains(id)) continue;
        // Both conditions are needed: diag-FEM001 counts as used only while some source still
        // holds the literal "diag-". Once that is gone, all ids with the prefix are reported.
        const bool built = std::any_of(
            std::begin(kRuntimePrefixes), std::end(kRuntimePrefixes),
            [&](auto prefix) { return id.starts_with(prefix) && literals.contains(std::string(prefix)); });
        if (!built) unused.push_back(id);
    }
    return unused;  // map order: sorted
}

// Every English id is used by the GUI code or listed as not used yet; a listed id that the code
// uses now fails too, so that the list only shrinks. scripts/unused-message-ids prints the list.
TEST(Catalogs, EveryIdIsUsedOrListedAsUnused) {
    const std::vector<std::string> unused = unused_ids();
    // Written before any comparison, so the current list comes out even when the stored one is out
    // of date and the test fails.
    if (const char* out = std::getenv("QV_UNUSED_MESSAGE_IDS_OUT")) {
        std::ofstream file(out);
        for (const std::string& id : unused) file << id << '\n';
    }
    std::ifstream in(repository_root() / kUnusedIdsFile);
    ASSERT_TRUE(in) << kUnusedIdsFile;
    std::vector<std::string> listed;
    for (std::string line; std::getline(in, line);) listed.push_back(line);

    // Duplicates are neighbours in a sorted list, so adjacent_find is enough to prove that each id
    // appears once.
    EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()) &&
                std::adjacent_find(listed.begin(), listed.end()) == listed.end())
        << kUnusedIdsFile << " must be sorted, one id a line, each once";
    const std::set<std::string> listed_set(listed.begin(), listed.end());
    const std::set<std::string> unused_set(unused.begin(), unused.end());
    // Tells the two reasons for a stale entry apart: the id is used by now, or it has left the
    // catalogue.
    const std::set<std::string> known = [] {
        std::set<std::string> ids;
        for (const auto& [id, variables] : parse_catalog(Language::En).variables) ids.insert(id);
        return ids;
    }();
    for (const std::string& id : unused)
        if (!listed_set.contains(id))
            ADD_FAILURE() << "message id " << id << " is not used by any gui/ source: use it, remove it from "
                          << "the catalogues, or add it to " << kUnusedIdsFile;
    // Gathers all stale entries into one failure message; line + 1 because files are counted from
    // 1 and the vector from 0.
    std::string to_delete;
    for (std::size_t line = 0; line < listed.size(); ++line) {
        const std::string& id = listed[line];
        if (unused_set.contains(id)) continue;
        to_delete += "\n  line " + std::to_string(line + 1) + ": " + id +
                     (known.contains(id) ? " (used by the code now)" : " (not in the English catalogue)");
    }
    EXPECT_TRUE(to_delete.empty()) << "delete these lines of " << kUnusedIdsFile
                                   << " (or run scripts/unused-message-ids):" << to_delete;
}

}  // namespace catalog_test
}  // namespace qv::i18n
