/*
 * Works out the properties of a section built from parts, and the offsets that stack those parts.
 * placed_properties turns and mirrors the values of the bare shape; part_extent and part_anchor
 * then move its box and centroid into section coordinates. built_up_properties sums these as pure
 * geometry, while composite_stiffness weights areas and centroids given by the caller with the
 * material of each part. place_part and push_part set offsets from the same boxes. Missing extents
 * travel on as NaN instead of raising an error.
 */
#include "core/model/section_properties.hpp"
#include "core/numbers.hpp"

#include <cmath>
#include <limits>
#include <utility>

namespace qv {
namespace {

// Placed width and height of a part, NaN without extents.
std::pair<double, double> placed_size(const SectionProperties& placed) {
    if (!placed.extents) {
        return {kNaN, kNaN};
    }
    return {placed.extents->width, placed.extents->height};
}

// Widens the box by another one; NaN candidates leave the box as it is.
void widen(SectionBounds& box, const SectionBounds& other) {
    // std::fmin and std::fmax return the other operand when one is NaN, so a box that began as NaN
    // also takes over the first real extent.
    box.min_x = std::fmin(box.min_x, other.min_x);
    box.min_y = std::fmin(box.min_y, other.min_y);
    box.max_x = std::fmax(box.max_x, other.max_x);
    box.max_y = std::fmax(box.max_y, other.max_y);
}

// Box of all parts except the one at `skip`.
std::optional<SectionBounds> bounds_without(std::span<const SectionPart> parts, std::size_t skip) {
    std::optional<SectionBounds> box;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i == skip) {
            continue;
        }
        const SectionBounds extent = sections::part_extent(parts[i]);
        if (!box) {
            box = extent;
        } else {
            widen(*box, extent);
        }
    }
    return box;
}

}  // namespace

SectionProperties SectionPart::placed_properties() const {
    SectionProperties props = shape::properties(shape);
    if (rotated_90) {
        std::swap(props.inertia[0], props.inertia[1]);
        std::swap(props.shear_area[0], props.shear_area[1]);
        if (props.extents) {
            const SectionExtents e = *props.extents;
            // A box 100 wide and 200 high with its centroid at (30, 80) becomes 200 wide and 100
            // high with the centroid at (200 - 80, 30) = (120, 30).
            props.extents = SectionExtents{e.height, e.width, e.height - e.centroid_y, e.centroid_x};
        }
    }
    // Must follow the turn, because the flips mirror the turned box. A mirror image keeps its area
    // and inertias, so just the centroid distances change.
    if (props.extents) {
        if (flipped_y) {
            props.extents->centroid_y = props.extents->height - props.extents->centroid_y;
        }
        if (flipped_x) {
            props.extents->centroid_x = props.extents->width - props.extents->centroid_x;
        }
    }
    return props;
}

