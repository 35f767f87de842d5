/*
 * Paints small frames through paint_scene and paint_texts and inspects the calls that a
 * RecordingPainter stores. FrameTest holds a portal frame, its result and the view options; a test
 * changes those fields, and input() gathers them for the next frame. View3dCache keeps scenes and
 * sorted solids between frames, so several tests compare a cached frame with one from a new cache,
 * or with collected_solids, which builds the same shapes the plain way. The scene is painted
 * before the texts, as the texts need the SceneFrame it returns.
 */
#include "gui/view3d/frame.hpp"

#include "core/model/model.hpp"
#include "core/numbers.hpp"
#include "gui/shell/recording_painter.hpp"
#include "gui/view3d/deformed.hpp"
#include "gui/view3d/depth_sort.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <sstream>

namespace qv::viewport3d {
namespace view3d_frame_test {

const ViewRect kRect{0, 0, 1000, 700};
using Kind = DisplayedResult3d::Kind;

// First line of the information text. Tests compare that text line by line, so a change of wording
// in the view has to be made here as well.
const std::string kReadOnly =
    "3D view, read-only: drag to orbit, right-drag or Shift+drag to pan, scroll to zoom; V returns to the 2D "
    "editor";

// Every recorded call as text, floats in hex, so that two recordings compare exactly.
std::string describe(const gui::RecordingPainter& painter) {
    // The hashes in WholeFramesOfTheSmallPortalPaintAsRecorded are taken over this text, so a
    // change to its format changes each of them. Hexadecimal floats write the exact value, where
    // the default decimal output would round and hide small differences.
    std::ostringstream out;
    out << std::hexfloat;
    // The channels are bytes, which a stream would write as characters; converting them to int
    // gives numbers.
    const auto color = [&](gui::Color c) {
        out << int(c.r) << ',' << int(c.g) << ',' << int(c.b) << ',' << int(c.a) << ' ';
    };
    const auto pt = [&](gui::Vec2 p) { out << p.x << ',' << p.y << ' '; };
    for (const auto& call : painter.calls()) {
        std::visit(
            [&](const auto& c) {
                using T = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<T, gui::paint::Line>) {
                    out << "line ";
                    pt(c.a);
                    pt(c.b);
                    out << c.stroke.width << ' ';
                    color(c.stroke.color);
                } else if constexpr (std::is_same_v<T, gui::paint::DashedPolyline>) {
                    out << "dashed ";
                    for (auto p : c.points) pt(p);
                    color(c.stroke.color);
                } else if constexpr (std::is_same_v<T, gui::paint::Circle>) {
                    out << "circle ";
                    pt(c.center);
                    out << c.radius << ' ' << c.filled << ' ';
                    color(c.fill);
                    color(c.stroke.color);
                } else if constexpr (std::is_same_v<T, gui::paint::RoundedRect>) {
                    out << "rect ";
                    pt(c.rect.min);
                    pt(c.rect.max);
                    color(c.fill);
                    color(c.stroke.color);
                } else if constexpr (std::is_same_v<T, gui::paint::Text>) {
                    out << "text ";
                    pt(c.anchor);
                    out << c.text << ' ';
                    color(c.style.color);
                } else if constexpr (std::is_same_v<T, gui::paint::Mesh>) {
                    out << "mesh ";
                    for (const auto& v : c.vertices) {
                        pt(v.pos);
                        color(v.color);
                    }
                    for (auto i : c.indices) out << i << ' ';
                } else {
                    // For the remaining kinds of call the text shows just that one took place at
                    // this point in the order.
                    out << "other ";
                }
            },
            call);
        out << '\n';
    }
    return out.str();
}

// Builds a deflection with no axial part and a transverse part that grows in proportion to the
// distance along the member. For column 1, v1 = −0.002 over length 3 gives −0.006 at the top;
// measured to the left of the member, that is 0.006 to the right, the displacement set for node 2.
analysis::MemberDeflection deflection(qv::Vec2 start, qv::Vec2 end, double v1) {
    analysis::MemberDeflection d;
    d.start = start;
    d.length = std::hypot(end.x - start.x, end.y - start.y);
    // Divides by the length, so start and end must differ.
    d.direction = {(end.x - start.x) / d.length, (end.y - start.y) / d.length};
    d.u = PiecewisePolynomial::single_segment({0.0}, d.length);
    d.v = PiecewisePolynomial::single_segment({0.0, v1}, d.length);
    return d;
}

// A portal: columns 1–2 and 4–3, beam 2–3, fixed supports at 1 and 4.
class FrameTest : public ::testing::Test {
protected:
    // A constructor cannot use the ASSERT macros, because they return from the function, so the
    // set-up steps are checked with EXPECT.
    FrameTest() {
        Section rect;
        rect.id = SectionId{1};
        rect.name = "R";
        rect.shape = shape::Rectangular{0.2, 0.3};
        EXPECT_TRUE(model.add_section(rect).has_value());
        // Section 2 has numbers but no outline to extrude. Members given this section appear as
        // dashed centrelines instead of solids.
        Section generic;
        generic.id = SectionId{2};
        generic.name = "G";
        generic.shape = shape::Generic{0.01, 1e-5};
        EXPECT_TRUE(model.add_section(generic).has_value());
        node(1, 0, 0);
        node(2, 0, 3);
        node(3, 4, 3);
        node(4, 4, 0);
        member(1, 1, 2);
        member(2, 2, 3);
        member(3, 4, 3);
        Support fixed;
        fixed.ux = fixed.uy = fixed.rz = true;
        model.set_support(NodeId{1}, fixed);
        model.set_support(NodeId{4}, fixed);
        // Taken after the last model edit above, so that the result carries the revision of the
        // finished portal.
        result.model_revision = model.revision();
        result.member_deflections[MemberId{1}] = deflection({0, 0}, {0, 3}, -0.002);
        result.member_deflections[MemberId{2}] = deflection({0, 3}, {4, 3}, 0.001);
        result.member_deflections[MemberId{3}] = deflection({4, 0}, {4, 3}, -0.002);
        result.node_displacements[NodeId{2}] = {0.006, 0.0, 0.0};
        result.node_displacements[NodeId{3}] = {0.006, 0.0, 0.0};
    }
    void node(std::uint64_t id, double x, double y) {
        Node n;
        n.id = NodeId{id};
        n.x = x;
        n.y = y;
        EXPECT_TRUE(model.add_node(n).has_value());
    }
    void member(std::uint64_t id, std::uint64_t a, std::uint64_t b, SectionId section = SectionId{1}) {
        Member m;
        m.id = MemberId{id};
        m.start_node = NodeId{a};
        m.end_node = NodeId{b};
        m.material_id = MaterialId{1};
        m.section_id = section;
        EXPECT_TRUE(model.add_member(m).has_value());
    }
    // The values are matched by position, so their order must follow View3dInput. Neighbours of
    // the same type, such as show_grid and pixel_grid, could be swapped without a compile error.
    View3dInput input() const {
        return View3dInput{model,          displayed,       show_deformed, selected_nodes, selected_members,
                           section_colors, joint_through,   colors,        true,           show_grid,
                           pixel_grid,     pixels_per_point};
    }
    // Points at the fixture's result, so later edits to `result` are seen without calling this
    // again. The label is "100" for whatever number is passed, and empty when there is no scale.
    DisplayedResult3d shown(std::optional<double> scale) const {
        return {Kind::Shown, &result, scale, scale ? "100" : ""};
    }
    // One frame; returns the painter's recording and the frame.
    SceneFrame frame(gui::RecordingPainter& painter, View3dCache& cache, PointerGesture pointer = {}) {
        // paint_scene has to come first: it carries out a pending camera fit and returns the frame
        // that paint_texts reads.
        const SceneFrame f = paint_scene(painter, view, input(), kRect, pointer, cache);
        paint_texts(painter, view, input(), kRect, f, ViewRect{8, 6, 700, 60});
        return f;
    }
    // Paints a frame with a new cache and splits the first text that begins with "3D view" into
    // its lines. The result is empty if there is no such text.
    std::vector<std::string> info() {
        gui::RecordingPainter painter;
        View3dCache cache;
        frame(painter, cache);
        const auto texts = painter.calls_of<gui::paint::Text>();
        for (const auto& t : texts)
            if (t.text.starts_with("3D view")) {
                std::vector<std::string> lines;
                std::istringstream in(t.text);
                for (std::string line; std::getline(in, line);) lines.push_back(line);
                return lines;
            }
        return {};
    }
    // Node 4 held in x and on a spring in y, with the result kept current.
    void spring_at_node_4() {
        // Replaces the fixed support at node 4, then copies the new model revision into the result
        // so that the two agree again.
        Support spring;
        spring.ux = true;
        spring.ky = 1e5;
        model.set_support(NodeId{4}, spring);
        result.model_revision = model.revision();
    }
    // Counts the meshes of the whole frame. The wireframe test expects zero, so meshes here stand
    // for shaded faces.
    std::size_t count_meshes() {
        gui::RecordingPainter painter;
        View3dCache cache;
        frame(painter, cache);
        return painter.calls_of<gui::paint::Mesh>().size();
    }

