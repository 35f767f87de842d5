#pragma once
// The desktop's colour-scheme preference from the settings portal over the D-Bus session bus
// (org.freedesktop.appearance color-scheme: 1 prefers dark, 2 prefers light, 0 no preference).
// Without a session bus or portal the preference is light.

#include <cstdint>
#include <memory>
#include <optional>

namespace qv::gui::platform {

// Whether a color-scheme value asks for the dark style.
bool color_scheme_is_dark(std::optional<std::uint32_t> value);

class DesktopTheme {
public:
    // Connects to the session bus when its address is set (never autolaunches a bus) and reads
    // the preference once.
    DesktopTheme();
    ~DesktopTheme();
    DesktopTheme(const DesktopTheme&) = delete;
    DesktopTheme& operator=(const DesktopTheme&) = delete;

    // Drains the portal's change signals without blocking; returns the current preference.
    bool poll_prefers_dark();
    bool prefers_dark() const { return dark_; }

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
    bool dark_ = false;
};

}  // namespace qv::gui::platform
