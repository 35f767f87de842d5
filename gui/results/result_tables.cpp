/*
 * Turns the values of one analysis result into rows of display texts, sort keys and copy texts,
 * then orders, exports and measures those rows. The build function picks one of three builders,
 * which divide the stored values by the display unit's factor and wrap them in cells. After that
 * the code works on the finished record alone: sorting yields a list of row indices, and the copy
 * writes rows by such a list, so grid and clipboard can share one order. A change of units or
 * labels needs a new build, a change of sort only a new index list.
 */
#include "gui/results/result_tables.hpp"

#include "core/model/model.hpp"
#include "core/units/format.hpp"
#include "core/units/number_text.hpp"
#include "gui/i18n/i18n.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

namespace qv::result_tables {
namespace {

constexpr std::string_view kEnDash = "\u2013";

// Three decimals; a text that shows zero carries no sign.
std::string fixed3(double value) {
    // Infinity and NaN have no digits to round, so they leave here and the buffer below only has
    // to hold finite values.
    if (!std::isfinite(value)) return text::plain(value);
    std::array<char, 400> buffer;  // fixed notation of the largest double fits
    // The largest double has 309 digits before the point; with sign, point and three decimals that
    // is 314 characters, so the conversion cannot run out of room and its error code is not read.
    const auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 3);
    // The sign can appear through rounding: -0.0004 is written as "-0.000". The correction
    // therefore works on the finished text, not on the value.
    return units::strip_negative_zero(std::string_view(buffer.data(), end.ptr));
}

// A key on which the IEEE 754 total order is the integer order.
std::int64_t total_order_key(double value) {
    // Negative doubles have bit patterns that grow as the value falls. Flipping the lower 63 bits
    // reverses their order and keeps them below the positive ones: -0.0, stored as the smallest
    // integer, becomes -1, just under the 0 of +0.0.
    const auto bits = std::bit_cast<std::int64_t>(value);
    return bits < 0 ? bits ^ std::numeric_limits<std::int64_t>::max() : bits;
}

std::string with_unit(std::string_view name, std::string_view unit) {
    std::string out(name);
    out += " [";
    out += unit;
    out += ']';
    return out;
}

// A missing value stays missing, so it ends as a dash and not as zero. The factor is the size of
// one display unit in stored units: with a factor of 0.001, a stored 0.002 becomes 2.
std::optional<double> scaled(const std::optional<double>& value, double factor) {
    if (!value) return std::nullopt;
    return *value / factor;
}

// Returns nothing both for a node the model no longer holds and for a node without a custom label;
// the entity cell falls back to the id in either case.
std::optional<std::string> node_label(const Model& model, NodeId id) {
    const auto node = model.node_by_id(id);
    return node ? (*node)->custom_label() : std::nullopt;
}

ResultTable displacements(const analysis::CaseResults& result, const Model& model,
                          const DisplayUnits& units) {
    const double length = DisplayUnit::factor(units.displacement);
    const double rotation = DisplayUnit::factor(units.rotation);
    ResultTable table;
    // Headers and cells are matched by position only, so the cells pushed below must keep this
    // order.
    table.headers = {i18n::tr("results-col-node"), with_unit("ux", DisplayUnit::label(units.displacement)),
                     with_unit("uy", DisplayUnit::label(units.displacement)),
                     with_unit("rz", DisplayUnit::label(units.rotation))};
    table.rows.reserve(result.node_displacements.size());
    for (const auto& [id, d] : result.node_displacements) {
        table.rows.push_back(
            {TableCell::entity(id.value, node_label(model, id)), TableCell::number(scaled(d.ux, length)),
             TableCell::number(scaled(d.uy, length)), TableCell::number(scaled(d.rz, rotation))});
    }
    return table;
}

ResultTable reactions(const analysis::CaseResults& result, const Model& model, const DisplayUnits& units) {
    const double force = DisplayUnit::factor(units.force);
    const double moment = DisplayUnit::factor(units.moment);
    ResultTable table;
    table.headers = {i18n::tr("results-col-support"), with_unit("Rx", DisplayUnit::label(units.force)),
                     with_unit("Ry", DisplayUnit::label(units.force)),
                     with_unit("Mz", DisplayUnit::label(units.moment))};
    double sum_fx = 0.0, sum_fy = 0.0, sum_mz = 0.0;
    table.rows.reserve(result.support_reactions.size());
    for (const auto& [id, r] : result.support_reactions) {
        // The lookup result is kept, because the node supplies the coordinates for the moment sum
        // as well as the label.
        const auto node = model.node_by_id(id);
        const std::optional<std::string> label = node ? (*node)->custom_label() : std::nullopt;
        table.rows.push_back({TableCell::entity(id.value, label), TableCell::number(scaled(r.fx, force)),
                              TableCell::number(scaled(r.fy, force)),
                              TableCell::number(scaled(r.mz, moment))});
        // A missing component counts as zero in the sums, although its own cell shows a dash.
        const double fx = r.fx.value_or(0.0);
        const double fy = r.fy.value_or(0.0);
        // Without its node the support's lever arm is unknown; it is taken about the origin.
        const double x = node ? (*node)->x : 0.0;
        const double y = node ? (*node)->y : 0.0;
        sum_fx += fx;
        sum_fy += fy;
        // Moments are summed about the origin: the support's own moment plus x * fy - y * fx. A
        // force fy = 10 at x = 4, y = 0 adds 40. Values and coordinates are still in stored units
        // here; the sums are divided by the display factors once, in the footer.
        sum_mz += r.mz.value_or(0.0) + x * fy - y * fx;
    }
    // The sum row is stored apart from the rows, so no sort can move it.
    table.footer =
        TableRow{TableCell::plain(i18n::tr("results-reactions-sum")), TableCell::number(sum_fx / force),
                 TableCell::number(sum_fy / force), TableCell::number(sum_mz / moment)};
    return table;
}

std::string quantity_header(std::string_view id, std::string_view quantity, std::string_view unit) {
    return i18n::tr_args(id, {{"quantity", quantity}, {"unit", unit}});
}

// Each row has thirteen cells: the member, minimum and maximum of N, V and M in pairs (6), three
// start values and three end values. The header loops and the cell loops must walk the quantities
// in the same order.
ResultTable member_forces(const analysis::CaseResults& result, const Model& model,
                          const DisplayUnits& units) {
    const double force = DisplayUnit::factor(units.force);
    const double moment = DisplayUnit::factor(units.moment);
    const std::string_view force_label = DisplayUnit::label(units.force);
    const std::string_view moment_label = DisplayUnit::label(units.moment);
    const std::array<std::pair<std::string_view, std::string_view>, 3> quantities{
        {{"N", force_label}, {"V", force_label}, {"M", moment_label}}};
    ResultTable table;
    table.headers.push_back(i18n::tr("results-col-member"));
    for (const auto& [quantity, unit] : quantities) {
        table.headers.push_back(quantity_header("results-col-min", quantity, unit));
        table.headers.push_back(quantity_header("results-col-max", quantity, unit));
    }
    for (const auto& [quantity, unit] : quantities)
        table.headers.push_back(quantity_header("results-col-start", quantity, unit));
    for (const auto& [quantity, unit] : quantities)
        table.headers.push_back(quantity_header("results-col-end", quantity, unit));

    table.rows.reserve(result.member_diagrams.size());
    for (const auto& [id, diagrams] : result.member_diagrams) {
        TableRow row;
        row.reserve(13);
        const auto member = model.member_by_id(id);
        row.push_back(TableCell::entity(id.value, member ? (*member)->custom_label() : std::nullopt));
        const std::array<std::pair<const PiecewisePolynomial*, double>, 3> curves{
            {{&diagrams.axial, force}, {&diagrams.shear, force}, {&diagrams.moment, moment}}};
        // The extremes are signed, not absolute, so a curve that is negative throughout has a
        // negative maximum too.
        for (const auto& [curve, factor] : curves) {
            row.push_back(TableCell::number(curve->minimum().value / factor));
            row.push_back(TableCell::number(curve->maximum().value / factor));
        }
        const auto ends = result.member_end_forces.find(id);
        if (ends == result.member_end_forces.end()) {
            // A member can have diagrams but no end forces. Six empty cells keep its row at
            // thirteen, so every column still lines up.
            for (int i = 0; i < 6; ++i) row.push_back(TableCell::empty());
        } else {
            const analysis::MemberEndForces& f = ends->second;
            for (const auto& [value, factor] : std::array<std::pair<double, double>, 6>{{{f.n_start, force},
                                                                                         {f.v_start, force},
                                                                                         {f.m_start, moment},
                                                                                         {f.n_end, force},
                                                                                         {f.v_end, force},
                                                                                         {f.m_end, moment}}})
                row.push_back(TableCell::number(value / factor));
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

// Works byte by byte and puts one blank for each replaced byte, so CR LF leaves two blanks. UTF-8
// uses none of these bytes inside a longer character, which keeps such characters whole.
void append_field(std::string& out, std::string_view field) {
    for (const char c : field) out += (c == '\t' || c == '\r' || c == '\n') ? ' ' : c;
}

void append_line(std::string& out, const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) out += '\t';
        append_field(out, fields[i]);
    }
    out += '\n';
}

// Writes the copy text and not the shown text: a missing value leaves an empty field between its
// tabs, without the dash.
void append_line(std::string& out, const TableRow& row) {
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (i) out += '\t';
        append_field(out, row[i].copy_text);
    }
    out += '\n';
}

}  // namespace

