/*
 * Supplies the row texts, the tick counts and the deletions for the lists of all loads, without
 * drawing anything. Ticks are bare ids kept apart from the model, so prune has to run before
 * bulk_actions or toggle_all, which compare counts rather than ids. The delete functions change
 * the model first, then the ticks, and return a log line that the caller posts.
 */
#include "gui/panels/load_lists.hpp"

#include "gui/i18n/i18n.hpp"
#include "gui/panels/member_load_summary.hpp"

#include <iterator>

namespace qv::gui::panels::load_lists {

void prune(LoadTicks& ticks, const Model& model) {
    std::erase_if(ticks.nodal, [&](NodalLoadId id) { return !model.nodal_loads().contains(id); });
    std::erase_if(ticks.member, [&](MemberLoadId id) { return !model.member_loads().contains(id); });
}

// Comparing sizes is enough only for pruned sets. With loads 1, 2 and 3 and ticks 1, 2 and a stale
// 9, three of three would count as all ticked although load 3 is not.
BulkActions bulk_actions(const Model& model, const LoadTicks& ticks) {
    BulkActions bulk;
    bulk.total = model.nodal_loads().size() + model.member_loads().size();
    bulk.ticked = ticks.nodal.size() + ticks.member.size();
    bulk.shown = bulk.total > 0;
    // Also true for a model without loads, where 0 equals 0; `shown` is false then.
    bulk.all_ticked = bulk.ticked == bulk.total;
    bulk.toggle_text = bulk.all_ticked ? i18n::tr("load-select-none") : i18n::tr("load-select-all");
    if (bulk.ticked > 0) bulk.delete_text = i18n::tr_args("load-delete-selected", {{"count", bulk.ticked}});
    return bulk;
}

// A partial selection is completed, not cleared: with one of three loads ticked, all three are
// ticked afterwards.
void toggle_all(LoadTicks& ticks, const Model& model) {
    if (bulk_actions(model, ticks).all_ticked) {
        ticks = {};
        return;
    }
    ticks = {};
    // The end hint makes inserting cheap when ids arrive in ascending order; in another order it
    // costs time but not correctness.
    for (const auto& entry : model.nodal_loads()) ticks.nodal.insert(ticks.nodal.end(), entry.first);
    for (const auto& entry : model.member_loads()) ticks.member.insert(ticks.member.end(), entry.first);
}

// Counts successful removals rather than ticks, so three ticks with one load already gone report
// 2. The ticks are emptied even when nothing was removed.
std::optional<LogLine> delete_ticked(Model& model, LoadTicks& ticks) {
    std::size_t removed = 0;
    for (NodalLoadId id : ticks.nodal)
        if (model.remove_nodal_load(id)) ++removed;
    for (MemberLoadId id : ticks.member)
        if (model.remove_member_load(id)) ++removed;
    ticks = {};
    if (removed == 0) return std::nullopt;
    return LogLine{Severity::Info, "load-cleared-log", {{"count", removed}}};
}

std::string nodal_load_row_text(const Model& model, const NodalLoad& load, const DisplayUnits& units) {
    // The three numbers form one argument, so the translated row text places them as a block.
    const std::string values = units::format_fixed(units.force, 2, load.fx) + ", " +
                               units::format_fixed(units.force, 2, load.fy) + ", " +
                               units::format_fixed(units.moment, 2, load.mz);
    return i18n::tr_args("load-cases-nodal-row", {{"id", std::to_string(load.id.value)},
                                                  {"node", model.node_display_name(load.node_id)},
                                                  {"case", std::to_string(load.load_case_id.value)},
                                                  {"values", values}});
}

namespace {

std::string axes_text(LoadCoordinateSystem system) {
    switch (system) {
        case LoadCoordinateSystem::Local: return i18n::tr("load-cases-axes-local");
        case LoadCoordinateSystem::Global: return i18n::tr("load-cases-axes-global");
        case LoadCoordinateSystem::GlobalProjected: return i18n::tr("load-cases-axes-projected");
    }
    // Reached only by a value outside the three enumerators. Without a default case, compilers can
    // warn when a new enumerator is not handled.
    return i18n::tr("load-cases-axes-local");
}

}  // namespace

std::string member_load_row_text(const Model& model, const MemberLoad& load, const DisplayUnits& units) {
    const std::string id = std::to_string(load.id.value);
    const std::string member = model.member_display_name(load.member_id);
    const std::string load_case = std::to_string(load.load_case_id.value);
    const std::string values = load_editor::member_load_summary(load.kind, units);
    if (std::holds_alternative<member_load::Thermal>(load.kind))
        return i18n::tr_args("load-cases-member-row-thermal",
                             {{"id", id}, {"member", member}, {"case", load_case}, {"values", values}});
    return i18n::tr_args("load-cases-member-row", {{"id", id},
                                                   {"member", member},
                                                   {"case", load_case},
                                                   {"values", values},
                                                   {"axes", axes_text(load.coordinate_system)}});
}

// The tick is dropped only after the model has removed the load; a failed removal leaves the ticks
// as they were.
std::optional<LogLine> delete_nodal_load(Model& model, LoadTicks& ticks, NodalLoadId id) {
    if (!model.remove_nodal_load(id)) return std::nullopt;
    ticks.nodal.erase(id);
    return LogLine{Severity::Info, "load-cases-nodal-deleted", {{"id", std::to_string(id.value)}}};
}

std::optional<LogLine> delete_member_load(Model& model, LoadTicks& ticks, MemberLoadId id) {
    if (!model.remove_member_load(id)) return std::nullopt;
    ticks.member.erase(id);
    return LogLine{Severity::Info, "load-cases-member-deleted", {{"id", std::to_string(id.value)}}};
}

}  // namespace qv::gui::panels::load_lists
