#pragma once
// Small models and views of the canvas painter tests.

#include "core/model/model.hpp"
#include "gui/state/view_state.hpp"

#include <cmath>

namespace qv::gui::testing {

inline void add_node(Model& model, std::uint64_t id, double x, double y) {
    Node node;
    node.id = NodeId{id};
    node.x = x;
    node.y = y;
    (void)model.add_node(node);
}

inline void add_member(Model& model, std::uint64_t id, std::uint64_t a, std::uint64_t b,
                       MemberType type = MemberType::Frame2d, EndReleases releases = {}) {
    Member m;
    m.id = MemberId{id};
    m.start_node = NodeId{a};
    m.end_node = NodeId{b};
    m.member_type = type;
    m.releases = releases;
    m.material_id = MaterialId{1};
    m.section_id = SectionId{1};
    (void)model.add_member(m);
}

// A view on (0, 0) at 10 px per m, fitted already (its canvas centre is the screen point of (0, 0)).
inline ViewState fixed_view() {
    ViewState view;
    view.fit_pending = false;
    view.center = {0.0, 0.0};
    view.zoom = 10.0;
    return view;
}

// Centre (0, 0), 10 px per m on a 200 × 200 canvas at the origin: (x, y) m is (100 + 10x, 100 − 10y).
inline CanvasTransform test_view(double zoom = 10.0) {
    return CanvasTransform{{0.0, 0.0}, zoom, Rect{{0.0f, 0.0f}, {200.0f, 200.0f}}};
}

}  // namespace qv::gui::testing
