#include "gui/viewport3d/joints.hpp"

#include <algorithm>
#include <cmath>

namespace qv::viewport3d::joints {
namespace {

constexpr double kStraight = -0.999;  // u_i · u_j below this: the two ends continue each other
constexpr double kMinSine = 0.1;      // about 5.7°: flatter ends are not face-cut
constexpr double kMinCosine = 1e-6;
constexpr double kMaxReach = 0.45;  // share of the member length a cut may reach

Vec2 rot_plus(Vec2 v) { return {-v.y, v.x}; }
Vec2 rot_minus(Vec2 v) { return {v.y, -v.x}; }

// Points from the node into the member.
Vec2 outward(const MemberEnd& e) { return e.at_start ? e.direction : -e.direction; }
// Left normal of the start-to-end direction, at either end: the section's height axis.
Vec2 lateral(const MemberEnd& e) { return rot_plus(e.direction); }

// Distance from e's axis to the side of its section that faces w.
double face_offset(const MemberEnd& e, Vec2 w) { return dot(lateral(e), w) >= 0.0 ? e.y_max : -e.y_min; }

// The face of q on the line parallel to the through line (of p, and r on its far side) at the
// distance of the through member's face.
std::optional<JointCut> face_cut(const MemberEnd& q, const MemberEnd& p, const MemberEnd& r) {
    const Vec2 up = outward(p);
    const Vec2 uq = outward(q);
    const Vec2 w = cross(up, uq) >= 0.0 ? rot_plus(up) : rot_minus(up);
    const double t = dot(uq, w);
    if (!(t >= kMinSine)) return std::nullopt;  // also NaN
    const double fp = face_offset(p, w);
    const double base = (fp >= 0.0 || std::isnan(fp)) ? fp : 0.0;  // NaN propagates
    const double fr = face_offset(r, w);
    const double face = fr > base ? fr : base;  // a NaN fr is ignored
    if (!(t > kMinCosine)) return std::nullopt;
    return JointCut{face / t, -dot(lateral(q), w) / t};
}

// The face of e on the line through the node halving the angle to neighbour m.
std::optional<JointCut> miter_cut(const MemberEnd& e, const MemberEnd& m) {
    const Vec2 d = outward(e) - outward(m);
    const double len = length(d);
    if (len < 1e-9) return std::nullopt;
    const Vec2 w = (1.0 / len) * d;
    const double t = dot(outward(e), w);
    if (!(t > kMinCosine)) return std::nullopt;
    return JointCut{0.0, -dot(lateral(e), w) / t};
}

// Drops both cuts when the face would reach beyond the allowed share of the member length at
// either side of its section, or is not finite there.
EndCuts validated(const MemberEnd& e, EndCuts cuts) {
    if (!cuts.cut_a && !cuts.cut_b) return cuts;
    const double limit = kMaxReach * e.length;
    for (const double y : {e.y_min, e.y_max}) {
        const double s = setback(cuts.cut_a, cuts.cut_b, y);
        if (!std::isfinite(s) || std::abs(s) > limit) return {};
    }
    return cuts;
}

void trim_with_designated(const std::vector<MemberEnd>& ends, const std::vector<std::size_t>& at,
                          std::size_t through, std::vector<EndCuts>& out) {
    const MemberEnd& t = ends[through];
    const Vec2 ut = outward(t);
    double acc = 0.0;
    for (const std::size_t o : at) {
        if (o == through) continue;
        const MemberEnd& e = ends[o];
        if (!(dot(outward(e), ut) < kStraight)) {
            out[o] = validated(e, {face_cut(e, t, t), std::nullopt});
        }
        // How far the corners of o's cut end lie beyond the through member's end.
        for (const double y : {e.y_min, e.y_max}) {
            const double s = setback(out[o].cut_a, out[o].cut_b, y);
            const double reach = -(s * dot(outward(e), ut) + y * dot(lateral(e), ut));
            if (reach > acc) acc = reach;  // NaN ignored
        }
    }
    out[through] = validated(t, {JointCut{-acc, 0.0}, std::nullopt});
}

void trim_by_mode(const std::vector<MemberEnd>& ends, const std::vector<std::size_t>& at, JointStyle style,
                  std::vector<EndCuts>& out) {
    if (style == JointStyle::Auto) {
        for (std::size_t i = 0; i < at.size(); ++i) {
            for (std::size_t j = i + 1; j < at.size(); ++j) {
                if (dot(outward(ends[at[i]]), outward(ends[at[j]])) < kStraight) {
                    // A straight pair meets square; every other end stops at its faces.
                    for (const std::size_t e : at) {
                        if (e == at[i] || e == at[j]) continue;
                        out[e] = validated(ends[e], {face_cut(ends[e], ends[at[i]], ends[at[j]]), {}});
                    }
                    return;
                }
            }
        }
    }
    std::vector<std::size_t> sorted = at;
    const auto angle = [&](std::size_t e) {
        const Vec2 u = outward(ends[e]);
        return std::atan2(u.y, u.x);
    };
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](std::size_t x, std::size_t y) { return total_order_less(angle(x), angle(y)); });
    const std::size_t h = sorted.size();
    for (std::size_t k = 0; k < h; ++k) {
        const MemberEnd& e = ends[sorted[k]];
        EndCuts cuts{miter_cut(e, ends[sorted[(k + 1) % h]]), std::nullopt};
        if (h != 2) cuts.cut_b = miter_cut(e, ends[sorted[(k + h - 1) % h]]);
        out[sorted[k]] = validated(e, cuts);
    }
}

}  // namespace

double setback(const std::optional<JointCut>& cut_a, const std::optional<JointCut>& cut_b, double y) {
    if (cut_a && cut_b) {
        const double va = cut_a->a + cut_a->b * y;
        const double vb = cut_b->a + cut_b->b * y;
        return vb > va ? vb : va;  // a NaN vb is ignored
    }
    if (cut_a) return cut_a->a + cut_a->b * y;
    if (cut_b) return cut_b->a + cut_b->b * y;
    return 0.0;
}

std::vector<EndCuts> trim_members(const std::vector<MemberEnd>& ends, JointStyle style,
                                  const std::map<NodeId, MemberId>& joint_through) {
    std::vector<EndCuts> out(ends.size());
    if (style == JointStyle::Overlap) return out;

    std::map<NodeId, std::vector<std::size_t>> by_node;
    for (std::size_t i = 0; i < ends.size(); ++i) by_node[ends[i].node].push_back(i);

    for (const auto& [node, at] : by_node) {
        if (at.size() < 2) continue;
        std::optional<std::size_t> through;
        if (const auto it = joint_through.find(node); it != joint_through.end()) {
            const auto found = std::find_if(at.begin(), at.end(),
                                            [&](std::size_t e) { return ends[e].member == it->second; });
            if (found != at.end()) through = *found;
        }
        if (through) {
            trim_with_designated(ends, at, *through, out);
        } else {
            trim_by_mode(ends, at, style, out);
        }
    }
    return out;
}

}  // namespace qv::viewport3d::joints
