#pragma once
// Case results from the engine's raw solution: node displacements, support reactions, member end
// forces, internal-force diagrams and deflection curves.

#include "analysis/results.hpp"

#include <expected>
#include <map>
#include <span>
#include <vector>

namespace qv {
class Model;
class StaticProblem;
struct CaseSolution;
struct ElementData;
struct FemError;
}  // namespace qv

namespace qv::analysis {

std::map<NodeId, NodeDisplacement> node_displacements(const CaseSolution& solution);
std::map<NodeId, NodeReaction> support_reactions(const CaseSolution& solution);

struct MemberResults {
    std::map<MemberId, MemberEndForces> end_forces;
    std::map<MemberId, MemberDiagrams> diagrams;
    std::map<MemberId, MemberDeflection> deflections;
};

// One entry per element; NotFound names a member whose recovery record or end nodes are missing.
std::expected<MemberResults, FemError> member_results(const Model& model,
                                                      std::span<const ElementData> elements,
                                                      const CaseSolution& solution);

// Stiffness data of an element's deflection: EA, EI and the shear flexibility s = 1/(G·A_s).
struct DeflectionStiffness {
    double ea = 0.0;
    double ei = 0.0;
    double shear_flexibility = 0.0;
    bool axial_only = false;
};

// u(x) = u_i + ∫(N/EA + εT); v straight for an axial-only element, else θ = θ_i + ∫(M/EI + κT) and
// v = v_i + ∫(θ − s·V).
struct LocalCurves {
    PiecewisePolynomial u;
    PiecewisePolynomial v;
};
LocalCurves integrate_deflection(const MemberDiagrams& diagrams, const DeflectionStiffness& stiffness,
                                 double thermal_strain, double thermal_curvature,
                                 const std::array<double, 6>& end_displacements);
// integrate_deflection's v alone.
PiecewisePolynomial integrate_transverse_deflection(const MemberDiagrams& diagrams,
                                                    const DeflectionStiffness& stiffness,
                                                    double thermal_curvature,
                                                    const std::array<double, 6>& end_displacements);
// The same two into curves and v, with the rotation θ(x) built in `rotation`: the memory of
// each serves again, as when the curves of many members are built one after another.
void integrate_deflection_into(const MemberDiagrams& diagrams, const DeflectionStiffness& stiffness,
                               double thermal_strain, double thermal_curvature,
                               const std::array<double, 6>& end_displacements, PiecewisePolynomial& rotation,
                               LocalCurves& curves);
void integrate_transverse_deflection_into(const MemberDiagrams& diagrams,
                                          const DeflectionStiffness& stiffness, double thermal_curvature,
                                          const std::array<double, 6>& end_displacements,
                                          PiecewisePolynomial& rotation, PiecewisePolynomial& v);

// The whole record of one target: member results first (their failure is the only one), then
// displacements and reactions, the warnings, the model's revision and the check.
std::expected<CaseResults, FemError> build_case_results(const Model& model, const StaticProblem& problem,
                                                        const AnalysisTarget& target,
                                                        const CaseSolution& solution,
                                                        const EquilibriumCheck& check,
                                                        const std::vector<Diagnostic>& warnings);

}  // namespace qv::analysis
