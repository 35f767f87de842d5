#pragma once
// One frame of the read-only 3D view without the toolkit: what is shown (deformed or not), the
// scenes, the camera steps, the pick, and the painting of background, grid, sorted solids and
// overlays through the shell's painter. The toolbar widgets and the response to clicks are
// the toolkit part (view3d_ui.cpp).
//
// Scenes, node points, the view box and the support glyphs are kept in a `View3dCache` under
// a key of everything they are built from, with their solids flattened into one `SolidList`;
// a frame with an unchanged key only projects, sorts and paints. The depth-sorted solids are
// kept as well, under the camera, the view rectangle, the style, the hovered member, the
// selection and the colours: a frame where those and the pieces are unchanged paints them
// again without projecting or sorting. A fresh cache gives exactly the frame of an unchanged
// one. The model is told apart by its revision, which every edit raises; whoever installs
// another model in its place clears the cache.

#include "analysis/results.hpp"
#include "gui/shell/painter.hpp"
#include "gui/state/camera.hpp"
#include "gui/state/view_state3d.hpp"
#include "gui/view3d/depth_sort.hpp"
#include "gui/view3d/overlays.hpp"
#include "gui/view3d/palette3d.hpp"
#include "gui/view3d/pick.hpp"
#include "gui/view3d/solid_list.hpp"
#include "gui/viewport3d/scene.hpp"
#include "gui/viewport3d/supports3d.hpp"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace qv {
class Model;
}

namespace qv::viewport3d {

// What the central views display, with the deformation scale already resolved by the caller
// (the manual factor, or the automatic scale of the shown result).
struct DisplayedResult3d {
    enum class Kind : std::uint8_t { None, Shown, Stale, Failed, Missing, BucklingMode, BucklingStale };
    Kind kind = Kind::None;
    const analysis::CaseResults* result = nullptr;  // Shown only
    std::optional<double> scale;                    // none: no usable scale
    std::string scale_text;                         // the caption number of the scale
};

struct View3dInput {
    const Model& model;
    DisplayedResult3d displayed;
    bool show_deformed = true;
    const std::set<NodeId>& selected_nodes;
    const std::set<MemberId>& selected_members;
    const std::map<SectionId, gui::Color>& section_colors;  // opaque display colours
    const std::map<NodeId, MemberId>& joint_through;
    View3dColors colors;
    bool show_member_labels = true;
    bool show_grid = true;
    // The painter's points are framebuffer pixels (scale 1, origin 0): solid faces that hold no
    // pixel centre are left out, as the rasteriser would draw nothing of them.
    bool pixel_grid = false;
    // Framebuffer pixels per painter point: member solids whose section spans at most a pixel
    // are drawn in their coarse form.
    float pixels_per_point = 1.0f;
};

// Everything the cached pieces are built from.
struct SceneKey {
    std::uint64_t revision = 0;
    const analysis::CaseResults* result = nullptr;
    std::uint64_t result_revision = 0;
    bool deformed = false;
    double scale = 0.0;
    double profile_scale = 1.0;
    JointStyle joints = JointStyle::Auto;
    bool ghost = false;
    std::map<NodeId, MemberId> joint_through;

    friend bool operator==(const SceneKey&, const SceneKey&) = default;
};

struct SupportSolid {
    SupportGlyph glyph;
    double size = 0.0;
};

// What a solid of the built solid list is drawn as.
struct SolidSource {
    enum class Kind : std::uint8_t { Ghost, Member, Support, SpringLines };
    Kind kind = Kind::Ghost;
    std::uint32_t index = 0;  // into the scene's members (Member) or the supports
};

// The pieces. The prisms of the scenes and the support glyphs hand their triangles, edges and
// spring lines to `solids` and keep none of them; the members' centerlines and radii stay.
struct BuiltScene {
    Scene3d scene;                 // the deformed scene when deformed
    std::optional<Scene3d> ghost;  // the undeformed scene behind a deformed one
    std::vector<NodePoint> nodes;
    ViewBox box;
    std::vector<SupportSolid> supports;
    SolidList solids;  // ghost edges, member prisms, support solids and spring lines, in that order
    std::vector<SolidSource> sources;  // one per solid
};

// Everything the sorted solids are painted from besides the pieces, the selected members and
// the section colours. Floating-point values are kept as bit patterns, so that a key is equal
// only where the projection would give the same bits.
struct SolidsKey {
    std::uint64_t pieces = 0;  // the count of piece builds the solids were sorted after
    std::array<std::uint64_t, 6> camera{};
    bool perspective = false;
    std::array<std::uint32_t, 4> rect{};
    DrawStyle style = DrawStyle::ShadedEdges;
    bool pixel_grid = false;
    std::uint32_t pixels_per_point = 0;
    std::optional<std::uint64_t> hovered_member;
    View3dColors colors;

