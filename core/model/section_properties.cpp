/*
 * Computes area, centroid, second moments and shear areas for each section shape and turns them
 * into member stiffness. A visitor picks the properties_of overload for the shape held. Shapes
 * made of rectangles and root fillets go through a list of pieces summed with the parallel axis
 * theorem; the others use closed formulas, an outline integral, given values or the built-up sum.
 * Section's accessors then read index 0 or 1 of the result, depending on the quarter turn.
 * Built-up sections can also be evaluated with a material per part, which needs the model to look
 * the materials up.
 */
#include "core/model/section_properties.hpp"

#include "core/model/model.hpp"
#include "core/numbers.hpp"

#include <cmath>
#include <limits>
#include <numbers>

namespace qv {
namespace {

using std::numbers::pi;

constexpr double kFiveSixths = 0.8333333333333334;

// Fits only shapes whose centroid is the middle of their box; lopsided shapes get their extents
// from from_pieces.
SectionExtents box(double width, double height) { return {width, height, width / 2.0, height / 2.0}; }

// The suffix _h stands for bending about the horizontal axis, index 0 of both arrays. The braces
// fill SectionProperties by position, so they must follow its field order.
SectionProperties closed_form(double area, double inertia_h, double inertia_v, SectionExtents extents,
                              double shear_h, double shear_v) {
    return {extents, {shear_h, shear_v}, area, {inertia_h, inertia_v}};
}

// p is the side along x and q the side along y. A plate of 100 by 10 mm gets 100·10³/12 ≈ 8333 mm⁴
// about the horizontal axis and 10·100³/12 ≈ 833333 mm⁴ about the vertical one.
AreaPiece rectangle(double p, double q, double x, double y) {
    const double area = p * q;
    return {area, x, y, p * (q * q * q) / 12.0, q * (p * p * p) / 12.0};
}

// Spandrel between two perpendicular faces and the quarter circle of radius r tangent to both;
// (x, y) is its centroid.
AreaPiece fillet(double r, double x, double y) {
    // A sharp corner still yields a piece, of zero area, so the lists keep their length and the
    // sums are unaffected.
    if (r == 0.0) {
        return {0.0, x, y, 0.0, 0.0};
    }
    const double area = (1.0 - pi / 4.0) * (r * r);
    // About 0.2234·r. The callers place the piece with fillet_offset, so both expressions must
    // stay equal.
    const double w = r * (10.0 - 3.0 * pi) / (12.0 - 3.0 * pi);
    const double r4 = r * r * r * r;
    const double quarter_disc = pi * (r * r) / 4.0;
    const double c = 4.0 * r / (3.0 * pi);
    // Worked out about one face: the r by r square gives r⁴/3, less the quarter disc, which is
    // shifted from its straight edge to its own centroid (minus c² times area) and from there to
    // the face (plus (r − c)² times area). The last term moves the remainder to its own centroid,
    // leaving about 0.0075·r⁴. The piece is symmetric about its diagonal, so one value serves both
    // axes.
    const double inertia = r4 / 3.0 -
                           (pi * r4 / 16.0 - c * c * quarter_disc + quarter_disc * ((r - c) * (r - c))) -
                           area * (w * w);
    return {area, x, y, inertia, inertia};
}

// Distance of a fillet centroid from each of its two faces.
double fillet_offset(double r) { return r * (10.0 - 3.0 * pi) / (12.0 - 3.0 * pi); }

// Area, centroid and inertias of a list of pieces; shear areas are filled in by the caller.
SectionProperties from_pieces(const std::vector<AreaPiece>& pieces, double width, double height) {
    // Negative zero is the neutral start of a floating-point sum: starting from +0.0 would turn a
    // total of −0.0 into +0.0.
    double area = -0.0;
    double first_x = -0.0;
    double first_y = -0.0;
    for (const AreaPiece& p : pieces) {
        area += p.area;
        first_x += p.area * p.centroid_x;
        first_y += p.area * p.centroid_y;
    }
    // The centroid must be final before the second loop can measure distances from it. If the
    // pieces all have zero area this is 0/0, and the NaN carries on into the inertias.
    const double x_bar = first_x / area;
    const double y_bar = first_y / area;
    double inertia_h = -0.0;
    double inertia_v = -0.0;
    for (const AreaPiece& p : pieces) {
        const double dy = p.centroid_y - y_bar;
        const double dx = p.centroid_x - x_bar;
        inertia_h += dy * dy * p.area + p.inertia_horizontal;
        inertia_v += dx * dx * p.area + p.inertia_vertical;
    }
    SectionProperties props;
    props.extents = SectionExtents{width, height, x_bar, y_bar};
    props.area = area;
    props.inertia = {inertia_h, inertia_v};
    return props;
}

// The larger of two values, NaN when either is NaN.
double larger_or_nan(double a, double b) {
    // Without this test a NaN in a would make the comparison false and return b, hiding a bad
    // dimension behind a plausible number.
    if (std::isnan(a) || std::isnan(b)) {
        return kNaN;
    }
    return a > b ? a : b;
}

// Shear areas shared by the rolled I shapes.
void set_i_shear_areas(SectionProperties& props, double h, double b, double tw, double tf, double r) {
    const double a = props.area;
    const double web = (h - 2.0 * tf) * tw;
    // Vertical shear takes the area without the flanges, plus the flange strip above the web and
    // its fillets, but at least the clear web. For h 200, b 100, tw 5.6, tf 8.5, r 12 mm: 2848 −
    // 1700 + 29.6·8.5 ≈ 1400 mm², against a web of 183·5.6 ≈ 1025 mm².
    props.shear_area = {larger_or_nan(a - 2.0 * b * tf + (tw + 2.0 * r) * tf, web), a - web};
}

// The web runs only between the flanges, so no area counts twice. Each fillet centroid lies w out
// from a web face and w in from a flange face.
std::vector<AreaPiece> pieces_of(const shape::IProfile& s) {
    const double h = s.height, b = s.flange_width, tw = s.web_thickness, tf = s.flange_thickness;
    const double r = s.root_radius;
    const double w = fillet_offset(r);
    return {
        rectangle(b, tf, b / 2.0, tf / 2.0),           rectangle(b, tf, b / 2.0, h - tf / 2.0),
        rectangle(tw, h - 2.0 * tf, b / 2.0, h / 2.0), fillet(r, b / 2.0 - tw / 2.0 - w, tf + w),
        fillet(r, b / 2.0 - tw / 2.0 - w, h - tf - w), fillet(r, b / 2.0 + tw / 2.0 + w, tf + w),
        fillet(r, b / 2.0 + tw / 2.0 + w, h - tf - w),
    };
}

// The back of the web is x = 0 and the flange width includes the web, so there are fillets on one
// side only and the centroid is pulled towards the web.
std::vector<AreaPiece> pieces_of(const shape::Channel& s) {
    const double h = s.height, b = s.flange_width, tw = s.web_thickness, tf = s.flange_thickness;
    const double r = s.root_radius;
    const double w = fillet_offset(r);
    return {
        rectangle(b, tf, b / 2.0, tf / 2.0),
        rectangle(b, tf, b / 2.0, h - tf / 2.0),
        rectangle(tw, h - 2.0 * tf, tw / 2.0, h / 2.0),
        fillet(r, tw + w, tf + w),
        fillet(r, tw + w, h - tf - w),
    };
}

std::vector<AreaPiece> pieces_of(const shape::AsymmetricI& s) {
    const double h = s.height, tw = s.web_thickness;
    const double bt = s.top_flange_width, tt = s.top_flange_thickness;
    const double bb = s.bottom_flange_width, tb = s.bottom_flange_thickness;
    // The wider flange sets the common centre line, which keeps the narrower one inside the box.
    // fmax ignores a NaN width, but that flange's own area still carries it into the sums.
    const double xc = std::fmax(bt, bb) / 2.0;
    const double web = h - tt - tb;
    return {
        rectangle(bb, tb, xc, tb / 2.0),
        rectangle(bt, tt, xc, h - tt / 2.0),
        rectangle(tw, web, xc, tb + web / 2.0),
    };
}

// The flange is at the top. With h and b 100 mm and both thicknesses 10 mm, the centroid is
// (1000·95 + 900·45)/1900 ≈ 71.3 mm above the bottom.
std::vector<AreaPiece> pieces_of(const shape::TSection& s) {
    const double h = s.height, b = s.flange_width, tw = s.web_thickness, tf = s.flange_thickness;
    return {
        rectangle(b, tf, b / 2.0, h - tf / 2.0),
        rectangle(tw, h - tf, b / 2.0, (h - tf) / 2.0),
    };
}

// The upright leg takes the corner square and the other leg starts at x = t, so the corner counts
// once. The resulting inertias are about axes parallel to the legs, not the principal axes.
std::vector<AreaPiece> pieces_of(const shape::Angle& s) {
    const double h = s.height, b = s.width, t = s.thickness;
    const double w = fillet_offset(s.root_radius);
    return {
        rectangle(t, h, t / 2.0, h / 2.0),
        rectangle(b - t, t, t + (b - t) / 2.0, t / 2.0),
        fillet(s.root_radius, t + w, t + w),
    };
}

SectionProperties properties_of(const shape::Rectangular& s) {
    const double b = s.width, h = s.height;
    const double a = b * h;
    return closed_form(a, b * (h * h * h) / 12.0, h * (b * b * b) / 12.0, box(b, h), kFiveSixths * a,
                       kFiveSixths * a);
}

SectionProperties properties_of(const shape::Circular& s) {
    const double d = s.diameter;
    const double a = pi * (d * d) / 4.0;
    const double i = pi * (d * d * d * d) / 64.0;
    return closed_form(a, i, i, box(d, d), 0.9 * a, 0.9 * a);
}

SectionProperties properties_of(const shape::Generic& s) {
    SectionProperties props;
    props.area = s.area;
    // Only one inertia is given, so a turned Generic section gets NaN for its bending inertia and
    // stiffness.
    props.inertia = {s.inertia, kNaN};
    return props;
}

SectionProperties properties_of(const shape::IProfile& s) {
    SectionProperties props = from_pieces(pieces_of(s), s.flange_width, s.height);
    set_i_shear_areas(props, s.height, s.flange_width, s.web_thickness, s.flange_thickness, s.root_radius);
    return props;
}

SectionProperties properties_of(const shape::TaperedI& s) {
    // The outline is measured from the section centre, which symmetry makes the centroid, so the
    // integrals need no parallel axis shift.
    const tapered_i::Integrals totals = tapered_i::integrate_quarter(tapered_i::quarter(s));
    SectionProperties props;
    props.extents = box(s.flange_width, s.height);
    props.area = totals.area;
    props.inertia = {totals.inertia_horizontal, totals.inertia_vertical};
    set_i_shear_areas(props, s.height, s.flange_width, s.web_thickness, s.flange_thickness, s.root_radius);
    return props;
}

SectionProperties properties_of(const shape::Channel& s) {
    SectionProperties props = from_pieces(pieces_of(s), s.flange_width, s.height);
    const double h = s.height, tw = s.web_thickness, tf = s.flange_thickness, r = s.root_radius;
    // The vertical shear expression below does not contain b, so a NaN or infinite flange width
    // would go unnoticed there; testing the area, which does depend on b, passes it on.
    const double a = props.area;
    // Equals A − 2·b·t_f + (t_w + r)·t_f for the decomposition, written without A.
    const double shear_h = std::isfinite(a) ? (h - tf) * tw + tf * r + (2.0 - pi / 2.0) * (r * r) : a;
    props.shear_area = {shear_h, a - (h - 2.0 * tf) * tw};
    return props;
}

SectionProperties properties_of(const shape::AsymmetricI& s) {
    SectionProperties props =
        from_pieces(pieces_of(s), std::fmax(s.top_flange_width, s.bottom_flange_width), s.height);
    const double web = (s.height - s.top_flange_thickness - s.bottom_flange_thickness) * s.web_thickness;
    props.shear_area = {web, props.area - web};
    return props;
}

SectionProperties properties_of(const shape::TSection& s) {
    SectionProperties props = from_pieces(pieces_of(s), s.flange_width, s.height);
    // The web counts up to the middle of the flange thickness.
    props.shear_area = {(s.height - s.flange_thickness / 2.0) * s.web_thickness,
                        s.flange_width * s.flange_thickness};
    return props;
}

SectionProperties properties_of(const shape::Angle& s) {
    SectionProperties props = from_pieces(pieces_of(s), s.width, s.height);
    // Each leg counts over its full length, so the corner square is part of both values.
    props.shear_area = {s.height * s.thickness, s.width * s.thickness};
    return props;
}

SectionProperties properties_of(const shape::HollowRectangular& s) {
    const double b = s.width, h = s.height, t = s.thickness;
    const double bi = b - 2.0 * t, hi = h - 2.0 * t;
    const double a = b * h - bi * hi;
    const double ih = (b * (h * h * h) - bi * (hi * hi * hi)) / 12.0;
    const double iv = (h * (b * b * b) - hi * (bi * bi * bi)) / 12.0;
    // The area is shared between the directions in proportion to the sides: a 100 mm square tube
    // with 4 mm walls has 10000 − 92² = 1536 mm² and 768 mm² each way.
    return closed_form(a, ih, iv, box(b, h), a * h / (b + h), a * b / (b + h));
}

SectionProperties properties_of(const shape::HollowCircular& s) {
    const double d = s.diameter;
    const double di = d - 2.0 * s.thickness;
    const double a = pi * (d * d - di * di) / 4.0;
    const double i = pi * (d * d * d * d - di * di * di * di) / 64.0;
    return closed_form(a, i, i, box(d, d), 2.0 * a / pi, 2.0 * a / pi);
}

SectionProperties properties_of(const shape::BuiltUp& s) { return sections::built_up_properties(s.parts); }

SectionProperties bending_properties(const Section& section) { return shape::properties(section.shape); }

// The quarter turn swaps the bending axis, not the geometry: properties stay in unturned axes and
// this index picks from them.
std::size_t axis(const Section& section) { return section.rotated_90 ? 1 : 0; }

}  // namespace

namespace shape {

SectionProperties properties(const SectionShape& shape) {
    // Overload resolution does the dispatch, so a new shape alternative needs its own
    // properties_of before this compiles.
    return std::visit([](const auto& s) { return properties_of(s); }, shape);
}

std::optional<std::vector<AreaPiece>> area_pieces(const SectionShape& shape) {
    return std::visit(
        [](const auto& s) -> std::optional<std::vector<AreaPiece>> {
            using T = std::decay_t<decltype(s)>;
            // if constexpr is needed because pieces_of has no overload for the other shapes. A
            // shape that gains one must also be added to this list.
            if constexpr (std::is_same_v<T, IProfile> || std::is_same_v<T, Channel> ||
                          std::is_same_v<T, AsymmetricI> || std::is_same_v<T, TSection> ||
                          std::is_same_v<T, Angle>) {
                return pieces_of(s);
            } else {
                return std::nullopt;
            }
        },
        shape);
}

std::optional<SectionShape> into_part_shape(SectionShape shape) {
    if (std::holds_alternative<Generic>(shape) || std::holds_alternative<BuiltUp>(shape)) {
        return std::nullopt;
    }
    return shape;
}

}  // namespace shape

// ----- Bending-plane accessors -------------------------------------------------------------------

double Section::area() const { return bending_properties(*this).area; }

double Section::bending_inertia() const { return bending_properties(*this).inertia[axis(*this)]; }

std::optional<double> Section::shear_area() const {
    return bending_properties(*this).shear_area[axis(*this)];
}

std::optional<double> Section::depth() const {
    const auto extents = bending_properties(*this).extents;
    if (!extents) {
        return std::nullopt;
    }
    return rotated_90 ? extents->width : extents->height;
}

std::optional<double> Section::centroid_vertical() const {
    const auto extents = bending_properties(*this).extents;
    if (!extents) {
        return std::nullopt;
    }
    // A turned section stands on its former left side, so the height of the centroid is its old
    // distance from that side.
    return rotated_90 ? extents->centroid_x : extents->centroid_y;
}

std::optional<double> Section::centroid_horizontal() const {
    const auto extents = bending_properties(*this).extents;
    if (!extents) {
        return std::nullopt;
    }
    // The turn is counter-clockwise and brings the old top to the left. A centroid 150 mm up in a
    // 200 mm deep section ends 50 mm from the new left edge.
    return rotated_90 ? extents->height - extents->centroid_y : extents->centroid_x;
}

// ----- Stiffness ---------------------------------------------------------------------------------

SectionStiffness Section::stiffness(const Material& material) const {
    const SectionProperties props = bending_properties(*this);
    const std::size_t k = axis(*this);
    const double e = material.young_modulus;

    SectionStiffness result;
    result.axial_stiffness = e * props.area;
    result.bending_stiffness = e * props.inertia[k];
    if (const auto shear = props.shear_area[k]) {
        // Shear modulus of an isotropic material, E / (2·(1 + ν)): 210 GPa and ν = 0.3 give about
        // 80.8 GPa.
        result.shear_stiffness = e / ((material.poisson_ratio + 1.0) * 2.0) * *shear;
    }
    result.mass_per_length = material.density * props.area;
    std::optional<double> depth;
    if (props.extents) {
        result.centroid_height = rotated_90 ? props.extents->centroid_x : props.extents->centroid_y;
        depth = rotated_90 ? props.extents->width : props.extents->height;
    }
    result.thermal = section_thermal::Homogeneous{material.thermal_expansion, depth};
    return result;
}

std::expected<SectionStiffness, MaterialId> Section::effective_stiffness(const Material& member_material,
                                                                         const Model& model) const {
    // Only a built-up shape can hold parts with their own materials; any other shape takes the
    // homogeneous route and cannot fail.
    const auto* built_up = std::get_if<shape::BuiltUp>(&shape);
    if (built_up == nullptr) {
        return stiffness(member_material);
    }
    const bool turned = rotated_90;
    const std::size_t k = axis(*this);

    std::vector<CompositePart> entries;
    entries.reserve(built_up->parts.size());
    for (const SectionPart& part : built_up->parts) {
        // A part without a material of its own uses the member's. The first id the model does not
        // know ends the computation and is returned as the error.
        const Material* material = &member_material;
        if (part.material_id) {
            const auto found = model.material_by_id(*part.material_id);
            if (!found) {
                return std::unexpected(*part.material_id);
            }
            material = *found;
        }
        const SectionProperties placed = part.placed_properties();
        double centroid = kNaN;
        if (placed.extents) {
            // The offset marks the middle of the part's box, so half the size leads back to its
            // edge and the centroid is added from there: offset 300, height 200 and centroid 150
            // mm give 350 mm. When turned, x plays the role of height, matching index k below.
            centroid = turned ? part.offset_x - placed.extents->width / 2.0 + placed.extents->centroid_x
                              : part.offset_y - placed.extents->height / 2.0 + placed.extents->centroid_y;
        }
        entries.push_back(
            {material, placed.area, centroid, placed.inertia[k], placed.shear_area[k].value_or(kNaN)});
    }

    // Stays NaN when there are no parts. When turned, the left side is the bottom fibre, as in
    // centroid_vertical.
    double bottom = kNaN;
    if (const auto bounds = sections::parts_bounds(built_up->parts)) {
        bottom = turned ? bounds->min_x : bounds->min_y;
    }
    double depth = kNaN;
    if (const auto extents = shape::properties(shape).extents) {
        depth = turned ? extents->width : extents->height;
    }
    return sections::composite_stiffness(entries, bottom, depth);
}

}  // namespace qv
