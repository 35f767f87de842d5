#pragma once
// Member loads and self-weight of one load case as load pieces in member axes, and their
// equivalent nodal loads.

#include <expected>
#include <map>
#include <span>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/model/ids.hpp"
#include "fem/errors.hpp"
#include "fem/member_loads.hpp"

namespace qv {

class Model;
struct DofMap;
struct ElementData;

struct ElementLoadSource {
    struct MemberLoad {
        MemberLoadId id;
        friend bool operator==(const MemberLoad&, const MemberLoad&) = default;
    };
    struct SelfWeight {
        friend bool operator==(const SelfWeight&, const SelfWeight&) = default;
    };

    using Detail = std::variant<MemberLoad, SelfWeight>;
    Detail detail;

    template <class T>
    requires std::is_constructible_v<Detail, T> ElementLoadSource(T d) : detail(std::move(d)) {}

    template <class T>
    const T* get_if() const {
        return std::get_if<T>(&detail);
    }

    friend bool operator==(const ElementLoadSource&, const ElementLoadSource&) = default;
};

// One load piece of one element, in member axes.
struct ElementLoad {
    ElementLoadSource source;
    LoadPiece piece;
    MemberId member;
    friend bool operator==(const ElementLoad&, const ElementLoad&) = default;
};

namespace element_loads {

// The member loads of the case in ascending load id, then (with self-weight) one record per
// element in list order. Positions within 1e-9 m outside the member are clamped onto it.
std::expected<std::vector<ElementLoad>, FemError> case_loads(const Model& model, LoadCaseId load_case,
                                                             std::span<const ElementData> elements);

GroupedElementLoads group_by_member(std::span<const ElementLoad> loads);

// Adds the negated fixed-end forces of every loaded element, in global axes, into F (one entry
// per dof of the map). Released end moments add nothing. On error F may hold the loads of
// earlier elements; callers drop it.
std::expected<void, FemError> add_equivalent_nodal_loads(std::span<double> f,
                                                         std::span<const ElementData> elements,
                                                         std::span<const ElementLoad> loads,
                                                         const DofMap& map);

// The element of the member (the list is in ascending member id), or null.
const ElementData* find_element(std::span<const ElementData> elements, MemberId member);

}  // namespace element_loads
}  // namespace qv
