/*
 * Runs the validation passes for loads, prescribed displacements, combinations, settings and
 * imperfections on small models with deliberate faults. Expected texts are complete messages in
 * the order the pass produced them, so wording, number formatting and the sequence of checks are
 * all pinned here. A test starts from a shared 6 m beam or builds its own model, adds the faults,
 * and usually calls one pass through a helper that keeps the message texts. Where codes, entities
 * or the interplay of passes matter, it looks at the diagnostics themselves.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/numbers.hpp"
#include "core/validation/validate.hpp"
#include "findings.hpp"
#include "tests/support/model_builder.hpp"

namespace qv::validation {
namespace loads_test {

using qv::testing::cantilever;
using qv::testing::displays;
using qv::testing::generic;
using qv::testing::messages;
using qv::testing::ModelBuilder;
using qv::testing::rectangle;
using qv::testing::steel;
using qv::testing::with_code;
using Strings = std::vector<std::string>;
namespace ml = member_load;

// Findings of one pass only, in production order.
template <class Pass>
Strings pass_messages(const Model& model, Pass pass) {
    // The pass appends to the list it is handed, so it gets a fresh one. Codes and entities are
    // dropped on the way out.
    std::vector<Diagnostic> out;
    pass(model, out);
    return messages(out);
}

// A 6 m frame member 1 between fixed node 1 and node 2, with load case 1.
ModelBuilder six_metre_beam() {
    // Load case 1 is left empty, and check_loads reports an active case without loads. A test that
    // expects an exact list from that pass must first put something into case 1.
    ModelBuilder b;
    b.node(1, 0, 0).node(2, 6, 0).material(steel(1)).section(rectangle(1, 0.2, 0.3)).fixed(1);
    b.member(1, 1, 2).load_case(1);
    return b;
}

TEST(ValidateLoads, NodalLoadReferencesAndValues) {
    ModelBuilder b = six_metre_beam();
    // The arguments run id, load case, node. Load 1 keeps case 1 from being reported as empty.
    // Load 4 has a missing node, a missing case and bad numbers, and one fault does not hide the
    // next; the finite Fy is printed as well because the message lists all three components.
    b.nodal_load(1, 1, 2).nodal_load(4, 7, 9, kNaN, 1.5, -kInf);
    EXPECT_EQ(pass_messages(b.model, check_loads),
              (Strings{"Nodal load 4 acts on node 9, which does not exist.",
                       "Nodal load 4 belongs to load case 7, which does not exist.",
                       "Nodal load 4 has a non-finite value (Fx = NaN N, Fy = 1.5 N, Mz = -inf "
                       "N·m)."}));
}

TEST(ValidateLoads, MemberLoadReferencesAndValues) {
    ModelBuilder b = six_metre_beam();
    // Here too the load case comes before the member. Member 8 has no length to compare positions
    // with, so load 3 gets no placement finding, but its values are still checked for being
    // finite.
    b.member_load(3, 1, 8, ml::PartialUniform{kNaN, kInf, 0, -1e3});
    b.member_load(4, 2, 1, ml::Uniform{0, -1e3});
    EXPECT_EQ(pass_messages(b.model, check_loads),
              (Strings{"Member load 3 acts on member 8, which does not exist.",
                       "Member load 3 has a non-finite value (start = NaN, end = inf).",
                       "Member load 4 belongs to load case 2, which does not exist."}));
}

TEST(ValidateLoads, PlacementOnTheMember) {
    // Positions may overshoot the member by a tiny amount: -0.0000000005 m and 6.0000000005 m are
    // accepted, 6.5 m is not. The loaded length is what remains after cutting the load to the
    // member: 5.9999999995 to 6.0000000008 m is 1.3e-9 m long as entered, above the 1e-9 m
    // minimum, but just 5e-10 m of it lies on the member, so it is too short. For 6.0000000005 to
    // 6 m the reversed order is reported, not a start outside the member.
    const struct {
        MemberLoadKind kind;
        const char* message;  // nullptr: fits
    } cases[] = {
        {ml::PartialUniform{2, 6.5, 0, -1},
         "Member load 3 covers 2 m to 6.5 m, outside member 1 (length 6 m)."},
        {ml::LinearlyVarying{-0.5, 3, 0, -1, 0, -2},
         "Member load 3 covers -0.5 m to 3 m, outside member 1 (length 6 m)."},
        {ml::PartialUniform{6.0000000005, 6, 0, -1},
         "Member load 3 covers 6.0000000005 m to 6 m: the end must lie beyond the start."},
        {ml::PartialUniform{3, 3.0000000005, 0, -1},
         "Member load 3 covers 3 m to 3.0000000005 m: the loaded length on member 1 is too "
         "short (must exceed 0.000000001 m)."},
        {ml::PartialUniform{5.9999999995, 6.0000000008, 0, -1},
         "Member load 3 covers 5.9999999995 m to 6.0000000008 m: the loaded length on member 1 "
         "is too short (must exceed 0.000000001 m)."},
        {ml::ConcentratedForce{6.5, 0, -1}, "Member load 3 acts at 6.5 m, outside member 1 (length 6 m)."},
        {ml::ConcentratedMoment{-1, 5}, "Member load 3 acts at -1 m, outside member 1 (length 6 m)."},
        {ml::ConcentratedForce{-0.0000000005, 0, -1}, nullptr},
        {ml::PartialUniform{0, 6.0000000005, 0, -1}, nullptr},
    };
    for (const auto& c : cases) {
        ModelBuilder b = six_metre_beam();
        b.member_load(3, 1, 1, c.kind);
        const Strings found = pass_messages(b.model, check_loads);
        EXPECT_EQ(found, c.message ? Strings{c.message} : Strings{});
        if (c.message) {
            // The whole validation must give this one finding, so the beam with its single load
            // has to pass the other checks. ASSERT ends the test before all[0] could be read from
            // an empty list.
            const auto all = validate_model(b.model);
            ASSERT_EQ(all.size(), 1u);
            EXPECT_EQ(all[0].code, DiagnosticCode::Fem010);
            EXPECT_EQ(all[0].entity, EntityRef::of(MemberLoadId{3}));
        }
    }
}

TEST(ValidateLoads, ThermalLoadsThatCannotAct) {
    const auto thermal = [](double uniform, double gradient) { return ml::Thermal{uniform, gradient}; };
    Material no_alpha = steel(2);
    no_alpha.thermal_expansion = 0.0;
    // Both ends are fixed, and material 2 has α = 0, which counts as having no coefficient. setup
    // must add member 1, because load 5 is then placed on it.
    const auto model = [&](std::function<void(ModelBuilder&)> setup, MemberLoadKind load) {
        ModelBuilder b;
        b.node(1, 0, 0).node(2, 4, 0).fixed(1).fixed(2).load_case(1);
        b.material(steel(1)).material(no_alpha);
        b.section(rectangle(1, 0.2, 0.3)).section(generic(2, 0.01, 1e-5));
        setup(b);
        b.member_load(5, 1, 1, load);
        return b.model;
    };
    const auto truss_without_alpha = [](ModelBuilder& b) {
        b.truss(1, 1, 2, [](Member& m) { m.material_id = MaterialId{2}; });
    };
    // The gradient on an axial bar would be a finding of its own, but the missing α is reported
    // alone: once it is found, this load gets no further finding.
    EXPECT_EQ(pass_messages(model(truss_without_alpha, thermal(0, 10)), check_loads),
              Strings{"Thermal load 5: material 2 of member 1 has no thermal expansion "
                      "coefficient α."});

    const auto generic_frame = [](ModelBuilder& b) {
        b.member(1, 1, 2, [](Member& m) { m.section_id = SectionId{2}; });
    };
    // A uniform change needs α but no depth, so it can act on a generic section. The curvature
    // from a gradient is divided by the depth, which area and inertia do not supply.
    EXPECT_EQ(pass_messages(model(generic_frame, thermal(20, 0)), check_loads), Strings{});
    EXPECT_EQ(pass_messages(model(generic_frame, thermal(0, 10)), check_loads),
              Strings{"Thermal load 5: a temperature gradient needs the depth of section 2, which "
                      "a generic section does not have."});

    const auto truss = [](ModelBuilder& b) { b.truss(1, 1, 2); };
    EXPECT_EQ(pass_messages(model(truss, thermal(0, 10)), check_loads),
              Strings{"Thermal load 5: a temperature gradient cannot act on axial bar 1, which "
                      "has no bending stiffness."});

    // A built-up section whose parts carry their own materials: the member's material (without
    // α here) is never used, but a part material without α is.
    const auto built_up = [&](ModelBuilder& b) {
        SectionPart top{MaterialId{1}, shape::Rectangular{0.2, 0.02}, std::nullopt, 0, 0.1};
        SectionPart web{MaterialId{2}, shape::Rectangular{0.01, 0.18}, "web", 0, 0};
        b.section(Section{shape::BuiltUp{{top, web}}, "B", SectionId{3}, false});
        b.member(1, 1, 2, [](Member& m) {
            m.material_id = MaterialId{2};
            m.section_id = SectionId{3};
        });
    };
    EXPECT_EQ(pass_messages(model(built_up, thermal(10, 0)), check_loads),
              Strings{"Thermal load 5: material 2 of part 2 of section 3 (member 1) has no thermal "
                      "expansion coefficient α."});
}

TEST(ValidateLoads, ThermalStrainOverflow) {
    const auto messages_for = [](MemberLoadKind load) {
        ModelBuilder b = six_metre_beam();
        Material expanding = steel(1);
        expanding.thermal_expansion = 1e10;
        // The beam already has material 1, so it is replaced, not added. If that were refused, the
        // old α would stay and the overflow cases below would fail for a misleading reason.
        EXPECT_TRUE(b.model.replace_material(expanding));
        b.member_load(5, 1, 1, load);
        return pass_messages(b.model, check_loads);
    };
    // A double ends near 1.8e308, and α·ΔT = 1e10 · 1e300 = 1e310 is past that. The gradient case
    // is closer: 1e10 · 1e298 = 1e308 still fits, and it is the division by 0.3 m that takes it to
    // 3.3e308, so the finished curvature has to be tested, not the product.
    EXPECT_EQ(messages_for(ml::Thermal{1e300, 0}),
              Strings{"Thermal load 5: imposed axial strain α·ΔT on member 1 overflows."});
    // α·ΔT_g / h with h = 0.3 m.
    EXPECT_EQ(messages_for(ml::Thermal{0, 1e298}),
              Strings{"Thermal load 5: imposed thermal curvature α·ΔT_g/h on member 1 "
                      "overflows."});
    // Large but finite results pass: 1e300 for the strain and about 3.3e300 for the curvature.
    EXPECT_EQ(messages_for(ml::Thermal{1e290, 1e290}), Strings{});
}

TEST(ValidateLoads, ThermalStrainOverflowOfBuiltUpSections) {
    const auto messages_for = [](double web_alpha, MemberLoadKind load) {
        ModelBuilder b = six_metre_beam();
        Material expanding = steel(2);
        expanding.thermal_expansion = 1e10;
        Material web = steel(3);
        web.thermal_expansion = web_alpha;
        b.material(expanding).material(web);
        // The top is centred 0.1 m from the centre of the stem; with half depths of 0.01 m and
        // 0.09 m the two touch and form a T 0.2 m deep. Each part names its own material, so
        // web_alpha decides whether the coefficients agree.
        SectionPart top{MaterialId{2}, shape::Rectangular{0.2, 0.02}, std::nullopt, 0, 0.1};
        SectionPart stem{MaterialId{3}, shape::Rectangular{0.01, 0.18}, std::nullopt, 0, 0};
        b.section(Section{shape::BuiltUp{{top, stem}}, "T", SectionId{2}, false});
        b.member(2, 1, 2, [](Member& m) { m.section_id = SectionId{2}; });
        b.member_load(5, 1, 2, load);
        return pass_messages(b.model, check_loads);
    };
    EXPECT_EQ(messages_for(1e10, ml::Thermal{1e300, 0}),
              Strings{"Thermal load 5: imposed axial strain α·ΔT on member 2 overflows."});
    // One expansion coefficient throughout: a gradient bends without stretching.
    EXPECT_EQ(messages_for(1e10, ml::Thermal{0, 1e300}),
              Strings{"Thermal load 5: imposed thermal curvature α·ΔT_g/h on member 2 "
                      "overflows."});
    // Unequal coefficients: the gradient also stretches the neutral axis.
    EXPECT_EQ(messages_for(1.2e-5, ml::Thermal{0, 1e300}),
              Strings{"Thermal load 5: imposed axial strain α·ΔT on member 2 overflows."});
    EXPECT_EQ(messages_for(1e10, ml::Thermal{10, 10}), Strings{});
}

TEST(ValidateLoads, LoadCaseWarnings) {
    ModelBuilder b = six_metre_beam();
    // Case 2 is both inactive and empty, but just the inactivity is reported. Cases 3 and 4 hold
    // no load entries, yet self-weight and a support displacement count as content, so neither is
    // called empty. Case 5 has a member load and is still reported as inactive.
    b.load_case(2, [](LoadCase& c) {
        c.name = "Snow";
        c.active = false;
    });
    b.load_case(3, [](LoadCase& c) {
        c.name = "";
        c.include_self_weight = true;
        c.gravity = {kNaN, -9.81};
    });
    b.load_case(4, [](LoadCase& c) { c.support_displacements[NodeId{1}] = {0, -0.01, 0}; });
    b.load_case(5, [](LoadCase& c) { c.active = false; });
    b.member_load(1, 5, 1, ml::Uniform{0, -1});
    EXPECT_EQ(pass_messages(b.model, check_loads),
              (Strings{"Load case 1 (Dead) has no loads.", "Load case 2 (Snow) is inactive.",
                       "Load case 3 () includes self-weight with a non-finite gravity (gx = NaN "
                       "m/s², gy = -9.81 m/s²).",
                       "Load case 5 (Dead) is inactive."}));
}

TEST(ValidatePrescribedDisplacements, RestraintsAndProvidingMembers) {
    ModelBuilder b;
    b.node(1, 0, 0).node(2, 4, 0).node(3, 8, 0).node(4, 8, 4);
    b.material(steel(1)).section(rectangle(1, 0.2, 0.3));
    // A non-zero prescribed value needs a rigid restraint in its direction and a member that
    // provides that direction at the node. Node 2 is fully restrained, but axial bars 1 and 2 give
    // it translations and no rotation, so its 0.002 passes and its 0.001 does not.
    b.support(1, Support{true, false, false}).support(2, Support{true, true, true});
    b.support(3, Support{true, true, true});
    b.truss(1, 1, 2).truss(2, 2, 3).member(3, 3, 4, [](Member& m) { m.releases.start.moment = true; });
    b.load_case(1, [](LoadCase& c) {
        c.support_displacements[NodeId{1}] = {0, 0.01, 0};       // uy not restrained
        c.support_displacements[NodeId{2}] = {0.002, 0, 0.001};  // only trusses meet here
        c.support_displacements[NodeId{3}] = {0, 0, -0.0};       // nothing non-zero
        c.support_displacements[NodeId{4}] = {0.01, 0, 0};       // no support
        c.support_displacements[NodeId{6}] = {kNaN, 0, 0};       // no node
    });
    // Node 3 is entered before node 2 but reported after it, so findings do not follow the order
    // of entry. The NaN makes the whole triple of node 3 one finding, which prints all three
    // values.
    b.load_case(2, [](LoadCase& c) {
        c.support_displacements[NodeId{3}] = {0.01, kNaN, 0};
        c.support_displacements[NodeId{2}] = {0, 0, 0.001};
    });
    EXPECT_EQ(pass_messages(b.model, check_prescribed_displacements),
              (Strings{
                  "Load case 1 prescribes Δy = 0.01 at node 1, but that degree of freedom is not "
                  "rigidly restrained there.",
                  "Load case 1 prescribes Δθ = 0.001 at node 2, but no connected member provides "
                  "that degree of freedom there.",
                  "Load case 1 prescribes Δx = 0.01 at node 4, but that degree of freedom is not "
                  "rigidly restrained there.",
                  "Load case 1 prescribes a displacement of node 6, which does not exist.",
                  "Load case 2 prescribes Δθ = 0.001 at node 2, but no connected member provides "
                  "that degree of freedom there.",
                  "Load case 2 prescribes a non-finite displacement of node 3 ([0.01, NaN, "
                  "0.0]).",
              }));
    // A frame member holding its moment at the node provides the rotation.
    b.member(4, 2, 4);
    // The rotation at node 2 now has a provider, so its two Δθ findings, one from each load case,
    // go away and 6 becomes 4.
    EXPECT_EQ(pass_messages(b.model, check_prescribed_displacements).size(), 4u);
}

TEST(ValidateCombinations, TermsFactorsAndRepetitions) {
    ModelBuilder b = six_metre_beam();
    b.load_case(2).nodal_load(1, 1, 2).nodal_load(2, 2, 2);
    // A repeated load case is reported for each entry after the first, so three entries give two
    // findings. In combination 2 the entries are judged one by one: case 9 is missing both times,
    // the NaN factor belongs to the first entry and the repetition to the last.
    b.combination(1, "ULS", {{LoadCaseId{2}, 1.35}, {LoadCaseId{2}, 1.5}, {LoadCaseId{2}, 1}});
    b.combination(2, "", {{LoadCaseId{9}, kNaN}, {LoadCaseId{1}, 1}, {LoadCaseId{9}, 1}});
    b.combination(3, "Empty", {}, 0.6);
    EXPECT_EQ(pass_messages(b.model, check_load_combinations),
              (Strings{"Load combination 1 (ULS) lists load case 2 more than once.",
                       "Load combination 1 (ULS) lists load case 2 more than once.",
                       "Load combination 2 () uses load case 9, which does not exist.",
                       "Load combination 2 () has a non-finite factor NaN for load case 9.",
                       "Load combination 2 () uses load case 9, which does not exist.",
                       "Load combination 2 () lists load case 9 more than once.",
                       "Load combination 3 (Empty) has no load cases."}));
    // The sway of the empty combination is still checked by its own pass.
    EXPECT_EQ(pass_messages(b.model, check_imperfections),
              Strings{"load combination 3 has a sway imperfection of 0.6 rad; it must be smaller "
                      "than 0.5 rad in magnitude."});
}

TEST(ValidateSettings, RangesOfTheFourNumbers) {
    // The untouched defaults must pass, as must 1 and 100 subdivisions. The tolerances exclude
    // their ends, so 0 and 1 are refused. A value that is not finite gets the finite-number
    // message in place of the range message. The edits are plain function pointers, so these
    // lambdas cannot capture anything.
    const struct {
        void (*edit)(AnalysisSettings&);
        Strings expected;
    } cases[] = {
        {[](AnalysisSettings&) {}, {}},
        {[](AnalysisSettings& s) { s.member_subdivisions = 100; }, {}},
        {[](AnalysisSettings& s) { s.member_subdivisions = 1; }, {}},
        {[](AnalysisSettings& s) { s.displacement_tolerance = 1.0; },
         {"The second-order displacement tolerance is 1; it must lie between 0 and 1 "
          "(exclusive)."}},
        {[](AnalysisSettings& s) { s.residual_tolerance = 0.0; },
         {"The second-order residual tolerance is 0; it must lie between 0 and 1 (exclusive)."}},
        {[](AnalysisSettings& s) { s.displacement_tolerance = kNaN; },
         {"The second-order displacement tolerance is NaN; it must be a finite number."}},
        {[](AnalysisSettings& s) {
             // The residual tolerance is set first but reported second: the order comes from the
             // pass, not from the edits.
             s.residual_tolerance = -kInf;
             s.displacement_tolerance = -1e-8;
         },
         {"The second-order displacement tolerance is -0.00000001; it must lie between 0 and 1 "
          "(exclusive).",
          "The second-order residual tolerance is -inf; it must be a finite number."}},
        {[](AnalysisSettings& s) { s.max_iterations = 0; },
         {"The second-order iteration limit is 0; at least 1 iteration is needed."}},
        {[](AnalysisSettings& s) { s.member_subdivisions = 101; },
         {"Second-order analysis is set to divide every member into 101 parts; use 1 to 100."}},
        {[](AnalysisSettings& s) {
             s.member_subdivisions = 0;
             s.max_iterations = 0;
         },
         {"The second-order iteration limit is 0; at least 1 iteration is needed.",
          "Second-order analysis is set to divide every member into 0 parts; use 1 to 100."}},
    };
    for (const auto& c : cases) {
        Model model;
        AnalysisSettings settings;
        c.edit(settings);
        model.set_analysis(settings);
        EXPECT_EQ(pass_messages(model, check_analysis_settings), c.expected);
    }
    // Codes: non-finite FEM005, out of range FEM004, never an entity.
    Model model;
    AnalysisSettings settings;
    settings.displacement_tolerance = kNaN;
    settings.residual_tolerance = 2.0;
    model.set_analysis(settings);
    std::vector<Diagnostic> out;
    check_analysis_settings(model, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].code, DiagnosticCode::Fem005);
    EXPECT_EQ(out[1].code, DiagnosticCode::Fem004);
    EXPECT_FALSE(out[0].entity || out[1].entity);
}

TEST(ValidateImperfections, BowAndSway) {
    ModelBuilder b;
    b.node(1, 0, 0).node(2, 4, 0).node(3, 9, 0).node(4, 9, 3).node(5, 9, 6);
    b.material(steel(1)).section(rectangle(1, 0.2, 0.3)).fixed(1);
    // The limit applies to the magnitude and equality passes: member 1 may bow 4 / 50 = 0.08 m,
    // member 2 may bow 5 / 50 = 0.1 m and uses exactly that with a negative sign.
    b.member(1, 1, 2, [](Member& m) { m.bow_imperfection = 0.1; });   // 0.1 / 4 > 1/50
    b.member(2, 2, 3, [](Member& m) { m.bow_imperfection = -0.1; });  // 0.1 / 5 = 1/50
    b.member(3, 3, 4, [](Member& m) { m.bow_imperfection = kInf; });
    b.truss(4, 4, 5, [](Member& m) { m.bow_imperfection = 0.001; });
    b.member(5, 5, 9, [](Member& m) { m.bow_imperfection = 1.0; });  // no length
    // The sway limit is strict: a magnitude of exactly 0.5 rad is refused, 0.4999 passes.
    b.load_case(1, [](LoadCase& c) { c.sway_imperfection = -0.5; });
    b.load_case(2, [](LoadCase& c) { c.sway_imperfection = 0.4999; });
    b.load_case(3, [](LoadCase& c) { c.sway_imperfection = kNaN; });
    b.combination(1, "C", {{LoadCaseId{1}, 1}}, kInf);
    EXPECT_EQ(pass_messages(b.model, check_imperfections),
              (Strings{"Member 1 has a bow imperfection of 0.1 m, more than L/50 of its 4 m.",
                       "Member 3 has a non-finite bow imperfection (inf).",
                       "Member 4 is an axial bar; its bow imperfection of 0.001 m is ignored.",
                       "load case 1 has a sway imperfection of -0.5 rad; it must be smaller than "
                       "0.5 rad in magnitude.",
                       "load case 3 has a non-finite sway imperfection (NaN).",
                       "load combination 1 has a non-finite sway imperfection (inf)."}));
}

TEST(ValidateLoads, EveryDanglingIdAndNonFiniteValueIsReported) {
    // One model with a fault of each kind at once: nothing stops the other passes.
    ModelBuilder b = six_metre_beam();
    b.nodal_load(1, 9, 9, kNaN);
    b.member_load(1, 9, 9, ml::ConcentratedForce{kNaN, 0, 0});
    b.combination(1, "C", {{LoadCaseId{9}, kInf}});
    b.load_case(2, [](LoadCase& c) { c.support_displacements[NodeId{9}] = {1, 0, 0}; });
    AnalysisSettings settings;
    settings.residual_tolerance = kNaN;
    b.model.set_analysis(settings);
    const auto found = validate_model(b.model);
    // Missing references: two from the nodal load and two from the member load, one from the
    // combination and one from the prescribed displacement, 6 in all. Non-finite values: the nodal
    // Fx, the position of the member load, the combination factor and the residual tolerance, 4 in
    // all. A further fault in this model changes these counts.
    EXPECT_EQ(with_code(found, DiagnosticCode::Fem003).size(), 6u);
    EXPECT_EQ(with_code(found, DiagnosticCode::Fem005).size(), 4u);
    EXPECT_TRUE(diagnostics::has_errors(found));
}

}  // namespace loads_test
}  // namespace qv::validation
