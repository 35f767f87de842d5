/*
 * Paints the chosen analysis result, or a buckling mode, over the model and builds the caption
 * that names it. The entry point first drops transition state that no longer fits, then lets
 * result_overlay_transition settle the current and previous copies, and hands both with the blend
 * factor to the painters of the diagram and the deformed shape. The deformed shape is sampled per
 * member, culled and thinned in screen space, and joined into chains when the frame is crowded.
 * Buffers and the last drawn lines live in the transition's scratch, so a frame with the same
 * copy, scale and view is replayed instead of computed again.
 */
#include "gui/canvas/results_overlay.hpp"

#include "report/svg/results.hpp"

#include "gui/canvas/buckling_mode.hpp"
#include "gui/canvas/caption.hpp"
#include "gui/canvas/force_diagram.hpp"
#include "gui/canvas/reactions.hpp"
#include "gui/i18n/i18n.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace qv::gui::viewport::canvas {
namespace {

std::string source_text(bool combination, std::uint64_t id) {
    return i18n::tr_args(combination ? "entity-load-combination" : "entity-load-case", {{"id", id}});
}

const char* kind_letter(DiagramKind kind) {
    switch (kind) {
        case DiagramKind::N: return "N";
        case DiagramKind::V: return "V";
        case DiagramKind::M: return "M";
    }
    return "M";
}

// Every second, third, … station of a short drawn shape: 25 points along 24 parts are more than
// a few pixels can show.
std::size_t station_stride(float extent_px) {
    // Each stride divides 24, so a walk from station 0 still lands on station 24, the member's
    // end. An extent of 30 px gives stride 3, which is 9 points.
    if (extent_px < 6.0f) return 24;
    if (extent_px < 12.0f) return 12;
    if (extent_px < 24.0f) return 6;
    if (extent_px < 48.0f) return 3;
    return 1;
}

// The end dots drawn in a crowded frame, by the 2 px cell of their centres: whether a dot lies
// within 1 px of one taken before. A cell keeps the first dot taken in it; one close to a later
// dot of the same cell is drawn, which only leaves a dot more.
class DotSieve {
public:
    // Borrows both buffers, which must outlive the sieve. No more than `dots` calls of take may
    // follow, as the table does not grow.
    DotSieve(std::vector<std::uint64_t>& cells, std::vector<Vec2>& centres, std::size_t dots)
        : cells_(cells), centres_(centres) {
        // The size stays a power of two because find masks the hash instead of dividing. For 300
        // dots it doubles from 256 to 1024, the first size not below 600.
        std::size_t size = 256;
        while (size < 2 * dots) size *= 2;
        // Only the keys are reset. Old centres may stay behind, since a centre is read only in a
        // slot whose key is set.
        cells_.assign(size, kEmpty);
        centres_.resize(size);
    }
    // Whether `p` is drawn: not when a dot taken before lies within 1 px. A drawn dot is taken.
    bool take(Vec2 p) {
        const float fx = std::floor(p.x * 0.5f), fy = std::floor(p.y * 0.5f);
        // A NaN, infinite or very distant dot is drawn without being remembered. The bound also
        // keeps the casts to int32 below within range.
        if (!(std::abs(fx) < 1e6f && std::abs(fy) < 1e6f)) return true;
        const auto cx = static_cast<std::int32_t>(fx), cy = static_cast<std::int32_t>(fy);
        // Within 1 px of p: its own cell (first, where dots on each other meet) and the three
        // beside it towards p's nearer sides.
        const std::int32_t sx = p.x - 2.0f * fx < 1.0f ? -1 : 1;
        // The offset inside the 2 px cell picks the neighbour. At p.y = 5.4 the cell is 2 and the
        // offset 1.4, so cell 3 is searched: a dot within 1 px lies between 4.4 and 6.4, which
        // cell 1 cannot hold.
        const std::int32_t sy = p.y - 2.0f * fy < 1.0f ? -1 : 1;
        const auto near = [&](std::size_t i) {
            if (cells_[i] == kEmpty) return false;
            const Vec2 d = centres_[i] - p;
            return d.x * d.x + d.y * d.y <= 1.0f;
        };
        // The lookups that follow insert nothing, so this slot is still the right place for the
        // key when the dot is stored further down.
        const std::size_t own = find(key(cx, cy));
        if (near(own) || near(find(key(cx + sx, cy))) || near(find(key(cx, cy + sy))) ||
            near(find(key(cx + sx, cy + sy))))
            return false;
        if (cells_[own] == kEmpty) {
            cells_[own] = key(cx, cy);
            centres_[own] = p;
        }
        return true;
    }

private:
    static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};
    static std::uint64_t key(std::int32_t x, std::int32_t y) {
        // Each coordinate passes through uint32 so that a negative y does not spread its sign into
        // the upper half: (1, -1) packs to 0x00000001FFFFFFFF.
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) |
               static_cast<std::uint32_t>(y);
    }
    // The slot of a key, or the empty slot where it would go (the table is at most half full).
    std::size_t find(std::uint64_t k) const {
        // The mask keeps only low bits, while x sits in the upper half of the key. The shifts fold
        // it down, so cells that differ only in x do not all start at one slot.
        std::uint64_t h = k ^ (k >> 33);
        h *= 0xff51afd7ed558ccdULL;
        h ^= h >> 33;
        const std::size_t mask = cells_.size() - 1;
        // Linear probing: a taken slot sends the search to the next one, wrapping at the end. It
        // stops because the table keeps empty slots.
        std::size_t i = static_cast<std::size_t>(h) & mask;
        while (cells_[i] != kEmpty && cells_[i] != k) i = (i + 1) & mask;
        return i;
    }
    std::vector<std::uint64_t>& cells_;
    std::vector<Vec2>& centres_;
};

