#pragma once
// The 3D scene of the undeformed structure: an extruded, joint-trimmed solid per member where a
// section mesh allows it, a centerline otherwise, and the members that cannot be drawn at all.
// A pure function of its arguments; it keeps nothing between calls.

#include "core/model/ids.hpp"
#include "gui/viewport3d/extrude.hpp"
#include "gui/viewport3d/joints.hpp"
#include "gui/viewport3d/section_mesh.hpp"
#include "gui/viewport3d/vec3.hpp"

#include <functional>
#include <map>
#include <optional>
#include <variant>
#include <vector>

namespace qv {
class Model;
struct Member;
}  // namespace qv

namespace qv::viewport3d {

// Drawn as a dashed centerline.
struct CenterlineBody {
    // False when the section is generic (it has no shape); true when the section is missing,
    // cannot be outlined or meshed, or the extrusion failed.
    bool invalid_section = false;
};

using MemberBody = std::variant<MemberPrism, CenterlineBody>;

struct SceneMember {
    // Path station points, start node first: the subdivided stations for a member with a
    // section mesh, else just the two nodes.
    std::vector<Vec3> centerline;
    MemberBody body;
    MemberId member_id;
    // Section mesh radius times the profile scale (m); 0 for a centerline. The pick radius.
    double radius = 0.0;
    // The same solid over fewer pieces (extrude::coarse_path within kCoarseTolerance of the
    // radius and kCoarseTurn), for drawing where the section is under a pixel across; none
    // when it would have as many pieces as the body.
    std::optional<MemberPrism> coarse;
    // How many of the coarse form's edges outline its caps (they come first).
    std::size_t coarse_outlines = 0;
};

inline constexpr double kCoarseTolerance = 0.1;  // times the drawn radius
inline constexpr double kCoarseTurn = 0.1;       // rad

struct Scene3d {
    std::vector<SceneMember> members;  // ascending member id
    std::vector<MemberId> skipped;     // missing or coincident nodes, non-finite length
};

// Section meshes by section id for one build (or one painted frame); an empty entry for a
// section that is missing or cannot be meshed.
using SectionMeshCache = std::map<SectionId, std::optional<SectionMesh>>;

// The cache entry of the section, meshing the section on first use.
const std::optional<SectionMesh>& cached_mesh(SectionMeshCache& cache, const Model& model,
                                              SectionId section_id);

// A member's path before its ends are trimmed at the joints.
struct PendingMember {
    std::vector<PathStation> path;  // at least two stations
    const Member* member = nullptr;
    bool generic = false;
    std::optional<std::size_t> ends;  // index of the start end among the MemberEnd records
};

// Starts the record of a member; with a section mesh, its two end records go into `ends`.
PendingMember pending_member(std::vector<PathStation> path, const Model& model, const Member& member,
                             const std::optional<SectionMesh>& mesh, double profile_scale,
                             std::vector<MemberEnd>& ends);

// Called with each member as it joins the scene, and its index there. It may take the member's
// prism and coarse form: the body then keeps its kind with no triangles or edges.
using MemberSink = std::function<void(std::size_t index, SceneMember& member)>;

// Trims the pending members at their joints and adds them to the scene in their order: a prism
// where the section mesh extrudes, else a centerline; each is handed to `sink` when it is given.
void add_trimmed_members(Scene3d& scene, std::vector<PendingMember>& pending,
                         const std::vector<MemberEnd>& ends, const SectionMeshCache& meshes,
                         const std::map<NodeId, MemberId>& joint_through, JointStyle joints,
                         double profile_scale, const MemberSink& sink = {});

// Builds the scene. `joint_through` names, per node, the member drawn running through that
// joint; `profile_scale` multiplies section dimensions only, never positions or lengths. Each
// distinct section is outlined and meshed once per call; long members are cut into pieces of
// at most one scaled section diameter, at most 24 per member.
Scene3d build_scene(const Model& model, const std::map<NodeId, MemberId>& joint_through, JointStyle joints,
                    double profile_scale, const MemberSink& sink = {});

}  // namespace qv::viewport3d
