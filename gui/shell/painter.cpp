#include "gui/shell/painter.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace qv::gui {

Rect Rect::intersect(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Rect aligned_text_rect(Vec2 anchor, Vec2 size, Align align, bool rotated) {
    const Vec2 box = rotated ? Vec2{size.y, size.x} : size;
    const float hx = static_cast<float>(std::min<std::uint8_t>(align.h, 2)) * 0.5f;
    const float vy = static_cast<float>(std::min<std::uint8_t>(align.v, 2)) * 0.5f;
    const Vec2 min{anchor.x - box.x * hx, anchor.y - box.y * vy};
    return Rect::from_min_size(min, box);
}

std::optional<std::pair<double, double>> clipped_span(Vec2 a, Vec2 b, Rect clip) {
    const double ax = a.x, ay = a.y;
    const double dx = static_cast<double>(b.x) - ax, dy = static_cast<double>(b.y) - ay;
    if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(dx) || !std::isfinite(dy))
        return std::nullopt;
    if (!(clip.max.x >= clip.min.x) || !(clip.max.y >= clip.min.y)) return std::nullopt;
    double t0 = 0.0, t1 = 1.0;
    // Liang–Barsky: each side of the clip cuts the parameter range.
    auto cut = [&](double p, double q) {
        if (p == 0.0) return q >= 0.0;
        const double t = q / p;
        if (p < 0.0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
        return true;
    };
    if (!cut(-dx, ax - clip.min.x) || !cut(dx, clip.max.x - ax) || !cut(-dy, ay - clip.min.y) ||
        !cut(dy, clip.max.y - ay) || !(t0 <= t1))
        return std::nullopt;
    return std::pair{t0, t1};
}

Vec2 point_along(Vec2 a, Vec2 b, double t) {
    if (t == 0.0) return a;
    if (t == 1.0) return b;
    return {static_cast<float>(a.x + (static_cast<double>(b.x) - a.x) * t),
            static_cast<float>(a.y + (static_cast<double>(b.y) - a.y) * t)};
}

std::optional<std::pair<Vec2, Vec2>> clip_segment(Vec2 a, Vec2 b, Rect clip) {
    const auto span = clipped_span(a, b, clip);
    if (!span) return std::nullopt;
    // Rounding of a far-off end can put a cut point a little outside; it belongs on the edge.
    const auto inside = [&clip](Vec2 p) {
        return Vec2{std::clamp(p.x, clip.min.x, clip.max.x), std::clamp(p.y, clip.min.y, clip.max.y)};
    };
    return std::pair{inside(point_along(a, b, span->first)), inside(point_along(a, b, span->second))};
}

std::vector<Vec2> clip_convex_polygon(std::span<const Vec2> points, Rect clip) {
    struct P {
        double x, y;
    };
    std::vector<P> in;
    in.reserve(points.size());
    for (const Vec2 p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return {};
        in.push_back({p.x, p.y});
    }
    // Sutherland–Hodgman against each side in turn: `inside` of a point, and where an edge
    // crosses the side.
    auto side = [&](auto inside, auto cross) {
        std::vector<P> out;
        for (std::size_t i = 0; i < in.size(); ++i) {
            const P cur = in[i];
            const P prev = in[(i + in.size() - 1) % in.size()];
            const bool ci = inside(cur), pi = inside(prev);
            if (ci != pi) out.push_back(cross(prev, cur));
            if (ci) out.push_back(cur);
        }
        in = std::move(out);
    };
    const double x0 = clip.min.x, x1 = clip.max.x, y0 = clip.min.y, y1 = clip.max.y;
    auto at_x = [](P p, P q, double x) { return P{x, p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x)}; };
    auto at_y = [](P p, P q, double y) { return P{p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y), y}; };
    side([&](P p) { return p.x >= x0; }, [&](P p, P q) { return at_x(p, q, x0); });
    side([&](P p) { return p.x <= x1; }, [&](P p, P q) { return at_x(p, q, x1); });
    side([&](P p) { return p.y >= y0; }, [&](P p, P q) { return at_y(p, q, y0); });
    side([&](P p) { return p.y <= y1; }, [&](P p, P q) { return at_y(p, q, y1); });
    std::vector<Vec2> out;
    if (in.size() < 3) return out;
    out.reserve(in.size());
    for (const P p : in) out.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
    return out;
}

