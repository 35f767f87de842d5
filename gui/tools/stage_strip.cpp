/*
 * Holds the rules behind the stage strips without drawing anything: which tools a stage offers,
 * how a tool is chosen, and how toggles and fields change the view. Lengths are stored in metres
 * and converted with the display unit's factor on the way in and out. Adding a node goes through
 * `find_or_create_node` and reports one of three outcomes.
 */
#include "gui/tools/stage_strip.hpp"

#include "gui/i18n/i18n.hpp"
#include "gui/shell/icons.hpp"
#include "gui/state/messages.hpp"
#include "gui/tools/edit_commands.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace qv::gui::tools {
namespace {

// These arrays have static storage, so the spans returned by `stage_tool_kinds` stay valid after
// the call.
constexpr std::array kGeometryTools{ToolKind::Select, ToolKind::Node, ToolKind::Member};
constexpr std::array kSupportsTools{ToolKind::Select, ToolKind::Support};
constexpr std::array kLoadsTools{ToolKind::Select, ToolKind::NodalLoad, ToolKind::MemberLoad};

}  // namespace

std::span<const ToolKind> stage_tool_kinds(WorkflowStage stage) {
    switch (stage) {
        case WorkflowStage::Geometry: return kGeometryTools;
        case WorkflowStage::Supports: return kSupportsTools;
        case WorkflowStage::Loads: return kLoadsTools;
        case WorkflowStage::Results: return {};
    }
    return {};
}

bool stage_strip_wraps(WorkflowStage stage) {
    return stage == WorkflowStage::Supports || stage == WorkflowStage::Loads;
}

void choose_tool(ToolState& tools, ToolKind kind) {
    if (tools.tool.kind != kind) tools.tool = Tool::of(kind);
}

std::string tool_button_caption(ToolKind kind) {
    // The cast relies on each tool kind having the same numeric value as its icon; reordering
    // either enum changes the icons shown.
    return icons::with_icon(static_cast<Icon>(kind), tool_kind::label(kind));
}

std::string tool_button_hover(ToolKind kind, bool two_d) {
    return two_d ? tool_kind::tooltip(kind) : i18n::tr("toolbar-tools-3d");
}

// The limits are the same lengths in each unit: 0.01 m is 1 cm or 10 mm, and 100 m is 10000 cm or
// 100000 mm. A spacing of 0.5 m is shown as 50 in cm.
GridSpacingField grid_spacing_field(double spacing_m, LengthUnit unit) {
    const double factor = DisplayUnit::factor(unit);
    switch (unit) {
        case LengthUnit::Cm: return {spacing_m / factor, 1.0, 10000.0, 1.0};
        case LengthUnit::Mm: return {spacing_m / factor, 10.0, 100000.0, 10.0};
        case LengthUnit::M: break;
    }
    return {spacing_m / factor, 0.01, 100.0, 0.01};
}

void set_grid_spacing_shown(ViewState& view, double shown, LengthUnit unit) {
    // Must come before the clamp, which would let NaN through and turn infinity into a limit.
    if (!std::isfinite(shown)) return;
    const GridSpacingField field = grid_spacing_field(view.grid_spacing, unit);
    view.grid_spacing = std::clamp(shown, field.min, field.max) * DisplayUnit::factor(unit);
}

bool labels_selected(const ViewState& view) { return view.show_node_labels || view.show_member_labels; }

void toggle_labels(ViewState& view) {
    // If just one kind of label shows, the first click hides it and the second shows both.
    const bool show = !labels_selected(view);
    view.show_node_labels = show;
    view.show_member_labels = show;
}

std::string grid_toggle_hover() { return i18n::tr("toolbar-grid") + " (G)"; }

void add_node_from_fields(const ToolState& tools, Model& model, LengthUnit unit, Messages& messages) {
    const double factor = DisplayUnit::factor(unit);
    const double x = tools.node_x * factor;
    const double y = tools.node_y * factor;
    const auto found = find_or_create_node(model, x, y);
    if (!found) {
        messages.warning(node_not_added_message(found.error()));
    } else if (found->created) {
        messages.info(node_added_message(found->id, x, y, unit));
    } else {
        messages.info(node_exists_message(found->id));
    }
}

bool solve_offered(AnalysisStatus status) { return status != AnalysisStatus::Current; }

}  // namespace qv::gui::tools