std::string label(ResultTableKind kind) {
    switch (kind) {
        case ResultTableKind::Displacements: return i18n::tr("results-table-displacements");
        case ResultTableKind::Reactions: return i18n::tr("results-table-reactions");
        case ResultTableKind::MemberForces: return i18n::tr("results-table-member-forces");
    }
    return {};
}

TableCell TableCell::number(std::optional<double> value) {
    if (!value) return empty();
    // Negative zero is copied as 0.
    const double copied = *value == 0.0 ? 0.0 : *value;
    // The key keeps the unrounded value. 1.0001 and 1.0004 both show 1.000 but still sort apart.
    return {1, *value, fixed3(*value), text::plain(copied)};
}

// The label is shown and copied but does not affect the sort. The id becomes a double for the key,
// which is exact up to 2^53; larger ids could share a key and would then stay in build order.
TableCell TableCell::entity(std::uint64_t id, const std::optional<std::string>& label) {
    std::string text = label ? *label : std::to_string(id);
    return {1, static_cast<double>(id), text, text};
}

TableCell TableCell::empty() { return {0, 0.0, std::string(kEnDash), {}}; }

TableCell TableCell::plain(std::string text) { return {0, 0.0, text, text}; }

ResultTable build(ResultTableKind kind, const analysis::CaseResults& result, const Model& model,
                  const DisplayUnits& units) {
    switch (kind) {
        case ResultTableKind::Displacements: return displacements(result, model, units);
        case ResultTableKind::Reactions: return reactions(result, model, units);
        case ResultTableKind::MemberForces: return member_forces(result, model, units);
    }
    return {};
}

