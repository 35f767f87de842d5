#pragma once
// Hand-built canvas responses for the tool tests: the canvas rectangle is empty at the origin,
// the view centre is (0, 0) and the zoom 100 px/m, so a screen point (x, y) is the world point
// (x / 100, −y / 100).

#include "gui/canvas/canvas_frame.hpp"
#include "gui/shell/recording_painter.hpp"

#include <memory>

namespace qv::gui::tools::test {

inline constexpr double kZoom = 100.0;

inline Vec2 screen(double x, double y) {
    return {static_cast<float>(x * kZoom), static_cast<float>(-y * kZoom)};
}

inline viewport::canvas::CanvasResponse response_at(double x, double y) {
    viewport::canvas::CanvasResponse r;
    r.zoom = kZoom;
    r.center = {0.0, 0.0};
    r.rect = Rect{{0.0f, 0.0f}, {0.0f, 0.0f}};
    r.pointer_pos = screen(x, y);
    r.painter = std::make_shared<RecordingPainter>();
    return r;
}

// A primary click at a free point (the snap result the canvas gives off nodes and grid).
inline viewport::canvas::CanvasResponse click_free(double x, double y) {
    auto r = response_at(x, y);
    r.primary_clicked = true;
    r.snap = SnapResult{SnapResult::Kind::Free, {x, y}, {}};
    return r;
}

inline viewport::canvas::CanvasResponse click_node(std::uint64_t node, double x, double y) {
    auto r = response_at(x, y);
    r.primary_clicked = true;
    r.snap = SnapResult{SnapResult::Kind::Node, {x, y}, NodeId{node}};
    r.hover = {viewport::canvas::HoverKind::Node, node};
    return r;
}

}  // namespace qv::gui::tools::test
