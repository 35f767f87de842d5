/*
 * Draws the support reactions of one case in two stages. The first gathers the supports in or near
 * the view and, in one pass over the members, the screen directions in which members leave them.
 * The second draws each force component as an arrow, on the side of the node those directions
 * favour, and the moment as an arc, both with their magnitudes. Negligible values are measured
 * against the context's reference force and moment.
 */
#include "gui/canvas/reactions.hpp"

#include "core/units/format.hpp"
#include "gui/canvas/canvas_pen.hpp"
#include "gui/canvas/screen_geometry.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace qv::gui::viewport::canvas {
namespace {

// One support to draw. The reaction points into the caller's results, which must outlive it; r is
// the node on the screen, and the directions are unit vectors with y down.
struct Placed {
    NodeId node;
    const analysis::NodeReaction* reaction;
    Vec2 r;
    std::vector<Vec2> member_directions;
};

// A value label, proposed with its places further along `away` when the frame places labels,
// and, where all of those are taken, back towards the support, then to either side.
void paint_value_label(const ResultOverlayContext& context, const CanvasPen& pen, const Placed& at,
                       Align align, const std::string& text, Vec2 anchor, Vec2 away) {
    CanvasPen own = pen;
    own.labels = context.labels;
    own.rank = LabelRank::Reaction;
    const Vec2 step = away * kLabelStep;
    // A quarter turn of the step, so the sideways rays advance by the same distance.
    const Vec2 side{-step.y, step.x};
    LabelPlace place{step, kValueLabelSteps, at.r};
    place.more_rays = {LabelRay{step * -1.0f, kValueLabelSteps}, LabelRay{side, kValueLabelSteps},
                       LabelRay{side * -1.0f, kValueLabelSteps}};
    place.rays_in_turn = true;
    paint_label_box(own, align, text, anchor, place);
}

// Draws the component c along the model direction e, a unit vector. The arrow points the way the
// force acts, and the label shows the magnitude without a sign.
void paint_component(const ResultOverlayContext& context, const CanvasPen& pen, const Placed& at, double c,
                     qv::Vec2 e) {
    // The negated comparison drops NaN, and also a zero component when the reference is zero. With
    // a reference of 1000, anything up to 0.000001 is left out.
    if (!std::isfinite(c) || !(std::fabs(c) > context.force_ref * 1e-9)) return;
    const double wx = c * e.x;
    // Screen y runs downwards, so the vertical part changes sign.
    const double wy = -(c * e.y);
    const double len = std::hypot(wx, wy);
    if (!std::isfinite(len) || !(len > 0.0)) return;
    const Vec2 d{static_cast<float>(wx / len), static_cast<float>(wy / len)};
    bool against = false;
    bool along = false;
    for (const Vec2 m : at.member_directions) {
        const float dot = m.x * d.x + m.y * d.y;
        // A dot product beyond 0.94 means within about 20 degrees of the arrow's line.
        if (dot < -0.94f) against = true;
        if (dot > 0.94f) along = true;
    }
    Vec2 from, to, near, far;
    // The arrow normally ends 22 px short of the node, its tail on the side the force comes from.
    // If a member occupies that side and none lies ahead, the arrow moves past the node: an upward
    // reaction on a member hanging below its support is drawn from 18 to 60 px above it.
    if (against && !along) {
        from = at.r + d * 18.0f;
        to = at.r + d * 60.0f;
        near = from;
        far = to;
    } else {
        from = at.r - d * 64.0f;
        to = at.r - d * 22.0f;
        near = to;
        far = from;
    }
    paint_arrow(pen, from, to);
    // The label goes 3 px beyond whichever end is farther from the node, the tail in the usual
    // case and the head in the moved one.
    const Vec2 du = far - near;
    const float ul = std::hypot(du.x, du.y);
    const Vec2 u = ul > 0.0f ? Vec2{du.x / ul, du.y / ul} : Vec2{};
    paint_value_label(context, pen, at, label_align(u),
                      units::format_fixed(context.units->force, 2, std::fabs(c)), far + u * 3.0f, u);
}

}  // namespace

