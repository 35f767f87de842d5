#include "gui/actions/edit_history.hpp"

#include "gui/actions/messages.hpp"
#include "gui/i18n/i18n.hpp"

namespace qv::gui {
namespace {

template <class Map>
std::int64_t changed_keys(const Map& a, const Map& b) {
    std::int64_t count = 0;
    for (const auto& [key, value] : a) {
        const auto it = b.find(key);
        if (it == b.end() || !(it->second == value)) ++count;
    }
    for (const auto& [key, value] : b)
        if (!a.contains(key)) ++count;
    return count;
}

std::string describe(const Model& before, const Model& after) {
    const std::int64_t count = changed_keys(before.nodes(), after.nodes()) +
                               changed_keys(before.members(), after.members()) +
                               changed_keys(before.materials(), after.materials()) +
                               changed_keys(before.sections(), after.sections()) +
                               changed_keys(before.member_profiles(), after.member_profiles()) +
                               changed_keys(before.supports(), after.supports()) +
                               changed_keys(before.load_cases(), after.load_cases()) +
                               changed_keys(before.nodal_loads(), after.nodal_loads()) +
                               changed_keys(before.member_loads(), after.member_loads()) +
                               changed_keys(before.load_combinations(), after.load_combinations());
    if (count == 0 && !(before.analysis() == after.analysis())) return i18n::tr("history-analysis-settings");
    return i18n::tr_args("history-edit-many", {{"count", count}});
}

// Installs `state` keeping the revision counter moving forward.
void install(Model& model, const Model& state) {
    const std::uint64_t next = model.revision() + 1;
    model = state;
    model.set_revision(next);
}

}  // namespace

void HistoryEntry::apply_forward(Model& model) const { install(model, after); }

void EditHistory::record(const Model& model, double /*time*/) {
    if (model.revision() == snapshot.revision()) return;
    if (merge && !undo_entries.empty()) {
        undo_entries.back().after = model;
    } else {
        undo_entries.push_back({snapshot, model, describe(snapshot, model)});
        if (saved_depth && *saved_depth > undo_entries.size() - 1) saved_depth.reset();
        redo_entries.clear();
    }
    snapshot = model;
}

HistoryOutcome EditHistory::undo(Model& model, double time) {
    record(model, time);
    if (undo_entries.empty()) return {};
    HistoryEntry entry = std::move(undo_entries.back());
    undo_entries.pop_back();
    install(model, entry.before);
    return finish_step(model, std::move(entry), {HistoryOutcome::Kind::Done, {}}, true);
}

HistoryOutcome EditHistory::redo(Model& model, double time) {
    record(model, time);
    if (redo_entries.empty()) return {};
    HistoryEntry entry = std::move(redo_entries.back());
    redo_entries.pop_back();
    entry.apply_forward(model);
    return finish_step(model, std::move(entry), {HistoryOutcome::Kind::Done, {}}, false);
}

HistoryOutcome EditHistory::finish_step(const Model& model, HistoryEntry entry, HistoryOutcome outcome,
                                        bool to_redo) {
    outcome.text = entry.description;
    (to_redo ? redo_entries : undo_entries).push_back(std::move(entry));
    snapshot = model;
    return outcome;
}

std::optional<std::string> EditHistory::newest_undo_label() const {
    if (undo_entries.empty()) return std::nullopt;
    return undo_entries.back().label();
}

std::optional<std::string> EditHistory::newest_redo_label() const {
    if (redo_entries.empty()) return std::nullopt;
    return redo_entries.back().label();
}

void report_history_step(Messages& messages, bool redo, const HistoryOutcome& outcome) {
    switch (outcome.kind) {
        case HistoryOutcome::Kind::Done:
            messages.info(i18n::tr_args(redo ? "edit-redone" : "edit-undone", {{"what", outcome.text}}));
            break;
        case HistoryOutcome::Kind::Failed:
            messages.error(
                i18n::tr_args(redo ? "edit-redo-failed" : "edit-undo-failed", {{"error", outcome.text}}));
            break;
        case HistoryOutcome::Kind::Nothing: break;
    }
}

}  // namespace qv::gui
