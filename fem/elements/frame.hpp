#pragma once
// Plane frame element (Euler-Bernoulli or Timoshenko) with end releases.
//
// Local degrees of freedom, in this order: 0 u1, 1 v1, 2 θ1, 3 u2, 4 v2, 5 θ2 (axial,
// transverse and rotation at the start, then at the end). End forces use the same order
// (N1, V1, M1, N2, V2, M2) and act on the element. The release flags map one to one onto
// these indices: start axial, shear, moment, end axial, shear, moment.

#include <expected>
#include <optional>

#include "core/model/entities.hpp"
#include "fem/elements/releases.hpp"
#include "fem/elements/small_matrix.hpp"
#include "fem/errors.hpp"

namespace qv {

struct MemberLoadIntegral;

// Geometric (P-δ) coefficients of a frame element under axial force N.
struct FrameGeometricTerms {
    double vv = 0.0;      // gvv
    double vt = 0.0;      // gvt
    double tt = 0.0;      // gtt
    double tt_far = 0.0;  // gtt′ (coupling of the two end rotations)
};

// Coefficients for length L (m), shear flexibility s (m²) and axial force N (N).
FrameGeometricTerms frame_geometric_terms(double length, double shear_flexibility, double axial_force);

struct FrameElement {
    double length = 0.0;  // L, m (> 0)
    double cos = 1.0;     // direction cosines of local x in global axes
    double sin = 0.0;
    double ea = 0.0;                  // EA, N
    double ei = 0.0;                  // EI, N·m²
    double shear_flexibility = 0.0;   // EI / GA_s in m² (Timoshenko); 0 for Euler-Bernoulli
    double axial_force = 0.0;         // N, tension positive
    Vector6 initial_displacements{};  // bow offsets at the ends, local order; only enter fixed-end forces
    EndReleases releases{};

    // k_E: the elastic part of the local stiffness.
    Matrix6 elastic_stiffness() const;
    // k_G(N): the geometric part for axial force N (zero matrix when N is exactly 0).
    Matrix6 geometric_stiffness(double axial_force) const;
    // k = k_E + k_G(N) with the element's own N, without condensation.
    Matrix6 local_stiffness() const;
    // Block-diagonal (R, 1, R, 1): local = T · global.
    Matrix6 transformation() const;

    // Nothing when no release is set; the condensation of the released indices; or
    // ElementError::ReleaseMechanism when they have no positive definite stiffness of their own.
    std::expected<std::optional<Condensation>, ElementError> condensation() const;
    // k* in local axes: released rows and columns are zero, symmetrised. Falls back to the
    // unreleased k when there is nothing to condense or the condensation fails.
    Matrix6 condensed_local_stiffness() const;
    // Tᵀ · k* · T.
    Matrix6 global_stiffness() const;
    // k* · (T · u) for global end displacements (start Ux, Uy, Rz, end Ux, Uy, Rz).
    Vector6 local_end_forces(const Vector6& global_displacements) const;

    // A copy with the releases set, or ReleaseMechanism. The element itself is not changed.
    std::expected<FrameElement, ElementError> with_releases(const EndReleases& releases) const;
    // A copy with axial force N: NonFiniteAxialForce, or ReleasedStiffnessLost when the
    // released ends are stable only without N.
    std::expected<FrameElement, ElementError> with_axial_force(double axial_force) const;

    // End forces with both ends held under the member loads, releases ignored.
    Vector6 fixed_end_forces(const MemberLoadIntegral& loads) const;
    // The same with released ends free: zero in every released direction.
    Vector6 condensed_fixed_end_forces(const MemberLoadIntegral& loads) const;
    // T · u, with the element's own displacements at released indices.
    Vector6 local_end_displacements(const Vector6& global_displacements,
                                    const MemberLoadIntegral& loads) const;

    bool operator==(const FrameElement&) const = default;
};

}  // namespace qv