    // GoogleTest builds a new fixture for each test, so changes to these fields do not carry over
    // from one test to the next.
    Model model;
    analysis::CaseResults result;
    DisplayedResult3d displayed;
    bool show_deformed = true;
    bool show_grid = true;
    bool pixel_grid = false;
    float pixels_per_point = 1.0f;
    View3dColors colors = default_colors(false);
    std::set<NodeId> selected_nodes;
    std::set<MemberId> selected_members;
    std::map<SectionId, gui::Color> section_colors;
    std::map<NodeId, MemberId> joint_through;
    ViewState3d view;
};

TEST_F(FrameTest, EmptyModelFitsTheDefaultBoxWithAUnitGrid) {
    model = Model{};
    gui::RecordingPainter painter;
    View3dCache cache;
    frame(painter, cache);
    EXPECT_FALSE(view.fit_pending);
    // A second camera, fitted directly to the box expected for an empty model, gives the values to
    // compare with instead of fixed numbers.
    OrbitCamera fitted;
    fitted.fit({{-1, -1, 0}, {10, 6, 0}}, kRect);
    EXPECT_EQ(view.camera.target, fitted.target);
    EXPECT_EQ(view.camera.distance, fitted.distance);
    // Step 1: x lines −2 … 11 and y lines −2 … 7, after the background.
    const auto lines = painter.calls_of<gui::paint::Line>();
    ASSERT_GE(lines.size(), 24u);
    // Grid lines are picked out by their width of 1. There are 14 x lines from −2 to 11 and 10 y
    // lines from −2 to 7, which makes 24.
    std::size_t grid = 0;
    for (const auto& l : lines) grid += l.stroke.width == 1.0f;
    EXPECT_EQ(grid, 24u);
    // The background must be the first call, as it would cover whatever was painted before it.
    EXPECT_TRUE(std::holds_alternative<gui::paint::RoundedRect>(painter.calls()[0]));
    EXPECT_EQ(info(), (std::vector<std::string>{kReadOnly, "0 nodes, 0 members"}));
}

TEST_F(FrameTest, GridStepsAndNoGridForASinglePoint) {
    EXPECT_TRUE(grid_lines({{2, 2, 0}, {2, 2, 0}}).empty());
    EXPECT_TRUE(grid_lines({{0, 0, 0}, {kNaN, 1, 0}}).empty());
    const auto lines = grid_lines({{0, 0, 0}, {160, 10, 0}});  // e/16 = 10: step 10
    // The tests below index up to lines[6], so an empty list has to stop the test. The x lines
    // come first, starting one step outside the box: line i stands at 10·(i − 1), and those at 0
    // and 50 are major while the one at 10 is not.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].a.x, -10.0);
    EXPECT_EQ(lines[1].a.x, 0.0);
    EXPECT_TRUE(lines[1].major);
    EXPECT_FALSE(lines[2].major);
    EXPECT_TRUE(lines[6].major);  // x = 50
}

TEST_F(FrameTest, StatusLineByDisplayedResult) {
    struct Case {
        DisplayedResult3d displayed;
        bool toggle;
        std::optional<std::string> status;
    };
    // Switching the deformed shape off silences the lines about a shown result, yet a stale or
    // missing result is still reported. A scale of zero or NaN reads the same as no scale at all.
    const std::vector<Case> cases{
        {{Kind::None, nullptr, std::nullopt, ""}, true, std::nullopt},
        {shown(std::nullopt), true, "Undeformed: no displacement to show"},
        {shown(std::nullopt), false, std::nullopt},
        {shown(100.0), false, std::nullopt},
        {shown(0.0), true, "Undeformed: no displacement to show"},
        {shown(kNaN), true, "Undeformed: no displacement to show"},
        {shown(100.0), true, "Deformed shape of the shown result, sections turned with the deflection"},
        {{Kind::Stale, nullptr, std::nullopt, ""},
         false,
         "Undeformed: the results are out of date (solve again to see the deformed shape)"},
        {{Kind::Failed, nullptr, std::nullopt, ""}, true, "Undeformed: the last analysis failed"},
        {{Kind::Missing, nullptr, std::nullopt, ""},
         false,
         "Undeformed: the selected load case or combination has no result"},
        {{Kind::BucklingMode, nullptr, std::nullopt, ""},
         true,
         "Undeformed: buckling mode shapes are shown in the 2D view"},
        {{Kind::BucklingStale, nullptr, std::nullopt, ""},
         true,
         "Undeformed: buckling modes are out of date"},
    };
    for (const auto& k : cases) {
        displayed = k.displayed;
        show_deformed = k.toggle;
        // The first two lines are there in each case; a status, where one is expected, comes
        // third.
        std::vector<std::string> want{kReadOnly, "4 nodes, 3 members"};
        if (k.status) want.push_back(*k.status);
        EXPECT_EQ(info(), want) << (k.status ? *k.status : "none");
    }
}

TEST_F(FrameTest, DeformedShapeWithGhostAndBadge) {
    displayed = shown(100.0);
    gui::RecordingPainter painter;
    View3dCache cache;
    const SceneFrame f = frame(painter, cache);
    ASSERT_TRUE(f.deformation_scale);
    EXPECT_EQ(*f.deformation_scale, 100.0);
    // Ghost edges: the frames colour at 28 %.
    const gui::Color ghost = scale_all(default_colors(false).frames, 0.28);
    std::size_t ghost_lines = 0;
    for (const auto& l : painter.calls_of<gui::paint::Line>()) ghost_lines += l.stroke.color == ghost;
    EXPECT_GT(ghost_lines, 0u);
    const auto texts = painter.texts();
    // The number in the badge is the label text that shown() passes, not a formatting of the
    // scale.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Deformation × 100 · displacements magnified"),
              texts.end());
    // Without the ghost none of those lines remain.
    view.ghost = false;
    // The cache from the first frame is used again, so this also shows that switching the ghost
    // off is noticed by a cache that holds one.
    gui::RecordingPainter plain;
    frame(plain, cache);
    for (const auto& l : plain.calls_of<gui::paint::Line>()) EXPECT_NE(l.stroke.color, ghost);
    // A member without a deflection is skipped and counted.
    result.member_deflections.erase(MemberId{2});
    // Erasing the deflection changes neither the address of the result nor its revision. A new
    // cache builds the scene whatever its key is able to notice.
    View3dCache fresh;
    gui::RecordingPainter skipped;
    EXPECT_EQ(frame(skipped, fresh).counts.skipped, 1u);
}

