#pragma once
// The screen points of all nodes of one frame, built once and looked up by id, so that members,
// supports and loads do not search the model's node map for every end.

#include "core/model/model.hpp"
#include "gui/state/view_state.hpp"

#include <vector>

namespace qv::gui::viewport::canvas {

struct NodePoint {
    NodeId id;
    WorldPoint world;
    Vec2 screen;
    bool drawable = false;  // finite coordinates and a finite screen point
};

class NodePoints {
public:
    NodePoints() = default;
    NodePoints(const Model& model, const CanvasTransform& view) { build(model, view); }
    // Keeps the storage, so a reused object does not allocate again.
    void build(const Model& model, const CanvasTransform& view);
    // The node's entry; null for a node the model does not have (inline: members and loads look
    // up both ends of each).
    const NodePoint* find(NodeId id) const {
        if (dense_) return id.value == 0 || id.value > points_.size() ? nullptr : &points_[id.value - 1];
        return find_sparse(id);
    }
    // The screen point of a drawable node.
    std::optional<Vec2> drawable(NodeId id) const {
        const NodePoint* p = find(id);
        if (!p || !p->drawable) return std::nullopt;
        return p->screen;
    }
    const std::vector<NodePoint>& all() const { return points_; }

private:
    const NodePoint* find_sparse(NodeId id) const;
    std::vector<NodePoint> points_;  // ascending id
    bool dense_ = true;              // ids are 1, 2, 3, …
};

}  // namespace qv::gui::viewport::canvas
