/*
 * Decides whether dimensions and material numbers are usable and words an objection as a phrase.
 * `shape::check_dimensions` picks the rule by shape type and sends built-up shapes to
 * `sections::check_parts`, which calls it back for the shape of each part. `Section::validate`
 * puts its own checks around it: the numbers of a Generic shape before, the computed area and
 * inertia after. These stop at the first problem, while `Material::validate` gathers all it finds.
 */
#include "core/validation/property_checks.hpp"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "core/model/section_properties.hpp"
#include "core/validation/message.hpp"

namespace qv {
namespace {

using validation::detail::cat;
using validation::detail::is_not_negative;
using validation::detail::is_positive;

template <class... T>
bool all_positive(T... values) {
    return (is_positive(values) && ...);
}

std::optional<std::string> check_profile(double h, double b, double tw, double tf, double r, double k) {
    const auto label = [&] {
        return cat("profile h = ", h, " m, b = ", b, " m, t_w = ", tw, " m, t_f = ", tf, " m, r = ", r, " m");
    };
    // Comes before the fit test because comparisons with NaN are false, so a NaN dimension would
    // pass that test.
    if (!all_positive(h, b, tw, tf) || !is_not_negative(r)) {
        return cat(label(), "; dimensions must be finite and positive, r finite and not negative");
    }
    // The depth must exceed two flanges and two fillets, which leaves some straight web, whereas
    // the width may equal its limit.
    if (h <= 2.0 * (tf + r) || b < tw + k * r) {
        return cat(label(), "; the flanges, web and fillets do not fit in the outline");
    }
    return std::nullopt;
}

std::optional<std::string> check_tapered(const shape::TaperedI& s) {
    const double h = s.height, b = s.flange_width, tw = s.web_thickness, tf = s.flange_thickness;
    const double r1 = s.root_radius, r2 = s.toe_radius, slope = s.flange_slope;
    const std::string label = cat("tapered I h = ", h, " m, b = ", b, " m, t_w = ", tw, " m, t_f = ", tf,
                                  " m, r1 = ", r1, " m, r2 = ", r2, " m, slope = ", slope);
    if (!all_positive(h, b, tw, tf) || !is_not_negative(r1) || !is_not_negative(r2) ||
        !is_not_negative(slope)) {
        return cat(label,
                   "; dimensions must be finite and positive, radii and slope finite and not "
                   "negative");
    }
    // Turns a distance perpendicular to the sloping flange face into a vertical one.
    const double u = std::sqrt(slope * slope + 1.0);
    // Height above mid-depth at which the inner flange face meets the web centre line.
    const double c = h / 2.0 - tf - slope * b / 4.0;
    // The inner flange face is the line y = c + slope·x, with x measured from the web centre line,
    // and t_f is the thickness at x = b/4. The last three tests require that the toe circle's
    // centre is not above the outer face, that the root circle's centre is not below mid-depth,
    // and that the root fillet meets the face no further out than the toe rounding does. For h =
    // 0.2, b = 0.1, t_f = 0.011 and slope 0.14, c = 0.1 - 0.011 - 0.0035 = 0.0855.
    const bool fits = tw < b && slope < 1.0 && h / 2.0 >= r2 * u + slope * (b / 2.0 - r2) + c &&
                      (tw / 2.0 + r1) * slope + c - r1 * u >= 0.0 &&
                      b / 2.0 - r2 + r2 * slope / u >= tw / 2.0 + r1 - r1 * slope / u;
    if (!fits) {
        return cat(label,
                   "; the flanges, web and fillets do not fit in the outline (the slope must "
                   "stay below 1)");
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> shape::check_dimensions(const SectionShape& shape) {
    return std::visit(
        [](const auto& s) -> std::optional<std::string> {
            using S = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<S, shape::Rectangular>) {
                if (all_positive(s.width, s.height)) return std::nullopt;
                return cat("width ", s.width, " m and height ", s.height,
                           " m; both must be finite and positive");
            } else if constexpr (std::is_same_v<S, shape::Circular>) {
                if (is_positive(s.diameter)) return std::nullopt;
                return cat("diameter ", s.diameter, " m; it must be finite and positive");
            } else if constexpr (std::is_same_v<S, shape::Generic>) {
                return std::nullopt;
            } else if constexpr (std::is_same_v<S, shape::IProfile>) {
                return check_profile(s.height, s.flange_width, s.web_thickness, s.flange_thickness,
                                     s.root_radius, 2.0);
            } else if constexpr (std::is_same_v<S, shape::Channel>) {
                return check_profile(s.height, s.flange_width, s.web_thickness, s.flange_thickness,
                                     s.root_radius, 1.0);
            } else if constexpr (std::is_same_v<S, shape::TaperedI>) {
                return check_tapered(s);
            } else if constexpr (std::is_same_v<S, shape::AsymmetricI>) {
                // The web may be as wide as the narrower flange, but the flanges must leave some
                // depth between them: thicknesses 0.02 and 0.03 need h above 0.05.
                if (all_positive(s.height, s.top_flange_width, s.top_flange_thickness, s.bottom_flange_width,
                                 s.bottom_flange_thickness, s.web_thickness) &&
                    s.height > s.top_flange_thickness + s.bottom_flange_thickness &&
                    s.web_thickness <= std::min(s.top_flange_width, s.bottom_flange_width)) {
                    return std::nullopt;
                }
                return cat("plate girder h = ", s.height, " m, top flange ", s.top_flange_width, " × ",
                           s.top_flange_thickness, " m, bottom flange ", s.bottom_flange_width, " × ",
                           s.bottom_flange_thickness, " m, t_w = ", s.web_thickness,
                           " m; dimensions must be positive, the flanges thinner than h together "
                           "and the web no wider than either flange");
            } else if constexpr (std::is_same_v<S, shape::TSection>) {
                if (all_positive(s.height, s.flange_width, s.web_thickness, s.flange_thickness) &&
                    s.flange_thickness < s.height && s.web_thickness <= s.flange_width) {
                    return std::nullopt;
                }
                return cat("T section h = ", s.height, " m, b = ", s.flange_width,
                           " m, t_w = ", s.web_thickness, " m, t_f = ", s.flange_thickness,
                           " m; dimensions must be positive with t_f < h and t_w ≤ b");
            } else if constexpr (std::is_same_v<S, shape::Angle>) {
                // The fillet must end before the tip of the shorter leg: t = 0.01 and r = 0.012
                // need both legs longer than 0.022.
                if (all_positive(s.height, s.width, s.thickness) && is_not_negative(s.root_radius) &&
                    s.thickness + s.root_radius < std::min(s.height, s.width)) {
                    return std::nullopt;
                }
                return cat("angle h = ", s.height, " m, b = ", s.width, " m, t = ", s.thickness,
                           " m, r = ", s.root_radius,
                           " m; dimensions must be positive (r not negative) with t + r below "
                           "both legs");
            } else if constexpr (std::is_same_v<S, shape::HollowRectangular>) {
                // Strict, so that an opening remains: a 0.1 by 0.05 section with t = 0.025 is
                // refused, since 2t equals the shorter side.
                if (all_positive(s.width, s.height, s.thickness) &&
                    2.0 * s.thickness < std::min(s.width, s.height)) {
                    return std::nullopt;
                }
                return cat("hollow section b = ", s.width, " m, h = ", s.height, " m, t = ", s.thickness,
                           " m; dimensions must be positive with 2t below both sides");
            } else if constexpr (std::is_same_v<S, shape::HollowCircular>) {
                if (all_positive(s.diameter, s.thickness) && s.diameter > 2.0 * s.thickness) {
                    return std::nullopt;
                }
                return cat("tube D = ", s.diameter, " m, t = ", s.thickness,
                           " m; dimensions must be positive with 2t < D");
            } else {
                // A shape type added to the variant without a branch above lands here and stops
                // the build.
                static_assert(std::is_same_v<S, shape::BuiltUp>);
                return sections::check_parts(s.parts);
            }
        },
        shape);
}

std::optional<std::string> sections::check_parts(std::span<const SectionPart> parts) {
    if (parts.empty()) return "a built-up section with no parts";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const SectionPart& part = parts[i];
        std::string name = cat("part ", i + 1);
        if (part.label) name = cat(name, " (", *part.label, ")");
        if (!std::isfinite(part.offset_x) || !std::isfinite(part.offset_y)) {
            return cat(name, " with offset (", part.offset_x, ", ", part.offset_y,
                       ") m; offsets must be finite");
        }
        if (auto problem = shape::check_dimensions(part.shape)) return cat(name, ": ", *problem);
    }
    return std::nullopt;
}

std::vector<std::string> Material::validate() const {
    std::vector<std::string> problems;
    if (!is_positive(young_modulus)) {
        problems.push_back(cat("Young's modulus E = ", young_modulus, " Pa; it must be finite and positive"));
    }
    // Both bounds are excluded because isotropic elasticity divides by zero there: the shear
    // modulus E / (2(1 + ν)) at -1, the bulk modulus E / (3(1 - 2ν)) at 0.5.
    if (!std::isfinite(poisson_ratio) || !(poisson_ratio > -1.0 && poisson_ratio < 0.5)) {
        problems.push_back(cat("Poisson's ratio ν = ", poisson_ratio, "; it must lie in (-1, 0.5)"));
    }
    if (!is_not_negative(density)) {
        problems.push_back(cat("density ρ = ", density, " kg/m³; it must be finite and not negative"));
    }
    if (!is_not_negative(thermal_expansion)) {
        problems.push_back(
            cat("thermal expansion α = ", thermal_expansion, " 1/K; it must be finite and not negative"));
    }
    return problems;
}

std::optional<std::string> Section::validate() const {
    const auto* generic = std::get_if<shape::Generic>(&shape);
    if (generic) {
        if (!is_positive(generic->area)) {
            return cat("area A = ", generic->area, " m²; it must be finite and positive");
        }
        // Zero inertia is accepted because axial bars can do without it; `check_sections` reports
        // the frame members that cannot.
        if (!is_not_negative(generic->inertia)) {
            return cat("inertia I = ", generic->inertia, " m⁴; it must be finite and not negative");
        }
        if (rotated_90) return "a generic section has no geometry to rotate";
    }
    if (auto problem = shape::check_dimensions(shape)) return problem;

    const SectionProperties props = shape::properties(shape);
    // Usable dimensions can still give unusable results: a rectangle of 1e200 m by 1e200 m has an
    // area beyond the range of double.
    if (!is_positive(props.area)) {
        return cat("computed area A = ", props.area, " m²; it must be finite and positive");
    }
    // Only the inertia for the section's actual orientation is judged, with index 1 for a rotated
    // shape as in `ModelIndex::section_facts`.
    const double inertia = props.inertia[rotated_90 && !generic ? 1 : 0];
    if (!is_not_negative(inertia)) {
        return cat("computed inertia I = ", inertia, " m⁴; it must be finite and not negative");
    }
    return std::nullopt;
}

// Looks at rotation and dimensions alone. An unrotated Generic shape passes whatever its area and
// inertia, which `validate` examines.
std::optional<std::string> Section::check_rotatable() const {
    if (rotated_90 && std::holds_alternative<shape::Generic>(shape)) {
        return "a generic section has no geometry to rotate";
    }
    return shape::check_dimensions(shape);
}

}  // namespace qv
