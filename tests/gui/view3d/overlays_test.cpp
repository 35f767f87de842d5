/*
 * Checks the geometry, text and colours of the overlays drawn over the 3D model: release markers,
 * dashed centrelines, label anchors, the axis triad, info lines, badges and node dots. Most tests
 * call a pure function with hand-computed input and compare the returned data. Where drawing
 * itself matters, the data goes through a recording painter, and the captured calls are read back
 * by type. Expected positions rest on one viewport and one front camera whose scale is fixed at
 * 100 points per metre, so changing either shifts the numbers in several tests.
 */
#include "gui/view3d/overlays.hpp"

#include "core/model/entities.hpp"
#include "gui/shell/recording_painter.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <numbers>

namespace qv::viewport3d {
namespace overlays_test {

// The centre (400, 300) and the bottom edge at 600 are written as plain numbers in the
// expectations below, so they must change together with this rectangle.
const ViewRect kRect{0, 0, 800, 600};

// Front orthographic view, 100 points per metre, centre (400, 300).
OrbitCamera front(bool perspective = false) {
    OrbitCamera c;
    // Zero yaw and pitch make X run right and Y run up on screen, with Z pointing at the viewer.
    // The helper that computes expected points relies on this.
    c.yaw = 0.0;
    c.pitch = 0.0;
    c.perspective = perspective;
    // Half the viewport height is 300 points, which is 3 m at 100 points per metre. Dividing by
    // the factor gives a distance of about 8.24. Perspective mode uses the same distance, so the
    // scale then holds only in the plane through the target.
    c.distance = 300.0 / (0.36397023426620234 * 100.0);
    return c;
}

ScreenPoint screen(double x, double y) {
    // Screen y grows downwards, hence the minus sign: (0.5, 0) maps to (450, 300), and a model
    // point 1 m up maps to y = 200.
    return {static_cast<float>(400 + 100 * x), static_cast<float>(300 - 100 * y)};
}

void expect_near(ScreenPoint a, ScreenPoint b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3) << what;
    // The tolerance is in screen points and absorbs the rounding of projected float coordinates.
    EXPECT_NEAR(a.y, b.y, 1e-3) << what;
}

Member with_releases(MemberType type, EndRelease start, EndRelease end) {
    Member m;
    m.member_type = type;
    m.releases.start = start;
    m.releases.end = end;
    return m;
}

TEST(Overlays, ReleaseMarkersByEndAndMemberType) {
    const std::vector<Vec3> line{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {4, 0, 0}};  // L = 4
    const EndRelease none{};
    // The flags are positional: axial, shear, moment. A moment release gives a circle; axial or
    // shear gives a square.
    const EndRelease moment{false, false, true};
    const EndRelease axial_moment{true, false, true};
    const EndRelease shear{false, true, false};
    struct Case {
        const char* name;
        Member member;
        // Each marker lists the square's position, the circle's position, then whether each symbol
        // is present. An absent symbol is written as {} and its position is not compared.
        std::vector<ReleaseMarker> markers;
    };
    // radius 0.1, diag 20: m = max(0.16, 0.5) = 0.5, d = min(0.5, 0.8) = 0.5.
    const std::vector<Case> cases{
        {"fixed frame: none", with_releases(MemberType::Frame2d, none, none), {}},
        {"truss: circles at both ends, whatever is stored",
         with_releases(MemberType::Truss2d, axial_moment, none),
         {{{}, screen(0.5, 0), false, true}, {{}, screen(3.5, 0), false, true}}},
        {"moment at the start",
         with_releases(MemberType::Frame2d, moment, none),
         {{{}, screen(0.5, 0), false, true}}},
        {"axial and moment: the square 9 points above the circle",
         with_releases(MemberType::Frame2d, axial_moment, none),
         {{{screen(0.5, 0).x, screen(0.5, 0).y - 9.0f}, screen(0.5, 0), true, true}}},
        {"shear at the end: a square",
         with_releases(MemberType::Frame2d, none, shear),
         {{screen(3.5, 0), {}, true, false}}},
    };
    for (const auto& k : cases) {
        const auto got = release_markers(front(), kRect, k.member, line, 0.1, 20.0);
        // Must be an ASSERT: it leaves the test on a size mismatch, before the loop indexes the
        // expected markers out of range.
        ASSERT_EQ(got.size(), k.markers.size()) << k.name;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].has_square, k.markers[i].has_square) << k.name;
            EXPECT_EQ(got[i].has_circle, k.markers[i].has_circle) << k.name;
            if (got[i].has_square) expect_near(got[i].square, k.markers[i].square, k.name);
            if (got[i].has_circle) expect_near(got[i].circle, k.markers[i].circle, k.name);
        }
    }
}