TEST_F(FrameTest, CentrelinesSkippedAndInvalidMembersAreCounted) {
    member(4, 1, 3, SectionId{2});   // generic: dashed
    member(5, 2, 4, SectionId{99});  // missing section: dashed, invalid
    // The model accepts a member whose section does not exist, so the scene has to cope with it.
    node(5, 4, 0);                   // coincident with node 4
    member(6, 4, 5);                 // coincident nodes: not drawn
    gui::RecordingPainter painter;
    View3dCache cache;
    const SceneFrame f = frame(painter, cache);
    EXPECT_EQ(f.counts.generic, 1u);
    EXPECT_EQ(f.counts.invalid, 1u);
    EXPECT_EQ(f.counts.skipped, 1u);
    // The generic and the invalid member give one dashed line each. Member 6 has no length and so
    // gives none, but it still counts among the 6 members in the text.
    EXPECT_EQ(painter.calls_of<gui::paint::DashedPolyline>().size(), 2u);
    EXPECT_EQ(info(),
              (std::vector<std::string>{kReadOnly, "5 nodes, 6 members",
                                        "1 member has a generic section (no shape): dashed centerline",
                                        "1 member has invalid section dimensions: dashed centerline",
                                        "1 member not drawn (missing or coincident nodes)"}));
}

TEST_F(FrameTest, DrawingStylesChooseFacesAndEdges) {
    view.style = DrawStyle::Wireframe;
    EXPECT_EQ(count_meshes(), 0u);
    view.style = DrawStyle::Shaded;
    {
        gui::RecordingPainter painter;
        View3dCache cache;
        frame(painter, cache);
        EXPECT_GT(painter.calls_of<gui::paint::Mesh>().size(), 0u);
        // Shaded: only the grid and the triad draw lines (no solid edges).
        for (const auto& l : painter.calls_of<gui::paint::Line>())
            EXPECT_TRUE(l.stroke.width == 1.0f || l.stroke.width == 2.0f);
        // A line of width 1 in neither grid colour would be the edge of a solid, which the shaded
        // style must leave out.
        std::size_t edges = 0;
        for (const auto& l : painter.calls_of<gui::paint::Line>())
            edges += l.stroke.width == 1.0f && l.stroke.color != default_colors(false).grid_minor &&
                     l.stroke.color != default_colors(false).grid_major;
        EXPECT_EQ(edges, 0u);
    }
    view.style = DrawStyle::ShadedEdges;
    EXPECT_GT(count_meshes(), 0u);
}

