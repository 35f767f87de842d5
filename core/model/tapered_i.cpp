/*
 * Computes the area and both second moments of area of an I-section with sloping inner flange
 * faces from one quarter of its outline. quarter turns the dimensions into arc centres, tangent
 * points and corners; integrate_quarter then walks them as lines and arcs while Boundary sums the
 * contour integrals. The quarter is bounded by the section's two symmetry axes, so four times its
 * sums give the whole section without shifting axes.
 */
#include "core/model/section_properties.hpp"

#include <array>
#include <cmath>
#include <numbers>

namespace qv {
namespace {

// 10-point Gauss–Legendre rule on [−1, 1], nodes ascending.
constexpr std::array<double, 10> kNodes = {
    -0.9739065285171717200779640, -0.8650633666889845107320967, -0.6794095682990244062343274,
    -0.4333953941292471907992659, -0.1488743389816312108848260, 0.1488743389816312108848260,
    0.4333953941292471907992659,  0.6794095682990244062343274,  0.8650633666889845107320967,
    0.9739065285171717200779640,
};
// Each weight belongs to the node at the same index. They sum to 2, the length of [−1, 1], so a
// parameter running over [0, 1] needs them halved.
constexpr std::array<double, 10> kWeights = {
    0.0666713443086881375935688, 0.1494513491505805931457763, 0.2190863625159820439955349,
    0.2692667193099963550912269, 0.2955242247147528701738930, 0.2955242247147528701738930,
    0.2692667193099963550912269, 0.2190863625159820439955349, 0.1494513491505805931457763,
    0.0666713443086881375935688,
};

// Boundary integrals ∮ x dy, ∮ x·y² dy and ∮ x³/3 dy (Green's theorem: area, ∫y² dA, ∫x² dA).
struct Boundary {
    double area = 0.0;
    double inertia_horizontal = 0.0;
    double inertia_vertical = 0.0;

    void add(double x, double y, double dy_weighted) {
        area += x * dy_weighted;
        inertia_horizontal += x * (y * y) * dy_weighted;
        inertia_vertical += x * x * x / 3.0 * dy_weighted;
    }

    // On a straight edge the integrands are at most cubic in u, which the 10-point rule integrates
    // exactly up to rounding. A horizontal edge has dy = 0 and adds nothing.
    void line(double x0, double y0, double x1, double y1) {
        const double dy = y1 - y0;
        for (std::size_t k = 0; k < kNodes.size(); ++k) {
            const double u = (1.0 + kNodes[k]) / 2.0;
            const double w = kWeights[k] / 2.0;
            add(x0 + u * (x1 - x0), y0 + u * (y1 - y0), dy * w);
        }
    }

    // dy is radius·cos φ dφ, hence the cosine in the last argument. The sign of span carries the
    // direction: phi1 below phi0 runs clockwise. A zero radius adds nothing, whatever the angles.
    void arc(double cx, double cy, double radius, double phi0, double phi1) {
        const double span = phi1 - phi0;
        for (std::size_t k = 0; k < kNodes.size(); ++k) {
            const double u = (1.0 + kNodes[k]) / 2.0;
            const double w = kWeights[k] / 2.0;
            const double phi = phi0 + u * span;
            const double c = std::cos(phi);
            add(cx + radius * c, cy + radius * std::sin(phi), radius * c * span * w);
        }
    }
};

}  // namespace

// Falls from π, at the web face, to the tangent point on the flange; with zero slope that end is
// π/2.
std::pair<double, double> TaperedIQuarter::root_arc_angles() const {
    return {std::numbers::pi, std::atan2(root_tangent_y - root_center_y, root_tangent_x - root_center_x)};
}

// Rises from the tangent point to 0, at the flange tip; with zero slope it starts at −π/2.
std::pair<double, double> TaperedIQuarter::toe_arc_angles() const {
    return {std::atan2(toe_tangent_y - toe_center_y, toe_tangent_x - toe_center_x), 0.0};
}

namespace tapered_i {

TaperedIQuarter quarter(const shape::TaperedI& s) {
    const double h = s.height, b = s.flange_width, tw = s.web_thickness, tf = s.flange_thickness;
    const double r1 = s.root_radius, r2 = s.toe_radius, slope = s.flange_slope;

    // Inner flange face y = c0 + slope·x, t_f thick at x = b/4; n is its unit normal pointing
    // into the web side.
    const double c0 = h / 2.0 - tf - slope * b / 4.0;
    const double k = std::sqrt(slope * slope + 1.0);
    const double nx = slope / k;
    const double ny = -1.0 / k;

    const double x1 = tw / 2.0 + r1;
    // A perpendicular distance r from the sloped face is r·k measured vertically. The root centre
    // lies below the face, outside the material, and the toe centre above it, inside the flange;
    // so the root's tangent point is reached against n and the toe's along n.
    const double y1 = c0 + slope * x1 - r1 * k;
    const double x2 = b / 2.0 - r2;
    const double y2 = c0 + slope * x2 + r2 * k;

    TaperedIQuarter q;
    q.root_center_x = x1;
    q.root_center_y = y1;
    q.web_face_x = tw / 2.0;
    q.web_face_end_y = y1;
    q.root_tangent_x = x1 - r1 * nx;
    q.root_tangent_y = y1 - r1 * ny;
    q.toe_center_x = x2;
    q.toe_center_y = y2;
    q.toe_tangent_x = x2 + r2 * nx;
    q.toe_tangent_y = y2 + r2 * ny;
    q.tip_x = b / 2.0;
    q.tip_end_y = y2;
    q.corner_x = b / 2.0;
    q.corner_y = h / 2.0;
    q.half_web = tw / 2.0;
    q.root_radius = r1;
    q.toe_radius = r2;
    return q;
}

Integrals integrate_quarter(const TaperedIQuarter& q) {
    Boundary sum;
    // The closed quarter outline, counter-clockwise.
    sum.line(0.0, 0.0, q.half_web, 0.0);
    sum.line(q.web_face_x, 0.0, q.web_face_x, q.web_face_end_y);
    const auto [root_start, root_end] = q.root_arc_angles();
    sum.arc(q.root_center_x, q.root_center_y, q.root_radius, root_start, root_end);
    sum.line(q.root_tangent_x, q.root_tangent_y, q.toe_tangent_x, q.toe_tangent_y);
    const auto [toe_start, toe_end] = q.toe_arc_angles();
    sum.arc(q.toe_center_x, q.toe_center_y, q.toe_radius, toe_start, toe_end);
    sum.line(q.tip_x, q.tip_end_y, q.corner_x, q.corner_y);
    sum.line(q.corner_x, q.corner_y, 0.0, q.corner_y);
    sum.line(0.0, q.corner_y, 0.0, 0.0);
    return {4.0 * sum.area, 4.0 * sum.inertia_horizontal, 4.0 * sum.inertia_vertical};
}

}  // namespace tapered_i
}  // namespace qv
