#pragma once
// The About window (UI library); this header includes no toolkit.

#include <cstdint>
#include <optional>

namespace qv::gui {
class WindowControl;
}

namespace qv::gui::about {

// The widget-memory id of the logo texture, uploaded once per GUI context.
inline constexpr const char* kLogoMemoryId = "about-quillvane-logo";

// The logo texture kept in the widget memory: whether the upload was tried and what it gave.
struct LogoTexture {
    std::optional<std::uint64_t> texture;  // none: the window has no renderer or no icon
};

// The window for one frame, centred on the screen; true when Close was clicked.
bool window(WindowControl& window);
// The 48 × 48 logo with the product name and the version beside it.
void logo_block(WindowControl& window);
// The product name at 23 points and the version line under it.
void version_row();

}  // namespace qv::gui::about
