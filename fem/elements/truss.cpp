/*
 * Forms the 4 × 4 stiffness of a straight bar in local axes from its current fields and rotates it
 * into global axes through congruence.
 */
#include "fem/elements/truss.hpp"

namespace qv {

Matrix4 TrussElement::local_stiffness() const {
    Matrix4 k;
    const double a = ea / length;
    k(0, 0) = a;
    k(2, 2) = a;
    k(0, 2) = -a;
    k(2, 0) = -a;
    // Without axial force rows and columns 1 and 3 stay zero, so the bar resists no transverse
    // motion.
    if (axial_force != 0.0) {
        const double g = axial_force / length;
        k(1, 1) = g;
        k(3, 3) = g;
        k(1, 3) = -g;
        k(3, 1) = -g;
    }
    return k;
}

Matrix4 TrussElement::transformation() const {
    Matrix4 t;
    for (std::size_t o : {0u, 2u}) {
        t(o, o) = cos;
        t(o, o + 1) = sin;
        t(o + 1, o) = -sin;
        t(o + 1, o + 1) = cos;
    }
    return t;
}

Matrix4 TrussElement::global_stiffness() const { return congruence(transformation(), local_stiffness()); }

}  // namespace qv
