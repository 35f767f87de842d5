/*
 * Projects the nodes of a model in one pass and stores them in ascending id, which lets lookups
 * index directly for gapless ids and bisect otherwise.
 */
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
        // A node that cannot be drawn still gets an entry, which keeps index and id in step.
        if (std::isfinite(node.x) && std::isfinite(node.y)) {
            p.screen = view.to_screen({node.x, node.y});
            p.drawable = is_drawable(p.screen);
        }
        // Checked before the push, so ids 1, 2, 4 fail at the third: 4 is not 2 + 1.
        if (id.value != points_.size() + 1) dense_ = false;
        points_.push_back(p);
    }
}

const NodePoint* NodePoints::find_sparse(NodeId id) const {
    const auto it = std::lower_bound(points_.begin(), points_.end(), id,
                                     [](const NodePoint& p, NodeId key) { return p.id < key; });
    if (it == points_.end() || it->id != id) return nullptr;
    return &*it;
}

}  // namespace qv::gui::viewport::canvas
