#pragma once
// One analysis element per member: a truss or a frame element with its end degrees of freedom.

#include <array>
#include <expected>
#include <span>
#include <type_traits>
#include <variant>

#include "core/model/ids.hpp"
#include "fem/dof.hpp"
#include "fem/elements/frame.hpp"
#include "fem/elements/truss.hpp"

namespace qv {

struct DofMap;
class StiffnessSink;

struct ElementData {
    struct Truss {
        std::array<DofRef, 4> dofs;  // start Ux, start Uy, end Ux, end Uy
        MemberId member;
        TrussElement element;
        friend bool operator==(const Truss&, const Truss&) = default;
    };
    struct Frame {
        std::array<DofRef, 6> dofs;  // start Ux, Uy, Rz, end Ux, Uy, Rz
        MemberId member;
        FrameElement element;
        friend bool operator==(const Frame&, const Frame&) = default;
    };

    using Detail = std::variant<Truss, Frame>;
    Detail detail;

    template <class T>
    requires std::is_constructible_v<Detail, T> ElementData(T d) : detail(std::move(d)) {}

    template <class T>
    const T* get_if() const {
        return std::get_if<T>(&detail);
    }
    template <class T>
    T* get_if() {
        return std::get_if<T>(&detail);
    }
    template <class T>
    bool is() const {
        return std::holds_alternative<T>(detail);
    }

    MemberId member() const;
    double length() const;  // m
    double cos() const;     // direction cosines of local x
    double sin() const;

    // Sends every element's global stiffness to the sink, element after element, row by row in
    // local order: truss 4 × 4, frame the condensed 6 × 6 without the Rz of moment-released ends.
    // Fails with DofMissing for the first end degree of freedom the map does not hold.
    static std::expected<void, FemError> assemble_stiffness(std::span<const ElementData> elements,
                                                            const DofMap& map, StiffnessSink& sink);

    friend bool operator==(const ElementData&, const ElementData&) = default;
};

inline MemberId ElementData::member() const {
    return std::visit([](const auto& e) { return e.member; }, detail);
}
inline double ElementData::length() const {
    return std::visit([](const auto& e) { return e.element.length; }, detail);
}
inline double ElementData::cos() const {
    return std::visit([](const auto& e) { return e.element.cos; }, detail);
}
inline double ElementData::sin() const {
    return std::visit([](const auto& e) { return e.element.sin; }, detail);
}

}  // namespace qv
