#pragma once
// Translation of message ids in the current language of the calling thread.
//
// Each thread has its own `Localizer`, created in English on first use; only the UI thread is
// expected to translate, so nothing is shared and nothing is locked. Warnings (target
// "quillvane::i18n"): "missing message {id}", "message {id}: {errors}", "catalog {code}: {errors}".

#include "gui/i18n/language.hpp"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace qv::i18n {

namespace fluent {
class Bundle;
}

// One named argument: an integer (selects plural variants, prints as plain digits) or a text.
// Quantities with decimals are formatted by the caller and passed as text.
struct TrArg {
    std::string name;  // without the dollar sign
    std::variant<std::int64_t, std::string> value;

    TrArg(std::string arg_name, std::string text) : name(std::move(arg_name)), value(std::move(text)) {}
    TrArg(std::string arg_name, std::string_view text)
        : name(std::move(arg_name)), value(std::string(text)) {}
    TrArg(std::string arg_name, const char* text) : name(std::move(arg_name)), value(std::string(text)) {}
    // Integers of any width; unsigned values above the largest signed 64-bit value saturate.
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) TrArg(std::string arg_name, T number)
        : name(std::move(arg_name)), value(saturate(number)) {}

private:
    template <std::integral T>
    static std::int64_t saturate(T number) {
        if constexpr (std::is_unsigned_v<T>) {
            constexpr auto max = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
            return static_cast<std::uint64_t>(number) > max ? std::numeric_limits<std::int64_t>::max()
                                                            : static_cast<std::int64_t>(number);
        } else {
            return static_cast<std::int64_t>(number);
        }
    }
};

// The translation state of one thread: the current language's bundle and, unless the language
// is English, the English bundle as fallback.
class Localizer {
public:
    // Builds the bundles of `language` (and of English as fallback).
    explicit Localizer(Language language);
    // From bundles built elsewhere; `fallback` may be null.
    Localizer(Language language, std::shared_ptr<const fluent::Bundle> primary,
              std::shared_ptr<const fluent::Bundle> fallback);

    Language language() const { return language_; }
    bool has_fallback() const { return fallback_ != nullptr; }
    const fluent::Bundle& primary() const { return *primary_; }

    // The message `id` formatted with `args`. Never fails: an id missing from both bundles gives
    // the id itself; an argument the message uses but that was not given is written "{$name}".
    std::string translate(std::string_view id, std::span<const TrArg> args = {}) const;

private:
    std::shared_ptr<const fluent::Bundle> primary_;
    std::shared_ptr<const fluent::Bundle> fallback_;
    Language language_;
};

// The calling thread's Localizer (English on first use).
Localizer& localizer();

std::string tr(std::string_view id);
std::string tr_args(std::string_view id, std::span<const TrArg> args);
std::string tr_args(std::string_view id, std::initializer_list<TrArg> args);

// Makes `language` current on the calling thread; the current language rebuilds nothing.
void set_language(Language language);

}  // namespace qv::i18n
