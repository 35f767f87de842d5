#pragma once
// Split, merge and reverse of the selected members, each one step: the command works on a copy
// of the model, installs it only when everything succeeded, and logs one message. Ids are passed
// as decimal text, counts as numbers.

#include "core/model/ids.hpp"
#include "core/model/model.hpp"
#include "core/units/display_units.hpp"
#include "gui/i18n/i18n.hpp"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace qv::gui {

class Messages;
struct Selection;

namespace tools::reshape {

// The widget memory id of the parts count shared by every count row.
inline constexpr const char* kSplitCountId = "quillvane_split_count";
inline constexpr std::uint32_t kDefaultSplitCount = 2;

// The ids of the selected members, ascending.
std::vector<MemberId> selected_members(const Selection& selection);

// Splits every member into `parts` equal parts; on success selects exactly the parts and logs
// `split-done`, on the first refusal logs it and changes nothing (model and selection).
void split_selected(Model& model, Selection& selection, std::span<const MemberId> members,
                    std::uint32_t parts, Messages& messages);

// Merges members that continue each other, lower positions absorbing later ones, until a whole
// pass merges nothing; selects the survivors and logs `merge-done`. Without any merge the first
// refusal met is logged and nothing changes.
void merge_selected(Model& model, Selection& selection, std::span<const MemberId> members,
                    Messages& messages);

// Reverses every member; the first refusal is logged and changes nothing. The selection stays.
void reverse_selected(Model& model, std::span<const MemberId> members, Messages& messages);

// The `first` and `second` arguments of a merge refusal.
std::array<i18n::TrArg, 2> pair_args(MemberId first, MemberId second);

// The weak label of the count row: "{count} × {part length}" with three decimals in the length
// unit, or nothing when no member is given or the first one has no length.
std::optional<std::string> split_length_label(const Model& model, std::span<const MemberId> members,
                                              std::uint32_t parts, LengthUnit unit);

struct SplitRow {
    bool split_pressed = false;
    std::uint32_t parts = kDefaultSplitCount;
};
// The count row (toolkit library only): "Parts", the count 2..100 kept in widget memory, the
// length label and the Split button, enabled with at least one member.
SplitRow split_count_field(const Model& model, std::span<const MemberId> members, LengthUnit unit);

}  // namespace tools::reshape
}  // namespace qv::gui