TEST_F(FrameTest, SupportAtANonFiniteNodeIsNotDrawn) {
    show_grid = false;
    // In wireframe the edges of a support have the plain support colour. In the shaded style with
    // edges they are darkened, and the count by colour below would miss them.
    view.style = DrawStyle::Wireframe;
    const auto support_lines = [&] {
        gui::RecordingPainter painter;
        View3dCache cache;
        frame(painter, cache);
        std::size_t n = 0;
        for (const auto& l : painter.calls_of<gui::paint::Line>())
            n += l.stroke.color == default_colors(false).support;
        return n;
    };
    // The count for the two fixed supports must be above zero, or the comparison at the end would
    // hold for a frame without supports too.
    const std::size_t both = support_lines();
    EXPECT_GT(both, 0u);
    Node far;
    far.id = NodeId{9};
    far.x = kNaN;
    far.y = 0.0;
    ASSERT_TRUE(model.add_node(far).has_value());
    Support pin;
    pin.ux = pin.uy = true;
    model.set_support(NodeId{9}, pin);
    EXPECT_EQ(support_lines(), both);
}

TEST_F(FrameTest, HoverAndSelectionColourTheNode) {
    show_grid = false;
    view.fit_pending = true;
    selected_nodes = {NodeId{2}};
    gui::RecordingPainter painter;
    View3dCache cache;
    frame(painter, cache);
    const gui::Color sel = default_colors(false).selected;
    std::size_t halos = 0;
    // The selected node is recognised by its halo, a circle of radius 11 filled with the selection
    // colour at 14 %. Exactly one is expected, as one node is selected.
    for (const auto& c : painter.calls_of<gui::paint::Circle>())
        halos += c.radius == 11.0f && c.fill == scale_all(sel, 0.14);
    EXPECT_EQ(halos, 1u);
    // The pointer on node 3 hovers it.
    const auto at = view.camera.project({4, 3, 0}, kRect);
    ASSERT_TRUE(at);
    // The point was projected after the first frame had fitted the camera. Projected before that,
    // it would miss the place where the node is drawn.
    PointerGesture g;
    g.hovered = true;
    g.pointer = at->point;
    gui::RecordingPainter hovered;
    const SceneFrame f = frame(hovered, cache, g);
    // Members 2 and 3 end at this point as well, so the result also shows that a node is preferred
    // to a member under the pointer.
    EXPECT_EQ(f.hover, (Hover{HoverKind::Node, 3}));
    // The pointer stays on the node, so dragging alone is what suppresses the hover.
    g.dragging = true;
    gui::RecordingPainter dragging;
    EXPECT_EQ(frame(dragging, cache, g).hover, Hover{});
}

TEST_F(FrameTest, CachedFrameEqualsAFreshBuildAfterEveryKeyChange) {
    displayed = shown(100.0);
    View3dCache cache;
    // Paints the same state three times: with the kept cache, with it again, and with a new one.
    // The three recordings must agree, and the second frame may not build anything. Returns
    // whether the first of them had to build, which each step below compares with what its change
    // should cause.
    const auto compare = [&](const char* what) {
        gui::RecordingPainter cached;
        const std::uint64_t before = cache.builds();
        frame(cached, cache);
        const bool rebuilt = cache.builds() != before;
        gui::RecordingPainter again;
        frame(again, cache);
        EXPECT_EQ(cache.builds(), before + (rebuilt ? 1 : 0)) << what << ": an unchanged key builds nothing";
        View3dCache fresh_cache;
        gui::RecordingPainter fresh;
        frame(fresh, fresh_cache);
        EXPECT_EQ(describe(cached), describe(fresh)) << what;
        EXPECT_EQ(describe(again), describe(fresh)) << what;
        return rebuilt;
    };
    view.fit_pending = false;  // keep the camera fixed across frames
    EXPECT_TRUE(compare("first frame"));
    EXPECT_FALSE(compare("unchanged"));
    {
        Node n;
        n.id = NodeId{7};
        n.x = 2;
        n.y = 5;
        ASSERT_TRUE(model.add_node(n).has_value());
    }
    EXPECT_TRUE(compare("model edit"));
    // The steps add up, each change staying in force for those that follow, so their order
    // matters.
    displayed.scale = 50.0;
    EXPECT_TRUE(compare("scale"));
    result.model_revision += 1;
    EXPECT_TRUE(compare("result revision"));
    view.profile_scale = 3.0;
    EXPECT_TRUE(compare("profile scale"));
    view.joints = JointStyle::Miter;
    EXPECT_TRUE(compare("joints"));
    view.ghost = false;
    EXPECT_TRUE(compare("ghost"));
    joint_through[NodeId{2}] = MemberId{2};
    EXPECT_TRUE(compare("joint-through map"));
    // The copy has the same revision but another address and a different deflection for member 2,
    // so the revision alone cannot tell the two results apart. It must outlive the frames below,
    // since displayed.result points to it.
    analysis::CaseResults other = result;
    other.member_deflections[MemberId{2}] = deflection({0, 3}, {4, 3}, 0.004);
    displayed.result = &other;
    EXPECT_TRUE(compare("shown result"));
    show_deformed = false;
    EXPECT_TRUE(compare("deformed off"));
    // Not in the key: camera and style only change the painting.
    view.style = DrawStyle::Wireframe;
    view.camera.yaw = 1.0;
    EXPECT_FALSE(compare("style and camera"));
    // A model installed in place of another at the same revision: the shell clears the cache,
    // as for every replaced project, and the next frame is built afresh.
    Model replaced;
    replaced.set_revision(model.revision());
    Node n;
    n.id = NodeId{1};
    ASSERT_TRUE(replaced.add_node(n).has_value());
    // Set a second time after the node is added, so that the number equals the old model's
    // whatever the edit did to it.
    replaced.set_revision(model.revision());
    model = replaced;
    cache.clear();
    EXPECT_TRUE(cache.empty());
    EXPECT_TRUE(compare("replaced project"));
}

