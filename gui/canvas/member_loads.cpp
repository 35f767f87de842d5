/*
 * Turns member loads into pixels. A load needs its member's geometry first, taken from the model
 * or from this frame's node points; paint_member_load_on then converts the load to global axes and
 * branches on the form that comes back. A distributed load is first laid out as plain data by
 * place_distributed and painted from that. The caller supplies the stack index k, which moves
 * distributed glyphs and thermal labels away from the member; StackCounter counts out such indices
 * per member. Model y points up and screen y down, so load directions change the sign of y on the
 * way.
 */
#include "gui/canvas/member_loads.hpp"

#include "core/overloaded.hpp"
#include "gui/canvas/caption.hpp"
#include "gui/canvas/screen_geometry.hpp"
#include "gui/i18n/i18n.hpp"

#include <algorithm>
#include <cmath>

namespace qv::gui::viewport::member_loads {
namespace {

using canvas::grown;
using canvas::label_anchor;
using canvas::paint_arrow;

// hypot avoids squaring the components itself, so one near 1e200 still gives a finite length.
double norm(qv::Vec2 v) { return std::hypot(v.x, v.y); }

Vec2 screen_unit(Vec2 d) {
    const float length = std::hypot(d.x, d.y);
    // A member whose ends share one screen point gives the zero vector back instead of NaN;
    // place_distributed then finds a dot product of 0 and does not take the load for axial.
    if (!(length > 0.0f) || !std::isfinite(length)) return d;
    return {d.x / length, d.y / length};
}

// Compares the bounding box of the segment, not the segment, so a slanting one may pass although
// it misses the rectangle; the test errs towards drawing.
bool box_meets(Vec2 a, Vec2 b, float margin, Rect r) {
    return std::max(a.x, b.x) + margin >= r.min.x && std::min(a.x, b.x) - margin <= r.max.x &&
           std::max(a.y, b.y) + margin >= r.min.y && std::min(a.y, b.y) - margin <= r.max.y;
}

// round(length / 28) limited to 2..40, saturating before the cast.
int station_count(double length_px) {
    // The result counts intervals, not stations: 100 px / 28 = 3.57 gives 4 intervals, hence 5
    // stations.
    const double n = std::round(length_px / 28.0);
    if (!(n >= 2.0)) return 2;  // NaN and negative values too
    // The loops over stations run from 0 to n inclusive, so 40 intervals fill exactly the
    // kMaxStations = 41 slots of a glyph's arrays. Raising this limit alone would write past them.
    if (n >= 40.0) return 40;
    return static_cast<int>(n);
}

std::string fixed2(auto unit, double value) { return units::format_fixed(unit, 2, value); }

}  // namespace

// There is no catch-all branch, so a kind added to the variant must be given its own list of
// numbers here.
bool all_finite(const MemberLoadKind& kind) {
    auto finite = [](auto... v) { return (std::isfinite(v) && ...); };
    return std::visit(
        Overloaded{
            [&](const member_load::Uniform& l) { return finite(l.qx, l.qy); },
            [&](const member_load::PartialUniform& l) { return finite(l.start, l.end, l.qx, l.qy); },
            [&](const member_load::LinearlyVarying& l) {
                return finite(l.start, l.end, l.qx_start, l.qy_start, l.qx_end, l.qy_end);
            },
            [&](const member_load::ConcentratedForce& l) { return finite(l.position, l.fx, l.fy); },
            [&](const member_load::Thermal& l) { return finite(l.delta_t_uniform, l.delta_t_gradient); },
            [&](const member_load::ConcentratedMoment& l) { return finite(l.position, l.mz); },
        },
        kind);
}

// Takes screen points from the frame's table, while length and direction come from world
// coordinates and so do not change with zoom.
std::optional<MemberGeometry> member_geometry(const Member& member, const canvas::NodePoints& points) {
    const canvas::NodePoint* a = points.find(member.start_node);
    const canvas::NodePoint* b = points.find(member.end_node);
    if (!a || !b || !a->drawable || !b->drawable) return std::nullopt;
    const double dx = b->world.x - a->world.x;
    const double dy = b->world.y - a->world.y;
    const double length = std::hypot(dx, dy);
    // Finite coordinates can still lie too far apart: 1.5e308 and -1.5e308 differ by infinity.
    // Coincident nodes are refused as well, since the length is a divisor below.
    if (!(length > 0.0) || !std::isfinite(length)) return std::nullopt;
    return MemberGeometry{a->screen, b->screen, length, {dx / length, dy / length}};
}

// For a caller without node points: looks up both nodes and repeats the checks that the other
// overload reads from the drawable flag.
std::optional<MemberGeometry> member_geometry(const Model& model, const CanvasTransform& view, MemberId id) {
    const auto member = model.member_by_id(id);
    if (!member) return std::nullopt;
    const auto a = model.node_by_id((*member)->start_node);
    const auto b = model.node_by_id((*member)->end_node);
    if (!a || !b) return std::nullopt;
    const Node& na = **a;
    const Node& nb = **b;
    if (!std::isfinite(na.x) || !std::isfinite(na.y) || !std::isfinite(nb.x) || !std::isfinite(nb.y))
        return std::nullopt;
    const Vec2 s = view.to_screen({na.x, na.y});
    const Vec2 e = view.to_screen({nb.x, nb.y});
    if (!is_drawable(s) || !is_drawable(e)) return std::nullopt;
    const double length = std::hypot(nb.x - na.x, nb.y - na.y);
    if (!(length > 0.0) || !std::isfinite(length)) return std::nullopt;
    return MemberGeometry{s, e, length, {(nb.x - na.x) / length, (nb.y - na.y) / length}};
}

// Lays stations along a baseline that k moves away from the member. Outside the projected style,
// arrow lengths are relative to the larger end intensity of the same load, so they show its shape,
// while its magnitude is told by the labels alone.
std::optional<DistributedGlyph> place_distributed(const global_member_load::Distributed& form,
                                                  LoadCoordinateSystem system, Vec2 member_start,
                                                  Vec2 member_end, unsigned k, Rect rect) {
    const Vec2 S = member_start;
    const Vec2 D = member_end - member_start;
    DistributedGlyph g;
    g.loaded_start = S + D * static_cast<float>(form.start_fraction);
    g.loaded_end = S + D * static_cast<float>(form.end_fraction);
    const Vec2 u = screen_unit(D);
    const qv::Vec2 qs = form.start_intensity;
    const qv::Vec2 qe = form.end_intensity;
    const double norm_s = norm(qs);
    const double norm_e = norm(qe);
    // On a tie the start vector wins. With ends of 3 and 5 the end vector sets the glyph's
    // direction.
    const qv::Vec2 dominant = norm_e > norm_s ? qe : qs;
    const double G = norm_e > norm_s ? norm_e : norm_s;
    const double qmax = std::max(norm_s, norm_e);
    if (!(G > 0.0) || !std::isfinite(G)) return std::nullopt;
    // A load of (0, -5) becomes (0, 1), which is downwards on the screen.
    const Vec2 ds{static_cast<float>(dominant.x / G), static_cast<float>(-dominant.y / G)};
    g.dominant_screen = ds;
    const Vec2 P0 = g.loaded_start;
    const Vec2 P1 = g.loaded_end;
    const float kf = static_cast<float>(k);

    if (system == LoadCoordinateSystem::GlobalProjected) {
        g.style = DistributedStyle::Projected;
        // A load at exactly 45° counts as vertical.
        const bool vertical = std::abs(dominant.x) <= std::abs(dominant.y);
        // The base line lies 26 px off the member for k = 0 and 62 px for k = 1, each further load
        // 36 px beyond the last.
        const float L = 36.0f * kf + 26.0f;
        if (!box_meets(P0, P1, L + 40.0f, rect)) return std::nullopt;
        // Counts stations over the extent seen across the load: a steep member 200 px long but 60
        // px wide gets 2 intervals under a vertical load.
        const int n = station_count(vertical ? std::abs(P0.x - P1.x) : std::abs(P0.y - P1.y));
        g.station_step = std::hypot(P1.x - P0.x, P1.y - P0.y) / static_cast<float>(n);
        float base = 0.0f;
        // The base line is level and lies on the side the load comes from, measured from the
        // nearer end. For a downward load on ends at y = 300 and 340 with k = 0 it is y = 274, so
        // the arrows grow from 22 to 62 px along the member. The intensities do not shape this
        // style.
        if (vertical)
            base = dominant.y < 0.0 ? std::min(P0.y, P1.y) - L : std::max(P0.y, P1.y) + L;
        else
            base = dominant.x >= 0.0 ? std::min(P0.x, P1.x) - L : std::max(P0.x, P1.x) + L;
        for (int i = 0; i <= n; ++i) {
            const Vec2 p = P0 + (P1 - P0) * (static_cast<float>(i) / static_cast<float>(n));
            const Vec2 b = vertical ? Vec2{p.x, base} : Vec2{base, p.y};
            const Vec2 to_p = p - b;
            const float h = std::hypot(to_p.x, to_p.y);
            if (h >= 7.0f) g.arrows[g.arrow_count++] = {b, p - to_p * (4.0f / h)};
            g.envelope[g.envelope_count++] = b;
        }
        // Points from the member past the base line: up the screen for a downward load.
        g.outward = vertical ? Vec2{0.0f, dominant.y > 0.0 ? 1.0f : (dominant.y < 0.0 ? -1.0f : 0.0f)}
                             : Vec2{dominant.x > 0.0 ? -1.0f : (dominant.x < 0.0 ? 1.0f : 0.0f), 0.0f};
        return g;
    }

    // Axial means within about 5.7° of the member's line, in either sense. Drawn on the member
    // itself such arrows would lie over its line, so they get a baseline of their own.
    const bool axial = std::abs(ds.x * u.x + ds.y * u.y) > 0.995f;
    g.style = axial ? DistributedStyle::Axial : DistributedStyle::Perpendicular;
    const Vec2 side{-u.y, u.x};
    // An axial row starts 16 px beside the member and moves 16 px per k. Other rows start on the
    // member and move back 36 px per k against the load, which clears the 30 px that a full arrow
    // and its gap take up.
    const Vec2 shift = axial ? side * (16.0f * (kf + 1.0f)) : ds * (-36.0f * kf);
    const float lmax = axial ? 15.6f : 26.0f;
    const Vec2 B0 = P0 + shift;
    const Vec2 B1 = P1 + shift;
    // An arrow reaches at most 4 + 26 = 30 px from the baseline, so the margin of 52 px does not
    // drop a glyph whose arrows still show.
    if (!box_meets(B0, B1, 52.0f, rect)) return std::nullopt;
    const int n = station_count(std::hypot(B1.x - B0.x, B1.y - B0.y));
    g.station_step = std::hypot(B1.x - B0.x, B1.y - B0.y) / static_cast<float>(n);
    // Equal ends give every station the start's intensity (up to the sign of a zero component),
    // so its length.
    const bool constant = qs.x == qe.x && qs.y == qe.y;
    for (int i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / n;
        const Vec2 p = B0 + (B1 - B0) * static_cast<float>(t);
        // The vector is interpolated, not its length, so a load may change sense along the member:
        // from (0, -4) to (0, 4) the middle of 4 intervals is zero, and the arrows after it point
        // the other way.
        const qv::Vec2 q{qs.x + (qe.x - qs.x) * t, qs.y + (qe.y - qs.y) * t};
        const double m = constant ? norm_s : norm(q);
        if (m > 0.0 && std::isfinite(m)) {
            // The ratio first: m · lmax overflows for intensities near the largest double.
            const auto length = static_cast<float>(lmax * (m / qmax));
            const Vec2 d{static_cast<float>(q.x / m), static_cast<float>(-q.y / m)};
            // The tip stays 4 px short of the baseline and the tail lies behind it, so the
            // envelope runs through the tails. An intensity of 2 where the maximum is 8 gives 26 ·
            // 0.25 = 6.5 px.
            const Vec2 tip = p - d * 4.0f;
            const Vec2 tail = tip - d * length;
            // Arrows under 3 px are left out, which for the 26 px scale means below about 11.5 %
            // of the maximum. The envelope point is kept, so the outline stays unbroken.
            if (length >= 3.0f) g.arrows[g.arrow_count++] = {tail, tip};
            g.envelope[g.envelope_count++] = tail;
        } else {
            // A station without load has no direction; its envelope point falls on the baseline.
            g.envelope[g.envelope_count++] = p;
        }
    }
    g.outward = axial ? side : ds * -1.0f;
    return g;
}

namespace {

// A load label's further places: along its member, either way.
canvas::LabelPlace along_member(const MemberGeometry& member, Vec2 target) {
    const Vec2 u = screen_unit(member.end - member.start);
    canvas::LabelPlace place{u * canvas::kLabelStep, canvas::kValueLabelSteps, target};
    place.more_rays[0] = {u * -canvas::kLabelStep, canvas::kValueLabelSteps};
    return place;
}

}  // namespace

// The centre lies 12 px beside the midpoint for k = 0 and 28 px for k = 1. The side follows the
// member's direction: below one that runs to the right, above one that runs to the left.
Vec2 thermal_label_center(Vec2 member_start, Vec2 member_end, unsigned k) {
    const Vec2 D = member_end - member_start;
    const Vec2 u = screen_unit(D);
    return member_start + D * 0.5f + Vec2{-u.y, u.x} * (16.0f * static_cast<float>(k) + 12.0f);
}

std::string range_text(qv::Vec2 q_start, qv::Vec2 q_end, DistributedLoadUnit unit) {
    const double a = norm(q_start);
    const double b = norm(q_end);
    const double m = std::isnan(b) ? a : std::max(a, b);
    // The tolerance is relative to the larger norm, so rounding left by a conversion does not turn
    // a constant load into a range. Two zero vectors also end here.
    if (norm({q_start.x - q_end.x, q_start.y - q_end.y}) <= 1e-12 * m) return fixed2(unit, m);
    const double dot = q_start.x * q_end.x + q_start.y * q_end.y;
    // The minus means that the end vector opposes the start, not that a component is negative: (0,
    // -3) and (0, 4) read as 3 … −4. The dot product scales with the square of the load, hence m ·
    // m.
    if (dot < -1e-12 * m * m) return fixed2(unit, a) + " … −" + fixed2(unit, b);
    return fixed2(unit, a) + " … " + fixed2(unit, b);
}

std::string system_tag(const std::string& text, LoadCoordinateSystem system) {
    switch (system) {
        case LoadCoordinateSystem::Global: return text;
        case LoadCoordinateSystem::Local: return i18n::tr_args("canvas-load-local", {{"value", text}});
        case LoadCoordinateSystem::GlobalProjected:
            return i18n::tr_args("canvas-load-projected", {{"value", text}});
    }
    // Reached only by a value that none of the cases names.
    return text;
}

namespace {

// The stored end vectors of a distributed load, before any conversion.
std::pair<qv::Vec2, qv::Vec2> stored_vectors(const MemberLoadKind& kind) {
    // Kinds that are not distributed give two zero vectors.
    if (const auto* l = std::get_if<member_load::Uniform>(&kind)) return {{l->qx, l->qy}, {l->qx, l->qy}};
    if (const auto* l = std::get_if<member_load::PartialUniform>(&kind))
        return {{l->qx, l->qy}, {l->qx, l->qy}};
    if (const auto* l = std::get_if<member_load::LinearlyVarying>(&kind))
        return {{l->qx_start, l->qy_start}, {l->qx_end, l->qy_end}};
    return {};
}

// Returns a copy, because a later get may overwrite the memo's entry. The key holds values, unit
// and system but not the language, so a memo must not be kept across a change of language.
template <class Make>
std::string cached(TextMemo* memo, std::uint8_t kind, const TextMemo::Key& values, std::uint8_t extra,
                   Make&& make) {
    if (!memo) return make();
    return memo->get(kind, values, extra, make);
}

// Gives each pair its own number as long as the system is below 3: unit 2 with system 1 is 7.
// Without the unit in the key, a text formatted in another unit could come back.
std::uint8_t unit_key(LoadCoordinateSystem system, std::uint8_t unit) {
    return static_cast<std::uint8_t>(unit * 3 + static_cast<std::uint8_t>(system));
}

// An arrow, unless `culling` leaves it out.
void arrow(const CanvasPen& pen, Vec2 from, Vec2 to, canvas::LoadCulling* culling, bool crowded) {
    if (!culling || culling->take_arrow(from, to, pen.color, crowded)) paint_arrow(pen, from, to);
}

void paint_distributed(const CanvasPen& pen, const MemberGeometry& member, Rect rect, const MemberLoad& load,
                       const global_member_load::Distributed& form, unsigned k, const DisplayUnits& units,
                       TextMemo* memo, canvas::LoadCulling* culling) {
    const auto glyph = place_distributed(form, load.coordinate_system, member.start, member.end, k, rect);
    if (!glyph) return;
    const DistributedGlyph& g = *glyph;
    // A crowded glyph goes to the culling's queues, drawn after the member loads.
    const bool crowded = g.station_step < canvas::kCrowdedStationStep;
    const bool queue = culling && crowded;
    for (std::uint8_t i = 0; i < g.arrow_count; ++i) {
        const Vec2 from = g.arrows[i].from;
        const Vec2 to = g.arrows[i].to;
        // An arrow that take_arrow refuses is neither painted nor queued. Without culling there is
        // no queue, and a crowded glyph is painted at once.
        if (!queue)
            arrow(pen, from, to, culling, crowded);
        else if (culling->take_arrow(from, to, pen.color, true))
            culling->queue_arrow(from, to, pen.color);
    }
    const std::span<const Vec2> envelope(g.envelope.data(), g.envelope_count);
    const DistributedLoadUnit unit = units.distributed_load;
    const std::uint8_t key = unit_key(load.coordinate_system, static_cast<std::uint8_t>(unit));
    // Passes the envelope point and a point one pixel back towards the baseline, in the order tail
    // and tip are passed for a single force, so both kinds of label are placed by the same rule.
    auto label_at = [&](std::size_t index, const std::string& text) {
        const Vec2 from = g.envelope[index];
        const auto placed = label_anchor(from, from - g.outward);
        canvas::paint_load_label(pen, placed.align, text, placed.anchor, culling, queue,
                                 along_member(member, from));
    };
    if (g.style == DistributedStyle::Projected) {
        if (g.envelope_count >= 2)
            pen.painter->dashed_polyline(envelope, Stroke{1.5f, pen.color}, 6.0f, 4.0f);
        // Labels a projected load with the vectors as stored, since those in `form` have been
        // through to_global.
        const auto [a, b] = stored_vectors(load.kind);
        const std::string text = cached(memo, 1, {a.x, a.y, b.x, b.y}, key, [&] {
            return system_tag(range_text(a, b, unit), load.coordinate_system);
        });
        label_at(g.envelope_count / 2, text);
        return;
    }
    if (g.envelope_count >= 2) {
        if (queue)
            culling->queue_envelope(envelope, Stroke{1.5f, pen.color});
        else
            pen.painter->polyline(envelope, Stroke{1.5f, pen.color}, false);
    }
    const qv::Vec2 qs = form.start_intensity;
    const qv::Vec2 qe = form.end_intensity;
    const double as = norm(qs);
    const double ae = norm(qe);
    const double qmax = std::max(as, ae);
    // One label serves a constant load. Its text depends only on the larger norm, so qmax is key
    // enough, and loads of equal size in different directions share it.
    if (norm({qs.x - qe.x, qs.y - qe.y}) <= 1e-12 * qmax) {
        const std::string text = cached(memo, 2, {qmax, 0.0, 0.0, 0.0}, key, [&] {
            return system_tag(range_text(qs, qe, unit), load.coordinate_system);
        });
        label_at(g.envelope_count / 2, text);
        return;
    }
    auto end_text = [&](double magnitude) {
        // Only the stronger end carries the system tag, or both when their norms are equal. Exact
        // comparison works because qmax is a copy of one of them. The flag belongs to the key, as
        // one magnitude may be tagged in one load and plain in another.
        const bool tagged = magnitude == qmax;
        return cached(memo, 3, {magnitude, tagged ? 1.0 : 0.0, 0.0, 0.0}, key, [&] {
            const std::string value = fixed2(unit, magnitude);
            return tagged ? system_tag(value, load.coordinate_system) : value;
        });
    };
    // The zero end of a triangular load gets no label.
    if (as > 1e-12 * qmax) label_at(0, end_text(as));
    if (ae > 1e-12 * qmax) label_at(g.envelope_count - 1, end_text(ae));
}

}  // namespace

void paint_member_load_on(const CanvasPen& pen, const MemberGeometry& member, Rect rect,
                          const MemberLoad& load, unsigned k, const DisplayUnits& units, TextMemo* memo,
                          canvas::LoadCulling* culling) {
    // Comes before the conversion, so to_global is not given NaN or infinity.
    if (!all_finite(load.kind)) return;
    const GlobalMemberLoad form = load.to_global(member.length, member.direction.x, member.direction.y);
    const Vec2 S = member.start;
    const Vec2 D = member.end - member.start;
    if (const auto* f = std::get_if<global_member_load::Force>(&form)) {
        const double F = norm(f->force);
        if (!(F > 0.0) || !std::isfinite(F)) return;
        const Vec2 P = S + D * static_cast<float>(f->position_fraction);
        // Tail and tip lie within 4 + 42 = 46 px of P, inside this margin. Single forces and
        // moments ignore k and stay at their own position.
        if (!grown(rect, 82.0f).contains(P)) return;
        const Vec2 d{static_cast<float>(f->force.x / F), static_cast<float>(-f->force.y / F)};
        const Vec2 tip = P - d * 4.0f;
        const Vec2 tail = tip - d * 42.0f;
        arrow(pen, tail, tip, culling, false);
        const auto placed = label_anchor(tail, tip);
        const std::uint8_t key = unit_key(load.coordinate_system, static_cast<std::uint8_t>(units.force));
        const std::string text = cached(memo, 4, {F, 0.0, 0.0, 0.0}, key, [&] {
            return system_tag(fixed2(units.force, F), load.coordinate_system);
        });
        canvas::paint_load_label(pen, placed.align, text, placed.anchor, culling);
    } else if (const auto* m = std::get_if<global_member_load::Moment>(&form)) {
        // A zero moment has no sense of rotation to draw. For others the arc shows the sign and
        // the label the absolute value.
        if (m->mz == 0.0) return;
        const Vec2 P = S + D * static_cast<float>(m->position_fraction);
        if (!grown(rect, 82.0f).contains(P)) return;
        canvas::paint_moment_arc(pen, m->mz > 0.0, P);
        const std::string text =
            cached(memo, 5, {std::abs(m->mz), 0.0, 0.0, 0.0}, static_cast<std::uint8_t>(units.moment),
                   [&] { return fixed2(units.moment, std::abs(m->mz)); });
        canvas::paint_load_label(pen, {0, 2}, text, {P.x + 22.0f, P.y - 18.0f}, culling);
    } else if (const auto* t = std::get_if<global_member_load::Thermal>(&form)) {
        const Vec2 M = S + D * 0.5f;
        // Culls by the midpoint alone, since the glyph is just a text near it.
        if (!grown(rect, 40.0f).contains(M)) return;
        const std::string text = cached(memo, 6, {t->delta_t_uniform, t->delta_t_gradient, 0.0, 0.0}, 0, [&] {
            const std::string uniform = canvas::format_trimmed(t->delta_t_uniform);
            if (t->delta_t_gradient == 0.0)
                return i18n::tr_args("canvas-load-thermal-uniform", {{"uniform", uniform}});
            return i18n::tr_args(
                "canvas-load-thermal",
                {{"uniform", uniform}, {"gradient", canvas::format_trimmed(t->delta_t_gradient)}});
        });
        canvas::paint_load_label(pen, {1, 1}, text, thermal_label_center(member.start, member.end, k),
                                 culling, false, along_member(member, M));
    } else if (const auto* d = std::get_if<global_member_load::Distributed>(&form)) {
        paint_distributed(pen, member, rect, load, *d, k, units, memo, culling);
    }
}

bool is_distributed(const MemberLoadKind& kind) {
    return std::holds_alternative<member_load::Uniform>(kind) ||
           std::holds_alternative<member_load::PartialUniform>(kind) ||
           std::holds_alternative<member_load::LinearlyVarying>(kind);
}

namespace {
// Folds the high bits into the low ones, because the table's mask keeps only the low bits.
std::size_t counter_hash(std::uint64_t key) {
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33;
    return static_cast<std::size_t>(key);
}
}  // namespace

StackCounter::StackCounter(std::size_t members) {
    // The size stays a power of two, as the masks in slot and peek require. The extra 2 keeps slot
    // from growing when a full set of members is looked up again: 100 members need 202 slots and
    // get 256.
    std::size_t size = 64;
    while (size < members * 2 + 2 && size < (std::size_t{1} << 40)) size *= 2;
    slots_.assign(size, Slot{});
}

// Finds the key's slot or claims an empty one by linear probing. The pointer holds only until the
// next call that grows the table.
StackCounter::Slot* StackCounter::slot(std::uint64_t key) {
    // Keeps the table at most half full, so a probe always meets an empty slot and ends. A
    // default-constructed counter gets its first 64 slots here.
    if ((used_ + 1) * 2 > slots_.size()) {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
        used_ = 0;
        // Positions depend on the mask, so each entry is inserted anew, which also rebuilds used_.
        // The doubled table has ample room, so these nested calls do not grow it again.
        for (const Slot& s : old)
            if (s.key != 0) slot(s.key)->count = s.count;
    }
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = counter_hash(key) & mask;
    while (slots_[i].key != 0 && slots_[i].key != key) i = (i + 1) & mask;
    if (slots_[i].key == 0) {
        slots_[i].key = key;
        ++used_;
    }
    return &slots_[i];
}

unsigned StackCounter::take(MemberId member) {
    // Key 0 marks an empty slot, so it cannot be counted.
    if (member.value == 0) return 0;  // no member has id 0
    Slot* s = slot(member.value);
    return s->count++;
}

unsigned StackCounter::peek(MemberId member) const {
    if (slots_.empty() || member.value == 0) return 0;
    const std::size_t mask = slots_.size() - 1;
    // Follows the same probe order as slot but claims nothing; an empty slot means the member was
    // not counted yet.
    for (std::size_t i = counter_hash(member.value) & mask;; i = (i + 1) & mask) {
        if (slots_[i].key == 0) return 0;
        if (slots_[i].key == member.value) return slots_[i].count;
    }
}

// Looks the member up on each call and passes neither memo nor culling, so texts are formatted
// anew and nothing is thinned out.
void paint_member_load(const CanvasPen& pen, const Model& model, const CanvasTransform& view,
                       const MemberLoad& load, unsigned k, const DisplayUnits& units) {
    const auto member = member_geometry(model, view, load.member_id);
    if (!member) return;
    paint_member_load_on(pen, *member, view.rect, load, k, units, nullptr);
}

}  // namespace qv::gui::viewport::member_loads
