/*
 * Compares the messages built by to_string for degrees of freedom and for the element, solver and
 * FEM error types with full expected texts, then tests how a solver error becomes a FEM error.
 * Most tests walk a table of error and text, so wording, number format and argument order are
 * fixed together. The helpers dof and first_dofs supply the degree-of-freedom references. The last
 * test feeds such a list to from_solver_error as the global numbering, with a free list that leads
 * from matrix rows to it.
 */
#include "fem/errors.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qv {
namespace errors_test {

DofRef dof(std::uint64_t node, Dof d) { return DofRef{NodeId{node}, d}; }

TEST(DofTest, TextsAndOrder) {
    EXPECT_EQ(to_string(Dof::Ux), "Ux");
    EXPECT_EQ(to_string(Dof::Uy), "Uy");
    EXPECT_EQ(to_string(Dof::Rz), "Rz");
    EXPECT_EQ(to_string(dof(4, Dof::Rz)), "Rz of node 4");
    EXPECT_LT(dof(1, Dof::Rz), dof(2, Dof::Ux));  // node first
    EXPECT_LT(dof(2, Dof::Ux), dof(2, Dof::Uy));  // then dof
}

TEST(ElementErrorTest, Texts) {
    using E = ElementError;
    const double inf = std::numeric_limits<double>::infinity();
    // Number formats are part of the text: 1e-7 is written out as 0.0000001, -2500.0 loses its
    // decimals, NaN is capitalised while inf is not, and negative zero keeps its sign. Zero of
    // either sign is not positive, hence the -0.0 row for EI.
    const std::pair<ElementError, const char*> cases[] = {
        {E::NonFiniteCoordinate{}, "a node coordinate is not finite"},
        {E::TooShort{1e-7}, "element length 0.0000001 m is not above the minimum element length"},
        {E::ReleaseMechanism{}, "the end releases make the member a mechanism by itself (FEM002)"},
        {E::NonFiniteAxialForce{-inf}, "axial force -inf N is not finite"},
        {E::ReleasedStiffnessLost{-2500.0},
         "the released end DOFs lose their stiffness under the axial force -2500 N"},
        {E::InvalidProperty{"GA_s", std::nan("")}, "GA_s = NaN must be finite and positive"},
        {E::InvalidProperty{"EI", -0.0}, "EI = -0 must be finite and positive"},
    };
    // The rows carry no label, but their texts all differ, so the two strings printed on a failure
    // identify the row.
    for (const auto& [error, text] : cases) EXPECT_EQ(to_string(error), text);
}

TEST(SolverErrorTest, Texts) {
    using S = SolverError;
    // DimensionMismatch takes rows, columns and then the right-hand side size. Singular carries
    // the indices {0, 1}, yet its text shows only the reason, because matrix indices mean nothing
    // to a reader until they are mapped to degrees of freedom. Small residuals use exponent form
    // here, unlike the element length above.
    const std::pair<SolverError, const char*> cases[] = {
        {S::DimensionMismatch{3, 4, 4}, "matrix is 3×4 but the right-hand side has 4 entries"},
        {S::NonFiniteStiffness{2, 7}, "stiffness entry (2, 7) is not finite"},
        {S::NonFiniteRhs{5}, "right-hand side entry 5 is not finite"},
        {S::NotSymmetric{1, 3}, "stiffness matrix is not symmetric at (1, 3)"},
        {S::Singular{{{0, 1}, "Cholesky factorization failed", true}},
         "stiffness matrix is singular or nearly singular (Cholesky factorization failed)"},
        {S::NonFiniteSolution{0}, "solution entry 0 is not finite"},
        {S::ResidualTooLarge{1.2345e-7, 1e-10}, "relative residual 1.2345e-7 exceeds the solver gate 1e-10"},
        {S::ResidualTooLarge{std::numeric_limits<double>::infinity(), 1e-10},
         "relative residual inf exceeds the solver gate 1e-10"},
        {S::Backend{"symbolic factorization: OutOfMemory"},
         "sparse solver failure: symbolic factorization: OutOfMemory"},
    };
    for (const auto& [error, text] : cases) EXPECT_EQ(to_string(error), text);
}

TEST(FemErrorTest, Texts) {
    using F = FemError;
    // Argument order and print order can differ: the size mismatch {12, 11} holds expected then
    // actual, but prints "is 11, expected 12". NotConverged rounds to three decimals in exponent
    // form, so 0.0123456 becomes 1.235e-2 and 2e-6 becomes 2.000e-6. An absent member in
    // TangentNotPositiveDefinite drops the words "at member 8" and leaves the rest of the sentence
    // unchanged.
    const std::pair<FemError, const char*> cases[] = {
        {F::MemberReferenceMissing{MemberId{3}, EntityRef::of(MaterialId{2})},
         "member 3 refers to material 2, which does not exist"},
        {F::Element{MemberId{3}, ElementError::ReleaseMechanism{}},
         "member 3: the end releases make the member a mechanism by itself (FEM002)"},
        {F::NotFound{EntityRef::of(LoadCaseId{9})}, "load case 9 does not exist"},
        {F::NodalLoadOnMissingDof{NodalLoadId{4}, dof(2, Dof::Rz)},
         "nodal load 4 acts on Rz of node 2, which no element provides; the load cannot be carried"},
        {F::DofMissing{dof(7, Dof::Ux)}, "Ux of node 7 is missing from the DOF map"},
        {F::DimensionMismatch{SizeCheck::SparseProductVector, 12, 11},
         "vector multiplied by a sparse matrix is 11, expected 12"},
        {F::NonFiniteNodalLoad{NodalLoadId{1}}, "nodal load 1 has a non-finite value"},
        {F::NonFiniteMemberLoad{MemberLoadId{6}}, "member load 6 has a non-finite value"},
        {F::MemberLoadOutOfRange{MemberLoadId{2}, 2.5},
         "member load 2 does not fit on its member (length 2.5 m): a position lies outside it or the "
         "loaded interval is empty"},
        {F::MemberLoadOutOfRange{MemberLoadId{2}, 4.0},
         "member load 2 does not fit on its member (length 4 m): a position lies outside it or the "
         "loaded interval is empty"},
        {F::ThermalLoadNotApplicable{MemberLoadId{5}, thermal_reason::truss_gradient},
         "thermal load 5 cannot act on its member: a truss member cannot carry a temperature gradient"},
        {F::PrescribedDisplacementNotRestrained{LoadCaseId{1}, dof(3, Dof::Uy)},
         "load case 1 prescribes a displacement of Uy of node 3, which is not a rigidly restrained degree "
         "of freedom of the structure"},
        {F::MemberLoadOnMissingMember{MemberLoadId{8}, MemberId{12}},
         "member load 8 acts on member 12, which does not exist"},
        {F::NonFiniteSelfWeight{MemberId{5}},
         "the self-weight of member 5 is not finite (check density, area and gravity)"},
        {F::ModelChanged{4, 7}, "the model changed (revision 4 -> 7) since the problem was built"},
        {F::SparseAssembly{F::SparseAssembly::Kind::EntryOutside, 12, 3, 12, 12},
         "sparse matrix assembly failed: entry (12, 3) is outside the 12×12 matrix"},
        {F::SparseAssembly{F::SparseAssembly::Kind::OutOfMemory},
         "sparse matrix assembly failed: OutOfMemory"},
        {F::NotConverged{50, 0.0123456, 2e-6},
         "FEM011: second-order analysis did not converge in 50 iterations (relative displacement change "
         "1.235e-2, out-of-balance 2.000e-6)"},
        {F::TangentNotPositiveDefinite{3, std::nullopt},
         "FEM012: the tangent stiffness lost positive definiteness in second-order iteration 3: the loads "
         "reach or exceed the elastic buckling load"},
        {F::TangentNotPositiveDefinite{3, MemberId{8}},
         "FEM012: the tangent stiffness lost positive definiteness in second-order iteration 3 at member 8: "
         "the loads reach or exceed the elastic buckling load"},
    };
    for (const auto& [error, text] : cases) EXPECT_EQ(to_string(error), text);
}

TEST(FemErrorTest, NumericalFailureNamesTheDofWhenKnown) {
    // The prefix names the degree of freedom, while the nested solver text keeps its own matrix
    // index 5. The two use different numberings and need not agree.
    const FemError at = FemError::NumericalFailure{SolverError::NonFiniteRhs{5}, dof(2, Dof::Uy)};
    EXPECT_EQ(to_string(at), "numerical failure at Uy of node 2: right-hand side entry 5 is not finite");
    // With no known location the " at ..." part disappears entirely and the colon follows
    // "failure" directly.
    const FemError nowhere =
        FemError::NumericalFailure{SolverError::ResidualTooLarge{1e-3, 1e-10}, std::nullopt};
    EXPECT_EQ(to_string(nowhere), "numerical failure: relative residual 1e-3 exceeds the solver gate 1e-10");
}

// Numbers degrees of freedom node by node, three to a node, with nodes counted from 1. Index 7
// gives node 7 / 3 + 1 = 3 and 7 % 3 = 1, which is Uy. The cast relies on Ux, Uy and Rz having the
// values 0, 1 and 2.
std::vector<DofRef> first_dofs(std::size_t n) {
    std::vector<DofRef> dofs;
    for (std::size_t i = 0; i < n; ++i) dofs.push_back(dof(i / 3 + 1, static_cast<Dof>(i % 3)));
    return dofs;
}

TEST(FemErrorTest, SingularListsAtMostEightDofs) {
    const std::string head =
        "FEM002: the stiffness matrix is singular or nearly singular (near-zero pivot during "
        "factorization). ";
    // Must match first_dofs(8) in order, since the message lists the references as given.
    const std::string listed8 =
        "Ux of node 1, Uy of node 1, Rz of node 1, Ux of node 2, Uy of node 2, Rz of node 2, Ux of node 3, "
        "Uy of node 3";
    // The counts sit around the limit of eight: 8 is listed in full without a remainder, 9 is the
    // first to be cut and ends in "and 1 more", and 20 leaves 20 - 8 = 12.
    const struct {
        std::size_t count;
        std::string tail;
    } cases[] = {
        {1, "Likely an unrestrained or mechanism motion involving Ux of node 1."},
        {8, "Likely an unrestrained or mechanism motion involving " + listed8 + "."},
        {9, "Likely an unrestrained or mechanism motion involving " + listed8 + " and 1 more."},
        {20, "Likely an unrestrained or mechanism motion involving " + listed8 + " and 12 more."},
    };
    for (const auto& c : cases) {
        // The reason string appears in the parentheses of the head; the final true marks the list
        // as a real localization, without which it would not be printed.
        FemError e = FemError::Singular{first_dofs(c.count), "near-zero pivot during factorization", true};
        EXPECT_EQ(to_string(e), head + c.tail) << c.count;
    }
}

TEST(FemErrorTest, SingularWithoutLocalizationSaysSo) {
    const std::string expected =
        "FEM002: the stiffness matrix is singular or nearly singular (Cholesky factorization failed). The "
        "cause could not be localized; check supports, connectivity and possible mechanisms.";
    // Either condition alone leads to the fallback text: a false flag hides the three references
    // that are present, and an empty list does so even when the flag is true.
    const FemError not_localized = FemError::Singular{first_dofs(3), "Cholesky factorization failed", false};
    const FemError empty = FemError::Singular{{}, "Cholesky factorization failed", true};
    EXPECT_EQ(to_string(not_localized), expected);
    EXPECT_EQ(to_string(empty), expected);
}

TEST(FemErrorTest, FromSolverErrorMapsMatrixIndicesThroughTheFreeList) {
    // Global numbering: node 1 (Ux, Uy, Rz), node 2 (Ux, Uy, Rz); node 1 is fixed.
    const std::vector<DofRef> map = first_dofs(6);
    // A solver index i is looked up twice, first as free[i] and then as map[free[i]]. Index 0
    // leads to 3 and so to Ux of node 2; index 3 leads to 17, beyond the six entries of the map.
    const std::vector<std::size_t> free = {3, 4, 5, 17};  // 17 has no DofRef

    // Indices 0 and 2 map to Ux and Rz of node 2. Index 3 ends at 17 and index 9 is past the
    // four-entry free list, so both are dropped without spoiling the others.
    const FemError singular = FemError::from_solver_error(
        SolverError::Singular{{{0, 2, 3, 9}, "Cholesky factorization failed", true}}, map, free);
    EXPECT_EQ(singular, FemError(FemError::Singular{
                            {dof(2, Dof::Ux), dof(2, Dof::Rz)}, "Cholesky factorization failed", true}));

    // Neither index can be mapped: 3 has no reference and 4 is one past the end of the free list.
    // The result is still a Singular error, with an empty list, and so reads as not localized.
    const FemError unmapped = FemError::from_solver_error(
        SolverError::Singular{{{3, 4}, "near-zero pivot during factorization", true}}, map, free);
    // Has to be an ASSERT, because the next line dereferences the pointer that get_if returns for
    // this type.
    ASSERT_TRUE(unmapped.is<FemError::Singular>());
    EXPECT_TRUE(unmapped.get_if<FemError::Singular>()->dofs.empty());
    EXPECT_NE(to_string(unmapped).find("could not be localized"), std::string::npos);

    // Solver errors other than Singular become a NumericalFailure. Where an error names two
    // indices, the first decides the location: {2, 0} gives Rz and {0, 2} gives Ux of node 2.
    // Errors that name no matrix entry, and index 3 with its unmapped 17, have no location.
    const struct {
        SolverError error;
        std::optional<DofRef> at;
    } cases[] = {
        {SolverError::NonFiniteRhs{1}, dof(2, Dof::Uy)},
        {SolverError::NonFiniteRhs{3}, std::nullopt},
        {SolverError::NonFiniteStiffness{2, 0}, dof(2, Dof::Rz)},
        {SolverError::NotSymmetric{0, 2}, dof(2, Dof::Ux)},
        {SolverError::NonFiniteSolution{1}, dof(2, Dof::Uy)},
        {SolverError::DimensionMismatch{2, 2, 3}, std::nullopt},
        {SolverError::ResidualTooLarge{1.0, 1e-10}, std::nullopt},
        {SolverError::Backend{"x"}, std::nullopt},
    };
    for (const auto& c : cases) {
        const FemError e = FemError::from_solver_error(c.error, map, free);
        // The original solver error is part of the comparison, so its indices must come through
        // unchanged in the solver's numbering.
        EXPECT_EQ(e, FemError(FemError::NumericalFailure{c.error, c.at})) << to_string(e);
    }
}

}  // namespace errors_test
}  // namespace qv
