/*
 * Checks the texts of load list rows and the ticks that drive bulk selection and deletion. Most
 * tests start from a fresh copy of one five-load model and keep the ticked ids in a separate
 * LoadTicks, with one set for nodal and one for member loads. The bulk texts are computed from the
 * model and the ticks together, so both must stay in step. The delete functions update the two in
 * one call, whereas a load removed directly from the model leaves its tick behind until prune
 * runs.
 */
#include "gui/panels/load_lists.hpp"

#include "gui/i18n/language_guard.hpp"
#include "panel_fixtures.hpp"

namespace qv::gui::panels::load_lists {
namespace load_lists_test {

using LoadListsTest = test::PanelTest;
using test::check;
using namespace member_load;

// Two nodal loads (1, 4) and three member loads (2, 3, 5) over cases 1 and 3. One node and one
// member have labels and the others don't, so row texts show both the label and the id fallback.
Model loads_model() {
    Model model;
    // The spaces around the label are deliberate: the row text is expected to show it trimmed, as
    // "Base".
    check(model.add_node(test::node(1, 0, 0, "  Base ")));
    check(model.add_node(test::node(2, 5, 0)));
    Member beam = test::member(1, 1, 2);
    beam.label = "Beam";
    check(model.add_member(beam));
    check(model.add_member(test::member(2, 2, 1)));
    check(model.add_load_case(test::load_case(1)));
    check(model.add_load_case(test::load_case(3)));
    // The -1 N component is -0.001 kN, which rounds to zero at two decimals. Load 4 carries a
    // literal -0.0 moment. Neither may be printed with a minus sign.
    check(model.add_nodal_load(test::nodal_load(1, 1, 1, 1500.0, -1.0, 2500.0)));
    check(model.add_nodal_load(test::nodal_load(4, 3, 2, 0.0, -20000.0, -0.0)));
    check(model.add_member_load(
        test::member_load(2, 1, 1, Uniform{0.0, -10000.0}, LoadCoordinateSystem::Local)));
    check(model.add_member_load(test::member_load(3, 3, 2, ConcentratedForce{2.5, 0.0, -5000.0},
                                                  LoadCoordinateSystem::GlobalProjected)));
    check(
        model.add_member_load(test::member_load(5, 1, 1, Thermal{30.0, 0.0}, LoadCoordinateSystem::Global)));
    return model;
}

TEST_F(LoadListsTest, RowTexts) {
    const Model model = loads_model();
    const DisplayUnits units;  // kN, kN·m, kN/m, m
    EXPECT_EQ(nodal_load_row_text(model, model.nodal_loads().at(NodalLoadId{1}), units),
              "1  Base  case 1: 1.50 kN, 0.00 kN, 2.50 kN·m");
    EXPECT_EQ(nodal_load_row_text(model, model.nodal_loads().at(NodalLoadId{4}), units),
              "4  N2  case 3: 0.00 kN, -20.00 kN, 0.00 kN·m");
    EXPECT_EQ(member_load_row_text(model, model.member_loads().at(MemberLoadId{2}), units),
              "2  Beam  case 1: uniform 0.00 kN/m, -10.00 kN/m local");
    EXPECT_EQ(member_load_row_text(model, model.member_loads().at(MemberLoadId{3}), units),
              "3  M2  case 3: force at 2.500 m: 0.00 kN, -5.00 kN projected");
    // A temperature change has no direction, so its row ends without the coordinate system word,
    // even though the load stores Global.
    EXPECT_EQ(member_load_row_text(model, model.member_loads().at(MemberLoadId{5}), units),
              "5  Beam  case 1: ΔT 30 K, gradient 0 K");

    // In newtons the same component is large enough to show, so -1.00 appears where the kN row
    // reads 0.00.
    DisplayUnits fine = units;
    fine.force = ForceUnit::N;
    fine.moment = MomentUnit::NM;
    EXPECT_EQ(nodal_load_row_text(model, model.nodal_loads().at(NodalLoadId{1}), fine),
              "1  Base  case 1: 1500.00 N, -1.00 N, 2500.00 N·m");

    // A load of a member that is gone still names it.
    const MemberLoad orphan = test::member_load(9, 1, 42);
    // The orphan never enters the model; the row text needs only the load itself and looks its
    // member up by id.
    EXPECT_EQ(member_load_row_text(model, orphan, units),
              "9  M42  case 1: uniform 0.00 kN/m, -1.00 kN/m global");
}

TEST_F(LoadListsTest, BulkActions) {
    Model model = loads_model();
    LoadTicks ticks;
    BulkActions bulk = bulk_actions(model, ticks);
    EXPECT_TRUE(bulk.shown);
    EXPECT_EQ(bulk.total, 5u);
    EXPECT_EQ(bulk.toggle_text, "Select all");
    // With nothing ticked there is no delete text at all, rather than "Delete (0)".
    EXPECT_EQ(bulk.delete_text, std::nullopt);

    // One nodal and two member loads make 3 of 5, so the toggle still offers to select the rest.
    ticks.nodal = {NodalLoadId{4}};
    ticks.member = {MemberLoadId{2}, MemberLoadId{5}};
    bulk = bulk_actions(model, ticks);
    EXPECT_EQ(bulk.ticked, 3u);
    EXPECT_EQ(bulk.toggle_text, "Select all");
    EXPECT_EQ(bulk.delete_text, "Delete (3)");

    // From a partial selection toggle_all fills both sets; it empties them only when everything is
    // already ticked.
    toggle_all(ticks, model);
    EXPECT_EQ(ticks.nodal, (std::set<NodalLoadId>{NodalLoadId{1}, NodalLoadId{4}}));
    EXPECT_EQ(ticks.member.size(), 3u);
    bulk = bulk_actions(model, ticks);
    EXPECT_TRUE(bulk.all_ticked);
    EXPECT_EQ(bulk.toggle_text, "Clear selection");
    toggle_all(ticks, model);
    EXPECT_EQ(ticks, LoadTicks{});

    EXPECT_FALSE(bulk_actions(Model{}, {}).shown);
}

TEST_F(LoadListsTest, BulkDeleteRemovesTheTickedLoads) {
    Model model = loads_model();
    // LoadTicks is initialised with the nodal ids first, then the member ids.
    LoadTicks ticks{{NodalLoadId{4}}, {MemberLoadId{2}, MemberLoadId{5}}};
    const auto line = delete_ticked(model, ticks);
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->severity, Severity::Info);
    EXPECT_EQ(line->text(), "Deleted 3 load(s).");
    // The ticks are passed by reference and emptied by the deletion, so the next bulk_actions
    // doesn't count removed loads.
    EXPECT_EQ(ticks, LoadTicks{});
    EXPECT_EQ(model.nodal_loads().size(), 1u);
    EXPECT_EQ(model.member_loads().size(), 1u);
    EXPECT_TRUE(model.member_loads().contains(MemberLoadId{3}));

