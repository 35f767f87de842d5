/*
 * Turns the solver's records of the parts back into diagrams, end forces and deflections of the
 * user's members. Each element is first paired with its recovery record and load pieces; then,
 * member by member, the parts' curves are computed and joined end to end. A part's moment takes
 * two steps: a first moment gives a deflection, and the axial force times the offset of that
 * deflection from the chord is added before the final deflection is integrated. Work records and
 * load integrals are reused from one member to the next.
 */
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

// What one part gives to its member's joined curves, with the work curves it is built from;
// every curve keeps its memory for the next part computed into the same record.
struct PartResults {
    analysis::MemberDiagrams diagrams;  // N, V, M
    analysis::LocalCurves curves;       // u, v
    std::array<double, 6> end_actions{};
    std::array<double, 6> end_displacements{};
    // bow is the initial shape and offset the total deflection measured from the chord; moment
    // trades storage with diagrams.moment in each computation.
    PiecewisePolynomial rotation, first_v, bow, offset, moment;  // work curves
};

// The load integrals of the parts: the parts of one member mostly share their length and loads,
// so the last few distinct integrals are kept, found by the bits of both.
class PartIntegrals {
public:
    // The reference points into entries_ and holds until the next call, which may erase or move
    // entries, so use it up before asking for another part.
    const MemberLoadIntegral& of(std::span<const LoadPiece> pieces, double length) {
        for (const Entry& e : entries_)
            if (same_bits(e.length, length) && member_loads::same_bits(e.pieces, pieces)) return e.integral;
        // When four are held, the entry added earliest goes, even if it was the last one hit.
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
    // Compares bits, so 0.0 and -0.0 count as different and a hit stands for exactly the same
    // input.
    static bool same_bits(double a, double b) {
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    }
    static constexpr std::size_t kSize = 4;
    std::vector<Entry> entries_;
};

// The part's results into out. Every step is the value arithmetic of the plain operations,
// written into kept memory.
void part_results(const PartElement& e, const ElementEndForces& record, const MemberLoadIntegral& loads,
                  PartResults& out) {
    const double l = e.length;
    const auto& f = record.end_forces;
    const auto& d = record.end_displacements;
    // A truss takes no initial displacements, whatever its element holds.
    const std::array<double, 6> w0 = e.truss ? std::array<double, 6>{} : e.initial;

    const double chord = (d[4] - d[1]) + (w0[4] - w0[1]);
    analysis::MemberDiagrams& diagrams = out.diagrams;
    diagrams.axial = loads.axial;
    diagrams.axial = std::move(diagrams.axial).scaled(-1.0).add_linear(-f[0], 0.0);
    diagrams.moment = loads.moment;
    // First moment, with the offset between the ends but not yet the curve between them. With N =
    // -100000 N, chord 0.01 m and l = 2 m, the chord term adds -500 N to the slope and so -1000
    // N·m at the far end.
    diagrams.moment = std::move(diagrams.moment).add_linear(-f[2], f[1] + e.axial_force * chord / l);
    diagrams.moment.derivative_into(diagrams.shear);
    diagrams.length = l;

    analysis::DeflectionStiffness stiffness;
    stiffness.ea = e.ea;
    if (!e.truss) {
        stiffness.ei = e.ei;
        // EI/(G·A_s) divided by EI leaves 1/(G·A_s); a zero EI cannot be divided by and gives no
        // shear flexibility.
        stiffness.shear_flexibility = e.ei != 0.0 ? e.ei_over_gas / e.ei : 0.0;
    }
    stiffness.axial_only = e.truss;
    const std::array<double, 6> ends{d[0], d[1], d[2], d[3], d[4], d[5]};
    // This deflection rests on the first moment and serves to find the offset; the reported u and
    // v come from the second integration below.
    analysis::integrate_transverse_deflection_into(diagrams, stiffness, loads.thermal_curvature, ends,
                                                   out.rotation, out.first_v);

    // Deflection from the part's chord, bow included: zero at the start of the part.
    analysis::interpolate_transverse_deflection_into(w0, l, e.truss, out.bow);
    out.first_v.add_scaled_into(out.bow, 1.0, out.offset);
    // Taking off the start value and the chord's slope makes offset zero at the start and, where
    // the deflection meets the given end displacements, at the far end too, so adding N times
    // offset leaves the end moments as they were.
    out.offset = std::move(out.offset).add_linear(-(d[1] + w0[1]), -chord / l);
    diagrams.moment.add_scaled_into(out.offset, e.axial_force, out.moment);
    std::swap(diagrams.moment, out.moment);
    // The moment has changed, so the shear is derived again before both go into the final
    // integration.
    diagrams.moment.derivative_into(diagrams.shear);
    analysis::integrate_deflection_into(diagrams, stiffness, loads.thermal_strain, loads.thermal_curvature,
                                        ends, out.rotation, out.curves);
    out.end_actions = {f[0], f[1], f[2], f[3], f[4], f[5]};
    out.end_displacements = ends;
}

}  // namespace

