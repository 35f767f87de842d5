/*
 * Pins down the short text that describes a support. A label is built from up to three parts in a
 * fixed order: a word for the restraints, a note on springs, and the rotation in whole degrees.
 * The support helper builds the inputs, a table covers the combinations in the default wording,
 * and the last test repeats a few of them in French.
 */
#include "gui/panels/support_label.hpp"

#include "core/model/entities.hpp"
#include "core/numbers.hpp"
#include "gui/i18n/language_guard.hpp"
#include "panel_fixtures.hpp"

#include <limits>
#include <numbers>

namespace qv::gui::panels::tree {
namespace support_label_test {

using SupportLabelTest = test::PanelTest;

// The defaults describe a support without springs or rotation, so a table row spells out just the
// values it is about.
Support support(bool ux, bool uy, bool rz, double kx = 0.0, double ky = 0.0, double krz = 0.0,
                double angle = 0.0) {
    Support s;
    s.ux = ux;
    s.uy = uy;
    s.rz = rz;
    s.kx = kx;
    s.ky = ky;
    s.krz = krz;
    s.angle = angle;
    return s;
}

TEST_F(SupportLabelTest, KindsSpringsAndAngles) {
    struct Case {
        Support support;
        const char* label;
    };
    // A roller is named after the axis it can move along, so holding uy alone gives "roller X".
    // Combinations without a word of their own list the held directions. With nothing held, a
    // valid spring turns "support free" into "elastic" instead of adding "+ springs". Angles are
    // stored in radians: -0.5 is -28.6 degrees and shows as -29°, 1.0 is 57.3 and shows as 57°. An
    // exact zero adds no angle, but -1e-6 is not zero and still shows "(0°)".
    const Case cases[] = {
        {support(true, true, true), "fixed"},
        {support(true, true, false), "pinned"},
        {support(false, true, false), "roller X"},
        {support(true, false, false), "roller Y"},
        {support(false, false, true), "support rz"},
        {support(true, false, true), "support ux rz"},
        {support(false, true, true), "support uy rz"},
        {support(false, false, false), "support free"},
        // Springs.
        {support(true, true, false, 1000.0), "pinned + springs"},
        {support(false, false, true, 0.0, 2000.0), "support rz + springs"},
        {support(true, true, true, 0.0, 0.0, 1.0), "fixed + springs"},
        {support(false, false, false, 0.0, 0.0, 5000.0), "elastic"},
        // Not a positive finite stiffness: no spring.
        {support(false, false, false, -10.0), "support free"},
        {support(false, false, false, kNaN, kInf, 0.0), "support free"},
        {support(true, true, false, -1.0, kInf), "pinned"},
        // Rotated axes: whole degrees, the sign kept; zero, NaN and infinity add nothing.
        {support(false, true, false, 0.0, 0.0, 0.0, std::numbers::pi / 6.0), "roller X (30°)"},
        {support(true, true, true, 0.0, 0.0, 0.0, -0.5), "fixed (-29°)"},
        {support(false, false, false, 0.0, 0.0, 10.0, 1.0), "elastic (57°)"},
        {support(true, true, false, 5.0, 0.0, 0.0, std::numbers::pi), "pinned + springs (180°)"},
        {support(true, true, true, 0.0, 0.0, 0.0, -0.0), "fixed"},
        {support(true, true, true, 0.0, 0.0, 0.0, kNaN), "fixed"},
        {support(true, true, true, 0.0, 0.0, 0.0, kInf), "fixed"},
        {support(true, true, true, 0.0, 0.0, 0.0, -kInf), "fixed"},
        // A tiny negative angle rounds to 0 without a signed zero.
        {support(true, true, true, 0.0, 0.0, 0.0, -1e-6), "fixed (0°)"},
    };
    for (const Case& c : cases) EXPECT_EQ(support_label(c.support), c.label);
}

TEST_F(SupportLabelTest, RestraintNames) {
    // Unlike support_label, this lists the direction names even when all three are held, where the
    // other says "fixed".
    EXPECT_EQ(support_restraints_label(support(true, true, true)), "ux uy rz");
    EXPECT_EQ(support_restraints_label(support(false, true, true)), "uy rz");
    EXPECT_EQ(support_restraints_label(support(false, false, false)), "free");
}

TEST_F(SupportLabelTest, WordsComeFromTheLanguageNamesAndDegreesDoNot) {
    // Must be a named local: an unnamed temporary would be destroyed at the end of this statement,
    // before the labels are built.
    const qv::test::LanguageGuard language(i18n::Language::Fr);
    EXPECT_EQ(support_label(support(true, true, true)), "encastrement");
    EXPECT_EQ(support_label(support(false, false, false)), "appui libre");
    // The direction names ux and rz and the degree figure stay the same in French; the word in
    // front changes.
    EXPECT_EQ(support_label(support(true, false, true, 0.0, 0.0, 0.0, std::numbers::pi / 2.0)),
              "appui ux rz (90°)");
}

}  // namespace support_label_test
}  // namespace qv::gui::panels::tree
