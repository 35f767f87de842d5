#pragma once
// Plane truss element: axial stiffness, plus the geometric (string) terms of its axial force.

#include "fem/elements/small_matrix.hpp"

namespace qv {

// Local degrees of freedom in the order u1, v1, u2, v2 (axial and transverse at start, then end).
struct TrussElement {
    double length = 0.0;  // L, m (> 0)
    double cos = 1.0;     // direction cosines of local x in global axes
    double sin = 0.0;
    double ea = 0.0;           // EA, N
    double axial_force = 0.0;  // N, tension positive

    // EA/L axial terms; N/L transverse terms when N is not exactly 0.
    Matrix4 local_stiffness() const;
    // Block-diagonal (R, R) with R = [[cos, sin], [-sin, cos]]: local = T · global.
    Matrix4 transformation() const;
    // Tᵀ · k · T.
    Matrix4 global_stiffness() const;

    bool operator==(const TrussElement&) const = default;
};

}  // namespace qv
