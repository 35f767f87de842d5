/*
 * Turns the errors of the elements, the solver and the analysis into readable text, and translates
 * solver errors into FemError. Each error keeps its alternatives in a variant named detail, and a
 * to_string overload visits it with one lambda per alternative; FemError texts embed the text of
 * the element or solver error they wrap. from_solver_error has to run while the DOF map and the
 * list of free indices that belong to the solver's matrix are at hand, because a SolverError holds
 * only matrix indices.
 */
#include "fem/errors.hpp"

#include "core/overloaded.hpp"
#include "core/units/number_text.hpp"

#include <algorithm>

namespace qv {

namespace {

std::string num(std::size_t v) { return std::to_string(v); }

// Upper limit on the dofs named in one message; the rest are only counted, so 11 dofs give eight
// names and " and 3 more".
constexpr std::size_t listed_singular_dofs = 8;

// Dofs are named only when the diagnosis is localized and its list is not empty; otherwise the
// text falls back to general advice. The reason appears in both forms.
std::string singular_text(const FemError::Singular& s) {
    std::string head = "FEM002: the stiffness matrix is singular or nearly singular (";
    head += s.reason;
    head += ")";
    // The list can be empty although localized is set, because from_solver_error drops indices it
    // cannot map. Without the first test the sentence would then end with nothing after
    // "involving".
    if (s.dofs.empty() || !s.localized) {
        return head +
               ". The cause could not be localized; check supports, connectivity and possible "
               "mechanisms.";
    }
    const std::size_t shown = std::min(listed_singular_dofs, s.dofs.size());
    std::string list;
    for (std::size_t i = 0; i < shown; ++i) {
        if (i > 0) list += ", ";
        // A node found in inner_nodes is described by its member and the position x along it, for
        // example x = 1.250 m, in place of its node id. Other nodes use the normal DofRef text.
        const auto inner = s.inner_nodes.find(s.dofs[i].node);
        if (inner == s.inner_nodes.end()) {
            list += to_string(s.dofs[i]);
        } else {
            list += to_string(s.dofs[i].dof);
            list += " of member " + to_string(inner->second.member) +
                    " at x = " + text::fixed(inner->second.x, 3) + " m";
        }
    }
    std::string more;
    // Stays empty when every dof is listed. The comparison also guards the unsigned subtraction
    // below, which would wrap to a huge count for fewer than eight dofs.
    if (s.dofs.size() > listed_singular_dofs) {
        more = " and " + num(s.dofs.size() - listed_singular_dofs) + " more";
    }
    return head + ". Likely an unrestrained or mechanism motion involving " + list + more + ".";
}

// Matrix index i of the solver stands for global index free[i].
std::optional<DofRef> map_index(std::size_t i, std::span<const DofRef> dof_map,
                                std::span<const std::size_t> free) {
    // Both lookups are checked, so an index outside either span gives no dof instead of a read
    // past the end. With free = {0, 1, 5}, i = 2 leads to dof_map[5], while i = 3 gives nothing.
    if (i >= free.size()) return std::nullopt;
    const std::size_t g = free[i];
    if (g >= dof_map.size()) return std::nullopt;
    return dof_map[g];
}

}  // namespace

// The five special members are defaulted out of line, so files that include the header call these
// definitions instead of generating their own. Being defaulted, they also cover any field added to
// the class later.
SolverError::SolverError(const SolverError&) = default;
SolverError::SolverError(SolverError&&) noexcept = default;
SolverError& SolverError::operator=(const SolverError&) = default;
SolverError& SolverError::operator=(SolverError&&) noexcept = default;
SolverError::~SolverError() = default;

std::string_view to_string(Dof dof) {
    switch (dof) {
        case Dof::Ux: return "Ux";
        case Dof::Uy: return "Uy";
        case Dof::Rz: return "Rz";
    }
    // Reached only for a value that matches no case. The switch has no default label, which lets
    // compilers warn when an enumerator is added without a text.
    return "?";
}

std::string to_string(const DofRef& ref) {
    // The Dof overload returns a string_view, so the text is first copied into a std::string that
    // can be appended to.
    std::string s(to_string(ref.dof));
    s += " of node ";
    s += to_string(ref.node);
    return s;
}

std::string to_string(const ElementError& error) {
    using E = ElementError;
    // std::visit needs the same return type from every lambda. Those that return a bare literal
    // would deduce const char*, hence the explicit std::string. There is no catch-all lambda, so a
    // new alternative does not compile until it has a text here.
    return std::visit(
        Overloaded{
            [](const E::NonFiniteCoordinate&) -> std::string { return "a node coordinate is not finite"; },
            [](const E::TooShort& e) -> std::string {
                return "element length " + text::plain(e.length) +
                       " m is not above the minimum element length";
            },
            [](const E::ReleaseMechanism&) -> std::string {
                return "the end releases make the member a mechanism by itself (FEM002)";
            },
            [](const E::NonFiniteAxialForce& e) -> std::string {
                return "axial force " + text::plain(e.axial_force) + " N is not finite";
            },
            [](const E::ReleasedStiffnessLost& e) -> std::string {
                return "the released end DOFs lose their stiffness under the axial force " +
                       text::plain(e.axial_force) + " N";
            },
            [](const E::InvalidProperty& e) -> std::string {
                return std::string(e.name) + " = " + text::plain(e.value) + " must be finite and positive";
            },
        },
        error.detail);
}

// The result is used as the subject of a sentence: to_string for FemError::DimensionMismatch
// appends the two numbers, as in "K_ff rows is 5, expected 6". A new text should therefore be a
// noun phrase that fits before "is".
std::string_view size_check_text(SizeCheck check) {
    using S = SizeCheck;
    switch (check) {
        case S::SparseProductVector: return "vector multiplied by a sparse matrix";
        case S::PartitionSize: return "partition size";
        case S::DofMapLength: return "DOF map length";
        case S::FreeDisplacements: return "free displacement vector u_f";
        case S::PrescribedDisplacements: return "prescribed displacement vector u_c";
        case S::FreeLoads: return "free load vector F_f";
        case S::ConstrainedLoads: return "constrained load vector F_c";
        case S::KffRows: return "K_ff rows";
        case S::KffColumns: return "K_ff columns";
        case S::KfcRows: return "K_fc rows";
        case S::KfcColumns: return "K_fc columns";
        case S::KcfRows: return "K_cf rows";
        case S::KcfColumns: return "K_cf columns";
        case S::KccRows: return "K_cc rows";
        case S::KccColumns: return "K_cc columns";
        case S::LoadVectorLength: return "F length";
        case S::ConstrainedDisplacementsLength: return "u_c length";
        case S::AxialForceCount: return "axial force count";
        case S::ExtendedDisplacements: return "extended displacement vector";
        case S::ElementIndex: return "element index";
        case S::SuperposedDofMap: return "DOF map of a superposed solution";
        case S::SuperposedDisplacements: return "displacement vector of a superposed solution";
        case S::ReferenceDofMap: return "DOF map of the reference solution";
        case S::RotatedReactionIndex: return "rotated reaction equation index";
        case S::ConstrainedEquationIndex: return "constrained equation index";
        case S::SpringEquationIndex: return "spring equation index";
    }
    // Keeps the sentence readable for a value without a case: "size is 5, expected 6".
    return "size";
}

// The printed rows, columns and entries are the solver's own zero-based indices, not node dofs,
// since no DOF map is available here. When the error is wrapped in FemError::NumericalFailure, the
// dof is put in front of this text if it is known.
std::string to_string(const SolverError& error) {
    using E = SolverError;
    return std::visit(
        Overloaded{
            [](const E::DimensionMismatch& e) {
                return "matrix is " + num(e.rows) + "×" + num(e.cols) + " but the right-hand side has " +
                       num(e.rhs) + " entries";
            },
            [](const E::NonFiniteStiffness& e) {
                return "stiffness entry (" + num(e.row) + ", " + num(e.col) + ") is not finite";
            },
            [](const E::NonFiniteRhs& e) {
                return "right-hand side entry " + num(e.index) + " is not finite";
            },
            [](const E::NotSymmetric& e) {
                return "stiffness matrix is not symmetric at (" + num(e.row) + ", " + num(e.col) + ")";
            },
            [](const E::Singular& e) {
                // Gives only the reason. The indices in the diagnosis become meaningful once
                // from_solver_error has mapped them, and singular_text then lists them as dofs.
                return "stiffness matrix is singular or nearly singular (" + std::string(e.diagnosis.reason) +
                       ")";
            },
            [](const E::NonFiniteSolution& e) { return "solution entry " + num(e.index) + " is not finite"; },
            [](const E::ResidualTooLarge& e) {
                return "relative residual " + text::exponent(e.residual) + " exceeds the solver gate " +
                       text::exponent(e.gate);
            },
            [](const E::Backend& e) { return "sparse solver failure: " + e.message; },
        },
        error.detail);
}

// Wrapped errors are joined after a colon: a failed release reads as the member, then the
// ElementError text. As in the other overloads, each alternative needs its own lambda, and all of
// them return std::string.
std::string to_string(const FemError& error) {
    using E = FemError;
    return std::visit(
        Overloaded{
            [](const E::MemberReferenceMissing& e) {
                return "member " + to_string(e.member) + " refers to " + to_string(e.target) +
                       ", which does not exist";
            },
            [](const E::Element& e) { return "member " + to_string(e.member) + ": " + to_string(e.error); },
            [](const E::NotFound& e) { return to_string(e.target) + " does not exist"; },
            [](const E::NodalLoadOnMissingDof& e) {
                return "nodal load " + to_string(e.load) + " acts on " + to_string(e.dof) +
                       ", which no element provides; the load cannot be carried";
            },
            [](const E::DofMissing& e) { return to_string(e.dof) + " is missing from the DOF map"; },
            [](const E::DimensionMismatch& e) {
                return std::string(size_check_text(e.what)) + " is " + num(e.actual) + ", expected " +
                       num(e.expected);
            },
            [](const E::NonFiniteNodalLoad& e) {
                return "nodal load " + to_string(e.load) + " has a non-finite value";
            },
            [](const E::NonFiniteMemberLoad& e) {
                return "member load " + to_string(e.load) + " has a non-finite value";
            },
            [](const E::MemberLoadOutOfRange& e) {
                return "member load " + to_string(e.load) + " does not fit on its member (length " +
                       text::plain(e.length) +
                       " m): a position lies outside it or the loaded interval is empty";
            },
            [](const E::ThermalLoadNotApplicable& e) {
                return "thermal load " + to_string(e.load) +
                       " cannot act on its member: " + std::string(e.reason);
            },
            [](const E::PrescribedDisplacementNotRestrained& e) {
                return "load case " + to_string(e.load_case) + " prescribes a displacement of " +
                       to_string(e.dof) +
                       ", which is not a rigidly restrained degree of freedom of the structure";
            },
            [](const E::MemberLoadOnMissingMember& e) {
                return "member load " + to_string(e.load) + " acts on member " + to_string(e.member) +
                       ", which does not exist";
            },
            [](const E::NonFiniteSelfWeight& e) {
                return "the self-weight of member " + to_string(e.member) +
                       " is not finite (check density, area and gravity)";
            },
            [](const E::ModelChanged& e) {
                return "the model changed (revision " + std::to_string(e.built) + " -> " +
                       std::to_string(e.current) + ") since the problem was built";
            },
            [](const E::SparseAssembly& e) {
                using K = E::SparseAssembly::Kind;
                std::string text = "sparse matrix assembly failed: ";
                // Only EntryOutside prints the indices and the matrix size; the other kinds add
                // just their name. A kind without a case would leave the text ending after the
                // colon.
                switch (e.kind) {
                    case K::EntryOutside:
                        text += "entry (" + num(e.row) + ", " + num(e.col) + ") is outside the " +
                                num(e.nrows) + "×" + num(e.ncols) + " matrix";
                        break;
                    case K::IndexOverflow: text += "IndexOverflow"; break;
                    case K::OutOfMemory: text += "OutOfMemory"; break;
                    case K::InvalidPattern: text += "InvalidPattern"; break;
                }
                return text;
            },
            [](const E::Singular& e) { return singular_text(e); },
            [](const E::NotConverged& e) {
                return "FEM011: second-order analysis did not converge in " + std::to_string(e.iterations) +
                       " iterations (relative displacement change " +
                       text::exponent_fixed(e.displacement_change, 3) + ", out-of-balance " +
                       text::exponent_fixed(e.residual, 3) + ")";
            },
            [](const E::TangentNotPositiveDefinite& e) {
                // The member is optional. When it is absent this string stays empty and the
                // sentence still reads correctly, because the leading space belongs to the
                // optional part.
                std::string at;
                if (e.member) at = " at member " + to_string(*e.member);
                return "FEM012: the tangent stiffness lost positive definiteness in second-order iteration " +
                       std::to_string(e.iteration) + at +
                       ": the loads reach or exceed the elastic buckling load";
            },
            [](const E::NumericalFailure& e) {
                // Empty when from_solver_error found no dof, either because the error names no
                // single equation or because its index did not map.
                std::string at;
                if (e.at) at = " at " + to_string(*e.at);
                return "numerical failure" + at + ": " + to_string(e.error);
            },
        },
        error.detail);
}

// A singular matrix becomes FemError::Singular with its dofs translated; every other solver error
// is stored whole in NumericalFailure, so its numbers stay available, with a dof added where one
// can be found. The entries of free must be in the order of the solver's equations, otherwise the
// message names the wrong dofs without any sign of it.
FemError FemError::from_solver_error(const SolverError& error, std::span<const DofRef> dof_map,
                                     std::span<const std::size_t> free) {
    using S = SolverError;
    auto at = [&](std::size_t i) { return map_index(i, dof_map, free); };
    return std::visit(
        Overloaded{
            [&](const S::Singular& s) -> FemError {
                // inner_nodes is not set here, so code that wants dofs described by member and
                // position has to fill it in afterwards.
                Singular out{.dofs = {}, .reason = s.diagnosis.reason, .localized = s.diagnosis.localized};
                out.dofs.reserve(s.diagnosis.dofs.size());
                for (std::size_t i : s.diagnosis.dofs) {
                    // Indices that do not map are skipped, so the result can be shorter than the
                    // diagnosis, and even empty.
                    if (auto ref = at(i)) out.dofs.push_back(*ref);
                }
                return out;
            },
            [&](const S::NonFiniteStiffness& s) -> FemError {
                // An entry has two indices but the error holds one dof, so the row is used; the
                // column remains readable in the wrapped error.
                return NumericalFailure{error, at(s.row)};
            },
            [&](const S::NonFiniteRhs& s) -> FemError {
                return NumericalFailure{error, at(s.index)};
            },
            [&](const S::NotSymmetric& s) -> FemError {
                // Entries (5, 2) and (2, 5) describe the same mismatch. Taking the smaller index
                // names the dof of equation 2 in both cases.
                return NumericalFailure{error, at(std::min(s.row, s.col))};
            },
            [&](const S::NonFiniteSolution& s) -> FemError {
                return NumericalFailure{error, at(s.index)};
            },
            [&](const auto&) -> FemError {
                return NumericalFailure{error, std::nullopt};
            },
        },
        error.detail);
}

}  // namespace qv
