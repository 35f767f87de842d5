#pragma once
// The results over the model: the caption piece of what is shown, the internal-force diagram,
// the deformed shape at an automatic or manual scale, the support reactions or a buckling mode,
// and the short blend from the previous result of the same load case or combination.

#include "analysis/results.hpp"
#include "core/model/model.hpp"
#include "core/units/display_units.hpp"
#include "gui/canvas/canvas_pen.hpp"
#include "gui/shell/theme.hpp"
#include "gui/state/result_source.hpp"
#include "gui/state/result_transition.hpp"
#include "gui/state/view_state.hpp"

#include <cmath>
#include <map>
#include <optional>
#include <span>
#include <string>

namespace qv::gui::viewport::canvas {

// A blend runs this long (s).
inline constexpr double kResultBlendSeconds = 0.12;

// The view's world-to-screen mapping with the same arithmetic as CanvasTransform::to_screen,
// inline for the painters that map every station of every member.
struct ScreenMap {
    double cx = 0.0, cy = 0.0, zoom = 1.0, vx = 0.0, vy = 0.0;
    static ScreenMap of(const CanvasTransform& view) {
        const Vec2 c = view.rect.center();
        return {static_cast<double>(c.x), static_cast<double>(c.y), view.zoom, view.center.x, view.center.y};
    }
    Vec2 operator()(qv::Vec2 w) const {
        return {static_cast<float>(cx + zoom * (w.x - vx)), static_cast<float>(cy - zoom * (w.y - vy))};
    }
};

inline bool finite_point(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// What the overlay painters share in one frame.
struct ResultOverlayContext {
    Painter* painter = nullptr;
    const Model* model = nullptr;
    CanvasTransform view;  // centre, zoom and canvas rect
    CanvasPalette palette{};
    const DisplayUnits* units = nullptr;
    double force_ref = 0.0;             // N
    double moment_ref = 0.0;            // N·m
    OverlayScratch* scratch = nullptr;  // reused buffers; none: the painters use their own
    LabelBoard* labels = nullptr;       // value labels are proposed here; none: drawn at once
};

struct OverlayOutcome {
    std::optional<std::string> caption;
    bool animating = false;  // a blend runs: paint again soon
};

// Paints what `shown` asks for and returns its caption piece. With `labels`, the value labels are
// proposed there instead of drawn.
OverlayOutcome paint_results_overlay(Painter& painter, const Model& model, const CanvasTransform& view,
                                     const CanvasPalette& palette, double time,
                                     const results::DisplayedResult& shown, ResultTransition& transition,
                                     LabelBoard* labels = nullptr);

struct TransitionBlend {
    const ResultCopy* previous = nullptr;  // set while a blend runs
    double t = 1.0;                        // ease-out factor, 0 → previous, 1 → current
};

// Keeps the current copy (a new copy only for another target or revision) and gives the blend.
// `shared`, when given, is `results` owned with the results slot: the copy keeps it instead of
// copying, and takes it in place of an older record of the same target and revision; `digest`, the
// slot's digest of it, gives a new copy the diagram extremes it holds or works out.
TransitionBlend result_overlay_transition(ResultTransition& transition, const analysis::CaseResults& results,
                                          double now,
                                          std::shared_ptr<const analysis::CaseResults> shared = nullptr,
                                          ResultDigest* digest = nullptr);

// The largest finite |global displacement| over 25 stations per member; 0 without one.
double max_displacement(const analysis::CaseResults& results);
// 0.08 × extent / max displacement, rounded down to 1, 2 or 5 × 10^k; none unless positive and
// finite (the drawings' rule).
std::optional<double> auto_deformation_scale(const analysis::CaseResults& results);
// auto_deformation_scale of `results` without sampling it in every frame: the current copy's
// when it holds the same target and revision, else computed once and kept in the transition.
std::optional<double> known_auto_scale(ResultTransition& transition, const analysis::CaseResults& results);

// The canvas has room to show end dots of the deformed shape apart, one in each cell of this
// size (px): a dot of radius 2.5 px with its 1 px fringe and a pixel between neighbours.
inline constexpr float kDotRoom = 8.0f;

// The deformed shape of `results` at `scale`; while `previous` is set, blended from its shape at
// its own scale (the manual value, or its automatic scale) by t. Each member's shape ends in a
// dot at both ends. Where more dots are on screen than the canvas has kDotRoom cells, a dot
// within 1 px of one already drawn is not drawn again (where members meet, their dots lie on
// each other), and shapes that go on from one another are drawn as one polyline (join_shapes).
void paint_deformed_shape(const ResultOverlayContext& context, const ResultCopy& results, bool manual,
                          const ResultCopy* previous, double scale, std::optional<double> manual_value,
                          double t);

// Joins shapes (ranges of `points`, in their order) into chains: a shape whose first point lies
// on the last point of chains so far (the same 1/64 px) continues the one it goes on from most
// nearly straight, where the cosine of the turn is at least kJoinCosine (a sharper join would
// not look like the two ends it stands for); each end is continued once at most. Shapes of
// fewer than two points start a chain of their own.
inline constexpr float kJoinCosine = 0.7f;
void join_shapes(std::span<const Vec2> points, std::span<const std::pair<std::size_t, std::size_t>> shapes,
                 ShapeChains& chains);

// The caption text of a result's own target ("load case 3", "load combination 2").
std::string target_text(const analysis::AnalysisTarget& target);

}  // namespace qv::gui::viewport::canvas