// std::round up to the sign of a zero, without the library call: the difference of a value below
// 2^23 to its truncation is exact.
float round_half_away(float x) {
    // From 2^23 up a float has no fraction left, so the value is already whole. NaN fails the
    // comparison too and comes back unchanged, and the cast below stays in range.
    if (!(std::abs(x) < 8388608.0f)) return x;
    const float t = static_cast<float>(static_cast<std::int32_t>(x));
    const float d = x - t;
    // Halves go away from zero: 2.5 leaves d = 0.5 and gives 3, -2.5 leaves d = -0.5 and gives -3.
    return d >= 0.5f ? t + 1.0f : d <= -0.5f ? t - 1.0f : t;
}

// The deformed shape's lines as kept: a crowded frame's lines, then its dots; else each line
// with its end dots.
void draw_deformed_lines(Painter& painter, const OverlayScratch::DeformedLines& drawn, Stroke stroke) {
    const std::span<const Vec2> points = drawn.points;
    for (const auto& [begin, end] : drawn.lines) {
        painter.polyline(points.subspan(begin, end - begin), stroke);
        if (!drawn.crowded) {
            painter.circle_filled(points[begin], 2.5f, stroke.color);
            painter.circle_filled(points[end - 1], 2.5f, stroke.color);
        }
    }
    if (drawn.crowded) painter.dots(drawn.dots, 2.5f, stroke.color);
}

}  // namespace

