/*
 * Checks that check_requested reports every requested load case or combination the model lacks,
 * and merges those errors with the ordinary model findings. Both tests change a cantilever model
 * and compare complete results, so an unexpected extra finding fails them too.
 */
#include <gtest/gtest.h>

#include "core/validation/validate.hpp"
#include "findings.hpp"
#include "tests/support/model_builder.hpp"

namespace qv::validation {
namespace requested_test {

using qv::testing::cantilever;
using qv::testing::displays;
using qv::testing::ModelBuilder;
using Strings = std::vector<std::string>;

TEST(CheckRequested, MissingCasesAndCombinations) {
    ModelBuilder b = cantilever();
    b.combination(1, "ULS", {{LoadCaseId{1}, 1.35}});

    // Case 1 exists and stays silent. Case 9 is listed twice and must be reported twice: requests
    // are not reduced to distinct ids.
    const LoadCaseId cases[] = {LoadCaseId{1}, LoadCaseId{9}, LoadCaseId{9}};
    const auto twice = check_requested(b.model, cases, {});
    EXPECT_EQ(displays(twice),
              (Strings{"ERROR FEM006: Load case 9 was requested for analysis but does not exist.",
                       "ERROR FEM006: Load case 9 was requested for analysis but does not exist."}));
    EXPECT_EQ(twice[0], twice[1]);

    const LoadCombinationId combinations[] = {LoadCombinationId{1}, LoadCombinationId{4}};
    const auto one = check_requested(b.model, {}, combinations);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(display(one[0]),
              "ERROR FEM006: Load combination 4 was requested for analysis but does not exist.");
    EXPECT_EQ(one[0].entity, EntityRef::of(LoadCombinationId{4}));
    EXPECT_TRUE(diagnostics::has_errors(one));

    EXPECT_FALSE(diagnostics::has_errors(check_requested(b.model, {}, {})));
}

TEST(CheckRequested, SortedAmongTheModelFindings) {
    ModelBuilder b = cantilever();
    b.node(3, 8, 0).member(2, 3, 3);  // FEM006 on member 2, a free one-node structure
    b.load_case(2, [](LoadCase& c) { c.active = false; });
    const LoadCaseId cases[] = {LoadCaseId{7}};
    const LoadCombinationId combinations[] = {LoadCombinationId{3}};
    const auto found = check_requested(b.model, cases, combinations);
    // The request errors must stand between the FEM006 of member 2 and the FEM007, not at the end
    // of the list, with the warning for the inactive case last.
    EXPECT_EQ(displays(found),
              (Strings{"ERROR FEM006: Member 2 starts and ends at the same node 3.",
                       "ERROR FEM006: Load case 7 was requested for analysis but does not exist.",
                       "ERROR FEM006: Load combination 3 was requested for analysis but does not "
                       "exist.",
                       "ERROR FEM007: The structure containing node 3 (1 nodes) has no "
                       "restrained degree of freedom and can move freely.",
                       "WARNING FEM103: Load case 2 (Dead) is inactive."}));
    // With nothing requested, the result must equal plain validation in content and order.
    EXPECT_EQ(check_requested(b.model, {}, {}), validate_model(b.model));
}

}  // namespace requested_test
}  // namespace qv::validation