namespace {

// `x` brought into [0, period).
double wrapped(double x, double period) {
    double r = std::fmod(x, period);
    if (r < 0.0) r += period;
    return r < period ? r : 0.0;
}

// Adds the dashes of the part of the segment from `a` to `b` inside `clip` to `out`, the
// pattern standing `start` into its period at `a`; returns where in the period it stands at `b`.
// The segment is measured along its dominant screen axis u, with v across it: the visible part
// is cut from the clip's sides in u and v, the pattern's phase at its entry comes from u alone,
// and the dashes are counted in whole periods from that entry. So a far end changes neither the
// number nor the length of the dashes, and an axis-parallel line keeps its exact phase however
// far its start lies (each coordinate is reduced by the period on its own, which fmod does
// exactly).
double clipped_dashes(Vec2 a, Vec2 b, double start, double dash, double period, Rect clip,
                      std::vector<std::pair<Vec2, Vec2>>& out) {
    const bool by_x = std::abs(static_cast<double>(b.x) - a.x) >= std::abs(static_cast<double>(b.y) - a.y);
    const auto u_of = [by_x](Vec2 p) -> double { return by_x ? p.x : p.y; };
    const auto v_of = [by_x](Vec2 p) -> double { return by_x ? p.y : p.x; };
    const double au = u_of(a), av = v_of(a), bu = u_of(b), bv = v_of(b);
    const double du = bu - au;
    const double slope = (bv - av) / du;                         // |slope| <= 1
    const double rate = std::hypot(du, bv - av) / std::abs(du);  // length per unit of u, 1 to √2
    const double sign = du > 0.0 ? 1.0 : -1.0;
    const double a_phase = std::fmod(sign * rate * au, period);
    const auto phase_at = [&](double u) {
        return wrapped(start + std::fmod(sign * rate * u, period) - a_phase, period);
    };
    const double end_phase = phase_at(bu);

    if (!(clip.max.x >= clip.min.x) || !(clip.max.y >= clip.min.y)) return end_phase;
    double lo = std::max(std::min(au, bu), u_of(clip.min));
    double hi = std::min(std::max(au, bu), u_of(clip.max));
    const double v0 = v_of(clip.min), v1 = v_of(clip.max);
    if (slope == 0.0) {
        if (!(av >= v0 && av <= v1)) return end_phase;
    } else {
        const double w0 = au + (v0 - av) / slope, w1 = au + (v1 - av) / slope;
        lo = std::max(lo, std::min(w0, w1));
        hi = std::min(hi, std::max(w0, w1));
    }
    if (!(lo < hi)) return end_phase;

    // The visible part from its entry, in length along the segment.
    const double entry = sign > 0.0 ? lo : hi;
    const double leave = sign > 0.0 ? hi : lo;
    const double visible = (hi - lo) * rate;
    const double entry_v = av + (entry - au) * slope;
    const auto point = [&](double along) {
        const double u = along <= 0.0 ? entry : along >= visible ? leave : entry + sign * (along / rate);
        const double v = entry_v + (u - entry) * slope;
        const Vec2 p = u == au   ? a
                       : u == bu ? b
                       : by_x    ? Vec2{static_cast<float>(u), static_cast<float>(v)}
                                 : Vec2{static_cast<float>(v), static_cast<float>(u)};
        // Rounding can put a point a little outside; it belongs on the edge.
        return Vec2{std::clamp(p.x, clip.min.x, clip.max.x), std::clamp(p.y, clip.min.y, clip.max.y)};
    };
    if (visible / period > kMaxDashesPerSegment) {
        out.emplace_back(point(0.0), point(visible));
        return end_phase;
    }
    // Dash i starts at i periods less the phase at the entry.
    const double entry_phase = phase_at(entry);
    const auto count = static_cast<std::int64_t>(std::floor((entry_phase + visible) / period)) + 1;
    for (std::int64_t i = 0; i < count; ++i) {
        const double from = static_cast<double>(i) * period - entry_phase;
        const double lo_along = std::max(from, 0.0), hi_along = std::min(from + dash, visible);
        if (hi_along > lo_along) out.emplace_back(point(lo_along), point(hi_along));
    }
    return end_phase;
}

}  // namespace

