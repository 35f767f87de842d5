/*
 * Carries out the lookups and edits of the model on its id-ordered collections. The methods hand a
 * collection, its entity kind and the revision counter to shared templates, which check through
 * get() and call write() only once the edit is sure to succeed. A refused edit therefore neither
 * separates shared storage nor moves the counter. For removals the method also passes a search for
 * referrers, run in the order in which they are to be reported. Supports are keyed by their node
 * and have their own code.
 */
#include "core/model/model.hpp"

#include <limits>
#include <utility>

namespace qv {
namespace {

// Hands out a pointer into the stored map without copying the object. An unknown id gives an error
// that carries both the kind and the id.
template <class Id, class T>
Model::Lookup<T> lookup(const SharedMap<Id, T>& map, EntityKind kind, Id id) {
    const auto& stored = map.get();
    const auto it = stored.find(id);
    if (it == stored.end()) {
        return std::unexpected(ModelError::not_found({kind, id.value}));
    }
    return &it->second;
}

// Gaps are not filled: ids 1, 2 and 7 give 8. The map is ordered, so its last key is the largest
// and no scan is needed.
template <class Id, class T>
Id next_id(const SharedMap<Id, T>& map) {
    const auto& stored = map.get();
    if (stored.empty()) {
        return Id{1};
    }
    const std::uint64_t largest = stored.rbegin()->first.value;
    // At the top of the range the largest id itself is returned instead of wrapping to 0. Adding
    // an object under it then fails with AlreadyExists.
    return largest == std::numeric_limits<std::uint64_t>::max() ? Id{largest} : Id{largest + 1};
}

// The checks read the shared storage; only an edit that will succeed makes it the model's own.
template <class Id, class T>
Model::Edit add(SharedMap<Id, T>& map, EntityKind kind, T&& object, std::uint64_t& revision) {
    // Copied first, because object is moved from further down while the id is still needed as the
    // key.
    const Id id = object.id;
    if (!id.valid()) {
        return std::unexpected(ModelError::invalid_id(kind));
    }
    const auto& stored = map.get();
    // Objects mostly come in ascending id (files, generators): then the new one goes last.
    const bool last = stored.empty() || stored.rbegin()->first < id;
    // An id above the largest key cannot be taken, so the search is skipped in that case.
    if (!last && stored.contains(id)) {
        return std::unexpected(ModelError::already_exists({kind, id.value}));
    }
    // write() may give this model its own storage, so the insertion goes through the new reference
    // and not through stored, which was read before.
    auto& own = map.write();
    if (last) {
        // The hint at the end makes appending constant time on average, instead of a search
        // through the tree for each object.
        own.emplace_hint(own.end(), id, std::move(object));
    } else {
        own.emplace(id, std::move(object));
    }
    ++revision;
    return {};
}

// The object's own id selects the entry, so key and id cannot drift apart. The old value is moved
// out and handed back to the caller.
template <class Id, class T>
std::expected<T, ModelError> replace(SharedMap<Id, T>& map, EntityKind kind, T&& object,
                                     std::uint64_t& revision) {
    if (!map.get().contains(object.id)) {
        return std::unexpected(ModelError::not_found({kind, object.id.value}));
    }
    // Searched again because write() may have moved the model to storage of its own, where an
    // iterator from the earlier check would not belong.
    T& stored = map.write().find(object.id)->second;
    T previous = std::exchange(stored, std::move(object));
    ++revision;
    return previous;
}

// Removes the object after `in_use` (returning the first referrer, if any) found none.
template <class Id, class T, class InUse>
std::expected<T, ModelError> remove(SharedMap<Id, T>& map, EntityKind kind, Id id, std::uint64_t& revision,
                                    InUse&& in_use) {
    const EntityRef entity{kind, id.value};
    // Checked before the referrers, so an absent object gives NotFound even if something still
    // names it. A member may refer to node 9 without node 9 being stored.
    if (!map.get().contains(id)) {
        return std::unexpected(ModelError::not_found(entity));
    }
    if (const std::optional<EntityRef> user = in_use()) {
        return std::unexpected(ModelError::in_use(entity, *user));
    }
    auto& stored = map.write();
    const auto it = stored.find(id);
    // Moved out before the erase, which destroys the map entry.
    T removed = std::move(it->second);
    stored.erase(it);
    ++revision;
    return removed;
}

// The first stored object (ascending id) that satisfies the predicate, as a reference.
template <class Id, class T, class Pred>
std::optional<EntityRef> first_user(const SharedMap<Id, T>& map, EntityKind kind, Pred&& pred) {
    // A linear scan that stops at the first match. It reads through get(), so a search that ends
    // in a refusal leaves the storage shared.
    for (const auto& [id, object] : map.get()) {
        if (pred(object)) {
            return EntityRef{kind, id.value};
        }
    }
    return std::nullopt;
}

// The referrer search for kinds that are removed without an in-use check.
std::optional<EntityRef> none() { return std::nullopt; }

}  // namespace

// Raises the revision even when the new settings equal the old ones.
void Model::set_analysis(const AnalysisSettings& settings) {
    analysis_ = settings;
    ++revision_;
}

// ----- Lookups ---------------------------------------------------------------------------------

Model::Lookup<Node> Model::node_by_id(NodeId id) const { return lookup(nodes_, EntityKind::Node, id); }
Model::Lookup<Member> Model::member_by_id(MemberId id) const {
    return lookup(members_, EntityKind::Member, id);
}
Model::Lookup<Material> Model::material_by_id(MaterialId id) const {
    return lookup(materials_, EntityKind::Material, id);
}
Model::Lookup<Section> Model::section_by_id(SectionId id) const {
    return lookup(sections_, EntityKind::Section, id);
}
Model::Lookup<MemberProfile> Model::member_profile_by_id(MemberProfileId id) const {
    return lookup(member_profiles_, EntityKind::MemberProfile, id);
}
Model::Lookup<LoadCase> Model::load_case_by_id(LoadCaseId id) const {
    return lookup(load_cases_, EntityKind::LoadCase, id);
}
Model::Lookup<NodalLoad> Model::nodal_load_by_id(NodalLoadId id) const {
    return lookup(nodal_loads_, EntityKind::NodalLoad, id);
}
Model::Lookup<MemberLoad> Model::member_load_by_id(MemberLoadId id) const {
    return lookup(member_loads_, EntityKind::MemberLoad, id);
}
Model::Lookup<LoadCombination> Model::load_combination_by_id(LoadCombinationId id) const {
    return lookup(load_combinations_, EntityKind::LoadCombination, id);
}

// ----- New ids ---------------------------------------------------------------------------------

NodeId Model::next_node_id() const { return next_id(nodes_); }
// Asking for an id does not reserve it: two calls without an add in between return the same one.
MemberId Model::next_member_id() const { return next_id(members_); }
MaterialId Model::next_material_id() const { return next_id(materials_); }
SectionId Model::next_section_id() const { return next_id(sections_); }
MemberProfileId Model::next_member_profile_id() const { return next_id(member_profiles_); }
LoadCaseId Model::next_load_case_id() const { return next_id(load_cases_); }
NodalLoadId Model::next_nodal_load_id() const { return next_id(nodal_loads_); }
MemberLoadId Model::next_member_load_id() const { return next_id(member_loads_); }
LoadCombinationId Model::next_load_combination_id() const { return next_id(load_combinations_); }

// ----- Add -------------------------------------------------------------------------------------

Model::Edit Model::add_node(Node node) { return add(nodes_, EntityKind::Node, std::move(node), revision_); }
// The end nodes may still be missing, which lets a loader add members first. Queries such as
// member_length then report the missing node.
Model::Edit Model::add_member(Member member) {
    return add(members_, EntityKind::Member, std::move(member), revision_);
}
Model::Edit Model::add_material(Material material) {
    return add(materials_, EntityKind::Material, std::move(material), revision_);
}
Model::Edit Model::add_section(Section section) {
    return add(sections_, EntityKind::Section, std::move(section), revision_);
}
Model::Edit Model::add_member_profile(MemberProfile profile) {
    return add(member_profiles_, EntityKind::MemberProfile, std::move(profile), revision_);
}
Model::Edit Model::add_load_case(LoadCase load_case) {
    return add(load_cases_, EntityKind::LoadCase, std::move(load_case), revision_);
}
Model::Edit Model::add_nodal_load(NodalLoad load) {
    return add(nodal_loads_, EntityKind::NodalLoad, std::move(load), revision_);
}
Model::Edit Model::add_member_load(MemberLoad load) {
    return add(member_loads_, EntityKind::MemberLoad, std::move(load), revision_);
}
Model::Edit Model::add_load_combination(LoadCombination combination) {
    return add(load_combinations_, EntityKind::LoadCombination, std::move(combination), revision_);
}

// ----- Replace ---------------------------------------------------------------------------------

std::expected<Node, ModelError> Model::replace_node(Node node) {
    return replace(nodes_, EntityKind::Node, std::move(node), revision_);
}
// Accepts changed end nodes as they are. merge_members uses this to stretch the first member to
// the outer node in one step, under the same id.
std::expected<Member, ModelError> Model::replace_member(Member member) {
    return replace(members_, EntityKind::Member, std::move(member), revision_);
}
std::expected<Material, ModelError> Model::replace_material(Material material) {
    return replace(materials_, EntityKind::Material, std::move(material), revision_);
}
std::expected<Section, ModelError> Model::replace_section(Section section) {
    return replace(sections_, EntityKind::Section, std::move(section), revision_);
}

std::expected<MemberProfile, ModelError> Model::replace_member_profile(MemberProfile profile) {
    // These ids are copied before the profile is moved into the map, since they are needed
    // afterwards to update the members.
    const MemberProfileId id = profile.id;
    const SectionId section = profile.section_id;
    const MaterialId material = profile.material_id;
    auto previous = replace(member_profiles_, EntityKind::MemberProfile, std::move(profile), revision_);
    const auto uses_profile = [&](const Member& member) { return member.profile_id == id; };
    // The read-only search comes first, so the member storage is separated only when some member
    // uses the profile. When the profile was not found, previous holds an error and the members
    // stay as they are.
    if (previous && first_user(members_, EntityKind::Member, uses_profile)) {
        // Writes the fields directly instead of calling replace_member, which would raise the
        // revision once per member. If profile 3 changes from section 5 to section 8, each member
        // with profile_id 3 gets section 8 and the profile's material. Member ids are untouched,
        // so the keys stay right.
        for (auto& [member_id, member] : members_.write()) {
            if (uses_profile(member)) {
                member.section_id = section;
                member.material_id = material;
            }
        }
    }
    return previous;
}

std::expected<LoadCase, ModelError> Model::replace_load_case(LoadCase load_case) {
    return replace(load_cases_, EntityKind::LoadCase, std::move(load_case), revision_);
}
std::expected<NodalLoad, ModelError> Model::replace_nodal_load(NodalLoad load) {
    return replace(nodal_loads_, EntityKind::NodalLoad, std::move(load), revision_);
}
// The load may name another member than before. merge_members moves loads this way, so they keep
// their ids.
std::expected<MemberLoad, ModelError> Model::replace_member_load(MemberLoad load) {
    return replace(member_loads_, EntityKind::MemberLoad, std::move(load), revision_);
}
std::expected<LoadCombination, ModelError> Model::replace_load_combination(LoadCombination combination) {
    return replace(load_combinations_, EntityKind::LoadCombination, std::move(combination), revision_);
}

// ----- Remove ----------------------------------------------------------------------------------

std::expected<Node, ModelError> Model::remove_node(NodeId id) {
    // The return type is spelled out because the branches return both an optional and a plain
    // EntityRef, from which no single type could be deduced.
    return remove(nodes_, EntityKind::Node, id, revision_, [&]() -> std::optional<EntityRef> {
        if (auto user = first_user(members_, EntityKind::Member,
                                   [&](const Member& m) { return m.start_node == id || m.end_node == id; })) {
            return user;
        }
        // Supports are keyed by node id, so a direct search replaces the scan used for the other
        // users.
        if (supports_.get().contains(id)) {
            return EntityRef::support(id);
        }
        if (auto user = first_user(nodal_loads_, EntityKind::NodalLoad,
                                   [&](const NodalLoad& l) { return l.node_id == id; })) {
            return user;
        }
        // Tests whether the node has an entry, not its value, so a prescribed displacement of zero
        // also keeps the node.
        return first_user(load_cases_, EntityKind::LoadCase,
                          [&](const LoadCase& c) { return c.support_displacements.contains(id); });
    });
}

std::expected<Member, ModelError> Model::remove_member(MemberId id) {
    // Loads are not removed along with the member. The caller deletes them or moves them to
    // another member first, as merge_members does.
    return remove(members_, EntityKind::Member, id, revision_, [&] {
        return first_user(member_loads_, EntityKind::MemberLoad,
                          [&](const MemberLoad& l) { return l.member_id == id; });
    });
}

std::expected<Material, ModelError> Model::remove_material(MaterialId id) {
    return remove(materials_, EntityKind::Material, id, revision_, [&]() -> std::optional<EntityRef> {
        if (auto user = first_user(members_, EntityKind::Member,
                                   [&](const Member& m) { return m.material_id == id; })) {
            return user;
        }
        if (auto user = first_user(member_profiles_, EntityKind::MemberProfile,
                                   [&](const MemberProfile& p) { return p.material_id == id; })) {
            return user;
        }
        // Among section shapes only a built-up one is searched for materials, part by part. For
        // another shape get_if returns null and the section does not count as a user; neither does
        // a built-up section without parts.
        return first_user(sections_, EntityKind::Section, [&](const Section& s) {
            const auto* built_up = std::get_if<shape::BuiltUp>(&s.shape);
            if (built_up == nullptr) {
                return false;
            }
            for (const SectionPart& part : built_up->parts) {
                if (part.material_id == id) {
                    return true;
                }
            }
            return false;
        });
    });
}

std::expected<Section, ModelError> Model::remove_section(SectionId id) {
    // Members are searched before profiles, so a section used by member 4 and profile 2 is
    // reported as in use by member 4.
    return remove(sections_, EntityKind::Section, id, revision_, [&]() -> std::optional<EntityRef> {
        if (auto user = first_user(members_, EntityKind::Member,
                                   [&](const Member& m) { return m.section_id == id; })) {
            return user;
        }
        return first_user(member_profiles_, EntityKind::MemberProfile,
                          [&](const MemberProfile& p) { return p.section_id == id; });
    });
}

std::expected<MemberProfile, ModelError> Model::remove_member_profile(MemberProfileId id) {
    // Members assigned from the profile must get another profile_id first; removing the profile
    // does not clear theirs.
    return remove(member_profiles_, EntityKind::MemberProfile, id, revision_, [&] {
        return first_user(members_, EntityKind::Member, [&](const Member& m) { return m.profile_id == id; });
    });
}

std::expected<LoadCase, ModelError> Model::remove_load_case(LoadCaseId id) {
    return remove(load_cases_, EntityKind::LoadCase, id, revision_, [&]() -> std::optional<EntityRef> {
        if (auto user = first_user(nodal_loads_, EntityKind::NodalLoad,
                                   [&](const NodalLoad& l) { return l.load_case_id == id; })) {
            return user;
        }
        if (auto user = first_user(member_loads_, EntityKind::MemberLoad,
                                   [&](const MemberLoad& l) { return l.load_case_id == id; })) {
            return user;
        }
        // Combinations are asked last, so they are named only when no nodal or member load belongs
        // to the case. The support displacements stored inside the case do not block it and leave
        // together with it.
        return first_user(load_combinations_, EntityKind::LoadCombination,
                          [&](const LoadCombination& c) { return c.includes_case(id); });
    });
}

std::expected<NodalLoad, ModelError> Model::remove_nodal_load(NodalLoadId id) {
    // With no referrer search, the only possible failure is an unknown id.
    return remove(nodal_loads_, EntityKind::NodalLoad, id, revision_, none);
}
std::expected<MemberLoad, ModelError> Model::remove_member_load(MemberLoadId id) {
    return remove(member_loads_, EntityKind::MemberLoad, id, revision_, none);
}
std::expected<LoadCombination, ModelError> Model::remove_load_combination(LoadCombinationId id) {
    return remove(load_combinations_, EntityKind::LoadCombination, id, revision_, none);
}

// ----- Supports --------------------------------------------------------------------------------

std::optional<Support> Model::support_at(NodeId node) const {
    // Unlike the lookups by id, this returns a copy, which stays usable after later edits. A node
    // without a support gives an empty optional, not an error.
    const auto& stored = supports_.get();
    const auto it = stored.find(node);
    if (it == stored.end()) {
        return std::nullopt;
    }
    return it->second;
}

std::optional<Support> Model::set_support(NodeId node, const Support& support) {
    std::optional<Support> previous;
    // try_emplace leaves an existing entry alone and points to it, so one search serves both
    // cases: a new support is stored at once, an existing one is exchanged below and returned.
    auto [it, inserted] = supports_.write().try_emplace(node, support);
    if (!inserted) {
        previous = std::exchange(it->second, support);
    }
    ++revision_;
    return previous;
}

std::expected<Support, ModelError> Model::remove_support(NodeId node) {
    // Checked on the shared storage, so a failed call neither copies the collection nor touches
    // the revision.
    if (!supports_.get().contains(node)) {
        return std::unexpected(ModelError::not_found(EntityRef::support(node)));
    }
    auto& stored = supports_.write();
    const auto it = stored.find(node);
    // Taken before the erase, which makes the iterator invalid.
    Support removed = it->second;
    stored.erase(it);
    ++revision_;
    return removed;
}

}  // namespace qv
