#pragma once
// Geometric properties of section shapes (also built up from parts) and the stiffness of a
// section with its material or materials. Dimensions in m, areas m², second moments m⁴,
// moduli Pa, densities kg/m³. Nothing is cached: every call computes anew. Impossible or
// non-finite dimensions never fail; they give NaN, infinite or negative values (validation
// refuses such shapes before an analysis).

#include "core/model/entities.hpp"

#include <array>
#include <expected>
#include <optional>
#include <span>
#include <utility>
#include <variant>
#include <vector>

namespace qv {

class Model;

// Bounding box and centroid, measured from the lower-left corner of the box.
struct SectionExtents {
    double width = 0.0;
    double height = 0.0;
    double centroid_x = 0.0;
    double centroid_y = 0.0;
    friend bool operator==(const SectionExtents&, const SectionExtents&) = default;
};

// Two-axis quantities: index 0 belongs to bending about the horizontal axis (vertical shear),
// index 1 to bending about the vertical axis.
struct SectionProperties {
    std::optional<SectionExtents> extents;              // absent for Generic
    std::array<std::optional<double>, 2> shear_area{};  // absent for Generic
    double area = 0.0;
    // [0] = ∫(y − ȳ)² dA, [1] = ∫(x − x̄)² dA; Generic: [0] the given inertia, [1] NaN.
    std::array<double, 2> inertia{};
    friend bool operator==(const SectionProperties&, const SectionProperties&) = default;
};

// One element of the decomposition of a rolled shape; coordinates from the lower-left corner.
struct AreaPiece {
    double area = 0.0;
    double centroid_x = 0.0;
    double centroid_y = 0.0;
    double inertia_horizontal = 0.0;  // own, about its horizontal centroidal axis
    double inertia_vertical = 0.0;    // own, about its vertical centroidal axis
    friend bool operator==(const AreaPiece&, const AreaPiece&) = default;
};

// Key points of one quarter outline of a TaperedI, in axes through the section centre (x along
// the flange from the web centre line, y up from mid-height). The outline drawing builds its
// polygon from the same record.
struct TaperedIQuarter {
    double root_center_x = 0.0;
    double root_center_y = 0.0;
    double web_face_x = 0.0;      // half web thickness
    double web_face_end_y = 0.0;  // the web face ends at the height of the root-arc centre
    double root_tangent_x = 0.0;
    double root_tangent_y = 0.0;
    double toe_center_x = 0.0;
    double toe_center_y = 0.0;
    double toe_tangent_x = 0.0;
    double toe_tangent_y = 0.0;
    double tip_x = 0.0;      // half flange width
    double tip_end_y = 0.0;  // the flange tip starts at the height of the toe-arc centre
    double corner_x = 0.0;   // half flange width
    double corner_y = 0.0;   // half height
    double half_web = 0.0;   // half web thickness
    double root_radius = 0.0;
    double toe_radius = 0.0;

    // (π, θ1): the root arc runs from the web face to the root tangent point.
    std::pair<double, double> root_arc_angles() const;
    // (θ2, 0): the toe arc runs from the toe tangent point to the flange tip.
    std::pair<double, double> toe_arc_angles() const;

