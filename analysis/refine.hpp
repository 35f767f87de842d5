#pragma once
// The refined copy of a model that second-order and buckling runs analyse: every member that can
// bend is cut into equal parts joined rigidly at new nodes, so the engine can follow bending
// between a member's own end nodes.

#include "core/model/ids.hpp"
#include "core/model/model.hpp"
#include "core/model/model_error.hpp"

#include <cstdint>
#include <expected>
#include <map>
#include <vector>

namespace qv::refine {

// Every member of the input model → the ids of its parts, from its start node to its end node.
// A member left whole maps to [its own id]; the first part of a divided member keeps its id.
using MemberPartMap = std::map<MemberId, std::vector<MemberId>>;

struct SubdividedModel {
    MemberPartMap parts;
    Model model;  // the refined copy
};

// Copies `model` and divides every member into `parts` equal parts, except when parts < 2 or the
// member is an axial bar (Model::is_axial_bar). Per divided member, in ascending member id: its
// parts − 1 interior nodes (new ids, from the start), its parts − 1 new members (new ids) and the
// pieces of its member loads (new ids; the originals are removed). Only the first part keeps the
// member's start releases and only the last its end releases; parts copy every other attribute,
// the bow imperfection included. Nodes, supports, nodal loads, load cases and combinations keep
// their ids and values. The input model is only read; runs in O(size · log size).
// Error: the first lookup or edit refused, unchanged (no partial result).
std::expected<SubdividedModel, ModelError> subdivide_model(const Model& model, std::uint32_t parts);

}  // namespace qv::refine