std::expected<analysis::MemberResults, FemError> member_results(const Model& user,
                                                                const refine::MemberPartMap& parts,
                                                                std::span<const PartElement> elements,
                                                                const CaseSolution& solution) {
    std::unordered_map<MemberId, const ElementEndForces*> records;
    for (const ElementEndForces& r : solution.element_results) {
        // The first record of a member is kept; the pointers lead into solution, which must
        // outlive this map.
        records.try_emplace(r.member, &r);
    }
    const GroupedElementLoads grouped = element_loads::group_by_member(solution.element_loads);

    // Every element's record and loads, in element order (the first without a record fails);
    // each part id to its element (the last element of a member wins).
    struct Part {
        const ElementEndForces* record;
        std::span<const LoadPiece> pieces;
    };
    std::vector<Part> found_parts;
    found_parts.reserve(elements.size());
    std::unordered_map<MemberId, std::size_t> by_part;
    by_part.reserve(elements.size());
    for (const PartElement& e : elements) {
        const auto record = records.find(e.member);
        if (record == records.end()) {
            return std::unexpected(FemError::NotFound{EntityRef::of(e.member)});
        }
        const auto loads = grouped.find(e.member);
        // A part without loads gets an empty span; that is not an error.
        const std::span<const LoadPiece> pieces =
            loads == grouped.end() ? std::span<const LoadPiece>{} : std::span<const LoadPiece>(loads->second);
        found_parts.push_back({record->second, pieces});
        // found_parts and elements share their indices, so this one index finds both the record
        // and the properties.
        by_part.insert_or_assign(e.member, found_parts.size() - 1);
    }

    // Each member's parts are computed when it is joined, into records whose memory serves the
    // next member; a part is a pure function of its element, so one in two members' lists gives
    // both the same curves.
    analysis::MemberResults out;
    PartIntegrals integrals;
    std::vector<PartResults> chain;
    std::vector<std::size_t> chain_elements;
    for (const auto& [member, list] : parts) {
        // Names the user's member, not the part, for both failures below.
        const FemError missing = FemError::NotFound{EntityRef::of(member)};
        chain_elements.clear();
        for (const MemberId p : list) {
            const auto it = by_part.find(p);
            if (it == by_part.end()) {
                return std::unexpected(missing);
            }
            chain_elements.push_back(it->second);
        }
        const auto points = user.member_end_points(member);
        const auto found = user.member_by_id(member);
        // An empty part list fails here, which keeps chain[n - 1] below in range.
        if (!points || !found || chain_elements.empty()) {
            return std::unexpected(missing);
        }
        const double dx = points->end.x - points->start.x;
        const double dy = points->end.y - points->start.y;
        const double length = std::hypot(dx, dy);

        const std::size_t n = chain_elements.size();
        // chain grows but never shrinks: after a member of eight parts, one of three leaves five
        // stale records at the back. Use n, not chain.size().
        if (chain.size() < n) chain.resize(n);
        for (std::size_t k = 0; k < n; ++k) {
            const PartElement& e = elements[chain_elements[k]];
            const Part& part = found_parts[chain_elements[k]];
            part_results(e, *part.record, integrals.of(part.pieces, e.length), chain[k]);
        }
        // Counts the segments of the n parts first so that memory is reserved once, then appends
        // them in part order; curve_of picks the curve, so one routine serves N, V, M, u and v.
        const auto join = [&](auto curve_of) {
            PiecewisePolynomial joined;
            std::size_t count = 0;
            for (std::size_t k = 0; k < n; ++k) count += curve_of(chain[k]).segments.size();
            joined.segments.reserve(count);
            for (std::size_t k = 0; k < n; ++k)
                analysis::append_part_curve(joined, curve_of(chain[k]), k, n, length);
            return joined;
        };
        analysis::MemberDiagrams diagrams{join([](PartResults & p) -> auto& { return p.diagrams.axial; }),
                                          join([](PartResults & p) -> auto& { return p.diagrams.shear; }),
                                          join([](PartResults & p) -> auto& { return p.diagrams.moment; }),
                                          length};
        const PartResults& first = chain.front();
        const PartResults& last = chain[n - 1];
        analysis::MemberEndForces forces;
        forces.start_fx = first.end_actions[0];
        forces.start_fy = first.end_actions[1];
        forces.start_mz = first.end_actions[2];
        forces.end_fx = last.end_actions[3];
        forces.end_fy = last.end_actions[4];
        forces.end_mz = last.end_actions[5];
        // Internal forces are read from the joined curves, so this has to come before diagrams is
        // moved into out.
        forces.n_start = diagrams.axial.start_value();
        forces.v_start = diagrams.shear.start_value();
        forces.m_start = diagrams.moment.start_value();
        forces.n_end = diagrams.axial.end_value();
        forces.v_end = diagrams.shear.end_value();
        forces.m_end = diagrams.moment.end_value();

        analysis::MemberDeflection deflection;
        deflection.u = join([](PartResults & p) -> auto& { return p.curves.u; });
        deflection.v = join([](PartResults & p) -> auto& { return p.curves.v; });
        deflection.start = points->start;
        deflection.length = length;
        deflection.direction = Vec2{dx / length, dy / length};
        // As with the end actions, the first three values come from the first part and the last
        // three from the last part.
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
