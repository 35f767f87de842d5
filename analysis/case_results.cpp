/*
 * Turns one solved load case into node displacements, support reactions and, per member, end
 * forces, section force diagrams and deflection curves. For each member the load integrals and the
 * start forces give polynomials for axial force, shear and moment; these are integrated along the
 * member, starting from the solved start displacements, to give the curves. member_results pairs
 * each element with its recovery record and loads, then works through the elements either one by
 * one or in parallel shares. The integration helpers write into polynomials supplied by the
 * caller, so scratch memory passes from one member to the next. build_case_results gathers it all
 * into one record.
 */
#include "analysis/case_results.hpp"

#include "core/model/model.hpp"
#include "core/parallel/shares.hpp"
#include "fem/assembly/element_loads.hpp"
#include "fem/assembly/load_groups.hpp"
#include "fem/elements/element_data.hpp"
#include "fem/errors.hpp"
#include "fem/member_loads.hpp"
#include "fem/node_table.hpp"
#include "fem/recovery.hpp"
#include "fem/static_problem.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

namespace qv::analysis {
namespace {

DeflectionStiffness stiffness_of(const ElementData& element) {
    if (const auto* frame = element.get_if<ElementData::Frame>()) {
        const FrameElement& e = frame->element;
        // The element's shear value is divided by EI here, so transverse_curve can multiply it
        // directly by the shear force: 0.5 with EI 2000 becomes 0.00025. A zero EI gives zero
        // instead of a division by zero.
        return {e.ea, e.ei, e.ei != 0.0 ? e.shear_flexibility / e.ei : 0.0, false};
    }
    const auto* truss = element.get_if<ElementData::Truss>();
    // EI stays 0 for a truss; axial_only makes transverse_curve return before it would divide by
    // it.
    return {truss ? truss->element.ea : 0.0, 0.0, 0.0, true};
}

// map[key] = value, appended at the end without a search when the key is the largest yet.
template <class Key, class Value, class V>
void put(std::map<Key, Value>& map, Key key, V&& value) {
    // The comparison is strict so that an equal key goes to the assignment below; emplace_hint
    // would leave the old value in place.
    if (map.empty() || std::prev(map.end())->first < key)
        map.emplace_hint(map.end(), key, std::forward<V>(value));
    else
        map[key] = std::forward<V>(value);
}

// map[key], found without a search when the key is the largest yet (or equal to it).
template <class Key, class Value>
Value& entry(std::map<Key, Value>& map, Key key) {
    if (!map.empty()) {
        const auto last = std::prev(map.end());
        // Consecutive dofs of one node end here, on the entry the first of them made.
        if (last->first == key) return last->second;
        if (last->first < key) return map.emplace_hint(map.end(), key, Value{})->second;
        return map[key];
    }
    return map.emplace(key, Value{}).first->second;
}

}  // namespace

std::map<NodeId, NodeDisplacement> node_displacements(const CaseSolution& solution) {
    std::map<NodeId, NodeDisplacement> out;
    // Taking the shorter length keeps the loop inside both arrays when their sizes differ; dofs
    // beyond it are left out.
    const std::size_t n = std::min(solution.dof_map.dofs.size(), solution.displacements.size());
    for (std::size_t i = 0; i < n; ++i) {
        const DofRef& dof = solution.dof_map.dofs[i];
        NodeDisplacement& d = entry(out, dof.node);
        const double value = solution.displacements[i];
        switch (dof.dof) {
            case Dof::Ux: d.ux = value; break;
            case Dof::Uy: d.uy = value; break;
            // Any dof other than Ux and Uy is stored as the rotation. A component without a dof
            // keeps the value a new entry starts with.
            default: d.rz = value; break;
        }
    }
    return out;
}

// Components are assigned, not summed, so the last entry for a given node and dof is the one
// reported. Only nodes that occur in the reaction list get an entry.
std::map<NodeId, NodeReaction> support_reactions(const CaseSolution& solution) {
    std::map<NodeId, NodeReaction> out;
    for (const ReactionEntry& r : solution.reactions) {
        NodeReaction& reaction = entry(out, r.node);
        switch (r.dof) {
            case Dof::Ux: reaction.fx = r.value; break;
            case Dof::Uy: reaction.fy = r.value; break;
            default: reaction.mz = r.value; break;
        }
    }
    return out;
}

namespace {

// p.scaled(factor).add_linear(a, 0.0).integral(initial), with the same arithmetic in the same
// order, written into `out` without the intermediate polynomials.
void scaled_shifted_integral(const PiecewisePolynomial& p, double factor, double a, double initial,
                             PiecewisePolynomial& out) {
    // The zero slope is still added below to match add_linear bit for bit: adding 0.0 turns a -0.0
    // coefficient into +0.0, for example.
    constexpr double b = 0.0;
    // Resizing instead of rebuilding keeps the coefficient memory of an earlier call. `out` must
    // be a different object from `p`, because its coefficients are written while those of `p` are
    // still being read.
    out.segments.resize(p.segments.size());
    double k = initial;
    for (std::size_t s = 0; s < p.segments.size(); ++s) {
        const PolynomialSegment& in = p.segments[s];
        PolynomialSegment& o = out.segments[s];
        // At least two coefficients, as adding a linear term gives, so even a constant segment
        // yields three after integration.
        const std::size_t n = std::max<std::size_t>(in.coefficients.size(), 2);
        o.coefficients.resize(n + 1);
        o.start = in.start;
        o.end = in.end;
        // Coefficients are in the distance from the segment's own start, so the constant term is
        // the value there. Taking it from the end of the previous segment keeps the integral
        // continuous. A constant 10 with factor 0.001, no shift and initial value 0 over length 2
        // gives {0, 0.01, 0} and passes 0.02 on.
        o.coefficients[0] = k;
        for (std::size_t i = 0; i < n; ++i) {
            double c = i < in.coefficients.size() ? in.coefficients[i] * factor : 0.0;
            if (i == 0) c += b * in.start + a;
            if (i == 1) c += b;
            o.coefficients[i + 1] = c / static_cast<double>(i + 1);
        }
        k = polynomial::evaluate(o.coefficients, in.end - in.start);
    }
}

// Whether p.add_scaled(q, ·) has exactly the segments of p: the same starts and ends bit for bit,
// back to back, each midpoint strictly after its start (so the segment itself holds it).
bool same_breakpoints(const PiecewisePolynomial& p, const PiecewisePolynomial& q) {
    if (p.segments.size() != q.segments.size() || p.segments.empty()) return false;
    // Comparing bits is stricter than ==, which would take 0.0 and -0.0 for the same breakpoint.
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    for (std::size_t s = 0; s < p.segments.size(); ++s) {
        const PolynomialSegment& a = p.segments[s];
        const PolynomialSegment& b = q.segments[s];
        if (bits(a.start) != bits(b.start) || bits(a.end) != bits(b.end)) return false;
        if (s > 0 && bits(a.start) != bits(p.segments[s - 1].end)) return false;
        // On a very short segment the midpoint can round back to the start: between 1 and the next
        // larger double it becomes 1, and the test fails. The negated comparisons also reject NaN.
        // A false result costs only speed, since transverse_curve then takes the general route.
        const double mid = 0.5 * (a.start + a.end);
        if (!(a.start < a.end) || !(a.start < mid && mid <= a.end)) return false;
    }
    return true;
}

// p.add_scaled(q, factor).integral(initial) for polynomials with the same breakpoints, with the
// same arithmetic, into `out`.
void added_integral(const PiecewisePolynomial& p, const PiecewisePolynomial& q, double factor, double initial,
                    PiecewisePolynomial& out) {
    out.segments.resize(p.segments.size());
    double k = initial;
    // Segments are paired by index alone, so this is valid only after same_breakpoints has
    // returned true for the pair.
    for (std::size_t s = 0; s < p.segments.size(); ++s) {
        const Coefficients& pc = p.segments[s].coefficients;
        const Coefficients& qc = q.segments[s].coefficients;
        PolynomialSegment& o = out.segments[s];
        const std::size_t n = std::max(pc.size(), qc.size());
        o.coefficients.resize(n + 1);
        o.start = p.segments[s].start;
        o.end = p.segments[s].end;
        o.coefficients[0] = k;
        for (std::size_t j = 0; j < n; ++j) {
            // The shorter list is padded with zeros. With p = {1, 2}, q = {4}, factor -0.5 and
            // initial value 0, the sum is {-1, 2} and the integral {0, -1, 1}.
            const double pj = j < pc.size() ? pc[j] : 0.0;
            const double qj = j < qc.size() ? qc[j] : 0.0;
            o.coefficients[j + 1] = (pj + factor * qj) / static_cast<double>(j + 1);
        }
        k = polynomial::evaluate(o.coefficients, o.end - o.start);
    }
}

}  // namespace

namespace {

// The v of integrate_deflection into `v`, with the rotation θ(x) built in `rotation`.
void transverse_curve(const MemberDiagrams& diagrams, const DeflectionStiffness& k, double thermal_curvature,
                      const std::array<double, 6>& e, PiecewisePolynomial& rotation, PiecewisePolynomial& v) {
    if (k.axial_only) {
        // An axial bar gets the straight line between its end displacements, whatever the moment
        // or thermal curvature: from 0.002 to 0.008 over length 3 the slope is 0.002. `rotation`
        // is left untouched, so it must not be read afterwards.
        v = PiecewisePolynomial::single_segment({e[1], (e[4] - e[1]) / diagrams.length}, diagrams.length);
        return;
    }
    // The rotation is e[2] plus the integral of M / EI and the thermal curvature; v is then e[1]
    // plus the integral of the rotation less the shear term. Only start values enter, so e[4] and
    // e[5] are not imposed on a bending member's curve.
    scaled_shifted_integral(diagrams.moment, 1.0 / k.ei, thermal_curvature, e[2], rotation);
    if (same_breakpoints(rotation, diagrams.shear))
        added_integral(rotation, diagrams.shear, -k.shear_flexibility, e[1], v);
    else
        v = rotation.add_scaled(diagrams.shear, -k.shear_flexibility).integral(e[1]);
}

// integrate_deflection with the rotation θ(x) built in `rotation`, whose memory serves again for
// the next member.
LocalCurves deflection_curves(const MemberDiagrams& diagrams, const DeflectionStiffness& k,
                              double thermal_strain, double thermal_curvature, const std::array<double, 6>& e,
                              PiecewisePolynomial& rotation) {
    // The curves are new for each member because the caller moves them into its results; only the
    // rotation's memory is shared between calls.
    LocalCurves curves;
    integrate_deflection_into(diagrams, k, thermal_strain, thermal_curvature, e, rotation, curves);
    return curves;
}

}  // namespace

void integrate_deflection_into(const MemberDiagrams& diagrams, const DeflectionStiffness& k,
                               double thermal_strain, double thermal_curvature,
                               const std::array<double, 6>& e, PiecewisePolynomial& rotation,
                               LocalCurves& curves) {
    // u is e[0] plus the integral of N / EA and the thermal strain; the end value e[3] is not
    // used. EA must be nonzero, since its inverse is the factor.
    scaled_shifted_integral(diagrams.axial, 1.0 / k.ea, thermal_strain, e[0], curves.u);
    transverse_curve(diagrams, k, thermal_curvature, e, rotation, curves.v);
}

// For callers that need no axial curve: it skips u, and so needs neither the thermal strain nor
// EA.
void integrate_transverse_deflection_into(const MemberDiagrams& diagrams, const DeflectionStiffness& k,
                                          double thermal_curvature, const std::array<double, 6>& e,
                                          PiecewisePolynomial& rotation, PiecewisePolynomial& v) {
    transverse_curve(diagrams, k, thermal_curvature, e, rotation, v);
}

LocalCurves integrate_deflection(const MemberDiagrams& diagrams, const DeflectionStiffness& k,
                                 double thermal_strain, double thermal_curvature,
                                 const std::array<double, 6>& e) {
    // The scratch lives for this call only; a loop over many members saves allocations by calling
    // integrate_deflection_into with a rotation of its own.
    PiecewisePolynomial rotation;
    return deflection_curves(diagrams, k, thermal_strain, thermal_curvature, e, rotation);
}

PiecewisePolynomial integrate_transverse_deflection(const MemberDiagrams& diagrams,
                                                    const DeflectionStiffness& k, double thermal_curvature,
                                                    const std::array<double, 6>& e) {
    PiecewisePolynomial rotation, v;
    transverse_curve(diagrams, k, thermal_curvature, e, rotation, v);
    return v;
}

namespace {

// One member's results from its element, recovery record, load pieces and start point; `unloaded`
// and `rotation` are scratch kept from one member to the next.
struct OneMember {
    MemberEndForces forces;
    MemberDiagrams diagrams;
    MemberDeflection deflection;
};

OneMember one_member(const ElementData& element, const ElementEndForces& r, std::span<const LoadPiece> pieces,
                     Vec2 start, member_loads::UnloadedIntegrals& unloaded, PiecewisePolynomial& rotation) {
    const double length = element.length();
    // A local value in either case, so moving its polynomials out below does not empty what
    // `unloaded` holds for later members.
    MemberLoadIntegral integral =
        pieces.empty() ? unloaded.of(length) : member_loads::integrate_loads(pieces, length);

    OneMember out;
    const double fx = r.end_forces[0];
    const double fy = r.end_forces[1];
    const double mz = r.end_forces[2];
    MemberDiagrams& diagrams = out.diagrams;
    // The start forces fix the diagrams at x = 0: N = -fx, V = fy, M = -mz. Where the load
    // integrals are zero, fx = -20, fy = 3 and mz = 6 give a constant tension of 20, a constant
    // shear of 3 and a moment of -6 + 3x, which vanishes at x = 2.
    diagrams.axial = std::move(integral.axial).scaled(-1.0).add_linear(-fx, 0.0);
    diagrams.shear = std::move(integral.transverse).add_linear(fy, 0.0);
    diagrams.moment = std::move(integral.moment).add_linear(-mz, fy);
    diagrams.length = length;

    // The end actions, then the section forces at both ends.
    const Vector6& a = r.end_forces;
    // The section forces are taken from the recovery record and not evaluated from the diagrams
    // just built.
    const Vector6& s = r.internal_forces;
    out.forces = {a[0], a[1], a[2], a[3], a[4], a[5], s[0], s[1], s[2], s[3], s[4], s[5]};

    const DeflectionStiffness k = stiffness_of(element);
    std::array<double, 6> end_displacements;
    for (std::size_t i = 0; i < 6; ++i) end_displacements[i] = r.end_displacements[i];
    // The thermal values are still valid here, because only the integral's three polynomials were
    // moved from.
    LocalCurves curves = deflection_curves(diagrams, k, integral.thermal_strain, integral.thermal_curvature,
                                           end_displacements, rotation);
    MemberDeflection& deflection = out.deflection;
    deflection.u = std::move(curves.u);
    deflection.v = std::move(curves.v);
    deflection.start = start;
    deflection.length = length;
    deflection.direction = {element.cos(), element.sin()};
    deflection.end_displacements = end_displacements;
    deflection.axial_only = k.axial_only;
    return out;
}

}  // namespace

std::expected<MemberResults, FemError> member_results(const Model& model,
                                                      std::span<const ElementData> elements,
                                                      const CaseSolution& solution) {
    // The recovery writes one record per element in element order; then record i is element i's.
    // Otherwise (or for a repeated member, where the last record counts) by a look-up.
    const std::span<const ElementEndForces> all = solution.element_results;
    // Needs equal counts, matching members at each index and strictly ascending ids. Members 1, 2,
    // 2 fail at the third record, which sends repeated members to the look-up.
    bool in_order = all.size() == elements.size();
    for (std::size_t i = 0; in_order && i < all.size(); ++i) {
        in_order = all[i].member == elements[i].member() && (i == 0 || all[i - 1].member < all[i].member);
    }
    std::map<MemberId, const ElementEndForces*> records;
    if (!in_order)
        for (const ElementEndForces& r : solution.element_results) records[r.member] = &r;
    element_loads::PieceGroups groups(solution.element_loads);
    EndPointTable end_points(model);

    MemberResults out;
    PiecewisePolynomial rotation;
    member_loads::UnloadedIntegrals unloaded;
    // Out-of-order or repeated members are kept to one share: a repeated member would have a
    // single result entry, and two shares could write to it at once.
    const unsigned shares = in_order ? parallel::analysis_shares(elements.size()) : 1;
    if (shares <= 1) {
        for (std::size_t index = 0; index < elements.size(); ++index) {
            const ElementData& element = elements[index];
            const MemberId id = element.member();
            const ElementEndForces* record = nullptr;
            if (in_order) {
                record = &all[index];
            } else if (const auto found = records.find(id); found != records.end()) {
                record = found->second;
            }
            // Returning here discards the members already finished, so a caller gets results for
            // all the elements or none.
            if (record == nullptr) return std::unexpected(FemError{FemError::NotFound{EntityRef::of(id)}});
            const std::span<const LoadPiece> pieces = groups.of(id);
            const auto ends = end_points.of(id);
            if (!ends) return std::unexpected(FemError{FemError::NotFound{EntityRef::of(id)}});
            OneMember one = one_member(element, *record, pieces, ends->start, unloaded, rotation);
            // If a member occurs twice among the elements, put lets the later one overwrite the
            // earlier.
            put(out.end_forces, id, one.forces);
            put(out.diagrams, id, std::move(one.diagrams));
            put(out.deflections, id, std::move(one.deflection));
        }
        return out;
    }

    // In shares: the members' pieces and start points looked up and their entries made in member
    // order (the members ascend, one element each), then the entries filled by the shares.
    struct Place {
        std::span<const LoadPiece> pieces;
        Vec2 start;
        // These pointers stay valid while later members are added, since inserting into a std::map
        // does not move its existing entries.
        MemberEndForces* forces;
        MemberDiagrams* diagrams;
        MemberDeflection* deflection;
    };
    std::vector<Place> places;
    places.reserve(elements.size());
    for (const ElementData& element : elements) {
        const MemberId id = element.member();
        const std::span<const LoadPiece> pieces = groups.of(id);
        const auto ends = end_points.of(id);
        // Missing end points are found in this serial pass, so the shares have no failure to
        // report.
        if (!ends) return std::unexpected(FemError{FemError::NotFound{EntityRef::of(id)}});
        // Ids ascend here, so inserting at the end needs no search. With the entries made
        // beforehand, the shares fill in values and do not change the maps' structure.
        places.push_back(
            {pieces, ends->start,
             &out.end_forces.emplace_hint(out.end_forces.end(), id, MemberEndForces{})->second,
             &out.diagrams.emplace_hint(out.diagrams.end(), id, MemberDiagrams{})->second,
             &out.deflections.emplace_hint(out.deflections.end(), id, MemberDeflection{})->second});
    }
    // Each share has its own scratch and writes only through the places in its index range, so no
    // lock is needed as long as the ranges do not overlap. All shares must have finished when the
    // call returns, because `out` is handed back next.
    parallel::for_each_share(elements.size(), shares, [&](unsigned, std::size_t begin, std::size_t end) {
        PiecewisePolynomial share_rotation;
        member_loads::UnloadedIntegrals share_unloaded;
        for (std::size_t i = begin; i < end; ++i) {
            const Place& place = places[i];
            // Record i belongs to element i only because in_order holds whenever more than one
            // share is used.
            OneMember one =
                one_member(elements[i], all[i], place.pieces, place.start, share_unloaded, share_rotation);
            *place.forces = one.forces;
            *place.diagrams = std::move(one.diagrams);
            *place.deflection = std::move(one.deflection);
        }
    });
    return out;
}

std::expected<CaseResults, FemError> build_case_results(const Model& model, const StaticProblem& problem,
                                                        const AnalysisTarget& target,
                                                        const CaseSolution& solution,
                                                        const EquilibriumCheck& check,
                                                        const std::vector<Diagnostic>& warnings) {
    // The one step that can fail comes first, before any of the results are put together.
    auto members = member_results(model, problem.elements(), solution);
    if (!members) return std::unexpected(members.error());
    CaseResults results;
    results.target = target;
    results.warnings = warnings;
    results.model_revision = model.revision();
    results.node_displacements = node_displacements(solution);
    results.support_reactions = support_reactions(solution);
    results.member_end_forces = std::move(members->end_forces);
    results.member_diagrams = std::move(members->diagrams);
    results.member_deflections = std::move(members->deflections);
    // The check is stored as given, without being tested here, so deciding what a failed check
    // means is left to the caller.
    results.equilibrium = check;
    results.order = AnalysisOrder::FirstOrder;
    return results;
}

}  // namespace qv::analysis
