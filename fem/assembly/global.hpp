#pragma once
// The global load vector of one load case.

#include <expected>
#include <span>
#include <vector>

#include "core/model/ids.hpp"
#include "fem/assembly/element_loads.hpp"
#include "fem/errors.hpp"

namespace qv {

class Model;
struct DofMap;
struct ElementData;

struct CaseLoadVector {
    std::vector<double> f;                   // one entry per dof of the map, global axes (N, N·m)
    std::vector<ElementLoad> element_loads;  // the element load records of the case
};

namespace global {

// Nodal loads of the case (ascending id), then the equivalent nodal loads of its member loads
// and self-weight. Pure: the model and the elements are only read.
std::expected<CaseLoadVector, FemError> load_vector(const Model& model, LoadCaseId load_case,
                                                    std::span<const ElementData> elements, const DofMap& map);

}  // namespace global
}  // namespace qv
