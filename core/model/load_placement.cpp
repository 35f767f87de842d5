/*
 * Cuts a member load into pieces for equal parts, tests whether it fits a length, lists its
 * numbers by name and converts it to global axes. Each operation picks its path from the
 * alternative held by the load's variant and keeps nothing between calls. Cutting does not test
 * the fit: spans are clipped to the parts and point positions are clamped into one, so a caller
 * that must reject outside positions has to ask fits_on first.
 */
#include "core/model/load_placement.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

namespace qv {
namespace {

constexpr double kTol = member_load::kPositionTolerance;

// Comparisons leave NaN in place, as the position rules expect.
double clamp(double value, double lo, double hi) {
    if (value < lo) {
        return lo;
    }
    if (value > hi) {
        return hi;
    }
    return value;
}

// floor(value) as an index: negative or NaN gives 0, too large gives the largest index.
std::size_t saturating_index(double value) {
    const double floored = std::floor(value);
    // The negated test also catches NaN, which fails every comparison. Converting NaN or a
    // negative whole number to an unsigned integer would be undefined behaviour.
    if (!(floored > 0.0)) {
        return 0;
    }
    // The largest 64-bit integer has no exact double, so the limit is the first value that no
    // longer fits and the test uses >=.
    constexpr double kLimit = 18446744073709551616.0;  // 2^64
    if (floored >= kLimit) {
        return std::numeric_limits<std::size_t>::max();
    }
    return static_cast<std::size_t>(static_cast<std::uint64_t>(floored));
}

// Part of a point load at `position`, and its position on that part.
std::pair<std::size_t, double> point_part(double position, std::size_t parts, double part_length) {
    // With 4 parts of 2.5 m, a load at 5 m gives floor(2.0000000004) = 2, the later part. A load
    // at the member's end, 10 m, gives 4, which is lowered to the last part, 3. The subtraction
    // needs parts to be at least 1.
    const std::size_t k = std::min(saturating_index((position + kTol) / part_length), parts - 1);
    // The tolerance can pick a part that starts just after the position. The offset is then
    // slightly negative, and the clamp makes it 0.
    const double local = clamp(position - static_cast<double>(k) * part_length, 0.0, part_length);
    return {k, local};
}

// Turns local components into global ones for a member whose direction is (c, s): local (1, 0)
// becomes (c, s), and local (0, 1) becomes (-s, c).
Vec2 rotate(double c, double s, double x, double y) { return {c * x - s * y, s * x + c * y}; }

Vec2 distributed_to_global(LoadCoordinateSystem system, double c, double s, double qx, double qy) {
    switch (system) {
        case LoadCoordinateSystem::Local: return rotate(c, s, qx, qy);
        case LoadCoordinateSystem::Global: return {qx, qy};
        // A projected intensity counts per metre of the member's projection, so qx scales with the
        // vertical share and qy with the horizontal one. With c = 0.8 and s = 0.6, qy = -1000
        // becomes -800 per metre of member. The absolute values keep the load's sign when start
        // and end nodes are swapped.
        case LoadCoordinateSystem::GlobalProjected: return {qx * std::abs(s), qy * std::abs(c)};
    }
    return {qx, qy};
}

}  // namespace

namespace member_load {

std::vector<PartLoad> restrict_to_part(const MemberLoadKind& kind, std::size_t parts, double part_length) {
    std::vector<PartLoad> pieces;
    // Without this return, point_part would compute parts - 1 from 0 and wrap to a huge index.
    if (parts == 0) {
        return pieces;
    }
    const auto overlap = [&](std::size_t i, double start, double end) {
        const double a = static_cast<double>(i) * part_length;
        // The result is still measured from the member's start. For a part outside the load the
        // end comes out before the start, and the callers skip such a part by its negative length.
        return std::pair{std::fmax(start, a), std::fmin(end, a + part_length)};
    };

    if (std::holds_alternative<Uniform>(kind) || std::holds_alternative<Thermal>(kind)) {
        pieces.reserve(parts);
        for (std::size_t i = 0; i < parts; ++i) {
            pieces.push_back({i, kind});
        }
    } else if (const auto* load = std::get_if<PartialUniform>(&kind)) {
        for (std::size_t i = 0; i < parts; ++i) {
            const auto [s, e] = overlap(i, load->start, load->end);
            // For a load from 1 to 4 m on parts of 2.5 m, part 0 keeps 1 to 2.5 and part 1 keeps
            // 2.5 to 4, stored as 0 to 1.5. Part 2 would run from 5 to 4 and is skipped.
            if (!(e - s > kTol)) {
                continue;
            }
            const double a = static_cast<double>(i) * part_length;
            // A piece that fills its part to within the tolerance at both ends becomes a plain
            // Uniform, with no positions left to carry.
            if (std::abs(s - a) <= kTol && std::abs(e - a - part_length) <= kTol) {
                pieces.push_back({i, Uniform{load->qx, load->qy}});
            } else {
                pieces.push_back({i, PartialUniform{s - a, e - a, load->qx, load->qy}});
            }
        }
    } else if (const auto* load = std::get_if<LinearlyVarying>(&kind)) {
        const double length = load->end - load->start;
        // Interpolates at x, measured from the member's start, so neighbouring pieces meet at the
        // same intensity. A load rising from 0 at 0 m to 800 at 4 m gives 500 at 2.5 m, both as
        // the end of part 0 and as the start of part 1. It is called only for pieces longer than
        // the tolerance, so length is not zero then.
        const auto at = [&](double x, double q_start, double q_end) {
            return q_start + (x - load->start) * (q_end - q_start) / length;
        };
        for (std::size_t i = 0; i < parts; ++i) {
            const auto [s, e] = overlap(i, load->start, load->end);
            if (!(e - s > kTol)) {
                continue;
            }
            const double a = static_cast<double>(i) * part_length;
            pieces.push_back(
                {i, LinearlyVarying{s - a, e - a, at(s, load->qx_start, load->qx_end),
                                    at(s, load->qy_start, load->qy_end), at(e, load->qx_start, load->qx_end),
                                    at(e, load->qy_start, load->qy_end)}});
        }
    } else if (const auto* load = std::get_if<ConcentratedForce>(&kind)) {
        const auto [k, local] = point_part(load->position, parts, part_length);
        pieces.push_back({k, ConcentratedForce{local, load->fx, load->fy}});
    } else if (const auto* load = std::get_if<ConcentratedMoment>(&kind)) {
        const auto [k, local] = point_part(load->position, parts, part_length);
        pieces.push_back({k, ConcentratedMoment{local, load->mz}});
    }
    return pieces;
}

bool fits_on(const MemberLoadKind& kind, double length) {
    const auto point_fits = [&](double position) { return position >= -kTol && position <= length + kTol; };
    const auto span_fits = [&](double start, double end) {
        // Written as a negated conjunction so that a NaN bound fails the test.
        if (!(start >= -kTol && end <= length + kTol && end >= -kTol && start <= length + kTol)) {
            return false;
        }
        // Measures only what lies on the member. A reversed span gives a negative difference and
        // is refused too.
        return clamp(end, 0.0, length) - clamp(start, 0.0, length) > kTol;
    };
    return std::visit(
        [&](const auto& load) {
            using T = std::decay_t<decltype(load)>;
            if constexpr (std::is_same_v<T, Uniform> || std::is_same_v<T, Thermal>) {
                return true;
            } else if constexpr (std::is_same_v<T, ConcentratedForce> ||
                                 std::is_same_v<T, ConcentratedMoment>) {
                return point_fits(load.position);
            } else {
                // Both remaining kinds have start and end, so they share this branch. A new kind
                // without these fields would fail to compile here.
                return span_fits(load.start, load.end);
            }
        },
        kind);
}

// The names are views of string literals, so they stay valid after the load is gone.
std::vector<Component> components(const MemberLoadKind& kind) {
    struct Visitor {
        std::vector<Component> operator()(const Uniform& l) const { return {{"qx", l.qx}, {"qy", l.qy}}; }
        std::vector<Component> operator()(const PartialUniform& l) const {
            return {{"start", l.start}, {"end", l.end}, {"qx", l.qx}, {"qy", l.qy}};
        }
        std::vector<Component> operator()(const LinearlyVarying& l) const {
            return {{"start", l.start},       {"end", l.end},       {"qx_start", l.qx_start},
                    {"qy_start", l.qy_start}, {"qx_end", l.qx_end}, {"qy_end", l.qy_end}};
        }
        std::vector<Component> operator()(const ConcentratedForce& l) const {
            return {{"position", l.position}, {"fx", l.fx}, {"fy", l.fy}};
        }
        std::vector<Component> operator()(const Thermal& l) const {
            return {{"delta_t_uniform", l.delta_t_uniform}, {"delta_t_gradient", l.delta_t_gradient}};
        }
        std::vector<Component> operator()(const ConcentratedMoment& l) const {
            return {{"position", l.position}, {"mz", l.mz}};
        }
    };
    return std::visit(Visitor{}, kind);
}

}  // namespace member_load

// Divides positions by length to get fractions, so length must not be zero for loads that have
// positions. The pair c and s is the cosine and sine of the member's direction and is used as
// given, without normalizing.
GlobalMemberLoad MemberLoad::to_global(double length, double c, double s) const {
    using namespace global_member_load;
    struct Visitor {
        LoadCoordinateSystem system;
        double length, c, s;

        GlobalMemberLoad operator()(const member_load::Uniform& l) const {
            const Vec2 q = distributed_to_global(system, c, s, l.qx, l.qy);
            return Distributed{0.0, 1.0, q, q};
        }
        GlobalMemberLoad operator()(const member_load::PartialUniform& l) const {
            const Vec2 q = distributed_to_global(system, c, s, l.qx, l.qy);
            return Distributed{l.start / length, l.end / length, q, q};
        }
        GlobalMemberLoad operator()(const member_load::LinearlyVarying& l) const {
            return Distributed{l.start / length, l.end / length,
                               distributed_to_global(system, c, s, l.qx_start, l.qy_start),
                               distributed_to_global(system, c, s, l.qx_end, l.qy_end)};
        }
        GlobalMemberLoad operator()(const member_load::ConcentratedForce& l) const {
            // A point force has no length to project, so GlobalProjected is treated as Global
            // here.
            const Vec2 f =
                system == LoadCoordinateSystem::Local ? rotate(c, s, l.fx, l.fy) : Vec2{l.fx, l.fy};
            return Force{l.position / length, f};
        }
        GlobalMemberLoad operator()(const member_load::Thermal& l) const {
            return Thermal{l.delta_t_uniform, l.delta_t_gradient};
        }
        GlobalMemberLoad operator()(const member_load::ConcentratedMoment& l) const {
            // The moment acts about the axis normal to the plane, so turning the member within the
            // plane leaves mz unchanged.
            return Moment{l.position / length, l.mz};
        }
    };
    return std::visit(Visitor{coordinate_system, length, c, s}, kind);
}

}  // namespace qv
