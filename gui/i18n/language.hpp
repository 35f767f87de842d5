#pragma once
// The nine interface languages, their codes and names, and the mapping of locale texts.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv::i18n {

// Fixed order: the order of the language list and the index of the catalogue tables.
enum class Language : std::uint8_t { En, Pl, De, Sv, Ru, Fr, Es, It, Cs };

inline constexpr std::array<Language, 9> kLanguages = {Language::En, Language::Pl, Language::De,
                                                       Language::Sv, Language::Ru, Language::Fr,
                                                       Language::Es, Language::It, Language::Cs};

// "en", "pl", "de", "sv", "ru", "fr", "es", "it", "cs".
std::string_view code(Language language);

// The language's name in that language ("English", "Polski", ..., "Čeština"); never translated.
std::string_view native_name(Language language);

// Exactly one of the nine two-letter codes, compared byte for byte (so "EN", "eng", "e" and ""
// give none).
std::optional<Language> language_from_code(std::string_view text);

// The language of a locale text such as "de_DE.UTF-8", "sv-SE" or "SV": the part before the first
// '-', '.', '@' or '_', ASCII letters lowered, mapped with `language_from_code`.
std::optional<Language> language_from_locale(std::string_view locale);

// The user's preferred locales in order, from `get_env` (a getenv-like lookup): each entry of
// LANGUAGE split at ':', then LC_ALL, LC_MESSAGES and LANG. Unset or empty values give nothing;
// each entry loses its codeset (from the first '.') and modifier (from the first '@'),
// underscores become hyphens, and repeated entries are kept once.
std::vector<std::string> preferred_locales(const std::function<const char*(const char*)>& get_env);

// The first locale that maps to a language, else English.
Language language_from_locales(std::span<const std::string> locales);

// The language of the process's locale environment, worked out once per process (thread-safe)
// and then kept.
Language detect_system_language();

}  // namespace qv::i18n