TEST(Overlays, ReleaseMarkerDistanceAlongTheCenterline) {
    // A truss shows a circle at each end even with no stored releases, so each case yields two
    // markers and the distance can be read from the first.
    const Member truss = with_releases(MemberType::Truss2d, {}, {});
    struct Case {
        const char* name;
        std::vector<Vec3> line;
        double radius, diag;
        // Expected distance is min(max(1.6 × radius, diag / 40), 0.2 × length). For the short
        // member that is min(max(0.32, 0.025), 0.1) = 0.1. In the zero-length case the cap of 0.4
        // lies past the vertex at 0.3, so the walk has to cross into the last piece.
        double start_x;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Case> cases{
        {"short member: 20 % of its length", {{0, 0, 0}, {0.5, 0, 0}}, 0.2, 1.0, 0.1},
        {"radius governs", {{0, 0, 0}, {4, 0, 0}}, 0.5, 1.0, 0.8},
        {"diagonal governs", {{0, 0, 0}, {4, 0, 0}}, 0.0, 20.0, 0.5},
        {"NaN diagonal: the radius", {{0, 0, 0}, {4, 0, 0}}, 0.25, nan, 0.4},
        {"zero-length pieces are skipped", {{0, 0, 0}, {0, 0, 0}, {0.3, 0, 0}, {2, 0, 0}}, 0.0, 20.0, 0.4},
    };
    for (const auto& k : cases) {
        const auto got = release_markers(front(), kRect, truss, k.line, k.radius, k.diag);
        ASSERT_EQ(got.size(), 2u) << k.name;
        expect_near(got[0].circle, screen(k.start_x, 0), k.name);
    }
    // A single point has no length to place a marker along, so the result is empty.
    EXPECT_TRUE(release_markers(front(), kRect, truss, std::vector<Vec3>{{0, 0, 0}}, 0.1, 1.0).empty());
    // A distance beyond the end stops at the last point: 5 along a line of length 1 gives x = 1.
    EXPECT_EQ(point_along(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}}, 5.0), (Vec3{1, 0, 0}));
}

TEST(Overlays, CenterlineRunsBreakAtTheNearLimit) {
    OrbitCamera cam = front(true);
    // The eye sits on +Z at the camera distance, so this depth is 1 m behind it.
    const double behind = cam.distance + 1.0;
    // Visible, then two points behind the eye, then visible again.
    const std::vector<Vec3> line{{-2, 0, 0},       {-1, 0, 0}, {0, 0, behind},
                                 {0.5, 0, behind}, {1, 0, 0},  {2, 0, 0}};
    const auto runs = centerline_runs(cam, kRect, line);
    ASSERT_EQ(runs.size(), 2u);
    // The first run is cut where the segment into the far side becomes invisible.
    EXPECT_EQ(runs[0].size(), 3u);
    // Compared exactly, not within a tolerance: an unclipped vertex must come out as the same
    // projection the camera gives.
    EXPECT_EQ(runs[0][0], cam.project({-2, 0, 0}, kRect)->point);
    // The second starts at the clipped point of the segment coming back and runs on.
    ASSERT_EQ(runs[1].size(), 3u);
    EXPECT_EQ(runs[1].back(), cam.project({2, 0, 0}, kRect)->point);
    // Orthographic: one run of all the points.
    EXPECT_EQ(centerline_runs(front(), kRect, line).size(), 1u);
    // Without perspective the two far points do not break the line, so the six points stay
    // together.
    EXPECT_EQ(centerline_runs(front(), kRect, line)[0].size(), line.size());

    gui::RecordingPainter painter;
    paint_dashed_centerline(painter, runs, {1, 2, 3, 255});
    const auto dashed = painter.calls_of<gui::paint::DashedPolyline>();
    // One dashed call per run, so no dash bridges the gap where the line passes behind the eye.
    ASSERT_EQ(dashed.size(), 2u);
    EXPECT_EQ(dashed[0].dash, 9.0f);
    EXPECT_EQ(dashed[0].gap, 5.0f);
    EXPECT_EQ(dashed[0].stroke.width, 2.0f);
}

