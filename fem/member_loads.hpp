#pragma once
// Loads along a member as piecewise polynomials of the member coordinate.
//
// Member axes: x from the start node (0) to the end node (L), y is x turned by +90°.
// Positions are distances in m from the start node; moments are counter-clockwise positive.

#include <array>
#include <cstddef>
#include <expected>
#include <map>
#include <span>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "core/model/ids.hpp"
#include "fem/errors.hpp"
#include "fem/polynomial.hpp"

namespace qv {

// One load on one member, in member axes.
struct LoadPiece {
    // Intensities in N/m at start and end (m), linear in between.
    struct Distributed {
        double start = 0.0;
        double end = 0.0;
        double qx_start = 0.0;
        double qx_end = 0.0;
        double qy_start = 0.0;
        double qy_end = 0.0;
        friend bool operator==(const Distributed&, const Distributed&) = default;
    };
    struct PointForce {
        double position = 0.0;  // m
        double fx = 0.0;        // N
        double fy = 0.0;        // N
        friend bool operator==(const PointForce&, const PointForce&) = default;
    };
    struct Thermal {
        double strain = 0.0;     // free axial thermal strain, elongation positive
        double curvature = 0.0;  // free thermal curvature, 1/m
        friend bool operator==(const Thermal&, const Thermal&) = default;
    };
    struct PointMoment {
        double position = 0.0;  // m
        double mz = 0.0;        // N·m, counter-clockwise positive
        friend bool operator==(const PointMoment&, const PointMoment&) = default;
    };

    using Detail = std::variant<Distributed, PointForce, Thermal, PointMoment>;
    Detail detail;

    template <class T>
    requires std::is_constructible_v<Detail, T> LoadPiece(T d) : detail(std::move(d)) {}

    template <class T>
    const T* get_if() const {
        return std::get_if<T>(&detail);
    }

    friend bool operator==(const LoadPiece&, const LoadPiece&) = default;
};

// The integrated loads of one member. The three polynomials share their segments, one per
// pair of consecutive breakpoints, with coefficients in powers of t = x − segment start:
// three for axial and transverse, four for moment. A point load belongs to the segment that
// starts at its breakpoint; one at the end node enters only the totals and moment_end.
struct MemberLoadIntegral {
    PiecewisePolynomial axial;       // N_load(x): Σ fx placed at or before x + ∫₀ˣ qx
    PiecewisePolynomial transverse;  // V_load(x): the same for fy and qy
    PiecewisePolynomial moment;      // M_load(x) = ∫₀ˣ V_load − Σ mz placed at or before x
    double length = 0.0;             // L, m
    double total_fx = 0.0;           // N
    double total_fy = 0.0;           // N
    double moment_end = 0.0;         // M_load at the end node, incl. a point moment there (N·m)
    double thermal_strain = 0.0;     // Σ strain of the thermal pieces
    double thermal_curvature = 0.0;  // Σ curvature of the thermal pieces, 1/m

    friend bool operator==(const MemberLoadIntegral&, const MemberLoadIntegral&) = default;
};

// The pieces of every loaded member, ascending by member id, in load-list order.
using GroupedElementLoads = std::map<MemberId, std::vector<LoadPiece>>;

struct ElementData;
struct ElementEndForces;

namespace member_loads {

// Ascending breakpoints: 0, the positions strictly inside (L·1e-12, L·(1 − 1e-12)) with
// those closer than L·1e-12 to the previous one merged, and L.
std::vector<double> breakpoints(std::span<const LoadPiece> pieces, double length);

struct LinearIntensity {
    std::array<double, 2> qx;  // [c0, c1] in powers of (x − a)
    std::array<double, 2> qy;
};

// The summed distributed intensity of every piece that strictly covers the probe b,
// written about the origin a.
LinearIntensity linear_intensity_at(std::span<const LoadPiece> pieces, double a, double b);

// Integrates the pieces over a member of the given length. Pure; depends only on the
// pieces, their order and the length.
MemberLoadIntegral integrate_loads(std::span<const LoadPiece> pieces, double length);

// integrate_loads of no pieces, which depends on the length alone: kept for the last few
// distinct lengths (bit for bit), as loops over many unloaded members of few lengths ask for it.
class UnloadedIntegrals {
public:
    const MemberLoadIntegral& of(double length);

private:
    static constexpr std::size_t kSize = 8;
    std::vector<std::pair<double, MemberLoadIntegral>> cache_;
};

// Whether two lists hold the same kinds of piece with the same bits in every value (so that
// they integrate to the same bits; 0 and −0 differ).
bool same_bits(std::span<const LoadPiece> a, std::span<const LoadPiece> b);

// The mean over the member of the internal axial force −F_xA − N_load(x) (N, tension
// positive), F_xA being the start axial end force of the element's first record in
// end_forces. Fails with NotFound when no record is the element's, and with
// Element/NonFiniteAxialForce when the mean is not finite.
std::expected<double, FemError> mean_axial_force(const ElementData& element,
                                                 std::span<const ElementEndForces> end_forces,
                                                 const GroupedElementLoads& loads);

}  // namespace member_loads
}  // namespace qv
