#pragma once
// Building of validation texts: `cat` joins its pieces, writing reals in the plain number form,
// ids and counts as decimal integers and references in their display form.

#include <cmath>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/model/ids.hpp"
#include "core/units/number_text.hpp"
#include "core/validation/diagnostics.hpp"

namespace qv::validation::detail {

template <class T>
struct is_id : std::false_type {};
template <class Tag>
struct is_id<Id<Tag>> : std::true_type {};

template <class T>
void append(std::string& out, const T& piece) {
    if constexpr (std::is_same_v<T, double>) {
        out += text::plain(piece);
    } else if constexpr (is_id<T>::value) {
        out += std::to_string(piece.value);
    } else if constexpr (std::is_same_v<T, EntityRef>) {
        out += to_string(piece);
    } else if constexpr (std::integral<T> && !std::is_same_v<T, char> && !std::is_same_v<T, bool>) {
        out += std::to_string(piece);
    } else {
        out += std::string_view(piece);
    }
}

template <class... Pieces>
std::string cat(const Pieces&... pieces) {
    std::string out;
    (append(out, pieces), ...);
    return out;
}

// Finite and greater than zero (positive subnormals included).
inline bool is_positive(double v) { return std::isfinite(v) && v > 0.0; }
// Finite and not below zero (negative zero counts as zero).
inline bool is_not_negative(double v) { return std::isfinite(v) && v >= 0.0; }

// Appends a diagnostic of `code` about `entity`.
inline void add(std::vector<Diagnostic>& out, DiagnosticCode code, std::optional<EntityRef> entity,
                std::string message) {
    out.push_back(Diagnostic::make(code, entity, std::move(message)));
}

}  // namespace qv::validation::detail
