/*
 * Turns a model's nodes and members into tree rows that carry a kind, an id and the text to show.
 * Both kinds go through one helper that clips the requested window to the map and calls the row
 * builder for the entries inside it. The full lists are that same window taken from 0 with the
 * map's size, so the two forms agree row by row.
 */
#include "gui/panels/tree_rows.hpp"

#include "gui/panels/support_label.hpp"
#include "gui/tools/end_badges.hpp"

#include <iterator>

namespace qv::gui::panels::tree {

std::string node_row_text(const Model& model, const Node& node, LengthUnit length) {
    std::string text = node.display_name();
    text += "  (";
    text += units::format_fixed(length, 3, node.x);
    text += ", ";
    text += units::format_fixed(length, 3, node.y);
    text += ')';
    // An unsupported node's text ends after the coordinates.
    if (const auto support = model.support_at(node.id)) {
        text += "  ";
        text += support_label(*support);
    }
    return text;
}

std::string member_row_text(const Model& model, const Member& member) {
    std::string text = member.display_name();
    text += "  ";
    text += model.node_display_name(member.start_node);
    text += " \u2013 ";
    text += model.node_display_name(member.end_node);
    text += "  ";
    text += end_releases::member_badges(member);
    return text;
}

namespace {

// The map entries [first, first + count).
template <class Map, class MakeRow>
std::vector<TreeRow> rows_of(const Map& map, std::size_t first, std::size_t count, MakeRow make_row) {
    std::vector<TreeRow> rows;
    // A window starting past the end, or an empty map, gives no rows; returning here also keeps
    // the unsigned subtraction below from wrapping.
    if (first >= map.size()) return rows;
    // Comparing with the entries left avoids computing first + count, which could overflow: with
    // 10 entries, first 8 and count 5 give 2 rows.
    const std::size_t n = std::min(count, map.size() - first);
    rows.reserve(n);
    // Map iterators only step: walk from the nearer end.
    auto it = first <= map.size() / 2 ? std::next(map.begin(), static_cast<std::ptrdiff_t>(first))
                                      : std::prev(map.end(), static_cast<std::ptrdiff_t>(map.size() - first));
    for (std::size_t k = 0; k < n; ++k, ++it) rows.push_back(make_row(it->second));
    return rows;
}

}  // namespace

std::vector<TreeRow> node_rows(const Model& model, LengthUnit length, std::size_t first, std::size_t count) {
    return rows_of(model.nodes(), first, count, [&](const Node& node) {
        return TreeRow{RowKind::Node, node.id.value, node_row_text(model, node, length)};
    });
}

std::vector<TreeRow> member_rows(const Model& model, std::size_t first, std::size_t count) {
    return rows_of(model.members(), first, count, [&](const Member& member) {
        return TreeRow{RowKind::Member, member.id.value, member_row_text(model, member)};
    });
}

std::vector<TreeRow> node_rows(const Model& model, LengthUnit length) {
    return node_rows(model, length, 0, model.nodes().size());
}

std::vector<TreeRow> member_rows(const Model& model) { return member_rows(model, 0, model.members().size()); }

}  // namespace qv::gui::panels::tree
