#pragma once
// The member window's part of the application state: the member it shows (none: no window) and
// the selection the selection-follow step saw last.

#include "core/model/ids.hpp"
#include "gui/state/tool_state.hpp"

#include <optional>
#include <vector>

namespace qv::gui {

struct MemberWindowState {
    std::optional<MemberId> member;
    std::vector<SelectionItem> seen_selection;
};

}  // namespace qv::gui
