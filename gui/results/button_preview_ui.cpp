/*
 * Draws two enabled sample buttons side by side with translated texts, the primary tone first, and
 * acts on neither, so it can be called every frame.
 */
#include "gui/results/button_preview_ui.hpp"

#include "gui/i18n/i18n.hpp"
#include "gui/shell/widgets.hpp"

#include <imgui.h>

namespace qv::gui::settings {

void button_preview() {
    ButtonOptions primary;
    primary.text = i18n::tr("settings-preview-primary");
    widgets::themed_button(ButtonTone::Primary, true, primary);
    ImGui::SameLine();
    ButtonOptions secondary;
    secondary.text = i18n::tr("settings-preview-secondary");
    widgets::themed_button(ButtonTone::Secondary, true, secondary);
}

}  // namespace qv::gui::settings
