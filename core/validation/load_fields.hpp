#pragma once
// The named numeric fields of a member load and whether its positions lie on a member, as the
// load checks need them.

#include <string_view>
#include <utility>
#include <vector>

#include "core/model/entities.hpp"

namespace qv::validation {

// (field name, value) pairs in field order: "qx", "qy" for a uniform load; "start", "end", "qx",
// "qy"; "start", "end", "qx_start", "qy_start", "qx_end", "qy_end"; "position", "fx", "fy";
// "delta_t_uniform", "delta_t_gradient"; "position", "mz".
std::vector<std::pair<std::string_view, double>> load_components(const MemberLoadKind& kind);

// Whether the load's positions lie on a member of length `length` (m, not negative), with a
// tolerance of 1e-9 m. Uniform and thermal loads always fit; a NaN position never does.
bool load_fits_on(const MemberLoadKind& kind, double length);

}  // namespace qv::validation
