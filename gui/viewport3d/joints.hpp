#pragma once
// Joint trimming: how far, and at which slant, each member end face of the 3D view is set back
// from its node so that the solids meeting there join cleanly. Drawing only.

#include "core/model/ids.hpp"
#include "gui/viewport3d/vec3.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace qv::viewport3d {

enum class JointStyle : std::uint8_t {
    Overlap = 0,  // square ends at the node; the solids run through each other
    Miter = 1,    // every corner cut on the line halving the angle between the members
    Auto = 2,     // members stop at the face of a member running through; corners mitered
};

// At lateral coordinate y the end face lies a + b·y from the node, measured along the member
// into it (negative values reach beyond the node). y runs along the left normal of the
// member's start-to-end direction, at either end.
struct JointCut {
    double a = 0.0;  // m
    double b = 0.0;  // m per m
};

struct MemberEnd {
    MemberId member;
    NodeId node;         // the node at this end
    Vec2 direction;      // unit, the member's start-to-end sense
    double y_min = 0.0;  // lateral extent of the section, m, profile scale applied
    double y_max = 0.0;
    double length = 0.0;  // chord of the member's path, m
    bool at_start = false;
};

struct EndCuts {
    std::optional<JointCut> cut_a;
    std::optional<JointCut> cut_b;  // where both are present the larger set-back wins
};

namespace joints {

// Set-back of a face with these cuts at lateral coordinate y: the present cut, or the larger
// of both (a NaN value of cut_b ignored); 0 with none.
double setback(const std::optional<JointCut>& cut_a, const std::optional<JointCut>& cut_b, double y);

// One entry per end, index for index. Ends are grouped by node; `joint_through` may name, per
// node, the member drawn running through that joint (honoured in Auto and Miter). A cut that
// cannot be made, or that reaches beyond 45 % of the member's length, is left out.
std::vector<EndCuts> trim_members(const std::vector<MemberEnd>& ends, JointStyle style,
                                  const std::map<NodeId, MemberId>& joint_through);

}  // namespace joints
}  // namespace qv::viewport3d