    friend bool operator==(const SolidsKey&, const SolidsKey&) = default;
};

class View3dCache {
public:
    // The pieces for `key`, rebuilt when it differs from the last one.
    const BuiltScene& get(const SceneKey& key, const View3dInput& input);
    // How many times the pieces were built (for tests and benchmarks).
    std::uint64_t builds() const { return builds_; }
    // Drops everything kept, buffers included (a replaced project starts afresh).
    void clear();
    // Whether the kept sorted solids were sorted for `key` and the input's selected members and
    // section colours.
    bool solids_current(const SolidsKey& key, const View3dInput& input) const;
    // The buffer to sort the solids into; the kept solids count as stale until keep_solids.
    SortedShapes& begin_solids() {
        solids_key_.reset();
        return solids_;
    }
    void keep_solids(const SolidsKey& key, const View3dInput& input);
    const SortedShapes& solids() const { return solids_; }
    // How many times the solids were projected and sorted (for tests and benchmarks).
    std::uint64_t solid_sorts() const { return solid_sorts_; }
    // Buffers of the sort reused from frame to frame (contents never carried over).
    SolidScratch& scratch() { return scratch_; }
    const SolidScratch& scratch() const { return scratch_; }
    // The pieces last built, if any (for benchmarks).
    const BuiltScene* built() const { return built_ ? &*built_ : nullptr; }
    // Whether nothing is kept.
    bool empty() const { return !built_ && !solids_key_; }
    // The view rectangle of the last painted frame.
    std::optional<ViewRect> last_rect;

private:
    std::optional<SceneKey> key_;
    std::optional<BuiltScene> built_;
    std::optional<std::uint64_t> meshes_revision_;
    SectionMeshCache meshes_;
    std::uint64_t builds_ = 0;
    SolidScratch scratch_;
    std::optional<SolidsKey> solids_key_;
    std::set<MemberId> solids_selected_;
    std::map<SectionId, gui::Color> solids_section_colors_;
    SortedShapes solids_;
    std::uint64_t solid_sorts_ = 0;
};

// Whether the deformed shape is drawn, and at which scale.
std::optional<double> deformed_scale(const DisplayedResult3d& displayed, bool show_deformed);
ResultStatus result_status(const DisplayedResult3d& displayed, bool show_deformed, bool deformed);

struct GridLine {
    Vec3 a;
    Vec3 b;
    bool major = false;
};

// The grid lines in the model plane covering the box; none when max(width, height) is not
// positive and finite.
std::vector<GridLine> grid_lines(const ViewBox& box);

// What the rest of the frame needs after the scene has been painted.
struct SceneFrame {
    Hover hover;
    GestureKind gesture = GestureKind::None;
    std::optional<double> deformation_scale;  // set while the deformed shape is drawn
    ResultStatus status = ResultStatus::None;
    InfoCounts counts;
};

// Steps 2 to 12 of the frame: scenes, camera requests and gestures, pick, background, grid,
// sorted solids and the overlays.
SceneFrame paint_scene(gui::Painter& painter, ViewState3d& view, const View3dInput& input,
                       const ViewRect& rect, const PointerGesture& pointer, View3dCache& cache);

// The info text below the toolbar's rectangle and the badges at the bottom.
void paint_texts(gui::Painter& painter, const ViewState3d& view, const View3dInput& input,
                 const ViewRect& rect, const SceneFrame& frame, const ViewRect& controls_rect);

}  // namespace qv::viewport3d