TEST(Overlays, LabelAnchorIsTheMiddleOfTheCenterline) {
    // The middle is taken by point index, not by length: half of this 5 m line would be x = 2.5,
    // but the middle vertex at 1 is returned.
    EXPECT_EQ(label_anchor(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {5, 0, 0}}), (Vec3{1, 0, 0}));
    EXPECT_EQ(label_anchor(std::vector<Vec3>{{0, 0, 0}, {2, 0, 0}}), (Vec3{1, 0, 0}));
    // With an even count the two middle points are averaged: (1 + 3) / 2 = 2, although half the
    // length would be 4.5.
    EXPECT_EQ(label_anchor(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {9, 0, 0}}), (Vec3{2, 0, 0}));
    EXPECT_FALSE(label_anchor(std::vector<Vec3>{}));
}

TEST(Overlays, AxisTriadFarthestAxisFirst) {
    const View3dColors colors = default_colors(false);
    const auto front_axes = axis_triad(front(), kRect, colors);
    // Front view: Z points at the viewer (drawn last, too short for its letter), X and Y tie.
    EXPECT_EQ(front_axes[0].letter, 'X');
    EXPECT_EQ(front_axes[1].letter, 'Y');
    EXPECT_EQ(front_axes[2].letter, 'Z');
    EXPECT_FALSE(front_axes[2].letter_at);
    // The triad's origin is 46 points in from the left and bottom edges, (46, 554). A full-length
    // axis is 34 points long, and its letter sits 43 points from the origin.
    expect_near(front_axes[0].tip, {46 + 34, 554}, "X tip");
    expect_near(*front_axes[1].letter_at, {46, 554 - 43}, "Y letter");
    EXPECT_EQ(front_axes[2].color, gui::Color::hex(0x325fcd));
    OrbitCamera iso;
    const auto iso_axes = axis_triad(iso, kRect, default_colors(true));
    // Isometric: every axis is long enough on screen for its letter.
    for (const auto& a : iso_axes) EXPECT_TRUE(a.letter_at) << a.letter;
    // Summing the red channels (220 + 95 + 110 = 425) checks the dark theme's axis colours without
    // fixing the order in which this view sorts them.
    EXPECT_EQ(iso_axes[0].color.r + iso_axes[1].color.r + iso_axes[2].color.r, 0xdc + 0x5f + 0x6e);
}

TEST(Overlays, InfoLinesInOrderAndOnlyWhenCounted) {
    struct Case {
        // The counts are positional: nodes, members, generic sections, invalid sections, members
        // not drawn. The first two always produce a line, even at zero; the other three only when
        // above zero.
        InfoCounts counts;
        ResultStatus status;
        std::vector<std::string> lines;
    };
    const std::string read_only =
        "3D view, read-only: drag to orbit, right-drag or Shift+drag to pan, scroll to zoom; V returns to "
        "the 2D editor";
    const std::vector<Case> cases{
        {{0, 0, 0, 0, 0}, ResultStatus::None, {read_only, "0 nodes, 0 members"}},
        {{1, 1, 1, 0, 0},
         ResultStatus::Stale,
         {read_only, "1 node, 1 member", "1 member has a generic section (no shape): dashed centerline",
          "Undeformed: the results are out of date (solve again to see the deformed shape)"}},
        {{3, 5, 2, 3, 4},
         ResultStatus::Deformed,
         {read_only, "3 nodes, 5 members", "2 members have a generic section (no shape): dashed centerlines",
          "3 members have invalid section dimensions: dashed centerlines",
          "4 members not drawn (missing or coincident nodes)",
          "Deformed shape of the shown result, sections turned with the deflection"}},
        {{2, 1, 0, 0, 0},
         ResultStatus::NoDisplacement,
         {read_only, "2 nodes, 1 member", "Undeformed: no displacement to show"}},
        {{2, 1, 0, 0, 0},
         ResultStatus::BucklingMode,
         {read_only, "2 nodes, 1 member", "Undeformed: buckling mode shapes are shown in the 2D view"}},
    };
    // Whole vectors are compared, so a missing, extra or reordered line fails, as does a wrong
    // singular or plural.
    for (const auto& k : cases) EXPECT_EQ(info_lines(k.counts, k.status), k.lines);
}

