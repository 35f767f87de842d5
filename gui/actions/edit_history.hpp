#pragma once
// The undo and redo history from model snapshots. A first version that keeps whole models per
// entry; replaced by the edit history of the document actions, which keeps per-object changes.

#include "core/model/model.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace qv::gui {

class Messages;

struct HistoryEntry {
    Model before;
    Model after;
    std::string description;  // "change the analysis settings", "edit 3 objects", ...

    // Writes the state after the entry into the model (the revision keeps moving forward).
    void apply_forward(Model& model) const;
    const std::string& label() const { return description; }
};

struct HistoryOutcome {
    enum class Kind : std::uint8_t { Done, Failed, Nothing };
    Kind kind = Kind::Nothing;
    std::string text;  // the entry's label when done, the error when failed
};

class EditHistory {
public:
    EditHistory() = default;
    // Saved depth 0, nothing to undo or redo, the snapshot a copy of the model.
    explicit EditHistory(const Model& model) : snapshot(model), saved_depth(0) {}

    Model snapshot;
    std::optional<std::size_t> saved_depth;
    std::vector<HistoryEntry> undo_entries;  // oldest first
    std::vector<HistoryEntry> redo_entries;  // oldest first
    bool merge = false;                      // fold the next recorded change into the newest entry

    // Records the change since the snapshot as an entry when the revision differs.
    void record(const Model& model, double time);
    // Records pending edits, then reverses the newest entry.
    HistoryOutcome undo(Model& model, double time);
    // Records pending edits, then applies the newest redo entry.
    HistoryOutcome redo(Model& model, double time);
    // Moves the applied entry to the other list and takes a new snapshot.
    HistoryOutcome finish_step(const Model& model, HistoryEntry entry, HistoryOutcome outcome, bool to_redo);

    // The history stands where it stood at the last save.
    bool at_saved_position(const Model& model) const {
        return saved_depth && undo_entries.size() == *saved_depth && snapshot.revision() == model.revision();
    }
    std::optional<std::string> newest_undo_label() const;
    std::optional<std::string> newest_redo_label() const;
};

// Appends "edit-undone" / "edit-redone" (info) or "edit-undo-failed" / "edit-redo-failed"
// (error); nothing for an empty list.
void report_history_step(Messages& messages, bool redo, const HistoryOutcome& outcome);

}  // namespace qv::gui
