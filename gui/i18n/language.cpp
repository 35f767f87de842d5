/*
 * Maps languages to codes and names, and picks a supported language from the locale settings in
 * the environment. Variables become an ordered list of locale names, each is cut down to its
 * language part, and the first one with a known code wins, with English as the last resort.
 */
#include "gui/i18n/language.hpp"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>

namespace qv::i18n {
namespace {

// Both tables are indexed by the numeric value of Language, and kCodes also by position in
// kLanguages, so all of them must keep the same order.
constexpr std::array<std::string_view, 9> kCodes = {"en", "pl", "de", "sv", "ru", "fr", "es", "it", "cs"};
constexpr std::array<std::string_view, 9> kNames = {"English",  "Polski",  "Deutsch",  "Svenska", "Русский",
                                                    "Français", "Español", "Italiano", "Čeština"};

}  // namespace

std::string_view code(Language language) { return kCodes[static_cast<std::size_t>(language)]; }

std::string_view native_name(Language language) { return kNames[static_cast<std::size_t>(language)]; }

std::optional<Language> language_from_code(std::string_view text) {
    for (std::size_t k = 0; k < kCodes.size(); ++k)
        if (text == kCodes[k]) return kLanguages[k];
    return std::nullopt;
}

std::optional<Language> language_from_locale(std::string_view locale) {
    // "de_AT.UTF-8" gives "de"; without a separator the whole text is used, so "C" becomes "c" and
    // matches no code.
    const std::size_t end = locale.find_first_of("-.@_");
    std::string prefix(locale.substr(0, end));
    for (char& c : prefix)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (prefix.empty()) return std::nullopt;
    return language_from_code(prefix);
}

std::vector<std::string> preferred_locales(const std::function<const char*(const char*)>& get_env) {
    std::vector<std::string> out;
    auto add = [&](std::string_view entry) {
        // Cuts the modifier, then the encoding: "sr_RS.UTF-8@latin" ends as "sr-RS".
        entry = entry.substr(0, entry.find('@'));
        entry = entry.substr(0, entry.find('.'));
        std::string normalised(entry);
        std::replace(normalised.begin(), normalised.end(), '_', '-');
        if (normalised.empty()) return;
        if (std::find(out.begin(), out.end(), normalised) == out.end()) out.push_back(std::move(normalised));
    };
    // A colon-separated priority list, so it goes first; empty items, as in "pl::de", are dropped
    // by add.
    if (const char* language = get_env("LANGUAGE"); language && *language) {
        std::string_view rest = language;
        while (true) {
            const std::size_t colon = rest.find(':');
            add(rest.substr(0, colon));
            if (colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
    }
    // Every variable that is set adds its entry, so LANG still counts when the earlier ones name
    // no supported language.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = get_env(name); value && *value) add(value);
    return out;
}

Language language_from_locales(std::span<const std::string> locales) {
    for (const std::string& locale : locales)
        if (const auto language = language_from_locale(locale)) return *language;
    return Language::En;
}

Language detect_system_language() {
    static std::once_flag once;
    static std::atomic<std::uint8_t> detected{0};
    // The environment is read on the first call only; later changes to it are not seen.
    std::call_once(once, [] {
        const auto locales = preferred_locales([](const char* name) { return std::getenv(name); });
        detected.store(static_cast<std::uint8_t>(language_from_locales(locales)));
    });
    return static_cast<Language>(detected.load());
}

}  // namespace qv::i18n
