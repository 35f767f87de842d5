/*
 * Builds tables, orders and summaries on demand and returns references to the stored ones. There
 * is one entry per table kind and one summary, so alternating between two results rebuilds on
 * every change. A later call that rebuilds an entry, or `clear`, replaces what earlier references
 * show.
 */
#include "gui/results/view_cache.hpp"

#include "core/model/model.hpp"

namespace qv::result_tables {
namespace {

// Orders that show the same rows: every unsorted state is build order.
bool same_order(const TableSort& a, const TableSort& b) {
    // The column does not matter without a direction: unsorted on column 2 equals unsorted on
    // column 0, but differs from ascending on column 2.
    if (a.direction == SortDirection::Unsorted || b.direction == SortDirection::Unsorted)
        return a.direction == b.direction;
    return a == b;
}

}  // namespace

ViewKey ViewKey::of(const analysis::CaseResults& result, const Model& model, const DisplayUnits& units,
                    i18n::Language language) {
    return {&result, result.target, result.model_revision, model.revision(), units, language};
}

SortedTable ViewCache::table(ResultTableKind kind, const analysis::CaseResults& result, const Model& model,
                             const DisplayUnits& units, i18n::Language language, const TableSort& sort) {
    const ViewKey key = ViewKey::of(result, model, units, language);
    std::optional<TableEntry>& entry = tables_[static_cast<std::size_t>(kind)];
    if (!entry || !(entry->key == key)) {
        // The widest texts and the order start empty because both are computed from the table once
        // it is stored.
        entry = TableEntry{key, build(kind, result, model, units), {}, sort, {}};
        entry->widest = widest_texts(entry->table);
        entry->order = sorted_order(entry->table, sort.column, sort.direction);
        ++counts_.tables;
        ++counts_.orders;
    } else if (!same_order(entry->sort, sort)) {
        // The key still matches, so the table and its widest texts stay and only the order is
        // computed again.
        entry->sort = sort;
        entry->order = sorted_order(entry->table, sort.column, sort.direction);
        ++counts_.orders;
    }
    return {entry->table, entry->order, entry->widest};
}

const results_summary::SummaryView& ViewCache::summary(const analysis::CaseResults& result,
                                                       const DisplayUnits& units, const Model& model,
                                                       i18n::Language language, gui::ResultDigest* digest) {
    const ViewKey key = ViewKey::of(result, model, units, language);
    if (!summary_ || !(summary_->key == key)) {
        summary_ =
            SummaryEntry{key, digest && &digest->result() == &result ? results_summary::build(*digest, units)
                                                                     : results_summary::build(result, units)};
        ++counts_.summaries;
    }
    return summary_->view;
}

}  // namespace qv::result_tables
