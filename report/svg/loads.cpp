/*
 * Draws the loads of one load case as SVG arrows, moment symbols and text inside a single group.
 * loads_group writes nodal loads first, then support displacements, then member loads, and hands
 * each member load to member_load, which turns it into global axes and picks a drawing by its
 * type. Layer carries the writer, units and palette through these calls, and Slots remembers how
 * many loads a member already shows so that later ones move outward. Directions become page
 * vectors in page_direction, where y is flipped, and the lengths around them are in px.
 */
#include "report/svg/loads.hpp"

#include "core/model/load_placement.hpp"
#include "core/model/model.hpp"

#include <cmath>
#include <map>
#include <variant>

namespace qv::svg {
namespace {

// The page direction of a model-axes vector (y flipped), or (0, 0) for a zero or bad vector.
Point page_direction(double x, double y) {
    // A load (0, −5) has length 5 and gives (0, 1), which points down on the page because page y
    // grows downward.
    const double length = std::hypot(x, y);
    // The negated test also catches NaN, so callers get either a unit vector or exactly (0, 0).
    if (!(std::isfinite(length) && length > 0.0)) return {0.0, 0.0};
    return {x / length, -y / length};
}

// Holds references only, so it must not outlive the writer, units and palette given to
// loads_group.
struct Layer {
    SvgWriter& w;
    const DisplayUnits& units;
    const DrawingPalette& palette;

    // A label whose further places lie along `away` (and both ways along `along`).
    void text(Point at, TextAnchor anchor, const std::string& content, Point away, Point along = {}) const {
        // Every text label of this layer takes Load rank here; `away` should point from the loaded
        // object outward, because further places are tried in that direction.
        w.label_at(
            at, palette.load, anchor, content, 11.0,
            LabelRole{
                .rank = placement::Rank::Load, .away = away, .steps = kValueLabelSteps, .along = along});
    }

    // An arrow pointing at p, stopping 4 px short, with the value label beyond its tail.
    void force_arrow(Point p, double fx, double fy, const std::string& suffix) const {
        // The value is a magnitude without sign, as the arrow itself shows the direction.
        const std::string label = unit_text(units.force, 2, std::hypot(fx, fy)) + suffix;
        const Point a = page_direction(fx, fy);
        // For a downward force a = (0, 1): the tip is 4 px above p, the tail 46 px above and the
        // label base 50 px above. Callers filter out zero forces, for which a would be (0, 0) and
        // the arrow would have no length.
        const Point tip = p - 4.0 * a;
        const Point tail = tip - 42.0 * a;
        arrow(w, tail, tip, palette.load);
        const Point base = tail - 4.0 * a;
        // A mostly horizontal arrow has its text beside the tail, with the baseline lowered 3.85
        // px (0.35 of the 11 px size) to centre it on the shaft. Otherwise the text is centred
        // above the tail of a downward arrow, or below the tail of an upward one, where the
        // baseline drops by the text height. An exact diagonal takes the second way.
        if (std::fabs(a.x) > std::fabs(a.y))
            text({base.x, base.y + 3.85}, a.x > 0.0 ? TextAnchor::End : TextAnchor::Start, label, -1.0 * a);
        else
            text({base.x, a.y > 0.0 ? base.y - 2.0 : base.y + 11.0}, TextAnchor::Middle, label, -1.0 * a);
    }

    void moment(Point p, double mz) const {
        // The sign goes into the symbol as a flag, so the label shows the absolute value.
        moment_symbol(w, p, mz > 0.0, palette.load, unit_text(units.moment, 2, std::fabs(mz)));
    }
};

// Next free stacking level per member, counted separately for distributed and thermal loads
// because they are drawn by different rules and offsets.
struct Slots {
    std::map<MemberId, int> distributed;
    std::map<MemberId, int> thermal;

