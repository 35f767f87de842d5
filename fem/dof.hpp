#pragma once
// Nodal degrees of freedom of the plane structure and references to them.

#include "core/model/ids.hpp"

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// The kind of a nodal degree of freedom, in global axes.
enum class Dof : std::uint8_t {
    Ux = 0,  // translation along global x
    Uy = 1,  // translation along global y
    Rz = 2,  // rotation about z, counter-clockwise positive
};

// "Ux", "Uy" or "Rz".
std::string_view to_string(Dof dof);

// One degree of freedom of the structure. Orders by node id, then by dof.
struct DofRef {
    NodeId node;
    Dof dof = Dof::Ux;

    friend constexpr auto operator<=>(const DofRef&, const DofRef&) = default;
};

// "{dof} of node {id}", for example "Rz of node 4".
std::string to_string(const DofRef& ref);

}  // namespace qv
