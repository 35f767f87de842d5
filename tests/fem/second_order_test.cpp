#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "fem/model_fixtures.hpp"
#include "fem/second_order.hpp"
#include "fem/solvers/sparse.hpp"
#include "fem/static_problem.hpp"

namespace qv {
namespace {

using testing::ModelBuilder;

constexpr double kE = 2e11, kA = 0.01, kI = 1e-4;
constexpr double kEI = kE * kI;

// ---------------------------------------------------------------------------------------------
// prepare_members

// Three separate structures: a cantilever column under a compressive tip load (member 1), a
// horizontal cantilever under a uniform axial load (member 2) and a truss bar in tension
// (member 3).
struct AxialForceFixture {
  static constexpr double p = 3000.0, qx = 200.0, l = 4.0, t = 1500.0;
  AxialForceFixture() {
    b.node(1, 0, 0).node(2, 0, l).member(1, 1, 2).support(1, true, true, true);
    b.node(3, 10, 0).node(4, 10 + l, 0).member(2, 3, 4).support(3, true, true, true);
    b.node(5, 20, 0).node(6, 20 + l, 0).truss(3, 5, 6).support(5, true, true, false).support(6, false, true, false);
    b.load_case(1).nodal_load(1, 1, 2, 0, -p).nodal_load(2, 1, 6, t, 0);
    b.member_load(1, 1, 2, member_load::Uniform{qx, 0});
    auto built = StaticProblem::build(b.model);
    EXPECT_TRUE(built.has_value());
    problem.emplace(std::move(*built));
    auto s = problem->solve_load_case(b.model, LoadCaseId{1});
    EXPECT_TRUE(s.has_value()) << (s ? "" : to_string(s.error()));
    solution = *s;
  }
  ModelBuilder b{kE, kA, kI};
  std::optional<StaticProblem> problem;
  CaseSolution solution;
};

TEST(PrepareMembers, MeanAxialForcePerElementIncludingAxialMemberLoads) {
  AxialForceFixture f;
  const auto n = second_order::prepare_members(f.problem->elements(), f.solution);
  ASSERT_TRUE(n.has_value()) << to_string(n.error());
  ASSERT_EQ(n->size(), 3u);
  EXPECT_NEAR((*n)[0], -f.p, 1e-9);
  // N(x) = qx·(L − x), so its mean is qx·L/2.
  EXPECT_NEAR((*n)[1], f.qx * f.l / 2, 1e-9);
  EXPECT_NEAR((*n)[2], f.t, 1e-9);

  // The records are found by member, not by position.
  CaseSolution reordered = f.solution;
  std::reverse(reordered.element_results.begin(), reordered.element_results.end());
  const auto again = second_order::prepare_members(f.problem->elements(), reordered);
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(*again, *n);
}

TEST(PrepareMembers, FirstFailingElementInOrderIsReported) {
  AxialForceFixture f;
  const auto elements = f.problem->elements();
  {
    SCOPED_TRACE("member without end-force record, a later non-finite one");
    CaseSolution s = f.solution;
    s.element_results[2].end_forces[0] = std::numeric_limits<double>::quiet_NaN();
    s.element_results.erase(s.element_results.begin() + 1);
    const auto n = second_order::prepare_members(elements, s);
    ASSERT_FALSE(n.has_value());
    EXPECT_EQ(n.error(), FemError(FemError::NotFound{EntityRef::of(MemberId{2})}));
    EXPECT_EQ(to_string(n.error()), "member 2 does not exist");
  }
  {
    SCOPED_TRACE("non-finite axial force");
    CaseSolution s = f.solution;
    s.element_results[2].end_forces[0] = std::numeric_limits<double>::infinity();
    const auto n = second_order::prepare_members(elements, s);
    ASSERT_FALSE(n.has_value());
    const auto* e = n.error().get_if<FemError::Element>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->member, MemberId{3});
    EXPECT_TRUE(e->error.is<ElementError::NonFiniteAxialForce>());
    EXPECT_EQ(to_string(n.error()), "member 3: axial force -inf N is not finite");
  }
}

}  // namespace
}  // namespace qv
