// The validation works on dense indices of the model; the straightforward map-walking passes in
// reference/ say what it must find. Every finding, its order, entity, severity and text must
// agree, for hand-made faulty models and for many random ones.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/numbers.hpp"
#include "core/validation/validate.hpp"
#include "findings.hpp"
#include "reference/reference.hpp"
#include "tests/support/model_builder.hpp"
#include "tests/support/portal_frame.hpp"

namespace qv::validation {
namespace against_reference_test {

using qv::testing::cantilever;
using qv::testing::displays;
using qv::testing::generic;
using qv::testing::ModelBuilder;
using qv::testing::rectangle;
using qv::testing::steel;
namespace ml = member_load;

using Pass = void (*)(const Model&, std::vector<Diagnostic>&);
// Both members share one signature, so a pass and its reference can be run on the same model and
// their outputs compared directly. The name appears only in the failure message.
struct PassPair {
    const char* name;
    Pass fast;
    Pass reference;
};
// Only pairs listed here are compared one by one; a new public pass needs a row to be covered on
// its own.
const PassPair kPasses[] = {
    {"nodes and supports", check_nodes_and_supports, reference::check_nodes_and_supports},
    {"loads", check_loads, reference::check_loads},
    {"prescribed displacements", check_prescribed_displacements, reference::check_prescribed_displacements},
    {"load combinations", check_load_combinations, reference::check_load_combinations},
    {"analysis settings", check_analysis_settings, reference::check_analysis_settings},
    {"imperfections", check_imperfections, reference::check_imperfections},
    {"profiles and parts", check_profiles_and_parts, reference::check_profiles_and_parts},
};

// The whole validation (fresh, and with a scratch that earlier runs on other models have
// filled) and every public pass against the reference; true when all agree.
::testing::AssertionResult agrees_with_reference(const Model& model, Scratch& scratch) {
    const auto expected = reference::validate_model(model);
    const auto found = validate_model(model);
    // The fresh run serves as the yardstick here: if the two calls differ, something left in the
    // scratch by an earlier model has leaked into this result. Testing this before the reference
    // comparison keeps such a failure apart from a plain disagreement with the reference.
    if (validate_model(model, scratch) != found) {
        return ::testing::AssertionFailure() << "validate_model with a used scratch differs";
    }
    // Vector comparison goes element by element, so the same findings in another order also count
    // as a difference.
    if (found != expected) {
        auto result = ::testing::AssertionFailure() << "validate_model differs\nfound:\n";
        for (const auto& text : displays(found)) result << "  " << text << "\n";
        result << "reference:\n";
        for (const auto& text : displays(expected)) result << "  " << text << "\n";
        return result;
    }
    // Each pass writes into its own empty vector, which pins down what it emits and in which
    // order, independent of the other passes. A failure also names the pass at fault, which the
    // whole-model comparison above cannot do.
    for (const PassPair& pass : kPasses) {
        std::vector<Diagnostic> fast, slow;
        pass.fast(model, fast);
        pass.reference(model, slow);
        if (fast != slow) return ::testing::AssertionFailure() << "pass " << pass.name << " differs";
    }
    return ::testing::AssertionSuccess();
}

Section shaped(std::uint64_t id, SectionShape shape, bool rotated = false) {
    return Section{std::move(shape), "S", SectionId{id}, rotated};
}

// Derives the name from the id, so id 2 gives "C2"; the sway stays zero unless the caller passes
// one.
LoadCombination combination(std::uint64_t id, std::vector<CombinationFactor> factors, double sway = 0.0) {
    LoadCombination c;
    c.id = LoadCombinationId{id};
    c.name = "C" + std::to_string(id);
    c.factors = std::move(factors);
    c.sway_imperfection = sway;
    return c;
}

// Holds a recipe rather than a finished model: each call of build makes a new one, so no test can
// alter the input of another.
struct Fixture {
    const char* name;
    std::function<Model()> build;
};

// The table is built once, on the first call, and handed out by reference. The caller relies on
// that, because it takes rbegin and rend from two separate calls and both must point into the same
// vector.
const std::vector<Fixture>& fixtures() {
    static const std::vector<Fixture> table = {
        {"empty model", [] { return Model{}; }},
        {"nodes without members",
         [] {
             ModelBuilder b;
             // Ids are added in descending order, so insertion order and id order differ.
             b.node(2, 0, 0).node(1, 1, 0).fixed(2);
             return b.model;
         }},
        {"sound cantilever", [] { return cantilever().model; }},
        {"missing references and same-node members",
         [] {
             ModelBuilder b;
             // Covers references that miss in different ways. Member 4 has neither end node, nor
             // its material or section; member 3 starts and ends at the same missing node; member
             // 5 does so at an existing one. Member 6 has both nodes, but the fixture adds no
             // material or section at all.
             b.node(1, 0, 0).node(2, 3, 0).fixed(1);
             b.member(4, 9, 8, [](Member& m) {
                 m.material_id = MaterialId{5};
                 m.section_id = SectionId{6};
             });
             b.member(3, 3, 3).member(5, 1, 1).member(6, 1, 2);
             return b.model;
         }},
        {"lengths: zero, overflowing, non-finite nodes",
         [] {
             ModelBuilder b;
             // Member 2 runs from 1e308 to -1e308: both coordinates are finite, yet their
             // difference of 2e308 exceeds the largest double (about 1.8e308) and becomes
             // infinite. Members 1 and 5 are 1e-10 and 1e-9 long, two tiny lengths a factor of ten
             // apart, and members 3 and 4 touch a NaN and an infinite node.
             b.node(1, 0, 0).node(2, 1e-10, 0).node(3, 1e308, 0).node(4, -1e308, 0).node(5, kNaN, 0);
             b.node(6, kInf, 1).node(7, 1e-9, 0);
             b.material(steel(1)).section(rectangle(1, 0.2, 0.3)).fixed(1).fixed(3).fixed(5);
             b.member(1, 1, 2).member(2, 3, 4).member(3, 1, 5).member(4, 6, 1).member(5, 1, 7);
             return b.model;
         }},
        {"duplicate members, existing and missing nodes",
         [] {
             ModelBuilder b;
             b.node(1, 0, 0).node(4, 5, 0).node(6, 0, 5).material(steel(1)).section(rectangle(1, 0.2, 0.3));
             // Ignoring direction, the members fall into groups on the same node pair: 2, 7 and 9
             // on (1, 4), 10 and 11 on (4, 6), 12 and 13 on (50, 60), 14 and 15 on (4, 50), 16 and
             // 17 on (1, 1). Member 18 is alone on (1, 6). Nodes 50 and 60 do not exist, so pairs
             // must also be matched without a valid node to look up.
             b.fixed(1).member(2, 1, 4).member(7, 4, 1).member(9, 1, 4).member(10, 6, 4).member(11, 4, 6);
             b.member(12, 50, 60).member(13, 60, 50).member(14, 50, 4).member(15, 4, 50).member(16, 1, 1);
             b.member(17, 1, 1).member(18, 6, 1);
             return b.model;
         }},
        {"slenderness and zero-inertia sections",
         [] {
             ModelBuilder b;
             // Member 1 is 9 long with a 0.1 square section, whose radius of gyration is 0.1/√12 ≈
             // 0.029, giving a slenderness near 312. Section 2 has area but no inertia, and
             // section 3 has no area, so the ratio of inertia to area is zero for one and a
             // division by zero for the other.
             b.node(1, 0, 0).node(2, 9, 0).node(3, 9, 5).fixed(1).material(steel(1));
             b.section(rectangle(1, 0.1, 0.1)).section(generic(2, 0.01, 0.0)).section(generic(3, 0.0, 1.0));
             b.member(1, 1, 2);
             // Members 2, 3, 4 and 6 share the section without inertia but differ in what it means
             // for them: both end moments released, those plus a shear release, no release at all,
             // and a truss.
             b.member(2, 2, 3, [](Member& m) {
                 m.section_id = SectionId{2};
                 m.releases.start.moment = m.releases.end.moment = true;
             });
             b.member(3, 1, 3, [](Member& m) {
                 m.section_id = SectionId{2};
                 m.releases.start.moment = m.releases.end.moment = m.releases.start.shear = true;
             });
             b.member(4, 1, 3, [](Member& m) { m.section_id = SectionId{2}; });
             b.member(5, 2, 1, [](Member& m) { m.section_id = SectionId{3}; });
             b.truss(6, 3, 2, [](Member& m) { m.section_id = SectionId{2}; });
             return b.model;
         }},
        {"beam theory, releases and mechanisms",
         [] {
             ModelBuilder b;
             // Members 1, 2, 3 and 7 combine Timoshenko theory with a generic section, a truss, a
             // section without inertia and a missing section. Members 4, 5 and 6 release too much:
             // axial force at both ends, shear at both ends, or both moments and one shear, each
             // of which lets the member move without resistance.
             b.node(1, 0, 0).node(2, 4, 0).node(3, 4, 4).fixed(1).material(steel(1));
             b.section(rectangle(1, 0.2, 0.3)).section(generic(2, 0.01, 1e-4)).section(generic(3, 0.01, 0));
             b.member(1, 1, 2, [](Member& m) {
                 m.theory = BeamTheory::Timoshenko;
                 m.section_id = SectionId{2};
             });
             b.truss(2, 2, 3, [](Member& m) {
                 m.theory = BeamTheory::Timoshenko;
                 m.releases.end.moment = true;
             });
             b.member(3, 1, 3, [](Member& m) {
                 m.theory = BeamTheory::Timoshenko;
                 m.section_id = SectionId{3};
                 m.releases.start.moment = m.releases.end.moment = true;
             });
             b.member(4, 1, 3, [](Member& m) { m.releases.start.axial = m.releases.end.axial = true; });
             b.member(5, 2, 3, [](Member& m) { m.releases.start.shear = m.releases.end.shear = true; });
             b.member(6, 3, 1, [](Member& m) {
                 m.releases.start.moment = m.releases.end.moment = m.releases.end.shear = true;
             });
             b.member(7, 2, 1, [](Member& m) {
                 m.theory = BeamTheory::Timoshenko;
                 m.section_id = SectionId{9};
             });
             return b.model;
         }},
        {"supports, springs and separate structures",
         [] {
             ModelBuilder b;
             b.material(steel(1)).section(rectangle(1, 0.2, 0.3));
             // The nodes form separate pieces: 1-2, 3-4, 5-6, and node 7 with a member onto
             // itself. Piece 3-4 has no support, and piece 5-6 has only a spring at node 5, since
             // the support at node 6 restrains nothing. The entry for node 40 refers to a node
             // that does not exist.
             b.node(1, 0, 0).node(2, 3, 0).node(3, 10, 0).node(4, 13, 0).node(5, 20, 0).node(6, 23, 0);
             b.node(7, 30, 0);
             b.member(1, 1, 2).member(2, 3, 4).member(3, 5, 6).member(4, 7, 7);
             b.support(1, true, false, false, 5e6, -1.0, kNaN, kNaN);
             b.support(5, false, false, false, 0, 2e3);
             b.support(6, false, false, false, 0, 0, 0, 0);
             b.support(40, true, true, true);
             return b.model;
         }},
        {"nodal and member loads, load cases",
         [] {
             ModelBuilder b;
             b.node(1, 0, 0).node(2, 6, 0).material(steel(1)).material(steel(2, "NoAlpha", 0.0));
             b.section(rectangle(1, 0.2, 0.3)).section(generic(2, 0.01, 1e-4)).fixed(1);
             b.member(1, 1, 2).member(2, 1, 2, [](Member& m) { m.material_id = MaterialId{2}; });
             b.member(3, 2, 1, [](Member& m) { m.section_id = SectionId{2}; });
             b.truss(4, 1, 2);
             // The cases differ in what they hold: case 2 is inactive, case 3 has self-weight with
             // a NaN gravity component, case 4 receives no load, and case 5 has self-weight only.
             b.load_case(1).load_case(2, [](LoadCase& c) { c.active = false; });
             b.load_case(3, [](LoadCase& c) {
                 c.include_self_weight = true;
                 c.gravity = Vec2{kNaN, -9.81};
             });
             b.load_case(4).load_case(5, [](LoadCase& c) { c.include_self_weight = true; });
             b.nodal_load(1, 1, 2).nodal_load(2, 7, 9, kNaN, 1.5, -kInf).nodal_load(3, 2, 1, 0, kInf);
             // Member 1 is 6 long, which sets the limits for the positions below: 6.5 and 7 lie
             // past its end, -1 before its start, 4 to 2 runs backwards, and 2 to 2 + 1e-10 has
             // almost no extent. Loads 2 and 3 refer to a missing member and a missing case.
             b.member_load(1, 1, 1, ml::Uniform{0, -1e3});
             b.member_load(2, 1, 8, ml::PartialUniform{kNaN, kInf, 0, -1e3});
             b.member_load(3, 9, 1, ml::PartialUniform{-1, 7, 0, 1});
             b.member_load(4, 1, 1, ml::PartialUniform{4, 2, 0, 1});
             b.member_load(5, 1, 1, ml::LinearlyVarying{2, 2 + 1e-10, 1, 1, 1, 1});
             b.member_load(6, 1, 1, ml::ConcentratedForce{6.5, 1, 1});
             b.member_load(7, 1, 1, ml::ConcentratedMoment{-1, 1});
             b.member_load(8, 1, 2, ml::Thermal{10, 0});
             b.member_load(9, 1, 3, ml::Thermal{0, 10});
             b.member_load(10, 1, 4, ml::Thermal{0, 10});
             // 1e308 is itself finite, but any factor above about 1.8 turns it into infinity, so
             // this input reaches overflow inside a computation rather than a non-finite input
             // value.
             b.member_load(11, 1, 1, ml::Thermal{1e308, 0});
             b.member_load(12, 1, 1, ml::Thermal{0, 1e308});
             b.member_load(13, 1, 1, ml::LinearlyVarying{0, 6, kNaN, 1, 1, kInf});
             b.member_load(14, 1, 1, ml::ConcentratedForce{3, kNaN, 1});
             b.member_load(15, 1, 1, ml::ConcentratedMoment{kNaN, kNaN});
             b.member_load(16, 1, 1, ml::Thermal{kNaN, 0});
             return b.model;
         }},
        {"thermal loads on built-up sections",
         [] {
             ModelBuilder b;
             b.node(1, 0, 0).node(2, 6, 0).fixed(1).load_case(1);
             b.material(steel(1)).material(steel(2, "NoAlpha", 0.0));
             // The parts differ in where their material comes from: top names the one with zero
             // expansion, web names none, and lost names material 8, which is not in the model.
             // Sections 1 to 3 mix them, and each of members 1 to 3 uses the section with its own
             // number and carries the thermal load with that number.
             SectionPart top{MaterialId{2}, shape::Rectangular{0.2, 0.02}, std::nullopt, 0.0, 0.11};
             SectionPart web{std::nullopt, shape::Rectangular{0.01, 0.2}, "web", 0.0, 0.0};
             SectionPart lost{MaterialId{8}, shape::Rectangular{0.2, 0.02}, std::nullopt, 0.0, -0.11};
             b.section(shaped(1, shape::BuiltUp{{top, web}}));
             b.section(shaped(2, shape::BuiltUp{{top}}));
             b.section(shaped(3, shape::BuiltUp{{web, lost}}));
             b.member(1, 1, 2).member(2, 1, 2, [](Member& m) {
                 m.section_id = SectionId{2};
                 m.material_id = MaterialId{2};
             });
             b.member(3, 2, 1, [](Member& m) { m.section_id = SectionId{3}; });
             b.member_load(1, 1, 1, ml::Thermal{10, 5});
             b.member_load(2, 1, 2, ml::Thermal{10, 0});
             b.member_load(3, 1, 3, ml::Thermal{10, 5});
             return b.model;
         }},
        {"prescribed displacements",
         [] {
             ModelBuilder b;
             b.node(1, 0, 0).node(2, 4, 0).node(3, 8, 0).node(4, 12, 0).material(steel(1));
             // Node 1 and node 4 are fixed, node 2 leaves its rotation free and node 3 has no
             // support, so the displacements below meet restrained, partly restrained and free
             // directions. Node 9 does not exist. At node 4 the rotation is imposed where the only
             // member has its end moment released.
             b.section(rectangle(1, 0.2, 0.3)).fixed(1).support(2, true, true, false).fixed(4);
             b.member(1, 1, 2).truss(2, 2, 3).member(3, 3, 4,
                                                     [](Member& m) { m.releases.end.moment = true; });
             b.load_case(1, [](LoadCase& c) {
                 c.support_displacements[NodeId{1}] = {0.01, 0, 0.002};
                 c.support_displacements[NodeId{2}] = {0, 0.01, 0.003};
                 c.support_displacements[NodeId{3}] = {0.01, 0, 0};
                 c.support_displacements[NodeId{4}] = {0, -0.01, 0.001};
                 c.support_displacements[NodeId{9}] = {0.01, 0, 0};
             });
             b.load_case(2, [](LoadCase& c) { c.support_displacements[NodeId{1}] = {kNaN, 0, kInf}; });
             return b.model;
         }},
        {"combinations, settings and imperfections",
         [] {
             ModelBuilder b = cantilever();
             // Bow values cover a large one, one on a truss, NaN, and one on a member that starts
             // and ends at node 3.
             b.node(3, 4, 0.1).member(2, 2, 3, [](Member& m) { m.bow_imperfection = 1.0; });
             b.truss(3, 1, 3, [](Member& m) { m.bow_imperfection = 0.01; });
             b.member(4, 1, 3, [](Member& m) { m.bow_imperfection = kNaN; });
             b.member(5, 3, 3, [](Member& m) { m.bow_imperfection = 0.5; });
             b.load_case(2, [](LoadCase& c) { c.sway_imperfection = kNaN; });
             b.load_case(3, [](LoadCase& c) { c.sway_imperfection = -0.5; });
             (void)b.model.add_load_combination(combination(1, {}));
             (void)b.model.add_load_combination(combination(
                 2,
                 {{LoadCaseId{1}, 1.35}, {LoadCaseId{7}, kNaN}, {LoadCaseId{1}, 1.5}, {LoadCaseId{7}, 1.0}},
                 0.7));
             (void)b.model.add_load_combination(combination(3, {{LoadCaseId{2}, 1.0}}, kInf));
             // Every setting is an edge value: a NaN tolerance, a tolerance as large as 1, no
             // iterations, and 101 subdivisions, one above the 100 that the random models also
             // try.
             AnalysisSettings settings;
             settings.displacement_tolerance = kNaN;
             settings.residual_tolerance = 1.0;
             settings.max_iterations = 0;
             settings.member_subdivisions = 101;
             b.model.set_analysis(settings);
             return b.model;
         }},
        {"member profiles and built-up part materials",
         [] {
             ModelBuilder b = cantilever();
             (void)b.model.add_member_profile(
                 MemberProfile{MemberProfileId{1}, "P1", SectionId{1}, MaterialId{1}});
             (void)b.model.add_member_profile(
                 MemberProfile{MemberProfileId{2}, "P2", SectionId{8}, MaterialId{9}});
             // Three ways a profile reference can turn out: profile 1 exists, profile 2 exists but
             // points at section 8 and material 9, which are not added here, and profile 5 is not
             // defined at all.
             b.node(3, 0, 4).member(2, 1, 3, [](Member& m) { m.profile_id = MemberProfileId{1}; });
             b.member(3, 2, 3, [](Member& m) { m.profile_id = MemberProfileId{2}; });
             b.member(4, 3, 1, [](Member& m) { m.profile_id = MemberProfileId{5}; });
             SectionPart part{MaterialId{4}, shape::Rectangular{0.2, 0.02}, std::nullopt, 0.0, 0.0};
             SectionPart own{std::nullopt, shape::Rectangular{0.2, 0.02}, std::nullopt, 0.0, 0.1};
             // The part with material 4 occurs twice, so the same reference is met two times
             // within one section. Section 3 is built up of no parts.
             b.section(shaped(2, shape::BuiltUp{{own, part, part}}));
             b.section(shaped(3, shape::BuiltUp{{}})).section(shaped(4, shape::Circular{kNaN}));
             return b.model;
         }},
        {"sparse and extreme ids",
         [] {
             // With ids up to 2^64 - 1, a table sized by the largest id is impossible, and adding
             // one to the id wraps to 0. Lookups therefore have to go through a mapping from id to
             // index.
             constexpr std::uint64_t kTop = std::numeric_limits<std::uint64_t>::max();
             ModelBuilder b;
             b.node(kTop, 0, 0).node(1, 3, 0).node(1'000'000'000'000, 3, 3).material(steel(kTop - 1));
             b.section(rectangle(77'777'777, 0.2, 0.3)).fixed(kTop).load_case(kTop);
             b.member(kTop, kTop, 1, [](Member& m) {
                 m.material_id = MaterialId{kTop - 1};
                 m.section_id = SectionId{77'777'777};
             });
             // Member kTop - 5 joins the same nodes as member kTop in the opposite direction.
             // Member 3 starts at 1'000'000'000'001, one past an existing node id, so a lookup
             // that settles for the nearest id would wrongly succeed.
             b.member(5'000'000'000, 1, 1'000'000'000'000).member(kTop - 5, 1, kTop);
             b.member(3, 1'000'000'000'001, 1);
             b.nodal_load(kTop, kTop, 1'000'000'000'000).member_load(kTop, kTop, kTop, ml::Uniform{0, -1});
             b.member_load(2, kTop, 4, ml::Uniform{0, -1});
             return b.model;
         }},
        {"portal with a few faults",
         [] {
             Model model = qv::testing::portal(10, 2);
             // Works on a copy, since the change must go back through replace_node to reach the
             // model.
             Node far = *model.node_by_id(NodeId{50}).value();
             far.x = kNaN;
             (void)model.replace_node(far);
             // The copy keeps all properties but gets a free id and swapped ends, making it a
             // reversed duplicate of member 7.
             Member copy = *model.member_by_id(MemberId{7}).value();
             copy.id = model.next_member_id();
             std::swap(copy.start_node, copy.end_node);
             (void)model.add_member(copy);
             (void)model.add_node(Node{NodeId{500}, 1, 1, std::nullopt, {}});
             (void)model.remove_support(NodeId{1});
             return model;
         }},
    };
    return table;
}

TEST(ValidationAgainstReference, FaultyFixtures) {
    // The scratch first holds the tables of the biggest model, then of ever smaller ones.
    Scratch scratch;
    (void)validate_model(qv::testing::portal(12, 1), scratch);
    for (auto fixture = fixtures().rbegin(); fixture != fixtures().rend(); ++fixture) {
        // The trace puts the fixture's name on a failure, and EXPECT lets the loop go on, so one
        // run reports all fixtures that disagree.
        SCOPED_TRACE(fixture->name);
        EXPECT_TRUE(agrees_with_reference(fixture->build(), scratch));
    }
}

// Random small models: a few objects of each kind whose references hit or miss, numbers from
// sets that contain the edge values, ids dense or spread out.
class RandomModel {
public:
    // The seed determines the whole sequence of draws. Adding, removing or reordering a draw below
    // changes everything after it, so a seed noted from an earlier failure then stands for a
    // different model.
    explicit RandomModel(std::uint64_t seed) : rng_(seed) {}

    Model build() {
        // One stride is drawn per model, before any id, and applies to objects and references
        // alike, so they can still match when ids are spread out. With stride 7, id(8) gives 7,
        // 14, ... up to 70. Half of the choices are 1, which keeps ids dense.
        stride_ = choose<std::uint64_t>({1, 1, 1, 7, 1'000'003, std::uint64_t{1} << 40});
        Model model;
        // The count is drawn once, when the loop starts, and may be 0, so models lacking a whole
        // kind of object occur too. Ids are drawn independently and can repeat; results of the add
        // calls are dropped here and below.
        for (std::uint64_t k = count(12); k > 0; --k) {
            (void)model.add_node(Node{NodeId{id(8)}, coordinate(), coordinate(), std::nullopt, {}});
        }
        for (std::uint64_t k = count(3); k > 0; --k) (void)model.add_material(material());
        for (std::uint64_t k = count(4); k > 0; --k) (void)model.add_section(section());
        for (std::uint64_t k = count(2); k > 0; --k) {
            (void)model.add_member_profile(
                MemberProfile{MemberProfileId{id(2)}, "P", SectionId{id(3)}, MaterialId{id(2)}});
        }
        for (std::uint64_t k = count(16); k > 0; --k) (void)model.add_member(member());
        for (std::uint64_t k = count(5); k > 0; --k) model.set_support(NodeId{id(8)}, support());
        for (std::uint64_t k = count(3); k > 0; --k) (void)model.add_load_case(load_case());
        for (std::uint64_t k = count(5); k > 0; --k) {
            (void)model.add_nodal_load(
                NodalLoad{NodalLoadId{id(6)}, LoadCaseId{id(3)}, NodeId{id(8)}, value(), value(), value()});
        }
        for (std::uint64_t k = count(10); k > 0; --k) (void)model.add_member_load(member_load());
        for (std::uint64_t k = count(2); k > 0; --k) {
            std::vector<CombinationFactor> factors;
            for (std::uint64_t t = count(4); t > 0; --t) factors.push_back({LoadCaseId{id(3)}, value()});
            (void)model.add_load_combination(combination(id(2), std::move(factors), sway()));
        }
        if (chance(5)) {
            AnalysisSettings s;
            s.displacement_tolerance = choose({1e-8, 0.0, 1.0, kNaN});
            s.residual_tolerance = choose({1e-8, -1.0, kInf});
            s.max_iterations = choose<std::uint32_t>({50, 0});
            s.member_subdivisions = choose<std::uint32_t>({4, 0, 100, 101});
            model.set_analysis(s);
        }
        return model;
    }

private:
    // The bound must not be zero, as the remainder would be undefined. The slight bias of the
    // remainder does not matter for bounds this small.
    std::uint64_t next(std::uint64_t bound) { return rng_() % bound; }
    bool chance(std::uint64_t one_in) { return next(one_in) == 0; }
    // The upper end is included: count(3) yields 0, 1, 2 or 3.
    std::uint64_t count(std::uint64_t most) { return next(most + 1); }
    template <class T>
    T choose(std::initializer_list<T> values) {
        // initializer_list has no index operator, hence the pointer from begin(). The list must
        // not be empty. Repeating a value raises its odds: {0.0, 0.0, 0.01, 0.5, -0.7, NaN} gives
        // zero in a third of the draws.
        return values.begin()[next(values.size())];
    }
    // Mostly 1..n (scaled by the stride), sometimes a missing id just beyond.
    std::uint64_t id(std::uint64_t n) { return (next(n + 2) + 1) * stride_; }
    // Ordinary coordinates lie on a 4 by 4 grid, so different nodes often share a position and
    // members of zero length arise without special effort.
    double coordinate() { return chance(8) ? choose({kNaN, kInf, 1e308, -1e308, 1e-10}) : double(next(4)); }
    double value() { return chance(6) ? choose({kNaN, -kInf, 0.0}) : double(next(7)) - 3.0; }
    double sway() { return choose({0.0, 0.0, 0.01, 0.5, -0.7, kNaN}); }

    Material material() {
        Material m = steel(id(2), "M", choose({1.2e-5, 1.2e-5, 0.0, -1.0, kNaN}));
        if (chance(4)) m.young_modulus = choose({0.0, kNaN});
        if (chance(5)) m.poisson_ratio = 0.5;
        return m;
    }

    SectionShape part_shape() {
        return choose<SectionShape>({shape::Rectangular{0.2, 0.02}, shape::Rectangular{0.0, 0.1},
                                     shape::Circular{0.1}, shape::IProfile{0.3, 0.15, 0.007, 0.01, 0.015},
                                     shape::IProfile{0.03, 0.15, 0.007, 0.01, 0.015}});
    }

    Section section() {
        Section s;
        s.id = SectionId{id(3)};
        s.name = "S";
        s.rotated_90 = chance(4);
        switch (next(5)) {
            // Only the shape of the generic section is taken; its id 1 is discarded and the one
            // drawn above stays.
            case 0: s.shape = generic(1, choose({0.01, 0.0}), choose({1e-4, 0.0, 0.0, -1.0})).shape; break;
            case 1:
            case 2: s.shape = part_shape(); break;
            case 3: s.shape = shape::HollowCircular{0.1, choose({0.005, 0.06})}; break;
            default: {
                shape::BuiltUp built_up;
                // k counts down, so three parts usually get offsets 0.3, 0.2 and 0.1. A count of 0
                // leaves a built-up shape without parts.
                for (std::uint64_t k = count(3); k > 0; --k) {
                    SectionPart part;
                    if (!chance(3)) part.material_id = MaterialId{id(2)};
                    part.shape = part_shape();
                    part.offset_y = chance(8) ? kNaN : 0.1 * double(k);
                    if (chance(2)) part.label = "L";
                    built_up.parts.push_back(std::move(part));
                }
                s.shape = std::move(built_up);
            }
        }
        return s;
    }

    Member member() {
        Member m;
        // The range is the same as for the member ids in member_load, so loads find a member often
        // but not in every case.
        m.id = MemberId{id(14)};
        m.start_node = NodeId{id(8)};
        m.end_node = chance(8) ? m.start_node : NodeId{id(8)};
        m.material_id = MaterialId{id(2)};
        m.section_id = SectionId{id(3)};
        m.member_type = chance(4) ? MemberType::Truss2d : MemberType::Frame2d;
        m.theory = chance(3) ? BeamTheory::Timoshenko : BeamTheory::EulerBernoulli;
        // Releasing both moments together makes the hinged-hinged member common. The flips below
        // act on single flags afterwards, so they can add a release or take one of this pair away
        // again.
        if (chance(3)) {
            m.releases.start.moment = m.releases.end.moment = true;
        }
        for (bool* flag : {&m.releases.start.axial, &m.releases.start.shear, &m.releases.start.moment,
                           &m.releases.end.axial, &m.releases.end.shear, &m.releases.end.moment}) {
            if (chance(8)) *flag = !*flag;
        }
        m.bow_imperfection = choose({0.0, 0.0, 0.0, 0.001, 1.0, kNaN});
        if (chance(4)) m.profile_id = MemberProfileId{id(2)};
        return m;
    }

    Support support() {
        Support s;
        // Restraints and springs are drawn independently, so a direction can be fixed and sprung
        // at once, and a support may hold nothing at all.
        s.ux = chance(2);
        s.uy = chance(2);
        s.rz = chance(3);
        s.kx = choose({0.0, 0.0, 5e6, -1.0, kNaN});
        s.ky = choose({0.0, 0.0, 5e6, -1.0});
        s.krz = choose({0.0, 0.0, 1e3, kInf});
        s.angle = choose({0.0, 0.0, 0.3, kNaN});
        return s;
    }

    LoadCase load_case() {
        LoadCase c;
        c.id = LoadCaseId{id(3)};
        c.name = "Case";
        c.active = !chance(4);
        c.include_self_weight = chance(3);
        if (chance(5)) c.gravity = Vec2{kNaN, -9.81};
        for (std::uint64_t k = count(3); k > 0; --k) {
            // If the same node is drawn twice, the later displacement replaces the earlier one, so
            // the case may end up with fewer entries than the count.
            c.support_displacements[NodeId{id(8)}] = SupportDisplacement{
                choose({0.0, 0.01, kNaN}), choose({0.0, -0.02}), choose({0.0, 0.003, kInf})};
        }
        c.sway_imperfection = sway();
        return c;
    }

    // Ordinary positions run from 0 to 4 in steps of 0.5. The longest member between grid nodes is
    // 3√2 ≈ 4.24, so positions fall inside, exactly at the end or past it, depending on the
    // member.
    double position() { return chance(6) ? choose({kNaN, -1.0, 1e9}) : 0.5 * double(next(9)); }

    MemberLoad member_load() {
        MemberLoad l;
        l.id = MemberLoadId{id(8)};
        l.load_case_id = LoadCaseId{id(3)};
        l.member_id = MemberId{id(14)};
        switch (next(6)) {
            case 0: l.kind = ml::Uniform{value(), value()}; break;
            // Start and end are drawn separately, so reversed and empty ranges occur.
            case 1: l.kind = ml::PartialUniform{position(), position(), value(), value()}; break;
            case 2:
                l.kind = ml::LinearlyVarying{position(), position(), value(), value(), value(), value()};
                break;
            case 3: l.kind = ml::ConcentratedForce{position(), value(), value()}; break;
            case 4: l.kind = ml::Thermal{choose({10.0, 0.0, 1e308, kNaN}), choose({0.0, 5.0, 1e308})}; break;
            default: l.kind = ml::ConcentratedMoment{position(), value()};
        }
        return l;
    }

    std::mt19937_64 rng_;
    // Replaced at the start of build, before the first id is drawn.
    std::uint64_t stride_ = 1;
};

TEST(ValidationAgainstReference, RandomModels) {
    // One scratch serves all seeds, so it passes between models of different size and id spacing.
    // A failure that depends on its contents may therefore not appear when the reported seed is
    // run alone.
    Scratch scratch;
    for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
        const Model model = RandomModel(seed).build();
        // ASSERT stops at the first bad seed, which keeps the output to a single model.
        ASSERT_TRUE(agrees_with_reference(model, scratch)) << "seed " << seed;
    }
}

}  // namespace against_reference_test
}  // namespace qv::validation