namespace sections {

SectionBounds part_extent(const SectionPart& part) {
    const auto [w, h] = placed_size(part.placed_properties());
    return {part.offset_x - w / 2.0, part.offset_y - h / 2.0, part.offset_x + w / 2.0,
            part.offset_y + h / 2.0};
}

Vec2 part_anchor(const SectionPart& part) {
    const SectionProperties placed = part.placed_properties();
    if (!placed.extents) {
        return {kNaN, kNaN};
    }
    const SectionExtents& e = *placed.extents;
    // Lower left corner of the box plus the centroid distances: at offset_y 0, a height of 100 and
    // a centroid_y of 30 give -20.
    return {part.offset_x - e.width / 2.0 + e.centroid_x, part.offset_y - e.height / 2.0 + e.centroid_y};
}

std::optional<SectionBounds> parts_bounds(std::span<const SectionPart> parts) {
    // One past the end matches no index, so no part is skipped; an empty list gives no box.
    return bounds_without(parts, parts.size());
}

SectionProperties built_up_properties(std::span<const SectionPart> parts) {
    struct Placed {
        SectionProperties props;
        Vec2 anchor;
    };
    std::vector<Placed> placed;
    placed.reserve(parts.size());
    for (const SectionPart& part : parts) {
        placed.push_back({part.placed_properties(), part_anchor(part)});
    }

    // Sums start at -0.0 because adding it changes no value, not even the sign of a zero, whereas
    // 0.0 + -0.0 gives 0.0.
    double area = -0.0;
    double first_x = -0.0;
    double first_y = -0.0;
    for (const Placed& p : placed) {
        area += p.props.area;
        first_x += p.props.area * p.anchor.x;
        first_y += p.props.area * p.anchor.y;
    }
    // Zero over zero without parts, hence NaN. A part without extents has a NaN anchor and makes
    // both centroid coordinates NaN, and the inertias with them.
    const double x_bar = first_x / area;
    const double y_bar = first_y / area;

    SectionProperties result;
    result.area = area;
    result.inertia = {-0.0, -0.0};
    // Gives both optionals a value, which the loop below needs before it dereferences them.
    result.shear_area = {-0.0, -0.0};
    for (const Placed& p : placed) {
        const double dy = p.anchor.y - y_bar;
        const double dx = p.anchor.x - x_bar;
        // Parallel axis theorem: two parts of area 2 and inertia 1 at heights 0 and 4 have y_bar 2
        // and give 2 * (4 * 2 + 1) = 18.
        result.inertia[0] += dy * dy * p.props.area + p.props.inertia[0];
        result.inertia[1] += dx * dx * p.props.area + p.props.inertia[1];
        for (std::size_t k = 0; k < 2; ++k) {
            *result.shear_area[k] += p.props.shear_area[k].value_or(kNaN);
        }
    }
    if (const auto bounds = parts_bounds(parts)) {
        result.extents = SectionExtents{bounds->max_x - bounds->min_x, bounds->max_y - bounds->min_y,
                                        x_bar - bounds->min_x, y_bar - bounds->min_y};
    }
    return result;
}

void place_part(std::vector<SectionPart>& parts, std::size_t index, PartPlacement placement) {
    if (index >= parts.size()) {
        return;
    }
    SectionPart& part = parts[index];
    const auto [w, h] = placed_size(part.placed_properties());
    // The part's own box is left out, so its previous offset has no influence on the new one. A
    // part that stands alone goes to the origin whatever the placement.
    const auto others = bounds_without(parts, index);
    if (!others) {
        part.offset_x = 0.0;
        part.offset_y = 0.0;
        return;
    }
    const double centre_x = (others->min_x + others->max_x) / 2.0;
    const double centre_y = (others->min_y + others->max_y) / 2.0;
    switch (placement) {
        case PartPlacement::Top:
            part.offset_x = centre_x;
            // Boxes touch without a gap: above others that end at 200, a part 20 high gets its
            // centre at 210.
            part.offset_y = others->max_y + h / 2.0;
            break;
        case PartPlacement::Bottom:
            part.offset_x = centre_x;
            part.offset_y = others->min_y - h / 2.0;
            break;
        case PartPlacement::Left:
            part.offset_x = others->min_x - w / 2.0;
            part.offset_y = centre_y;
            break;
        case PartPlacement::Right:
            part.offset_x = others->max_x + w / 2.0;
            part.offset_y = centre_y;
            break;
        // offset_y keeps its value here, unlike in the other placements.
        case PartPlacement::CenterHorizontally: part.offset_x = centre_x; break;
    }
}

void push_part(std::vector<SectionPart>& parts, SectionPart part) {
    // Appended first because place_part works on a stored index; it then overwrites both offsets
    // the part came with.
    parts.push_back(std::move(part));
    place_part(parts, parts.size() - 1, PartPlacement::Top);
}

SectionStiffness composite_stiffness(std::span<const CompositePart> parts, double bottom, double depth) {
    double ea = -0.0;
    double ea_y = -0.0;
    double mass = -0.0;
    double shear = -0.0;
    bool zero_expansion = false;
    for (const CompositePart& p : parts) {
        const Material& m = *p.material;
        ea += m.young_modulus * p.area;
        ea_y += m.young_modulus * p.area * p.centroid;
        mass += m.density * p.area;
        // The shear modulus is E / (2 (1 + ν)): 210 GPa and 0.3 give about 80.8 GPa.
        shear += m.young_modulus / ((m.poisson_ratio + 1.0) * 2.0) * p.shear_area;
        zero_expansion = zero_expansion || m.thermal_expansion == 0.0;
    }
    // Centroid weighted by stiffness: equal areas at heights 0 and 4 with moduli 1 and 3 give 3,
    // not 2. The second loop measures from it, so the sums need two passes.
    const double y0 = parts.empty() ? kNaN : ea_y / ea;

    double ei = -0.0;
    double s0 = -0.0;
    double s1 = -0.0;
    double s2 = -0.0;
    for (const CompositePart& p : parts) {
        const Material& m = *p.material;
        const double d = p.centroid - y0;
        const double own = d * d * p.area + p.inertia;
        const double e_alpha = m.young_modulus * m.thermal_expansion;
        ei += m.young_modulus * own;
        s0 += e_alpha * p.area;
        // Cancels out, up to rounding, when the parts share one expansion coefficient, because y0
        // balances E * A * d. A uniform temperature change then causes no curvature.
        s1 += e_alpha * p.area * d;
        s2 += e_alpha * own;
    }

    SectionStiffness result;
    result.axial_stiffness = ea;
    result.bending_stiffness = ei;
    result.shear_stiffness = shear;
    result.mass_per_length = mass;
    result.centroid_height = y0 - bottom;
    // With one coefficient α for the whole section, s0 / ea reduces to α and
    // curvature_per_gradient to -α / depth: 1.2e-5 and a depth of 0.3 give -4e-5.
    result.thermal = section_thermal::Composite{
        .has_zero_expansion = zero_expansion,
        .axial_strain_per_uniform = s0 / ea,
        .axial_strain_per_gradient = (s1 / depth) / ea,
        .curvature_per_uniform = -depth * (s1 / depth) / ei,
        .curvature_per_gradient = -(s2 / depth) / ei,
    };
    return result;
}

}  // namespace sections
}  // namespace qv
