#pragma once
// Short texts of member end connections: "rigid", "pin", "N slider", "V slider" or the letters
// of the released forces ("N+M").

#include <string>

namespace qv {
struct EndRelease;
struct Member;
}  // namespace qv

namespace qv::gui::panels::end_releases {

// The badge of one end: `conn-badge-rigid` with nothing released, `conn-badge-axial`,
// `conn-badge-shear` or `conn-badge-pin` with exactly the axial force, the shear force or the
// moment released; with two or more released, "N", "V", "M" of the released ones joined by "+".
std::string end_badge(const EndRelease& end);

// The start badge, an en dash and the end badge, without blanks ("rigid–pin").
std::string pair_badges(const EndRelease& start, const EndRelease& end);

// The badges of a member; a truss member reads as moment-released at both ends whatever its
// stored flags.
std::string member_badges(const Member& member);

}  // namespace qv::gui::panels::end_releases
