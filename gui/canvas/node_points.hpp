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
    // The node's entry; null for a node the model does not have.
    const NodePoint* find(NodeId id) const;
    // The screen point of a drawable node.
    std::optional<Vec2> drawable(NodeId id) const;
    const std::vector<NodePoint>& all() const { return points_; }

private:
    std::vector<NodePoint> points_;  // ascending id
    bool dense_ = true;              // ids are 1, 2, 3, …
};

}  // namespace qv::gui::viewport::canvas
