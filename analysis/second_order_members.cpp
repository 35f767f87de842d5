#include "analysis/second_order_members.hpp"

#include "analysis/deflection.hpp"
#include "core/model/model.hpp"
#include "fem/assembly/element_loads.hpp"
#include "fem/member_loads.hpp"
#include "fem/recovery.hpp"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

namespace qv::second_order_members {
namespace {

struct PartResults {
    PiecewisePolynomial n, v_shear, m, u, v;
    std::array<double, 6> end_actions{};
    std::array<double, 6> end_displacements{};
};

// The load integrals of the parts: the parts of one member mostly share their length and loads,
// so the last few distinct integrals are kept, found by the bits of both.
class PartIntegrals {
public:
    const MemberLoadIntegral& of(std::span<const LoadPiece> pieces, double length) {
        for (const Entry& e : entries_)
            if (same_bits(e.length, length) && member_loads::same_bits(e.pieces, pieces)) return e.integral;
        if (entries_.size() == kSize) entries_.erase(entries_.begin());
        entries_.push_back(
            {length, {pieces.begin(), pieces.end()}, member_loads::integrate_loads(pieces, length)});
        return entries_.back().integral;
    }

private:
    struct Entry {
        double length;
        std::vector<LoadPiece> pieces;
        MemberLoadIntegral integral;
    };
    static bool same_bits(double a, double b) {
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    }
    static constexpr std::size_t kSize = 4;
    std::vector<Entry> entries_;
};

PartResults part_results(const PartElement& e, const ElementEndForces& record,
                         const MemberLoadIntegral& loads) {
    const double l = e.length;
    const auto& f = record.end_forces;
    const auto& d = record.end_displacements;
    const std::array<double, 6> w0 = e.truss ? std::array<double, 6>{} : e.initial;

    const double chord = (d[4] - d[1]) + (w0[4] - w0[1]);
    analysis::MemberDiagrams diagrams;
    diagrams.axial = loads.axial.scaled(-1.0).add_linear(-f[0], 0.0);
    diagrams.moment = loads.moment.add_linear(-f[2], f[1] + e.axial_force * chord / l);
    diagrams.shear = diagrams.moment.derivative();
    diagrams.length = l;

    analysis::DeflectionStiffness stiffness;
    stiffness.ea = e.ea;
    if (!e.truss) {
        stiffness.ei = e.ei;
        stiffness.shear_flexibility = e.ei != 0.0 ? e.ei_over_gas / e.ei : 0.0;
    }
    stiffness.axial_only = e.truss;
    const std::array<double, 6> ends{d[0], d[1], d[2], d[3], d[4], d[5]};
    const PiecewisePolynomial first_v =
        analysis::integrate_transverse_deflection(diagrams, stiffness, loads.thermal_curvature, ends);

    // Deflection from the part's chord, bow included: zero at the start of the part.
    const PiecewisePolynomial w = analysis::interpolate_deflection(w0, l, e.truss).v;
    const PiecewisePolynomial offset = first_v.add_scaled(w, 1.0).add_linear(-(d[1] + w0[1]), -chord / l);
    diagrams.moment = diagrams.moment.add_scaled(offset, e.axial_force);
    diagrams.shear = diagrams.moment.derivative();
    auto final_curves = analysis::integrate_deflection(diagrams, stiffness, loads.thermal_strain,
                                                       loads.thermal_curvature, ends);

    PartResults out{std::move(diagrams.axial),
                    std::move(diagrams.shear),
                    std::move(diagrams.moment),
                    std::move(final_curves.u),
                    std::move(final_curves.v),
                    {},
                    ends};
    for (std::size_t i = 0; i < 6; ++i) {
        out.end_actions[i] = f[i];
    }
    return out;
}

}  // namespace

std::expected<analysis::MemberResults, FemError> member_results(const Model& user,
                                                                const refine::MemberPartMap& parts,
                                                                std::span<const PartElement> elements,
                                                                const CaseSolution& solution) {
    std::unordered_map<MemberId, const ElementEndForces*> records;
    for (const ElementEndForces& r : solution.element_results) {
        records.try_emplace(r.member, &r);
    }
    const GroupedElementLoads grouped = element_loads::group_by_member(solution.element_loads);

    // The parts' results in element order, found by member (the last element of a member wins).
    std::vector<PartResults> results;
    results.reserve(elements.size());
    std::unordered_map<MemberId, std::size_t> by_part;
    by_part.reserve(elements.size());
    PartIntegrals integrals;
    for (const PartElement& e : elements) {
        const auto record = records.find(e.member);
        if (record == records.end()) {
            return std::unexpected(FemError::NotFound{EntityRef::of(e.member)});
        }
        const auto loads = grouped.find(e.member);
        const std::span<const LoadPiece> pieces =
            loads == grouped.end() ? std::span<const LoadPiece>{} : std::span<const LoadPiece>(loads->second);
        results.push_back(part_results(e, *record->second, integrals.of(pieces, e.length)));
        by_part.insert_or_assign(e.member, results.size() - 1);
    }
    // A part in one member's list only gives its curves to that member's join.
    std::vector<std::uint32_t> uses(results.size(), 0);
    for (const auto& [member, list] : parts) {
        for (const MemberId p : list) {
            if (const auto it = by_part.find(p); it != by_part.end()) {
                ++uses[it->second];
            }
        }
    }

    analysis::MemberResults out;
    std::vector<PiecewisePolynomial> curves;  // the parts' curves of one join, memory kept for the next
    for (const auto& [member, list] : parts) {
        const FemError missing = FemError::NotFound{EntityRef::of(member)};
        std::vector<PartResults*> chain;
        chain.reserve(list.size());
        bool shared = false;
        for (const MemberId p : list) {
            const auto it = by_part.find(p);
            if (it == by_part.end()) {
                return std::unexpected(missing);
            }
            chain.push_back(&results[it->second]);
            shared = shared || uses[it->second] > 1;
        }
        const auto points = user.member_end_points(member);
        const auto found = user.member_by_id(member);
        if (!points || !found || chain.empty()) {
            return std::unexpected(missing);
        }
        const double dx = points->end.x - points->start.x;
        const double dy = points->end.y - points->start.y;
        const double length = std::hypot(dx, dy);

        const auto join = [&](PiecewisePolynomial PartResults::*curve) {
            curves.clear();
            for (PartResults* p : chain) {
                curves.push_back(shared ? p->*curve : std::move(p->*curve));
            }
            return analysis::join_part_curves(curves, length);
        };
        analysis::MemberDiagrams diagrams{join(&PartResults::n), join(&PartResults::v_shear),
                                          join(&PartResults::m), length};
        const auto& first = *chain.front();
        const auto& last = *chain.back();
        analysis::MemberEndForces forces;
        forces.start_fx = first.end_actions[0];
        forces.start_fy = first.end_actions[1];
        forces.start_mz = first.end_actions[2];
        forces.end_fx = last.end_actions[3];
        forces.end_fy = last.end_actions[4];
        forces.end_mz = last.end_actions[5];
        forces.n_start = diagrams.axial.start_value();
        forces.v_start = diagrams.shear.start_value();
        forces.m_start = diagrams.moment.start_value();
        forces.n_end = diagrams.axial.end_value();
        forces.v_end = diagrams.shear.end_value();
        forces.m_end = diagrams.moment.end_value();

        analysis::MemberDeflection deflection;
        deflection.u = join(&PartResults::u);
        deflection.v = join(&PartResults::v);
        deflection.start = points->start;
        deflection.length = length;
        deflection.direction = Vec2{dx / length, dy / length};
        deflection.end_displacements = {first.end_displacements[0], first.end_displacements[1],
                                        first.end_displacements[2], last.end_displacements[3],
                                        last.end_displacements[4],  last.end_displacements[5]};
        deflection.axial_only = user.is_axial_bar(**found);

        out.end_forces.insert_or_assign(member, forces);
        out.diagrams.insert_or_assign(member, std::move(diagrams));
        out.deflections.insert_or_assign(member, std::move(deflection));
    }
    return out;
}

}  // namespace qv::second_order_members
