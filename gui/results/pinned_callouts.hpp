#pragma once
// The pinned result callouts of the 2D canvas: a ring at the point, a short leader and a boxed
// value for every pinned highlight kind, and a pulsing ring on the kind the open Highlights
// section shows. Painted through the shell's Painter after the canvas.

#include "gui/results/result_highlights.hpp"

#include <set>

namespace qv::gui::result_highlights {

// The canvas of this frame as the callouts see it.
struct CalloutCanvas {
    Rect rect;               // screen points
    qv::Vec2 center;         // m, shown at the rectangle's centre
    double zoom = 100.0;     // points per m
    Color highlight;         // the palette's highlight colour
    Color label_background;  // the palette's label background
    double time = 0.0;       // the toolkit's input time, s
};

// The screen point of a model point: centre + (x − view.x) · zoom, y flipped; in double, then
// narrowed.
Vec2 callout_screen_point(const CalloutCanvas& canvas, qv::Vec2 world);

// The colour of the pulsing ring at `time`, and its radius.
struct Pulse {
    float radius = 9.0f;
    Color color;
};
Pulse pulse_at(double time, Color highlight);

inline constexpr double kPulseRepaint = 0.033;  // s

// Paints the pulsing marker of the deck's kind (while the deck is active) and the callout of
// every kind in `pinned`, in kind order; returns whether a pulse is on screen, which asks for a
// repaint after 33 ms.
bool paint_pinned(Painter& painter, const CalloutCanvas& canvas, const analysis::CaseResults& result,
                  const Model& model, const DisplayUnits& units, const HighlightDeck& deck,
                  const std::set<HighlightKind>& pinned, CaptionCache& cache);

}  // namespace qv::gui::result_highlights
