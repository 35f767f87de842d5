#include "gui/canvas/node_points.hpp"

#include <algorithm>
#include <cmath>

namespace qv::gui::viewport::canvas {

void NodePoints::build(const Model& model, const CanvasTransform& view) {
    points_.clear();
    points_.reserve(model.nodes().size());
    dense_ = true;
    for (const auto& [id, node] : model.nodes()) {
        NodePoint p{id, {node.x, node.y}, {}, false};
        if (std::isfinite(node.x) && std::isfinite(node.y)) {
            p.screen = view.to_screen({node.x, node.y});
            p.drawable = is_drawable(p.screen);
        }
        if (id.value != points_.size() + 1) dense_ = false;
        points_.push_back(p);
    }
}

const NodePoint* NodePoints::find(NodeId id) const {
    if (dense_) {
        if (id.value == 0 || id.value > points_.size()) return nullptr;
        return &points_[id.value - 1];
    }
    const auto it = std::lower_bound(points_.begin(), points_.end(), id,
                                     [](const NodePoint& p, NodeId key) { return p.id < key; });
    if (it == points_.end() || it->id != id) return nullptr;
    return &*it;
}

std::optional<Vec2> NodePoints::drawable(NodeId id) const {
    const NodePoint* p = find(id);
    if (!p || !p->drawable) return std::nullopt;
    return p->screen;
}

}  // namespace qv::gui::viewport::canvas
