#pragma once
// Elastic buckling results: critical load factors and mode shapes on the user's nodes and
// members, computed on the subdivided model.

#include "analysis/refine.hpp"
#include "analysis/results.hpp"
#include "core/validation/diagnostics.hpp"
#include "fem/errors.hpp"

#include <array>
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
    std::map<NodeId, analysis::NodeDisplacement> node_displacements;  // user's nodes only
    std::map<MemberId, analysis::MemberDeflection> member_deflections;  // every user member
    double relative_residual = 0.0;
};

struct BucklingResults {
    analysis::AnalysisTarget target;
    std::vector<BucklingMode> modes;  // ascending alpha_cr; empty without compression
    std::vector<Diagnostic> warnings;
    std::uint64_t model_revision = 0;  // of the user's model
    std::map<MemberId, double> member_axial_forces;  // N, tension positive, mean over the parts
    std::uint32_t parts_per_member = 0;
};

// Six end displacements per part in its own axes: start u, v, θ, end u, v, θ.
using PartEndDisplacements = std::map<MemberId, std::array<double, 6>>;

// The mode shape of one user member from its parts' end displacements: cubic Hermite curves
// per part (straight transverse curves for an axial bar), joined over the member. `problem` is
// the subdivided model's, giving each part's length. NotFound of the member (never of a part)
// when the member, its nodes, a part's displacements or a part's element are missing.
std::expected<analysis::MemberDeflection, FemError> mode_results(const Model& model, const StaticProblem& problem,
                                                                 MemberId member, std::span<const MemberId> parts,
                                                                 const PartEndDisplacements& ends);

// Per user member: the sum of its parts' reference axial forces (N) divided by its part count; a
// part without a force adds nothing but still counts.
std::map<MemberId, double> member_axial_forces(const refine::MemberPartMap& parts,
                                               std::span<const std::pair<MemberId, double>> part_forces);

}  // namespace qv::buckling
