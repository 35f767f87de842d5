// The bulk-edit block in the inspector's Properties card, driven through the harness: which rows
// a selection shows, and choices that reach every selected object in the frame of the click.

#include "support/harness.hpp"

#include "gui/panels/details/bulk_edit.hpp"
#include "gui/panels/details/details_ui.hpp"

#include "../panel_fixtures.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

namespace qv::gui::panels::inspector {
namespace bulk_edit_ui_test {

using gui::testing::UiHarness;
using test::check;

// Draws the inspector into a fixed window of the harness, from the model, selection and state held
// here. Tests change the selection, run frames so the rows are drawn for it, then look widgets up
// by label and act on them.
class BulkEditUi : public test::PanelTest {
protected:
    // N1 (0, 0) pinned, N2 (4, 0), N3 (4, 3); M1 N1→N2, M2 N2→N3; section 2 has no bending inertia.
    void SetUp() override {
        test::PanelTest::SetUp();
        check(model.add_material(test::material(1, "S235")));
        check(model.add_material(test::material(2, "S355")));
        check(model.add_section(test::section(1, "R 200x300")));
        Section wire;
        wire.id = SectionId{2};
        wire.name = "Wire";
        wire.shape = shape::Generic{1e-4, 0.0};
        check(model.add_section(wire));
        check(model.add_node(test::node(1, 0.0, 0.0)));
        check(model.add_node(test::node(2, 4.0, 0.0)));
        check(model.add_node(test::node(3, 4.0, 3.0)));
        check(model.add_member(test::member(1, 1, 2)));
        check(model.add_member(test::member(2, 2, 3)));
        Support pinned;
        pinned.ux = pinned.uy = true;
        model.set_support(NodeId{1}, pinned);
        // Runs once per frame and builds the inputs anew, so changes a test makes to the fixture
        // show in the next frame. The values are given by position and must follow the order of
        // the fields of InspectorInputs.
        ui.set_ui([this] {
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize({420, 780});
            ImGui::Begin("inspector", nullptr, ImGuiWindowFlags_NoDecoration);
            InspectorInputs in{model,
                               units,
                               selection,
                               tools,
                               messages,
                               state,
                               results_view,
                               grid_origin,
                               joints,
                               WorkflowStage::Geometry,
                               AnalysisStatus::None,
                               false,
                               nullptr,
                               std::nullopt,
                               false};
            scroll_area(in);
            ImGui::End();
        });
    }
    // Empties the selection before inserting, so earlier items do not remain. The frames make the
    // harness hold the widgets of the new selection before a test looks for them.
    void select(std::initializer_list<SelectionItem> items) {
        selection.select_only(std::nullopt);
        for (const SelectionItem& item : items) selection.insert(item);
        ui.run_frames(2);
    }
    bool shown(std::string_view label) const { return ui.find(label) != nullptr; }
    // Opens the box showing `closed` and clicks `entry` in its list.
    void choose(std::string_view closed, std::string_view entry) {
        // A failed ASSERT leaves only this helper, not the calling test. The frame after the click
        // draws the opened list, without which its entry could not be found.
        ASSERT_TRUE(ui.click(closed)) << closed;
        ui.frame();
        ASSERT_TRUE(ui.click(entry)) << entry;
        ui.frame();
    }
    const Member& member(std::uint64_t id) const { return **model.member_by_id(MemberId{id}); }

