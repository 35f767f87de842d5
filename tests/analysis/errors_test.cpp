/*
 * Checks how analysis failures turn into text and into diagnostics. An AnalysisError wraps one
 * kind of detail; display() gives a single message, while to_diagnostics() gives a list with a
 * code, an entity and a message. Validation failures hand back their own list, and the engine,
 * equilibrium and subdivision failures tested here give one diagnostic each. An engine failure's
 * code and entity come from the wrapped FemError, with the analysed target as the fallback entity.
 */
#include "analysis/errors.hpp"

#include <gtest/gtest.h>

namespace qv::analysis {
namespace errors_test {

// Passes no severity, so the severity that the error count depends on has to follow from the code.
Diagnostic finding(DiagnosticCode code, std::string message) {
    return Diagnostic::make(code, std::nullopt, std::move(message));
}

TEST(AnalysisError, ValidationFailureCountsErrorsAndKeepsEveryDiagnostic) {
    const std::vector<Diagnostic> list{
        finding(DiagnosticCode::Fem007, "a"), finding(DiagnosticCode::Fem101, "b"),
        finding(DiagnosticCode::Fem003, "c"), finding(DiagnosticCode::Fem102, "d"),
        finding(DiagnosticCode::Fem103, "e")};
    const AnalysisError error{AnalysisError::ModelInvalid{list}};
    // Only two of the five findings count as errors, yet the list comes back whole and in its
    // original order, so lesser findings are not lost when validation fails.
    EXPECT_EQ(error.display(), "model validation failed with 2 error(s)");
    EXPECT_EQ(error.to_diagnostics(), list);
}

TEST(AnalysisError, EquilibriumFailureNumbersAndDiagnostic) {
    // The tolerance is left at its default, which the message prints as 1e-8, while the residuals
    // are printed with three decimals.
    EquilibriumCheck check;
    check.relative_force = 2.5e-6;
    check.relative_moment = 1e-9;
    check.algebraic_residual = 3e-12;
    const AnalysisError error{
        AnalysisError::EquilibriumCheckFailed{AnalysisTarget::combination(LoadCombinationId{2}), check}};
    EXPECT_EQ(
        error.display(),
        "load combination 2: equilibrium check failed (relative force 2.500e-6, moment 1.000e-9, algebraic "
        "3.000e-12; tolerance 1e-8)");
    const auto diagnostics = error.to_diagnostics();
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_EQ(diagnostics[0].code, DiagnosticCode::Fem008);
    EXPECT_EQ(diagnostics[0].entity, (EntityRef{EntityKind::LoadCombination, 2}));
}

TEST(AnalysisError, SingularStiffnessLosesItsCodeInTheDiagnostic) {
    // The first field lists the freedoms involved; its node becomes the entity of the diagnostic.
    const FemError singular{FemError::Singular{{DofRef{NodeId{4}, Dof::Uy}}, "a free motion", true}};
    const AnalysisError before_any{AnalysisError::Fem{std::nullopt, singular}};
    const std::string text = to_string(singular);
    // The prefix is 8 characters long, which is why substr(8) below gives the bare message. The
    // assertion has to come first, or the cut could fall in the wrong place.
    ASSERT_TRUE(text.starts_with("FEM002: "));
    EXPECT_EQ(before_any.display(), text);
    const auto d = before_any.to_diagnostics();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].code, DiagnosticCode::Fem002);
    EXPECT_EQ(d[0].entity, EntityRef::of(NodeId{4}));
    // The diagnostic carries its code in a field of its own, so repeating it in the message would
    // show it twice.
    EXPECT_EQ(d[0].message, text.substr(8));
    EXPECT_EQ(d[0].severity, DiagnosticSeverity::Error);

    const AnalysisError in_case{AnalysisError::Fem{AnalysisTarget::load_case(LoadCaseId{3}), singular}};
    // The target goes in front of the engine's text, so the code ends up inside the string here.
    // The diagnostic must still drop it and keep the target: "load case 3: " followed by the bare
    // message.
    EXPECT_EQ(in_case.display(), "load case 3: " + text);
    EXPECT_EQ(in_case.to_diagnostics()[0].message, "load case 3: " + text.substr(8));
}

