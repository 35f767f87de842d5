#pragma once
// Member results of a second-order solution on the subdivided model, keyed by the user's
// members: every part's moment includes its axial force times its deflection from the chord
// (initial bow included), and the parts are joined along each member.

#include "analysis/case_results.hpp"
#include "analysis/refine.hpp"
#include "fem/errors.hpp"

#include <array>
#include <expected>
#include <span>

namespace qv {
class Model;
struct CaseSolution;
}  // namespace qv

namespace qv::second_order_members {

// What the second-order solver records of one part.
struct PartElement {
    MemberId member;
    double length = 0.0;              // m
    double ea = 0.0;                  // N
    double ei = 0.0;                  // N·m², 0 for a truss
    double ei_over_gas = 0.0;         // EI/(G·A_s), m²; 0 without shear deformation
    double axial_force = 0.0;         // N_e, N, tension positive
    std::array<double, 6> initial{};  // initial end displacements, member axes; zero for a truss
    bool truss = false;
};

// One entry per user member in each map. NotFound of a part without a recovery record; NotFound
// of the user member when one of its parts has no element, or the member or its nodes are
// missing from `user`.
std::expected<analysis::MemberResults, FemError> member_results(const Model& user,
                                                                const refine::MemberPartMap& parts,
                                                                std::span<const PartElement> elements,
                                                                const CaseSolution& solution);

}  // namespace qv::second_order_members