    friend bool operator==(const TaperedIQuarter&, const TaperedIQuarter&) = default;
};

namespace tapered_i {

struct Integrals {
    double area = 0.0;
    double inertia_horizontal = 0.0;
    double inertia_vertical = 0.0;
};

// The quarter outline of the shape.
TaperedIQuarter quarter(const shape::TaperedI& shape);
// Area and second moments of the whole section, from the quarter outline by Green's theorem
// with the 10-point Gauss–Legendre rule on every outline piece.
Integrals integrate_quarter(const TaperedIQuarter& quarter);

}  // namespace tapered_i

namespace section_thermal {

struct Homogeneous {
    double thermal_expansion = 0.0;  // 1/K, the material's
    std::optional<double> depth;     // m, in the bending plane; absent without extents
    friend bool operator==(const Homogeneous&, const Homogeneous&) = default;
};

// Free thermal response of a section whose parts have different materials.
struct Composite {
    bool has_zero_expansion = false;         // some part's coefficient is exactly 0
    double axial_strain_per_uniform = 0.0;   // 1/K
    double axial_strain_per_gradient = 0.0;  // 1/K
    double curvature_per_uniform = 0.0;      // 1/(K·m)
    double curvature_per_gradient = 0.0;     // 1/(K·m)
    friend bool operator==(const Composite&, const Composite&) = default;
};

}  // namespace section_thermal

using SectionThermal = std::variant<section_thermal::Homogeneous, section_thermal::Composite>;

struct SectionStiffness {
    std::optional<double> shear_stiffness;  // GA_s in N; absent without a shear area
    // m from the bottom fibre to the centroid (homogeneous) or the E·A-weighted neutral axis
    // (built up), in the bending plane as drawn; absent without extents.
    std::optional<double> centroid_height;
    SectionThermal thermal;
    double axial_stiffness = 0.0;    // EA, N
    double bending_stiffness = 0.0;  // EI, N·m²
    double mass_per_length = 0.0;    // kg/m
    friend bool operator==(const SectionStiffness&, const SectionStiffness&) = default;
};

namespace shape {

// Properties of any shape; BuiltUp goes through sections::built_up_properties.
SectionProperties properties(const SectionShape& shape);
// The decomposition of IProfile, Channel, AsymmetricI, TSection and Angle; absent otherwise.
std::optional<std::vector<AreaPiece>> area_pieces(const SectionShape& shape);
// The shape as a built-up part: absent for Generic (no geometry) and BuiltUp (no nesting).
std::optional<SectionShape> into_part_shape(SectionShape shape);

}  // namespace shape

// ----- Built-up sections ------------------------------------------------------------------------

// How sections::place_part puts a part against the others.
enum class PartPlacement : std::uint8_t { Top, Bottom, Left, Right, CenterHorizontally };

// An axis-aligned box in section coordinates.
struct SectionBounds {
    double min_x = 0.0;
    double min_y = 0.0;
    double max_x = 0.0;
    double max_y = 0.0;
    friend bool operator==(const SectionBounds&, const SectionBounds&) = default;
};

// One part of a composite stiffness computation, for the bending direction in question.
struct CompositePart {
    const Material* material = nullptr;  // never null
    double area = 0.0;                   // m²
    double centroid = 0.0;               // m, section coordinate in the bending direction
    double inertia = 0.0;                // m⁴, own, about its centroidal axis
    double shear_area = 0.0;             // m², NaN when the part has none
};

namespace sections {

// The part's box: offset ∓ half the placed size; all NaN when the placed shape has no extents.
SectionBounds part_extent(const SectionPart& part);
// The part's centroid in section coordinates; NaN without extents.
Vec2 part_anchor(const SectionPart& part);
// Box around all parts (NaN values ignored after the first part); absent for no parts.
std::optional<SectionBounds> parts_bounds(std::span<const SectionPart> parts);
// Properties of the whole stack; the parts' materials play no part. No parts: no extents,
// and area, inertias and both shear areas −0.0.
SectionProperties built_up_properties(std::span<const SectionPart> parts);
// Sets the offset of parts[index] against the box of the other parts; an index past the end
// does nothing.
void place_part(std::vector<SectionPart>& parts, std::size_t index, PartPlacement placement);
// Appends the part and places it on top.
void push_part(std::vector<SectionPart>& parts, SectionPart part);
// Transformed-section stiffness weighted by Young's modulus, with the thermal response of the
// mixed section. `bottom` is the coordinate of the bottom fibre, `depth` the section depth in
// the bending direction.
SectionStiffness composite_stiffness(std::span<const CompositePart> parts, double bottom, double depth);

}  // namespace sections

}  // namespace qv
