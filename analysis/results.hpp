#pragma once
// The results of one solved load case or load combination, as the analysis runs build them and
// every view, drawing and report reads them. SI units; member axes: x from the start node to the
// end node, y turned +90°. N is positive in tension, M positive when it stretches the fibre on the
// member's negative-y side (sagging for a member drawn left to right), V = dM/dx.

#include "core/model/entities.hpp"
#include "core/model/ids.hpp"
#include "core/validation/diagnostics.hpp"
#include "fem/polynomial.hpp"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qv::analysis {

// What a result or an error belongs to: a load case or a load combination.
struct AnalysisTarget {
    enum class Kind : std::uint8_t { LoadCase, Combination };
    Kind kind = Kind::LoadCase;
    std::uint64_t id = 0;

    static AnalysisTarget load_case(LoadCaseId id) { return {Kind::LoadCase, id.value}; }
    static AnalysisTarget combination(LoadCombinationId id) { return {Kind::Combination, id.value}; }

    EntityRef entity() const;
    // "load case {}" or "load combination {}".
    std::string display() const;

    friend bool operator==(const AnalysisTarget&, const AnalysisTarget&) = default;
};

// The global equilibrium check of one solution.
struct EquilibriumCheck {
    Vec2 reference_point;          // m
    Vec2 residual_force;           // N, applied forces plus reactions
    double residual_moment = 0.0;  // N·m about the reference point
    double second_order_moment = 0.0;
    double moment_scale = 0.0;  // N·m
    double relative_force = 0.0;
    double relative_moment = 0.0;
    double algebraic_residual = 0.0;
    double tolerance = 1e-8;

    // The relative force, relative moment and algebraic residual are each finite and not greater
    // than the tolerance.
    bool passed() const;
};

// Global displacement of a node; a component is absent when the node has no such degree of freedom.
struct NodeDisplacement {
    std::optional<double> ux;  // m
    std::optional<double> uy;  // m
    std::optional<double> rz;  // rad
};

// Support reaction on the structure, global axes; present components only.
struct NodeReaction {
    std::optional<double> fx;  // N
    std::optional<double> fy;  // N
    std::optional<double> mz;  // N·m
};

struct MemberEndForces {
    // Member-end actions on the member in member axes.
    double start_fx = 0, start_fy = 0, start_mz = 0, end_fx = 0, end_fy = 0, end_mz = 0;
    // The same in the diagram sign convention.
    double n_start = 0, v_start = 0, m_start = 0, n_end = 0, v_end = 0, m_end = 0;
};

struct MemberDiagrams {
    PiecewisePolynomial axial;   // N(x)
    PiecewisePolynomial shear;   // V(x)
    PiecewisePolynomial moment;  // M(x)
    double length = 0.0;         // m
};

// One sample of a deformed member.
struct DeflectionStation {
    Vec2 point;         // undeformed position, global, m
    Vec2 displacement;  // global displacement, m
    double x = 0.0;     // distance from the member start, m
};

struct MemberDeflection {
    PiecewisePolynomial u;                      // displacement along member x, m
    PiecewisePolynomial v;                      // displacement along member y, m
    Vec2 start;                                 // global start node position, m
    double length = 0.0;                        // m, finite and not negative
    Vec2 direction;                             // (cos, sin) of member x
    std::array<double, 6> end_displacements{};  // start u, v, θ, end u, v, θ (member axes)
    bool axial_only = false;

    // (u, v) at x clamped to [0, L]; NaN where a curve has no segment (and for a NaN x).
    std::pair<double, double> local_displacement_at(double x) const;
    // (ux, uy) in global axes.
    Vec2 global_displacement_at(double x) const;
    // max(n, 1) + 1 stations from 0 to exactly L.
    std::vector<DeflectionStation> sample(std::uint32_t n) const;
    // The distance of station i of sample(n) for n > 0: i·L/n, and exactly L at i = n.
    double station(std::uint32_t i, std::uint32_t n) const {
        return i == n ? length : (static_cast<double>(i) * length) / static_cast<double>(n);
    }
};

// MemberDeflection::global_displacement_at of one member at stations x in [0, length]: a curve of
// one segment over the whole member is evaluated without the segment search, the others through
// the record; the same values. The record must outlive it.
class StationDisplacements {
public:
    explicit StationDisplacements(const MemberDeflection& deflection);
    Vec2 at(double x) const;

private:
    const MemberDeflection* deflection_;
    const PolynomialSegment* u_;  // none where the record's lookup is taken
    const PolynomialSegment* v_;
};

// Convergence of a second-order solution.
struct SecondOrderSummary {
    double displacement_change = 0.0;
    double residual = 0.0;
    std::uint32_t iterations = 0;
    std::uint32_t parts_per_member = 0;
};

struct CaseResults {
    AnalysisTarget target;
    std::optional<SecondOrderSummary> second_order;
    std::vector<Diagnostic> warnings;
    std::uint64_t model_revision = 0;
    std::map<NodeId, NodeDisplacement> node_displacements;
    std::map<NodeId, NodeReaction> support_reactions;
    std::map<MemberId, MemberEndForces> member_end_forces;
    std::map<MemberId, MemberDiagrams> member_diagrams;
    std::map<MemberId, MemberDeflection> member_deflections;
    EquilibriumCheck equilibrium;
    AnalysisOrder order = AnalysisOrder::FirstOrder;
};

struct AnalysisResults {
    std::map<LoadCaseId, CaseResults> load_cases;
    std::map<LoadCombinationId, CaseResults> combinations;
};

}  // namespace qv::analysis
