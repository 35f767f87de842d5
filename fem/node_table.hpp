#pragma once
// Constant-time look-ups of a model's nodes and member end points for walks over every member.

#include "core/model/member_finder.hpp"
#include "core/model/model.hpp"

#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <vector>

namespace qv {

// The model's nodes by id: a table indexed by id when the ids are dense (as they are in practice),
// else the model's own lookup. Answers as Model::node_by_id does. The model must outlive the table
// unchanged.
class NodeTable {
public:
    explicit NodeTable(const Model& model) : model_(model) {
        const auto& nodes = model.nodes();
        if (nodes.empty()) return;
        const std::uint64_t largest = std::prev(nodes.end())->first.value;
        if (largest > 2 * static_cast<std::uint64_t>(nodes.size()) + 64) return;
        table_.assign(static_cast<std::size_t>(largest) + 1, nullptr);
        for (const auto& [id, node] : nodes) table_[static_cast<std::size_t>(id.value)] = &node;
    }

    const Node* find(NodeId id) const {
        if (!table_.empty())
            return id.value < table_.size() ? table_[static_cast<std::size_t>(id.value)] : nullptr;
        const auto found = model_.node_by_id(id);
        return found ? *found : nullptr;
    }

private:
    const Model& model_;
    std::vector<const Node*> table_;
};

// Model::member_end_points, fastest for members asked in ascending id: the member through a
// MemberFinder, the nodes through a NodeTable. The model must outlive the table unchanged.
class EndPointTable {
public:
    explicit EndPointTable(const Model& model) : members_(model.members()), nodes_(model) {}

    // The end points, or nothing where the member or one of its nodes is missing.
    std::optional<EndPoints> of(MemberId id) {
        const Member* member = members_.find(id);
        if (member == nullptr) return std::nullopt;
        const Node* start = nodes_.find(member->start_node);
        const Node* end = nodes_.find(member->end_node);
        if (start == nullptr || end == nullptr) return std::nullopt;
        return EndPoints{{start->x, start->y}, {end->x, end->y}};
    }

    const NodeTable& nodes() const { return nodes_; }

private:
    MemberFinder members_;
    NodeTable nodes_;
};

}  // namespace qv
