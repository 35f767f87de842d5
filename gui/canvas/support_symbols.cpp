/*
 * Turns a support's restraints and springs into lists of lines, paths and circles in screen
 * points, and paints such lists. SupportGlyph::of picks the symbol, symbol_frame gives the two
 * directions it is laid out along, and the append functions add to the caller's list without
 * clearing it, so springs and symbol can share one list. The icon painter reuses the same shapes,
 * but measures and moves them before painting.
 */
#include "gui/canvas/support_symbols.hpp"

#include "gui/i18n/i18n.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace qv::gui::viewport::canvas {
namespace {

// A fully transparent colour also gets width 0, so the stroke is empty by both measures.
Stroke stroke_of(float width, Color color) { return Stroke{color.a == 0 ? 0.0f : width, color}; }

// Seven slanted ticks under a 32 px ground line whose end on the `along` side is `g`. They start
// 32/7 ≈ 4.57 px apart, walking back from `g`: the first starts 4.57 px in and the seventh at the
// far end. Each runs 7 px along and 7 px down, so the first reaches 2.43 px beyond `g`.
void hatching(ShapeList& out, Vec2 g, Color color, const SymbolFrame& f) {
    for (int i = 1; i <= 7; ++i) {
        const Vec2 p = g - f.along * (static_cast<float>(i) * (32.0f / 7.0f));
        out.push_back(ShapeLine{p, p + f.along * 7.0f + f.down * 7.0f, stroke_of(1.0f, color)});
    }
}

// Visits points that span the shape's bounds. A circle yields two opposite corners of its bounding
// square, which is enough for a min/max search; stroke widths are not counted.
template <class F>
void for_each_point(const SupportShape& shape, F&& f) {
    if (const auto* l = std::get_if<ShapeLine>(&shape)) {
        f(l->a);
        f(l->b);
    } else if (const auto* p = std::get_if<ShapePath>(&shape)) {
        for (std::uint8_t i = 0; i < p->count; ++i) f(p->points[i]);
    } else if (const auto* c = std::get_if<ShapeCircle>(&shape)) {
        f(c->center - Vec2{c->radius, c->radius});
        f(c->center + Vec2{c->radius, c->radius});
    }
}

}  // namespace

// Combinations without a symbol of their own stay Generic, for example rz alone or ux with rz.
// Springs are not looked at, so a support that has just springs gives none and must be drawn by
// the spring functions.
std::optional<SupportGlyph> SupportGlyph::of(const Support& support) {
    if (!support.ux && !support.uy && !support.rz) return std::nullopt;
    Kind kind = Kind::Generic;
    if (support.ux && support.uy && support.rz)
        kind = Kind::Fixed;
    else if (support.ux && support.uy)
        kind = Kind::Pinned;
    else if (support.uy && !support.ux && !support.rz)
        kind = Kind::RollerY;
    else if (support.ux && !support.uy && !support.rz)
        kind = Kind::RollerX;
    return SupportGlyph{kind, support};
}

Vec2 support_sin_cos(double angle) {
    if (angle == 0.0 || !std::isfinite(angle)) return {0.0f, 1.0f};
    const float t = static_cast<float>(angle);
    return {std::sin(t), std::cos(t)};
}

// With y pointing down on screen, angle 0 gives down = (0, 1) and along = (1, 0); a quarter turn
// gives down = (1, 0), so a positive angle turns the symbol counter-clockwise. RollerX at angle 0
// has down = (-1, 0) and hangs to the left of its point.
SymbolFrame symbol_frame(SupportGlyph::Kind kind, double angle) {
    const Vec2 sc = support_sin_cos(angle);
    const float s = sc.x;
    const float c = sc.y;
    if (kind == SupportGlyph::Kind::RollerX) return {{-c, s}, {s, c}};
    return {{s, c}, {c, -s}};
}

void triangle_marker(ShapeList& out, Vec2 s, Stroke stroke, const SymbolFrame& f) {
    ShapePath path;
    path.closed = true;
    path.stroke = stroke;
    path.push(s);
    path.push(s + f.down * 16.0f - f.along * 10.0f);
    path.push(s + f.down * 16.0f + f.along * 10.0f);
    out.push_back(path);
}

