/*
 * Adds up the loads of a case or combination and the reactions of its solution, and reports how
 * far the sums are from zero. check_equilibrium first fixes the reference point, since every lever
 * arm is measured from it, then adds nodal loads, member loads, self-weight and reactions into one
 * ResultantSums. add_resultant handles member loads and self-weight. Data that cannot be found
 * enters as NaN and stays in the sums it reaches. The residuals are divided by the size of the
 * loads only at the end.
 */
#include "analysis/equilibrium.hpp"

#include "core/model/model.hpp"
#include "core/model/section_properties.hpp"
#include "core/numbers.hpp"
#include "fem/node_table.hpp"
#include "fem/recovery.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv::analysis {
namespace {

// max(a, b) ignoring a NaN on either side.
double max_ignoring_nan(double a, double b) {
    // Two NaN arguments still give NaN. The test comes first because std::max compares with <,
    // which is false for NaN, so its result would depend on the argument order.
    if (std::isnan(a)) return b;
    if (std::isnan(b)) return a;
    return std::max(a, b);
}

Vec2 node_position(const NodeTable& nodes, NodeId id) {
    const Node* node = nodes.find(id);
    // A NaN position spoils the moment sum but leaves the force sums finite, as those need no
    // lever arm.
    if (node == nullptr) return {kNaN, kNaN};
    return {node->x, node->y};
}

void add_resultant(ResultantSums& sums, const std::optional<EndPoints>& ends, const MemberLoadKind& kind,
                   LoadCoordinateSystem system, double f);

}  // namespace

std::optional<BoundingBox2> solution_bounding_box(const Model& model, const CaseSolution& solution) {
    std::optional<BoundingBox2> box;
    bool finite = true;
    const DofRef* previous = nullptr;
    for (const DofRef& dof : solution.dof_map.dofs) {
        // The dofs of one node follow each other; a node again changes nothing.
        if (previous != nullptr && previous->node == dof.node) continue;
        previous = &dof;
        const auto node = model.node_by_id(dof.node);
        // A node the model does not know is left out of the box, while a found one with a bad
        // coordinate voids the whole box below.
        if (!node) continue;
        const double x = (*node)->x;
        const double y = (*node)->y;
        if (!std::isfinite(x) || !std::isfinite(y)) finite = false;
        if (!box)
            box = BoundingBox2{{x, y}, {x, y}};
        else
            box = BoundingBox2{{std::min(box->min.x, x), std::min(box->min.y, y)},
                               {std::max(box->max.x, x), std::max(box->max.y, y)}};
    }
    if (!finite) return std::nullopt;
    return box;
}

namespace {

void add_resultant(ResultantSums& sums, const std::optional<EndPoints>& ends, const MemberLoadKind& kind,
                   LoadCoordinateSystem system, double f) {
    // Without end points these stay NaN and reach the moment sum through the lever arm, so a force
    // on an unknown member cannot pass unnoticed.
    double x0 = kNaN, y0 = kNaN, length = kNaN, c = kNaN, s = kNaN;
    if (ends) {
        x0 = ends->start.x;
        y0 = ends->start.y;
        length = std::hypot(ends->end.x - x0, ends->end.y - y0);
        c = (ends->end.x - x0) / length;
        s = (ends->end.y - y0) / length;
    }
    // Turns a load vector into global axes and applies the factor f. A projected load is given per
    // length of the member's shadow: on a member with c = 0.8, s = 0.6 and length 5, qy = −10
    // becomes −8 per unit of member length, in total −40, which is −10 over the horizontal 4. A
    // concentrated force has no length to project.
    auto global = [&](double qx, double qy, bool distributed) -> Vec2 {
        switch (system) {
            case LoadCoordinateSystem::Local: return {f * (qx * c - qy * s), f * (qx * s + qy * c)};
            case LoadCoordinateSystem::Global: return {f * qx, f * qy};
            case LoadCoordinateSystem::GlobalProjected:
                if (distributed) return {f * qx * std::fabs(s), f * qy * std::fabs(c)};
                return {f * qx, f * qy};
        }
        return {kNaN, kNaN};
    };
    Vec2 r{0.0, 0.0};
    Vec2 d{0.0, 0.0};
    // Sets r to the total of a load running linearly from g0 at a to g1 at b, and d to its first
    // moment about the member start. From 0 to 10 over [0, 6] this gives r = 30 and d = 120, a
    // lever arm of 4.
    auto distributed = [&](double a, double b, Vec2 g0, Vec2 g1) {
        r = {(b - a) / 2.0 * (g0.x + g1.x), (b - a) / 2.0 * (g0.y + g1.y)};
        d = {(b - a) / 6.0 * ((2.0 * a + b) * g0.x + (2.0 * b + a) * g1.x),
             (b - a) / 6.0 * ((2.0 * a + b) * g0.y + (2.0 * b + a) * g1.y)};
        // Magnitudes are added apart from r because a load that changes sign can cancel: from −10
        // to 10 over a length of 2, r is 0 but abs_force grows by 20.
        sums.abs_force +=
            std::fabs(b - a) / 2.0 * (std::fabs(g0.x) + std::fabs(g0.y) + std::fabs(g1.x) + std::fabs(g1.y));
    };
    if (const auto* u = std::get_if<member_load::Uniform>(&kind)) {
        const Vec2 g = global(u->qx, u->qy, true);
        distributed(0.0, length, g, g);
    } else if (const auto* p = std::get_if<member_load::PartialUniform>(&kind)) {
        const Vec2 g = global(p->qx, p->qy, true);
        distributed(p->start, p->end, g, g);
    } else if (const auto* l = std::get_if<member_load::LinearlyVarying>(&kind)) {
        distributed(l->start, l->end, global(l->qx_start, l->qy_start, true),
                    global(l->qx_end, l->qy_end, true));
    } else if (const auto* cf = std::get_if<member_load::ConcentratedForce>(&kind)) {
        r = global(cf->fx, cf->fy, false);
        d = {cf->position * r.x, cf->position * r.y};
        sums.abs_force += std::fabs(r.x) + std::fabs(r.y);
    } else if (const auto* cm = std::get_if<member_load::ConcentratedMoment>(&kind)) {
        // A couple has the same moment about every point, so neither its position nor the member's
        // end points matter.
        sums.m += f * cm->mz;
        sums.abs_moment += std::fabs(f * cm->mz);
        return;
    } else {
        return;  // thermal loads apply no force
    }
    sums.fx += r.x;
    sums.fy += r.y;
    // The first two terms move r from the member start to the reference point; the last two add
    // the moment about the start, with d measured along the direction (c, s).
    sums.m += (x0 - sums.reference.x) * r.y - (y0 - sums.reference.y) * r.x + c * d.y - s * d.x;
}

}  // namespace

