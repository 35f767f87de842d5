#pragma once
// Small texts shared by many windows: object names, member profile labels, theme
// mode names and numbers with three decimals. All translated in the thread's current language.

#include "core/model/ids.hpp"
#include "gui/shell/appearance.hpp"

#include <cstdint>
#include <string>

namespace qv {
class Model;
struct MemberProfile;
}  // namespace qv

namespace qv::gui {

namespace state {
// "node 3", "support at node 3", …: the kind's message with $id as decimal digits.
std::string entity_name(EntityKind kind, std::uint64_t id);
}  // namespace state

// "{section} · {material}" of a member profile; a section or material the model lacks reads as
// "missing".
std::string profile_label(const Model& model, const MemberProfile& profile);

namespace theme {
// The mode's icon, two blanks and its name: "☼  Light theme".
std::string theme_mode_label(ThemeMode mode);
}  // namespace theme

// Exactly three decimals, never a signed zero: −0.0004 → "0.000", −0.0006 → "-0.001".
std::string format_fixed3(double value);

}  // namespace qv::gui
