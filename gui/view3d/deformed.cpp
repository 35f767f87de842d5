#include "gui/view3d/deformed.hpp"

#include "analysis/results.hpp"
#include "core/model/model.hpp"

#include <algorithm>
#include <cmath>

namespace qv::viewport3d {
namespace {

struct BoxBuilder {
    std::optional<ViewBox> box;
    void add(Vec3 p) {
        if (!is_finite(p)) return;
        if (!box) {
            box = ViewBox{p, p};
            return;
        }
        box->min = {std::min(box->min.x, p.x), std::min(box->min.y, p.y), std::min(box->min.z, p.z)};
        box->max = {std::max(box->max.x, p.x), std::max(box->max.y, p.y), std::max(box->max.z, p.z)};
    }
};

double distance(Vec3 a, Vec3 b) { return length(b - a); }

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
        const double a = std::max(1.0 + scale * *u1, 1e-6);
        const double b = scale * *v1;
        const Vec2 turned{a * c - b * s, a * s + b * c};
        const double len = length(turned);
        if (!(len > 0.0) || !std::isfinite(len)) return std::nullopt;
        path.push_back({std::nullopt, std::nullopt, point, {turned.x / len, turned.y / len}, 0.0});
    }
    return path;
}

Scene3d build_deformed_scene(const Model& model, const analysis::CaseResults& result,
                             const std::map<NodeId, MemberId>& joint_through, JointStyle joints,
                             double profile_scale, double scale, SectionMeshCache& meshes) {
    struct Pending {
        std::vector<PathStation> path;
        const Member* member = nullptr;
        bool generic = false;
        std::optional<std::size_t> ends;
    };
    const double ps = profile_scale;
    Scene3d scene;
    std::vector<Pending> pending;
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
        const auto section = model.section_by_id(member.section_id);
        const bool generic = section && std::holds_alternative<shape::Generic>((*section)->shape);
        Pending record{std::move(*path), &member, generic, std::nullopt};
        if (const auto& mesh = cached_mesh(meshes, model, member.section_id)) {
            const auto [y_min, y_max] = section_mesh::lateral_extent(*mesh);
            const PathStation& first = record.path.front();
            const PathStation& last = record.path.back();
            const double chord = distance(first.point, last.point);
            record.ends = ends.size();
            ends.push_back({id, member.start_node, first.direction, y_min * ps, y_max * ps, chord, true});
            ends.push_back({id, member.end_node, last.direction, y_min * ps, y_max * ps, chord, false});
        }
        pending.push_back(std::move(record));
    }

    const auto cuts = joints::trim_members(ends, joints, joint_through);
    for (auto& record : pending) {
        if (record.ends) {
            PathStation& first = record.path.front();
            PathStation& last = record.path.back();
            first.cut_a = cuts[*record.ends].cut_a;
            first.cut_b = cuts[*record.ends].cut_b;
            first.cap = 1.0;
            last.cut_a = cuts[*record.ends + 1].cut_a;
            last.cut_b = cuts[*record.ends + 1].cut_b;
            last.cap = -1.0;
        }
        const auto& mesh = meshes.at(record.member->section_id);
        SceneMember out{{}, CenterlineBody{!record.generic}, record.member->id, 0.0};
        if (mesh) {
            if (auto prism = extrude::member_prism(*mesh, record.path, ps)) {
                out.body = std::move(*prism);
                out.radius = mesh->radius * ps;
            }
        }
        out.centerline.reserve(record.path.size());
        for (const auto& station : record.path) out.centerline.push_back(station.point);
        scene.members.push_back(std::move(out));
    }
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

std::optional<ViewBox> scene_bounds(const Scene3d& scene) {
    BoxBuilder b;
    for (const SceneMember& m : scene.members) {
        for (const Vec3& p : m.centerline) b.add(p);
        if (const auto* prism = std::get_if<MemberPrism>(&m.body)) {
            for (const Segment3& e : prism->edges) {
                b.add(e.start);
                b.add(e.end);
            }
        }
    }
    return b.box;
}

ViewBox view_box(const Model& model, const Scene3d& scene) {
    BoxBuilder b;
    bool any_node = false;
    for (const auto& [id, node] : model.nodes()) {
        if (!std::isfinite(node.x) || !std::isfinite(node.y)) continue;
        b.add({node.x, node.y, 0.0});
        any_node = true;
    }
    if (const auto bounds = scene_bounds(scene)) {
        b.add(bounds->min);
        b.add(bounds->max);
    }
    if (!b.box) return {{-1.0, -1.0, 0.0}, {10.0, 6.0, 0.0}};
    if (any_node) {
        b.box->min.z = std::min(b.box->min.z, 0.0);
        b.box->max.z = std::max(b.box->max.z, 0.0);
    }
    return *b.box;
}

}  // namespace qv::viewport3d
