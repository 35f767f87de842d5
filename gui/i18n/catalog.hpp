#pragma once
// The message catalogues compiled into the program: six Fluent resources per language, the
// same ids in the same resources in every language (gui/i18n/catalogs/<code>/<resource>.ftl).

#include "gui/i18n/fluent.hpp"
#include "gui/i18n/language.hpp"

#include <array>
#include <string_view>

namespace qv::i18n {

// Resource names in catalogue order: menus and application messages; panels; editor windows;
// editing tools; canvas and 3D view; diagnostics and model errors.
inline constexpr std::array<std::string_view, 6> kResourceNames = {"main",  "panels", "editors",
                                                                   "tools", "canvas", "diagnostics"};

struct LanguageCatalog {
    std::string_view code;
    std::array<std::string_view, 6> resources;  // UTF-8 FTL texts
};

const LanguageCatalog& language_catalog(Language language);

// The bundle of one language: the six resources added in order. Never fails: parse errors and
// ids defined twice are logged as "catalog {code}: {errors}" and the well-formed entries kept.
fluent::Bundle load_bundle(std::string_view code, const LanguageCatalog& catalog);

}  // namespace qv::i18n
