#pragma once
// Member end connections: the per-end presets and the four both-end pairs derived from the six
// release flags, the badges, the mechanism sentence, the sketch and the bulk operations over
// selected members. Plain computation and painting; the widgets are in end_connections_ui.hpp.

#include "core/model/entities.hpp"
#include "core/model/ids.hpp"
#include "core/model/model.hpp"
#include "gui/shell/color.hpp"
#include "gui/shell/painter.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qv::gui {

// The connection of one end, in combo box order.
enum class ConnectionPreset : std::uint8_t {
    Rigid = 0,
    Pinned = 1,
    AxialSlider = 2,
    ShearSlider = 3,
    Custom = 4
};

// Both ends at once, in button order.
enum class ConnectionPair : std::uint8_t {
    RigidRigid = 0,
    RigidPinned = 1,
    PinnedRigid = 2,
    PinnedPinned = 3
};

namespace panels::end_releases {

inline constexpr std::array<ConnectionPreset, 5> kPresets = {
    ConnectionPreset::Rigid, ConnectionPreset::Pinned, ConnectionPreset::AxialSlider,
    ConnectionPreset::ShearSlider, ConnectionPreset::Custom};

// N released: Custom with V or M too, else the axial slider; else V: Custom with M, else the shear
// slider; else Pinned with M, Rigid without.
ConnectionPreset preset_from_end(const EndRelease& end);
// `conn-rigid` … `conn-custom`.
std::string preset_label(ConnectionPreset preset);
// A preset picked for an end: Rigid clears the three flags, Pinned, AxialSlider and ShearSlider
// set their one flag only, Custom leaves the flags as they are.
void apply_preset(EndRelease& end, ConnectionPreset preset);

struct PairEntry {
    ConnectionPair pair;
    EndReleases flags;
    std::string label;
};
// The four pairs in table order with their flags and translated labels.
std::array<PairEntry, 4> pair_label();
// The six flags of a pair.
EndReleases pair_flags(ConnectionPair pair);
// The pair whose six flags all equal these, if any.
std::optional<ConnectionPair> matching_pair(const EndReleases& releases);

// The start flags and the end flags exchanged.
EndReleases swap_ends(const EndReleases& releases);

// The flags a member acts with: a truss member is pinned at both ends whatever it stores.
EndReleases effective_releases(const Member& member);

// What the member rows do with the flags the block returns: when they differ from the member's
// effective releases, the copy becomes a frame member with exactly these flags, and an axial bar
// (on the model's sections) also gets Euler–Bernoulli and no bow. Returns whether the copy changed.
bool take_block_releases(const Model& model, Member& copy, const EndReleases& flags);

// The start badge, "–" and the end badge ("pin–rigid", "N+M–rigid").
std::string badge_text(const EndReleases& releases);

// Why the releases alone make a member a mechanism (English, as the model checks word it), or
// nothing.
std::optional<std::string> mechanism_reason(const EndReleases& releases);
// `inspector-release-mechanism` with the reason.
std::string mechanism_text(std::string_view reason);
// Amber: #fbbf24 on a dark theme, #b45309 on a light one.
constexpr Color mechanism_color(bool dark) { return dark ? Color::hex(0xfbbf24) : Color::hex(0xb45309); }

// What a row shows for one end: the derived preset, or Custom while a Custom choice made in the
// row is remembered for exactly these flags.
ConnectionPreset shown_preset(const EndRelease& end, const std::optional<EndRelease>& custom_chosen);

// The sketch of a member with its end symbols, 170 × 38 points.
inline constexpr Vec2 kSketchSize{170.0f, 38.0f};
struct SketchColors {
    Color line;        // axis and symbols
    Color background;  // inside the hinge circles
    Color text;        // the captions
};
void paint_sketch(Painter& painter, Rect area, const EndReleases& releases, std::string_view start_caption,
                  std::string_view end_caption, const SketchColors& colors);

// Gives each listed member the pair's flags (as a frame member); a member that becomes an axial
// bar on the snapshot's sections also gets Euler–Bernoulli and no bow. Missing and unchanged
// members are skipped, failed replacements not counted. Returns how many members changed.
std::size_t apply_pair(Model& model, std::span<const MemberId> members, const Model& snapshot,
                       const EndReleases& pair);

// Gives each listed member the profile of the snapshot: its section, material and default theory
// (Euler–Bernoulli for a truss member). A profile the snapshot lacks clears the members' profile
// reference only. Returns how many members changed.
std::size_t apply_profile(Model& model, std::span<const MemberId> members, const Model& snapshot,
                          MemberProfileId profile);

}  // namespace panels::end_releases
}  // namespace qv::gui
