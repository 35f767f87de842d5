#pragma once
// The inspector's part of the application state: the refusal text shown under one selected
// object, and whether the Highlights card was drawn open. The open state of cards and sections
// lives in the toolkit's widget memory instead.

#include "gui/state/tool_state.hpp"

#include <optional>
#include <string>

namespace qv::gui {

struct InspectorNotice {
    SelectionItem object;
    std::string text;
    friend bool operator==(const InspectorNotice&, const InspectorNotice&) = default;
};

struct InspectorState {
    std::optional<InspectorNotice> notice;
    bool highlights_open = false;  // the Highlights card was drawn open in the last Results frame
};

}  // namespace qv::gui