// Makes one pass in the given order. A shape can only continue a chain that an earlier shape
// ended, and shapes are not reversed to fit, so the result depends on their order. Chain c starts
// at heads[c], follows `next` until kEnd, and has its last shape in tails[c].
void join_shapes(std::span<const Vec2> points, std::span<const std::pair<std::size_t, std::size_t>> shapes,
                 ShapeChains& chains) {
    chains.next.assign(shapes.size(), ShapeChains::kEnd);
    chains.heads.clear();
    chains.tails.clear();
    constexpr std::uint64_t kEmpty = ~std::uint64_t{0};
    constexpr std::uint32_t kNone = ~std::uint32_t{0};
    // Each shape adds at most one key and slots are not freed, so twice the number of shapes keeps
    // the table at most half full and the probes finite.
    std::size_t size = 256;
    while (size < 2 * shapes.size()) size *= 2;
    // Open ends: the 1/64 px cell of a chain's last point and the chain ending there, as many as
    // end in one cell (an open-addressing table with repeated keys; kNone once continued).
    std::vector<std::uint64_t>& keys = chains.end_keys;
    std::vector<std::uint32_t>& open = chains.end_chains;
    keys.assign(size, kEmpty);
    open.resize(size);  // read only in slots with a key, which set it
    // Rounds to the nearest 1/64 px so that ends differing by float noise usually share a key:
    // 10.01 becomes 640.64 and then 641. A non-finite or huge point has no key, so nothing joins
    // there.
    const auto key_of = [](Vec2 p) -> std::optional<std::uint64_t> {
        const float x = round_half_away(p.x * 64.0f), y = round_half_away(p.y * 64.0f);
        if (!(std::abs(x) < 2e9f && std::abs(y) < 2e9f)) return std::nullopt;
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(static_cast<std::int32_t>(x))) << 32) |
               static_cast<std::uint32_t>(static_cast<std::int32_t>(y));
    };
    const auto home = [&](std::uint64_t k) {
        std::uint64_t h = k ^ (k >> 33);
        h *= 0xff51afd7ed558ccdULL;
        h ^= h >> 33;
        return static_cast<std::size_t>(h) & (size - 1);
    };
    const auto unit = [](Vec2 d) {
        const float l = std::hypot(d.x, d.y);
        // A step of no length gives the zero vector. Its cosine with anything is 0, below
        // kJoinCosine, so a shape that begins or ends on a repeated point is not joined there.
        return l > 0.0f && std::isfinite(l) ? Vec2{d.x / l, d.y / l} : Vec2{};
    };
    for (std::size_t s = 0; s < shapes.size(); ++s) {
        const auto [begin, end] = shapes[s];
        const auto first = key_of(points[begin]);
        std::uint32_t chain = kNone;
        if (end - begin >= 2 && first) {
            // The open end here that the shape goes on from most nearly straight.
            const Vec2 after = unit(points[begin + 1] - points[begin]);
            // `size` is one past the last slot and stands for no match found.
            std::size_t best = size;
            float best_cos = kJoinCosine;
            // Continued ends keep their key and only lose their chain number. Clearing the key
            // would put a hole in the probe run and hide later ends of the same cell.
            for (std::size_t i = home(*first); keys[i] != kEmpty; i = (i + 1) & (size - 1)) {
                if (keys[i] != *first || open[i] == kNone) continue;
                const auto [tb, te] = shapes[chains.tails[open[i]]];
                // Reading te - 2 is valid because only shapes of two or more points are entered as
                // open ends at the bottom of the loop.
                const Vec2 before = unit(points[te - 1] - points[te - 2]);
                const float c = before.x * after.x + before.y * after.y;
                // Starting from kJoinCosine makes the limit and the search for the best one test.
                // A turn of 45° has cosine 0.707 and may join, one of 46° has 0.695 and may not.
                // On a tie the end found later wins.
                if (c >= best_cos) {
                    best_cos = c;
                    best = i;
                }
            }
            if (best != size) {
                chain = open[best];
                // Spends the end, so that a second shape starting at the same point cannot
                // continue the same chain. It must find another open end or start its own chain.
                open[best] = kNone;
                // The old tail is linked before the tail moves on; the other way round the shape
                // would point at itself and the walk along the chain would not end.
                chains.next[chains.tails[chain]] = s;
                chains.tails[chain] = s;
            }
        }
        if (chain == kNone) {
            // The chain's number is its index in heads and tails, which therefore have to grow
            // together.
            chain = static_cast<std::uint32_t>(chains.heads.size());
            chains.heads.push_back(s);
            chains.tails.push_back(s);
        }
        if (end - begin < 2) continue;  // a single point ends no chain another can go on from
        if (const auto last = key_of(points[end - 1])) {
            // Walks past equal keys as well: when several chains end in one cell each needs its
            // own slot, as overwriting one would lose its open end.
            std::size_t i = home(*last);
            while (keys[i] != kEmpty) i = (i + 1) & (size - 1);
            keys[i] = *last;
            open[i] = chain;
        }
    }
}

std::string target_text(const analysis::AnalysisTarget& target) {
    return source_text(target.kind == analysis::AnalysisTarget::Kind::Combination, target.id);
}

double max_displacement(const analysis::CaseResults& results) {
    return svg::largest_displacement(results.member_deflections, 0.0);
}

