/*
 * Turns the alternative held by a member load variant into named numbers, and judges whether its
 * positions lie on a member of a given length. Both entry points visit the variant and pick a
 * branch at compile time. The placement check hands spans and points to two helpers that share one
 * tolerance.
 */
#include "core/validation/load_fields.hpp"

#include <algorithm>
#include <type_traits>

namespace qv::validation {
namespace {

constexpr double kTolerance = 1e-9;  // m

bool span_fits(double start, double end, double length) {
    // The negated form rejects a NaN start or end, since comparisons with NaN are false.
    if (!(start >= -kTolerance && end <= length + kTolerance && end >= -kTolerance &&
          start <= length + kTolerance)) {
        return false;
    }
    // Only the part on the member counts: -5e-10 to 5e-10 covers just 5e-10 m and fails. A
    // reversed span gives no positive difference and fails too.
    return std::clamp(end, 0.0, length) - std::clamp(start, 0.0, length) > kTolerance;
}

bool point_fits(double position, double length) {
    return position >= -kTolerance && position <= length + kTolerance;
}

}  // namespace

std::vector<std::pair<std::string_view, double>> load_components(const MemberLoadKind& kind) {
    return std::visit(
        [](const auto& k) -> std::vector<std::pair<std::string_view, double>> {
            using K = std::decay_t<decltype(k)>;
            if constexpr (std::is_same_v<K, member_load::Uniform>) {
                return {{"qx", k.qx}, {"qy", k.qy}};
            } else if constexpr (std::is_same_v<K, member_load::PartialUniform>) {
                return {{"start", k.start}, {"end", k.end}, {"qx", k.qx}, {"qy", k.qy}};
            } else if constexpr (std::is_same_v<K, member_load::LinearlyVarying>) {
                return {{"start", k.start},       {"end", k.end},
                        {"qx_start", k.qx_start}, {"qy_start", k.qy_start},
                        {"qx_end", k.qx_end},     {"qy_end", k.qy_end}};
            } else if constexpr (std::is_same_v<K, member_load::ConcentratedForce>) {
                return {{"position", k.position}, {"fx", k.fx}, {"fy", k.fy}};
            } else if constexpr (std::is_same_v<K, member_load::Thermal>) {
                return {{"delta_t_uniform", k.delta_t_uniform},
                        {"delta_t_gradient", k.delta_t_gradient}};
            } else {
                // Stops the build when a new load kind has no branch here, instead of reading it
                // as a moment.
                static_assert(std::is_same_v<K, member_load::ConcentratedMoment>);
                return {{"position", k.position}, {"mz", k.mz}};
            }
        },
        kind);
}

bool load_fits_on(const MemberLoadKind& kind, double length) {
    return std::visit(
        [length](const auto& k) {
            using K = std::decay_t<decltype(k)>;
            if constexpr (std::is_same_v<K, member_load::PartialUniform> ||
                          std::is_same_v<K, member_load::LinearlyVarying>) {
                return span_fits(k.start, k.end, length);
            } else if constexpr (std::is_same_v<K, member_load::ConcentratedForce> ||
                                 std::is_same_v<K, member_load::ConcentratedMoment>) {
                return point_fits(k.position, length);
            } else {
                // A new kind with positions would land here and be accepted untested, so it needs
                // a branch above.
                return true;
            }
        },
        kind);
}

}  // namespace qv::validation
