#pragma once
// The elastic buckling view at the top of the Results tab: the critical load factors of the last
// buckling run with the selector between the static result and one mode, or why there are none.

#include "gui/results/slots.hpp"
#include "gui/results/text_tone.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv::results_view {

// What the result views show: the static result (nothing) or mode i (0-based).
using BucklingModeChoice = std::optional<std::size_t>;

struct ModeItem {
    std::string label;
    BucklingModeChoice choice;
    bool selected = false;
    friend bool operator==(const ModeItem&, const ModeItem&) = default;
};

// The lines of the view in drawing order; absent parts are not drawn. While `visible`, a divider
// follows the last line.
struct BucklingPanelView {
    bool visible = false;
    std::string title;                          // strong
    std::optional<std::string> summary;         // done and current
    std::optional<std::string> no_compression;  // done and current, without modes
    std::vector<ModeItem> selector;             // done and current: "Static result", then the modes
    std::optional<std::string> note;            // done and current; small, weak
    std::optional<std::string> message;         // stale (warning) or failed (error)
    TextTone message_tone = TextTone::Normal;
    friend bool operator==(const BucklingPanelView&, const BucklingPanelView&) = default;
};

// Nothing for no run or a failure at another revision; the list while the run is current; the
// stale text for a run of another revision; the failure for a failure at this revision.
BucklingPanelView buckling_panel(const BucklingSlot& slot, std::uint64_t model_revision,
                                 BucklingModeChoice chosen);

// Selectable-value behaviour: a click on an item chooses it (a click on the chosen one changes
// nothing).
BucklingModeChoice choose_mode(const BucklingPanelView& view, std::size_t clicked_item,
                               BucklingModeChoice chosen);

}  // namespace qv::results_view
