/*
 * Checks how an in-memory project is turned into the version 1 file structures, and what is
 * refused or left out on the way. The refusal cases push one broken number at a time, or two to
 * fix the order of checks, through a fresh sample project and compare the whole error text. The
 * analysis settings are converted on their own, since they have a separate entry point that can
 * fail or yield nothing. The last test builds a small model by hand, inspects the converted fields
 * directly, then writes it as JSON and loads it back.
 */
#include "io/convert_to_file.hpp"

#include "core/numbers.hpp"
#include "io/project_file.hpp"
#include "sample_project.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace qv::io {
namespace convert_to_file_test {

using testing::sample_project;

// Starts from a new sample project on every call, so edits never build up between cases. A
// conversion that succeeds yields "saved", which makes a missed check show up as a readable text
// mismatch instead of an access to an absent error.
std::string save_error(const std::function<void(Model&)>& edit) {
    Project p = sample_project();
    edit(p.model);
    auto r = schema_v1::project_to_file(p);
    return r ? std::string("saved") : r.error().display();
}

TEST(ProjectToFileTest, NonFiniteNumbersNameTheObjectAndKey) {
    // Turns a setter into an edit: copy the stored material, change the copy, put it back through
    // the model. The setter is captured by value because the returned lambda runs later, when the
    // table is walked. ASSERT_TRUE inside an edit leaves only that lambda, so save_error still
    // goes on to convert.
    const auto material = [](auto set) {
        return [set](Model& m) {
            Material x = *m.material_by_id(MaterialId{2}).value();
            set(x);
            ASSERT_TRUE(m.replace_material(x));
        };
    };
    // Swaps only the shape, so the id in the message stays 3 whatever shape type is passed.
    const auto section = [](SectionShape shape) {
        return [shape](Model& m) {
            Section s = *m.section_by_id(SectionId{3}).value();
            s.shape = shape;
            ASSERT_TRUE(m.replace_section(s));
        };
    };
    // Section 12 of the sample must hold a BuiltUp shape, as std::get throws otherwise, and the
    // edits below index parts[1], so it needs at least two parts.
    const auto built_up = [](auto set) {
        return [set](Model& m) {
            Section s = *m.section_by_id(SectionId{12}).value();
            set(std::get<shape::BuiltUp>(s.shape).parts);
            ASSERT_TRUE(m.replace_section(s));
        };
    };
    const auto load_case = [](auto set) {
        return [set](Model& m) {
            LoadCase c = *m.load_case_by_id(LoadCaseId{2}).value();
            set(c);
            ASSERT_TRUE(m.replace_load_case(c));
        };
    };
    // Replaces the whole kind while keeping the id, so one sample load serves for several kinds of
    // load.
    const auto member_load = [](MemberLoadKind kind) {
        return [kind](Model& m) {
            MemberLoad l = *m.member_load_by_id(MemberLoadId{3}).value();
            l.kind = kind;
            ASSERT_TRUE(m.replace_member_load(l));
        };
    };
    const auto tail = ", which JSON cannot represent";
    const struct {
        std::function<void(Model&)> edit;
        std::string error;
    } cases[] = {
        {material([](Material& x) { x.young_modulus = kNaN; }),
         "cannot save material 2: `young_modulus` is NaN"},
        {material([](Material& x) {
             // Two bad values in one object: density is the one reported, so it is checked before
             // thermal_expansion and the first hit ends the search.
             x.density = kInf;
             x.thermal_expansion = kNaN;
         }),
         "cannot save material 2: `density` is inf"},
        {material([](Material& x) { x.thermal_expansion = -kInf; }),
         "cannot save material 2: `thermal_expansion` is -inf"},
        {section(shape::TaperedI{0.2, 0.1, 0.0056, 0.0085, 0.012, kNaN, kInf}),
         "cannot save section 3: `toe_radius` is NaN"},
        {section(shape::AsymmetricI{0.5, 0.3, 0.02, 0.2, kInf, 0.01}),
         "cannot save section 3: `bottom_flange_thickness` is inf"},
        {section(shape::Generic{0.1, kNaN}), "cannot save section 3: `inertia` is NaN"},
        {built_up([](std::vector<SectionPart>& parts) { parts[1].offset_y = kNaN; }),
         "cannot save section 12: `offset_y` is NaN"},
        {built_up([](std::vector<SectionPart>& parts) {
             // Both numbers belong to the same part, and the message names `height`, not
             // `offset_x`: a part's shape is checked before its offsets.
             parts[1].offset_x = kInf;
             parts[1].shape = shape::Rectangular{0.1, kNaN};
         }),
         "cannot save section 12: `height` is NaN"},
        {[](Model& m) {
             Node n = *m.node_by_id(NodeId{3}).value();
             n.y = -kInf;
             ASSERT_TRUE(m.replace_node(n));
         },
         "cannot save node 3: `y` is -inf"},
        {[](Model& m) {
             Member x = *m.member_by_id(MemberId{2}).value();
             x.bow_imperfection = kNaN;
             ASSERT_TRUE(m.replace_member(x));
         },
         "cannot save member 2: `bow_imperfection` is NaN"},
        {[](Model& m) {
             Support s = *m.support_at(NodeId{3});
             // The three stiffnesses are saved as one array, so the message gives the array's key
             // `springs` and not the component krz.
             s.krz = kInf;
             m.set_support(NodeId{3}, s);
         },
         "cannot save support at node 3: `springs` is inf"},
        {[](Model& m) {
             Support s = *m.support_at(NodeId{3});
             s.angle = kNaN;
             m.set_support(NodeId{3}, s);
         },
         "cannot save support at node 3: `angle` is NaN"},
        {load_case([](LoadCase& c) { c.gravity.y = kNaN; }), "cannot save load case 2: `gravity` is NaN"},
        {load_case([](LoadCase& c) {
             // The bad rotation is reported under the key of the whole table, without the node or
             // component, and ahead of the sway imperfection that is also bad.
             c.support_displacements[NodeId{3}].rz = kInf;
             c.sway_imperfection = kNaN;
         }),
         "cannot save load case 2: `support_displacements` is inf"},
        {load_case([](LoadCase& c) { c.sway_imperfection = kNaN; }),
         "cannot save load case 2: `sway_imperfection` is NaN"},
        {[](Model& m) {
             NodalLoad l = *m.nodal_load_by_id(NodalLoadId{1}).value();
             l.mz = kInf;
             ASSERT_TRUE(m.replace_nodal_load(l));
         },
         "cannot save nodal load 1: `mz` is inf"},
        {member_load(member_load::LinearlyVarying{0.0, 6.0, 0.0, kNaN, kInf, 0.0}),
         "cannot save member load 3: `qy_start` is NaN"},
        {member_load(member_load::ConcentratedForce{kInf, 0.0, 0.0}),
         "cannot save member load 3: `position` is inf"},
        {member_load(member_load::Thermal{0.0, kNaN}),
         "cannot save member load 3: `delta_t_gradient` is NaN"},
        {[](Model& m) {
             LoadCombination c = *m.load_combination_by_id(LoadCombinationId{1}).value();
             // Needs at least three factors in combination 1 of the sample.
             c.factors[2].factor = kNaN;
             ASSERT_TRUE(m.replace_load_combination(c));
         },
         "cannot save load combination 1: `factor` is NaN"},
        // The first object in file order is reported: materials before nodes.
        {[](Model& m) {
             // The node is broken before the material, so reporting in order of editing would give
             // a different message.
             Node n = *m.node_by_id(NodeId{1}).value();
             n.x = kNaN;
             ASSERT_TRUE(m.replace_node(n));
             Material x = *m.material_by_id(MaterialId{1}).value();
             x.poisson_ratio = kInf;
             ASSERT_TRUE(m.replace_material(x));
         },
         "cannot save material 1: `poisson_ratio` is inf"},
    };
    for (const auto& c : cases) EXPECT_EQ(save_error(c.edit), c.error + tail);
}

TEST(ProjectToFileTest, AnalysisSettingsAreWrittenOnlyWhenChanged) {
    // The star unwraps the result, so what is tested is the optional inside it: default settings
    // convert without error but produce no block.
    EXPECT_FALSE(*schema_v1::analysis_to_file(AnalysisSettings{}));
    AnalysisSettings more;
    more.max_iterations = 100;
    auto a = schema_v1::analysis_to_file(more);
    // Two layers again: the conversion succeeded, and it produced a block.
    ASSERT_TRUE(a && *a);
    // One changed setting writes the full block. Only max_iterations was set to 100, so the other
    // values here are the defaults.
    EXPECT_EQ((*a)->order, schema_v1::AnalysisOrderV1::first_order);
    EXPECT_EQ((*a)->second_order.max_iterations, 100u);
    EXPECT_EQ((*a)->second_order.displacement_tolerance, 1e-8);
    EXPECT_EQ((*a)->second_order.residual_tolerance, 1e-8);
    EXPECT_EQ((*a)->second_order.member_subdivisions, 4u);

    AnalysisSettings bad;
    bad.displacement_tolerance = kNaN;
    bad.residual_tolerance = kInf;
    auto e = schema_v1::analysis_to_file(bad);
    ASSERT_FALSE(e);
    EXPECT_EQ(e.error().display(),
              "cannot save the analysis settings: `analysis.second_order.displacement_tolerance` is NaN, "
              "which JSON "
              "cannot represent");
    // With the first bad value back at its default, the second one, hidden until now, is reported.
    bad.displacement_tolerance = 1e-8;
    e = schema_v1::analysis_to_file(bad);
    ASSERT_FALSE(e);
    // Reads the typed error rather than its text; the key holds the full dotted path.
    EXPECT_EQ(e.error().as<ProjectFileError::NonFiniteAnalysisSetting>().key,
              "analysis.second_order.residual_tolerance");
}

TEST(ProjectToFileTest, OptionalPartsAreLeftOutByTheirRules) {
    Project p("P");
    Model& m = p.model;
    // The restraints are the same for each support, so only the stiffness values can decide
    // whether springs are written.
    const auto add_support = [&](std::uint64_t node, double kx, double ky, double krz) {
        m.set_support(NodeId{node},
                      Support{.ux = true, .uy = true, .rz = true, .kx = kx, .ky = ky, .krz = krz});
    };
    add_support(1, 0.0, 0.0, 0.0);
    add_support(2, 0.0, 0.0, 5.0);
    // Negative zero compares equal to 0.0, so a plain comparison with zero would drop these
    // springs.
    add_support(3, -0.0, 0.0, 0.0);
    const auto add_case = [&](std::uint64_t id, Vec2 gravity) {
        LoadCase c;
        c.id = LoadCaseId{id};
        c.name = "C";
        c.gravity = gravity;
        ASSERT_TRUE(m.add_load_case(c));
    };
    // Case 1 has the gravity that is left out, case 2 differs slightly in y, and case 3 differs
    // only in the sign of its zero x.
    add_case(1, {0.0, -9.80665});
    add_case(2, {0.0, -9.81});
    add_case(3, {-0.0, -9.80665});
    Member released;
    released.id = MemberId{1};
    released.releases.end.moment = true;
    ASSERT_TRUE(m.add_member(released));
    Member plain;
    plain.id = MemberId{2};
    ASSERT_TRUE(m.add_member(plain));
    ASSERT_TRUE(m.add_node(Node{NodeId{1}, 0.0, 0.0, {}, {}}));
    ASSERT_TRUE(m.add_node(Node{NodeId{2}, 1.0, 0.0, {}, {}}));
    // Node 1 points to a member that exists, node 2 to one that doesn't.
    p.joint_through[NodeId{1}] = MemberId{2};
    p.joint_through[NodeId{2}] = MemberId{9};  // deleted member

    auto f = schema_v1::project_to_file(p);
    ASSERT_TRUE(f) << f.error().display();
    EXPECT_FALSE(f->supports[0].springs);
    // One non-zero stiffness is enough for all three to be written, zeros included.
    EXPECT_EQ(f->supports[1].springs, (std::array<double, 3>{0.0, 0.0, 5.0}));
    ASSERT_TRUE(f->supports[2].springs);  // a negative zero counts as set
    // An equality check would accept 0.0 here, so the sign bit is tested to show that the sign is
    // kept.
    EXPECT_TRUE(std::signbit((*f->supports[2].springs)[0]));
    EXPECT_FALSE(f->load_cases[0].gravity);
    EXPECT_EQ(f->load_cases[1].gravity, (std::array<double, 2>{0.0, -9.81}));
    EXPECT_TRUE(f->load_cases[2].gravity);
    ASSERT_TRUE(f->members[0].releases);
    // A release at one end writes the block for both, with an empty list for the end that has
    // none.
    EXPECT_TRUE(f->members[0].releases->start.empty());
    EXPECT_EQ(f->members[0].releases->end, (std::vector{schema_v1::ReleaseComponentV1::moment}));
    EXPECT_FALSE(f->members[1].releases);
    EXPECT_FALSE(f->members[1].theory);
    EXPECT_EQ(f->nodes[0].joint_through, 2u);
    EXPECT_FALSE(f->nodes[1].joint_through);
    EXPECT_FALSE(f->analysis);
    // Area and inertia units are absent under the project's initial display units, while the
    // moment unit is written; the preset below brings both in.
    EXPECT_FALSE(f->units.area);
    EXPECT_FALSE(f->units.inertia);
    EXPECT_EQ(f->units.moment, "kN·m");

    p.display_units = preset_units(UnitsPreset::Fine);
    f = schema_v1::project_to_file(p);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->units.area, "mm²");
    EXPECT_EQ(f->units.inertia, "mm⁴");
    EXPECT_EQ(f->units.length, "mm");
    EXPECT_EQ(f->units.rotation, "mrad");

    // Loading the written file has no joint entry for the deleted member.
    auto loaded = load_project_text(*project_to_json(p));
    ASSERT_TRUE(loaded) << loaded.error().display();
    // Comparing the whole map also proves that no entry for node 2 came back.
    EXPECT_EQ(loaded->joint_through, (std::map<NodeId, MemberId>{{NodeId{1}, MemberId{2}}}));
}

}  // namespace convert_to_file_test
}  // namespace qv::io