    // operator[] creates a missing counter as 0, so the first load of a member gets level 0, the
    // next level 1.
    static int take(std::map<MemberId, int>& counters, MemberId member) { return counters[member]++; }
};

// Draws the load in one of two forms: a row of arrows on a line beside the member when the load
// runs along it, or else arrows standing on the member with their tails joined. `k` is the
// stacking level, `dir` the member direction in model axes, and p0 and p1 its page ends.
void distributed_load(const Layer& layer, const MemberLoad& load, const global_member_load::Distributed& d,
                      Point p0, Point p1, Vec2 dir, int k) {
    const Vec2 q0 = d.start_intensity;
    const Vec2 q1 = d.end_intensity;
    const double m0 = std::hypot(q0.x, q0.y);
    const double m1 = std::hypot(q1.x, q1.y);
    const double q_max = std::max(m0, m1);
    // Below, q_max is a divisor, so a load that is zero at both ends leaves here.
    if (!(q_max > 0.0)) return;
    // The stronger end sets the common direction, since the other may be zero, as in a triangular
    // load, and then has no direction. Equal ends use the start.
    const Vec2 dominant = m1 > m0 ? q1 : q0;
    const Point a = page_direction(dominant.x, dominant.y);

    const std::string prefix =
        load.coordinate_system == LoadCoordinateSystem::Local ? "q (local) = " : "q = ";
    const DistributedLoadUnit unit = layer.units.distributed_load;
    std::string label;
    // Tolerances scale with q_max, so the choice of label does not depend on how large the load
    // is.
    if (std::hypot(q0.x - q1.x, q0.y - q1.y) <= 1e-12 * q_max)
        label = prefix + unit_text(unit, 2, q_max);
    else if (q0.x * q1.x + q0.y * q1.y < -1e-12 * q_max * q_max)
        label = prefix + unit_text(unit, 2, m0) + " … −" + unit_text(unit, 2, m1);
    else
        label = prefix + unit_text(unit, 2, m0) + " … " + unit_text(unit, 2, m1);

    const Point pa = p0 + d.start_fraction * (p1 - p0);
    const Point pb = p0 + d.end_fraction * (p1 - p0);
    const double dominant_length = std::hypot(dominant.x, dominant.y);
    // The cosine between member and load: above 0.95, about 18° or less, arrows ending on the
    // member would nearly coincide with it.
    const bool along = std::fabs((dir.x * dominant.x + dir.y * dominant.y) / dominant_length) > 0.95;
    // A cross product near zero means both ends share one line of action, including opposite
    // directions and a zero end. Otherwise the load turns along the member and the row form does
    // not fit.
    const bool parallel = std::fabs(q0.x * q1.y - q0.y * q1.x) <= 1e-6 * q_max * q_max;
    auto interpolate = [&](double sigma) {
        return Vec2{q0.x + sigma * (q1.x - q0.x), q0.y + sigma * (q1.y - q0.y)};
    };

    if (along && parallel) {
        // The member's left normal in the model, already flipped to page axes: a member along +x
        // has dir (1, 0) and nu (0, −1), so the row lies above it.
        const Point nu{-dir.y, -dir.x};
        // The first row is 14 px from the member, the second 30 px.
        const double offset = 14.0 + 16.0 * k;
        const Point a_pt = pa + offset * nu;
        const Point b_pt = pb + offset * nu;
        layer.w.line(a_pt, b_pt, SvgStyle{layer.palette.load, 1.0, std::nullopt, false});
        for (int i = 0; i < 7; ++i) {
            // Centres of seven equal parts, from about 0.07 to 0.93, so the arrows stay within the
            // ends of the line.
            const double sigma = (i + 0.5) / 7.0;
            const Vec2 q = interpolate(sigma);
            const double ell = std::hypot(q.x, q.y) / q_max * 14.0;
            // Arrows under 4 px are left out. For a load rising from zero, the first two would be
            // 1 px and 3 px long, and drawing starts with the third at 5 px.
            if (!(ell >= 4.0)) continue;
            // Taken anew for each arrow, so arrows turn round where the load changes sign.
            const Point b = page_direction(q.x, q.y);
            const Point centre = a_pt + sigma * (b_pt - a_pt);
            arrow(layer.w, centre - (ell / 2.0) * b, centre + (ell / 2.0) * b, layer.palette.load);
        }
        layer.text(0.5 * (a_pt + b_pt) + 10.0 * nu, TextAnchor::Middle, label, nu, unit_between(p0, p1));
        return;
    }
    // One level is the tallest arrow, 25.2 px, plus a 10 px gap, so stacked loads of the same
    // direction do not touch.
    const double offset = 35.2 * k;
    std::array<Point, 7> tops;
    for (int i = 0; i < 7; ++i) {
        // Unlike the row form, the stations include both ends of the loaded stretch.
        const double sigma = i / 6.0;
        const Point base = pa + sigma * (pb - pa) - offset * a;
        const Vec2 q = interpolate(sigma);
        const double magnitude = std::hypot(q.x, q.y);
        const double ell = magnitude / q_max * 25.2;
        // Where the load reverses, the top falls on the other side of the base, so the joining
        // line crosses over at the zero point.
        const Point top = magnitude > 0.0 ? base - ell * page_direction(q.x, q.y) : base;
        // Stored even when the arrow is too short to draw; the outline needs all seven points to
        // reach both ends.
        tops[static_cast<std::size_t>(i)] = top;
        if (ell >= 4.0) arrow(layer.w, top, base, layer.palette.load);
    }
    layer.w.poly("polyline", tops, SvgStyle{layer.palette.load, 1.0, std::nullopt, false});
    // 33.2 px is the tallest arrow plus 8 px, so the label clears the outline at its own level.
    layer.text(0.5 * (pa + pb) - (33.2 + offset) * a, TextAnchor::Middle, label, -1.0 * a,
               unit_between(p0, p1));
}

// Draws one member load, or nothing if the member has no end points or direction. The load is
// converted once to global axes, so the branches below need not distinguish local from global
// except in the label.
void member_load(const Layer& layer, const Model& model, const MemberLoad& load, Slots& slots,
                 const PageTransform& t) {
    const auto ends = model.member_end_points(load.member_id);
    const auto direction = model.member_direction(load.member_id);
    if (!ends || !direction) return;
    // One non-finite component drops the whole load before conversion, so it is never drawn in
    // part and takes no slot.
    for (const auto& component : member_load::components(load.kind))
        if (!std::isfinite(component.value)) return;
    const double length = std::hypot(ends->end.x - ends->start.x, ends->end.y - ends->start.y);
    const Vec2 dir = *direction;
    const GlobalMemberLoad drawn = load.to_global(length, dir.x, dir.y);
    const Point p0 = t.to_page(ends->start.x, ends->start.y);
    const Point p1 = t.to_page(ends->end.x, ends->end.y);
    // Model to page is a shift and a uniform scale with y flipped, so a fraction along the member
    // stays the same fraction on the page.
    auto at = [&](double fraction) { return p0 + fraction * (p1 - p0); };

    if (const auto* d = std::get_if<global_member_load::Distributed>(&drawn)) {
        const int k = Slots::take(slots.distributed, load.member_id);
        distributed_load(layer, load, *d, p0, p1, dir, k);
    } else if (const auto* f = std::get_if<global_member_load::Force>(&drawn)) {
        if (f->force.x == 0.0 && f->force.y == 0.0) return;
        layer.force_arrow(at(f->position_fraction), f->force.x, f->force.y,
                          load.coordinate_system == LoadCoordinateSystem::Local ? " (local)" : "");
    } else if (const auto* m = std::get_if<global_member_load::Moment>(&drawn)) {
        if (m->mz == 0.0) return;
        layer.moment(at(m->position_fraction), m->mz);
    } else if (const auto* th = std::get_if<global_member_load::Thermal>(&drawn)) {
        const int k = Slots::take(slots.thermal, load.member_id);
        std::string text;
        // The uniform part is also written when both parts are zero, so the label is never empty;
        // with only a gradient it is left out.
        if (th->delta_t_uniform != 0.0 || th->delta_t_gradient == 0.0)
            text = "ΔT = " + compact_number(th->delta_t_uniform) + " K";
        if (th->delta_t_gradient != 0.0) {
            if (!text.empty()) text += ", ";
            text += "ΔT(+y − −y) = " + compact_number(th->delta_t_gradient) + " K";
        }
        const Point nu{-dir.y, -dir.x};
        // Thermal text goes to the side opposite nu, where rows of loads along the member are not
        // drawn: 12 px away for the first, 28 px for the second.
        const Point position = (p0 + 0.3 * (p1 - p0)) - (12.0 + 16.0 * k) * nu;
        // This is nu.x, and the text moves along −nu. For a member pointing up it is −1, the text
        // lies to the right, and it must start at its anchor to run away from the member.
        const double ms = -dir.y;
        const TextAnchor anchor = ms > 0.5    ? TextAnchor::End
                                  : ms < -0.5 ? TextAnchor::Start
                                              : TextAnchor::Middle;
        layer.text(position, anchor, text, -1.0 * nu, unit_between(p0, p1));
    }
}

}  // namespace

// Each loop ends with break when next_object refuses, not with return, so the closing tag is still
// written. Objects of other load cases are counted too where the check comes before the filter.
void loads_group(SvgWriter& writer, const Model& model, LoadCaseId load_case, const PageTransform& transform,
                 const DisplayUnits& units, const DrawingPalette& palette) {
    const Layer layer{writer, units, palette};
    writer.text += "<g id=\"loads\">\n";
    for (const auto& [id, load] : model.nodal_loads()) {
        if (!writer.next_object()) break;
        if (load.load_case_id != load_case) continue;
        const auto node = model.node_by_id(load.node_id);
        if (!node) continue;
        const Point p = transform.to_page((*node)->x, (*node)->y);
        // Force and moment are tested apart, so a bad force does not hide a good moment at the
        // same node.
        if (std::isfinite(load.fx) && std::isfinite(load.fy) && (load.fx != 0.0 || load.fy != 0.0))
            layer.force_arrow(p, load.fx, load.fy, "");
        if (std::isfinite(load.mz) && load.mz != 0.0) layer.moment(p, load.mz);
    }
    if (const auto lc = model.load_case_by_id(load_case)) {
        for (const auto& [node_id, d] : (*lc)->support_displacements) {
            if (!writer.next_object()) break;
            const auto node = model.node_by_id(node_id);
            if (!node) continue;
            std::string text;
            auto part = [&](const std::string& piece) {
                if (!text.empty()) text += ", ";
                text += piece;
            };
            // Displacements keep their sign, since no arrow shows their direction. Zero or
            // non-finite parts are omitted, and a node with none left gets no label.
            if (std::isfinite(d.ux) && d.ux != 0.0) part("Δx = " + unit_text(units.displacement, 2, d.ux));
            if (std::isfinite(d.uy) && d.uy != 0.0) part("Δy = " + unit_text(units.displacement, 2, d.uy));
            if (std::isfinite(d.rz) && d.rz != 0.0) part("Δθ = " + unit_text(units.rotation, 2, d.rz));
            if (text.empty()) continue;
            const Point p = transform.to_page((*node)->x, (*node)->y);
            // Near the left page edge the text runs right from the node, elsewhere it ends to its
            // left: p.x = 100 starts at 114, p.x = 500 ends at 486.
            if (p.x < 160.0)
                layer.text({p.x + 14.0, p.y + 30.0}, TextAnchor::Start, text, {0.0, 1.0});
            else
                layer.text({p.x - 14.0, p.y + 30.0}, TextAnchor::End, text, {0.0, 1.0});
        }
    }
    // Must live across the whole loop, or every load would start again at level 0 and overlap the
    // earlier ones.
    Slots slots;
    for (const auto& [id, load] : model.member_loads()) {
        if (!writer.next_object()) break;
        if (load.load_case_id == load_case) member_load(layer, model, load, slots, transform);
    }
    writer.text += "</g>\n";
}

}  // namespace qv::svg
