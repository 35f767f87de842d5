#pragma once
// Built result tables, their display orders and summaries kept between frames. A table of a big
// model takes milliseconds to build and sort, so it is rebuilt only when what it shows changes:
// the result (its record and both revisions), the table kind, the display units or the language;
// the order also follows the sort state.
//
// The result is recognised by the address of its record together with its target and the model
// revisions; the owner clears the cache whenever a new document replaces the model (so a record
// of another model at the same address and revision is never taken for the old one).

#include "gui/i18n/language.hpp"
#include "gui/results/result_tables.hpp"
#include "gui/results/results_summary.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace qv {
class Model;
}

namespace qv::result_tables {

// Identifies what a cached view was built from.
struct ViewKey {
    const analysis::CaseResults* result = nullptr;
    analysis::AnalysisTarget target;
    std::uint64_t result_revision = 0;
    std::uint64_t model_revision = 0;
    DisplayUnits units;
    i18n::Language language = i18n::Language::En;

    static ViewKey of(const analysis::CaseResults& result, const Model& model, const DisplayUnits& units,
                      i18n::Language language);
    friend bool operator==(const ViewKey&, const ViewKey&) = default;
};

// A table with its display order under `sort`.
struct SortedTable {
    const ResultTable& table;
    const std::vector<std::size_t>& order;
    const std::vector<std::string>& widest;  // `widest_texts` of the table
};

class ViewCache {
public:
    // The table of `kind` for the result and its order under `sort`, built only when the key
    // differs from the cached one.
    SortedTable table(ResultTableKind kind, const analysis::CaseResults& result, const Model& model,
                      const DisplayUnits& units, i18n::Language language, const TableSort& sort);

    // The summary of the result, built only when the key differs; from `digest`, the result's
    // digest, when there is one.
    const results_summary::SummaryView& summary(const analysis::CaseResults& result,
                                                const DisplayUnits& units, const Model& model,
                                                i18n::Language language, gui::ResultDigest* digest = nullptr);

    // How many tables, orders and summaries were built (for tests of the cache).
    struct Counts {
        std::size_t tables = 0;
        std::size_t orders = 0;
        std::size_t summaries = 0;
    };
    Counts counts() const { return counts_; }

    void clear() { *this = ViewCache{}; }

private:
    struct TableEntry {
        ViewKey key;
        ResultTable table;
        std::vector<std::string> widest;
        TableSort sort;
        std::vector<std::size_t> order;
    };
    struct SummaryEntry {
        ViewKey key;
        results_summary::SummaryView view;
    };
    std::array<std::optional<TableEntry>, 3> tables_;  // by table kind
    std::optional<SummaryEntry> summary_;
    Counts counts_;
};

}  // namespace qv::result_tables