TEST_F(FrameTest, SortedSolidsAreKeptUntilSomethingTheyAreDrawnFromChanges) {
    view.fit_pending = false;  // keep the camera fixed across frames
    ViewRect rect = kRect;
    PointerGesture pointer;
    View3dCache cache;
    // Projects with the camera and rectangle of the moment, so it is called inside a case's change
    // and not while the list is being set up.
    const auto pointer_at = [&](Vec3 p) {
        const auto at = view.camera.project(p, rect);
        EXPECT_TRUE(at);
        PointerGesture g;
        g.hovered = true;
        g.pointer = at ? at->point : ScreenPoint{};
        return g;
    };
    // One frame with the kept cache and one with a fresh one: the same calls; returns whether
    // the kept cache sorted the solids again.
    const auto sorted_again = [&](const std::string& what) {
        // The counter is compared before and after one frame. It tells whether a sort took place,
        // which the painted calls cannot show because they must be equal either way.
        const std::uint64_t before = cache.solid_sorts();
        gui::RecordingPainter kept;
        const SceneFrame f = paint_scene(kept, view, input(), rect, pointer, cache);
        View3dCache fresh_cache;
        gui::RecordingPainter fresh;
        EXPECT_EQ(paint_scene(fresh, view, input(), rect, pointer, fresh_cache).hover, f.hover) << what;
        EXPECT_EQ(describe(kept), describe(fresh)) << what;
        // Guards against two frames that agree because neither has solids in it.
        EXPECT_GT(kept.calls_of<gui::paint::Mesh>().size(), 0u) << what;
        return cache.solid_sorts() != before;
    };
    struct Case {
        std::string what;
        std::function<void()> change;
        bool sorts;
    };
    // A change must cause a sort when it alters the solids. Hovering or selecting a node does not,
    // while hovering a member recolours its solid. Moving from x = 2 to x = 2.5 on the beam keeps
    // the same member lit and so sorts nothing; moving away removes the highlight and sorts again.
    const std::vector<Case> cases{
        {"first frame", [] {}, true},
        {"unchanged", [] {}, false},
        {"pointer over empty space",
         [&] {
             pointer = pointer_at({2, -5, 0});
         },
         false},
        {"node hovered",
         [&] {
             pointer = pointer_at({4, 3, 0});
         },
         false},
        {"member hovered",
         [&] {
             pointer = pointer_at({2, 3, 0});
         },
         true},
        {"pointer along the same member",
         [&] {
             pointer = pointer_at({2.5, 3, 0});
         },
         false},
        {"pointer away", [&] { pointer = {}; }, true},
        {"node selected", [&] { selected_nodes = {NodeId{2}}; }, false},
        {"member selected", [&] { selected_members = {MemberId{3}}; }, true},
        {"section colour",
         [&] {
             section_colors[SectionId{1}] = {10, 200, 30, 255};
         },
         true},
        {"theme colours", [&] { colors = default_colors(true); }, true},
        {"style", [&] { view.style = DrawStyle::Shaded; }, true},
        {"orbit", [&] { view.camera.yaw = 1.0; }, true},
        {"pan", [&] { view.camera.target.x += 0.25; }, true},
        {"zoom", [&] { view.camera.distance *= 0.8; }, true},
        {"projection", [&] { view.camera.perspective = true; }, true},
        {"view rectangle", [&] { rect.max.x -= 1.0f; }, true},
        {"pixel grid", [&] { pixel_grid = true; }, true},
        {"framebuffer scale", [&] { pixels_per_point = 2.0f; }, true},
        {"deformed shape", [&] { displayed = shown(100.0); }, true},
        {"deformation scale", [&] { displayed.scale = 40.0; }, true},
        {"ghost off", [&] { view.ghost = false; }, true},
        {"model edit",
         [&] {
             Node n;
             n.id = NodeId{8};
             n.x = 1;
             n.y = 1;
             ASSERT_TRUE(model.add_node(n).has_value());
         },
         true},
        {"unchanged at the end", [] {}, false},
    };
    // The changes pile up, so a case depends on those before it: "pointer away" sorts only because
    // a member was hovered just before.
    for (const Case& k : cases) {
        k.change();
        EXPECT_EQ(sorted_again(k.what), k.sorts) << k.what;
    }
    // A cleared cache sorts again.
    cache.clear();
    EXPECT_TRUE(sorted_again("cleared"));
}

