#pragma once
// The deformed 3D scene of a shown result (members along their deflected paths, sections
// turned with the slope), the points the nodes are drawn at, and the box of everything shown.

#include "gui/state/camera.hpp"
#include "gui/view3d/pick.hpp"
#include "gui/viewport3d/scene.hpp"

#include <map>
#include <optional>
#include <vector>

namespace qv {
class Model;
namespace analysis {
struct CaseResults;
struct MemberDeflection;
}  // namespace analysis
}  // namespace qv

namespace qv::viewport3d {

inline constexpr unsigned kDeformedIntervals = 24;

// 25 stations of the deflected member (points moved by scale · displacement, directions
// turned by the local slope), no cuts, cap 0. None when a station has no slope, anything is
// not finite or a direction has no length.
std::optional<std::vector<PathStation>> deformed_path(const analysis::MemberDeflection& deflection,
                                                      double scale);

// The scene of the deformed shape: like the undeformed scene, with each member along its
// deflected path; a member without a deflection or with no usable path is skipped. Section
// meshes come from (and are added to) `meshes`.
Scene3d build_deformed_scene(const Model& model, const analysis::CaseResults& result,
                             const std::map<NodeId, MemberId>& joint_through, JointStyle joints,
                             double profile_scale, double scale, SectionMeshCache& meshes,
                             const MemberSink& sink = {});

// Every node at (x, y, 0), moved by scale · (ux, uy) of `result` when given (a missing
// component counts as 0); nodes with a non-finite x or y get none. Ascending node id.
std::vector<NodePoint> node_points(const Model& model, const analysis::CaseResults* result, double scale);

// The box of every finite centerline point and prism edge end; none when there is none.
std::optional<ViewBox> scene_bounds(const Scene3d& scene);
// Widens `box` by the member's finite centerline points and prism edge ends.
void add_bounds(std::optional<ViewBox>& box, const SceneMember& member);

// The model's nodes with finite coordinates (z = 0) joined with the scene's bounds; the z range
// includes 0 whenever there are nodes. (−1, −1, 0)..(10, 6, 0) when there is nothing.
ViewBox view_box(const Model& model, const Scene3d& scene);
// The same with the scene's bounds taken as they were built.
ViewBox view_box_around(const Model& model, const std::optional<ViewBox>& scene_bounds);

}  // namespace qv::viewport3d
