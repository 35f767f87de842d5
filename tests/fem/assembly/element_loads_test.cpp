/*
 * Checks how member loads, temperature changes and self-weight turn into load pieces on elements,
 * and how these and the nodal loads add up in the global load vector. A test builds a small model,
 * elements_of takes the elements out of a StaticProblem, and loads_of hands them to case_loads.
 * The vector tests pass such elements to global::load_vector with a DofMap built from them, which
 * also locates the entries to check. Refused loads are compared by their full message text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "fem/assembly/element_loads.hpp"
#include "fem/assembly/global.hpp"
#include "fem/static_problem.hpp"
#include "tests/support/model_builder.hpp"

namespace qv {
namespace element_loads_test {

using testing::ModelBuilder;
using P = LoadPiece;
// An absolute tolerance: the largest values compared with it are about 770, where neighbouring
// doubles lie about 1.1e-13 apart, so it leaves room for a few roundings.
constexpr double kTol = 1e-12;

// The elements are copied out because the problem ends with this function. A failed build is
// recorded with its message and gives an empty list.
std::vector<ElementData> elements_of(const Model& model) {
    auto p = StaticProblem::build(model);
    EXPECT_TRUE(p.has_value()) << (p ? "" : to_string(p.error()));
    if (!p) return {};
    return {p->elements().begin(), p->elements().end()};
}

std::expected<std::vector<ElementLoad>, FemError> loads_of(const Model& model, std::uint64_t lc = 1) {
    return element_loads::case_loads(model, LoadCaseId{lc}, elements_of(model));
}

void expect_piece(const LoadPiece& actual, const P::Distributed& e) {
    const auto* d = actual.get_if<P::Distributed>();
    ASSERT_NE(d, nullptr);
    EXPECT_NEAR(d->start, e.start, kTol);
    EXPECT_NEAR(d->end, e.end, kTol);
    EXPECT_NEAR(d->qx_start, e.qx_start, kTol);
    EXPECT_NEAR(d->qx_end, e.qx_end, kTol);
    EXPECT_NEAR(d->qy_start, e.qy_start, kTol);
    EXPECT_NEAR(d->qy_end, e.qy_end, kTol);
}

TEST(ElementLoads, ComponentsTurnIntoMemberAxes) {
    const double q = 2.0, a = std::numbers::pi / 6, c = std::cos(a), s = std::sin(a);
    ModelBuilder b(1.0);
    b.node(1, 0, 0).node(2, 2 * c, 2 * s).node(3, 0, 2).member(1, 1, 2).member(2, 1, 3).load_case(1);
    b.member_load(1, 1, 1, member_load::Uniform{0, -q}, LoadCoordinateSystem::Global);
    b.member_load(2, 1, 1, member_load::Uniform{0, -q}, LoadCoordinateSystem::GlobalProjected);
    b.member_load(3, 1, 1, member_load::ConcentratedForce{1, 0, -q}, LoadCoordinateSystem::GlobalProjected);
    b.member_load(4, 1, 2, member_load::Uniform{0, -q}, LoadCoordinateSystem::GlobalProjected);  // vertical
    b.member_load(5, 1, 1, member_load::Uniform{0.5, -q}, LoadCoordinateSystem::Local);
    const auto loads = loads_of(b.model);
    ASSERT_TRUE(loads.has_value());
    ASSERT_EQ(loads->size(), 5u);
    // The member's x axis is (c, s) and its y axis (−s, c), so a load (0, −q) has the components
    // −q·s = −1 and −q·c ≈ −1.732.
    expect_piece((*loads)[0].piece, {0, 2, -q * s, -q * s, -q * c, -q * c});
    // A projected load counts per metre of horizontal length, and a metre of this member covers c
    // ≈ 0.866 of that: the components shrink to about −0.866 and −1.5.
    expect_piece((*loads)[1].piece, {0, 2, -q * c * s, -q * c * s, -q * c * c, -q * c * c});
    const auto* f = (*loads)[2].piece.get_if<P::PointForce>();
    ASSERT_NE(f, nullptr);
    EXPECT_NEAR(f->fx, -q * s, kTol);  // not projected
    EXPECT_NEAR(f->fy, -q * c, kTol);
    // A vertical member covers no horizontal length, so the load vanishes; its piece still stays
    // in the list and keeps its place.
    expect_piece((*loads)[3].piece, {0, 2, 0, 0, 0, 0});
    expect_piece((*loads)[4].piece, {0, 2, 0.5, 0.5, -q, -q});
    EXPECT_EQ((*loads)[4].source, ElementLoadSource(ElementLoadSource::MemberLoad{MemberLoadId{5}}));
    EXPECT_EQ((*loads)[3].member, MemberId{2});
}

// Positions slightly outside the member are moved onto its end, others are refused: 5e-10 m passes
// and 2e-9 m does not. The interval is measured after that move, so a load from l − 5e-10 to l +
// 5e-10 shrinks from 1e-9 to 5e-10 m and counts as empty.
TEST(ElementLoads, PositionsAreClampedOrRefused) {
    struct Case {
        const char* name;
        MemberLoadKind kind;
        bool fits;
    };
    const double l = 4.0;
    const Case cases[] = {
        {"slightly outside both ends", member_load::PartialUniform{-5e-10, l + 5e-10, 0, 1}, true},
        {"too far before the start", member_load::PartialUniform{-2e-9, 1, 0, 1}, false},
        {"empty interval", member_load::PartialUniform{1, 1, 0, 1}, false},
        {"interval below 1e-9 m after clamping",
         member_load::LinearlyVarying{l - 5e-10, l + 5e-10, 0, 1, 0, 2}, false},
        {"point force past the end", member_load::ConcentratedForce{l + 1e-8, 0, 1}, false},
        {"moment at the end", member_load::ConcentratedMoment{l, 3}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelBuilder b(1.0);
        b.node(1, 0, 0).node(2, l, 0).member(1, 1, 2).load_case(1).member_load(7, 1, 1, c.kind);
        const auto loads = loads_of(b.model);
        if (c.fits) {
            ASSERT_TRUE(loads.has_value());
            if (const auto* d = (*loads)[0].piece.get_if<P::Distributed>()) {
                // Exact equality: a clamped position is the member end itself, not a value near
                // it.
                EXPECT_EQ(d->start, 0.0);
                EXPECT_EQ(d->end, l);
            }
        } else {
            ASSERT_FALSE(loads.has_value());
            EXPECT_EQ(
                to_string(loads.error()),
                "member load 7 does not fit on its member (length 4 m): a position lies outside it or the "
                "loaded interval is empty");
        }
    }
    ModelBuilder b(1.0);
    b.node(1, 0, 0).node(2, l, 0).member(1, 1, 2).load_case(1).member_load(3, 1, 1,
                                                                           member_load::Uniform{NAN, 0});
    EXPECT_EQ(to_string(loads_of(b.model).error()), "member load 3 has a non-finite value");
    ModelBuilder missing(1.0);
    missing.node(1, 0, 0).node(2, l, 0).member(1, 1, 2).load_case(1).member_load(3, 1, 9,
                                                                                 member_load::Uniform{0, 1});
    EXPECT_EQ(to_string(loads_of(missing.model).error()),
              "member load 3 acts on member 9, which does not exist");
}

// Strain is alpha times the uniform part, curvature is −alpha times the gradient part over the
// section depth: {10, 5} on a depth of 0.5 m gives 1e-4 and −1e-4. A zero coefficient is refused
// even when both temperatures are 0.
TEST(ElementLoads, ThermalLoads) {
    const double alpha = 1e-5;
    struct Case {
        const char* name;
        double alpha;
        bool truss;
        bool rectangular;
        member_load::Thermal load;
        std::string refused;  // empty: accepted
        double strain, curvature;
    };
    const Case cases[] = {
        {"no expansion", 0.0, false, true, {0, 0}, "the material has no thermal expansion coefficient", 0, 0},
        {"gradient on a truss",
         alpha,
         true,
         true,
         {0, 5},
         "a truss member cannot carry a temperature gradient",
         0,
         0},
        {"gradient without depth",
         alpha,
         false,
         false,
         {0, 5},
         "the section has no depth for a temperature gradient",
         0,
         0},
        {"uniform on a truss", alpha, true, false, {20, 0}, "", alpha * 20, 0.0},
        {"gradient on a 0.5 m deep frame", alpha, false, true, {10, 5}, "", alpha * 10, -alpha * 5 / 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelBuilder b(1.0, 1.0, 1.0, 0.0, c.alpha);
        b.section(2, shape::Rectangular{0.2, 0.5});
        // Truss type and section are switched independently: the truss refused for its gradient
        // has the rectangular section, so a missing depth cannot be the reason. Without the
        // section switch the member keeps the builder's default section, which has no depth.
        b.node(1, 0, 0).node(2, 3, 0).member(1, 1, 2, [&](Member& m) {
            if (c.truss) m.member_type = MemberType::Truss2d;
            if (c.rectangular) m.section_id = SectionId{2};
        });
        b.load_case(1).member_load(4, 1, 1, c.load);
        const auto loads = loads_of(b.model);
        if (!c.refused.empty()) {
            ASSERT_FALSE(loads.has_value());
            EXPECT_EQ(to_string(loads.error()), "thermal load 4 cannot act on its member: " + c.refused);
        } else {
            ASSERT_TRUE(loads.has_value());
            const auto* t = (*loads)[0].piece.get_if<P::Thermal>();
            ASSERT_NE(t, nullptr);
            // The values are around 1e-4, so 1e-18 asks for about 14 matching digits, where kTol
            // would let through errors in the eighth.
            EXPECT_NEAR(t->strain, c.strain, 1e-18);
            EXPECT_NEAR(t->curvature, c.curvature, 1e-18);
        }
    }
}

// Self-weight is g·rho·area per metre of member, 9.80665 · 78.5 ≈ 769.8, acting downwards. It
// falls across a horizontal member and against the axis of one that points up.
TEST(ElementLoads, SelfWeightFollowsTheMemberDirection) {
    const double rho = 7850, area = 0.01, w = rho * area, g = 9.80665;
    ModelBuilder b(1.0, area, 1.0, rho);
    b.node(1, 0, 0).node(2, 2, 0).node(3, 0, 1).member(1, 1, 2).member(2, 1, 3);
    // No member load is given, so the flag alone yields the two loads. Gravity stays at its
    // default, which the expected values take as 9.80665 downwards.
    b.load_case(1, [](LoadCase& c) { c.include_self_weight = true; });
    const auto loads = loads_of(b.model);
    ASSERT_TRUE(loads.has_value());
    ASSERT_EQ(loads->size(), 2u);
    expect_piece((*loads)[0].piece, {0, 2, 0, 0, -g * w, -g * w});
    expect_piece((*loads)[1].piece, {0, 1, -g * w, -g * w, 0, 0});
    EXPECT_EQ((*loads)[1].source, ElementLoadSource(ElementLoadSource::SelfWeight{}));

    ModelBuilder bad(1.0, area, 1.0, rho);
    bad.node(1, 0, 0).node(2, 2, 0).member(1, 1, 2);
    bad.load_case(1, [](LoadCase& c) {
        c.include_self_weight = true;
        c.gravity = {0, INFINITY};
    });
    EXPECT_EQ(to_string(loads_of(bad.model).error()),
              "the self-weight of member 1 is not finite (check density, area and gravity)");
}

TEST(EquivalentNodalLoads, TrussAndReleasedFrames) {
    const double q = 3.0, l = 2.0, ea = 5.0, alpha = 1e-3, dt = 10;
    ModelBuilder b(ea, 1.0, 1.0, 0.0, alpha);
    b.node(1, 0, 0).node(2, l, 0).node(3, 2 * l, 0).node(4, 3 * l, 0);
    b.truss(1, 1, 2);
    b.member(2, 2, 3, [](Member& m) { m.releases.end.moment = true; });
    b.truss(3, 3, 4);
    b.load_case(1)
        .member_load(1, 1, 1, member_load::Uniform{0, q})
        .member_load(2, 1, 3, member_load::Thermal{dt, 0});
    b.member_load(3, 1, 2, member_load::Uniform{0, q});
    const auto lv = global::load_vector(b.model, LoadCaseId{1}, elements_of(b.model),
                                        DofMap::build(elements_of(b.model)));
    ASSERT_TRUE(lv.has_value()) << to_string(lv.error());
    // The same elements give the same numbering as the map inside the call above; the indices into
    // lv->f rest on that.
    const DofMap map = DofMap::build(elements_of(b.model));
    // Dereferences the result of find, so the degree of freedom must be in the map; absent ones
    // are tested through find itself.
    auto at = [&](std::uint64_t node, Dof dof) { return lv->f[*map.find({NodeId{node}, dof})]; };
    // Truss under q: qL/2 at each end, no moments (node 1 has no Rz).
    EXPECT_FALSE(map.find({NodeId{1}, Dof::Rz}).has_value());
    EXPECT_NEAR(at(1, Dof::Uy), q * l / 2, kTol);
    // Propped frame member: 5qL/8 and qL²/8 at the start, 3qL/8 and no moment at the end.
    EXPECT_NEAR(at(2, Dof::Uy), q * l / 2 + 5 * q * l / 8, kTol);
    EXPECT_NEAR(at(2, Dof::Rz), q * l * l / 8, kTol);
    EXPECT_FALSE(map.find({NodeId{3}, Dof::Rz}).has_value());  // released frame end, then a truss
    // The vertical entries at nodes 1 to 3 are 3, 6.75 and 2.25 and sum to 12, the full load
    // 2·q·l.
    EXPECT_NEAR(at(3, Dof::Uy), 3 * q * l / 8, kTol);
    // Heated truss pushes its ends apart.
    EXPECT_NEAR(at(3, Dof::Ux), -ea * alpha * dt, kTol);
    EXPECT_NEAR(at(4, Dof::Ux), ea * alpha * dt, kTol);
}

// Two truss nodes with Ux and Uy give four entries; node 3 has no member and so no entry. Loads 1
// and 2 add up on node 2 to 10 + 5 and 0 − 1, and load 3 stays out because it belongs to case 2.
TEST(GlobalLoadVector, NodalLoads) {
    ModelBuilder b(1.0);
    b.node(1, 0, 0).node(2, 1, 0).node(3, 5, 5).truss(1, 1, 2).load_case(1).load_case(2);
    b.nodal_load(1, 1, 2, 10, 0).nodal_load(2, 1, 2, 5, -1).nodal_load(3, 2, 2, 100, 100);
    const auto elements = elements_of(b.model);
    const DofMap map = DofMap::build(elements);
    const auto lv = global::load_vector(b.model, LoadCaseId{1}, elements, map);
    ASSERT_TRUE(lv.has_value());
    EXPECT_EQ(lv->f, (std::vector<double>{0, 0, 15, -1}));
    EXPECT_TRUE(lv->element_loads.empty());

    struct Case {
        const char* name;
        std::uint64_t node;
        double fx, fy, mz;
        std::string text;
    };
    const Case cases[] = {
        {"moment on a truss node", 2, 0, 0, 5,
         "nodal load 9 acts on Rz of node 2, which no element provides; the load cannot be carried"},
        {"node without members", 3, 1, 0, 0,
         "nodal load 9 acts on Ux of node 3, which no element provides; the load cannot be carried"},
        {"NaN after a valid component", 2, 10, NAN, 0, "nodal load 9 has a non-finite value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy keeps the load 9 of earlier cases out. The elements and map of b still fit,
        // as a nodal load changes neither.
        ModelBuilder m = b;
        m.nodal_load(9, 1, c.node, c.fx, c.fy, c.mz);
        const auto r = global::load_vector(m.model, LoadCaseId{1}, elements, map);
        ASSERT_FALSE(r.has_value());
        EXPECT_EQ(to_string(r.error()), c.text);
    }
    EXPECT_EQ(to_string(global::load_vector(b.model, LoadCaseId{7}, elements, map).error()),
              "load case 7 does not exist");
}

}  // namespace element_loads_test
}  // namespace qv
