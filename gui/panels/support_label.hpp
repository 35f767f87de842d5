#pragma once
// The short translated words that name a support in lists: "fixed", "pinned", "roller X",
// "elastic", "support ux rz + springs (30°)", ...

#include <string>

namespace qv {
struct Support;
}

namespace qv::gui {

// The restrained directions "ux", "uy", "rz" in this order joined by one blank; the translated
// `canvas-support-free` when nothing is restrained. The names are never translated.
std::string support_restraints_label(const Support& support);

namespace panels::tree {

// The label of a support in the current language. Elastic (springs only) reads
// `tree-support-elastic`; otherwise the restraint flags choose fixed, pinned, roller X (only uy),
// roller Y (only ux) or `tree-support-custom` with the restrained directions, wrapped in
// `tree-support-with-springs` when a spring is present. A finite non-zero angle appends
// " (N°)" with the angle rounded to whole degrees.
std::string support_label(const Support& support);

}  // namespace panels::tree

}  // namespace qv::gui
