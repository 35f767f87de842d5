#pragma once
// The undo and redo history. Once per frame the live model is compared with a snapshot; every
// added, deleted or changed object becomes part of one entry, and entries that follow closely
// and edit the same fields of the same objects merge into one step.

#include "core/model/model.hpp"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <expected>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace qv::gui {

class Messages;

// A support together with the id of its node.
struct SupportAt {
    NodeId node;
    Support support;
    friend bool operator==(const SupportAt&, const SupportAt&) = default;
};

struct EntityKey {
    EntityKind kind = EntityKind::Node;
    std::uint64_t id = 0;  // for a support, its node's id
    friend auto operator<=>(const EntityKey&, const EntityKey&) = default;

    // The removal operation of the kind.
    Model::Edit remove_from(Model& model) const;
};

// A full copy of one object, one alternative per kind in kind order.
struct EntitySnapshot {
    std::variant<Node, Member, Material, Section, MemberProfile, SupportAt, LoadCase, NodalLoad, MemberLoad,
                 LoadCombination>
        value;
    friend bool operator==(const EntitySnapshot&, const EntitySnapshot&) = default;

    // Adds the copy, or replaces the object with its id; a support is set at its node.
    Model::Edit restore_into(Model& model) const;
    // The field groups that differ between two states of one object, as a bit set.
    static std::uint32_t changed_fields(const EntitySnapshot& before, const EntitySnapshot& after);
    // For two states of a load case: the nodes whose prescribed displacement differs.
    static std::vector<NodeId> changed_displacement_nodes(const EntitySnapshot& before,
                                                          const EntitySnapshot& after);
};

struct EntityChange {
    EntityKey key;
    std::optional<EntitySnapshot> before;  // none: the step added the object
    std::optional<EntitySnapshot> after;   // none: the step deleted it
};

using SettingsChange = std::pair<AnalysisSettings, AnalysisSettings>;

// One undo step.
struct HistoryEntry {
    std::vector<EntityChange> changes;  // by kind, then id; each key once
    std::optional<SettingsChange> settings_change;

    bool empty() const { return changes.empty() && !settings_change; }

    static HistoryEntry diff(const Model& old_model, const Model& new_model);
    static bool can_merge(const HistoryEntry& older, const HistoryEntry& newer);
    static void merge(HistoryEntry& older, const HistoryEntry& newer);
    // Write every target state (members last), then the removals in reference order, then the
    // settings; stop at the first error.
    Model::Edit apply_backward(Model& model) const;
    Model::Edit apply_forward(Model& model) const;
    // The translated name of the step: "add node 3", "edit 2 objects", ...
    std::string label() const;
};

// The outcome of an undo or redo: nothing to do, the step's label, or the model's refusal.
using HistoryOutcome = std::optional<std::expected<std::string, ModelError>>;

// The deep copy of the whole model used for the snapshot.
Model model_clone(const Model& model);

inline constexpr std::size_t kHistoryCap = 200;
inline constexpr double kMergeWindow = 1.0;  // s

class EditHistory {
public:
    EditHistory() = default;
    // Saved depth 0, nothing to undo or redo, the snapshot a copy of the model.
    explicit EditHistory(const Model& model) : snapshot(model_clone(model)), saved_depth(0) {}

    Model snapshot;
    std::optional<std::size_t> saved_depth;
    std::deque<std::pair<HistoryEntry, double>> undo_entries;  // oldest first, with the record time
    std::vector<HistoryEntry> redo_entries;                    // the most recently undone last
    bool force_merge = false;  // merge the next entry whatever the time (a load drag)

    // Records the change since the snapshot when the revision differs.
    void record(const Model& model, double time);
    HistoryOutcome undo(Model& model, double time);
    HistoryOutcome redo(Model& model, double time);
    // Clears both stacks, saved depth 0, a new snapshot.
    void reset(const Model& model);
    void mark_saved(const Model& model, double time);
    // The history stands where it stood at the last save.
    bool at_saved_position(const Model& model) const {
        return saved_depth && undo_entries.size() == *saved_depth && snapshot.revision() == model.revision();
    }
    std::optional<std::string> newest_undo_label() const;
    std::optional<std::string> newest_redo_label() const;

    // The common end of undo (`to_redo`) and redo; `was_saved`: the history stood at its saved
    // position before the step.
    HistoryOutcome finish_step(Model& model, HistoryEntry entry, bool to_redo, bool was_saved);
};

// Appends "edit-undone" / "edit-redone" (info) or "edit-undo-failed" / "edit-redo-failed"
// (error); nothing when there was nothing to do.
void report_history_step(Messages& messages, bool redo, const HistoryOutcome& outcome);

}  // namespace qv::gui
