#pragma once
// What a second-order run sets up on the refined model before solving: the combined load case of
// a combination, the equivalent loads of a sway imperfection and the initial bow of the parts;
// and how its errors and warnings are reported on the user's members.

#include "analysis/errors.hpp"
#include "analysis/refine.hpp"
#include "analysis/results.hpp"
#include "core/model/model.hpp"
#include "core/validation/diagnostics.hpp"
#include "fem/errors.hpp"

#include <array>
#include <expected>
#include <map>
#include <optional>

namespace qv::analysis {

// Initial end displacements of one part in member axes: start u, v, θ, end u, v, θ (m, m, rad).
using ElementImperfection = std::array<double, 6>;
using ImperfectionMap = std::map<MemberId, ElementImperfection>;

// Rotations above this (rad) leave the moderate-rotation range of second-order theory.
inline constexpr double kRotationLimit = 0.1;

// Adds to `refined` the load case "{name} (combined)" (id next_load_case_id) holding every nodal
// and member load of every term's case times the term's factor, the factored support
// displacements and gravity of the self-weight terms; active, no sway imperfection.
// Error: the combination or a term's case is missing, or an add is refused.
std::expected<LoadCaseId, ModelError> combination_load_case(Model& refined, LoadCombinationId combination);

// Adds the equivalent horizontal loads of the sway imperfection phi (rad) to load case `c`:
// −phi × the vertical component of every nodal load and member load of c (global axes, same
// kind and position), and turns c's gravity to (gx − phi·gy, gy). Nothing when phi is 0.
std::expected<void, ModelError> add_sway_imperfection(Model& refined, LoadCaseId c, double phi);

// The half-sine bow e0·sin(πx/L) of every bending member with a non-zero bow imperfection,
// sampled at the ends of each of its parts. Error: a member length that cannot be computed, or
// a member missing from the part map (NotFound).
std::expected<ImperfectionMap, ModelError> bow_imperfections(const Model& user,
                                                             const refine::MemberPartMap& parts);

// The user's member holding the part: the first entry of the map, in ascending id, whose part
// list holds it; the part itself when none does.
MemberId user_member(const refine::MemberPartMap& parts, MemberId part);

// The nodes that the subdivision put inside the user's members, each with its member and its
// distance from the member's start node.
std::map<NodeId, FemError::InnerNode> inner_nodes(const refine::SubdividedModel& refined);

// AnalysisError::Fem for the target; an element error and a loss of positive definiteness at a
// part are reported at the user's member, a singular stiffness's dofs of inner nodes at their
// member and position.
AnalysisError second_order_error(const AnalysisTarget& target, const refine::SubdividedModel& refined,
                                 FemError error);

// The FEM105 warning at the member when the rotation (rad) is strictly above kRotationLimit.
std::optional<Diagnostic> large_rotation_warning(double rotation, MemberId member);

}  // namespace qv::analysis
