#pragma once
// The editing state the tools share: the active tool, the workflow stage, the tool options and
// the selection of nodes and members. The editing tools build their behaviour on these types;
// the shell owns one of each in its state.

#include "core/model/entities.hpp"
#include "core/model/ids.hpp"
#include "core/model/model.hpp"

#include <cstdint>
#include <optional>
#include <set>
#include <variant>

namespace qv::gui {

class Messages;

// The six tools in toolbar order.
enum class ToolKind : std::uint8_t {
    Select = 0,
    Node = 1,
    Member = 2,
    Support = 3,
    NodalLoad = 4,
    MemberLoad = 5
};

enum class WorkflowStage : std::uint8_t { Geometry = 0, Supports = 1, Loads = 2, Results = 3 };

// The first end of a member being drawn: a node, or a clicked point (m) that snapped to none.
using MemberStart = std::variant<NodeId, qv::Vec2>;

// The active tool. Only the Member tool carries data: its optional start.
struct Tool {
    ToolKind kind = ToolKind::Select;
    std::optional<MemberStart> start;  // Member only

    // The tool of a kind, a Member without a start.
    static Tool of(ToolKind kind) { return Tool{kind, std::nullopt}; }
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

struct Selection {
    std::optional<MemberLoadId> focused_member_load;
    std::set<SelectionItem> items;

    bool contains(SelectionItem item) const { return items.contains(item); }
    void insert(SelectionItem item) { items.insert(item); }
    // Whether the item was present.
    bool remove(SelectionItem item) { return items.erase(item) > 0; }
    void clear() {
        items.clear();
        focused_member_load.reset();
    }
    void select_only(std::optional<SelectionItem> item) {
        clear();
        if (item) items.insert(*item);
    }
};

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

// A load glyph being dragged on the canvas: the load as it will be written back.
struct LoadDrag {
    std::variant<NodalLoad, MemberLoad> load;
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

// When a load drag is pending, writes the dragged load back (replacing the load with its id)
// and returns true; otherwise false and nothing changes.
bool finish_load_drag(ToolState& tools, Model& model);

// The Esc step: a Member tool with a start loses it; any other tool but Select becomes Select;
// with Select the selection and its focus are cleared.
void cancel_pending(ToolState& tools, Selection& selection);

// What replacing the project does: the tool keeps its kind without a member start, every other
// option but the load drag returns to its default.
void reset_for_new_project(ToolState& tools);

}  // namespace tool_state

namespace selection {

// Removes items of deleted nodes and members and a focus on a deleted member load.
void prune_missing(Selection& selection, const Model& model);

// Deletes the selected members and then the selected nodes with their supports and loads, and
// reports the deletion ("tool-deleted"). A first version, replaced by the edit commands of the
// editing tools.
void delete_selected(Selection& selection, Model& model, ToolState& tools, Messages& messages);

}  // namespace selection
}  // namespace qv::gui
