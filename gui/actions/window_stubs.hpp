#pragma once
// Window states the shell holds for windows built elsewhere; each is a stand-in with the shape
// the shell relies on.

namespace qv::gui {

// Replaced by the truss generator window.
struct TrussWindowState {};

}  // namespace qv::gui
