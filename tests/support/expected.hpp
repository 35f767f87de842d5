#pragma once
// Reading the value of a result that a test relies on, in helpers that return values (where
// ASSERT_* cannot stand).

#include <gtest/gtest.h>

#include <expected>
#include <source_location>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace qv::testing {

// Thrown where a value is missing: the test framework reports it and ends the test, so nothing
// goes on to read an empty result.
struct MissingValue : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class E>
std::string error_text(const E& e) {
    if constexpr (requires { to_string(e); })
        return to_string(e);
    else if constexpr (requires { e.display(); })
        return e.display();
    else if constexpr (std::is_convertible_v<const E&, std::string>)
        return e;
    else
        return "an error";
}

// "success", or the error's text: for comparing the outcome of an edit with one string.
template <class T, class E>
std::string outcome_text(const std::expected<T, E>& result) {
    return result.has_value() ? std::string("success") : error_text(result.error());
}

// The value; without one, a failure at the caller's line naming the error, then MissingValue.
template <class T, class E>
T value_of(std::expected<T, E> result, std::source_location where = std::source_location::current()) {
    if (!result) {
        const std::string text = error_text(result.error());
        ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << "no value: " << text;
        throw MissingValue(text);
    }
    return std::move(*result);
}

}  // namespace qv::testing
