#pragma once
// The load tools' templates: the rules that keep the member-load template consistent (the span
// update, the kind change, the axes allowed for each kind), the kind and axes lists in the order
// every place shows them, and Clear loads of the Loads strip. Plain functions on the tool state
// and the model; the widgets are in load_options_ui.cpp and loads_strip_ui.cpp.

#include "core/model/model.hpp"
#include "gui/shell/painter.hpp"
#include "gui/state/tool_state.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace qv::gui {

class Messages;

namespace tools {

// The member-load kinds in picker order: 0 uniform, 1 partial uniform, 2 linearly varying,
// 3 concentrated force, 4 concentrated moment, 5 temperature change.
inline constexpr std::size_t kMemberLoadKindCount = 6;
std::size_t member_load_kind_index(const MemberLoadKind& kind);
// The translated text of the kind at a picker index ("Uniform, whole member", ...).
std::string member_load_kind_text(std::size_t index);
bool is_distributed(const MemberLoadKind& kind);
bool is_concentrated(const MemberLoadKind& kind);

// The span a partial or linear template is measured against: the first selected member's length
// when it is finite and positive, else the reference span kept in the tool state.
std::optional<double> first_selected_member_length(const Model& model, const Selection& selection);
// The span update: a partial or linear template covering the whole old span (within 1e-9 m)
// stretches to the new span; the reference span becomes the new one either way.
void update_member_load_span(ToolState& tools, const Model& model, const Selection& selection);

// The kind change: a different kind is rebuilt from the carried pair of the old one at the
// reference span (positions at half of it); picking the present kind changes nothing. The axes
// are left alone.
void change_member_load_kind(ToolState& tools, std::size_t index);

// The axes choices offered for a kind, in the shown order: Global, Projected (distributed kinds
// only), Local; none for a temperature change.
std::vector<LoadCoordinateSystem> axes_choices(const MemberLoadKind& kind);
std::string axes_text(LoadCoordinateSystem axes);
// A concentrated-kind template never keeps the projected axes: they become global.
void enforce_axes_invariant(ToolState& tools);

// Clear loads: the case whose loads it deletes (the chosen case while it exists, else the lowest
// id, else none: every load) and how many loads that is.
struct ClearLoadsTarget {
    std::optional<LoadCaseId> load_case;
    std::size_t count = 0;
};
ClearLoadsTarget clear_loads_target(const ToolState& tools, const Model& model);
// "Clear loads", a line break and the hint with the count and the case's name (or
// `load-cases-title` without a case).
std::string clear_loads_tooltip(const ClearLoadsTarget& target, const Model& model);
// Deletes the target's nodal loads, then its member loads (ascending id), counts the removals
// that succeed and logs `load-cleared-log` when there were any. Returns the count.
std::size_t clear_case_loads_now(const ToolState& tools, Model& model, Messages& messages);

// The picture of a kind's picker button, in `color`, centred on `rect`.
void paint_member_load_kind_icon(Painter& painter, Rect rect, Color color, std::size_t index);

}  // namespace tools
}  // namespace qv::gui
