#include "gui/canvas/force_diagram.hpp"

#include "core/units/format.hpp"
#include "gui/canvas/canvas_pen.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

namespace qv::gui::viewport::canvas {
namespace {

const PiecewisePolynomial& curve_of(const analysis::MemberDiagrams& d, DiagramKind kind) {
    switch (kind) {
        case DiagramKind::N: return d.axial;
        case DiagramKind::V: return d.shear;
        case DiagramKind::M: return d.moment;
    }
    return d.moment;
}

// The fills of every member go into triangle meshes of at most this many vertices per call.
constexpr std::size_t kMeshVertices = 60000;

class FillMesh {
public:
    FillMesh(Painter& painter, std::vector<MeshVertex>& vertices, std::vector<std::uint16_t>& indices)
        : painter_(painter), vertices_(vertices), indices_(indices) {
        vertices_.clear();
        indices_.clear();
    }
    ~FillMesh() { flush(); }
    // A convex polygon as a fan from its first point. Its first two points take the vertices of
    // the previous polygon's last two where they are the same points in the same colour, as
    // along a diagram's strip of parts: the triangles stay the same, with fewer vertices.
    void polygon(std::span<const Vec2> points, Color color) {
        if (points.size() < 3) return;
        if (vertices_.size() + points.size() > kMeshVertices) flush();
        std::uint16_t index[2];
        const std::size_t n = vertices_.size();
        for (std::size_t i = 0; i < 2; ++i) {
            const std::size_t last = i == 0 ? last_ : last_ - 1;
            const bool shared = n >= 2 && last_ + 1 == n && vertices_[last].pos == points[i] &&
                                vertices_[last].color == color;
            if (!shared) vertices_.push_back({points[i], color});
            index[i] = static_cast<std::uint16_t>(shared ? last : vertices_.size() - 1);
        }
        const std::size_t rest = vertices_.size();
        for (std::size_t i = 2; i < points.size(); ++i) vertices_.push_back({points[i], color});
        auto at = [&](std::size_t i) { return i < 2 ? index[i] : static_cast<std::uint16_t>(rest + i - 2); };
        for (std::size_t i = 1; i + 1 < points.size(); ++i) {
            indices_.push_back(at(0));
            indices_.push_back(at(i));
            indices_.push_back(at(i + 1));
        }
        last_ = vertices_.size() - 1;
    }
    // Triangles over `points`, three indices into them each, in one colour.
    void triangles(std::span<const Vec2> points, std::span<const std::uint16_t> corners, Color color) {
        if (points.size() < 3 || corners.size() < 3) return;
        if (vertices_.size() + points.size() > kMeshVertices) flush();
        const std::size_t base = vertices_.size();
        for (const Vec2 p : points) vertices_.push_back({p, color});
        for (const std::uint16_t i : corners) indices_.push_back(static_cast<std::uint16_t>(base + i));
        last_ = 0;  // nothing to share with the next polygon
    }
    void flush() {
        if (!indices_.empty()) painter_.mesh(vertices_, indices_);
        vertices_.clear();
        indices_.clear();
        last_ = 0;
    }

private:
    Painter& painter_;
    std::vector<MeshVertex>& vertices_;
    std::vector<std::uint16_t>& indices_;
    std::size_t last_ = 0;  // the last polygon's last vertex; the one before it is its second last
};

// Parts per polynomial segment: 32, fewer on a member only a few pixels long.
std::size_t parts_for(float screen_length) {
    if (!(screen_length < 64.0f)) return 32;
    return static_cast<std::size_t>(std::clamp(std::ceil(screen_length / 2.0f), 2.0f, 32.0f));
}

// Triangles over the region between the axis and a curve of one sign: `local` holds the
// region's points in the member's own terms, (x, |value|), the axis start (x₀, 0) first, then
// the curve's points with x increasing from x₀, then the axis end (xₙ, 0). The region is monotone
// along the axis with one straight side, so the curve is cut from left to right against a stack
// of the points not yet closed off, then the rest fanned from the axis end. Writes index triples
// into `corners`; triangles without area are left out.
void triangulate_histogram(std::span<const PolynomialPoint> local, std::vector<std::uint16_t>& stack,
                           std::vector<std::uint16_t>& corners) {
    corners.clear();
    stack.clear();
    const std::size_t n = local.size();
    if (n < 3) return;
    // Twice the signed area of (p, q, r); below 0 where q lies above the line from p to r.
    auto turn = [&](std::size_t p, std::size_t q, std::size_t r) {
        return (local[q].x - local[p].x) * (local[r].value - local[p].value) -
               (local[q].value - local[p].value) * (local[r].x - local[p].x);
    };
    auto emit = [&](std::size_t a, std::size_t b, std::size_t c) {
        if (turn(a, b, c) == 0.0) return;
        for (const std::size_t i : {a, b, c}) corners.push_back(static_cast<std::uint16_t>(i));
    };
    stack.push_back(0);
    stack.push_back(1);
    for (std::size_t j = 2; j + 1 < n; ++j) {
        std::size_t last = stack.back();
        stack.pop_back();
        while (!stack.empty() && turn(stack.back(), last, j) < 0.0) {
            emit(stack.back(), last, j);
            last = stack.back();
            stack.pop_back();
        }
        stack.push_back(static_cast<std::uint16_t>(last));
        stack.push_back(static_cast<std::uint16_t>(j));
    }
    for (std::size_t k = 0; k + 1 < stack.size(); ++k) emit(n - 1, stack[k], stack[k + 1]);
}

struct Label {
    Vec2 anchor;
    double value;
    Vec2 outward;  // from the diagram's tip away from the axis
    Vec2 target;   // the diagram's tip
    Vec2 end;      // the axis end of an end value
    Vec2 inward;   // an end value's: from that end along its member (zero for extremes)
    Vec2 along;    // the member's screen direction, start to end
    LabelRank rank;
    std::uint32_t curve;  // the member's curve on the board
};

Vec2 unit_between(Vec2 a, Vec2 b) {
    const Vec2 d = b - a;
    const float length = std::hypot(d.x, d.y);
    if (!(length > 0.0f) || !std::isfinite(length)) return {};
    return {d.x / length, d.y / length};
}

// A screen point to 1/2 px, as a key: the ends of members that meet at a node fall together.
std::uint64_t end_key(Vec2 p) {
    const auto q = [](float v) {
        return static_cast<std::uint32_t>(
            static_cast<std::int32_t>(std::lround(std::clamp(v, -1e8f, 1e8f) * 2.0f)));
    };
    return std::uint64_t{q(p.x)} << 32 | q(p.y);
}

}  // namespace

void thin_out_samples(std::vector<PolynomialPoint>& samples, std::vector<Vec2>& screen, float tolerance) {
    const std::size_t n = samples.size();
    if (n < 3 || screen.size() != n) return;
    std::vector<std::uint32_t> kept;
    thin_out(
        screen, tolerance,
        [&](std::size_t i) {
            return (i > 0 && !(samples[i - 1].x < samples[i].x)) ||
                   (i + 1 < n && !(samples[i].x < samples[i + 1].x));
        },
        kept);
    for (std::size_t k = 0; k < kept.size(); ++k) {
        samples[k] = samples[kept[k]];
        screen[k] = screen[kept[k]];
    }
    samples.resize(kept.size());
    screen.resize(kept.size());
}

Color diagram_fill(Color c) {
    auto f = [](std::uint8_t v) {
        const double x = std::floor(static_cast<double>(v) * 0.35 + 0.5);
        return static_cast<std::uint8_t>(std::clamp(x, 0.0, 255.0));
    };
    return Color::premultiplied(f(c.r), f(c.g), f(c.b), f(c.a));
}

bool diagram_crowded(std::size_t outline_points, Rect canvas) {
    const double area = static_cast<double>(std::max(canvas.width(), 0.0f)) *
                        static_cast<double>(std::max(canvas.height(), 0.0f));
    return static_cast<double>(outline_points) * kDiagramPointRoom * kDiagramPointRoom > area;
}

bool paint_force_diagram(const ResultOverlayContext& context, const ResultCopy& copy, DiagramKind kind,
                         const ResultCopy* previous, float diagram_size, double t) {
    const auto k = static_cast<std::size_t>(kind);
    const double a_max = copy.diagram_max[k];
    const double ref = kind == DiagramKind::M ? context.moment_ref : context.force_ref;
    if (!std::isfinite(a_max) || a_max <= ref * 1e-9) return false;
    const float size_px = diagram_size * kDiagramPixelsPerSize;
    double scale = static_cast<double>(size_px) / a_max;
    if (previous) {
        const double a_prev = previous->diagram_max[k];
        if (std::isfinite(a_prev) && a_prev > 0.0) {
            const double prev = static_cast<double>(size_px) / a_prev;
            if (std::isfinite(prev) && std::isfinite(scale)) scale = prev + t * (scale - prev);
        }
    }
    if (kind == DiagramKind::M) scale = -scale;

    Painter& painter = *context.painter;
    const CanvasTransform& view = context.view;
    const Rect rect = view.rect;
    const CanvasPalette& palette = context.palette;
    const Color positive = diagram_fill(palette.diagram_positive);
    const Color negative = diagram_fill(palette.diagram_negative);
    const Stroke outline{1.5f, palette.diagram};
    const CanvasPen label_pen{&painter, palette.diagram, palette.label_background, context.labels,
                              LabelRank::Diagram};
    const DisplayUnits& du = *context.units;
    // Anything drawn for a member stays within this distance of its axis (the largest value, blended,
    // and the label beyond it).
    const float reach =
        static_cast<float>(std::fabs(scale) * std::max(a_max, previous ? previous->diagram_max[k] : 0.0)) +
        60.0f;

    LabelSpacing spacing(48.0f, 22.4f);
    OverlayScratch own;
    OverlayScratch& scratch = context.scratch ? *context.scratch : own;
    FillMesh fills(painter, scratch.vertices, scratch.indices);
    std::vector<PolynomialPoint>& samples = scratch.samples;
    std::vector<Label> labels;
    std::vector<Vec2>& outline_points = scratch.outline;
    auto& outlines = scratch.outlines;
    outline_points.clear();
    outlines.clear();

    const ScreenMap to_screen = ScreenMap::of(view);
    // The screen points of a member's axis ends, and how many parts each of its segments is
    // drawn in; none for a member that is not drawn.
    struct Ends {
        Vec2 a0, a1;
        std::size_t parts;
    };
    auto ends_of = [&](const analysis::MemberDeflection& d) -> std::optional<Ends> {
        const Vec2 a0 = to_screen({d.start.x + 0.0 * d.direction.x, d.start.y + 0.0 * d.direction.y});
        const Vec2 a1 =
            to_screen({d.start.x + d.length * d.direction.x, d.start.y + d.length * d.direction.y});
        if (!finite_point(a0) || !finite_point(a1)) return std::nullopt;
        if (std::max(a0.x, a1.x) < rect.min.x - reach || std::min(a0.x, a1.x) > rect.max.x + reach ||
            std::max(a0.y, a1.y) < rect.min.y - reach || std::min(a0.y, a1.y) > rect.max.y + reach)
            return std::nullopt;
        return Ends{a0, a1, parts_for(std::hypot(a1.x - a0.x, a1.y - a0.y))};
    };
    std::size_t outline_count = 0;
    std::vector<std::optional<Ends>> member_ends;
    member_ends.reserve(copy.drawn_members.size());
    for (const ResultCopy::Member& member : copy.drawn_members) {
        member_ends.push_back(ends_of(*member.deflection));
        if (const auto& e = member_ends.back())
            outline_count += curve_of(*member.diagrams, kind).segments.size() * (e->parts + 1) + 2;
    }
    const bool crowded = diagram_crowded(outline_count, rect);
    // The diagram's largest and smallest value among the members drawn: their labels come first.
    placement::DiagramExtremes overall;
    for (std::size_t m = 0; m < copy.drawn_members.size(); ++m) {
        if (!member_ends[m]) continue;
        const ResultCopy::Member& member = copy.drawn_members[m];
        const ResultCopy::Extremes& e = copy.extremes[k][member.diagram_index];
        overall.add(e.max.value);
        overall.add(e.min.value);
    }
    std::vector<Vec2>& screen = scratch.screen;
    std::vector<PolynomialPoint> run_local;
    std::vector<Vec2> run_screen;
    std::vector<std::uint16_t> run_stack, run_corners;

    for (std::size_t m = 0; m < copy.drawn_members.size(); ++m) {
        const ResultCopy::Member& member = copy.drawn_members[m];
        const MemberId id = member.id;
        const analysis::MemberDiagrams& diagrams = *member.diagrams;
        const ResultCopy::Extremes& extremes = copy.extremes[k][member.diagram_index];
        const analysis::MemberDeflection& d = *member.deflection;
        const PiecewisePolynomial& curve = curve_of(diagrams, kind);
        const double length = d.length;
        const double sin_t = d.direction.y;
        const double cos_t = d.direction.x;
        auto axis = [&](double x) {
            return to_screen({d.start.x + x * d.direction.x, d.start.y + x * d.direction.y});
        };
        // The screen point of a diagram value v at x: the axis point moved by v × scale along
        // (−sin θ, −cos θ) on the screen.
        auto map = [&](double x, double v) {
            const Vec2 a = axis(x);
            const double o = v * scale;
            return Vec2{static_cast<float>(a.x - o * sin_t), static_cast<float>(a.y - o * cos_t)};
        };
        const std::optional<Ends>& ends = member_ends[m];
        if (!ends) continue;
        const Vec2 a0 = ends->a0;
        const Vec2 a1 = ends->a1;
        const std::size_t parts = ends->parts;

        samples.clear();
        for (const PolynomialSegment& s : curve.segments) {
            for (std::size_t j = 0; j <= parts; ++j) {
                const double x =
                    j == parts
                        ? s.end
                        : s.start + (s.end - s.start) * (static_cast<double>(j) / static_cast<double>(parts));
                samples.push_back({x, s.value(x)});
            }
        }
        if (previous) {
            const auto before = previous->results().member_diagrams.find(id);
            if (before != previous->results().member_diagrams.end()) {
                const PiecewisePolynomial& old = curve_of(before->second, kind);
                for (PolynomialPoint& p : samples) {
                    const std::optional<double> v = old.value_at(p.x);
                    if (v && std::isfinite(*v) && std::isfinite(p.value)) p.value = *v + t * (p.value - *v);
                }
            }
        }

        // The curve's screen points, each mapped once for the fill, the outline and the thinning.
        screen.clear();
        for (const PolynomialPoint& p : samples) screen.push_back(map(p.x, p.value));
        if (crowded) thin_out_samples(samples, screen, kThinningTolerance);

        Vec2 axis_a = samples.empty() ? Vec2{} : map(samples.front().x, 0.0);
        // A crowded frame fills each run of parts of one colour as one region, its two axis ends
        // and the curve's points between (not an axis point below every sample): the same pixels
        // in fewer vertices.
        bool run_open = false;
        Color run_color;
        auto close_run = [&](double x_end, Vec2 axis_end) {
            if (!run_open) return;
            run_open = false;
            run_local.push_back({x_end, 0.0});
            run_screen.push_back(axis_end);
            triangulate_histogram(run_local, run_stack, run_corners);
            fills.triangles(run_screen, run_corners, run_color);
        };
        auto open_run = [&](double x, Vec2 axis, Color color) {
            run_open = true;
            run_color = color;
            run_local.assign(1, PolynomialPoint{x, 0.0});
            run_screen.assign(1, axis);
        };
        auto add_to_run = [&](double x, double value, Vec2 point) {
            run_local.push_back({x, std::fabs(value)});
            run_screen.push_back(point);
        };
        const bool by_runs =
            crowded && std::all_of(screen.begin(), screen.end(), finite_point) && samples.size() < 4096;
        for (std::size_t i = 0; by_runs && i + 1 < samples.size(); ++i) {
            const PolynomialPoint pa = samples[i];
            const PolynomialPoint pb = samples[i + 1];
            if (!(pa.x < pb.x)) {
                close_run(pa.x, map(pa.x, 0.0));
                continue;
            }
            const double fa = pa.value, fb = pb.value;
            if (fa * fb < 0.0) {
                const double xz = pa.x + (pb.x - pa.x) * fa / (fa - fb);
                const Vec2 zero = map(xz, 0.0);
                const Color first = fa > 0.0 ? positive : negative;
                if (!run_open || !(run_color == first)) {
                    close_run(pa.x, map(pa.x, 0.0));
                    open_run(pa.x, map(pa.x, 0.0), first);
                    add_to_run(pa.x, fa, screen[i]);
                }
                close_run(xz, zero);
                open_run(xz, zero, fb > 0.0 ? positive : negative);
                add_to_run(pb.x, fb, screen[i + 1]);
                continue;
            }
            const Color color = fa + fb >= 0.0 ? positive : negative;
            if (!run_open || !(run_color == color)) {
                close_run(pa.x, map(pa.x, 0.0));
                open_run(pa.x, map(pa.x, 0.0), color);
                add_to_run(pa.x, fa, screen[i]);
            }
            add_to_run(pb.x, fb, screen[i + 1]);
        }
        if (by_runs && !samples.empty()) close_run(samples.back().x, map(samples.back().x, 0.0));
        for (std::size_t i = 0; !by_runs && i + 1 < samples.size(); ++i) {
            const PolynomialPoint pa = samples[i];
            const PolynomialPoint pb = samples[i + 1];
            const Vec2 axis_b = map(pb.x, 0.0);
            if (!(pa.x < pb.x)) {
                axis_a = axis_b;
                continue;
            }
            const double fa = pa.value, fb = pb.value;
            if (fa * fb < 0.0) {
                const double xz = pa.x + (pb.x - pa.x) * fa / (fa - fb);
                const Vec2 zero = map(xz, 0.0);
                const Vec2 t1[3] = {axis_a, screen[i], zero};
                const Vec2 t2[3] = {zero, screen[i + 1], axis_b};
                fills.polygon(t1, fa > 0.0 ? positive : negative);
                fills.polygon(t2, fb > 0.0 ? positive : negative);
            } else {
                const Vec2 q[4] = {axis_a, screen[i], screen[i + 1], axis_b};
                fills.polygon(q, fa + fb >= 0.0 ? positive : negative);
            }
            axis_a = axis_b;
        }

        std::uint32_t curve_id = placement::kNoCurve;
        if (!samples.empty()) {
            // The closing segments at both ends and the curve, as one open path.
            const std::size_t begin = outline_points.size();
            outline_points.push_back(a0);
            outline_points.insert(outline_points.end(), screen.begin(), screen.end());
            outline_points.push_back(a1);
            outlines.emplace_back(begin, outline_points.size());
            // A label keeps nearer its own curve than any other, but not in a crowded frame,
            // where the curves lie over one another and the labels keep their spacing.
            if (context.labels && !crowded)
                curve_id = context.labels->add_curve(
                    std::span<const Vec2>(outline_points.data() + begin, outline_points.size() - begin));
        }

        const PolynomialPoint candidates[4] = {
            {0.0, curve.start_value()}, {length, curve.end_value()}, extremes.max, extremes.min};
        struct Candidate {
            int c;
            PolynomialPoint p;
            Vec2 anchor;
            Vec2 target;  // the diagram's tip
            float side;
        };
        std::array<Candidate, 4> found;
        std::size_t n = 0;
        for (int c = 0; c < 4; ++c) {
            const PolynomialPoint p = candidates[c];
            if (c >= 2 && !(p.x > 1e-6 * length && p.x < 0.999999 * length)) continue;
            if (!std::isfinite(p.value) || std::fabs(p.value) <= ref * 1e-9) continue;
            const double o = p.value * scale;
            const double reach_o = o + 9.0 * (o > 0.0 ? 1.0 : o < 0.0 ? -1.0 : 0.0);
            const Vec2 a = axis(p.x);
            found[n++] = {
                c,
                p,
                {static_cast<float>(a.x - reach_o * sin_t), static_cast<float>(a.y - reach_o * cos_t)},
                {static_cast<float>(a.x - o * sin_t), static_cast<float>(a.y - o * cos_t)},
                o > 0.0 ? 1.0f : -1.0f};
        }
        // The member's value of largest magnitude (the first of equal ones).
        std::size_t peak = 0;
        for (std::size_t i = 1; i < n; ++i)
            if (std::fabs(found[i].p.value) > std::fabs(found[peak].p.value)) peak = i;
        const Vec2 along = n > 0 ? unit_between(a0, a1) : Vec2{};
        for (std::size_t i = 0; i < n; ++i) {
            const auto& [c, p, anchor, target, side] = found[i];
            const LabelRank rank = overall.is_extreme(p.value) ? LabelRank::DiagramExtreme
                                   : i == peak                 ? LabelRank::MemberPeak
                                                               : LabelRank::Diagram;
            // A label off the canvas is left out; one of the member's peak or the diagram's
            // extremes only when the diagram's tip is off it too (else it moves in).
            if (!rect.contains(anchor) && (rank == LabelRank::Diagram || !rect.contains(target))) continue;
            labels.push_back({anchor,
                              p.value,
                              {static_cast<float>(-sin_t) * side, static_cast<float>(-cos_t) * side},
                              target,
                              c == 0 ? a0 : a1,
                              c == 0   ? along
                              : c == 1 ? along * -1.0f
                                       : Vec2{},
                              along,
                              rank,
                              curve_id});
        }
    }
    // Without a placement, and in a crowded frame (where it bounds the labels formatted), the
    // label anchors keep their spacing, the extremes and the peaks taking theirs first; the
    // placement keeps the rest apart.
    if (crowded || !context.labels) {
        std::vector<char> keep(labels.size(), 0);
        for (const bool peaks : {true, false})
            for (std::size_t i = 0; i < labels.size(); ++i)
                if ((labels[i].rank != LabelRank::Diagram) == peaks)
                    keep[i] = spacing.try_insert(labels[i].anchor);
        std::size_t kept = 0;
        for (std::size_t i = 0; i < labels.size(); ++i)
            if (keep[i]) labels[kept++] = labels[i];
        labels.resize(kept);
    }
    fills.flush();
    for (const auto& [begin, end] : outlines) {
        const std::span<const Vec2> points(outline_points.data() + begin, end - begin);
        if (crowded)
            painter.crowded_polyline(points, outline);
        else
            painter.polyline(points, outline);
    }
    // The members' axis ends on the screen, counted where they fall together: an end value at a
    // joint of two or more members goes on its own member's side of the joint.
    std::unordered_map<std::uint64_t, std::uint32_t> ends_at;
    if (!crowded && context.labels) {
        for (const auto& e : member_ends)
            if (e) {
                ++ends_at[end_key(e->a0)];
                ++ends_at[end_key(e->a1)];
            }
    }
    for (const Label& l : labels) {
        const std::string text = kind == DiagramKind::M ? units::format_fixed(du.moment, 2, l.value)
                                                        : units::format_fixed(du.force, 2, l.value);
        Vec2 anchor = l.anchor;
        LabelPlace place{l.outward * kLabelStep, kValueLabelSteps, l.target};
        place.curve = l.curve;
        // (Not in a crowded frame, where the labels keep their spacing and more places would only
        // cost time.)
        const bool peak = l.rank != LabelRank::Diagram && !crowded;
        // A peak may also step in towards the axis, over its own diagram, and slide along its
        // member either way.
        if (peak)
            place.more_rays = {LabelRay{l.outward * -kLabelStep, kValueLabelSteps},
                               LabelRay{l.along * kLabelStep, kValueLabelSteps},
                               LabelRay{l.along * -kLabelStep, kValueLabelSteps}};
        const auto meeting = ends_at.find(end_key(l.end));
        const bool at_joint =
            (l.inward.x != 0.0f || l.inward.y != 0.0f) && meeting != ends_at.end() && meeting->second >= 2;
        if (at_joint) {
            // Clear of the joint along the member: half the box's extent that way and 4 px.
            const Vec2 size = painter.measure_text(text, kLabelTextSize, 0.0f);
            const float off =
                0.5f * (std::fabs(l.inward.x) * (size.x + 3.0f) + std::fabs(l.inward.y) * (size.y + 3.0f)) +
                4.0f;
            anchor = anchor + l.inward * off;
            place.step = l.inward * kLabelStep;
            // It may also step away from the axis; a peak also in towards it.
            place.more_rays = {LabelRay{l.outward * kLabelStep, kValueLabelSteps},
                               peak ? LabelRay{l.outward * -kLabelStep, kValueLabelSteps} : LabelRay{},
                               LabelRay{}};
        }
        CanvasPen pen = label_pen;
        pen.rank = l.rank;
        paint_label_box(pen, {1, 1}, text, anchor, place);
    }
    return true;
}

}  // namespace qv::gui::viewport::canvas
