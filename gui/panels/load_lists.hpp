#pragma once
// The lists of every nodal and member load at the end of the project tree: row texts, the
// ticked loads and their bulk actions, and the single deletes.

#include "core/model/model.hpp"
#include "core/units/display_units.hpp"
#include "gui/state/log_line.hpp"

#include <cstddef>
#include <optional>
#include <set>
#include <string>

namespace qv::gui::panels::load_lists {

// Widget-memory keys of the two ticked sets (combined with the tree's area id).
inline constexpr const char* kTickedNodalKey = "selected_nodal_loads";
inline constexpr const char* kTickedMemberKey = "selected_member_loads";

// The loads ticked in the lists; independent of the canvas selection.
struct LoadTicks {
    std::set<NodalLoadId> nodal;
    std::set<MemberLoadId> member;
    friend bool operator==(const LoadTicks&, const LoadTicks&) = default;
};

// Keeps only ids that still name a load of the model (run at the start of every frame).
void prune(LoadTicks& ticks, const Model& model);

// The bulk actions row, shown only while the model has a load.
struct BulkActions {
    std::size_t total = 0;   // nodal + member loads of the model
    std::size_t ticked = 0;  // size of both (pruned) sets
    bool shown = false;      // total > 0
    bool all_ticked = false;
    std::string toggle_text;  // `load-select-all`, or `load-select-none` once all are ticked
    // `load-delete-selected` with the ticked count; none while nothing is ticked. The draw puts
    // the trash glyph and two blanks in front.
    std::optional<std::string> delete_text;
    friend bool operator==(const BulkActions&, const BulkActions&) = default;
};
BulkActions bulk_actions(const Model& model, const LoadTicks& ticks);

// The toggle button: ticks every load of the model, or clears both sets when all are ticked.
void toggle_all(LoadTicks& ticks, const Model& model);

// The bulk delete: removes the ticked nodal loads, then the ticked member loads, in ascending id
// (missing ones skipped silently), empties both sets and reports `load-cleared-log` with the
// number removed; nothing when none was removed.
std::optional<LogLine> delete_ticked(Model& model, LoadTicks& ticks);

// "{id}  {node}  case {case}: {Fx}, {Fy}, {Mz}" with forces and moment in the display units, 2
// decimals.
std::string nodal_load_row_text(const Model& model, const NodalLoad& load, const DisplayUnits& units);
// "{id}  {member}  case {case}: {summary} {axes}"; a thermal load has no axes text.
std::string member_load_row_text(const Model& model, const MemberLoad& load, const DisplayUnits& units);

// A row's delete button, carried out after both sections: on success the id leaves its set and
// `load-cases-nodal-deleted` / `load-cases-member-deleted` is reported; a missing load gives
// nothing.
std::optional<LogLine> delete_nodal_load(Model& model, LoadTicks& ticks, NodalLoadId id);
std::optional<LogLine> delete_member_load(Model& model, LoadTicks& ticks, MemberLoadId id);

}  // namespace qv::gui::panels::load_lists