std::optional<double> auto_deformation_scale(const analysis::CaseResults& results) {
    const std::optional<double> extent = member_extent(results);
    if (!extent) return std::nullopt;
    return svg::automatic_deformation_scale(*extent, max_displacement(results));
}

std::optional<double> known_auto_scale(ResultTransition& transition, const analysis::CaseResults& results) {
    const auto same = [&](const analysis::AnalysisTarget& target, std::uint64_t revision) {
        return target == results.target && revision == results.model_revision;
    };
    if (const auto& copy = transition.current; copy && same(copy->target, copy->model_revision))
        return copy->auto_scale;
    // The memo holds one result, so asking for two targets in turn computes each time. A result
    // without a scale is remembered too, because the test is on the memo and not on the scale
    // inside it.
    auto& memo = transition.scale_memo;
    if (!memo || !same(memo->target, memo->revision))
        memo = ResultTransition::ScaleMemo{results.target, results.model_revision,
                                           auto_deformation_scale(results)};
    return memo->scale;
}

TransitionBlend result_overlay_transition(ResultTransition& transition, const analysis::CaseResults& results,
                                          double now, std::shared_ptr<const analysis::CaseResults> shared,
                                          ResultDigest* digest) {
    // Moves `shared` away, so it may run only once per call, and nothing after it may read
    // `shared`. Each branch below keeps to that.
    const auto copy_of = [&] {
        return shared ? ResultCopy::of(std::move(shared), digest) : ResultCopy::of(results);
    };
    // Only a new revision of the same target starts a blend. With the same revision the copy is
    // kept, takes over a newer record, or is rebuilt when it let its record go, and started_at
    // stays as it was.
    if (transition.current && transition.current->target == results.target) {
        if (transition.current->model_revision != results.model_revision) {
            // A copy that let its record go has nothing to blend from.
            if (transition.current->record)
                transition.previous = std::move(transition.current);
            else
                transition.previous.reset();
            // Comes after the move above: replacing the current copy first would lose the shape to
            // blend from.
            transition.current = copy_of();
            transition.started_at = now;
        } else if (shared && shared != transition.current->record) {
            // A new run of the same revision: its record replaces the old one, which goes.
            transition.current->adopt(std::move(shared));
        } else if (!transition.current->record) {
            transition.current = copy_of();
        }
    } else {
        // Another target has nothing to blend from. started_at may still lie within a running
        // blend, but without a previous copy the code below returns no blend.
        transition.previous.reset();
        transition.current = copy_of();
    }
    const double u = (now - transition.started_at) / kResultBlendSeconds;
    // A clock that jumped back gives a negative u and a NaN time fails the test; both end the
    // blend rather than extend it.
    const bool running = std::isfinite(u) && u >= 0.0 && u < 1.0;
    if (running && transition.previous) {
        const double v = 1.0 - u;
        // Cubic ease-out: 0.03 s into the 0.12 s, u is 0.25, v is 0.75 and t is about 0.58. The
        // pointer refers into the transition and holds only until its previous copy is replaced or
        // reset.
        return {&*transition.previous, 1.0 - v * v * v};
    }
    if (!running) transition.previous.reset();
    return {};
}

