// Checks of the compiled-in catalogues against each other and against the code.

#include "gui/i18n/catalog.hpp"
#include "gui/i18n/fluent.hpp"
#include "gui/i18n/i18n.hpp"
#include "log_capture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace qv::i18n {
namespace {

struct ParsedCatalog {
    // Per resource: the message ids in order, and each id's variables.
    std::array<std::vector<std::string>, 6> ids;
    std::map<std::string, std::vector<std::string>> variables;
    std::map<std::string, std::set<std::string>> variant_keys;
};

void collect_keys(const fluent::Pattern& pattern, std::set<std::string>& keys) {
    for (const auto& element : pattern.elements) {
        const auto* placeable = std::get_if<fluent::Placeable>(&element);
        if (!placeable) continue;
        if (const auto* select = std::get_if<fluent::SelectExpression>(&placeable->expression)) {
            for (const auto& variant : select->variants) {
                if (!variant.numeric) keys.insert(variant.key);
                collect_keys(*variant.value, keys);
            }
        }
    }
}

ParsedCatalog parse_catalog(Language language) {
    ParsedCatalog out;
    const LanguageCatalog& catalog = language_catalog(language);
    for (std::size_t r = 0; r < 6; ++r) {
        const fluent::Resource resource = fluent::parse(catalog.resources[r]);
        for (const auto& error : resource.errors)
            ADD_FAILURE() << code(language) << "/" << kResourceNames[r]
                          << ".ftl: " << fluent::to_string(error);
        for (const auto& message : resource.messages) {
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

TEST(Catalogs, EveryLanguageMatchesEnglish) {
    const ParsedCatalog english = parse_catalog(Language::En);
    std::set<std::string> all;
    for (const auto& ids : english.ids)
        for (const auto& id : ids) EXPECT_TRUE(all.insert(id).second) << "en: " << id << " defined twice";

    for (Language language : kLanguages) {
        SCOPED_TRACE(std::string(code(language)));
        EXPECT_EQ(language_catalog(language).code, code(language));
        const ParsedCatalog parsed = language == Language::En ? english : parse_catalog(language);
        for (std::size_t r = 0; r < 6; ++r) {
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
            if (it == english.variables.end()) continue;
            for (const auto& name : variables)
                EXPECT_NE(std::find(it->second.begin(), it->second.end(), name), it->second.end())
                    << id << " uses $" << name << ", which the English message does not";
            for (const auto& key : parsed.variant_keys.at(id))
                EXPECT_TRUE(allowed.contains(key)) << id << ": variant [" << key << "]";
        }
    }
}

TEST(Catalogs, EveryLanguageBuildsWithoutWarnings) {
    test::LogCapture log("quillvane::i18n");
    for (Language language : kLanguages) {
        const Localizer localizer(language);
        EXPECT_EQ(localizer.primary().size(), parse_catalog(Language::En).variables.size()) << code(language);
    }
    EXPECT_EQ(log.lines(), std::vector<std::string>{});
}

// The literal first arguments of tr(, tr_args( and translate( calls in a source text.
std::vector<std::string> literal_ids(const std::string& source) {
    std::vector<std::string> ids;
    auto is_word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (std::string_view call : {"tr(", "tr_args(", "translate("}) {
        for (std::size_t at = source.find(call); at != std::string::npos; at = source.find(call, at + 1)) {
            if (at > 0 && is_word(source[at - 1])) continue;
            std::size_t k = at + call.size();
            while (k < source.size() && std::isspace(static_cast<unsigned char>(source[k]))) ++k;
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

// Every literal id the GUI code looks up exists in English.
TEST(Catalogs, IdsLookedUpByTheCodeExist) {
    const std::filesystem::path root = std::filesystem::path(QV_TEST_DATA_DIR).parent_path().parent_path();
    ASSERT_TRUE(std::filesystem::exists(root / "gui")) << root;
    const ParsedCatalog english = parse_catalog(Language::En);
    std::size_t found = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "gui")) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".hpp")) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        for (const std::string& id : literal_ids(text.str())) {
            ++found;
            EXPECT_TRUE(english.variables.contains(id)) << entry.path() << " looks up " << id;
        }
    }
    RecordProperty("ids_looked_up", static_cast<int>(found));
}

}  // namespace
}  // namespace qv::i18n
