#pragma once
// Copy and paste inside the open model: the selected nodes and members with everything that
// hangs on them go to an internal clipboard; a paste adds them again with fresh ids, moved by
// an offset and joined to the structure they land on. One paste is one model change.

#include "core/model/model.hpp"
#include "gui/state/document_types.hpp"
#include "gui/state/tool_state.hpp"

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <vector>

namespace qv::gui {

struct AppState;

// Nodes closer than this to a pasted node are joined to it.
inline constexpr double kPasteJoinDistance = 1e-6;  // m

struct PasteOutcome {
    std::vector<NodeId> added_nodes;  // in creation order
    std::vector<MemberId> added_members;
    std::uint64_t skipped_members = 0;
    std::uint64_t skipped_loads = 0;
};

struct PasteError {
    enum class Kind : std::uint8_t { NonFinite, Model };
    Kind kind = Kind::NonFinite;
    std::optional<ModelError> error;  // for Model: the first add or replace that failed
};

// The selected nodes and the end nodes of the selected members, the members between them, their
// supports, prescribed displacements and loads; none when no node is copied.
std::optional<CopySet> collect_copy_set(const Model& model, const Selection& selection);

// Adds the copy moved by `offset`. A non-finite offset or coordinate refuses before any change;
// a model error stops the paste with the objects added before it left in place.
std::expected<PasteOutcome, PasteError> paste_into_model(const CopySet& copy, Model& model, qv::Vec2 offset);

// The "edit-pasted" text with the skip notes that apply.
std::string pasted_message(const PasteOutcome& outcome);

// The offset of the next paste without a pick: (count + 1) steps, the factor saturating at the
// largest 32-bit count.
qv::Vec2 repeated_paste_offset(qv::Vec2 step, std::uint32_t count);

namespace copy_paste {

// The Copy command: nothing selected warns; the 3D view copies at once, the 2D view waits for
// the base point.
void copy_selection(AppState& state);
// Stores the copy: the clipboard text, "edit-copied", the new clipboard and a paste count of 0.
void finish_copy(AppState& state, CopySet copy);
// The Paste command (nothing without a clipboard): the 3D view pastes one step further than the
// last paste, the 2D view waits for the target point.
void begin_paste(AppState& state);
// Pastes the clipboard moved by `offset` and reports the outcome.
void paste_clipboard(AppState& state, qv::Vec2 offset);
// The central view's end of a pending pick: a cancel drops it; a click at a finite point
// completes it, unless it would move a paste by a non-finite offset (the pick keeps waiting).
void complete_pick(AppState& state, bool cancelled, std::optional<qv::Vec2> clicked);

}  // namespace copy_paste
}  // namespace qv::gui