// The solids as the plain collection draws them: every piece built afresh, each solid pushed
// face by face and edge by edge (members in their coarse form where they have one and `coarse`
// says so), then one sort of all records.
std::vector<SortedShape> collected_solids(const View3dInput& input, const ViewState3d& view,
                                          const ViewRect& rect, const Hover& hover, bool coarse = false) {
    // Returns the solid to draw, or null for a member that has none, such as one with a generic
    // section. The pointer leads into the SceneMember, so the scene must stay alive while it is
    // used.
    const auto drawn = [coarse](const SceneMember& m) {
        return coarse && m.coarse ? &*m.coarse : std::get_if<MemberPrism>(&m.body);
    };
    const Model& model = input.model;
    // Without a scale the plain scene is built and there is no ghost. With one, the deformed scene
    // is shown and the ghost is the undeformed scene built from the same options.
    const auto scale = deformed_scale(input.displayed, input.show_deformed);
    Scene3d scene;
    std::optional<Scene3d> ghost;
    SectionMeshCache meshes;
    if (scale) {
        scene = build_deformed_scene(model, *input.displayed.result, input.joint_through, view.joints,
                                     view.profile_scale, *scale, meshes);
        if (view.ghost) ghost = build_scene(model, input.joint_through, view.joints, view.profile_scale);
    } else {
        scene = build_scene(model, input.joint_through, view.joints, view.profile_scale);
    }
    const auto nodes = node_points(model, scale ? input.displayed.result : nullptr, scale.value_or(0.0));
    const ViewBox box = view_box(model, scene);
    const double diag = length(box.max - box.min);
    double largest = 0.0;
    for (const SceneMember& m : scene.members) largest = std::max(largest, m.radius);
    // Support symbols take 3 % of the box diagonal, but at least 1.5 times the largest member
    // radius, so thick members do not hide them. A radius of 0.18 gives a size of at least 0.27.
    const double size = std::max(0.03 * diag, 1.5 * largest);

    PrimitiveCollector c{view.camera, rect, light_direction(view.camera), {}, input.pixel_grid};
    // The order of pushing is part of the expected result, since records of equal depth are
    // painted in the order they were inserted. Ghosts come first, then members, then supports.
    if (ghost) {
        const gui::Color colour = scale_all(input.colors.frames, 0.28);
        for (const SceneMember& m : ghost->members) {
            if (const auto* prism = drawn(m)) {
                for (const Segment3& e : prism->edges) push_segment(c, e.start, e.end, 1.0f, colour);
            } else {
                // A ghost without a solid is drawn along its centreline. Writing i + 1 < size
                // keeps the loop from running on an empty list, where size − 1 would wrap around.
                for (std::size_t i = 0; i + 1 < m.centerline.size(); ++i)
                    push_segment(c, m.centerline[i], m.centerline[i + 1], 1.0f, colour);
            }
        }
    }
    const bool faces = view.style != DrawStyle::Wireframe;
    const bool edges = view.style != DrawStyle::Shaded;
    for (const SceneMember& m : scene.members) {
        const auto* prism = drawn(m);
        // A shown member without a solid is left out here, as its dashed centreline is not one of
        // the sorted solids.
        if (!prism) continue;
        const auto lit = highlight(input.colors, input.selected_members.contains(m.member_id),
                                   hover.kind == HoverKind::Member && hover.id == m.member_id.value);
        std::optional<gui::Color> own;
        // A section colour is used with full opacity whatever alpha is stored with it.
        if (const auto found = input.section_colors.find(model.members().at(m.member_id).section_id);
            found != input.section_colors.end())
            own = gui::Color{found->second.r, found->second.g, found->second.b, 255};
        SolidStyle style;
        // The highlight wins over the section's own colour, and that over the general member
        // colour. The edge colour in wireframe below follows the same order.
        style.fill_color = lit ? *lit : own ? *own : input.colors.member_fill;
        if (view.style == DrawStyle::Wireframe) {
            style.edge_color = lit ? *lit : own ? *own : input.colors.frames;
            style.edge_width = lit ? 1.8f : 1.1f;
        } else {
            style.edge_color = scale_rgb(style.fill_color, 0.4);
        }
        // The shown members' coarse forms leave out their cap outlines.
        const std::span<const Segment3> all(prism->edges);
        // The cap outlines stand at the front of the coarse edge list, so skipping that many
        // leaves the rest. The minimum keeps the offset within the list, as subspan requires.
        const std::size_t outlines =
            m.coarse && prism == &*m.coarse ? std::min(m.coarse_outlines, all.size()) : 0;
        // The bias pulls edges in front of their own faces and grows with member and model size:
        // radius 0.18 and diagonal 5 give 0.054 + 0.005 = 0.059.
        push_solid(c, prism->triangles, all.subspan(outlines), style, faces, edges,
                   0.3 * m.radius + 0.001 * diag);
    }
    for (const NodePoint& p : nodes) {
        const auto support = model.supports().find(p.id);
        if (support == model.supports().end()) continue;
        const SupportGlyph glyph = supports3d::glyph(support->second, p.point, size);
        SolidStyle style;
        style.fill_color = input.colors.support;
        style.edge_color =
            view.style == DrawStyle::Wireframe ? input.colors.support : scale_rgb(input.colors.support, 0.45);
        style.edge_width = view.style == DrawStyle::Wireframe ? 1.3f : 1.0f;
        // Supports use a bias taken from the symbol size, as they have no member radius. The extra
        // lines of the symbol are pushed after it without a bias and are drawn in each style.
        push_solid(c, glyph.triangles, glyph.edges, style, faces, edges, 0.02 * size);
        for (const Segment3& line : glyph.lines)
            push_segment(c, line.start, line.end, 1.4f, input.colors.support);
    }
    return sort_primitives(std::move(c));
}