// Collects one range of screen points per visible member in the scratch buffers, then takes the
// plain or the crowded path by the number of ranges. Both paths fill `drawn`, which keep() tags
// and paints.
void paint_deformed_shape(const ResultOverlayContext& context, const ResultCopy& copy, bool manual,
                          const ResultCopy* previous, double scale, std::optional<double> manual_value,
                          double t) {
    Painter& painter = *context.painter;
    const Color color = context.palette.deformed;
    const Stroke stroke{2.0f, color};
    std::optional<double> previous_scale;
    // With a manual scale both shapes use that value, so only the displacements blend. With
    // automatic scales each shape uses its own, and a previous copy without one is skipped, which
    // shows the current shape at once.
    if (previous) previous_scale = manual ? manual_value : previous->auto_scale;
    const bool blending = previous && previous_scale;
    const Rect rect = context.view.rect;
    const ScreenMap to_screen = ScreenMap::of(context.view);
    OverlayScratch own;
    OverlayScratch& scratch = context.scratch ? *context.scratch : own;
    OverlayScratch::DeformedLines& drawn = scratch.deformed;
    // Compares bits, so a NaN matches itself and does not force new work each frame. 0.0 and -0.0
    // count as different, which costs no more than one recomputation.
    const auto same = [](double a, double b) {
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    };
    const auto same_point = [](Vec2 a, Vec2 b) {
        return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
               std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y);
    };
    const CanvasTransform& view = context.view;
    // The kept lines are screen points, so scale, centre, zoom and rect must all match. Colour is
    // not part of the test because the replay takes it from the stroke. Serial 0 marks lines that
    // may not be reused.
    if (!blending && copy.serial != 0 && drawn.serial == copy.serial && same(drawn.scale, scale) &&
        same(drawn.center_x, view.center.x) && same(drawn.center_y, view.center.y) &&
        same(drawn.zoom, view.zoom) && same_point(drawn.rect.min, rect.min) &&
        same_point(drawn.rect.max, rect.max)) {
        draw_deformed_lines(painter, drawn, stroke);
        return;
    }
    drawn.serial = 0;  // kept again once drawn whole
    std::vector<Vec2>& points = scratch.points;
    auto& shapes = scratch.shapes;
    points.clear();
    shapes.clear();
    std::array<Vec2, kDeflectionStations> all{};
    std::array<bool, kDeflectionStations> done{};
    const std::vector<qv::Vec2>& sampled = copy.displacements();
    for (std::size_t k = 0; k < copy.deflections.size(); ++k) {
        const auto [id, deflection] = copy.deflections[k];
        const analysis::MemberDeflection& d = *deflection;
        // The displacements lie in one flat array, 25 per member: the third member's start at 50.
        // This relies on copy.deflections having the same member order.
        const qv::Vec2* disp = sampled.data() + k * kDeflectionStations;
        const analysis::MemberDeflection* before = nullptr;
        if (blending) {
            // A station is a distance along the member, so the old and new lengths must agree for
            // the two displacements to belong together. A member that is new or changed its length
            // shows its current shape without blending.
            const auto found = previous->results().member_deflections.find(id);
            if (found != previous->results().member_deflections.end() &&
                std::fabs(found->second.length - d.length) < 1e-9)
                before = &found->second;
        }
        auto station = [&](std::uint32_t i) {
            // The last station takes the length itself, since multiplying and dividing by 24 may
            // round to a value just beside the end.
            const double x = i == kDeflectionParts ? d.length
                                                   : (static_cast<double>(i) * d.length) /
                                                         static_cast<double>(kDeflectionParts);
            qv::Vec2 dv{scale * disp[i].x, scale * disp[i].y};
            if (before) {
                const qv::Vec2 pg = before->global_displacement_at(x);
                const qv::Vec2 p{*previous_scale * pg.x, *previous_scale * pg.y};
                // Each component blends alone. If the old value is not finite the current one
                // stands; 2 and 6 at t = 0.5 give 4.
                if (std::isfinite(p.x) && std::isfinite(dv.x)) dv.x = p.x + t * (dv.x - p.x);
                if (std::isfinite(p.y) && std::isfinite(dv.y)) dv.y = p.y + t * (dv.y - p.y);
            }
            return to_screen({d.start.x + x * d.direction.x + dv.x, d.start.y + x * d.direction.y + dv.y});
        };
        // Five stations first: they bound the shape well enough to cull it and to choose how many
        // of the others a short drawn shape needs.
        done.fill(false);
        float min_x = std::numeric_limits<float>::infinity(), max_x = -min_x, min_y = min_x, max_y = -min_x;
        bool all_finite = true;
        for (std::uint32_t i = 0; i < kDeflectionStations; i += 6) {
            all[i] = station(i);
            done[i] = true;
            const Vec2 s = all[i];
            if (!finite_point(s)) {
                // One bad station leaves the box incomplete, so the member is then neither culled
                // nor thinned and all its stations are tried.
                all_finite = false;
                continue;
            }
            min_x = std::min(min_x, s.x);
            max_x = std::max(max_x, s.x);
            min_y = std::min(min_y, s.y);
            max_y = std::max(max_y, s.y);
        }
        constexpr float kMargin = 40.0f;  // the shape between the five stations stays this close
        if (all_finite && (max_x < rect.min.x - kMargin || min_x > rect.max.x + kMargin ||
                           max_y < rect.min.y - kMargin || min_y > rect.max.y + kMargin))
            continue;
        const std::size_t stride =
            all_finite ? station_stride(std::max(max_x - min_x, max_y - min_y)) : std::size_t{1};
        const std::size_t begin = points.size();
        // Strides of 6, 12 and 24 visit only stations computed above; smaller ones fill in the
        // rest. Non-finite stations are left out, and the line runs straight between their
        // neighbours.
        for (std::uint32_t i = 0; i < kDeflectionStations; i += static_cast<std::uint32_t>(stride)) {
            if (!done[i]) all[i] = station(i);
            if (finite_point(all[i])) points.push_back(all[i]);
        }
        if (stride != 1 && finite_point(all[kDeflectionParts]) &&
            (points.size() == begin || points.back() != all[kDeflectionParts]))
            points.push_back(all[kDeflectionParts]);
        // Empty ranges are not kept. The end dots read the point before a range's end and depend
        // on that.
        if (points.size() != begin) shapes.emplace_back(begin, points.size());
    }
    // Number of 8 px cells on the canvas: 800 × 600 px has 7500, so more than 3750 shapes, at two
    // dots each, count as crowded.
    const float room = (rect.max.x - rect.min.x) * (rect.max.y - rect.min.y) / (kDotRoom * kDotRoom);
    std::optional<DotSieve> sieve;
    if (static_cast<float>(2 * shapes.size()) > room)
        sieve.emplace(scratch.dot_cells, scratch.dot_centres, 2 * shapes.size());
    const auto keep = [&] {
        // A blended frame is tagged 0, because the next frame has another t and must not replay
        // it.
        drawn.serial = blending ? 0 : copy.serial;
        drawn.scale = scale;
        drawn.center_x = view.center.x;
        drawn.center_y = view.center.y;
        drawn.zoom = view.zoom;
        drawn.rect = rect;
        draw_deformed_lines(painter, drawn, stroke);
    };
    if (!sieve) {
        // Each shape's line, then its end dots.
        drawn.crowded = false;
        // Swapping passes the points on without copying and keeps both allocations. The scratch
        // buffers now hold older lines, which the next computed frame clears first.
        std::swap(drawn.points, points);
        std::swap(drawn.lines, shapes);
        keep();
        return;
    }
    // A crowded frame: shapes that go on from one another's end are one polyline (lines of one
    // colour, in any order, make the same picture), then the dots, all at once.
    join_shapes(points, shapes, scratch.chains);
    drawn.crowded = true;
    drawn.points.clear();
    drawn.lines.clear();
    std::vector<Vec2>& run = scratch.run;
    for (const std::size_t head : scratch.chains.heads) {
        run.clear();
        for (std::size_t s = head; s != ShapeChains::kEnd; s = scratch.chains.next[s]) {
            const auto [begin, end] = shapes[s];
            // A continuing shape leaves out its first point, which lies on the last one already in
            // the run: two shapes of 9 points make a run of 17.
            run.insert(run.end(), points.begin() + static_cast<std::ptrdiff_t>(begin + (s == head ? 0 : 1)),
                       points.begin() + static_cast<std::ptrdiff_t>(end));
        }
        // Within half a pixel of the shapes: a chain of short members is straight on most of
        // its points.
        thin_out(
            run, kThinningTolerance, [](std::size_t) { return false; }, scratch.kept);
        const std::size_t from = drawn.points.size();
        for (const std::uint32_t i : scratch.kept) drawn.points.push_back(run[i]);
        drawn.lines.emplace_back(from, drawn.points.size());
    }
    // Dots come from the shapes and not from the thinned chains, where the member ends inside a
    // chain may be gone.
    std::vector<Vec2>& dots = drawn.dots;
    dots.clear();
    for (const std::size_t head : scratch.chains.heads)
        for (std::size_t s = head; s != ShapeChains::kEnd; s = scratch.chains.next[s])
            for (const Vec2 p : {points[shapes[s].first], points[shapes[s].second - 1]})
                if (sieve->take(p)) dots.push_back(p);
    keep();
}

