/*
 * Puts a failed analysis into words and into coded diagnostics. display picks the wording by the
 * kind of failure held in detail. to_diagnostics either hands back the validation list or starts
 * from display's text, strips some code prefixes and attaches a code and an object. For solver
 * errors classify chooses both, using the load case or combination as the object where the error
 * names nothing closer.
 */
#include "analysis/errors.hpp"

#include "core/overloaded.hpp"
#include "core/units/number_text.hpp"

#include <type_traits>

namespace qv::analysis {
namespace {

// The search resumes at the place of the cut, so a second occurrence right behind the first is
// removed as well. The text in what must not be empty: an empty one is found at every position and
// the loop would not end.
void erase_all(std::string& text, std::string_view what) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at))
        text.erase(at, what.size());
}

struct CodeAndObject {
    DiagnosticCode code;
    std::optional<EntityRef> entity;
};

// Picks the object closest to the cause: the member, load or node named by the error, else the
// target. An absent target leaves such an error without an object.
CodeAndObject classify(const FemError& error, const std::optional<AnalysisTarget>& target) {
    const std::optional<EntityRef> target_entity =
        target ? std::optional<EntityRef>(target->entity()) : std::nullopt;
    return std::visit(
        Overloaded{
            [&](const FemError::MemberReferenceMissing& e) -> CodeAndObject {
                return {DiagnosticCode::Fem009, EntityRef::of(e.member)};
            },
            [&](const FemError::Element& e) -> CodeAndObject {
                // Two element errors have codes of their own; the remaining ones share Fem009 but
                // still name the member.
                if (e.error.is<ElementError::ReleaseMechanism>())
                    return {DiagnosticCode::Fem002, EntityRef::of(e.member)};
                if (e.error.is<ElementError::ReleasedStiffnessLost>())
                    return {DiagnosticCode::Fem012, EntityRef::of(e.member)};
                return {DiagnosticCode::Fem009, EntityRef::of(e.member)};
            },
            [&](const FemError::NodalLoadOnMissingDof& e) -> CodeAndObject {
                return {DiagnosticCode::Fem009, EntityRef::of(e.load)};
            },
            [&](const FemError::NonFiniteNodalLoad& e) -> CodeAndObject {
                return {DiagnosticCode::Fem009, EntityRef::of(e.load)};
            },
            [&](const FemError::NonFiniteMemberLoad& e) -> CodeAndObject {
                return {DiagnosticCode::Fem009, EntityRef::of(e.load)};
            },
            [&](const FemError::MemberLoadOnMissingMember& e) -> CodeAndObject {
                return {DiagnosticCode::Fem009, EntityRef::of(e.load)};
            },
            [&](const FemError::MemberLoadOutOfRange& e) -> CodeAndObject {
                return {DiagnosticCode::Fem010, EntityRef::of(e.load)};
            },
            [&](const FemError::ThermalLoadNotApplicable& e) -> CodeAndObject {
                return {DiagnosticCode::Fem010, EntityRef::of(e.load)};
            },
            [&](const FemError::PrescribedDisplacementNotRestrained& e) -> CodeAndObject {
                return {DiagnosticCode::Fem010, EntityRef::of(e.dof.node)};
            },
            [&](const FemError::NonFiniteSelfWeight& e) -> CodeAndObject {
                return {DiagnosticCode::Fem009, EntityRef::of(e.member)};
            },
            [&](const FemError::Singular& e) -> CodeAndObject {
                // Only the first listed degree of freedom decides the object, and the emptiness
                // test must come before front(), which needs an element.
                if (e.dofs.empty()) return {DiagnosticCode::Fem002, std::nullopt};
                // An inner node of a subdivided member is not the user's: its member is.
                const NodeId node = e.dofs.front().node;
                if (const auto inner = e.inner_nodes.find(node); inner != e.inner_nodes.end())
                    return {DiagnosticCode::Fem002, EntityRef::of(inner->second.member)};
                return {DiagnosticCode::Fem002, EntityRef::of(node)};
            },
            [&](const FemError::NotConverged&) -> CodeAndObject {
                return {DiagnosticCode::Fem011, target_entity};
            },
            [&](const FemError::TangentNotPositiveDefinite& e) -> CodeAndObject {
                // The member is optional here; the target stands in when the error could not name
                // one.
                if (e.member) return {DiagnosticCode::Fem012, EntityRef::of(*e.member)};
                return {DiagnosticCode::Fem012, target_entity};
            },
            // NotFound, DofMissing, DimensionMismatch, ModelChanged, SparseAssembly, NumericalFailure.
            [&](const auto&) -> CodeAndObject {
                // Overload resolution prefers the exact non-template handlers above, so this
                // generic one gets only the types they do not name. A new kind of FemError would
                // also land here without a compile error.
                return {DiagnosticCode::Fem009, target_entity};
            },
        },
        error.detail);
}

}  // namespace

std::string AnalysisError::display() const {
    return std::visit(Overloaded{
                          [](const EquilibriumCheckFailed& e) {
                              const EquilibriumCheck& c = e.check;
                              return e.target.display() + ": equilibrium check failed (relative force " +
                                     text::exponent_fixed(c.relative_force, 3) + ", moment " +
                                     text::exponent_fixed(c.relative_moment, 3) + ", algebraic " +
                                     text::exponent_fixed(c.algebraic_residual, 3) + "; tolerance " +
                                     text::exponent_fixed(c.tolerance, 0) + ")";
                          },
                          [](const ModelInvalid& e) {
                              std::size_t errors = 0;
                              // The comparison adds 1 for an error and 0 for anything else, so 2
                              // errors and 3 warnings read as "2 error(s)", although the
                              // diagnostics list holds 5 entries.
                              for (const Diagnostic& d : e.diagnostics)
                                  errors += d.severity == DiagnosticSeverity::Error;
                              return "model validation failed with " + std::to_string(errors) + " error(s)";
                          },
                          [](const Fem& e) {
                              // Without a target the text starts directly with the error, with no
                              // leading colon.
                              return (e.target ? e.target->display() + ": " : std::string()) +
                                     to_string(e.error);
                          },
                          [](const Subdivision& e) {
                              return "the model could not be subdivided for analysis: " + to_string(e.error);
                          },
                      },
                      detail);
}

std::vector<Diagnostic> AnalysisError::to_diagnostics() const {
    // Must return before the common path below, which would fold the whole list into a single
    // diagnostic and lose the warnings and their objects.
    if (const auto* invalid = std::get_if<ModelInvalid>(&detail)) return invalid->diagnostics;
    std::string message = display();
    // The code travels in diagnostic.code, so these three prefixes are dropped from the text
    // wherever they occur, even behind the target's name. Other codes stay in the message.
    for (std::string_view code : {"FEM002: ", "FEM011: ", "FEM012: "}) erase_all(message, code);
    // This default is what a Subdivision failure keeps: Fem009 and no object. The two tests below
    // replace it for the other kinds, and at most one of them can match.
    CodeAndObject what{DiagnosticCode::Fem009, std::nullopt};
    if (const auto* e = std::get_if<EquilibriumCheckFailed>(&detail))
        what = {DiagnosticCode::Fem008, e->target.entity()};
    if (const auto* e = std::get_if<Fem>(&detail)) what = classify(e->error, e->target);
    Diagnostic diagnostic;
    diagnostic.entity = what.entity;
    diagnostic.message = std::move(message);
    diagnostic.severity = DiagnosticSeverity::Error;
    diagnostic.code = what.code;
    return {std::move(diagnostic)};
}

}  // namespace qv::analysis
