/*
 * Tests the logic behind the 3D view's controls without drawing anything. Row layout and
 * background area are worked out from sizes measured in the frame before, so they are plain
 * functions of those numbers. The profile scale and the camera presets act on a ViewState3d, where
 * a preset also requests a fit that is carried out later. The last test guards the text ids, which
 * are looked up only at run time.
 */
#include "gui/view3d/controls.hpp"

#include "gui/i18n/i18n.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace qv::viewport3d {
namespace controls_test {

using Rows = std::vector<std::vector<int>>;

TEST(Controls, GroupsWrapByLastFramesWidths) {
    struct Case {
        float view_width;
        std::array<float, 4> widths;
        // The ghost group has index 3 and takes part only when this is true; otherwise its width
        // is ignored.
        bool ghost;
        Rows rows;
    };
    const auto d = kDefaultGroupWidths;
    // The usable width is the view's less 32, and 14 separates neighbouring groups. A row that
    // fits exactly is kept: 1000 leaves 968 = 624 + 14 + 330, while 999 leaves 967 and group 2
    // wraps. A group too wide for the view still gets a row to itself, so even width 0 places all
    // of them.
    for (const Case& k : {
             Case{900, d, false, Rows{{0, 1}, {2}}},                       // 624 + 14 + 330 > 868
             Case{1000, d, false, Rows{{0, 1, 2}}},                        // 968 fits exactly
             Case{999, d, false, Rows{{0, 1}, {2}}},                       //
             Case{900, d, true, Rows{{0, 1}, {2, 3}}},                     // the ghost joins the last row
             Case{1000, d, true, Rows{{0, 1, 2}, {3}}},                    //
             Case{1114, d, true, Rows{{0, 1, 2, 3}}},                      // 968 + 14 + 100 = 1082
             Case{300, d, false, Rows{{0}, {1}, {2}}},                     // narrow: one group a row
             Case{0, d, true, Rows{{0}, {1}, {2}, {3}}},                   //
             Case{450, {100, 100, 100, 100}, true, Rows{{0, 1, 2}, {3}}},  // 442 > 418
             Case{474, {100, 100, 100, 100}, true, Rows{{0, 1, 2, 3}}},
         }) {
        EXPECT_EQ(controls_rows(k.view_width, k.widths, k.ghost), k.rows) << k.view_width << " " << k.ghost;
    }
}

TEST(Controls, BackgroundAreaIsLastFramesRectangleInsideTheView) {
    // The four numbers are left, top, right and bottom, not a width and height.
    const ViewRect view{10, 20, 810, 620};
    // Without a rectangle from an earlier frame there is no area yet.
    EXPECT_FALSE(controls_background(std::nullopt, view));
    EXPECT_EQ(controls_background(ViewRect{18, 26, 700, 90}, view), (ViewRect{18, 26, 700, 90}));
    EXPECT_EQ(controls_background(ViewRect{0, 0, 900, 90}, view), (ViewRect{10, 20, 810, 90}));
    // This one starts at x = 900, beyond the view's right edge at 810. Having no overlap gives no
    // value, not an empty rectangle.
    EXPECT_FALSE(controls_background(ViewRect{900, 0, 950, 90}, view));
}

TEST(Controls, ProfileScaleButtonsAndField) {
    ViewState3d v;
    EXPECT_EQ(profile_button_label(1.0), "Real 1×");
    EXPECT_EQ(profile_button_label(2.0), "2×");
    EXPECT_EQ(profile_button_label(10.0), "10×");
    struct Case {
        double set;
        double scale;
    };
    // The scale is held between 0.5 and 10, and values inside are not rounded to a button's value.
    // Input that is not finite falls to 0.5, infinity included, where a plain clamp would have
    // given 10.
    for (const Case k : {Case{3.0, 3.0}, Case{0.1, 0.5}, Case{42.0, 10.0}, Case{-5.0, 0.5},
                         Case{std::numeric_limits<double>::quiet_NaN(), 0.5},
                         Case{std::numeric_limits<double>::infinity(), 0.5}, Case{7.25, 7.25}}) {
        set_profile_scale(v, k.set);
        EXPECT_EQ(v.profile_scale, k.scale) << k.set;
    }
    // A button counts as selected within a small tolerance, so a scale that is off by rounding
    // still lights it: a difference of 5e-10 passes and 2e-9 does not.
    v.profile_scale = 1.0 + 5e-10;
    EXPECT_TRUE(profile_button_selected(v, 1.0));
    v.profile_scale = 1.0 + 2e-9;
    EXPECT_FALSE(profile_button_selected(v, 1.0));
}

TEST(Controls, PresetsTurnTheCameraAndFit) {
    struct Case {
        std::size_t preset;
        double yaw, pitch;
    };
    // Angles are in radians: the first preset is 45° of yaw with about 35.26° of pitch, and the
    // others use 0 or 90°. The comparison is exact, so the presets must hold these very doubles.
    for (const Case k : {Case{0, 0.7853981633974483, 0.6154797086703875}, Case{1, 0, 0},
                         Case{2, 0, 1.5707963267948966}, Case{3, 1.5707963267948966, 0}}) {
        ViewState3d v;
        // Cleared first, so that a true value afterwards can only come from apply_preset.
        // Perspective is switched on for the opposite reason: a preset must leave the projection
        // alone.
        v.fit_pending = false;
        v.camera.perspective = true;
        apply_preset(v, kViewPresets[k.preset]);
        EXPECT_EQ(v.camera.yaw, k.yaw);
        EXPECT_EQ(v.camera.pitch, k.pitch);
        EXPECT_TRUE(v.fit_pending);
        EXPECT_TRUE(v.camera.perspective);
    }
}

}  // namespace controls_test
}  // namespace qv::viewport3d

namespace qv::viewport3d {
namespace controls_test {

// Ids the 3D view looks up through tables rather than literal calls.
TEST(Controls, EveryTextIdOfTheViewIsInTheEnglishCatalogue) {
    std::vector<std::string> ids;
    // Preset ids are read from the table itself, so a new preset is covered without a change here.
    // The list below has to be extended by hand.
    for (const ViewPreset& p : kViewPresets) {
        ids.push_back(p.label_id);
        ids.push_back(p.hint_id);
    }
    for (const char* id : {"view3d-style-wireframe",
                           "view3d-style-shaded",
                           "view3d-style-shaded-edges",
                           "view3d-style-hint",
                           "view3d-profile",
                           "view3d-profile-hint",
                           "view3d-profile-real",
                           "view3d-profile-real-hint",
                           "view3d-joints",
                           "view3d-joints-hint",
                           "view3d-joints-auto",
                           "view3d-joints-auto-hint",
                           "view3d-joints-miter",
                           "view3d-joints-miter-hint",
                           "view3d-joints-square",
                           "view3d-joints-square-hint",
                           "view3d-fit",
                           "view3d-fit-hint",
                           "view3d-perspective",
                           "view3d-orthographic",
                           "view3d-projection-hint",
                           "view3d-ghost",
                           "view3d-ghost-hint",
                           "view3d-deformed",
                           "view3d-no-displacement",
                           "view3d-results-stale",
                           "view3d-results-failed",
                           "view3d-results-missing",
                           "view3d-buckling-2d-only",
                           "view3d-buckling-stale"})
        ids.emplace_back(id);
    // A text that comes back equal to its id counts as missing from the catalogue.
    for (const std::string& id : ids) EXPECT_NE(i18n::tr(id), id) << id;
}

}  // namespace controls_test
}  // namespace qv::viewport3d
