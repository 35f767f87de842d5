/*
 * Turns the deflections of a result into member paths and a scene, and measures the boxes that
 * scenes and nodes occupy. build_deformed_scene gets each member's stations from deformed_path,
 * gathers the usable ones as pending members, and trims them together once the loop has ended.
 * node_points moves the nodes by the same kind of scale, so dots and members agree when the caller
 * passes one value to both. The box functions share BoxBuilder, which passes over points that are
 * not finite.
 */
#include "gui/view3d/deformed.hpp"

#include "analysis/results.hpp"
#include "core/model/model.hpp"

#include <algorithm>
#include <cmath>

namespace qv::viewport3d {
namespace {

// The box stays empty until the first finite point arrives, so callers can tell "nothing to show"
// from a box of zero size.
struct BoxBuilder {
    std::optional<ViewBox> box;
    void add(Vec3 p) {
        if (!is_finite(p)) return;
        if (!box) {
            // The first point becomes both corners; starting from a zero box would wrongly pull
            // the origin in.
            box = ViewBox{p, p};
            return;
        }
        box->min = {std::min(box->min.x, p.x), std::min(box->min.y, p.y), std::min(box->min.z, p.z)};
        box->max = {std::max(box->max.x, p.x), std::max(box->max.y, p.y), std::max(box->max.z, p.z)};
    }
};

}  // namespace

std::optional<std::vector<PathStation>> deformed_path(const analysis::MemberDeflection& deflection,
                                                      double scale) {
    const auto stations = deflection.sample(kDeformedIntervals);
    if (stations.size() < 2) return std::nullopt;
    const PiecewisePolynomial du = deflection.u.derivative();
    const PiecewisePolynomial dv = deflection.v.derivative();
    const double c = deflection.direction.x;
    const double s = deflection.direction.y;
    std::vector<PathStation> path;
    path.reserve(stations.size());
    for (const auto& st : stations) {
        const auto u1 = du.value_at(st.x);
        const auto v1 = dv.value_at(st.x);
        if (!u1 || !v1 || !std::isfinite(*u1) || !std::isfinite(*v1)) return std::nullopt;
        const Vec3 point{st.point.x + scale * st.displacement.x, st.point.y + scale * st.displacement.y, 0.0};
        if (!is_finite(point)) return std::nullopt;
        // In member axes the deflected tangent is (1 + scale·u', scale·v'). The floor keeps its
        // axial part positive when exaggerated shortening would turn the section back to front:
        // scale 200 with u' = -0.01 gives 1 - 2 = -1, raised to 1e-6.
        const double a = std::max(1.0 + scale * *u1, 1e-6);
        const double b = scale * *v1;
        // Rotates the tangent into model axes, with the member's direction as cosine and sine. For
        // a vertical member (c = 0, s = 1) with a = 1 and b = 0.1 this gives (-0.1, 1).
        const Vec2 turned{a * c - b * s, a * s + b * c};
        const double len = length(turned);
        // Written as a negation so that a NaN length is refused together with zero.
        if (!(len > 0.0) || !std::isfinite(len)) return std::nullopt;
        path.push_back({std::nullopt, std::nullopt, point, {turned.x / len, turned.y / len}, 0.0});
    }
    return path;
}

Scene3d build_deformed_scene(const Model& model, const analysis::CaseResults& result,
                             const std::map<NodeId, MemberId>& joint_through, JointStyle joints,
                             double profile_scale, double scale, SectionMeshCache& meshes,
                             const MemberSink& sink) {
    const double ps = profile_scale;
    Scene3d scene;
    std::vector<PendingMember> pending;
    std::vector<MemberEnd> ends;
    for (const auto& [id, member] : model.members()) {
        const auto found = result.member_deflections.find(id);
        if (found == result.member_deflections.end()) {
            scene.skipped.push_back(id);
            continue;
        }
        auto path = deformed_path(found->second, scale);
        if (!path) {
            scene.skipped.push_back(id);
            continue;
        }
        const auto& mesh = cached_mesh(meshes, model, member.section_id);
        pending.push_back(pending_member(std::move(*path), model, member, mesh, ps, ends));
    }
    // Trimming needs the ends gathered from the whole loop, so it cannot be done member by member
    // above.
    add_trimmed_members(scene, pending, ends, meshes, joint_through, joints, ps, sink);
    return scene;
}

std::vector<NodePoint> node_points(const Model& model, const analysis::CaseResults* result, double scale) {
    std::vector<NodePoint> out;
    out.reserve(model.nodes().size());
    for (const auto& [id, node] : model.nodes()) {
        double x = node.x;
        double y = node.y;
        if (result) {
            if (const auto d = result->node_displacements.find(id); d != result->node_displacements.end()) {
                x += scale * d->second.ux.value_or(0.0);
                y += scale * d->second.uy.value_or(0.0);
            }
        }
        if (std::isfinite(x) && std::isfinite(y)) out.push_back({id, {x, y, 0.0}});
    }
    return out;
}

void add_bounds(std::optional<ViewBox>& box, const SceneMember& member) {
    // Starts from the caller's box, so repeated calls accumulate; a member without finite points
    // leaves it as it was, empty included.
    BoxBuilder b{box};
    for (const Vec3& p : member.centerline) b.add(p);
    if (const auto* prism = std::get_if<MemberPrism>(&member.body)) {
        for (const Segment3& e : prism->edges) {
            b.add(e.start);
            b.add(e.end);
        }
    }
    box = b.box;
}

std::optional<ViewBox> scene_bounds(const Scene3d& scene) {
    std::optional<ViewBox> box;
    for (const SceneMember& m : scene.members) add_bounds(box, m);
    return box;
}

ViewBox view_box(const Model& model, const Scene3d& scene) {
    return view_box_around(model, scene_bounds(scene));
}

ViewBox view_box_around(const Model& model, const std::optional<ViewBox>& scene_bounds) {
    BoxBuilder b;
    bool any_node = false;
    for (const auto& [id, node] : model.nodes()) {
        if (!std::isfinite(node.x) || !std::isfinite(node.y)) continue;
        b.add({node.x, node.y, 0.0});
        any_node = true;
    }
    // The two opposite corners are enough to take in the whole scene box.
    if (scene_bounds) {
        b.add(scene_bounds->min);
        b.add(scene_bounds->max);
    }
    // A fallback with a real extent (11 by 7) gives callers a diagonal above zero to derive sizes
    // from.
    if (!b.box) return {{-1.0, -1.0, 0.0}, {10.0, 6.0, 0.0}};
    if (any_node) {
        b.box->min.z = std::min(b.box->min.z, 0.0);
        b.box->max.z = std::max(b.box->max.z, 0.0);
    }
    return *b.box;
}

}  // namespace qv::viewport3d
