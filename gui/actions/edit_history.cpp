/*
 * Keeps undo and redo as differences between model states instead of as commands. Recording
 * compares the live model with a snapshot of the last recorded state and stores the changed
 * objects with their before and after values; small repeated edits merge into the newest step.
 * Undo and redo first record pending edits, then write the before or after side of an entry into a
 * copy of the model and move the entry to the other stack. The snapshot has to follow the live
 * model after each step, or the next recording would take the step itself for an edit. The saved
 * position is a depth of the undo stack.
 */
#include "gui/actions/edit_history.hpp"

#include "gui/i18n/i18n.hpp"
#include "gui/shell/labels.hpp"
#include "gui/state/messages.hpp"

#include <algorithm>
#include <array>
#include <limits>

namespace qv::gui {
namespace {

// Turns the outcome of a replace into a plain edit outcome.
template <class T>
Model::Edit as_edit(const std::expected<T, ModelError>& result) {
    if (!result) return std::unexpected(result.error());
    return {};
}

// Adds the object, or replaces the one with its id.
template <class T, class Lookup, class Add, class Replace>
Model::Edit add_or_replace(Model& model, const T& object, Lookup lookup, Add add, Replace replace) {
    if ((model.*lookup)(object.id)) return as_edit((model.*replace)(object));
    return (model.*add)(object);
}

EntitySnapshot snapshot_of(const Node& v) { return {v}; }
EntitySnapshot snapshot_of(const Member& v) { return {v}; }
EntitySnapshot snapshot_of(const Material& v) { return {v}; }
EntitySnapshot snapshot_of(const Section& v) { return {v}; }
EntitySnapshot snapshot_of(const MemberProfile& v) { return {v}; }
EntitySnapshot snapshot_of(const LoadCase& v) { return {v}; }
EntitySnapshot snapshot_of(const NodalLoad& v) { return {v}; }
EntitySnapshot snapshot_of(const MemberLoad& v) { return {v}; }
EntitySnapshot snapshot_of(const LoadCombination& v) { return {v}; }

// Walks two maps in ascending id; every id only in one of them or whose objects differ in any
// field gives a change. Model copies share a collection until one of them edits it, so one map
// seen from both models has no changes.
template <class Map, class Snap>
void diff_map(EntityKind kind, const Map& old_map, const Map& new_map, Snap snap,
              std::vector<EntityChange>& out) {
    if (&old_map == &new_map) return;
    auto a = old_map.begin();
    auto b = new_map.begin();
    // With old ids 1, 2 and new ids 2, 3, id 1 is reported as removed, 2 is compared field by
    // field and 3 is reported as added. The end checks come first in each condition, so a finished
    // map is not dereferenced.
    while (a != old_map.end() || b != new_map.end()) {
        if (b == new_map.end() || (a != old_map.end() && a->first < b->first)) {
            out.push_back({{kind, a->first.value}, snap(a->first, a->second), std::nullopt});
            ++a;
        } else if (a == old_map.end() || b->first < a->first) {
            out.push_back({{kind, b->first.value}, std::nullopt, snap(b->first, b->second)});
            ++b;
        } else {
            if (!(a->second == b->second))
                out.push_back({{kind, a->first.value}, snap(a->first, a->second), snap(b->first, b->second)});
            ++a;
            ++b;
        }
    }
}

constexpr auto kSnap = [](const auto&, const auto& object) { return snapshot_of(object); };

// The first flag becomes bit 0: {false, true, true} gives 6. The result holds at most 32 flags.
std::uint32_t bits(std::initializer_list<bool> differs) {
    std::uint32_t out = 0;
    std::uint32_t bit = 1;
    for (bool d : differs) {
        if (d) out |= bit;
        bit <<= 1;
    }
    return out;
}

// The rank of a kind among the removals: objects that refer to others go first.
int removal_rank(EntityKind kind) {
    // The position in this list is the rank. A kind left out of it would get rank 10 and be
    // removed last, after the objects it may refer to.
    constexpr std::array<EntityKind, 10> order{
        EntityKind::LoadCombination, EntityKind::MemberLoad,    EntityKind::NodalLoad, EntityKind::Support,
        EntityKind::Member,          EntityKind::MemberProfile, EntityKind::LoadCase,  EntityKind::Node,
        EntityKind::Section,         EntityKind::Material};
    return static_cast<int>(std::find(order.begin(), order.end(), kind) - order.begin());
}

// Brings the model to one side of the entry: the before side going backward, the after side going
// forward. An empty side means that the object does not exist in that state and has to be removed.
// The first refused write or removal ends the work with the model partly changed, so callers pass
// a copy they can discard.
Model::Edit apply(const HistoryEntry& entry, Model& model, bool backward) {
    const auto target = [backward](const EntityChange& c) -> const std::optional<EntitySnapshot>& {
        return backward ? c.before : c.after;
    };
    std::vector<const EntityChange*> writes;
    std::vector<const EntityChange*> removals;
    for (const EntityChange& c : entry.changes)
        if (target(c) && c.key.kind != EntityKind::Member) writes.push_back(&c);
    for (const EntityChange& c : entry.changes)
        if (target(c) && c.key.kind == EntityKind::Member) writes.push_back(&c);
    for (const EntityChange& c : entry.changes)
        if (!target(c)) removals.push_back(&c);
    // The sort is stable, so removals of the same kind keep the entry's order.
    std::stable_sort(removals.begin(), removals.end(), [](const EntityChange* a, const EntityChange* b) {
        return removal_rank(a->key.kind) < removal_rank(b->key.kind);
    });
    // Writes precede removals: an object that stops referring to another is rewritten before that
    // other one is taken away.
    for (const EntityChange* c : writes)
        if (auto done = target(*c)->restore_into(model); !done) return done;
    for (const EntityChange* c : removals)
        if (auto done = c->key.remove_from(model); !done) return done;
    if (entry.settings_change)
        model.set_analysis(backward ? entry.settings_change->first : entry.settings_change->second);
    return {};
}

}  // namespace

// For a support the key's id is the id of its node, since supports have no id of their own.
Model::Edit EntityKey::remove_from(Model& model) const {
    switch (kind) {
        case EntityKind::Node: return as_edit(model.remove_node(NodeId{id}));
        case EntityKind::Member: return as_edit(model.remove_member(MemberId{id}));
        case EntityKind::Material: return as_edit(model.remove_material(MaterialId{id}));
        case EntityKind::Section: return as_edit(model.remove_section(SectionId{id}));
        case EntityKind::MemberProfile: return as_edit(model.remove_member_profile(MemberProfileId{id}));
        case EntityKind::Support: return as_edit(model.remove_support(NodeId{id}));
        case EntityKind::LoadCase: return as_edit(model.remove_load_case(LoadCaseId{id}));
        case EntityKind::NodalLoad: return as_edit(model.remove_nodal_load(NodalLoadId{id}));
        case EntityKind::MemberLoad: return as_edit(model.remove_member_load(MemberLoadId{id}));
        case EntityKind::LoadCombination:
            return as_edit(model.remove_load_combination(LoadCombinationId{id}));
    }
    return {};
}

// The object is added or replaced depending on what the model holds now, so one call serves both
// undoing a deletion and undoing an edit. A support needs no such choice, because setting it
// covers both cases.
Model::Edit EntitySnapshot::restore_into(Model& model) const {
    struct Visitor {
        Model& m;
        Model::Edit operator()(const Node& v) const {
            return add_or_replace(m, v, &Model::node_by_id, &Model::add_node, &Model::replace_node);
        }
        Model::Edit operator()(const Member& v) const {
            return add_or_replace(m, v, &Model::member_by_id, &Model::add_member, &Model::replace_member);
        }
        Model::Edit operator()(const Material& v) const {
            return add_or_replace(m, v, &Model::material_by_id, &Model::add_material,
                                  &Model::replace_material);
        }
        Model::Edit operator()(const Section& v) const {
            return add_or_replace(m, v, &Model::section_by_id, &Model::add_section, &Model::replace_section);
        }
        Model::Edit operator()(const MemberProfile& v) const {
            return add_or_replace(m, v, &Model::member_profile_by_id, &Model::add_member_profile,
                                  &Model::replace_member_profile);
        }
        Model::Edit operator()(const SupportAt& v) const {
            m.set_support(v.node, v.support);
            return {};
        }
        Model::Edit operator()(const LoadCase& v) const {
            return add_or_replace(m, v, &Model::load_case_by_id, &Model::add_load_case,
                                  &Model::replace_load_case);
        }
        Model::Edit operator()(const NodalLoad& v) const {
            return add_or_replace(m, v, &Model::nodal_load_by_id, &Model::add_nodal_load,
                                  &Model::replace_nodal_load);
        }
        Model::Edit operator()(const MemberLoad& v) const {
            return add_or_replace(m, v, &Model::member_load_by_id, &Model::add_member_load,
                                  &Model::replace_member_load);
        }
        Model::Edit operator()(const LoadCombination& v) const {
            return add_or_replace(m, v, &Model::load_combination_by_id, &Model::add_load_combination,
                                  &Model::replace_load_combination);
        }
    };
    return std::visit(Visitor{model}, value);
}

// Gives one bit per group of fields that differ, so that can_merge can tell whether two edits
// touched the same things. Bits have a meaning only within one kind of object; snapshots of
// different kinds give all ones.
std::uint32_t EntitySnapshot::changed_fields(const EntitySnapshot& before, const EntitySnapshot& after) {
    if (before.value.index() != after.value.index()) return ~0u;
    return std::visit(
        [&](const auto& a) -> std::uint32_t {
            using T = std::decay_t<decltype(a)>;
            const T& b = std::get<T>(after.value);
            if constexpr (std::is_same_v<T, Node>) {
                // Both coordinates share bit 0, so a move along x and a following move along y
                // count as the same sort of edit. A move gives 1, a new label 2, both together 3.
                return bits({a.x != b.x || a.y != b.y, a.label != b.label});
            } else if constexpr (std::is_same_v<T, Member>) {
                return bits({a.member_type != b.member_type,
                             a.start_node != b.start_node || a.end_node != b.end_node,
                             a.material_id != b.material_id, a.section_id != b.section_id,
                             a.profile_id != b.profile_id, a.theory != b.theory, !(a.releases == b.releases),
                             a.bow_imperfection != b.bow_imperfection, a.label != b.label});
            } else if constexpr (std::is_same_v<T, Material> || std::is_same_v<T, Section>) {
                // The value is fixed, so two edits of the same material or section match whichever
                // fields they touched.
                return 1u;  // one group for the whole object
            } else if constexpr (std::is_same_v<T, MemberProfile>) {
                return bits({a.name != b.name, a.section_id != b.section_id, a.material_id != b.material_id,
                             a.default_theory != b.default_theory});
            } else if constexpr (std::is_same_v<T, SupportAt>) {
                const Support& s = a.support;
                const Support& t = b.support;
                return bits({s.ux != t.ux, s.uy != t.uy, s.rz != t.rz, s.kx != t.kx, s.ky != t.ky,
                             s.krz != t.krz, s.angle != t.angle});
            } else if constexpr (std::is_same_v<T, LoadCase>) {
                return bits({a.name != b.name, a.description != b.description, a.category != b.category,
                             a.active != b.active, a.include_self_weight != b.include_self_weight,
                             !(a.gravity == b.gravity), !(a.support_displacements == b.support_displacements),
                             a.sway_imperfection != b.sway_imperfection});
            } else if constexpr (std::is_same_v<T, NodalLoad>) {
                return bits({a.fx != b.fx, a.fy != b.fy, a.mz != b.mz});
            } else if constexpr (std::is_same_v<T, MemberLoad>) {
                return bits({a.coordinate_system != b.coordinate_system, !(a.kind == b.kind)});
            } else {
                return bits({a.name != b.name, a.description != b.description, !(a.factors == b.factors),
                             a.sway_imperfection != b.sway_imperfection});
            }
        },
        before.value);
}

// Lists, in ascending order, the nodes whose prescribed displacement was added, removed or altered
// between two load cases. If before has nodes 1 and 2, after has 2 and 3, and 2 is unchanged, the
// result is 1 and 3. Snapshots of other kinds give an empty list.
std::vector<NodeId> EntitySnapshot::changed_displacement_nodes(const EntitySnapshot& before,
                                                               const EntitySnapshot& after) {
    const auto* a = std::get_if<LoadCase>(&before.value);
    const auto* b = std::get_if<LoadCase>(&after.value);
    std::vector<NodeId> out;
    if (!a || !b) return out;
    const auto& x = a->support_displacements;
    const auto& y = b->support_displacements;
    std::vector<NodeId> ids;
    for (const auto& [id, d] : x) ids.push_back(id);
    for (const auto& [id, d] : y) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    // std::unique drops only neighbouring duplicates, so the sort has to come first.
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    for (NodeId id : ids) {
        const auto i = x.find(id);
        const auto j = y.find(id);
        // The end checks stand before the comparisons because a node present on one side only has
        // nothing to dereference on the other.
        if (i == x.end() || j == y.end() || i->second.ux != j->second.ux || i->second.uy != j->second.uy ||
            i->second.rz != j->second.rz)
            out.push_back(id);
    }
    return out;
}

// Treats the first model as the before state and the second as the after state. Models that differ
// in nothing but their revision give an empty entry.
HistoryEntry HistoryEntry::diff(const Model& a, const Model& b) {
    HistoryEntry entry;
    auto& out = entry.changes;
    diff_map(EntityKind::Node, a.nodes(), b.nodes(), kSnap, out);
    diff_map(EntityKind::Member, a.members(), b.members(), kSnap, out);
    diff_map(EntityKind::Material, a.materials(), b.materials(), kSnap, out);
    diff_map(EntityKind::Section, a.sections(), b.sections(), kSnap, out);
    diff_map(EntityKind::MemberProfile, a.member_profiles(), b.member_profiles(), kSnap, out);
    // A Support does not hold its node, so the map's key is stored with it; otherwise restoring
    // could not tell where it belongs.
    diff_map(
        EntityKind::Support, a.supports(), b.supports(),
        [](NodeId node, const Support& s) {
            return EntitySnapshot{SupportAt{node, s}};
        },
        out);
    diff_map(EntityKind::LoadCase, a.load_cases(), b.load_cases(), kSnap, out);
    diff_map(EntityKind::NodalLoad, a.nodal_loads(), b.nodal_loads(), kSnap, out);
    diff_map(EntityKind::MemberLoad, a.member_loads(), b.member_loads(), kSnap, out);
    diff_map(EntityKind::LoadCombination, a.load_combinations(), b.load_combinations(), kSnap, out);
    if (!(a.analysis() == b.analysis())) entry.settings_change = SettingsChange{a.analysis(), b.analysis()};
    return entry;
}

// Decides whether a newer step merely continues the older one, as when one value is changed
// repeatedly. Both may contain only edits of existing objects, and each object of the newer step
// must be in the older one with the same groups of fields changed. The older step may hold further
// objects.
bool HistoryEntry::can_merge(const HistoryEntry& older, const HistoryEntry& newer) {
    const auto edits_only = [](const HistoryEntry& e) {
        return std::all_of(e.changes.begin(), e.changes.end(),
                           [](const EntityChange& c) { return c.before && c.after; });
    };
    if (!edits_only(older) || !edits_only(newer)) return false;
    if (newer.empty()) return false;
    // A settings change can join a step that already has one, but is not slipped into a step made
    // of object edits alone.
    if (!older.settings_change && newer.settings_change) return false;
    for (const EntityChange& n : newer.changes) {
        const auto o = std::find_if(older.changes.begin(), older.changes.end(),
                                    [&](const EntityChange& c) { return c.key == n.key; });
        if (o == older.changes.end()) return false;
        // Dereferencing is valid here because edits_only has established that both sides exist in
        // both entries.
        if (EntitySnapshot::changed_fields(*o->before, *o->after) !=
            EntitySnapshot::changed_fields(*n.before, *n.after))
            return false;
        // The field mask has a single bit for all prescribed displacements. Without this check,
        // edits at node 3 and then at node 5 would look alike and merge.
        if (o->key.kind == EntityKind::LoadCase &&
            EntitySnapshot::changed_displacement_nodes(*o->before, *o->after) !=
                EntitySnapshot::changed_displacement_nodes(*n.before, *n.after))
            return false;
    }
    return true;
}

// The older entry keeps its before values and takes over the newer after values: 10 to 12 followed
// by 12 to 15 becomes 10 to 15.
void HistoryEntry::merge(HistoryEntry& older, const HistoryEntry& newer) {
    for (const EntityChange& n : newer.changes) {
        const auto o = std::find_if(older.changes.begin(), older.changes.end(),
                                    [&](const EntityChange& c) { return c.key == n.key; });
        if (o != older.changes.end())
            o->after = n.after;
        else
            older.changes.push_back(n);
    }
    // An object that is back at its starting value, such as 10 to 12 and then 12 to 10, leaves the
    // entry. The entry can end up empty, which record handles by dropping the step.
    std::erase_if(older.changes, [](const EntityChange& c) { return c.before == c.after; });
    if (newer.settings_change) {
        const AnalysisSettings before =
            older.settings_change ? older.settings_change->first : newer.settings_change->first;
        older.settings_change = SettingsChange{before, newer.settings_change->second};
        if (older.settings_change->first == older.settings_change->second) older.settings_change.reset();
    }
}

Model::Edit HistoryEntry::apply_backward(Model& model) const { return apply(*this, model, true); }
Model::Edit HistoryEntry::apply_forward(Model& model) const { return apply(*this, model, false); }

// Object changes take precedence: a settings change is named only when no object changed with it.
// Several changes count as additions or deletions only if all of them are; a mixture is labelled
// as an edit.
std::string HistoryEntry::label() const {
    if (changes.size() == 1) {
        const EntityChange& c = changes.front();
        const std::string object = state::entity_name(c.key.kind, c.key.id);
        const char* id = !c.before ? "history-add-one" : !c.after ? "history-delete-one" : "history-edit-one";
        return i18n::tr_args(id, {{"object", object}});
    }
    if (changes.size() > 1) {
        const auto all = [&](auto pred) { return std::all_of(changes.begin(), changes.end(), pred); };
        const char* id = all([](const EntityChange& c) { return !c.before; })  ? "history-add-many"
                         : all([](const EntityChange& c) { return !c.after; }) ? "history-delete-many"
                                                                               : "history-edit-many";
        return i18n::tr_args(id, {{"count", changes.size()}});
    }
    return i18n::tr(settings_change ? "history-analysis-settings" : "history-nothing");
}

Model model_clone(const Model& model) { return model; }

// Turns everything that changed since the snapshot into one step, so code that edits the model
// need not announce what it did. Edits made between two calls land in the same step.
void EditHistory::record(const Model& model, double time) {
    if (model.revision() == snapshot.revision()) return;
    HistoryEntry entry = HistoryEntry::diff(snapshot, model);
    // The snapshot is renewed even if the entry turns out empty; otherwise the unchanged model
    // would be compared again on each call.
    snapshot = model_clone(model);
    if (entry.empty()) return;
    // The undone steps start from a state that this edit has replaced, so they can no longer be
    // applied.
    redo_entries.clear();
    bool may_merge = true;
    if (saved_depth) {
        // A saved depth beyond the stack lay among the redo steps just cleared. If the model was
        // saved at depth 5, undone to 3 and then edited, no number of undos or redos leads back to
        // the saved state.
        if (*saved_depth > undo_entries.size())
            saved_depth.reset();
        else if (*saved_depth == undo_entries.size())
            may_merge = false;  // never into the step that leads away from the saved state
    }
    if (may_merge && !undo_entries.empty()) {
        auto& [newest, newest_time] = undo_entries.back();
        const double waited = time - newest_time;  // +inf after a redo, NaN never qualifies
        // force_merge lifts only the time limit; the two entries must still be compatible.
        if ((force_merge || waited <= kMergeWindow) && HistoryEntry::can_merge(newest, entry)) {
            HistoryEntry::merge(newest, entry);
            newest_time = time;
            // When an edit is taken back by hand, its step disappears. If the model was saved at
            // depth 3 and step 4 cancels out, the depth is 3 again and matches the saved one.
            if (newest.empty()) undo_entries.pop_back();
            return;
        }
    }
    undo_entries.emplace_back(std::move(entry), time);
    // Dropping the oldest step moves all depths down by one, the saved depth included. A saved
    // depth of 0 lies before the dropped step and becomes unreachable, so it is forgotten.
    while (undo_entries.size() > kHistoryCap) {
        undo_entries.pop_front();
        if (saved_depth) {
            if (*saved_depth == 0)
                saved_depth.reset();
            else
                --*saved_depth;
        }
    }
}

// Recording first makes an edit not yet recorded the step that is undone; otherwise it would be
// lost with the older step's reversal.
HistoryOutcome EditHistory::undo(Model& model, double time) {
    record(model, time);
    if (undo_entries.empty()) return std::nullopt;
    HistoryEntry entry = std::move(undo_entries.back().first);
    // Read before the pop, while the stack still describes the live model.
    const bool was_saved = at_saved_position(model);
    undo_entries.pop_back();
    return finish_step(model, std::move(entry), true, was_saved);
}

// If recording finds a new edit, it clears the redo steps, and the call then returns without a
// step.
HistoryOutcome EditHistory::redo(Model& model, double time) {
    record(model, time);
    if (redo_entries.empty()) return std::nullopt;
    HistoryEntry entry = std::move(redo_entries.back());
    const bool was_saved = at_saved_position(model);
    redo_entries.pop_back();
    return finish_step(model, std::move(entry), false, was_saved);
}

// The entry is applied to a copy that replaces the live model only when every write succeeded,
// so a refused step leaves the model, and with it the unsaved-changes state, as it was.
HistoryOutcome EditHistory::finish_step(Model& model, HistoryEntry entry, bool to_redo, bool was_saved) {
    Model work = model_clone(model);
    const Model::Edit applied = to_redo ? entry.apply_backward(work) : entry.apply_forward(work);
    if (!applied) {
        // After a refusal the remaining entries may not fit the model either, so both stacks are
        // emptied. Depth 0 then equals the empty stack's size and keeps a saved model marked as
        // saved; an unsaved one gets no saved depth at all.
        undo_entries.clear();
        redo_entries.clear();
        force_merge = false;
        saved_depth = was_saved ? std::optional<std::size_t>(0) : std::nullopt;
        snapshot = model_clone(model);
        return std::unexpected(applied.error());
    }
    std::string label = entry.label();
    // Taken before the move empties the working copy. With the snapshot at the new state, the next
    // record finds equal revisions and does not store this step as a fresh edit.
    snapshot = model_clone(work);
    model = std::move(work);
    // The same entry serves both directions, so it moves to the other stack unchanged; only undo
    // entries carry a time.
    if (to_redo)
        redo_entries.push_back(std::move(entry));
    else
        undo_entries.emplace_back(std::move(entry), -std::numeric_limits<double>::infinity());
    return label;
}

void EditHistory::reset(const Model& model) {
    undo_entries.clear();
    redo_entries.clear();
    // Depth 0 with empty stacks means that the given model counts as saved.
    saved_depth = 0;
    force_merge = false;
    snapshot = model_clone(model);
}

// Pending edits are recorded first so that they lie below the saved depth; recorded later, they
// would add a step and make the saved model look changed.
void EditHistory::mark_saved(const Model& model, double time) {
    record(model, time);
    saved_depth = undo_entries.size();
}

// Reads the stack as it stands, without recording, so an edit not yet recorded does not show in
// the label.
std::optional<std::string> EditHistory::newest_undo_label() const {
    if (undo_entries.empty()) return std::nullopt;
    return undo_entries.back().first.label();
}

std::optional<std::string> EditHistory::newest_redo_label() const {
    if (redo_entries.empty()) return std::nullopt;
    return redo_entries.back().label();
}

// The outcome has two layers: an empty optional means that there was no step to take and gives no
// message, while the inner value holds either the step's label or the model's error.
void report_history_step(Messages& messages, bool redo, const HistoryOutcome& outcome) {
    if (!outcome) return;
    if (*outcome)
        messages.add(Severity::Info, redo ? "edit-redone" : "edit-undone", {{"what", **outcome}});
    else
        messages.add(Severity::Error, redo ? "edit-redo-failed" : "edit-undo-failed",
                     {{"error", to_string(outcome->error())}});
}

}  // namespace qv::gui
