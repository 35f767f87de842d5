// The load editor's rules: listed loads by effective case, row texts, the kind conversion table,
// the direction choices per kind and the expanded row.

#include "gui/panels/load_editor.hpp"

#include "panel_fixtures.hpp"

#include <gtest/gtest.h>

namespace qv::gui::panels::load_editor {
namespace load_editor_test {

using namespace member_load;
using test::check;

// Each row feeds a source kind and a target choice through convert_kind and compares the whole
// result, positions included. Forces keep SI numbers (N, N/m, m), so -8000 stands for -8 kN/m.
TEST(LoadEditor, KindConversion) {
    struct Case {
        const char* name;
        // MemberLoadKind holds a load with its values, while KindChoice is only the target's tag.
        // The new values therefore come from the source, the length and fixed defaults.
        MemberLoadKind from;
        KindChoice to;
        MemberLoadKind want;
    };
    // Values carry over per component: the start value counts unless it is zero, then the end
    // value does. For {0, 6, 0, -3000, 500, -8000}, x starts at 0 and takes 500, while y keeps
    // -3000. Positions are rebuilt, so a force at 1 m becomes a moment at 3 m.
    const Case cases[] = {
        {"varying with zero start to uniform", LinearlyVarying{0, 6, 0, 0, 0, -8000}, KindChoice::Uniform,
         Uniform{0, -8000}},
        {"varying with a start to uniform", LinearlyVarying{0, 6, 0, -3000, 0, -8000}, KindChoice::Uniform,
         Uniform{0, -3000}},
        {"per component", LinearlyVarying{0, 6, 0, -3000, 500, -8000}, KindChoice::Force,
         ConcentratedForce{3, 500, -3000}},
        {"force to moment carries the number", ConcentratedForce{1, 0, -5000}, KindChoice::Moment,
         ConcentratedMoment{3, -5000}},
        {"to partial on 6 m", Uniform{100, -2000}, KindChoice::Partial, PartialUniform{0, 3, 100, -2000}},
        {"to varying on 6 m", PartialUniform{1, 2, 0, -2000}, KindChoice::Linear,
         LinearlyVarying{0, 6, 0, 0, 0, -2000}},
        {"any kind to temperature", ConcentratedForce{1, 10, 20}, KindChoice::Thermal, Thermal{30, 0}},
        {"moment carries nothing", ConcentratedMoment{2, 900}, KindChoice::Uniform, Uniform{0, 0}},
        {"temperature carries nothing", Thermal{12, 3}, KindChoice::Force, ConcentratedForce{3, 0, 0}},
        {"the same kind stays", PartialUniform{1, 2, 3, 4}, KindChoice::Partial, PartialUniform{1, 2, 3, 4}},
    };
    // The length 6.0 sets the new extents: 6 / 2 = 3 for concentrated loads and for the end of a
    // partial load, the full 6 for a varying one. A load already of the chosen kind keeps its own
    // extents.
    for (const Case& c : cases) EXPECT_EQ(convert_kind(c.from, c.to, 6.0), c.want) << c.name;
}

class LoadEditorKinds : public test::PanelTest {};

TEST_F(LoadEditorKinds, ChoicesOfEachKind) {
    struct Case {
        MemberLoadKind kind;
        std::string label;
        // The three flags are independent: a moment has a direction but no force mode, and only
        // the distributed kinds offer the projected choice.
        bool direction, projected, force_mode;
    };
    const Case cases[] = {
        {Uniform{}, "Uniform, whole member", true, true, true},
        {PartialUniform{}, "Uniform, part of member", true, true, true},
        {LinearlyVarying{}, "Linearly varying", true, true, true},
        {ConcentratedForce{}, "Concentrated force", true, false, true},
        {ConcentratedMoment{}, "Concentrated moment", true, false, false},
        {Thermal{}, "Temperature change", false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kind_label(kind_choice(c.kind)), c.label);
        EXPECT_EQ(shows_direction(c.kind), c.direction) << c.label;
        EXPECT_EQ(offers_projected(c.kind), c.projected) << c.label;
        EXPECT_EQ(shows_force_mode(c.kind), c.force_mode) << c.label;
    }
}

class LoadEditorLists : public test::PanelTest {
protected:
    // Loads go in as 5, 3, 4 so that a sorted result can't come from insertion order. The helpers
    // take load id, case id, then member or node id.
    void SetUp() override {
        test::PanelTest::SetUp();
        check(model.add_node(test::node(1, 0.0, 0.0)));
        check(model.add_node(test::node(2, 6.0, 0.0)));
        check(model.add_member(test::member(1, 1, 2)));
        check(model.add_member(test::member(2, 2, 9)));  // a missing end node
        check(model.add_load_case(test::load_case(1, "Dead")));
        check(model.add_load_case(test::load_case(2, "Snow")));
        check(model.add_member_load(test::member_load(5, 2, 1)));
        check(model.add_member_load(test::member_load(3, 1, 1)));
        check(model.add_member_load(test::member_load(4, 2, 1, PartialUniform{0, 2.5, 0, -5000})));
        check(model.add_nodal_load(test::nodal_load(1, 2, 1)));
        check(model.add_nodal_load(test::nodal_load(2, 7, 1)));  // its case is gone
    }
    Model model;
    DisplayUnits units;
};

// Passing an id keeps only that case's loads, and nullopt lifts the filter. Both lists come back
// in ascending id order.
TEST_F(LoadEditorLists, ListedLoadsOfTheEffectiveCase) {
    auto ids = [](const auto& loads) {
        std::vector<std::uint64_t> out;
        for (const auto& load : loads) out.push_back(load.id.value);
        return out;
    };
    EXPECT_EQ(ids(listed_member_loads(model, MemberId{1}, LoadCaseId{2})),
              (std::vector<std::uint64_t>{4, 5}));
    EXPECT_EQ(ids(listed_member_loads(model, MemberId{1}, std::nullopt)),
              (std::vector<std::uint64_t>{3, 4, 5}));
    EXPECT_TRUE(listed_member_loads(model, MemberId{2}, std::nullopt).empty());
    EXPECT_EQ(ids(listed_nodal_loads(model, NodeId{1}, LoadCaseId{2})), (std::vector<std::uint64_t>{1}));
    // Without a case filter, load 2 is listed as well, although its case 7 isn't in the model.
    EXPECT_EQ(ids(listed_nodal_loads(model, NodeId{1}, std::nullopt)), (std::vector<std::uint64_t>{1, 2}));

    // Nodes at x = 0 and x = 6 give 6.0. The fallback of 1.0 covers both a member with a missing
    // end node and a member that doesn't exist.
    EXPECT_EQ(member_length_or_default(model, MemberId{1}), 6.0);
    EXPECT_EQ(member_length_or_default(model, MemberId{2}), 1.0);
    EXPECT_EQ(member_length_or_default(model, MemberId{8}), 1.0);
}

TEST_F(LoadEditorLists, RowTexts) {
    EXPECT_EQ(case_text(model, LoadCaseId{2}), "case 2 Snow");
    EXPECT_EQ(case_text(model, LoadCaseId{7}), "case 7 (missing)");
    // Load 4 is stored as -5000 N/m from 0 to 2.5 m. The title converts it to kN/m with two
    // decimals and prints positions with three.
    EXPECT_EQ(member_row_title(model.member_loads().at(MemberLoadId{4}), units),
              "LC2 · 0.000 m to 2.500 m: 0.00 kN/m, -5.00 kN/m");
    EXPECT_EQ(nodal_vector_key(NodalLoadId{12}), "nodal_load_vector12");
}

// The arguments are the current expansion, the focus and the listed loads, here 4 and 5. A focus
// wins only if it is listed; otherwise the current expansion stays.
TEST_F(LoadEditorLists, ExpandedRow) {
    const std::vector<MemberLoad> listed = listed_member_loads(model, MemberId{1}, LoadCaseId{2});
    EXPECT_EQ(expanded_with_focus(MemberLoadId{4}, MemberLoadId{5}, listed), MemberLoadId{5});
    EXPECT_EQ(expanded_with_focus(MemberLoadId{4}, MemberLoadId{3}, listed), MemberLoadId{4});  // not listed
    EXPECT_EQ(expanded_with_focus(std::nullopt, std::nullopt, listed), std::nullopt);
    // Toggling the open row closes it, and toggling another one replaces it, so at most one row is
    // expanded.
    EXPECT_EQ(toggled(MemberLoadId{4}, MemberLoadId{4}), std::nullopt);
    EXPECT_EQ(toggled(MemberLoadId{4}, MemberLoadId{5}), MemberLoadId{5});
    EXPECT_EQ(toggled(std::nullopt, MemberLoadId{5}), MemberLoadId{5});

    // The ids are captured before the additions, because first_new_load finds a new load by its
    // absence from this set.
    const std::set<MemberLoadId> before = member_load_ids(model);
    EXPECT_EQ(first_new_load(model, MemberId{1}, before), std::nullopt);
    // Load 9 goes in first, yet 8 is reported: the lowest new id on the member wins, whatever its
    // case.
    check(model.add_member_load(test::member_load(9, 1, 2)));
    check(model.add_member_load(test::member_load(8, 1, 1)));
    EXPECT_EQ(first_new_load(model, MemberId{1}, before), MemberLoadId{8});
}

}  // namespace load_editor_test
}  // namespace qv::gui::panels::load_editor
