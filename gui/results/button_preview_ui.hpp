#pragma once
// The button preview of the settings window (UI library only).

namespace qv::gui::settings {

// One enabled button of the primary and one of the secondary tone, in the current appearance's
// colours, inside the row the settings window opened; clicks do nothing.
void button_preview();

}  // namespace qv::gui::settings
