#pragma once
// Where a member load sits on its member and how it reads elsewhere. Positions are in m from the
// start node; positions compare with an absolute tolerance of 1e-9 m. All functions are pure.

#include "core/model/entities.hpp"

#include <cstddef>
#include <string_view>
#include <variant>
#include <vector>

namespace qv {

// The drawing form of a member load: positions as fractions of the member length, components in
// global axes. The alternatives of GlobalMemberLoad keep this order.
namespace global_member_load {

struct Distributed {
    double start_fraction = 0.0;
    double end_fraction = 0.0;
    Vec2 start_intensity;  // N/m, global
    Vec2 end_intensity;    // N/m, global
    friend bool operator==(const Distributed&, const Distributed&) = default;
};

struct Force {
    double position_fraction = 0.0;
    Vec2 force;  // N, global
    friend bool operator==(const Force&, const Force&) = default;
};

struct Thermal {
    double delta_t_uniform = 0.0;   // K
    double delta_t_gradient = 0.0;  // K
    friend bool operator==(const Thermal&, const Thermal&) = default;
};

struct Moment {
    double position_fraction = 0.0;
    double mz = 0.0;  // N·m
    friend bool operator==(const Moment&, const Moment&) = default;
};

}  // namespace global_member_load

struct GlobalMemberLoad : std::variant<global_member_load::Distributed, global_member_load::Force,
                                       global_member_load::Thermal, global_member_load::Moment> {
    using variant::variant;
};

namespace member_load {

inline constexpr double kPositionTolerance = 1e-9;  // m

// The share of a load on one of n equal parts, positions measured from the part's start.
struct PartLoad {
    std::size_t part = 0;
    MemberLoadKind kind;
    friend bool operator==(const PartLoad&, const PartLoad&) = default;
};

// The pieces of the load on n equal parts of length part_length, in ascending part order and at
// most one per part. Uniform and thermal loads go to every part; a point load goes to exactly
// one part (a load at or within the tolerance before a boundary to the later part); distributed
// pieces shorter than the tolerance are dropped. Precondition: parts ≥ 1, part_length ≥ 0.
std::vector<PartLoad> restrict_to_part(const MemberLoadKind& kind, std::size_t parts, double part_length);

// Whether the load's positions lie on a member of the given length (within the tolerance; a
// distributed load must also cover more than the tolerance). NaN positions never fit.
// Precondition: length ≥ 0.
bool fits_on(const MemberLoadKind& kind, double length);

struct Component {
    std::string_view name;  // the file key, e.g. "qx_start"
    double value = 0.0;
    friend bool operator==(const Component&, const Component&) = default;
};

// The named numeric fields of the load, in field order.
std::vector<Component> components(const MemberLoadKind& kind);

}  // namespace member_load
}  // namespace qv
