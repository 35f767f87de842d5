#include "analysis/buckling.hpp"

#include "analysis/deflection.hpp"
#include "core/model/model.hpp"
#include "fem/static_problem.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace qv::buckling {
namespace {

// Elements come in ascending member id, one per member.
const ElementData* element_of(const StaticProblem& problem, MemberId member) {
    const auto& elements = problem.elements();
    const auto it = std::lower_bound(elements.begin(), elements.end(), member,
                                     [](const ElementData& e, MemberId id) { return e.member() < id; });
    if (it != elements.end() && it->member() == member) {
        return &*it;
    }
    // Not sorted after all: fall back to a scan rather than miss the element.
    const auto found = std::find_if(elements.begin(), elements.end(),
                                    [member](const ElementData& e) { return e.member() == member; });
    return found == elements.end() ? nullptr : &*found;
}

}  // namespace

std::expected<analysis::MemberDeflection, FemError> mode_results(const Model& model,
                                                                 const StaticProblem& problem,
                                                                 MemberId member,
                                                                 std::span<const MemberId> parts,
                                                                 const PartEndDisplacements& ends) {
    const FemError missing = FemError::NotFound{EntityRef::of(member)};
    const auto found = model.member_by_id(member);
    const auto points = model.member_end_points(member);
    if (!found || !points || parts.empty()) {
        return std::unexpected(missing);
    }
    const bool axial_only = model.is_axial_bar(**found);
    const double dx = points->end.x - points->start.x;
    const double dy = points->end.y - points->start.y;
    const double length = std::hypot(dx, dy);

    std::vector<PiecewisePolynomial> u;
    std::vector<PiecewisePolynomial> v;
    u.reserve(parts.size());
    v.reserve(parts.size());
    for (const MemberId part : parts) {
        const auto end = ends.find(part);
        const ElementData* element = element_of(problem, part);
        if (end == ends.end() || element == nullptr) {
            return std::unexpected(missing);
        }
        auto curves = analysis::interpolate_deflection(end->second, element->length(), axial_only);
        u.push_back(std::move(curves.u));
        v.push_back(std::move(curves.v));
    }

    analysis::MemberDeflection out;
    out.u = analysis::join_part_curves(u, length);
    out.v = analysis::join_part_curves(v, length);
    out.start = points->start;
    out.length = length;
    out.direction = Vec2{dx / length, dy / length};
    const auto& first = ends.at(parts.front());
    const auto& last = ends.at(parts.back());
    out.end_displacements = {first[0], first[1], first[2], last[3], last[4], last[5]};
    out.axial_only = axial_only;
    return out;
}

std::map<MemberId, double> member_axial_forces(const refine::MemberPartMap& parts,
                                               std::span<const std::pair<MemberId, double>> part_forces) {
    std::unordered_map<MemberId, double> by_part;
    by_part.reserve(part_forces.size());
    for (const auto& [part, force] : part_forces) {
        by_part.try_emplace(part, force);
    }
    std::map<MemberId, double> out;
    for (const auto& [member, list] : parts) {
        double sum = 0.0;
        for (const MemberId part : list) {
            if (const auto it = by_part.find(part); it != by_part.end()) {
                sum += it->second;
            }
        }
        out.emplace_hint(out.end(), member, sum / static_cast<double>(list.size()));
    }
    return out;
}

}  // namespace qv::buckling
