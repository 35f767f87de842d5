#pragma once
// Makes a language current for one scope; English, the language every test starts in, is current
// again when the scope ends, also when an assertion ends the test early.

#include "gui/i18n/i18n.hpp"

namespace qv::test {

class LanguageGuard {
public:
    explicit LanguageGuard(i18n::Language language) { i18n::set_language(language); }
    ~LanguageGuard() { i18n::set_language(i18n::Language::En); }
    LanguageGuard(const LanguageGuard&) = delete;
    LanguageGuard& operator=(const LanguageGuard&) = delete;
};

}  // namespace qv::test
