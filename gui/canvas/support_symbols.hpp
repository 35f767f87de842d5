#pragma once
// Support symbols: the restraint symbol (fixed, pinned, two rollers or a generic square), the
// springs and the text naming a generic support's restraints. Sizes are screen points and do not
// follow the zoom. Shapes come as lists so that callers can paint, move or measure them.

#include "core/model/entities.hpp"
#include "gui/shell/painter.hpp"

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace qv::gui::viewport::canvas {

struct SupportGlyph {
    enum class Kind : std::uint8_t { Fixed, Pinned, RollerY, RollerX, Generic };
    Kind kind = Kind::Generic;
    Support support;  // read for the Generic restraint text

    // The symbol of a support that restrains at least one direction; none otherwise.
    static std::optional<SupportGlyph> of(const Support& support);
};

// The symbol's "down" and "along" screen directions for a support angle (rad; 0 or not finite
// count as 0), in 32-bit floats; RollerX is turned a quarter.
struct SymbolFrame {
    Vec2 down;
    Vec2 along;
};
SymbolFrame symbol_frame(SupportGlyph::Kind kind, double angle);
// (sin θ, cos θ) of the support angle, (0, 1) for 0 or a non-finite angle.
Vec2 support_sin_cos(double angle);

struct ShapeLine {
    Vec2 a, b;
    Stroke stroke;
};
// A path of at most 41 points, kept inline.
struct ShapePath {
    std::array<Vec2, 41> points{};
    std::uint8_t count = 0;
    bool closed = false;
    Stroke stroke;
    void push(Vec2 p) {
        if (count < points.size()) points[count++] = p;
    }
};
struct ShapeCircle {
    Vec2 center;
    float radius = 0.0f;
    Stroke stroke;
};
using SupportShape = std::variant<ShapeLine, ShapePath, ShapeCircle>;
using ShapeList = std::vector<SupportShape>;

// The restraint symbol at screen point `s`.
void append_support_glyph_shapes(ShapeList& out, const SupportGlyph& glyph, Color color, Vec2 s,
                                 double angle);
ShapeList support_glyph_shapes(const SupportGlyph& glyph, Color color, Vec2 s, double angle);

// The triangle outline of the pinned and roller symbols.
void triangle_marker(ShapeList& out, Vec2 s, Stroke stroke, const SymbolFrame& frame);

// The springs of a support (kx, ky, then krz), empty without springs.
void append_support_spring_shapes(ShapeList& out, const Support& support, Color color, Vec2 s);
ShapeList support_spring_shapes(const Support& support, Color color, Vec2 s);

// A zig-zag spring leaving `s` along the unit direction `u`, and its end bar.
void linear_spring_shapes(ShapeList& out, Stroke stroke, Vec2 s, Vec2 u);

// "ux uy rz" of a generic symbol's restrained directions ("free" when none); none for others.
std::optional<std::string> support_restraints_label(const SupportGlyph& glyph);

void paint_shapes(Painter& painter, const ShapeList& shapes);

// The symbol at 72 % centred in `rect`.
void paint_support_icon(Painter& painter, Rect rect, Color color, const SupportGlyph& glyph);

}  // namespace qv::gui::viewport::canvas
