#pragma once
// Elastic buckling results: critical load factors and mode shapes on the user's nodes and
// members, computed on the subdivided model.

#include "analysis/errors.hpp"
#include "analysis/refine.hpp"
#include "analysis/results.hpp"
#include "core/validation/diagnostics.hpp"
#include "fem/errors.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <map>
#include <span>
#include <utility>
#include <vector>

namespace qv {
class Model;
class StaticProblem;
}  // namespace qv

namespace qv::buckling {

// One mode; shapes are dimensionless (normalised over every node of the subdivided model, so the
// largest translation at the user's nodes may be below 1).
struct BucklingMode {
    double alpha_cr = 0.0;  // the reference loads times alpha_cr reach the elastic buckling load
    std::map<NodeId, analysis::NodeDisplacement> node_displacements;    // user's nodes only
    std::map<MemberId, analysis::MemberDeflection> member_deflections;  // every user member
    double relative_residual = 0.0;
};

struct BucklingResults {
    analysis::AnalysisTarget target;
    std::vector<BucklingMode> modes;  // ascending alpha_cr; empty without compression
    std::vector<Diagnostic> warnings;
    std::uint64_t model_revision = 0;                // of the user's model
    std::map<MemberId, double> member_axial_forces;  // N, tension positive, mean over the parts
    std::uint32_t parts_per_member = 0;
};

using RunResult = std::expected<BucklingResults, analysis::AnalysisError>;

// The elastic buckling run of one load case or combination: validates the model with the target
// as the only request, subdivides its bending members into the model's `member_subdivisions`
// parts, solves the reference state (a combination other than one term of factor exactly 1.0 is
// superposed from its terms' solutions), checks its equilibrium and finds at most `mode_count`
// modes, reported on the given model's nodes and members only. No member in compression is a
// success without modes. The model is only read; re-entrant, no shared state.
// Errors: ModelInvalid (every diagnostic of the check, e.g. FEM006 for a missing target),
// Subdivision, EquilibriumCheckFailed, and Fem, always with the target; an element error at a part
// names the given model's member.
RunResult run(const Model& model, const analysis::AnalysisTarget& target, std::size_t mode_count);

// The same run with the part count and the eigen-solver choice of the engine's solve
// (true: iterative) given; `parts` below 2 keeps every member whole.
RunResult run_with_settings(const Model& model, const analysis::AnalysisTarget& target,
                            std::size_t mode_count, std::uint32_t parts, bool lanczos);

// Six end displacements per part in its own axes: start u, v, θ, end u, v, θ.
using PartEndDisplacements = std::map<MemberId, std::array<double, 6>>;

// What the mode shape of one user member needs besides the displacements, found once for all
// modes: its place, axial-bar kind and the element (index in the problem's element order) and
// length of each part.
struct MemberShapeLayout {
    struct Part {
        MemberId id;
        std::size_t element = 0;
        double length = 0.0;  // m
    };
    MemberId member;
    Vec2 start;           // m
    double length = 0.0;  // m
    Vec2 direction;       // (cos, sin) of member x
    bool axial_only = false;
    std::vector<Part> parts;  // from the member start
};

// NotFound of the member when the member, its nodes or a part's element are missing, or when it
// has no parts.
std::expected<MemberShapeLayout, FemError> member_shape_layout(const Model& model,
                                                               const StaticProblem& problem, MemberId member,
                                                               std::span<const MemberId> parts);

// mode_results with the layout at hand: ends holds the end displacements of each part, in part
// order. Precondition: one entry per part of the layout.
analysis::MemberDeflection member_shape(const MemberShapeLayout& layout,
                                        std::span<const std::array<double, 6>* const> ends);

// The mode shape of one user member from its parts' end displacements: cubic Hermite curves
// per part (straight transverse curves for an axial bar), joined over the member. `problem` is
// the subdivided model's, giving each part's length. NotFound of the member (never of a part)
// when the member, its nodes, a part's displacements or a part's element are missing.
std::expected<analysis::MemberDeflection, FemError> mode_results(const Model& model,
                                                                 const StaticProblem& problem,
                                                                 MemberId member,
                                                                 std::span<const MemberId> parts,
                                                                 const PartEndDisplacements& ends);

// Per user member: the sum of its parts' reference axial forces (N) divided by its part count; a
// part without a force adds nothing but still counts.
std::map<MemberId, double> member_axial_forces(const refine::MemberPartMap& parts,
                                               std::span<const std::pair<MemberId, double>> part_forces);

}  // namespace qv::buckling
