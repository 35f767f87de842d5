/*
 * Measures analysis results and draws two layers from them, the deformed shape and the support
 * reactions. reference_magnitudes finds the force and moment sizes of a result, and
 * reactions_group uses such references to leave out values that are only numerical residue.
 * largest_displacement and automatic_deformation_scale together yield a round exaggeration factor,
 * which deformed_group applies to the displacements before converting them to the page. Non-finite
 * values are skipped in the measurements, so one bad member does not spoil the rest.
 */
#include "report/svg/results.hpp"

#include "core/model/model.hpp"
#include "core/units/format.hpp"
#include "core/units/number_text.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qv::svg {
namespace {

// Shared by largest_displacement and deformed_group, so the displacement measured comes from the
// same stations that are drawn.
constexpr std::uint32_t kStationParts = 24;

// The largest finite |value| among the extremes of a diagram, at least `so_far`.
double extreme(const PiecewisePolynomial& diagram, double so_far) {
    // Both ends are needed because the minimum can have the larger magnitude: −8 and 5 give 8.
    for (double v : {diagram.minimum().value, diagram.maximum().value})
        if (std::isfinite(v)) so_far = std::max(so_far, std::fabs(v));
    return so_far;
}

// A missing or non-finite component returns `so_far` unchanged, which lets calls be nested to run
// over several components.
double present(const std::optional<double>& component, double so_far) {
    if (component && std::isfinite(*component)) return std::max(so_far, std::fabs(*component));
    return so_far;
}

}  // namespace

// Builds the box from member ends only, the far end being start plus length times direction.
// Without a finite end the result is empty.
std::optional<Bounds> member_end_bounds(const MemberDeflections& deflections) {
    std::optional<Bounds> bounds;
    auto include = [&](double x, double y) {
        // A point with one bad coordinate is dropped whole, so min and max never see NaN.
        if (!std::isfinite(x) || !std::isfinite(y)) return;
        if (!bounds) {
            // The first point is both corners, so no artificial starting limits can leak into the
            // box.
            bounds = Bounds{{x, y}, {x, y}};
            return;
        }
        bounds->min = {std::min(bounds->min.x, x), std::min(bounds->min.y, y)};
        bounds->max = {std::max(bounds->max.x, x), std::max(bounds->max.y, y)};
    };
    for (const auto& [id, d] : deflections) {
        include(d.start.x, d.start.y);
        include(d.start.x + d.length * d.direction.x, d.start.y + d.length * d.direction.y);
    }
    return bounds;
}

// Gathers the largest force and moment from reactions and member diagrams, then lets each raise
// the other through the model extent. An empty result gives zeros.
ReferenceMagnitudes reference_magnitudes(const analysis::CaseResults& result) {
    double extent = 0.0;
    if (const auto b = member_end_bounds(result.member_deflections))
        extent = std::max(b->max.x - b->min.x, b->max.y - b->min.y);
    double force = 0.0;
    double moment = 0.0;
    for (const auto& [node, reaction] : result.support_reactions) {
        force = present(reaction.fy, present(reaction.fx, force));
        moment = present(reaction.mz, moment);
    }
    for (const auto& [id, diagrams] : result.member_diagrams) {
        force = extreme(diagrams.shear, extreme(diagrams.axial, force));
        moment = extreme(diagrams.moment, moment);
    }
    ReferenceMagnitudes r;
    // With extent 10, force 5 and moment 200, the force reference becomes 20 and the moment
    // reference stays 200, as 5 · 10 is smaller. Thus a tiny force in a structure governed by
    // moments is still judged against a sensible size. Zero extent would divide by zero, so it
    // keeps the plain force.
    r.force = extent > 0.0 ? std::max(force, moment / extent) : force;
    // Uses the measured force, not r.force, which may already contain the moment.
    r.moment = std::max(moment, force * extent);
    return r;
}

// `start` is the least value returned, so a caller can pass in an earlier result and carry the
// maximum over several sets.
double largest_displacement(const MemberDeflections& deflections, double start) {
    double largest = start;
    for (const auto& [id, d] : deflections)
        for (const auto& station : d.sample(kStationParts)) {
            const double magnitude = std::hypot(station.displacement.x, station.displacement.y);
            if (std::isfinite(magnitude)) largest = std::max(largest, magnitude);
        }
    return largest;
}

// Picks the factor that draws the largest displacement at no more than about 8 % of the extent,
// rounded down to 1, 2 or 5 times a power of ten. Extent 10 and largest 0.013 give 61.5, so power
// is 10, m is 6.15 and the scale is 50.
std::optional<double> automatic_deformation_scale(double extent, double largest) {
    const double s0 = 0.08 * extent / largest;
    // A largest displacement of zero makes s0 infinite or NaN, and then there is no scale.
    if (!(std::isfinite(s0) && s0 > 0.0)) return std::nullopt;
    const double k = std::floor(std::log10(s0));
    const double power = std::pow(10.0, k);
    const double m = s0 / power;
    const double scale = (m < 2.0 ? 1.0 : m < 5.0 ? 2.0 : 5.0) * power;
    if (!(std::isfinite(scale) && scale > 0.0)) return std::nullopt;  // 10^k below the doubles
    return scale;
}

