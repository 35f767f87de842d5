#include "fem/elements/frame.hpp"

#include <cmath>

namespace qv {
namespace {

// congruence(t, k) for the transformation t of a frame element, without the products by its
// structural zeros. A finite factor times 0 is ±0, and adding ±0 leaves a sum that starts at +0
// unchanged (in rounding to nearest such a sum is never −0): where k and Tᵀ·k are finite the
// result is congruence's bit for bit, from a third of the products. Every entry of k and of Tᵀ·k
// meets a non-zero of T in some product here, so a result that is all finite says they are.
Matrix6 rotation_congruence(const Matrix6& t, const Matrix6& k) {
    Matrix6 left;  // Tᵀ·k
    for (const std::size_t o : {0u, 3u})
        for (std::size_t j = 0; j < 6; ++j) {
            left(o, j) = (0.0 + t(o, o) * k(o, j)) + t(o + 1, o) * k(o + 1, j);
            left(o + 1, j) = (0.0 + t(o, o + 1) * k(o, j)) + t(o + 1, o + 1) * k(o + 1, j);
            left(o + 2, j) = 0.0 + t(o + 2, o + 2) * k(o + 2, j);
        }
    Matrix6 out;
    for (std::size_t i = 0; i < 6; ++i)
        for (const std::size_t o : {0u, 3u}) {
            out(i, o) = (0.0 + left(i, o) * t(o, o)) + left(i, o + 1) * t(o + 1, o);
            out(i, o + 1) = (0.0 + left(i, o) * t(o, o + 1)) + left(i, o + 1) * t(o + 1, o + 1);
            out(i, o + 2) = 0.0 + left(i, o + 2) * t(o + 2, o + 2);
        }
    double probe = 0.0;  // NaN when an entry is not finite
    for (double v : out.data) probe += v - v;
    return probe == 0.0 ? out : congruence(t, k);
}

// Fills the symmetric local pattern shared by k_E and k_G.
Matrix6 frame_pattern(double a, double vv, double vt, double tt, double tt_far) {
    Matrix6 k;
    k(0, 0) = a;
    k(0, 3) = -a;
    k(3, 0) = -a;
    k(3, 3) = a;
    k(1, 1) = vv;
    k(1, 2) = vt;
    k(1, 4) = -vv;
    k(1, 5) = vt;
    k(2, 1) = vt;
    k(2, 2) = tt;
    k(2, 4) = -vt;
    k(2, 5) = tt_far;
    k(4, 1) = -vv;
    k(4, 2) = -vt;
    k(4, 4) = vv;
    k(4, 5) = -vt;
    k(5, 1) = vt;
    k(5, 2) = tt_far;
    k(5, 4) = -vt;
    k(5, 5) = tt;
    return k;
}

double shear_parameter(double length, double shear_flexibility) {
    return 12.0 * shear_flexibility / (length * length);
}

}  // namespace

FrameGeometricTerms frame_geometric_terms(double length, double shear_flexibility, double n) {
    const double phi = shear_parameter(length, shear_flexibility);
    const double one_phi = 1.0 + phi;
    const double w = n / (one_phi * one_phi * 30.0 * length);
    const double l2 = length * length;
    return {
        .vv = (30.0 * phi * phi + 60.0 * phi + 36.0) * w,
        .vt = 3.0 * length * w,
        .tt = (4.0 + 5.0 * phi + 2.5 * phi * phi) * l2 * w,
        .tt_far = -(1.0 + 5.0 * phi + 2.5 * phi * phi) * l2 * w,
    };
}

Matrix6 FrameElement::elastic_stiffness() const {
    const double l = length;
    const double phi = shear_parameter(l, shear_flexibility);
    const double d = ei / (1.0 + phi);
    return frame_pattern(ea / l, 12.0 * d / (l * l * l), 6.0 * d / (l * l), (4.0 + phi) * d / l,
                         (2.0 - phi) * d / l);
}

Matrix6 FrameElement::geometric_stiffness(double n) const {
    if (n == 0.0) return {};
    const FrameGeometricTerms g = frame_geometric_terms(length, shear_flexibility, n);
    return frame_pattern(0.0, g.vv, g.vt, g.tt, g.tt_far);
}

Matrix6 FrameElement::local_stiffness() const {
    Matrix6 k = elastic_stiffness();
    if (axial_force != 0.0) {
        const Matrix6 g = geometric_stiffness(axial_force);
        for (std::size_t i = 0; i < k.data.size(); ++i) k.data[i] += g.data[i];
    }
    return k;
}

Matrix6 FrameElement::transformation() const {
    Matrix6 t;
    for (std::size_t o : {0u, 3u}) {
        t(o, o) = cos;
        t(o, o + 1) = sin;
        t(o + 1, o) = -sin;
        t(o + 1, o + 1) = cos;
        t(o + 2, o + 2) = 1.0;
    }
    return t;
}

std::expected<std::optional<Condensation>, ElementError> FrameElement::condensation() const {
    if (!releases.any()) return std::optional<Condensation>{};
    auto c = condense(local_stiffness(), release_flags(releases));
    if (!c) return std::unexpected(c.error());
    return std::optional<Condensation>{std::move(*c)};
}

Matrix6 FrameElement::condensed_local_stiffness() const {
    const auto c = condensation();
    if (!c || !c->has_value()) return local_stiffness();
    return condensed_stiffness(**c);
}

Matrix6 FrameElement::global_stiffness() const {
    return rotation_congruence(transformation(), condensed_local_stiffness());
}

Vector6 FrameElement::local_end_forces(const Vector6& global_displacements) const {
    return condensed_local_stiffness() * (transformation() * global_displacements);
}

std::expected<FrameElement, ElementError> FrameElement::with_releases(const EndReleases& new_releases) const {
    FrameElement e = *this;
    e.releases = new_releases;
    if (auto c = e.condensation(); !c) return std::unexpected(c.error());
    return e;
}

std::expected<FrameElement, ElementError> FrameElement::with_axial_force(double n) const {
    if (!std::isfinite(n)) return std::unexpected(ElementError{ElementError::NonFiniteAxialForce{n}});
    FrameElement e = *this;
    e.axial_force = n;
    auto c = e.condensation();
    if (c) return e;
    if (n != 0.0 && c.error().is<ElementError::ReleaseMechanism>())
        return std::unexpected(ElementError{ElementError::ReleasedStiffnessLost{n}});
    return std::unexpected(c.error());
}

}  // namespace qv
