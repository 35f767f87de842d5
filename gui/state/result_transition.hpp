#pragma once
// The results overlay's copies of the result it shows and of the one it blends away from, each
// with the values the overlay would otherwise derive from it in every frame.

#include "analysis/results.hpp"
#include "gui/shell/painter.hpp"
#include "gui/state/result_digest.hpp"
#include "gui/state/result_extremes.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace qv {
class Model;
namespace buckling {
struct BucklingResults;
}
}  // namespace qv

namespace qv::gui {

enum class DiagramKind : std::uint8_t { N = 0, V = 1, M = 2 };

// Stations per member deflection of the deformed shape and the displacement maximum.
inline constexpr std::uint32_t kDeflectionParts = 24;
inline constexpr std::size_t kDeflectionStations = kDeflectionParts + 1;

// One result, shared with the results slot where it comes from there, and what is derived from
// it once.
struct ResultCopy {
    // Empty only while a new run of the same revision is under way (release_record).
    std::shared_ptr<const analysis::CaseResults> record;
    // New for every copy made (never 0), kept while it lets its record go and takes the record of
    // a rerun of the same target and revision (the same numbers): what is drawn from this copy
    // stays the same while it does.
    std::uint64_t serial = 0;
    analysis::AnalysisTarget target;  // the record's, kept when it goes
    std::uint64_t model_revision = 0;
    ResultScales scales;                  // result_extremes
    double extent = 0.0;                  // m, larger side of the member end points' box
    bool has_extent = false;              // some member deflection has finite end points
    double max_displacement = 0.0;        // m
    std::optional<double> auto_scale;     // the automatic deformation scale
    std::array<double, 3> diagram_max{};  // largest finite |extreme| per diagram kind
    // Per diagram kind, the maximum and minimum of each member diagram, in ascending member id.
    struct Extremes {
        PolynomialPoint max;
        PolynomialPoint min;
    };
    std::array<std::vector<Extremes>, 3> extremes;
    // The member diagrams that have a deflection record, with both, in ascending member id (they
    // point into `record`).
    struct Member {
        MemberId id;
        const analysis::MemberDiagrams* diagrams;
        const analysis::MemberDeflection* deflection;
        std::size_t diagram_index;  // into `extremes`
    };
    std::vector<Member> drawn_members;
    std::vector<std::pair<MemberId, const analysis::MemberDeflection*>> deflections;  // ascending id

    // Derives the values of a shared result; a result owned elsewhere is copied first. The
    // diagram extremes and scales come from `digest` when it is the digest of that record (and
    // stay in it for the other views of the record).
    static ResultCopy of(std::shared_ptr<const analysis::CaseResults> results,
                         ResultDigest* digest = nullptr);
    static ResultCopy of(const analysis::CaseResults& results);
    const analysis::CaseResults& results() const { return *record; }
    // Takes another record of the same target and revision in place of this one: the values
    // derived from this one stand for it (the same model revision gives the same numbers).
    void adopt(std::shared_ptr<const analysis::CaseResults> same);
    // Lets the record go, keeping what was derived from it (target, revision and values) for the
    // record of a new run of the same revision to adopt; until then nothing points into it.
    void release_record();

    // kDeflectionStations global displacements per member deflection of the record, in ascending
    // member id; empty while the record is let go. After a rerun's record is taken they are
    // sampled again on first ask, so a frame that draws the kept deformed shape samples none.
    const std::vector<qv::Vec2>& displacements() const;

    ResultCopy() = default;
    ResultCopy(ResultCopy&&) = default;
    ResultCopy& operator=(ResultCopy&&) = default;
    ResultCopy(const ResultCopy&) = delete;
    ResultCopy& operator=(const ResultCopy&) = delete;

private:
    mutable std::vector<qv::Vec2> displacements_;
};

// Shapes joined end to end: the first shape of each chain and each shape's successor.
struct ShapeChains {
    static constexpr std::size_t kEnd = ~std::size_t{0};
    std::vector<std::size_t> heads;
    std::vector<std::size_t> tails;  // the last shape of each chain
    std::vector<std::size_t> next;   // per shape; kEnd ends its chain
    std::vector<std::uint64_t> end_keys;
    std::vector<std::uint32_t> end_chains;
};

// Buffers the overlay painters reuse from frame to frame.
struct OverlayScratch {
    std::vector<gui::Vec2> points;
    std::vector<gui::Vec2> outline;
    std::vector<std::pair<std::size_t, std::size_t>> outlines;
    std::vector<PolynomialPoint> samples;
    std::vector<gui::Vec2> screen;  // the samples' screen points, where a crowded diagram thins them
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;
    // The deformed shape: each drawn member's points, one after the other, and their ranges; the
    // end dots drawn, by the 1 px cell of the first centre in each (an open-addressing table of
    // cell keys, `kNoDot` where empty).
    std::vector<std::pair<std::size_t, std::size_t>> shapes;
    std::vector<std::uint64_t> dot_cells;
    std::vector<gui::Vec2> dot_centres;
    ShapeChains chains;
    std::vector<gui::Vec2> run;       // one chain's points
    std::vector<std::uint32_t> kept;  // the points of a run that are drawn
    // The deformed shape as last drawn: its lines (points and ranges) and, when `crowded`, the end
    // dots drawn after all lines (else each line's two ends). Outside a blend it is drawn again
    // while the copy (`serial`), the scale and the view stay; `serial` 0 keeps nothing.
    struct DeformedLines {
        std::uint64_t serial = 0;
        double scale = 0.0;
        double center_x = 0.0, center_y = 0.0, zoom = 0.0;
        gui::Rect rect;
        bool crowded = false;
        std::vector<gui::Vec2> points;
        std::vector<std::pair<std::size_t, std::size_t>> lines;
        std::vector<gui::Vec2> dots;
    };
    DeformedLines deformed;
};

// The drawn points of a buckling mode's shape, kept while the mode, its results and the model
// stay.
struct BucklingShape {
    const buckling::BucklingResults* results = nullptr;
    analysis::AnalysisTarget target;
    std::uint64_t revision = 0;  // of the buckling results
    std::uint32_t mode = 0;
    const Model* model = nullptr;
    std::uint64_t model_revision = 0;
    // kDeflectionStations displaced model points (m) per member deflection of the mode, in
    // ascending member id, and the box of each member's points (not finite when one is not).
    std::vector<qv::Vec2> points;
    struct Box {
        qv::Vec2 min;
        qv::Vec2 max;
        bool finite = true;
    };
    std::vector<Box> boxes;
};

// The blend between two results of the same load case or combination; both copies start empty.
struct ResultTransition {
    std::optional<ResultCopy> current;
    std::optional<ResultCopy> previous;
    double started_at = 0.0;  // s, the toolkit's input clock
    OverlayScratch scratch;
    // The automatic scale last asked of a result that was not the current copy's (by the 3D view
    // or the side panel), kept while its target and revision stay.
    struct ScaleMemo {
        analysis::AnalysisTarget target;
        std::uint64_t revision = 0;
        std::optional<double> scale;
    };
    std::optional<ScaleMemo> scale_memo;
    std::optional<BucklingShape> buckling;

    // Before a new run of the model at `revision`: a current copy of that revision lets its
    // record go, so that the old results are freed before the new ones are built; the run's
    // record takes its place. A copy of another revision keeps its record to blend from.
    void release_for_rerun(std::uint64_t revision);
};

namespace viewport::canvas {
// The larger side of the box of the member deflections' end points (non-finite ones skipped);
// none without a finite point.
std::optional<double> member_extent(const analysis::CaseResults& results);
}  // namespace viewport::canvas

}  // namespace qv::gui
