/*
 * Checks diagnostics from their codes to a sorted list. A diagnostic is made from a code, an
 * optional entity and a message; its severity follows from the code and can be changed afterwards.
 * The tests cover the texts built from these fields, the search for errors in a list and the order
 * that sorting gives.
 */
#include "core/validation/diagnostics.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace diagnostics_test {

TEST(DiagnosticCodes, TableTextsAndSeverities) {
    // Entries follow the numeric order of the enum, because the loop turns the index into a code.
    // There must be one for each value below kDiagnosticCodeCount.
    const char* const texts[] = {"FEM001", "FEM002", "FEM003", "FEM004", "FEM005", "FEM006", "FEM007",
                                 "FEM008", "FEM009", "FEM010", "FEM011", "FEM012", "FEM101", "FEM102",
                                 "FEM103", "FEM104", "FEM105", "FEM106", "FEM107"};
    for (std::size_t i = 0; i < kDiagnosticCodeCount; ++i) {
        const auto code = static_cast<DiagnosticCode>(i);
        EXPECT_EQ(code_text(code), texts[i]) << i;
        // The first twelve codes are errors. Index 11 is FEM012 and index 12 is FEM101, so the
        // number in the text jumps where the severity changes.
        EXPECT_EQ(severity_of(code), i < 12 ? DiagnosticSeverity::Error : DiagnosticSeverity::Warning) << i;
    }
    EXPECT_EQ(code_text(DiagnosticCode::Fem012), "FEM012");
    EXPECT_EQ(code_text(DiagnosticCode::Fem101), "FEM101");
}

TEST(DiagnosticDisplay, SeverityCodeAndMessage) {
    const auto error = Diagnostic::make(DiagnosticCode::Fem003, EntityRef{EntityKind::Member, 4},
                                        "Member 4 references node 9, which does not exist.");
    EXPECT_EQ(error.severity, DiagnosticSeverity::Error);
    EXPECT_EQ(display(error), "ERROR FEM003: Member 4 references node 9, which does not exist.");
    // The log form leaves out the severity word.
    EXPECT_EQ(log_text(error), "FEM003: Member 4 references node 9, which does not exist.");

    const auto warning = Diagnostic::make(DiagnosticCode::Fem104, EntityRef{EntityKind::Member, 7},
                                          "Member 7 connects the same nodes (2, 5) as member 3.");
    EXPECT_EQ(warning.severity, DiagnosticSeverity::Warning);
    EXPECT_EQ(display(warning), "WARNING FEM104: Member 7 connects the same nodes (2, 5) as member 3.");
}

TEST(DiagnosticList, HasErrors) {
    EXPECT_FALSE(diagnostics::has_errors({}));
    std::vector<Diagnostic> list = {
        Diagnostic::make(DiagnosticCode::Fem101, EntityRef{EntityKind::Node, 1}, "a"),
        Diagnostic::make(DiagnosticCode::Fem103, std::nullopt, "b"),
    };
    EXPECT_FALSE(diagnostics::has_errors(list));
    list.push_back(Diagnostic::make(DiagnosticCode::Fem007, std::nullopt, "c"));
    EXPECT_TRUE(diagnostics::has_errors(list));
    // Severity, not the code, decides.
    list.back().severity = DiagnosticSeverity::Warning;
    EXPECT_FALSE(diagnostics::has_errors(list));
}

TEST(DiagnosticList, SortByCodeThenEntityKeepingProductionOrder) {
    const auto d = [](DiagnosticCode code, std::optional<EntityRef> e, std::string m) {
        return Diagnostic::make(code, e, std::move(m));
    };
    using K = EntityKind;
    // Expected order: code first, so "orphan" comes last although its node id is 1. Within a code,
    // findings without an entity lead, then the kind decides before the id, which puts material 9
    // ahead of section 2. The three findings on member 5 tie completely and must keep the order in
    // which they were added, so the sort has to be stable.
    std::vector<Diagnostic> list = {
        d(DiagnosticCode::Fem101, EntityRef{K::Node, 1}, "orphan"),
        d(DiagnosticCode::Fem004, EntityRef{K::Section, 2}, "section"),
        d(DiagnosticCode::Fem004, EntityRef{K::Material, 9}, "material"),
        d(DiagnosticCode::Fem003, EntityRef{K::Member, 5}, "m5 start"),
        d(DiagnosticCode::Fem004, std::nullopt, "settings"),
        d(DiagnosticCode::Fem003, EntityRef{K::Member, 3}, "m3"),
        d(DiagnosticCode::Fem003, EntityRef{K::Member, 5}, "m5 end"),
        d(DiagnosticCode::Fem003, EntityRef{K::Node, 12}, "node"),
        d(DiagnosticCode::Fem003, EntityRef{K::LoadCombination, 1}, "combination"),
        d(DiagnosticCode::Fem003, EntityRef{K::Member, 5}, "m5 material"),
        d(DiagnosticCode::Fem004, std::nullopt, "settings 2"),
    };
    diagnostics::sort(list);
    std::vector<std::string> order;
    for (const auto& x : list) order.push_back(x.message);
    EXPECT_EQ(order,
              (std::vector<std::string>{"node", "m3", "m5 start", "m5 end", "m5 material", "combination",
                                        "settings", "settings 2", "material", "section", "orphan"}));

    std::vector<Diagnostic> empty;
    diagnostics::sort(empty);
    EXPECT_TRUE(empty.empty());
}

}  // namespace diagnostics_test
}  // namespace qv