TEST(Overlays, BadgesAtTheBottomCentreStackedUpwards) {
    const View3dColors light = default_colors(false);
    struct Case {
        double profile;
        // No value and a factor of 1 both mean no deformation badge. The profile scale is likewise
        // compared with a tolerance, so 1.0000000001 counts as true size.
        std::optional<double> deformation;
        std::vector<std::string> texts;
    };
    for (const Case& k :
         {Case{1.0000000001, std::nullopt, {}},
          Case{1.5, std::nullopt, {"Profile scale 1.50× · sections not drawn to true size"}},
          Case{1.0, 1.0, {}}, Case{1.0, 250.0, {"Deformation × 250 · displacements magnified"}},
          Case{3.0,
               250.0,
               {"Profile scale 3.00× · sections not drawn to true size",
                "Deformation × 250 · displacements magnified"}}}) {
        // The deformation text comes from the string argument, while the number decides whether
        // the badge appears.
        const auto got = badges(k.profile, k.deformation, "250", light);
        std::vector<std::string> texts;
        for (const auto& b : got) texts.push_back(b.text);
        EXPECT_EQ(texts, k.texts) << k.profile;
    }
    const auto both = badges(3.0, 250.0, "250", light);
    EXPECT_EQ(both[0].fill, gui::Color::hex(0xb45309));
    EXPECT_EQ(both[1].fill, (gui::Color{0xcc, 0x33, 0xaa, 0xff}));

    // The deformation badge (second) sits above the profile badge.
    gui::RecordingPainter painter;
    paint_badges(painter, kRect, both);
    const auto boxes = painter.calls_of<gui::paint::RoundedRect>();
    ASSERT_EQ(boxes.size(), 2u);
    const float h = 12.5f + 8.0f;  // the recording painter's line is the font size tall
    EXPECT_FLOAT_EQ(boxes[0].rect.max.y, 600 - 12);
    // Boxes are 6 points apart and the lowest ends 12 above the viewport's bottom edge. With h =
    // 20.5 the bottoms fall at 588 and 561.5.
    EXPECT_FLOAT_EQ(boxes[1].rect.max.y, 600 - 12 - (h + 6));
    EXPECT_FLOAT_EQ(boxes[0].rect.height(), h);
    EXPECT_FLOAT_EQ(boxes[0].corner_radius, 10.0f);  // 10.25 rounded
    EXPECT_FLOAT_EQ((boxes[0].rect.min.x + boxes[0].rect.max.x) / 2, 400.0f);
    const auto texts = painter.calls_of<gui::paint::Text>();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_FLOAT_EQ(texts[0].anchor.x, boxes[0].rect.min.x + 9);
    // The text starts 9 points in and 4 down, which accounts for the 8 points of vertical padding
    // in h.
    EXPECT_FLOAT_EQ(texts[0].anchor.y, boxes[0].rect.min.y + 4);
    EXPECT_EQ(texts[0].style.color, gui::Color::hex(0xf8fafc));  // light text on the dark amber
}

TEST(Overlays, PaletteSlotsMatchTheCanvasPalette) {
    for (bool dark : {false, true}) {
        // The colours can come from the canvas palette or from the built-in defaults. Both routes
        // must agree in each theme, so a colour changed in one place has to change in the other.
        EXPECT_EQ(colors_from_palette(gui::CanvasPalette::base(dark), dark), default_colors(dark)) << dark;
    }
}

TEST(Overlays, NodeDotsAndHighlights) {
    const View3dColors c = default_colors(false);
    // Selection wins when a node is both selected and hovered.
    EXPECT_EQ(highlight(c, true, true), c.selected);
    EXPECT_EQ(highlight(c, false, true), c.hovered);
    EXPECT_FALSE(highlight(c, false, false));
    gui::RecordingPainter painter;
    paint_node_dot(painter, {10, 10}, c.selected, c.node);
    paint_node_dot(painter, {20, 10}, std::nullopt, c.node);
    const auto circles = painter.calls_of<gui::paint::Circle>();
    // A highlighted node takes two circles, a halo and then the dot on top; a plain node takes
    // one. That makes 2 + 1 = 3, in call order.
    ASSERT_EQ(circles.size(), 3u);
    EXPECT_EQ(circles[0].radius, 11.0f);
    // dc6e00ff × 0.14: 220 → 30.8, 110 → 15.4, 0, 255 → 35.7
    EXPECT_EQ(circles[0].fill, (gui::Color{31, 15, 0, 36}));
    EXPECT_EQ(circles[1].radius, 5.0f);
    EXPECT_EQ(circles[1].fill, c.selected);
    EXPECT_EQ(circles[2].radius, 3.0f);
    EXPECT_EQ(circles[2].fill, c.node);
}

}  // namespace overlays_test
}  // namespace qv::viewport3d