EquilibriumCheck check_equilibrium(const Model& model, std::span<const LoadTerm> terms,
                                   const CaseSolution& solution) {
    std::optional<BoundingBox2> box = solution_bounding_box(model, solution);
    // The model's own box stands in when the solved nodes give none. If that is missing too, size
    // stays 0 and the reference keeps its initial value.
    if (!box)
        if (const auto all = model.bounding_box()) box = BoundingBox2{all->min, all->max};
    ResultantSums sums;
    double size = 0.0;
    if (box) {
        sums.reference = {(box->min.x + box->max.x) / 2.0, (box->min.y + box->max.y) / 2.0};
        size = max_ignoring_nan(box->max.x - box->min.x, box->max.y - box->min.y);
    }
    const Vec2 ref = sums.reference;
    EndPointTable ends(model);

    for (const LoadTerm& term : terms) {
        const double f = term.factor;
        for (const auto& [id, load] : model.nodal_loads()) {
            if (load.load_case_id != term.load_case) continue;
            const Vec2 p = node_position(ends.nodes(), load.node_id);
            const double fx = f * load.fx, fy = f * load.fy, m = f * load.mz;
            sums.fx += fx;
            sums.fy += fy;
            sums.m += (p.x - ref.x) * fy - (p.y - ref.y) * fx + m;
            sums.abs_force += std::fabs(fx) + std::fabs(fy);
            sums.abs_moment += std::fabs(m);
        }
        for (const auto& [id, load] : model.member_loads())
            if (load.load_case_id == term.load_case)
                add_resultant(sums, ends.of(load.member_id), load.kind, load.coordinate_system, f);
        const auto load_case = model.load_case_by_id(term.load_case);
        if (!load_case) {
            // An unknown load case makes the force and moment sums NaN for good, since whatever is
            // added later leaves them NaN.
            sums.fx = sums.fy = sums.m = sums.abs_force = kNaN;
            continue;
        }
        if ((*load_case)->include_self_weight) {
            const Vec2 g = (*load_case)->gravity;
            for (const auto& [id, member] : model.members()) {
                const auto stiffness = model.member_stiffness(member);
                const double mu = stiffness ? stiffness->mass_per_length : kNaN;
                // The factor f is already inside the load, hence the 1.0. Global rather than
                // GlobalProjected, because mass is given per length of the member itself.
                add_resultant(sums, ends.of(id), member_load::Uniform{mu * g.x * f, mu * g.y * f},
                              LoadCoordinateSystem::Global, 1.0);
            }
        }
    }

    // Reactions are added with their own sign, so balance means a sum of zero: a load of −10 and a
    // reaction of 10 leave fy = 0 and abs_force = 20.
    for (const ReactionEntry& reaction : solution.reactions) {
        const Vec2 p = node_position(ends.nodes(), reaction.node);
        const double r = reaction.value;
        switch (reaction.dof) {
            case Dof::Ux:
                sums.fx += r;
                sums.m += -(p.y - ref.y) * r;
                sums.abs_force += std::fabs(r);
                break;
            case Dof::Uy:
                sums.fy += r;
                sums.m += (p.x - ref.x) * r;
                sums.abs_force += std::fabs(r);
                break;
            default: sums.m += r; sums.abs_moment += std::fabs(r);
        }
    }

    const double sf = max_ignoring_nan(sums.abs_force, solution.load_scale.force);
    const double sm = max_ignoring_nan(sums.abs_moment, solution.load_scale.moment);
    // Size converts between force and moment scales, so a structure loaded by moments alone still
    // has a force scale. With sf = 40, sm = 0 and size = 5 the moment scale is 200. A size of 0,
    // as for a single node, must not be a divisor.
    const double force_norm = size > 0.0 ? sf + sm / size : sf;
    const double moment_norm = sm + size * sf;
    const double force_residual = std::hypot(sums.fx, sums.fy);
    const double moment_residual = std::fabs(sums.m);

    EquilibriumCheck check;
    check.reference_point = ref;
    check.residual_force = {sums.fx, sums.fy};
    check.residual_moment = sums.m;
    check.second_order_moment = 0.0;
    check.moment_scale = moment_norm;
    // With a zero or NaN scale the residual itself is reported, so an unloaded structure gives 0
    // instead of 0/0 and a NaN residual stays NaN. The tolerance is only recorded here, not
    // compared.
    check.relative_force = force_norm > 0.0 ? force_residual / force_norm : force_residual;
    check.relative_moment = moment_norm > 0.0 ? moment_residual / moment_norm : moment_residual;
    check.algebraic_residual = solution.residual;
    check.tolerance = 1e-8;
    return check;
}

}  // namespace qv::analysis
