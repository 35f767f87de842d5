#pragma once
// The three result tables of one load-case or combination result: node displacements, support
// reactions with their sum row, and member forces, in the project's display units. A table is a
// plain record of texts and sort keys; sorting and the tab-separated copy work on that record.

#include "analysis/results.hpp"
#include "core/units/display_units.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {
class Model;
}

namespace qv::result_tables {

// Which table; the numbers index the per-table sort states.
enum class ResultTableKind : std::uint8_t { Displacements = 0, Reactions = 1, MemberForces = 2 };

// The translated name of a table kind ("Displacements", "Reactions", "Member forces").
std::string label(ResultTableKind kind);

struct TableCell {
    std::uint64_t kind = 0;  // 1: `key` is the sort key; 0: no key (missing value or plain text)
    double key = 0.0;
    std::string text;       // what the grid shows
    std::string copy_text;  // what the tab-separated copy writes

    // A value already in display units: three decimals shown (never "-0.000"), the shortest
    // round-trip decimal copied without exponent (negative zero copies as "0"). No value: "–"
    // shown, nothing copied.
    static TableCell number(std::optional<double> value);
    // An entity column cell: the label when given, else the id; always sorted by the id.
    static TableCell entity(std::uint64_t id, const std::optional<std::string>& label);
    // "–" without key or copy text.
    static TableCell empty();
    // A cell of plain text without key.
    static TableCell plain(std::string text);

    friend bool operator==(const TableCell&, const TableCell&) = default;
};

using TableRow = std::vector<TableCell>;

struct ResultTable {
    std::vector<std::string> headers;
    std::vector<TableRow> rows;      // build order: ascending entity id
    std::optional<TableRow> footer;  // the Reactions table only

    friend bool operator==(const ResultTable&, const ResultTable&) = default;
};

enum class SortDirection : std::uint8_t { Descending = 0, Ascending = 1, Unsorted = 2 };

// The sort state of one table; the column is ignored while unsorted.
struct TableSort {
    std::uint64_t column = 0;
    SortDirection direction = SortDirection::Unsorted;

    friend bool operator==(const TableSort&, const TableSort&) = default;
};

// The table of `kind` for one result. Labels and node coordinates come from `model`; an entity the
// model no longer holds is shown by its id.
ResultTable build(ResultTableKind kind, const analysis::CaseResults& result, const Model& model,
                  const DisplayUnits& units);

// Display order as indices into `table.rows`: build order when unsorted; otherwise a stable sort
// by the sort column's key (IEEE 754 total order), rows without a finite key last in either
// direction. The footer is not part of the order; it is always last.
std::vector<std::size_t> sorted_order(const ResultTable& table, std::uint64_t column,
                                      SortDirection direction);

// The rows in display order (pointers into `table`).
std::vector<const TableRow*> sorted_rows(const ResultTable& table, std::uint64_t column,
                                         SortDirection direction);

// The tab-separated copy: header line, rows in display order, footer line; each line ends with
// LF; TAB, CR and LF inside a field become blanks.
std::string to_tsv(const ResultTable& table, std::uint64_t column, SortDirection direction);
// The same with an order already computed by `sorted_order`.
std::string to_tsv(const ResultTable& table, const std::vector<std::size_t>& order);

// Per column, the body or footer text with the most code points (empty for a column without
// cells): what the grid measures to size its columns.
std::vector<std::string> widest_texts(const ResultTable& table);

// The header text of column `column` as shown: the header, then " ^" or " v" while sorted by it.
std::string header_label(const ResultTable& table, const TableSort& sort, std::size_t column);

// The sort after a click on header `column`: descending when it was sorted ascending by that
// column, ascending in every other case.
TableSort clicked_header(const TableSort& sort, std::uint64_t column);

// The sort after a click on Unsorted: the direction is dropped, the column kept.
TableSort unsorted(const TableSort& sort);

}  // namespace qv::result_tables
