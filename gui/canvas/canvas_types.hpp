#pragma once
// Small types the canvas painters, hit tests and the canvas frame share.

#include <cstdint>
#include <optional>

namespace qv::gui::viewport::canvas {

// The object under the pointer: a node (also for a hovered support symbol), a member or nothing.
enum class HoverKind : std::uint8_t { Node = 0, Member = 1, Nothing = 2 };

struct Hover {
    HoverKind kind = HoverKind::Nothing;
    std::uint64_t id = 0;  // no meaning with Nothing
    bool is_node(std::uint64_t node) const { return kind == HoverKind::Node && id == node; }
    bool is_member(std::uint64_t member) const { return kind == HoverKind::Member && id == member; }
    friend bool operator==(const Hover&, const Hover&) = default;
};

// What part of a load glyph lies under a point.
enum class LoadHitKind : std::uint8_t { Nodal = 0, Point = 1, Start = 2, End = 3, Body = 4, ClickOnly = 5 };

// A load glyph under a point: the part and the load's id (a nodal load id for Nodal, otherwise a
// member load id).
struct LoadHit {
    LoadHitKind kind = LoadHitKind::Nodal;
    std::uint64_t id = 0;
    friend bool operator==(const LoadHit&, const LoadHit&) = default;
};

// What the pointer may hover, by the active tool.
enum class HoverMode : std::uint8_t {
    Select = 0,    // nodes, members and support symbols
    Supports = 1,  // support and nodal-load tools: the snapped node, nodes and support symbols
    Points = 2,    // point placing: the snapped node and nodes
    Members = 3,   // member-load tool: members
};

}  // namespace qv::gui::viewport::canvas
