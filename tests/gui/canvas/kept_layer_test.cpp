// The model, dimension and loads layers drawn again from what the painter kept: the same calls as a fresh
// drawing (the model's label boxes taken again for the value labels drawn after), and a fresh
// drawing again whenever something a layer is drawn from changes.

#include "gui/canvas/canvas_frame.hpp"

#include "canvas_test_util.hpp"
#include "model_fixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace qv::gui::viewport::canvas {
namespace kept_layer_test {

using testing::add_member;
using testing::add_node;
using testing::fixed_view;

// Screen positions depend on this rectangle together with the view's centre and zoom. The pointer
// positions in the cases below are plain pixels inside it, so changing its size moves the model
// away from under them.
const Rect kRect{{0.0f, 0.0f}, {300.0f, 200.0f}};

// A member (its middle clear of the axes) with a crowded distributed load, a concentrated force, a nodal load with a moment and a
// prescribed displacement, in case 1; case 2 holds a nodal load only.
Model loads_model(double nodal_fy = -1000.0) {
    // The same nodal_fy goes into the nodal loads of both cases. Two models built with different
    // values therefore have identical nodes, members and load counts and differ only in those
    // forces, which lets a test swap documents that are otherwise alike.
    Model model;
    add_node(model, 1, -14, 0);
    add_node(model, 2, 10, 0);
    add_node(model, 3, 10, 5);
    add_member(model, 1, 1, 2);
    add_member(model, 2, 2, 3);
    for (std::uint64_t id : {1u, 2u}) {
        LoadCase lc;
        lc.id = LoadCaseId{id};
        lc.name = "Case " + std::to_string(id);
        // Only case 1 gets the displacement, so switching to case 2 takes it away along with the
        // member loads.
        if (id == 1) lc.support_displacements[NodeId{1}] = SupportDisplacement{0.0, -0.01, 0.0};
        (void)model.add_load_case(lc);
    }
    NodalLoad nodal;
    nodal.id = NodalLoadId{1};
    nodal.load_case_id = LoadCaseId{1};
    nodal.node_id = NodeId{3};
    nodal.fx = 500.0;
    nodal.fy = nodal_fy;
    nodal.mz = 300.0;
    (void)model.add_nodal_load(nodal);
    // The struct is reused: only the id, case and node are set again, so the load of case 2 keeps
    // fx = 500, fy = nodal_fy and mz = 300 and now acts on node 1.
    nodal.id = NodalLoadId{2};
    nodal.load_case_id = LoadCaseId{2};
    nodal.node_id = NodeId{1};
    (void)model.add_nodal_load(nodal);
    MemberLoad uniform;
    uniform.id = MemberLoadId{1};
    uniform.load_case_id = LoadCaseId{1};
    uniform.member_id = MemberId{1};
    uniform.coordinate_system = LoadCoordinateSystem::Global;
    uniform.kind = member_load::Uniform{0.0, -2000.0};
    (void)model.add_member_load(uniform);
    MemberLoad point;
    point.id = MemberLoadId{2};
    point.load_case_id = LoadCaseId{1};
    point.member_id = MemberId{2};
    point.kind = member_load::ConcentratedForce{0.5, 1000.0, 0.0};
    (void)model.add_member_load(point);
    return model;
}

// What a frame draws from besides the view state and the model.
struct Setting {
    // The defaults make up the base frame: case 1, resultants, light theme, no pointer, nothing
    // selected. Each test case changes one of them, and load_case has to name a case the model
    // holds, since frame() looks it up with at().
    DisplayUnits units;
    LoadCaseId load_case{1};
    NodalLoadDisplay display = NodalLoadDisplay::Resultant;
    bool dark = false;
    std::optional<Vec2> pointer;
    Selection selection;
    std::map<SectionId, Rgb> section_colors;
};

std::vector<paint::Call> frame(ViewState& view, const Model& model, const Setting& s) {
    // Each call records into a new painter, so the result holds one frame's calls only. What lasts
    // from frame to frame lives in the view: passing the same view again lets kept drawings be
    // used, a new view forces a fresh drawing.
    auto painter = std::make_shared<RecordingPainter>();
    // The context points into the setting and the model instead of copying them, so both must
    // outlive the run below. An entry changed in place leaves these addresses as they were.
    const CanvasContext context{&s.units, &model.load_cases().at(s.load_case), s.display, &s.section_colors,
                                false};
    CanvasInput in;
    in.rect = kRect;
    in.dark = s.dark;
    if (s.pointer) {
        in.hovered = true;
        // All three positions get the same point, so the pointer rests there. Without a pointer
        // they stay unset and the canvas isn't hovered.
        in.hover_pos = in.latest_pos = in.interact_pos = s.pointer;
    }
    (void)run_canvas_frame(painter, view, model, s.selection, HoverMode::Select, context, in);
    return painter->calls();
}

// The first call where two frames differ.
::testing::AssertionResult same_calls(const std::vector<paint::Call>& a, const std::vector<paint::Call>& b) {
    // Comparing the common length first makes the failure name the place where the frames part.
    // With a call missing at index 3 of 10, the message gives the first index from there on whose
    // calls differ, not just 9 against 10.
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (!(a[i] == b[i]))
            return ::testing::AssertionFailure()
                   << "call " << i << " of " << a.size() << " / " << b.size() << " differs (kind "
                   << a[i].index() << " / " << b[i].index() << ")";
    // Reached only when one frame is the beginning of the other, for example 5 calls against 7
    // with the first 5 equal.
    if (a.size() != b.size())
        return ::testing::AssertionFailure() << a.size() << " calls against " << b.size();
    return ::testing::AssertionSuccess();
}

// The view of a fresh state with the same centre, zoom and labels.
ViewState fresh_like(const ViewState& view) {
    // Starting from fixed_view() instead of copying the view leaves the kept drawings behind.
    // Appearance colours aren't carried over either; a caller that changes them has to copy them
    // itself.
    ViewState fresh = fixed_view();
    fresh.center = view.center;
    fresh.zoom = view.zoom;
    fresh.show_node_labels = view.show_node_labels;
    fresh.show_member_labels = view.show_member_labels;
    return fresh;
}

TEST(KeptCanvasLayers, TheKeptDrawingIsDrawnFromTheSecondFrameOn) {
    const Model model = loads_model();
    const Setting setting;
    ViewState view = fixed_view();
    // The first frame keeps no loads drawing; the second keeps one and must still give the same
    // calls.
    const std::vector<paint::Call> first = frame(view, model, setting);
    EXPECT_FALSE(view.kept_loads.drawing);
    EXPECT_TRUE(same_calls(frame(view, model, setting), first));
    ASSERT_TRUE(view.kept_loads.drawing);
    ASSERT_TRUE(view.kept_model.layer.drawing);
    ASSERT_TRUE(view.kept_dimensions.drawing);

    // Drawn from the kept calls, not kept again.
    const KeptDrawing* kept_loads = view.kept_loads.drawing.get();
    // These addresses serve only to tell whether the third frame left the kept drawings in place
    // or put new ones there.
    const KeptDrawing* kept_model = view.kept_model.layer.drawing.get();
    const KeptDrawing* kept_dimensions = view.kept_dimensions.drawing.get();
    EXPECT_TRUE(same_calls(frame(view, model, setting), first));
    EXPECT_EQ(view.kept_loads.drawing.get(), kept_loads);
    EXPECT_EQ(view.kept_model.layer.drawing.get(), kept_model);
    EXPECT_EQ(view.kept_dimensions.drawing.get(), kept_dimensions);
}

TEST(KeptCanvasLayers, EachThingItIsDrawnFromDrawsItAfresh) {
    struct Case {
        const char* name;
        std::function<void(ViewState&, Model&, Setting&)> change;
    };
    const std::vector<Case> cases{
        {"another document of the same revision",
         [](ViewState& view, Model& model, Setting&) {
             // The new model takes over the old revision number, so the revision can't give the
             // change away. The view's reset has to make the kept drawings unusable.
             const std::uint64_t revision = model.revision();
             model = loads_model(-4000.0);
             model.set_revision(revision);
             // Centre and zoom are saved before the reset and put back after it, with the pending
             // fit turned off. Otherwise the frame could differ because the view moved and not
             // because the document did.
             const ViewState kept = fresh_like(view);
             reset_view_for_new_project(view);
             view.fit_pending = false;
             view.center = kept.center;
             view.zoom = kept.zoom;
         }},
        {"an edit",
         [](ViewState&, Model& model, Setting&) {
             NodalLoad load = model.nodal_loads().at(NodalLoadId{1});
             load.fy = -4000.0;
             ASSERT_TRUE(model.replace_nodal_load(load));
         }},
        {"a pan", [](ViewState& view, Model&, Setting&) { view.center.x += 0.1; }},
        {"a zoom", [](ViewState& view, Model&, Setting&) { view.zoom *= 1.25; }},
        {"another case", [](ViewState&, Model&, Setting& s) { s.load_case = LoadCaseId{2}; }},
        {"the units", [](ViewState&, Model&, Setting& s) { s.units.force = ForceUnit::N; }},
        {"the length unit", [](ViewState&, Model&, Setting& s) { s.units.length = LengthUnit::Mm; }},
        {"the nodal display",
         [](ViewState&, Model&, Setting& s) { s.display = NodalLoadDisplay::Components; }},
        {"the theme", [](ViewState&, Model&, Setting& s) { s.dark = true; }},
        {"the loads colour",
         [](ViewState& view, Model&, Setting&) {
             // The colour lives in the view, so the fresh view it is compared with needs the same
             // appearance, copied in the loop below.
             view.appearance_light.loads = RgbColor{10, 200, 30};
         }},
        {"a hovered load",
         [](ViewState&, Model&, Setting& s) {
             s.pointer = Vec2{150.0f, 85.0f};
         }},
        {"the node labels the value labels keep clear of",
         [](ViewState& view, Model&, Setting&) { view.show_node_labels = false; }},
        {"the member labels", [](ViewState& view, Model&, Setting&) { view.show_member_labels = false; }},
        {"a selected node",
         [](ViewState&, Model&, Setting& s) { s.selection.insert(SelectionItem::node(NodeId{2})); }},
        {"a hovered node",
         [](ViewState&, Model&, Setting& s) {
             s.pointer = Vec2{250.0f, 50.0f};
         }},
        {"the section colours",
         [](ViewState&, Model&, Setting& s) {
             // The map is changed in place and the context still holds the same pointer to it, so
             // comparing pointers wouldn't notice this change; the contents have to count.
             s.section_colors[SectionId{1}] = Rgb{200, 10, 10};
         }},
        {"a moved node",
         [](ViewState&, Model& model, Setting&) {
             // Node 2 joins both members, so moving it changes the geometry of each along with the
             // loads on them.
             Node node = model.nodes().at(NodeId{2});
             node.y = 1.0;
             ASSERT_TRUE(model.replace_node(node));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model model = loads_model();
        Setting setting;
        ViewState view = fixed_view();
        (void)frame(view, model, setting);
        // The second frame is needed: after the first alone nothing would be kept yet, and the
        // change would have no stale drawing to replace.
        const std::vector<paint::Call> before = frame(view, model, setting);
        ASSERT_TRUE(view.kept_loads.drawing);
        ASSERT_TRUE(view.kept_model.layer.drawing);
        ASSERT_TRUE(view.kept_dimensions.drawing);
        c.change(view, model, setting);
        // Taken after the change, so a pan, a zoom or switched labels reach the fresh view too.
        ViewState fresh = fresh_like(view);
        fresh.appearance_light = view.appearance_light;
        const std::vector<paint::Call> expected = frame(fresh, model, setting);
        // The change has to show in the calls. If it didn't, a stale drawing would pass the checks
        // below as well.
        ASSERT_FALSE(same_calls(expected, before));
        // Three frames cover the steps after a change: the first must not repeat the old drawing,
        // the second may keep the new one, and the third may draw from it.
        EXPECT_TRUE(same_calls(frame(view, model, setting), expected));
        EXPECT_TRUE(same_calls(frame(view, model, setting), expected));
        EXPECT_TRUE(same_calls(frame(view, model, setting), expected));
    }
}

}  // namespace kept_layer_test
}  // namespace qv::gui::viewport::canvas
