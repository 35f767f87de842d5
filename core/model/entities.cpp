/*
 * Answers small questions about the model's records, computed anew from their current fields.
 * Nodes and members share custom_label_of, and display_name falls back to a letter and the id when
 * it yields nothing. Support::is_effective combines restrained_count and spring_summary.
 */
#include "core/model/entities.hpp"

#include "core/model/names.hpp"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

std::optional<std::string> custom_label_of(const std::optional<std::string>& label) {
    if (!label) {
        return std::nullopt;
    }
    const std::string_view trimmed = names::trim(*label);
    if (trimmed.empty()) {
        return std::nullopt;
    }
    return std::string(trimmed);
}

// A negative, infinite or NaN stiffness counts as no spring, so it cannot make a support
// effective.
bool is_spring(double k) { return std::isfinite(k) && k > 0.0; }

}  // namespace

std::optional<std::string> Node::custom_label() const { return custom_label_of(label); }

std::string Node::display_name() const {
    if (auto custom = custom_label()) {
        return std::move(*custom);
    }
    std::string name = "N";
    name += to_string(id);
    return name;
}

std::optional<std::string> Member::custom_label() const { return custom_label_of(label); }

std::string Member::display_name() const {
    if (auto custom = custom_label()) {
        return std::move(*custom);
    }
    std::string name = "M";
    name += to_string(id);
    return name;
}

bool EndReleases::any() const {
    return start.axial || start.shear || start.moment || end.axial || end.shear || end.moment;
}

bool EndReleases::is_pinned_pinned() const {
    // Compares all six flags: one further axial or shear release makes this false.
    return *this == EndReleases{{false, false, true}, {false, false, true}};
}

int Support::restrained_count() const {
    return static_cast<int>(ux) + static_cast<int>(uy) + static_cast<int>(rz);
}

bool Support::spring_summary() const { return is_spring(kx) || is_spring(ky) || is_spring(krz); }

bool Support::is_effective() const { return restrained_count() > 0 || spring_summary(); }

bool LoadCombination::includes_case(LoadCaseId case_id) const {
    return std::ranges::any_of(factors,
                               [&](const CombinationFactor& f) { return f.load_case_id == case_id; });
}

bool AnalysisSettings::is_default() const {
    // These numbers repeat the initialisers in AnalysisSettings. A default changed there must
    // change here too, or a freshly made object would no longer count as default.
    return order == AnalysisOrder::FirstOrder && max_iterations == 50 && displacement_tolerance == 1e-8 &&
           residual_tolerance == 1e-8 && member_subdivisions == 4;
}

}  // namespace qv
