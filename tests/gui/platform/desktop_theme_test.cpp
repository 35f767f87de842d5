/*
 * Checks how the desktop's colour scheme setting becomes a dark or light choice, and that
 * DesktopTheme reports light when no session bus can be reached.
 */
#include "gui/platform/desktop_theme.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace qv::gui::platform {
namespace desktop_theme_test {

TEST(DesktopTheme, OnlyAPreferenceForDarkIsDark) {
    EXPECT_FALSE(color_scheme_is_dark(std::nullopt));
    EXPECT_FALSE(color_scheme_is_dark(0u));  // no preference
    EXPECT_TRUE(color_scheme_is_dark(1u));   // prefer dark
    EXPECT_FALSE(color_scheme_is_dark(2u));  // prefer light
    // A value outside the known ones counts as light.
    EXPECT_FALSE(color_scheme_is_dark(7u));
}

// Keeps an environment variable's value and puts it back.
class EnvGuard {
public:
    explicit EnvGuard(const char* name) : name_(name) {
        // The value is copied, as a later setenv may overwrite what getenv points to; an unset
        // variable leaves old_ empty.
        if (const char* value = std::getenv(name)) old_ = value;
    }
    ~EnvGuard() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    // Not copied, so the name has to outlive the guard, as a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DesktopTheme, WithoutASessionBusTheDesktopIsLight) {
    const EnvGuard guard("DBUS_SESSION_BUS_ADDRESS");
    // The cast gives the list one element type; a bare nullptr beside string literals would not
    // compile.
    for (const char* address : {static_cast<const char*>(nullptr), "", "unix:path=/nonexistent/qv-bus"}) {
        if (address)
            ::setenv("DBUS_SESSION_BUS_ADDRESS", address, 1);
        else
            ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        DesktopTheme theme;
        EXPECT_FALSE(theme.prefers_dark());
        EXPECT_FALSE(theme.poll_prefers_dark());
    }
}

}  // namespace desktop_theme_test
}  // namespace qv::gui::platform