OverlayOutcome paint_results_overlay(Painter& painter, const Model& model, const CanvasTransform& view,
                                     const CanvasPalette& palette, double time,
                                     const results::DisplayedResult& shown, ResultTransition& transition,
                                     LabelBoard* labels) {
    const auto* result = std::get_if<results::ShowResult>(&shown);
    // Dropping both copies while no result is shown means the next one appears without a blend.
    if (!result || !result->results) {
        transition.current.reset();
        transition.previous.reset();
    }
    if (!std::holds_alternative<results::BucklingModeResult>(shown)) transition.buckling.reset();
    OverlayOutcome out;
    if (std::holds_alternative<results::StaleResult>(shown)) {
        out.caption = i18n::tr("canvas-results-stale");
    } else if (std::holds_alternative<results::FailedResult>(shown)) {
        out.caption = i18n::tr("canvas-results-failed");
    } else if (const auto* missing = std::get_if<results::MissingResult>(&shown)) {
        out.caption =
            i18n::tr_args(missing->is_combination ? "canvas-results-missing" : "canvas-results-missing-case",
                          {{"source", source_text(missing->is_combination, missing->id)}});
    } else if (std::holds_alternative<results::BucklingStaleResult>(shown)) {
        out.caption = i18n::tr("canvas-buckling-stale");
    } else if (const auto* mode = std::get_if<results::BucklingModeResult>(&shown)) {
        if (mode->results)
            out.caption = paint_buckling_mode(painter, model, view, palette, *mode->results, mode->mode,
                                              &transition.buckling);
    }
    // Every state other than a result ends here, with its caption if it has one and nothing to
    // animate.
    if (!result || !result->results) return out;

    const TransitionBlend blend =
        result_overlay_transition(transition, *result->results, time, result->shared, result->digest);
    // Valid because each path through result_overlay_transition leaves a current copy, so that
    // call has to come first.
    const ResultCopy& copy = *transition.current;
    // Lives as long as the function, since the context may point at it until the last painter
    // returns.
    const DisplayUnits fallback_units;
    const ResultOverlayContext context{&painter,
                                       &model,
                                       view,
                                       palette,
                                       result->units ? result->units : &fallback_units,
                                       copy.scales.force,
                                       copy.scales.moment,
                                       &transition.scratch,
                                       labels};
    std::string caption =
        i18n::tr_args("canvas-results-source", {{"source", target_text(copy.results().target)}});
    const ResultsViewSettings& settings = result->view;
    if (settings.diagram_kind) {
        const char* letter = kind_letter(*settings.diagram_kind);
        // The painter reports whether it drew a diagram, and the caption says so when it did not.
        const bool drawn = paint_force_diagram(context, copy, *settings.diagram_kind, blend.previous,
                                               static_cast<float>(settings.diagram_size), blend.t);
        caption += ", ";
        caption += i18n::tr_args(drawn ? "canvas-results-diagram" : "canvas-results-diagram-zero",
                                 {{"kind", letter}});
    }
    if (settings.show_deformed) {
        const bool manual = settings.manual_deformation_scale.has_value();
        // A manual scale wins even where the copy has no automatic one. Without either, the
        // caption says there is no displacement and no shape is painted.
        const std::optional<double> scale = manual ? settings.manual_deformation_scale : copy.auto_scale;
        caption += ", ";
        if (scale) {
            paint_deformed_shape(context, copy, manual, blend.previous, *scale,
                                 settings.manual_deformation_scale, blend.t);
            caption +=
                i18n::tr_args("canvas-results-deformation", {{"scale", format_caption_number(*scale)}});
        } else {
            caption += i18n::tr("canvas-results-no-displacement");
        }
    }
    // Reactions get no blend: they show the current result's values from the first frame on.
    if (settings.show_reactions) paint_reactions(context, copy.results());
    out.caption = std::move(caption);
    out.animating = blend.previous != nullptr;
    return out;
}

}  // namespace qv::gui::viewport::canvas
