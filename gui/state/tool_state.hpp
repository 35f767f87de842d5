#pragma once
// The editing state the tools share: the active tool, the tool options, the load drag in
// progress and the selection of nodes and members with its focused member load. The shell owns
// one of each in its state; only the UI thread touches them.

#include "core/model/entities.hpp"
#include "core/model/ids.hpp"
#include "core/model/model.hpp"
#include "gui/state/tool_kind.hpp"

#include <cstdint>
#include <optional>
#include <set>
#include <variant>

namespace qv::gui {

class Messages;

// The first end of a member being drawn: a node, or a clicked point (m) that snapped to none.
using MemberStart = std::variant<NodeId, qv::Vec2>;

// The active tool. Only the Member tool carries data: its optional start.
struct Tool {
    ToolKind kind = ToolKind::Select;
    std::optional<MemberStart> start;  // Member only

    // The tool of a kind, a Member without a start.
    static Tool of(ToolKind kind) { return Tool{kind, std::nullopt}; }
    static Tool member_from(MemberStart start) { return Tool{ToolKind::Member, start}; }
    friend bool operator==(const Tool&, const Tool&) = default;
};

// A selected node or member; every node orders before every member, then ascending id.
struct SelectionItem {
    enum class Kind : std::uint8_t { Node = 0, Member = 1 };
    Kind kind = Kind::Node;
    std::uint64_t id = 0;

    static SelectionItem node(NodeId id) { return {Kind::Node, id.value}; }
    static SelectionItem member(MemberId id) { return {Kind::Member, id.value}; }
    friend auto operator<=>(const SelectionItem&, const SelectionItem&) = default;
};

// The selected nodes and members and the member load picked on the canvas. Replacing or
// emptying the items clears the focus; adding or removing single items leaves it.
struct Selection {
    std::optional<MemberLoadId> focused_member_load;
    std::set<SelectionItem> items;

    bool contains(SelectionItem item) const { return items.contains(item); }
    void insert(SelectionItem item) { items.insert(item); }
    // Whether the item was present.
    bool remove(SelectionItem item) { return items.erase(item) > 0; }
    // Removes the item when present, else inserts it; the focus stays.
    void toggle(SelectionItem item) {
        if (!remove(item)) insert(item);
    }
    void clear() {
        items.clear();
        focused_member_load.reset();
    }
    void select_only(std::optional<SelectionItem> item) {
        clear();
        if (item) items.insert(*item);
    }
    // Exactly the load's member, with the load focused.
    void focus_member_load(MemberId member, MemberLoadId load) {
        select_only(SelectionItem::member(member));
        focused_member_load = load;
    }
    bool has_nodes_or_members() const { return !items.empty(); }
};

// The support tool's template.
enum class SupportPresetKind : std::uint8_t { Fixed, Pinned, RollerX, RollerY, Custom, Remove };

struct SupportPreset {
    SupportPresetKind kind = SupportPresetKind::Fixed;
    Support custom;  // used by Custom
    friend bool operator==(const SupportPreset&, const SupportPreset&) = default;
};

struct NodalLoadTemplate {
    double fx = 0.0;       // N
    double fy = -10000.0;  // N
    double mz = 0.0;       // N·m
    friend bool operator==(const NodalLoadTemplate&, const NodalLoadTemplate&) = default;
};

// The part of a load glyph grabbed at the start of a drag; the values follow the canvas's hit
// kinds.
enum class LoadHandle : std::uint8_t {
    NodalArrow = 0,
    PointMarker = 1,
    StartHandle = 2,
    EndHandle = 3,
    Body = 4
};

// A load glyph drag in progress. Every move is computed from the snapshot taken at the start and
// the station grabbed then, so moving back and forth does not drift.
struct LoadDrag {
    LoadHandle handle = LoadHandle::NodalArrow;
    std::variant<NodalLoadId, MemberLoadId> load;
    std::variant<NodalLoad, MemberLoad> snapshot;
    double grab_station = 0.0;  // m along the member; 0 for nodal loads or without a pointer
    friend bool operator==(const LoadDrag&, const LoadDrag&) = default;
};

struct ToolState {
    std::optional<MemberProfileId> member_profile;
    std::optional<MaterialId> member_material;
    std::optional<SectionId> member_section;
    std::optional<LoadCaseId> load_case;
    MemberLoadKind member_load = member_load::Uniform{0.0, -5000.0};
    SupportPreset support_mode;
    double support_angle = 0.0;  // rad
    double node_x = 0.0;         // display length unit
    double node_y = 0.0;
    NodalLoadTemplate nodal_load;
    double member_load_length = 4.0;  // m
    EndReleases member_releases;
    LoadCoordinateSystem member_load_axes = LoadCoordinateSystem::Global;
    std::optional<LoadDrag> load_drag;
    Tool tool;
};

namespace tool_state {

// Forgets references to objects the model no longer has: a Member tool's start node, the
// chosen material, section and load case (the profile and a Point start stay).
void prune_missing(ToolState& tools, const Model& model);

// The Esc step: a Member tool with a start loses it; any other tool but Select becomes Select;
// with Select the selection and its focus are cleared.
void cancel_pending(ToolState& tools, Selection& selection);

// Ends a load drag by writing the load back as it was before the drag (the replace's outcome is
// ignored); true when a drag was pending.
bool cancel_load_drag(ToolState& tools, Model& model);

// What replacing the project does to the tools: the tool keeps its kind without a member start,
// every option returns to its default and a load drag ends (it belonged to the old model).
void reset_for_new_project(ToolState& tools);

}  // namespace tool_state

namespace selection {

// The per-frame pruning: removes items of deleted nodes and members and a focus on a deleted
// member load.
void prune_missing(Selection& selection, const Model& model);

}  // namespace selection
}  // namespace qv::gui
