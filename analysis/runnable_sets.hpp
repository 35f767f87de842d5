#pragma once
// What a Solve asks the analysis for.

#include "core/model/ids.hpp"

#include <vector>

namespace qv {
class Model;
}

namespace qv::analysis {

struct RunnableSets {
    std::vector<LoadCaseId> load_cases;           // the active ones, ascending
    std::vector<LoadCombinationId> combinations;  // all, ascending
    bool empty() const { return load_cases.empty() && combinations.empty(); }
};

RunnableSets runnable_sets(const Model& model);

}  // namespace qv::analysis
