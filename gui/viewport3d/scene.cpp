/*
 * Builds the undeformed 3D scene in two passes over the members. The first gives each drawable
 * member a path, cut into pieces by the radius of its cached section mesh, and appends two end
 * records to one shared list. The second trims all ends together, since a cut at a node depends on
 * its neighbours there, and then extrudes each path or leaves a centerline. What ties the passes
 * together is the index each pending record keeps into the end list, and the mesh cache, which the
 * second pass only reads.
 */
#include "gui/viewport3d/scene.hpp"

#include "core/model/model.hpp"
#include "gui/viewport3d/section_mesh.hpp"

#include <cmath>
#include <limits>
#include <optional>

namespace qv::viewport3d {
namespace {

constexpr unsigned kMaxParts = 24;

// ⌈length / (2·R·s)⌉ pieces, saturated into 1..24; a non-finite quotient gives 1.
unsigned piece_count(double length, double radius, double scale) {
    // With length 5, radius 0.2 and scale 1 the quotient is 12.5, giving 13 pieces; length 12
    // gives 30, which is held to 24.
    const double q = std::ceil(length / (2.0 * radius * scale));
    // Must come before the cast, because converting NaN or infinity to an unsigned is undefined. A
    // zero scale ends up here.
    if (!std::isfinite(q)) return 1;
    if (q <= 1.0) return 1;  // also negative values, which saturate to 0 and become 1
    if (q >= kMaxParts) return kMaxParts;
    return static_cast<unsigned>(q);
}

double distance(Vec3 a, Vec3 b) { return length(b - a); }

}  // namespace

// An empty result is stored too, so a section that cannot be meshed is tried only once. The
// returned reference survives later insertions, as std::map does not move its entries.
const std::optional<SectionMesh>& cached_mesh(SectionMeshCache& cache, const Model& model,
                                              SectionId section_id) {
    auto entry = cache.find(section_id);
    if (entry == cache.end()) {
        const auto section = model.section_by_id(section_id);
        entry = cache.emplace(section_id, section ? section_mesh::build(**section) : std::nullopt).first;
    }
    return entry->second;
}

PendingMember pending_member(std::vector<PathStation> path, const Model& model, const Member& member,
                             const std::optional<SectionMesh>& mesh, double profile_scale,
                             std::vector<MemberEnd>& ends) {
    const auto section = model.section_by_id(member.section_id);
    const bool generic = section && std::holds_alternative<shape::Generic>((*section)->shape);
    // The record keeps only a pointer to the member, which must stay alive until
    // add_trimmed_members has run. The path is moved here, so the code below reads it through the
    // record.
    PendingMember record{std::move(path), &member, generic, std::nullopt};
    if (mesh) {
        const double ps = profile_scale;
        const auto [y_min, y_max] = section_mesh::lateral_extent(*mesh);
        const PathStation& first = record.path.front();
        const PathStation& last = record.path.back();
        const double chord = distance(first.point, last.point);
        // Taken before the two pushes: the start end sits at this index and the far end at the
        // next one, which add_trimmed_members relies on. Members without a mesh add no ends, so
        // neighbours are not cut against them.
        record.ends = ends.size();
        ends.push_back({member.id, member.start_node, first.direction, y_min * ps, y_max * ps, chord, true});
        ends.push_back({member.id, member.end_node, last.direction, y_min * ps, y_max * ps, chord, false});
    }
    return record;
}

void add_trimmed_members(Scene3d& scene, std::vector<PendingMember>& pending,
                         const std::vector<MemberEnd>& ends, const SectionMeshCache& meshes,
                         const std::map<NodeId, MemberId>& joint_through, JointStyle joints,
                         double profile_scale, const MemberSink& sink) {
    // The result matches `ends` index for index, so the list must not be reordered or filtered
    // after the records were made.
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
        // Throws if the section was never looked up through cached_mesh, so that call has to
        // precede this one for every pending member.
        const auto& mesh = meshes.at(record.member->section_id);
        SceneMember out;
        // The centerline is the default and is replaced only when the extrusion succeeds.
        out.body = CenterlineBody{!record.generic};
        out.member_id = record.member->id;
        if (mesh) {
            if (auto prism = extrude::member_prism(*mesh, record.path, profile_scale)) {
                out.body = std::move(*prism);
                out.radius = mesh->radius * profile_scale;
                const auto coarse =
                    extrude::coarse_path(record.path, kCoarseTolerance * out.radius, kCoarseTurn);
                // A coarse form is built only if it drops at least one station; otherwise it would
                // merely repeat the body.
                if (coarse.size() < record.path.size())
                    out.coarse = extrude::member_prism(*mesh, coarse, profile_scale);
                // Each loop edge is outlined once on both caps: a single four-point loop gives 8.
                if (out.coarse)
                    for (const auto& loop : mesh->loops) out.coarse_outlines += 2 * loop.size();
            }
        }
        out.centerline.reserve(record.path.size());
        for (const auto& station : record.path) out.centerline.push_back(station.point);
        scene.members.push_back(std::move(out));
        // Called after the push so that the sink changes the stored member. Its reference may
        // dangle after the next push_back, so the sink must not keep it.
        if (sink) sink(scene.members.size() - 1, scene.members.back());
    }
}

Scene3d build_scene(const Model& model, const std::map<NodeId, MemberId>& joint_through, JointStyle joints,
                    double profile_scale, const MemberSink& sink) {
    const double s = profile_scale;
    Scene3d scene;
    SectionMeshCache cache;
    std::vector<PendingMember> pending;
    std::vector<MemberEnd> ends;

    for (const auto& [id, member] : model.members()) {
        const auto start = model.node_by_id(member.start_node);
        const auto end = model.node_by_id(member.end_node);
        if (!start || !end) {
            scene.skipped.push_back(id);
            continue;
        }
        const Vec2 d{(*end)->x - (*start)->x, (*end)->y - (*start)->y};
        const double len = length(d);
        // Written as a negation so that a NaN length is skipped as well; this also keeps the
        // division below from dividing by zero.
        if (!(len > 0.0 && len < std::numeric_limits<double>::infinity())) {
            scene.skipped.push_back(id);
            continue;
        }
        const Vec2 dir{d.x / len, d.y / len};
        std::vector<PathStation> path{{std::nullopt, std::nullopt, {(*start)->x, (*start)->y, 0.0}, dir, 0.0},
                                      {std::nullopt, std::nullopt, {(*end)->x, (*end)->y, 0.0}, dir, 0.0}};

        const auto& mesh = cached_mesh(cache, model, member.section_id);
        if (mesh)
            path = extrude::subdivide_path(
                path, piece_count(distance(path[0].point, path[1].point), mesh->radius, s));
        pending.push_back(pending_member(std::move(path), model, member, mesh, s, ends));
    }

    // Runs after the loop because a joint can be trimmed only once the ends of all members meeting
    // there are known.
    add_trimmed_members(scene, pending, ends, cache, joint_through, joints, s, sink);
    return scene;
}

}  // namespace qv::viewport3d
