#pragma once
// Makes a language current for one scope; the language that was current before is current again
// when the scope ends, also when an assertion ends the test early.

#include "gui/i18n/i18n.hpp"

namespace qv::test {

class LanguageGuard {
public:
    explicit LanguageGuard(i18n::Language language) : previous_(i18n::localizer().language()) {
        i18n::set_language(language);
    }
    ~LanguageGuard() { i18n::set_language(previous_); }
    LanguageGuard(const LanguageGuard&) = delete;
    LanguageGuard& operator=(const LanguageGuard&) = delete;

private:
    i18n::Language previous_;
};

}  // namespace qv::test
