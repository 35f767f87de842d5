#pragma once
// The end-connections block (UI library): pair buttons with Swap ends, a preset row per end with
// N / V / M boxes for Custom, the sketch and the mechanism warning, as rows of the two-column
// grid the caller has opened.

#include "core/model/entities.hpp"
#include "core/model/ids.hpp"
#include "gui/tools/end_connections.hpp"

#include <array>
#include <optional>
#include <string_view>

namespace qv::gui::panels::end_releases {

// The whole block; `key` keeps its drop-downs apart from other blocks. True when any of the six
// flags differs from its value before the call.
bool show(std::string_view key, EndReleases& flags, std::string_view start_caption,
          std::string_view end_caption);
// The same block of one member of the model, keyed by ("member", id).
bool show_for_member(MemberId member, EndReleases& flags, std::string_view start_caption,
                     std::string_view end_caption);

// The preset drop-down of one end (0 start, 1 end) and, for Custom, its three boxes.
void end_row(std::string_view key, int end_index, EndRelease& end);
// The drop-down content: the five presets, the current one marked; a click writes `preset`.
void preset_list(ConnectionPreset& preset);

// Two rows of two pair buttons, each marked when all six flags equal its pair and setting them
// when clicked, then Swap ends.
void pair_buttons(const std::array<PairEntry, 4>& pairs, EndReleases& flags);

// The content of a bulk connections drop-down: the four pairs, the one equal to `current` marked
// (none while the selected members differ); a click writes `chosen`.
void pair_list(const std::optional<EndReleases>& current, EndReleases& chosen);

// The member with its end symbols and the captions under its ends.
void sketch(const EndReleases& flags, std::string_view start_caption, std::string_view end_caption);

}  // namespace qv::gui::panels::end_releases