    UiHarness ui;
    Model model;
    DisplayUnits units;
    Selection selection;
    ToolState tools;
    Messages messages;
    InspectorState state;
    ResultsViewSettings results_view;
    WorldPoint grid_origin{0.0, 0.0};
    std::map<NodeId, MemberId> joints;
};

TEST_F(BulkEditUi, RowsBySelection) {
    struct Case {
        const char* name;
        std::vector<SelectionItem> items;
        std::vector<std::string> present, absent;
    };
    // N1 is pinned and N2 has no support, so these two nodes read "<mixed>".
    const SelectionItem n1 = SelectionItem::node(NodeId{1}), n2 = SelectionItem::node(NodeId{2});
    const SelectionItem m1 = SelectionItem::member(MemberId{1}), m2 = SelectionItem::member(MemberId{2});
    const Case cases[] = {
        {"nodes only", {n1, n2}, {"<mixed>"}, {"Swap ends", "bulk_bow", "S235"}},
        {"members only",
         {m1, m2},
         {"rigid–rigid", "Swap ends", "bulk_bow", "Euler–Bernoulli", "S235", "None"},
         {"<mixed>"}},
        {"both", {n1, m1, m2}, {"rigid–rigid", "Swap ends", "pinned"}, {}},
        {"a deleted node is skipped", {n1, SelectionItem::node(NodeId{9})}, {"pinned"}, {"Swap ends"}},
    };
    // Repeats the steps of select(), which takes an initializer list and so cannot accept the
    // vector of a case.
    for (const Case& c : cases) {
        selection.select_only(std::nullopt);
        for (const SelectionItem& item : c.items) selection.insert(item);
        ui.run_frames(2);
        for (const std::string& label : c.present) EXPECT_TRUE(shown(label)) << c.name << ": " << label;
        for (const std::string& label : c.absent) EXPECT_FALSE(shown(label)) << c.name << ": " << label;
    }
    // Members and nodes: the support row comes below the member rows.
    select({n1, m1, m2});
    // Screen y grows downwards, so the support row starts below the bottom edge of the section
    // row.
    EXPECT_GT(ui.widget("pinned").rect.min.y, ui.widget("R 200x300").rect.max.y);
}

TEST_F(BulkEditUi, BowFieldWritesEveryMember) {
    Member m = member(2);
    // M1 keeps its default bow, so the field starts out mixed.
    m.bow_imperfection = 0.001;
    check(model.replace_member(m));
    select({SelectionItem::member(MemberId{1}), SelectionItem::member(MemberId{2})});
    EXPECT_TRUE(common_member_values(model, std::vector{MemberId{1}, MemberId{2}}).bow.is_mixed());
    const std::uint64_t revision = model.revision();
    // 2 mm is stored as 0.002 m on both members, one revision step for each.
    ASSERT_TRUE(ui.enter_text("bulk_bow", "2"));  // in the displacement unit, mm
    EXPECT_EQ(member(1).bow_imperfection, 0.002);
    EXPECT_EQ(member(2).bow_imperfection, 0.002);
    EXPECT_EQ(model.revision(), revision + 2);
    ASSERT_TRUE(ui.enter_text("bulk_bow", "NaN"));  // refused: no choice
    EXPECT_EQ(member(1).bow_imperfection, 0.002);
    EXPECT_EQ(model.revision(), revision + 2);
}

TEST_F(BulkEditUi, ConnectionsSwapAndMaterialChoices) {
    select({SelectionItem::member(MemberId{1}), SelectionItem::member(MemberId{2})});
    // The first text is that of the closed box, the second that of the list entry; the two are
    // spelled differently.
    choose("rigid–rigid", "Rigid–Pinned");
    EXPECT_TRUE(member(1).releases.end.moment);
    EXPECT_TRUE(member(2).releases.end.moment);
    // The model already holds the swapped ends after the click, so the flags are checked at once.
    // The box text was drawn before the change and needs another frame.
    ASSERT_TRUE(ui.click("Swap ends"));
    EXPECT_TRUE(member(1).releases.start.moment);
    EXPECT_FALSE(member(1).releases.end.moment);
    ui.frame();
    EXPECT_TRUE(shown("pin–rigid"));
    choose("S235", "S355");
    EXPECT_EQ(member(1).material_id, MaterialId{2});
    EXPECT_EQ(member(2).material_id, MaterialId{2});

    // A pinned bar without bending inertia in the selection hides theory and bow for all.
    Member bar = member(2);
    // The third flag releases the moment. Pins at both ends together with section 2 make M2 an
    // axial bar, while M1 still bends.
    bar.releases = EndReleases{{false, false, true}, {false, false, true}};
    bar.section_id = SectionId{2};
    check(model.replace_member(bar));
    ui.run_frames(2);
    EXPECT_FALSE(shown("bulk_bow"));
    EXPECT_FALSE(shown("Euler–Bernoulli"));
    EXPECT_TRUE(shown("<mixed>"));  // the connections and sections differ
}

TEST_F(BulkEditUi, SupportPresetForEveryNode) {
    select({SelectionItem::node(NodeId{1}), SelectionItem::node(NodeId{2}), SelectionItem::node(NodeId{3})});
    // N1 is pinned and the other two are free, hence the mixed box.
    choose("<mixed>", "fixed");
    for (const std::uint64_t n : {1, 2, 3}) {
        // The assertion guards the access to the support in the following check.
        ASSERT_TRUE(model.support_at(NodeId{n})) << n;
        // A held rotation tells fixed from pinned, so this also proves that the old support of N1
        // was replaced.
        EXPECT_TRUE(model.support_at(NodeId{n})->rz) << n;
    }
    EXPECT_TRUE(shown("fixed"));
    choose("fixed", "none");
    for (const std::uint64_t n : {1, 2, 3}) EXPECT_FALSE(model.support_at(NodeId{n})) << n;
}

}  // namespace bulk_edit_ui_test
}  // namespace qv::gui::panels::inspector
