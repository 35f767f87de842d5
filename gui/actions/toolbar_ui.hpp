#pragma once
// The toolkit side of the toolbar (UI library); this header includes no toolkit.

#include "gui/actions/toolbar.hpp"

namespace qv::gui::toolbar {

// Lays out the toolbar row in the current window and returns this frame's request (None when
// nothing was asked). `dark` chooses the stage colours.
ToolbarAction panel(ToolbarContext& context, bool dark);

// A button showing the icon's glyph alone in the Secondary tone; the tooltip shows on hover
// also while disabled. True when clicked.
bool command_button(Icon icon, bool enabled, std::string_view tooltip);

// The contents of the Show popup: six check boxes on the view's display toggles.
void view_toggles(ViewState& view);

}  // namespace qv::gui::toolbar