TEST_F(FrameTest, KeptSolidsEqualThePlainCollectionThroughCameraMovesAndOptions) {
    // Adds a spring symbol to the scene, so that the comparison covers more than fixed supports.
    spring_at_node_4();
    ViewRect rect = kRect;
    PointerGesture pointer;
    // One cache serves the whole list, so solids kept from one case must be brought up to date for
    // the next. collected_solids keeps nothing between calls.
    View3dCache cache;
    struct Case {
        std::string what;
        std::function<void()> change;
    };
    const std::vector<Case> cases{
        {"fitted", [] {}},
        {"orbit", [&] { view.camera.orbit(90.0f, -40.0f); }},
        {"orbit below the plane", [&] { view.camera.orbit(-30.0f, 160.0f); }},
        {"pan", [&] { view.camera.pan(35.0f, -20.0f, rect); }},
        {"zoom in",
         [&] {
             view.camera.zoom_at(ScreenPoint{420.0f, 300.0f}, rect, 2.5);
         }},
        {"perspective", [&] { view.camera.perspective = true; }},
        {"eye inside the structure",
         [&] {
             // Aims at the middle of the beam from 0.4 away, close enough for parts of the
             // structure to reach the near limit, where faces are dropped and edges are cut.
             view.camera.target = {2.0, 3.0, 0.0};
             view.camera.distance = 0.4;
         }},
        {"orthographic again",
         [&] {
             view.camera.perspective = false;
             view.camera.distance = 9.0;
         }},
        {"wireframe", [&] { view.style = DrawStyle::Wireframe; }},
        {"shaded", [&] { view.style = DrawStyle::Shaded; }},
        {"edges again", [&] { view.style = DrawStyle::ShadedEdges; }},
        {"member selected", [&] { selected_members = {MemberId{1}}; }},
        {"member hovered",
         [&] {
             const auto at = view.camera.project({2, 3, 0}, rect);
             ASSERT_TRUE(at);
             pointer.hovered = true;
             pointer.pointer = at->point;
         }},
        {"section colour",
         [&] {
             // The alpha of 90 must not reach the solids: collected_solids sets it to 255, and the
             // frame has to agree.
             section_colors[SectionId{1}] = {10, 200, 30, 90};
         }},
        {"dark theme", [&] { colors = default_colors(true); }},
        {"pixel grid", [&] { pixel_grid = true; }},
        {"deformed with ghost", [&] { displayed = shown(100.0); }},
        {"deformed, orbit", [&] { view.camera.orbit(-50.0f, 10.0f); }},
        {"deformed, perspective", [&] { view.camera.perspective = true; }},
        {"ghost off", [&] { view.ghost = false; }},
        {"profile scale and joints",
         [&] {
             view.profile_scale = 2.0;
             view.joints = JointStyle::Miter;
         }},
        {"view rectangle",
         [&] {
             // The one rectangle here that does not start at the origin, so an offset left out of
             // the projection would show.
             rect = {{30, 20}, {830, 620}};
         }},
    };
    for (const Case& k : cases) {
        k.change();
        gui::RecordingPainter frame_painter;
        const SceneFrame f = paint_scene(frame_painter, view, input(), rect, pointer, cache);
        gui::RecordingPainter kept;
        // Compares the sorted solids alone, without the grid, markers and texts of the frame.
        paint_shapes(cache.solids(), kept);
        gui::RecordingPainter plain;
        // Passing on the hover that the frame found makes both sides highlight the same member.
        paint_shapes(collected_solids(input(), view, rect, f.hover), plain);
        EXPECT_GT(plain.calls().size(), 0u) << k.what;
        EXPECT_EQ(describe(kept), describe(plain)) << k.what;
    }
}

TEST_F(FrameTest, CrowdedLabelsMeetingOneDrawnBeforeAreLeftOutUnlessHighlighted) {
    // Member 4 runs 2 cm beside member 1: its label lies over member 1's.
    node(5, 0.02, 0);
    node(6, 0.02, 3);
    member(4, 5, 6);
    // Uses a view state of its own, so the camera is fitted anew to each rectangle and the
    // fixture's view stays as it is.
    const auto labels = [&](ViewRect rect) {
        gui::RecordingPainter painter;
        View3dCache cache;
        ViewState3d fitted;
        paint_scene(painter, fitted, input(), rect, {}, cache);
        std::set<std::string> out;
        // The portal's section is named "R", so a member label is recognised by its ending.
        for (const auto& t : painter.calls_of<gui::paint::Text>())
            if (t.text.ends_with(" · R")) out.insert(t.text);
        return out;
    };
    const std::set<std::string> all{"M1 · R", "M2 · R", "M3 · R", "M4 · R"};
    // In the large view the four boxes cover little of it: every label is drawn.
    EXPECT_EQ(labels(kRect), all);
    // In a small one they cover more than a quarter: the labels whose boxes meet member 1's there
    // (the beam's and member 4's) are left out, a selected member's label is drawn all the same.
    const ViewRect small{0, 0, 100, 70};
    // The small rectangle has the proportions of the large one at a tenth of its width, so the
    // drawing shrinks and the labels crowd together. Member 3's label stays because it does not
    // meet member 1's.
    EXPECT_EQ(labels(small), (std::set<std::string>{"M1 · R", "M3 · R"}));
    selected_members.insert(MemberId{4});
    // Selecting member 4 brings back its own label and no other: M2 is still left out.
    EXPECT_EQ(labels(small), (std::set<std::string>{"M1 · R", "M3 · R", "M4 · R"}));
}