    // Ids that are gone are skipped silently; nothing removed, nothing said.
    LoadTicks stale{{NodalLoadId{4}}, {MemberLoadId{77}}};
    const Model before = model;
    EXPECT_EQ(delete_ticked(model, stale), std::nullopt);
    // The stale ticks are cleared even though no load was removed.
    EXPECT_EQ(stale, LoadTicks{});
    EXPECT_EQ(model, before);

    // The message counts loads actually removed, not ticks: 99 doesn't exist, so two ticks give 1.
    LoadTicks mixed{{NodalLoadId{1}, NodalLoadId{99}}, {}};
    EXPECT_EQ(delete_ticked(model, mixed)->text(), "Deleted 1 load(s).");
}

TEST_F(LoadListsTest, TicksFollowDeletions) {
    Model model = loads_model();
    LoadTicks ticks{{NodalLoadId{1}, NodalLoadId{4}}, {MemberLoadId{3}}};
    EXPECT_EQ(bulk_actions(model, ticks).delete_text, "Delete (3)");

    // A row's own delete button drops the load from its set.
    const auto line = delete_nodal_load(model, ticks, NodalLoadId{4});
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->text(), "Deleted nodal load 4.");
    // Only the deleted load's tick goes: 3 ticks become 2, and nodal load 1 and member load 3 stay
    // ticked.
    EXPECT_EQ(bulk_actions(model, ticks).delete_text, "Delete (2)");
    EXPECT_EQ(delete_member_load(model, ticks, MemberLoadId{3})->text(), "Deleted member load 3.");
    EXPECT_EQ(ticks, (LoadTicks{{NodalLoadId{1}}, {}}));
    // A missing load: silence and no change.
    EXPECT_EQ(delete_nodal_load(model, ticks, NodalLoadId{4}), std::nullopt);
    EXPECT_EQ(delete_member_load(model, ticks, MemberLoadId{3}), std::nullopt);

    // Loads deleted by other means leave the sets at the next pruning.
    (void)model.remove_nodal_load(NodalLoadId{1});
    // Member load 2 still exists and 1000 never did, so pruning must drop nodal 1 and member 1000
    // and keep 2.
    ticks.member = {MemberLoadId{2}, MemberLoadId{1000}};
    prune(ticks, model);
    EXPECT_EQ(ticks, (LoadTicks{{}, {MemberLoadId{2}}}));
    EXPECT_EQ(bulk_actions(model, ticks).delete_text, "Delete (1)");
}

TEST_F(LoadListsTest, CountsInOtherLanguages) {
    Model model = loads_model();
    LoadTicks ticks{{NodalLoadId{1}}, {}};
    // The guard has to stay in scope for both expectations, since the texts are produced in the
    // language current at the time of the call.
    const qv::test::LanguageGuard language(i18n::Language::Fr);
    EXPECT_EQ(bulk_actions(model, ticks).delete_text, "Supprimer (1)");
    EXPECT_EQ(delete_ticked(model, ticks)->text(), "1 charge(s) supprimée(s).");
}

}  // namespace load_lists_test
}  // namespace qv::gui::panels::load_lists