std::vector<std::pair<Vec2, Vec2>> dash_segments(std::span<const Vec2> points, float dash, float gap,
                                                 Rect clip) {
    std::vector<std::pair<Vec2, Vec2>> out;
    if (points.size() < 2) return out;
    const bool dashed = std::isfinite(dash) && std::isfinite(gap) && dash > 0.0f && gap > 0.0f;
    if (!dashed) {
        for (std::size_t i = 1; i < points.size(); ++i) {
            const Vec2 a = points[i - 1];
            const Vec2 b = points[i];
            if (clip == kUnbounded) {
                out.emplace_back(a, b);
            } else if (const auto part = clip_segment(a, b, clip)) {
                out.push_back(*part);
            }
        }
        return out;
    }
    const double period = static_cast<double>(dash) + gap;
    bool drawing = true;
    float left = dash;  // length left in the current dash or gap
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 a = points[i - 1];
        const Vec2 b = points[i];
        const double length = std::hypot(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y);
        if (!(length > 0.0) || !std::isfinite(length)) continue;
        const auto span = clipped_span(a, b, clip);
        const bool whole = span && span->first == 0.0 && span->second == 1.0;
        // A segment wholly inside, short and of few dashes, is stepped through in single
        // precision: the position then grows by every step of a dash or gap.
        if (whole && length < 1e6 && length / period < kMaxDashesPerSegment) {
            const float flength = std::hypot(b.x - a.x, b.y - a.y);
            if (!(flength > 0.0f) || !std::isfinite(flength)) continue;
            const Vec2 dir{(b.x - a.x) / flength, (b.y - a.y) / flength};
            float at = 0.0f;
            while (at < flength) {
                const float step = std::min(left, flength - at);
                if (drawing) out.emplace_back(a + dir * at, a + dir * (at + step));
                at += step;
                left -= step;
                if (left <= 0.0f) {
                    drawing = !drawing;
                    left = drawing ? dash : gap;
                }
            }
            continue;
        }
        // Otherwise counted from where it enters the clip, in double precision.
        const double start = drawing ? dash - static_cast<double>(left) : period - static_cast<double>(left);
        const double at = clipped_dashes(a, b, start, dash, period, clip, out);
        drawing = at < dash;
        left = static_cast<float>(drawing ? dash - at : period - at);
        if (!(left > 0.0f)) {
            drawing = !drawing;
            left = drawing ? dash : gap;
        }
    }
    return out;
}

std::string shortened_text(Painter& painter, std::string_view text, float size, float width) {
    if (painter.measure_text(text, size, 0.0f).x <= width) return std::string(text);
    // The longest proper prefix, cut at a code point and without trailing blanks, that fits with
    // the ellipsis. Its width grows with its length, so a binary search over the code point starts
    // finds it in a few measurements, however long the text.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xc0) != 0x80) starts.push_back(i);
    }
    if (starts.empty()) return "…";
    const auto candidate = [&](std::size_t count) {
        std::string out(text.substr(0, starts[count]));
        while (!out.empty() && out.back() == ' ') out.pop_back();
        return out;
    };
    const auto fits = [&](std::size_t count) {
        return painter.measure_text(candidate(count) + "…", size, 0.0f).x <= width;
    };
    std::size_t low = 0;  // the most code points known to fit (none always does)
    std::size_t high = starts.size();
    while (high - low > 1) {
        const std::size_t mid = low + (high - low) / 2;
        if (fits(mid)) {
            low = mid;
        } else {
            high = mid;
        }
    }
    return candidate(low) + "…";
}

}  // namespace qv::gui
