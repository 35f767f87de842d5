/*
 * Draws the About window, with the logo block on top, then a summary and a footer with one button.
 * The logo is decoded and uploaded on first use and afterwards read from the widget memory, which
 * carries it from frame to frame. The block works out its own width before drawing so that logo
 * and text can be centred together, and the version row must therefore keep to the sizes assumed
 * there.
 */
#include "gui/app/about_ui.hpp"

#include "core/version.hpp"
#include "gui/app/app_state.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/platform/window.hpp"
#include "gui/shell/app_icon.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/layout_ui.hpp"
#include "gui/shell/widgets.hpp"

#include <imgui.h>

#include <algorithm>

namespace qv::gui::about {
namespace {

constexpr float kLogoSize = 48.0f;
constexpr float kNameSize = 23.0f;
constexpr float kBlockWidth = 340.0f;

const LogoTexture& logo(WindowControl& window) {
    WidgetMemory& memory = widget_memory();
    // An entry without a texture counts as found, so a failed decode or upload is not repeated in
    // every frame.
    if (const LogoTexture* made = memory.find<LogoTexture>(kLogoMemoryId)) return *made;
    LogoTexture made;
    const auto icon = app_icon::decode_app_icon();
    if (icon && !icon->empty())
        made.texture =
            window.upload_texture(static_cast<int>(icon->width), static_cast<int>(icon->height), icon->rgba);
    memory.store(kLogoMemoryId, "", made);
    // Looked up again because the function returns a reference, which must point at the stored
    // copy and not at the local one.
    return *memory.find<LogoTexture>(kLogoMemoryId);
}

}  // namespace

void version_row() {
    ImGui::BeginGroup();
    const float base = ImGui::GetFontSize();
    // The scale is relative to the current font: at a base of 16 it is 23 / 16 = 1.4375. The lower
    // bound of 1 prevents a division by zero.
    ImGui::SetWindowFontScale(kNameSize / std::max(base, 1.0f));
    ImGui::TextUnformatted("Quillvane");
    // Reset before the version line, which logo_block measures at normal size.
    ImGui::SetWindowFontScale(1.0f);
    ImGui::TextUnformatted(i18n::tr_args("about-version", {{"version", qv::kVersion}}).c_str());
    ImGui::EndGroup();
}

void logo_block(WindowControl& window) {
    const ImGuiStyle& style = ImGui::GetStyle();
    const std::string version = i18n::tr_args("about-version", {{"version", qv::kVersion}});
    // The same ratio as in version_row, applied to the width because the text is measured here
    // before it is scaled.
    const float name_width =
        ImGui::CalcTextSize("Quillvane").x * kNameSize / std::max(ImGui::GetFontSize(), 1.0f);
    const float content =
        kLogoSize + style.ItemSpacing.x + std::max(name_width, ImGui::CalcTextSize(version.c_str()).x);
    const float block = std::max(kBlockWidth, content);
    const float start = ImGui::GetCursorPosX();
    // Centres the content in the block: 200 px of content in 340 moves it 70 px to the right.
    ImGui::SetCursorPosX(start + (block - content) * 0.5f);
    const LogoTexture& texture = logo(window);
    if (texture.texture) {
        ImGui::Image(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(*texture.texture)),
                     {kLogoSize, kLogoSize});
    } else {
        // Keeps the logo's place, so the text does not shift when there is no texture.
        ImGui::Dummy({kLogoSize, kLogoSize});
    }
    ImGui::SameLine();
    version_row();
    ImGui::SetCursorPosX(start);
    // An empty item of the block's full width, which makes the auto-sized window reserve the space
    // to the right of the content too.
    ImGui::Dummy({block, 0.0f});
}

bool window(WindowControl& window) {
    bool close = false;
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    // The pivot of one half on both axes puts the window's middle, not its corner, on the centre.
    ImGui::SetNextWindowPos(viewport->GetCenter(), ImGuiCond_Always, {0.5f, 0.5f});
    constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize |
                                       ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings;
    // The fixed id after "###" keeps the window the same when its title is translated.
    layout::window(i18n::tr("menu-help-about") + "###about_window", nullptr, flags, [&] {
        logo_block(window);
        ImGui::Dummy({0.0f, 4.0f});
        ImGui::TextUnformatted(i18n::tr("about-summary").c_str());
        ImGui::Dummy({0.0f, 8.0f});
        DialogFooter footer;
        footer.primary_caption = i18n::tr("about-close");
        close = widgets::dialog_footer(footer).primary;
    });
    return close;
}

}  // namespace qv::gui::about