std::vector<std::size_t> sorted_order(const ResultTable& table, std::uint64_t column,
                                      SortDirection direction) {
    std::vector<std::size_t> order(table.rows.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    if (direction == SortDirection::Unsorted) return order;

    // Keyed rows first, in key order; the keyless rows after them in build order.
    struct Keyed {
        std::int64_t key;
        std::size_t row;
    };
    std::vector<Keyed> keyed;
    std::vector<std::size_t> keyless;
    keyed.reserve(order.size());
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        // A column beyond the row, a cell without a key, and an infinite or NaN key all send the
        // row to the keyless group. A sort by a column that does not exist therefore gives build
        // order and no failure.
        const TableRow& row = table.rows[i];
        if (column < row.size() && row[column].kind == 1 && std::isfinite(row[column].key))
            keyed.push_back({total_order_key(row[column].key), i});
        else
            keyless.push_back(i);
    }
    // Descending has its own comparison instead of a reversed ascending result, because equal keys
    // must keep build order both ways: rows 0 and 1 with the same key come out as 0, 1 in either
    // direction.
    if (direction == SortDirection::Ascending)
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    else
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const Keyed& a, const Keyed& b) { return a.key > b.key; });
    // Each row index is in exactly one of the two groups, so the two loops fill the order
    // completely and no further.
    std::size_t at = 0;
    for (const Keyed& k : keyed) order[at++] = k.row;
    for (const std::size_t i : keyless) order[at++] = i;
    return order;
}

