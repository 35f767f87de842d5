#pragma once
// The bus name and object path of the desktop portal, shared by the settings and file-chooser
// clients.

namespace qv::gui::platform {

inline constexpr const char* kPortalService = "org.freedesktop.portal.Desktop";
inline constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";

}  // namespace qv::gui::platform