// The parts stack along `down` without gaps: the triangle ends at 16, the roller circles (centre
// 18.5, radius 2.5) fill 16 to 21, and the ground line lies at 21. Changing one of these sizes
// means changing those after it, including the start point passed to hatching.
void append_support_glyph_shapes(ShapeList& out, const SupportGlyph& glyph, Color color, Vec2 s,
                                 double angle) {
    const SymbolFrame f = symbol_frame(glyph.kind, angle);
    const Vec2 a = f.along;
    const Vec2 d = f.down;
    switch (glyph.kind) {
        case SupportGlyph::Kind::Generic: {
            ShapePath path;
            path.closed = true;
            path.stroke = stroke_of(1.5f, color);
            path.push(s - a * 7.0f - d * 7.0f);
            path.push(s + a * 7.0f - d * 7.0f);
            path.push(s + a * 7.0f + d * 7.0f);
            path.push(s - a * 7.0f + d * 7.0f);
            out.push_back(path);
            return;
        }
        case SupportGlyph::Kind::Fixed:
            out.push_back(ShapeLine{s + a * 16.0f, s - a * 16.0f, stroke_of(2.5f, color)});
            hatching(out, s + a * 16.0f, color, f);
            return;
        case SupportGlyph::Kind::Pinned:
            triangle_marker(out, s, stroke_of(1.5f, color), f);
            out.push_back(
                ShapeLine{s + d * 16.0f + a * 16.0f, s + d * 16.0f - a * 16.0f, stroke_of(1.5f, color)});
            hatching(out, s + d * 16.0f + a * 16.0f, color, f);
            return;
        case SupportGlyph::Kind::RollerY:
        case SupportGlyph::Kind::RollerX:
            triangle_marker(out, s, stroke_of(1.5f, color), f);
            out.push_back(ShapeCircle{s + d * 18.5f + a * 5.0f, 2.5f, stroke_of(1.0f, color)});
            out.push_back(ShapeCircle{s + d * 18.5f - a * 5.0f, 2.5f, stroke_of(1.0f, color)});
            out.push_back(
                ShapeLine{s + d * 21.0f + a * 16.0f, s + d * 21.0f - a * 16.0f, stroke_of(1.5f, color)});
            hatching(out, s + d * 21.0f + a * 16.0f, color, f);
            return;
    }
}

ShapeList support_glyph_shapes(const SupportGlyph& glyph, Color color, Vec2 s, double angle) {
    ShapeList out;
    append_support_glyph_shapes(out, glyph, color, s, angle);
    return out;
}

// The spring starts 6 px from `s` and is 28 px long, so its end bar lies at 34 px. After a
// straight lead of 28/6 px come eight peaks 14/6 px apart, from 5.83 to 22.17, alternating 4 px to
// either side, then a straight tail from 23.33. `u` must have length 1, since it scales all of
// these.
void linear_spring_shapes(ShapeList& out, Stroke stroke, Vec2 s, Vec2 u) {
    const Vec2 w{-u.y, u.x};
    const Vec2 p0 = s + u * 6.0f;
    ShapePath path;
    path.stroke = stroke;
    path.push(p0);
    path.push(p0 + u * 4.6666665f);
    for (int k = 0; k < 8; ++k)
        path.push(p0 + u * (5.833333f + 2.3333335f * static_cast<float>(k)) +
                  w * (k % 2 == 0 ? 4.0f : -4.0f));
    path.push(p0 + u * 23.333334f);
    path.push(p0 + u * 28.0f);
    out.push_back(path);
    out.push_back(ShapeLine{p0 + u * 28.0f - w * 8.0f, p0 + u * 28.0f + w * 8.0f, stroke});
}

