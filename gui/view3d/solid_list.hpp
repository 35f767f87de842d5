#pragma once
// The solids of the kept 3D pieces flattened once for painting frame after frame: every distinct
// world point and normal of a solid is stored once, faces and edges refer to them by index, and solids are
// ranges of faces and edges in painting order. A frame projects each point it draws once, keeps the
// visible faces and edges and sorts them straight into the kept shapes; the result is exactly
// what push_solid, push_segment and sort_into give for the same solids in the same order.
//
// A member solid may carry a coarse form as well (Scene3d's `coarse`: the same solid over fewer
// pieces). A frame draws it in place of the full form where the member's section spans at most
// kCoarsePixels on screen; there the stations it drops lie within a twentieth of a pixel of it.

#include "gui/state/camera.hpp"
#include "gui/view3d/depth_sort.hpp"
#include "gui/viewport3d/vec3.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace qv::viewport3d {

class SolidList {
public:
    struct Face {
        std::uint32_t a, b, c, sort_point, normal;
        std::uint32_t solid;
    };
    struct Edge {
        std::uint32_t a, b;
        std::uint32_t solid;
    };
    struct Range {
        std::uint32_t begin = 0;
        std::uint32_t end = 0;
    };
    // The faces, edges and points of one form of a solid.
    struct Form {
        Range faces, edges, points;
    };
    struct Solid {
        Form full;
        std::optional<Form> coarse;
        // What the choice of form reads: the drawn section radius and a sphere around the
        // coarse form (m).
        double radius = 0.0;
        Vec3 centre;
        double reach = 0.0;
    };
    // Faces and edges reachable by the sort's 30-bit references; a solid that would pass it is
    // added empty.
    static constexpr std::size_t kMaxItems = std::size_t{1} << 30;

    // Appends a solid of the triangles and edges, in their order.
    void add(std::span<const Triangle3> triangles, std::span<const Segment3> edges);
    // Gives solid `solid` a coarse form of the triangles and edges, drawn where its section
    // `radius` (m) spans at most kCoarsePixels. The coarse forms are kept apart until finish(),
    // which puts them together after every solid's full form, so that a frame drawing them
    // reads one compact stretch of the list.
    void add_coarse(std::size_t solid, std::span<const Triangle3> triangles, std::span<const Segment3> edges,
                    double radius);
    // Appends a solid of the segments between consecutive points.
    void add_polyline(std::span<const Vec3> points);
    // Puts the coarse forms after the full ones and drops the lookup tables of the build; the
    // list is read only after this.
    void finish();
    // Bytes in use (capacity never written is not counted), for benchmarks.
    std::size_t bytes() const;

    const std::vector<Vec3>& points() const { return list_.points; }  // corners of faces, ends of edges
    const std::vector<Vec3>& sort_points() const { return list_.sort_points; }
    const std::vector<Vec3>& normals() const { return list_.normals; }
    const std::vector<Face>& faces() const { return list_.faces; }
    const std::vector<Edge>& edges() const { return list_.edges; }
    const std::vector<Solid>& solids() const { return solids_; }

private:
    // The values of one solid by their bit patterns (open addressing: slot value index + 1, 0
    // empty); solids share no points, so the table stays small.
    struct Index {
        std::vector<std::uint32_t> slots;
        std::size_t count = 0;  // values of this solid, the last ones of `values`
        int shift = 60;         // 64 − log2 of the slot count
        void begin(std::size_t expected);
        std::uint32_t of(std::vector<Vec3>& values, Vec3 v);
    };
    struct Storage {
        std::vector<Vec3> points;
        std::vector<Vec3> sort_points;
        std::vector<Vec3> normals;
        std::vector<Face> faces;
        std::vector<Edge> edges;
    };
    bool room(std::size_t faces, std::size_t edges) const;
    Form add_form(Storage& to, std::span<const Triangle3> triangles, std::span<const Segment3> edges,
                  std::uint32_t solid);

    Storage list_;    // the full forms; after finish() the coarse ones as well
    Storage coarse_;  // the coarse forms until finish(), their ranges counted from here
    std::vector<Solid> solids_;
    Index point_index_;
    Index sort_point_index_;
    Index normal_index_;
};

// How one solid of a SolidList is painted in a frame.
struct SolidPaint {
    SolidStyle style;
    bool faces = false;
    bool edges = false;
    // Edge depths less edge_bias, as push_solid; a solid without bias takes the mean depth of
    // the ends as push_segment.
    bool biased = false;
    double edge_bias = 0.0;
};

// A solid with a coarse form is drawn in it where twice its section radius spans at most this
// many framebuffer pixels at its nearest point.
inline constexpr double kCoarsePixels = 1.0;

// Buffers of the frame's sort kept from frame to frame.
struct SolidScratch {
    // Per corner point of the drawn forms; depth NaN where it does not project. Left
    // uninitialised, so that the points of forms not drawn take no memory.
    struct Corner {
        float x, y;
        double depth;
        ScreenPoint point() const { return {x, y}; }
        bool projects() const { return !std::isnan(depth); }
    };
    std::unique_ptr<Corner[]> corners;
    std::size_t corner_room = 0;
    std::size_t corners_drawn = 0;  // projected by the last sort
    // The visible faces and edges of the last sort in the order of the list, finished as far as
    // their shapes (a line's width in the x of its third point), with their depth keys.
    struct Shape {
        std::array<ScreenPoint, 3> points;
        gui::Color color;
        bool line = false;
    };
    std::vector<Shape> shapes;
    std::vector<std::uint64_t> depths;
    // The shapes' positions in painting order, each in the low bits of a word whose high bits
    // hold the top bits of its depth key; `spare` is the sort's other buffer.
    std::vector<std::uint64_t> keys;
    std::vector<std::uint64_t> spare;
    std::size_t coarse_solids = 0;  // solids the last sort drew in their coarse form
    std::size_t bytes() const;
};

// Sorts the positions 0 … n − 1 of the depth keys (farthest_first_key) by key, ascending, ties
// in order of position, into `sorted`: each word holds its position in the low `bits` bits (the
// return value) and the key less the smallest, cut to at most 33 significant bits, above them.
// Those sort in three passes of 11-bit digits, least significant first (skipping digits all keys
// share); the few runs whose cut keys agree but whose keys do not are then sorted by the whole
// key. Both steps are stable. Words of 8 bytes move half the memory of (key, position) pairs.
int sort_depth_positions(const std::vector<std::uint64_t>& keys, std::vector<std::uint64_t>& sorted,
                         std::vector<std::uint64_t>& spare);

// Projects, culls, shades and sorts the solids with their paints (one per solid; a solid with
// neither faces nor edges is left out) into `out`, replacing its shapes. Each solid is drawn in
// its coarse form where that is small enough at `pixels_per_point` framebuffer pixels per point.
void sort_solids(const SolidList& list, std::span<const SolidPaint> paints, const OrbitCamera& camera,
                 const ViewRect& rect, bool pixel_grid, float pixels_per_point, SolidScratch& scratch,
                 SortedShapes& out);

}  // namespace qv::viewport3d
