#pragma once
// Rows of the project tree's node and member sections.

#include "core/model/model.hpp"
#include "core/units/display_units.hpp"
#include "gui/state/tool_state.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qv::gui::panels::tree {

using RowKind = SelectionItem::Kind;

struct TreeRow {
    RowKind kind = RowKind::Node;
    std::uint64_t id = 0;
    std::string text;

    SelectionItem item() const { return {kind, id}; }
    friend bool operator==(const TreeRow&, const TreeRow&) = default;
};

// "N3  (4.000 m, 0.000 m)  pinned": the display name, the coordinates in the length unit with 3
// decimals (never a negative zero) and, for a supported node, the support label.
std::string node_row_text(const Model& model, const Node& node, LengthUnit length);
// "M2  N1 – N4  rigid–pin": the display name, the end nodes' names (also of missing nodes) and
// the connection badges (a truss member pinned at both ends).
std::string member_row_text(const Model& model, const Member& member);

// Every node or member in ascending id.
std::vector<TreeRow> node_rows(const Model& model, LengthUnit length);
std::vector<TreeRow> member_rows(const Model& model);

// Rows [first, first + count) of the lists above (clipped to the collection), formatted alone:
// a long list formats only the rows on screen.
std::vector<TreeRow> node_rows(const Model& model, LengthUnit length, std::size_t first, std::size_t count);
std::vector<TreeRow> member_rows(const Model& model, std::size_t first, std::size_t count);

}  // namespace qv::gui::panels::tree
