#pragma once
// Splitting the selected members into equal parts. A first version of the split command of the
// editing tools, which replaces it.

#include "core/model/ids.hpp"
#include "core/model/model.hpp"

#include <cstdint>
#include <vector>

namespace qv::gui {

class Messages;
struct Selection;

namespace reshape {

// The ids of the selected members, ascending.
std::vector<MemberId> selected_members(const Selection& selection);

// Splits each member into `parts` equal parts and reports "split-done" or the first refusal
// ("split-error-count", "split-error-short", "split-error-node"); a refusal changes nothing
// further.
void split_selected(Model& model, Selection& selection, const std::vector<MemberId>& members,
                    std::uint32_t parts, Messages& messages);

}  // namespace reshape
}  // namespace qv::gui
