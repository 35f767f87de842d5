/*
 * Checks that the shortcuts of the second-order iteration change no bit of its results.
 * PassFixture builds one frame and its elements, numbering and partition; its cache() runs a first
 * pass and keeps what later passes can reuse. The tests then compare each reused result with one
 * built afresh from the same elements, check the error and the refusal to build a cache, and
 * finally compare whole solves through two solver types that do the same arithmetic.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

#include "fem/assembly/global.hpp"
#include "fem/constraints/blocks.hpp"
#include "fem/elements/element_data.hpp"
#include "fem/recovery.hpp"
#include "fem/second_order.hpp"
#include "fem/second_order_system.hpp"
#include "fem/solution_checks.hpp"
#include "fem/solvers/sparse.hpp"
#include "fem/static_problem.hpp"
#include "tests/support/expected.hpp"
#include "tests/support/model_builder.hpp"

namespace qv {
namespace second_order_system_test {

using testing::ModelBuilder;

// A two-bay frame with every kind of element and load the later passes rebuild: a column
// pinned at its top, a truss brace, a spring support, nodal loads, uniform, point, linear and
// thermal member loads, bow offsets on some frames but not others; self-weight in case 2.
struct PassFixture {
    // Builds in the order of dependence: model, elements, numbering of the elements' unknowns,
    // then the split of those unknowns by the supports. Case 1 carries the member and thermal
    // loads, case 2 one nodal load and self-weight. Member 3 runs down from node 3 to node 4, so
    // the release at its end lies at the foot.
    PassFixture() {
        ModelBuilder b(2e11, 0.01, 1e-4, 7850.0, 1.2e-5);
        b.node(1, 0, 0).node(2, 0, 3).node(3, 6, 3).node(4, 6, 0).node(5, 12, 3).node(6, 12, 0).node(7, 3, 3);
        b.member(1, 1, 2).member(2, 2, 7).member(8, 7, 3).member(
            3, 3, 4, [](Member& m) { m.releases.end.moment = true; });
        b.member(4, 3, 5).member(5, 5, 6).truss(6, 1, 3);
        b.fixed(1).support(4, true, true, false).support(6, true, false, true, 0, 5e6);
        b.load_case(1).load_case(2, [](LoadCase& c) { c.include_self_weight = true; });
        b.nodal_load(4, 2, 5, 1e3, -1e4);
        b.nodal_load(1, 1, 2, 2e4, -1e5).nodal_load(2, 1, 5, 0, -2e5, 3e3).nodal_load(3, 1, 7, 0, -1e4);
        b.member_load(1, 1, 2, member_load::Uniform{0, -1e4});
        b.member_load(2, 1, 4, member_load::ConcentratedForce{2.0, 1e3, -3e4});
        b.member_load(3, 1, 8, member_load::LinearlyVarying{0.5, 2.5, 0, -1e3, 0, -4e3});
        b.member_load(4, 1, 5, member_load::Thermal{20.0, 0.0});
        b.member_load(5, 1, 6, member_load::Thermal{-10.0, 0.0});
        model = b.model;

        elements = testing::value_of(static_problem::build_elements(model));
        // Gives bow offsets to frames with odd member ids, so elements with and without them stand
        // side by side. The truss is passed over because get_if finds no frame in it.
        for (ElementData& e : elements)
            if (auto* frame = e.get_if<ElementData::Frame>(); frame && frame->member.value % 2 == 1)
                frame->element.initial_displacements = {0.0, 0.002, 0.001, 0.0, 0.003, -0.001};
        map = DofMap::build(elements);
        partition = DofPartition::build(model, map);
    }

    // The elements with a different axial force on each.
    std::vector<ElementData> tangent(double scale) const {
        // Starts from the fixture's own elements each time, so forces from an earlier call do not
        // add up.
        std::vector<ElementData> out = elements;
        for (std::size_t i = 0; i < out.size(); ++i) {
            // With scale 1 the first element gets -2.5e4 and the seventh 3.5e4, so both signs
            // occur in one pass; the half keeps every force away from zero unless the scale is
            // zero.
            const double n = scale * (static_cast<double>(i) - 2.5) * 1e4;
            if (auto* t = out[i].get_if<ElementData::Truss>()) t->element.axial_force = n;
            if (auto* f = out[i].get_if<ElementData::Frame>())
                f->element = testing::value_of(f->element.with_axial_force(n));
        }
        return out;
    }

    second_order::PassCache cache(LoadCaseId c = LoadCaseId{1}) const {
        // build() fills these while it assembles the blocks, and the cache takes them over by
        // move. They fit only blocks made from this same map and partition.
        BlockPartition::EntryPlaces places;
        const BlockPartition blocks =
            testing::value_of(BlockPartition::build(elements, map, partition, places));
        // The cache is tied to one load case, so its element loads must come from the same case
        // that is passed on below.
        const CaseLoadVector loads = testing::value_of(global::load_vector(model, c, elements, map));
        auto made = second_order::PassCache::from_first_pass(model, c, elements, map, partition, blocks,
                                                             loads.element_loads, std::move(places));
        EXPECT_TRUE(made.has_value());
        return *made;
    }

    Model model;
    std::vector<ElementData> elements;
    DofMap map;
    DofPartition partition;
};

// Turns numbers into their bit patterns, so that -0 differs from +0 and a NaN equals itself,
// unlike a comparison of doubles.
std::vector<std::uint64_t> bits(std::span<const double> v) {
    std::vector<std::uint64_t> out;
    for (double x : v) out.push_back(std::bit_cast<std::uint64_t>(x));
    return out;
}

using testing::expect_same_bits;

// For both load cases and several sets of axial forces, compares each product of the cache with a
// fresh computation: stiffness blocks, load vector, recovered results and mean axial forces.
TEST(PassCache, LaterPassesEqualAFreshBuildBitForBit) {
    const PassFixture f;
    for (const LoadCaseId c : {LoadCaseId{1}, LoadCaseId{2}}) {
        const second_order::PassCache cache = f.cache(c);
        // Each pass refills the arrays of the one before.
        BlockPartition spare = testing::value_of(BlockPartition::build(f.elements, f.map, f.partition));
        // The scales reverse all the signs and then drop the forces to zero, so values left over
        // from the pass before would stand out.
        for (const double scale : {1.0, -3.0, 0.0}) {
            SCOPED_TRACE(::testing::Message() << "case " << c.value << ", scale " << scale);
            const std::vector<ElementData> tangent = f.tangent(scale);

            const BlockPartition fresh =
                testing::value_of(BlockPartition::build(tangent, f.map, f.partition));
            // Hands over the old blocks to be overwritten; the fresh build above shares no memory
            // with them.
            BlockPartition refilled = testing::value_of(cache.stiffness(tangent, std::move(spare)));
            expect_same_bits(refilled.k_ff, fresh.k_ff);
            expect_same_bits(refilled.k_fc, fresh.k_fc);
            expect_same_bits(refilled.k_cf, fresh.k_cf);
            expect_same_bits(refilled.k_cc, fresh.k_cc);
            // Passes the arrays on to the next scale, which is what makes this a test of
            // refilling.
            spare = std::move(refilled);

            const CaseLoadVector loads = testing::value_of(global::load_vector(f.model, c, tangent, f.map));
            EXPECT_EQ(bits(testing::value_of(cache.load_vector(tangent))), bits(loads.f));
            // The loads on the elements must not depend on the axial forces, since the cache keeps
            // the ones from the first pass.
            EXPECT_EQ(cache.element_loads(), loads.element_loads);

            // Recovery from the kept load integrals, as from the loads integrated again.
            const SplitLoad split = testing::value_of(f.partition.split_load_vector(
                loads.f, std::vector<double>(f.partition.constrained.size(), 0.0)));
            // These are no solution of the system. They are plain numbers from -2e-4 to 4e-4 that
            // repeat every seven entries, and they suffice because both recoveries get the same
            // ones.
            std::vector<double> u_free(f.partition.free.size());
            for (std::size_t i = 0; i < u_free.size(); ++i)
                u_free[i] = 1e-4 * static_cast<double>(i % 7) - 2e-4;
            const CaseSolution integrated = testing::value_of(
                recovery::recover(f.map, tangent, loads.element_loads, f.partition, fresh, split, u_free));
            const std::vector<const MemberLoadIntegral*> kept = cache.element_integrals();
            EXPECT_EQ(testing::value_of(recovery::recover(f.map, tangent, loads.element_loads, f.partition,
                                                          fresh, split, u_free, kept)),
                      integrated);

            // Mean axial forces from records in element order, as prepare_members finds them.
            CaseSolution solution;
            solution.element_loads = loads.element_loads;
            for (std::size_t i = 0; i < tangent.size(); ++i) {
                ElementEndForces r;
                r.member = tangent[i].member();
                // The force differs between elements when the scale is not zero, and the added
                // 0.1, which has no exact binary form, makes differences in rounding visible.
                r.end_forces[0] = scale * 1e3 * static_cast<double>(i) + 0.1;
                solution.element_results.push_back(r);
            }
            // prepare_members takes the whole solution while the cache takes just the records, so
            // agreement shows that the shorter route finds the same forces.
            const auto expected = testing::value_of(second_order::prepare_members(tangent, solution));
            EXPECT_EQ(bits(testing::value_of(cache.mean_axial_forces(tangent, solution.element_results))),
                      bits(expected));
        }
    }
}

// An infinite end force must end in an error that carries the member concerned, not in a NaN or
// infinity passed on to the next pass.
TEST(PassCache, NonFiniteMeanAxialForceNamesTheElement) {
    const PassFixture f;
    const second_order::PassCache cache = f.cache();
    std::vector<ElementEndForces> records;
    for (const ElementData& e : f.elements) {
        ElementEndForces r;
        r.member = e.member();
        records.push_back(r);
    }
    // Records are in element order, so this spoils the element with index 3 alone. The error
    // reports minus infinity because the first end force enters the mean axial force with its sign
    // reversed.
    records[3].end_forces[0] = std::numeric_limits<double>::infinity();
    const auto n = cache.mean_axial_forces(f.elements, records);
    ASSERT_FALSE(n.has_value());
    EXPECT_EQ(n.error(), FemError(FemError::Element{
                             f.elements[3].member(),
                             ElementError::NonFiniteAxialForce{-std::numeric_limits<double>::infinity()}}));
}

TEST(PassCache, TurnedSupportAxesLeaveTheGeneralPath) {
    PassFixture f;
    ModelBuilder b(2e11, 0.01, 1e-4);
    b.model = f.model;
    // Repeats the support of node 4 with an angle of 0.3 and nothing else changed, so the angle
    // alone decides the outcome.
    b.support(4, true, true, false, 0, 0, 0, 0.3);
    f.model = b.model;
    // The partition has to be rebuilt, since it takes the rotations from the supports; the
    // elements and the map do not depend on them and stay valid.
    f.partition = DofPartition::build(f.model, f.map);
    // Guards the test itself: without a rotation, the checks below would look at the ordinary
    // case.
    ASSERT_FALSE(f.partition.rotations.empty());
    BlockPartition::EntryPlaces places;
    const BlockPartition blocks =
        testing::value_of(BlockPartition::build(f.elements, f.map, f.partition, places));
    // With rotated axes no entry places are recorded, and without them no cache can be made. The
    // caller gets an empty result and has to assemble in full.
    EXPECT_TRUE(places.slots.empty());
    const CaseLoadVector loads =
        testing::value_of(global::load_vector(f.model, LoadCaseId{1}, f.elements, f.map));
    EXPECT_FALSE(second_order::PassCache::from_first_pass(f.model, LoadCaseId{1}, f.elements, f.map,
                                                          f.partition, blocks, loads.element_loads,
                                                          std::move(places))
                     .has_value());
}

// The sparse Cholesky solver behind another LinearSolver: the iteration cannot tell it is that
// solver, so it factorises the ascending K_ff of every pass as the solver is handed it.
class PlainSolver final : public LinearSolver {
public:
    std::string debug_text() const override { return inner_.debug_text(); }
    std::expected<std::unique_ptr<Factorization>, SolverError> factorize(
        const SparseMatrix& k) const override {
        // Forwards the matrix untouched, so the type of the solver is all that differs between the
        // two runs.
        return inner_.factorize(k);
    }

private:
    SparseCholeskySolver inner_;
};

// Solves each case with the solver used directly and hidden behind PlainSolver, and expects the
// same outcome to the last bit, whether the solve succeeds or fails.
TEST(SecondOrderSolve, FactorInTheOrderOfEliminationGivesThePlainSolveBitForBit) {
    const PassFixture f;
    AnalysisSettings settings;
    settings.displacement_tolerance = 1e-10;
    settings.residual_tolerance = 1e-10;
    const second_order::InitialDisplacements bows{{MemberId{1}, {0.0, 0.002, 0.001, 0.0, 0.003, -0.001}},
                                                  {MemberId{4}, {0.0, -0.001, 0.0, 0.0, 0.001, 0.0005}}};
    // Column 1 far above its buckling load; and a beam on two rollers, free to slide.
    ModelBuilder over(2e11, 0.01, 1e-4);
    over.model = f.model;
    // Column 1 is 3 long with E = 2e11 and I = 1e-4, so pi^2*E*I/L^2 is about 2.2e7; the load of
    // 5e8 on its top is more than twenty times that.
    over.load_case(3).nodal_load(9, 3, 2, 0, -5e8);
    // Neither support holds the beam along its axis, so the stiffness is singular whatever the
    // load is.
    ModelBuilder sliding(2e11, 0.01, 1e-4);
    sliding.node(1, 0, 0)
        .node(2, 4, 0)
        .member(1, 1, 2)
        .support(1, false, true, false)
        .support(2, false, true, false);
    sliding.load_case(1).nodal_load(1, 1, 2, 0, -1000);
    // The rows refer to the models without copying them, so f, over and sliding must outlive the
    // loop.
    const struct {
        const char* name;
        const Model& model;
        std::uint64_t load_case;
        second_order::InitialDisplacements initial;
    } cases[] = {
        {"nodal, member and thermal loads", f.model, 1, {}},
        {"self-weight and bows", f.model, 2, bows},
        {"above the buckling load", over.model, 3, {}},
        {"singular", sliding.model, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto ordered = second_order::solve(c.model, LoadCaseId{c.load_case}, settings, c.initial,
                                                 SparseCholeskySolver{});
        const auto plain =
            second_order::solve(c.model, LoadCaseId{c.load_case}, settings, c.initial, PlainSolver{});
        // Stops the test if just one of the two solves succeeds, since the lines below read the
        // value or the error of both.
        ASSERT_EQ(ordered.has_value(), plain.has_value());
        if (!plain) {
            // A failure must be the same error with the same contents, not merely some failure on
            // both sides.
            EXPECT_EQ(ordered.error(), plain.error()) << to_string(ordered.error());
            continue;
        }
        // A solve without any iteration would leave the later passes, the point of this
        // comparison, untried.
        EXPECT_GE(plain->iterations, 1u);
        EXPECT_EQ(bits(ordered->solution.displacements), bits(plain->solution.displacements));
        EXPECT_EQ(ordered->solution, plain->solution);
        EXPECT_EQ(ordered->elements, plain->elements);
        EXPECT_EQ(bits(ordered->axial_forces), bits(plain->axial_forces));
        // Gathers the two convergence figures in an array so that bits() can compare them as
        // strictly as the vectors.
        const double figures[] = {ordered->displacement_change, ordered->residual};
        const double expected[] = {plain->displacement_change, plain->residual};
        EXPECT_EQ(bits(figures), bits(expected));
        EXPECT_EQ(ordered->iterations, plain->iterations);
    }
}

}  // namespace second_order_system_test
}  // namespace qv