std::string deformation_scale_text(double scale) {
    // Three decimals would show such a small factor as zero or lose its digits, so it gets
    // significant digits instead.
    if (scale > 0.0 && scale < 0.001) return units::format_significant(scale, 3);
    if (scale >= 10.0) return units::strip_negative_zero(text::fixed(scale, 0));
    std::string out = text::fixed(scale, 3);
    // Zeros are stripped only after a decimal point, as in 2.500 to 2.5; without this check a
    // whole number could lose its own zeros. The point goes too when nothing follows it.
    if (out.find('.') != std::string::npos) {
        while (out.back() == '0') out.pop_back();
        if (out.back() == '.') out.pop_back();
    }
    return units::strip_negative_zero(out);
}

// Draws one polyline per member. Displacements are enlarged in model metres and added to the
// undeformed point before to_page, so only the displacement is exaggerated, not the structure.
void deformed_group(SvgWriter& writer, std::string_view group_id, const MemberDeflections& deflections,
                    const PageTransform& transform, const DrawingPalette& palette, double scale) {
    writer.text += "<g id=\"";
    writer.text += group_id;
    writer.text += "\">\n";
    const SvgStyle style{palette.deformed, 1.8, std::nullopt, true};
    std::vector<Point> points;
    for (const auto& [id, d] : deflections) {
        if (!writer.next_object()) break;
        points.clear();
        for (const auto& s : d.sample(kStationParts))
            points.push_back(transform.to_page(s.point.x + scale * s.displacement.x,
                                               s.point.y + scale * s.displacement.y));
        writer.poly("polyline", points, style);
    }
    writer.text += "</g>\n";
}

// Draws each significant reaction component as its own arrow or moment symbol. `references` should
// come from the same result, because it decides what counts as zero.
void reactions_group(SvgWriter& writer, const analysis::CaseResults& result, const Model& model,
                     const PageTransform& transform, const DisplayUnits& units, const DrawingPalette& palette,
                     const ReferenceMagnitudes& references) {
    writer.text += "<g id=\"reactions\">\n";
    auto significant = [](const std::optional<double>& v, double reference) {
        // The limit is relative: with a reference of 20, values up to 2e-8 are dropped. The strict
        // comparison also drops zeros when the reference itself is 0.
        return v && std::isfinite(*v) && std::fabs(*v) > 1e-9 * reference;
    };
    // `f` is a unit vector along one page axis in the direction the reaction acts. The arrow is 42
    // px long and stops 18 px short of the node, and the label starts 4 px beyond its tail.
    auto force = [&](Point p, Point f, double value) {
        arrow(writer, {p.x - 60.0 * f.x, p.y - 60.0 * f.y}, {p.x - 18.0 * f.x, p.y - 18.0 * f.y},
              palette.reaction);
        const Point l{p.x - 64.0 * f.x, p.y - 64.0 * f.y};
        const std::string label = unit_text(units.force, 2, std::fabs(value));
        // Further places on beyond the tail; where all of those are taken, back over the shaft,
        // then to either side.
        const LabelRole role{.rank = placement::Rank::Reaction,
                             .away = -1.0 * f,
                             .steps = kValueLabelSteps,
                             .along = {f.y, -f.x},
                             .inward = true,
                             .in_turn = true};
        // Text lies on the tail side: it ends at the anchor for an arrow pointing right and sits
        // below the tail of one pointing up.
        if (std::fabs(f.x) > std::fabs(f.y))
            writer.label_at({l.x, l.y + 3.85}, palette.reaction,
                            f.x > 0.0 ? TextAnchor::End : TextAnchor::Start, label, 11.0, role);
        else
            writer.label_at({l.x, f.y > 0.0 ? l.y - 2.0 : l.y + 11.0}, palette.reaction, TextAnchor::Middle,
                            label, 11.0, role);
    };
    for (const auto& [node_id, reaction] : result.support_reactions) {
        if (!writer.next_object()) break;
        const auto node = model.node_by_id(node_id);
        if (!node) continue;
        const Point p = transform.to_page((*node)->x, (*node)->y);
        if (significant(reaction.fx, references.force))
            force(p, {*reaction.fx > 0.0 ? 1.0 : -1.0, 0.0}, *reaction.fx);
        // The sign is turned because page y grows downward: a positive fy gives f = (0, −1), an
        // upward arrow starting 60 px below the node.
        if (significant(reaction.fy, references.force))
            force(p, {0.0, *reaction.fy > 0.0 ? -1.0 : 1.0}, *reaction.fy);
        if (significant(reaction.mz, references.moment))
            moment_symbol(writer, p, *reaction.mz > 0.0, palette.reaction,
                          unit_text(units.moment, 2, std::fabs(*reaction.mz)), placement::Rank::Reaction);
    }
    writer.text += "</g>\n";
}

}  // namespace qv::svg