TEST(AnalysisError, CodesAndObjectsOfEngineFailures) {
    const auto target = AnalysisTarget::load_case(LoadCaseId{5});
    const struct {
        FemError error;
        // Without a target, an error that names no object of its own has no entity to report.
        std::optional<AnalysisTarget> target;
        DiagnosticCode code;
        // The most specific object wins: a member, load or node named by the error comes before
        // the target. TangentNotPositiveDefinite shows both outcomes, giving member 8 when it is
        // known and load case 5 when it is not.
        std::optional<EntityRef> entity;
    } cases[] = {
        {FemError::Element{MemberId{7}, ElementError::ReleaseMechanism{}}, target, DiagnosticCode::Fem002,
         EntityRef::of(MemberId{7})},
        {FemError::Element{MemberId{7}, ElementError::ReleasedStiffnessLost{-1e5}}, target,
         DiagnosticCode::Fem012, EntityRef::of(MemberId{7})},
        {FemError::Element{MemberId{7}, ElementError::TooShort{0.0}}, target, DiagnosticCode::Fem009,
         EntityRef::of(MemberId{7})},
        {FemError::MemberLoadOutOfRange{MemberLoadId{2}, 4.0}, target, DiagnosticCode::Fem010,
         EntityRef::of(MemberLoadId{2})},
        {FemError::PrescribedDisplacementNotRestrained{LoadCaseId{5}, {NodeId{9}, Dof::Rz}}, target,
         DiagnosticCode::Fem010, EntityRef::of(NodeId{9})},
        {FemError::NonFiniteNodalLoad{NodalLoadId{3}}, target, DiagnosticCode::Fem009,
         EntityRef::of(NodalLoadId{3})},
        {FemError::Singular{{}, "no free motion found", false}, std::nullopt, DiagnosticCode::Fem002,
         std::nullopt},
        {FemError::NotConverged{50, 1e-3, 2e-4}, target, DiagnosticCode::Fem011, target.entity()},
        {FemError::NotConverged{50, 1e-3, 2e-4}, std::nullopt, DiagnosticCode::Fem011, std::nullopt},
        {FemError::TangentNotPositiveDefinite{3, MemberId{8}}, target, DiagnosticCode::Fem012,
         EntityRef::of(MemberId{8})},
        {FemError::TangentNotPositiveDefinite{3, std::nullopt}, target, DiagnosticCode::Fem012,
         target.entity()},
        {FemError::ModelChanged{1, 2}, target, DiagnosticCode::Fem009, target.entity()},
    };
    for (const auto& c : cases) {
        const auto d = AnalysisError{AnalysisError::Fem{c.target, c.error}}.to_diagnostics();
        ASSERT_EQ(d.size(), 1u);
        EXPECT_EQ(d[0].code, c.code) << to_string(c.error);
        EXPECT_EQ(d[0].entity, c.entity) << to_string(c.error);
        // Searched for anywhere in the message, because a target prefix can push a code away from
        // the start.
        for (std::string_view code : {"FEM002: ", "FEM011: ", "FEM012: "})
            EXPECT_EQ(d[0].message.find(code), std::string::npos) << d[0].message;
    }
    // Subdivision happens before any load case is solved, and its diagnostic has no entity even
    // though the wrapped model error names an entity kind.
    const auto sub = AnalysisError{AnalysisError::Subdivision{ModelError::invalid_id(EntityKind::Node)}};
    EXPECT_TRUE(sub.display().starts_with("the model could not be subdivided for analysis: "));
    EXPECT_EQ(sub.to_diagnostics()[0].code, DiagnosticCode::Fem009);
    EXPECT_FALSE(sub.to_diagnostics()[0].entity);
}

}  // namespace errors_test
}  // namespace qv::analysis