// The pointers hold only as long as the table lives and its rows are not changed.
std::vector<const TableRow*> sorted_rows(const ResultTable& table, std::uint64_t column,
                                         SortDirection direction) {
    std::vector<const TableRow*> rows;
    rows.reserve(table.rows.size());
    for (const std::size_t i : sorted_order(table, column, direction)) rows.push_back(&table.rows[i]);
    return rows;
}

// The indices are used unchecked, so the order must come from this same table; an index past its
// last row would read out of range. Rows that the order leaves out are missing from the copy.
std::string to_tsv(const ResultTable& table, const std::vector<std::size_t>& order) {
    std::string out;
    append_line(out, table.headers);
    for (const std::size_t i : order) append_line(out, table.rows[i]);
    if (table.footer) append_line(out, *table.footer);
    return out;
}

std::string to_tsv(const ResultTable& table, std::uint64_t column, SortDirection direction) {
    return to_tsv(table, sorted_order(table, column, direction));
}

std::vector<std::string> widest_texts(const ResultTable& table) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so counting all other bytes counts
    // code points: the en dash has three bytes and counts as one.
    const auto code_points = [](const std::string& text) {
        return std::count_if(text.begin(), text.end(),
                             [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    };
    std::vector<std::string> widest(table.headers.size());
    std::vector<std::ptrdiff_t> counts(table.headers.size(), 0);
    const auto take = [&](const TableRow& row) {
        for (std::size_t c = 0; c < row.size() && c < widest.size(); ++c) {
            const auto n = code_points(row[c].text);
            // The first text of the greatest length is kept, and an empty text never replaces the
            // empty start value.
            if (n > counts[c]) {
                counts[c] = n;
                widest[c] = row[c].text;
            }
        }
    };
    for (const TableRow& row : table.rows) take(row);
    if (table.footer) take(*table.footer);
    return widest;
}

std::string header_label(const ResultTable& table, const TableSort& sort, std::size_t column) {
    // An index past the headers starts from an empty text and does not read out of range.
    std::string out = column < table.headers.size() ? table.headers[column] : std::string();
    if (sort.column == column) {
        if (sort.direction == SortDirection::Ascending) out += " ^";
        if (sort.direction == SortDirection::Descending) out += " v";
    }
    return out;
}

// Repeated clicks on one header alternate between ascending and descending and never lead back to
// the unsorted state, which only the function below restores.
TableSort clicked_header(const TableSort& sort, std::uint64_t column) {
    const bool toggle = sort.column == column && sort.direction == SortDirection::Ascending;
    return {column, toggle ? SortDirection::Descending : SortDirection::Ascending};
}

// The kept column has no effect while unsorted: the sort returns before reading it, the header
// gets no mark, and the next header click starts ascending.
TableSort unsorted(const TableSort& sort) { return {sort.column, SortDirection::Unsorted}; }

}  // namespace qv::result_tables
