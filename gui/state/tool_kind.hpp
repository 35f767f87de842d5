#pragma once
// The six tool kinds of the toolbar and the four workflow stages, with their names, shortcut
// texts and hints.

#include <cstdint>
#include <string>
#include <string_view>

namespace qv::gui {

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

// "Select", "Node", "Member", "Support", "Nodal load", "Member load".
std::string tool_label(ToolKind tool);

namespace tool_kind {
// The plain shortcut text: "Esc", "N", "M", "S", "L", "Q".
std::string_view shortcut(ToolKind kind);
// The translated name ("Select", "Node", ...).
std::string label(ToolKind kind);
// The translated toolbar tooltip: "{name} ({shortcut})", a line break and the hint.
std::string tooltip(ToolKind kind);
}  // namespace tool_kind

namespace workflow_stage {
std::string label(WorkflowStage stage);
std::string hint(WorkflowStage stage);
}  // namespace workflow_stage

}  // namespace qv::gui
