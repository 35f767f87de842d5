#pragma once
// The model's collections as flat tables for one validation run: objects found by id in
// constant time and visited in ascending id, the member lengths and the bending properties of
// each section computed once. An index holds pointers into the model it was built from and lives
// only for one run, while the model stays unchanged.
//
// First touches of fresh memory are what a run of a big model costs most, so the tables are
// small (a pointer per id, a length per member) and borrowed from the run's `Scratch`.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include "core/model/model.hpp"
#include "core/validation/validate.hpp"

namespace qv::validation::detail {

// Slots are 32-bit: a collection of 2^32 objects would not fit in memory anyway.
inline constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

// One collection by slot. With dense ids (the usual case) the slot is the id itself and unused
// ids leave empty slots; otherwise the slots hold the objects in ascending id without gaps and a
// lookup is a binary search. Either way ascending slots are ascending ids.
template <class IdT, class T>
class IdTable {
public:
    IdTable(const std::map<IdT, T>& map, std::vector<const T*>&& storage) : slots_(std::move(storage)) {
        slots_.clear();
        if (map.empty()) return;
        const std::uint64_t largest = map.rbegin()->first.value;
        dense_ = largest / 2 <= map.size() + 32;
        if (dense_) {
            slots_.assign(static_cast<std::size_t>(largest) + 1, nullptr);
            for (const auto& [id, item] : map) slots_[static_cast<std::size_t>(id.value)] = &item;
        } else {
            slots_.reserve(map.size());
            for (const auto& [id, item] : map) slots_.push_back(&item);
        }
    }

    // The storage, for the next run.
    std::vector<const T*> release() && { return std::move(slots_); }

    std::uint32_t slots() const { return static_cast<std::uint32_t>(slots_.size()); }
    // The object in a slot, or null for an empty one.
    const T* at(std::uint32_t slot) const { return slots_[slot]; }

    // The slot of the object with this id, or kNone.
    std::uint32_t find(IdT id) const {
        if (dense_)
            return id.value < slots_.size() && slots_[id.value] ? static_cast<std::uint32_t>(id.value)
                                                                : kNone;
        const auto it =
            std::lower_bound(slots_.begin(), slots_.end(), id.value,
                             [](const T* item, std::uint64_t value) { return item->id.value < value; });
        return it != slots_.end() && (*it)->id == id ? static_cast<std::uint32_t>(it - slots_.begin())
                                                     : kNone;
    }
    const T* get(IdT id) const {
        const std::uint32_t slot = find(id);
        return slot == kNone ? nullptr : slots_[slot];
    }
    bool contains(IdT id) const { return find(id) != kNone; }

    // Calls f(slot, object) for every object in ascending id.
    template <class F>
    void for_each(F&& f) const {
        // The objects lie scattered in the map's nodes: ask for a few of them ahead.
        constexpr std::uint32_t kAhead = 4;
        const std::uint32_t n = slots();
        for (std::uint32_t slot = 0; slot < n; ++slot) {
            if (slot + kAhead < n && slots_[slot + kAhead]) __builtin_prefetch(slots_[slot + kAhead]);
            if (const T* item = slots_[slot]) f(slot, *item);
        }
    }

private:
    std::vector<const T*> slots_;
    bool dense_ = true;
};

// What the passes ask of a section's shape, as its bending-plane accessors give it.
struct SectionFacts {
    double area = 0.0;
    double bending_inertia = 0.0;
    std::optional<double> shear_area;
};

// Node slots of a member's two ends, kNone for a missing node.
struct MemberEnds {
    std::uint32_t start = kNone;
    std::uint32_t end = kNone;
};

// The storage behind `Scratch`.
struct ScratchTables {
    std::vector<const Node*> nodes;
    std::vector<const Member*> members;
    std::vector<MemberEnds> ends;
    std::vector<double> lengths;
    // Working lists of the passes, by node slot and by member slot.
    std::vector<std::uint32_t> node_words_a;
    std::vector<std::uint32_t> node_words_b;
    std::vector<std::uint32_t> member_words;
};

class ModelIndex {
public:
    ModelIndex(const Model& model, ScratchTables& scratch);
    ~ModelIndex();
    ModelIndex(const ModelIndex&) = delete;
    ModelIndex& operator=(const ModelIndex&) = delete;

    const Model& model;
    ScratchTables& scratch;  // its node and member words are free for the passes
    IdTable<NodeId, Node> nodes;
    IdTable<MemberId, Member> members;
    IdTable<MaterialId, Material> materials;
    IdTable<SectionId, Section> sections;
    IdTable<MemberProfileId, MemberProfile> member_profiles;
    IdTable<LoadCaseId, LoadCase> load_cases;

    const MemberEnds& ends(std::uint32_t member_slot) const { return ends_[member_slot]; }
    // `Model::member_length` of the member in a slot when it gives a length, else NaN.
    double length(std::uint32_t member_slot) const {
        const double l = lengths_[member_slot];
        return std::isfinite(l) ? l : std::numeric_limits<double>::quiet_NaN();
    }
    // Whether both end nodes exist with finite coordinates.
    bool has_finite_ends(std::uint32_t member_slot) const { return !std::isnan(lengths_[member_slot]); }
    // The length of a member with finite ends: +inf when the hypotenuse overflows.
    double end_distance(std::uint32_t member_slot) const { return lengths_[member_slot]; }

    // `Section::area`, `bending_inertia` and `shear_area` of the section in a slot, computed on
    // first use.
    const SectionFacts& section_facts(std::uint32_t section_slot) const;
    // `Model::is_axial_bar` through the cached section properties.
    bool is_axial_bar(const Member& member) const;

private:
    std::vector<MemberEnds> ends_;
    std::vector<double> lengths_;  // NaN without finite ends, else the hypotenuse (maybe +inf)
    mutable std::vector<std::optional<SectionFacts>> section_facts_;
};

}  // namespace qv::validation::detail
