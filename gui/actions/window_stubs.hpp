#pragma once
// Window states the shell holds for windows built elsewhere; each is a stand-in with the shape
// the shell relies on.

#include "core/model/ids.hpp"
#include "core/model/model.hpp"

#include <optional>

namespace qv::gui {

// An editor open on one object. Replaced by the load combination editor.
template <class IdT, auto Lookup>
struct EditorStandIn {
    EditorStandIn(IdT object_id) : id(object_id) {}
    IdT id;
    bool is_orphan(const Model& model) const { return !(model.*Lookup)(id); }
};

using CombinationEditorStandIn = EditorStandIn<LoadCombinationId, &Model::load_combination_by_id>;

}  // namespace qv::gui
