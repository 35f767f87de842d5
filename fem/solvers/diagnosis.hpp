#pragma once
// Which degrees of freedom move freely when a stiffness matrix is singular.

#include "fem/assembly/sparse.hpp"
#include "fem/errors.hpp"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace qv::solvers::diagnosis {

// Names the indices of k that take part in its (nearly) zero-stiffness modes. For an order up to
// max_size the dense eigen-decomposition of k is searched (near_zero_mode_dofs); above it, or
// when that finds nothing, the fallback index alone is named (when it lies inside k). localized
// is true when any index is named. Never fails. O(n^3) time and n^2 memory for n <= max_size.
// Precondition: k is square and symmetric with finite entries.
SingularityDiagnosis diagnose_singularity(const SparseMatrix& k, std::string_view reason,
                                          std::size_t max_size, std::size_t fallback);

// The union, ascending, over all modes whose eigenvalue is at most 1e-10 times the largest
// absolute eigenvalue (negative and NaN eigenvalues included), of the components of at least 0.3
// times the mode's largest absolute component. Empty optional when the decomposition does not
// converge. Precondition: d is square; only its lower triangle is read.
std::optional<std::vector<std::size_t>> near_zero_mode_dofs(const ColumnMajorMatrix& d);

}  // namespace qv::solvers::diagnosis