void append_support_spring_shapes(ShapeList& out, const Support& support, Color color, Vec2 s) {
    const Stroke stroke = stroke_of(1.5f, color);
    const Vec2 sc = support_sin_cos(support.angle);
    // The kx spring leaves in the direction (-cos, sin), which is the `down` of RollerX, and the
    // ky spring in (sin, cos), the `down` of the other kinds. The `> 0.0` tests also leave out a
    // NaN stiffness.
    if (support.kx > 0.0) linear_spring_shapes(out, stroke, s, {-sc.y, sc.x});
    if (support.ky > 0.0) linear_spring_shapes(out, stroke, s, {sc.x, sc.y});
    if (support.krz > 0.0) {
        ShapePath path;
        path.stroke = stroke;
        // One and a half turns, with the radius growing from 5 to 12 px. The 41 points fill a
        // ShapePath exactly; push drops further ones silently, so a finer spiral needs a larger
        // array.
        for (int i = 0; i <= 40; ++i) {
            const float t = static_cast<float>(i) / 40.0f;
            const float phi = 3.0f * std::numbers::pi_v<float> * t;
            const float r = 5.0f + 7.0f * t;
            path.push({s.x + r * std::cos(phi), s.y - r * std::sin(phi)});
        }
        out.push_back(path);
    }
}

ShapeList support_spring_shapes(const Support& support, Color color, Vec2 s) {
    ShapeList out;
    append_support_spring_shapes(out, support, color, s);
    return out;
}

// A support with ux and rz gives "ux rz". SupportGlyph::of yields no Generic glyph without a
// restraint, so the text for a free support is reached just by glyphs built in another way.
std::optional<std::string> support_restraints_label(const SupportGlyph& glyph) {
    if (glyph.kind != SupportGlyph::Kind::Generic) return std::nullopt;
    std::string text;
    auto add = [&](bool on, const char* name) {
        if (!on) return;
        if (!text.empty()) text += ' ';
        text += name;
    };
    add(glyph.support.ux, "ux");
    add(glyph.support.uy, "uy");
    add(glyph.support.rz, "rz");
    if (text.empty()) return i18n::tr("canvas-support-free");
    return text;
}

void paint_shapes(Painter& painter, const ShapeList& shapes) {
    for (const SupportShape& shape : shapes) {
        if (const auto* l = std::get_if<ShapeLine>(&shape)) {
            painter.line(l->a, l->b, l->stroke);
        } else if (const auto* p = std::get_if<ShapePath>(&shape)) {
            // Limited to `count` points, because the rest of the fixed array holds no part of the
            // path.
            painter.polyline(std::span<const Vec2>(p->points.data(), p->count), p->stroke, p->closed);
        } else if (const auto* c = std::get_if<ShapeCircle>(&shape)) {
            painter.circle_stroke(c->center, c->radius, c->stroke);
        }
    }
}

// The shapes are built around the origin at angle 0 because their bounds are needed before they
// can be centred; the support's own angle is not used.
void paint_support_icon(Painter& painter, Rect rect, Color color, const SupportGlyph& glyph) {
    ShapeList shapes = support_glyph_shapes(glyph, color, {0.0f, 0.0f}, 0.0);
    if (shapes.empty()) return;
    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 hi{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const SupportShape& shape : shapes)
        for_each_point(shape, [&](Vec2 p) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        });
    const Vec2 b_center{(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f};
    // Chosen so that `move` takes the centre of the bounds to the centre of `rect`. For Fixed the
    // bounds are x -16 to 18.43 and y 0 to 7, so the centre (1.21, 3.5) is scaled to (0.87, 2.52)
    // and subtracted. Stroke widths keep their size.
    const Vec2 offset = rect.center() - b_center * 0.72f;
    auto move = [&](Vec2 p) { return p * 0.72f + offset; };
    for (SupportShape& shape : shapes) {
        if (auto* l = std::get_if<ShapeLine>(&shape)) {
            l->a = move(l->a);
            l->b = move(l->b);
        } else if (auto* p = std::get_if<ShapePath>(&shape)) {
            for (std::uint8_t i = 0; i < p->count; ++i) p->points[i] = move(p->points[i]);
        } else if (auto* c = std::get_if<ShapeCircle>(&shape)) {
            c->center = move(c->center);
            c->radius *= 0.72f;
        }
    }
    paint_shapes(painter, shapes);
}

}  // namespace qv::gui::viewport::canvas