void paint_reactions(const ResultOverlayContext& context, const analysis::CaseResults& results) {
    const Model& model = *context.model;
    // Arrows reach 64 px from the node and labels further, so supports slightly outside the view
    // are still drawn.
    const Rect grown{context.view.rect.min - Vec2{100.0f, 100.0f},
                     context.view.rect.max + Vec2{100.0f, 100.0f}};
    std::vector<Placed> placed;
    for (const auto& [node_id, reaction] : results.support_reactions) {
        const auto node = model.node_by_id(node_id);
        if (!node || !std::isfinite((*node)->x) || !std::isfinite((*node)->y)) continue;
        const Vec2 r = context.view.to_screen({(*node)->x, (*node)->y});
        if (!is_drawable(r) || !grown.contains(r)) continue;
        placed.push_back({node_id, &reaction, r, {}});
    }
    if (placed.empty()) return;
    // One pass over the members for the directions leaving the drawn nodes, found by id in a
    // table where the ids are few enough, else by bisection (both in ascending id).
    std::vector<std::uint32_t> slot_of;
    constexpr std::uint32_t kNone = ~std::uint32_t{0};
    const std::uint64_t last_id = placed.back().node.value;
    // Limits the table to a few times the model's size. With 100 nodes and 10 placed supports it
    // serves ids up to 440; a single very large id leads to bisection instead of a huge
    // allocation.
    if (last_id <= 4 * (model.nodes().size() + placed.size())) {
        slot_of.assign(static_cast<std::size_t>(last_id) + 1, kNone);
        for (std::size_t i = 0; i < placed.size(); ++i)
            slot_of[placed[i].node.value] = static_cast<std::uint32_t>(i);
    }
    auto find = [&](NodeId id) -> Placed* {
        if (!slot_of.empty()) {
            if (id.value >= slot_of.size() || slot_of[id.value] == kNone) return nullptr;
            return &placed[slot_of[id.value]];
        }
        const auto it = std::lower_bound(placed.begin(), placed.end(), id,
                                         [](const Placed& p, NodeId n) { return p.node < n; });
        return it != placed.end() && it->node == id ? &*it : nullptr;
    };
    for (const auto& [member_id, member] : model.members()) {
        // Both ends are looked up because one member may join two supports, and each then needs
        // the direction towards the other end.
        Placed* ends[2] = {find(member.start_node), find(member.end_node)};
        const NodeId far_ids[2] = {member.end_node, member.start_node};
        for (int i = 0; i < 2; ++i) {
            if (!ends[i]) continue;
            const auto far = model.node_by_id(far_ids[i]);
            if (!far) continue;
            const Vec2 f = context.view.to_screen({(*far)->x, (*far)->y});
            const Vec2 v = f - ends[i]->r;
            const float len = std::hypot(v.x, v.y);
            // Ends that nearly coincide on the screen give no usable direction and are ignored.
            if (is_drawable(f) && len > 0.5f && std::isfinite(len))
                ends[i]->member_directions.push_back({v.x / len, v.y / len});
        }
    }

    const Color color = context.palette.reactions;
    const CanvasPen pen{context.painter, color, context.palette.label_background};
    for (const Placed& at : placed) {
        const analysis::NodeReaction& rr = *at.reaction;
        const std::optional<Support> support = model.support_at(at.node);
        const double alpha = support ? support->angle : 0.0;
        // For a turned support the force is projected onto its own axes, with a missing component
        // taken as zero. At 30 degrees, fx = 0 and fy = 10 become 5 along the first axis and 8.66
        // along the second. A zero or non-finite angle uses the model axes.
        if (std::isfinite(alpha) && alpha != 0.0) {
            const double rx = rr.fx.value_or(0.0);
            const double ry = rr.fy.value_or(0.0);
            const double c = std::cos(alpha), s = std::sin(alpha);
            paint_component(context, pen, at, rx * c + ry * s, {c, s});
            paint_component(context, pen, at, ry * c - rx * s, {-s, c});
        } else {
            if (rr.fx) paint_component(context, pen, at, *rr.fx, {1.0, 0.0});
            if (rr.fy) paint_component(context, pen, at, *rr.fy, {0.0, 1.0});
        }
        if (rr.mz && std::isfinite(*rr.mz) && std::fabs(*rr.mz) > context.moment_ref * 1e-9) {
            // The sign sets only the sense of the arc; the label carries the magnitude.
            paint_moment_arc(pen, *rr.mz > 0.0, at.r);
            // Along the direction of its offset from the node.
            paint_value_label(context, pen, at, {2, 0},
                              units::format_fixed(context.units->moment, 2, std::fabs(*rr.mz)),
                              at.r + Vec2{-22.0f, 18.0f}, Vec2{-0.7739f, 0.6332f});
        }
    }
}

}  // namespace qv::gui::viewport::canvas
