#pragma once
// The global equilibrium check of a linear solution: the applied loads of the load case or
// combination, recomputed from the model, must balance the solution's support reactions.

#include "analysis/results.hpp"
#include "core/model/entities.hpp"

#include <optional>
#include <span>

namespace qv {
class Model;
struct CaseSolution;
}  // namespace qv

namespace qv::analysis {

// A load case with its factor; a load case alone is (id, 1.0).
struct LoadTerm {
    LoadCaseId load_case;
    double factor = 1.0;
};

// Running sums about a reference point.
struct ResultantSums {
    Vec2 reference;
    double fx = 0.0, fy = 0.0, m = 0.0;  // N, N, N·m
    double abs_force = 0.0;              // Σ|F|, N
    double abs_moment = 0.0;             // Σ|M|, N·m
};

struct BoundingBox2 {
    Vec2 min;
    Vec2 max;
};

// The box of the nodes that carry degrees of freedom in the solution; none when no such node is
// found or a found node has a non-finite coordinate.
std::optional<BoundingBox2> solution_bounding_box(const Model& model, const CaseSolution& solution);

// Never fails: what cannot be evaluated turns the affected sums into NaN, failing the check.
EquilibriumCheck check_equilibrium(const Model& model, std::span<const LoadTerm> terms,
                                   const CaseSolution& solution);

}  // namespace qv::analysis
