/*
 * Builds the load vector of one load case over the dofs of a map. Nodal loads are summed first,
 * then member loads and self-weight are added as equivalent nodal loads. The first error ends the
 * work, and the partly filled vector is dropped.
 */
#include "fem/assembly/global.hpp"

#include <cmath>

#include "core/model/model.hpp"
#include "fem/constraints/partition.hpp"
#include "fem/elements/element_data.hpp"

namespace qv::global {

std::expected<CaseLoadVector, FemError> load_vector(const Model& model, LoadCaseId load_case,
                                                    std::span<const ElementData> elements,
                                                    const DofMap& map) {
    if (!model.load_case_by_id(load_case))
        return std::unexpected(FemError::NotFound{EntityRef::of(load_case)});
    CaseLoadVector out;
    out.f.assign(map.size(), 0.0);

    for (const auto& [id, load] : model.nodal_loads()) {
        if (load.load_case_id != load_case) continue;
        if (!std::isfinite(load.fx) || !std::isfinite(load.fy) || !std::isfinite(load.mz))
            return std::unexpected(FemError::NonFiniteNodalLoad{id});
        const std::pair<Dof, double> components[] = {
            {Dof::Ux, load.fx}, {Dof::Uy, load.fy}, {Dof::Rz, load.mz}};
        for (const auto& [dof, value] : components) {
            // Skipped before the lookup, so a load with mz = 0 is accepted on a node without an Rz
            // dof, while a nonzero mz there is an error.
            if (value == 0.0) continue;
            const DofRef ref{load.node_id, dof};
            const auto g = map.find(ref);
            if (!g) return std::unexpected(FemError::NodalLoadOnMissingDof{id, ref});
            out.f[*g] += value;
        }
    }

    auto records = element_loads::case_loads(model, load_case, elements);
    if (!records) return std::unexpected(records.error());
    if (auto r = element_loads::add_equivalent_nodal_loads(out.f, elements, *records, map); !r)
        return std::unexpected(r.error());
    // Moved only now, since the step above still reads the records.
    out.element_loads = std::move(*records);
    return out;
}

}  // namespace qv::global