TEST_F(FrameTest, MembersUnderAPixelAcrossAreDrawnInTheirCoarseForm) {
    spring_at_node_4();
    // A pending fit would overwrite the distance that each case sets.
    view.fit_pending = false;
    view.camera.target = {2.0, 1.5, 0.0};
    // The section of every member is 2·R across, R = hypot(0.1, 0.15): at this distance the
    // orthographic projection makes it exactly one pixel.
    const double radius = std::hypot(0.1, 0.15);
    // On screen the section measures 2·R·0.5·height / (distance·kTan20). Setting that to 1 and
    // solving for the distance gives this line: 0.3606·350 = 126.2, divided by kTan20.
    const double one_pixel = 2.0 * radius * 0.5 * kRect.height() / kTan20;
    struct Case {
        std::string what;
        double distance;
        float pixels_per_point;
        bool perspective;
        bool deformed;
        std::size_t coarse;  // member solids drawn coarse (ghosts included)
    };
    // The limit counts framebuffer pixels, not points. With two pixels per point, 1.5 times the
    // one-pixel distance gives 2/1.5 = 1.33 pixels and the full form, while 2.5 times gives 0.8
    // and the coarse form. The ghost has solids of its own, so the deformed case counts 3 + 3 = 6.
    const std::vector<Case> cases{
        {"fitted", 9.0, 1.0f, false, false, 0},
        {"just over a pixel", one_pixel * (1.0 - 1e-9), 1.0f, false, false, 0},
        {"just under a pixel", one_pixel * (1.0 + 1e-9), 1.0f, false, false, 3},
        {"far out", 40.0 * one_pixel, 1.0f, false, false, 3},
        {"two pixels per point", one_pixel * 1.5, 2.0f, false, false, 0},
        {"two pixels per point, far", one_pixel * 2.5, 2.0f, false, false, 3},
        {"perspective, far", 40.0 * one_pixel, 1.0f, true, false, 3},
        {"perspective, near", 4.0, 1.0f, true, false, 0},
        {"deformed with ghost, far", 40.0 * one_pixel, 1.0f, false, true, 6},
        {"deformed, near", 9.0, 1.0f, false, true, 0},
    };
    for (const Case& k : cases) {
        view.camera.distance = k.distance;
        view.camera.perspective = k.perspective;
        pixel_grid = false;
        pixels_per_point = k.pixels_per_point;
        displayed = k.deformed ? shown(100.0) : DisplayedResult3d{};
        // Gathered after the fields above are set, so that the frame and the plain collections
        // below work from the same options.
        const View3dInput in = input();
        View3dCache cache;
        gui::RecordingPainter frame_painter;
        const SceneFrame f = paint_scene(frame_painter, view, in, kRect, {}, cache);
        EXPECT_EQ(cache.scratch().coarse_solids, k.coarse) << k.what;
        gui::RecordingPainter kept;
        paint_shapes(cache.solids(), kept);
        gui::RecordingPainter plain;
        // In each case the solids are either all coarse or all full, so a single flag is enough
        // for the plain collection.
        paint_shapes(collected_solids(in, view, kRect, f.hover, k.coarse > 0), plain);
        EXPECT_GT(plain.calls().size(), 0u) << k.what;
        EXPECT_EQ(describe(kept), describe(plain)) << k.what;
        if (k.coarse > 0) {
            gui::RecordingPainter full;
            paint_shapes(collected_solids(in, view, kRect, f.hover, false), full);
            // The coarse form must save work and not merely be counted: fewer edges mean fewer
            // lines, and also fewer places where a line splits a mesh in two.
            EXPECT_LT(kept.calls().size(), full.calls().size())
                << k.what << ": fewer shapes than the full solids";
        }
    }
}

// Whole frames of the small portal, as recorded, against their recordings before the frame's
// work was reordered for speed: a change to what any of these frames paints shows here.
TEST_F(FrameTest, WholeFramesOfTheSmallPortalPaintAsRecorded) {
    spring_at_node_4();
    // A truss member and released ends, so that release markers are drawn as well.
    node(5, 2, 0);
    // Member 4 gets the generic section and becomes a truss member below, so these frames also
    // contain a dashed centreline.
    member(4, 1, 5, SectionId{2});
    Member beam = model.members().at(MemberId{2});
    beam.releases.start.moment = true;
    beam.releases.end.axial = true;
    beam.releases.end.moment = true;
    EXPECT_TRUE(model.replace_member(beam).has_value());
    Member truss = model.members().at(MemberId{4});
    truss.member_type = MemberType::Truss2d;
    EXPECT_TRUE(model.replace_member(truss).has_value());
    // Has to follow the last replace_member, so that the result carries the revision of the
    // finished model.
    result.model_revision = model.revision();
    // FNV-1a of the described recording.
    const auto hash = [](const std::string& text) {
        std::uint64_t h = 0xcbf29ce484222325ull;
        // The texts contain characters outside ASCII. The cast keeps their bytes in the range 0 to
        // 255, where a signed char would be extended with ones and change the hash from platform
        // to platform.
        for (const char c : text) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
        return h;
    };
    PointerGesture pointer;
    struct Case {
        std::string what;
        std::function<void()> change;
        std::uint64_t recorded;
    };
    const std::vector<Case> cases{
        {"fitted", [] {}, 0x5bfe3449f5f30e02},
        {"orbit", [&] { view.camera.orbit(70.0f, -30.0f); }, 0x3929b0de59fad7bc},
        {"member selected", [&] { selected_members = {MemberId{2}}; }, 0x23fd4f1b50bd84cf},
        {"member hovered",
         [&] {
             // Points at the middle of column 1 as seen by the camera after the orbit above, so
             // this must run in its place in the list.
             const auto at = view.camera.project({0, 1.5, 0}, kRect);
             ASSERT_TRUE(at);
             pointer.hovered = true;
             pointer.pointer = at->point;
         },
         0x41daae8cf67b6604ull},
        {"deformed with ghost", [&] { displayed = shown(100.0); }, 0x195e2ec577301230},
        {"perspective", [&] { view.camera.perspective = true; }, 0x3e217b5aa0ab01da},
        {"wireframe", [&] { view.style = DrawStyle::Wireframe; }, 0x058248e04c04f591},
        {"far out, coarse",
         [&] {
             // Undoes the wireframe and perspective of the two cases before it; the deformed shape
             // and the selection stay in force.
             view.style = DrawStyle::ShadedEdges;
             view.camera.perspective = false;
             view.camera.distance = 400.0;
         },
         0xc77e9b2012d9f529ull},
    };
    // The changes add up from case to case, so inserting or moving one alters the hashes of those
    // after it. Each frame gets a new cache, which keeps the recorded values independent of what
    // was painted earlier.
    for (const Case& k : cases) {
        k.change();
        gui::RecordingPainter painter;
        View3dCache cache;
        frame(painter, cache, pointer);
        EXPECT_GT(painter.calls().size(), 0u) << k.what;
        // The hash covers exact float values, so even a different rounding in the last bit fails
        // here. The message prints the new value in hexadecimal, the form in which the list above
        // holds it.
        EXPECT_EQ(hash(describe(painter)), k.recorded)
            << k.what << std::hex << " 0x" << hash(describe(painter));
    }
}

}  // namespace view3d_frame_test
}  // namespace qv::viewport3d
