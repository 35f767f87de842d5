/*
 * Gathers what can be solved; a combination is listed even when load cases it refers to are
 * inactive.
 */
#include "analysis/runnable_sets.hpp"

#include "core/model/model.hpp"

namespace qv::analysis {

RunnableSets runnable_sets(const Model& model) {
    RunnableSets sets;
    for (const auto& [id, load_case] : model.load_cases())
        if (load_case.active) sets.load_cases.push_back(id);
    for (const auto& [id, combination] : model.load_combinations()) sets.combinations.push_back(id);
    return sets;
}

}  // namespace qv::analysis
