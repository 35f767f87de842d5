/*
 * Turns the end displacements of a subdivided member's parts into one deflection curve over the
 * whole user member, and its parts' axial forces into one mean value. The geometry is gathered
 * first in a layout that holds each part's index in the problem's element order; the curves are
 * then built from that layout and one set of six end displacements per part. mode_results does
 * both steps in a single call, looking the displacements up by part id, while a caller with many
 * modes can keep the layout and repeat only the second step. Nothing is kept between calls.
 */
#include "analysis/buckling.hpp"

#include "analysis/deflection.hpp"
#include "core/assert.hpp"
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
    // The scan below runs only when the binary search misses, so an absent member costs a full
    // pass. The pointer leads into the problem's own element array, which lets member_shape_layout
    // turn it into an index by subtraction.
    if (it != elements.end() && it->member() == member) {
        return &*it;
    }
    // Not sorted after all: fall back to a scan rather than miss the element.
    const auto found = std::find_if(elements.begin(), elements.end(),
                                    [member](const ElementData& e) { return e.member() == member; });
    return found == elements.end() ? nullptr : &*found;
}

}  // namespace

std::expected<MemberShapeLayout, FemError> member_shape_layout(const Model& model,
                                                               const StaticProblem& problem, MemberId member,
                                                               std::span<const MemberId> parts) {
    const FemError missing = FemError::NotFound{EntityRef::of(member)};
    const auto found = model.member_by_id(member);
    const auto points = model.member_end_points(member);
    // An empty part list is refused here because member_shape reads the first and last part's
    // displacements without a test.
    if (!found || !points || parts.empty()) {
        return std::unexpected(missing);
    }
    MemberShapeLayout layout;
    layout.member = member;
    layout.axial_only = model.is_axial_bar(**found);
    const double dx = points->end.x - points->start.x;
    const double dy = points->end.y - points->start.y;
    layout.length = std::hypot(dx, dy);
    layout.start = points->start;
    // With dx = 3 and dy = 4 the length is 5 and the direction (0.6, 0.8).
    layout.direction = Vec2{dx / layout.length, dy / layout.length};
    const auto& elements = problem.elements();
    layout.parts.reserve(parts.size());
    for (const MemberId part : parts) {
        const ElementData* element = element_of(problem, part);
        if (element == nullptr) {
            return std::unexpected(missing);
        }
        layout.parts.push_back(
            {part, static_cast<std::size_t>(element - elements.data()), element->length()});
    }
    return layout;
}

analysis::MemberDeflection member_shape(const MemberShapeLayout& layout,
                                        std::span<const std::array<double, 6>* const> ends) {
    QV_ASSERT(ends.size() == layout.parts.size(), "end displacements for every part");
    // Cubic Hermite curves per part placed over the member as analysis::join_part_curves places
    // them; a member of one part keeps its part's curves.
    analysis::MemberDeflection out;
    const std::size_t count = layout.parts.size();
    const double n = static_cast<double>(count);
    out.u.segments.reserve(count);
    out.v.segments.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        const double part_length = layout.parts[k].length;
        analysis::DeflectionCoefficients c =
            analysis::deflection_coefficients(*ends[k], part_length, layout.axial_only);
        double a = 0.0, b = part_length;
        if (count > 1) {
            // Breakpoints divide the member evenly: length 6 in 4 parts puts part k = 1 from 1.5
            // to 3. The end of one part and the start of the next come from the same expression,
            // so they agree bit for bit, and the last end is the member length itself, free of
            // rounding.
            a = static_cast<double>(k) * layout.length / n;
            b = k + 1 == count ? layout.length : static_cast<double>(k + 1) * layout.length / n;
        }
        out.u.segments.push_back({std::move(c.u), a, b});
        out.v.segments.push_back({std::move(c.v), a, b});
    }
    out.start = layout.start;
    out.length = layout.length;
    out.direction = layout.direction;
    const auto& first = *ends.front();
    const auto& last = *ends.back();
    // Start values are the first three of the first part, end values the last three of the last
    // part; with one part both come from the same record.
    out.end_displacements = {first[0], first[1], first[2], last[3], last[4], last[5]};
    out.axial_only = layout.axial_only;
    return out;
}

std::expected<analysis::MemberDeflection, FemError> mode_results(const Model& model,
                                                                 const StaticProblem& problem,
                                                                 MemberId member,
                                                                 std::span<const MemberId> parts,
                                                                 const PartEndDisplacements& ends) {
    const auto layout = member_shape_layout(model, problem, member, parts);
    if (!layout) return std::unexpected(layout.error());
    std::vector<const std::array<double, 6>*> part_ends;
    part_ends.reserve(parts.size());
    for (const MemberId part : parts) {
        const auto end = ends.find(part);
        if (end == ends.end()) return std::unexpected(FemError::NotFound{EntityRef::of(member)});
        // Points into `ends`, which outlives the member_shape call below, so the six values are
        // not copied.
        part_ends.push_back(&end->second);
    }
    return member_shape(*layout, part_ends);
}

std::map<MemberId, double> member_axial_forces(const refine::MemberPartMap& parts,
                                               std::span<const std::pair<MemberId, double>> part_forces) {
    std::unordered_map<MemberId, double> by_part;
    by_part.reserve(part_forces.size());
    for (const auto& [part, force] : part_forces) {
        // try_emplace keeps the first force if a part is listed twice.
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
        // Divides by the full part count: forces of -10 and -14 with a third part absent give -24
        // / 3 = -8.
        out.emplace_hint(out.end(), member, sum / static_cast<double>(list.size()));
    }
    return out;
}

}  // namespace qv::buckling
