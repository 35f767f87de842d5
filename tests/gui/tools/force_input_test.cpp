// The angle rule, the remembered angles, the polar edits and the value texts of the force input
// widgets, without a GUI.

#include "gui/tools/force_input.hpp"

#include "gui/i18n/i18n.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace qv::gui::load_forms {
namespace force_input_test {

// Checks the arithmetic behind entering a force as a magnitude and an angle: angles are brought
// into one range, turned into a direction, multiplied by the magnitude, and the components are
// read back as magnitude and angle. An edit and a later reading are linked by a WidgetMemory,
// which holds the last angle under kAngleMemoryId for each vector key; that is how a zero vector
// keeps a direction. The remaining tests cover the keys, the stored input mode and the texts.
// Signs of zero are checked apart from the values, since 0.0 == -0.0 holds and EXPECT_EQ on
// doubles cannot tell them apart.
bool is_negative_zero(double v) { return v == 0.0 && std::signbit(v); }

TEST(ForceAngle, NormalisesIntoTheHalfOpenRange) {
    struct Case {
        double in;
        double out;
    };
    // The range excludes -180 and includes 180, so a direction has just one number: -180 and 540
    // both give 180, and 181 gives 181 - 360 = -179. The inputs and results are exact in binary,
    // so plain equality is enough.
    const Case cases[] = {
        {0.0, 0.0},      {90.0, 90.0},    {180.0, 180.0}, {-180.0, 180.0}, {540.0, 180.0},
        {270.0, -90.0},  {-270.0, 90.0},  {360.0, 0.0},   {-360.0, 0.0},   {-0.0, 0.0},
        {181.0, -179.0}, {-181.0, 179.0}, {725.5, 5.5},   {-90.0, -90.0},  {-179.5, -179.5},
    };
    for (const Case& c : cases) {
        const double got = normalize_angle(c.in);
        EXPECT_EQ(got, c.out) << c.in;
        EXPECT_FALSE(is_negative_zero(got)) << c.in;
    }
    // NaN is unequal to itself, so it cannot be a row of the table above.
    EXPECT_TRUE(std::isnan(normalize_angle(std::numeric_limits<double>::quiet_NaN())));
}

TEST(ForceAngle, DirectionsAreExactOnTheAxes) {
    // The cosine of 90° taken in radians is about 6e-17, not 0, so these exact comparisons fail if
    // the axis angles go through plain std::cos and std::sin.
    EXPECT_EQ(direction_of(0.0), (Direction{1.0, 0.0}));
    EXPECT_EQ(direction_of(90.0), (Direction{0.0, 1.0}));
    EXPECT_EQ(direction_of(180.0), (Direction{-1.0, 0.0}));
    EXPECT_EQ(direction_of(-90.0), (Direction{0.0, -1.0}));
    const Direction d = direction_of(45.0);
    // Off the axes the result has to equal the library cosine to the last bit, so even another
    // order of multiplication in the degree conversion could fail here.
    EXPECT_EQ(d.c, std::cos(45.0 * 0.017453292519943295));
    EXPECT_EQ(d.s, std::sin(45.0 * 0.017453292519943295));
}

TEST(ForcePolar, ZeroVectorKeepsItsLastAngleOrPointsDown) {
    WidgetMemory memory;
    const std::string key = vector_key("tool_member_load", 0);
    PolarView v = polar_view(memory, key, 0.0, 0.0);
    EXPECT_EQ(v.magnitude, 0.0);
    EXPECT_EQ(v.angle, -90.0);

    // F = 5 from nothing: exactly down.
    Components c = apply_polar(memory, key, 5.0, v.angle);
    EXPECT_EQ(c, (Components{0.0, -5.0}));
    EXPECT_FALSE(is_negative_zero(c.x));

    // Turned to 30°, then F set to 0: the zero vector keeps 30°, and F = 10 comes back at 30°.
    c = apply_polar(memory, key, 5.0, 30.0);
    // The angle has to be read while c still has a length, about (4.33, 2.5). The nested
    // polar_view runs before apply_polar, so the edit to magnitude 0 stores 30° although its own
    // components no longer show a direction.
    c = apply_polar(memory, key, 0.0, polar_view(memory, key, c.x, c.y).angle);
    EXPECT_EQ(c, (Components{0.0, 0.0}));
    EXPECT_FALSE(is_negative_zero(c.x));
    EXPECT_FALSE(is_negative_zero(c.y));
    v = polar_view(memory, key, c.x, c.y);
    // The 30° was derived from rounded components before it was stored, so it is compared within a
    // few units in the last place rather than exactly.
    EXPECT_DOUBLE_EQ(v.angle, 30.0);
    c = apply_polar(memory, key, 10.0, v.angle);
    EXPECT_NEAR(c.x, 10.0 * std::cos(M_PI / 6.0), 1e-12);
    EXPECT_NEAR(c.y, 5.0, 1e-12);

    // Another key, and the same index of a load editor's form, keep their own angles.
    EXPECT_EQ(polar_view(memory, vector_key("tool_member_load", 1), 0.0, 0.0).angle, -90.0);
    // Both keys use index 0, so only the text or id part keeps them apart. The fallback of -90
    // shows that the 30° stored above did not leak into this one.
    EXPECT_EQ(polar_view(memory, vector_key(MemberLoadId{7}, 0), 0.0, 0.0).angle, -90.0);
}

TEST(ForcePolar, EditsNormaliseAndStoreTheAngle) {
    struct Case {
        double magnitude;
        double angle;
        double stored;
        double x;
        double y;
    };
    const Case
        cases[] =
            {
                {4.0, 270.0, -90.0, 0.0, -4.0},  {4.0, 180.0, 180.0, -4.0, 0.0},
                {4.0, -180.0, 180.0, -4.0, 0.0}, {4.0, 450.0, 90.0, 0.0, 4.0},
                {-4.0, 90.0, 90.0, 0.0, -4.0},  // a negative magnitude turns the load round
                {0.0, 180.0, 180.0, 0.0, 0.0},
            };
    for (const Case& c : cases) {
        // A new memory for each row, so the stored angle checked below can only come from that
        // row's edit.
        WidgetMemory memory;
        const Components got = apply_polar(memory, "k", c.magnitude, c.angle);
        EXPECT_EQ(got, (Components{c.x, c.y})) << c.angle;
        // Floating point gives -0.0 for 0 times -1 (the row with magnitude 0 at 180°) and for -4
        // times a zero cosine (the row at 90°). Both must come out as plain zero.
        EXPECT_FALSE(is_negative_zero(got.x) || is_negative_zero(got.y)) << c.angle;
        // What is stored is the normalised input angle, not the direction of the result: -4 at 90°
        // stores 90, while its components (0, -4) point to -90°.
        EXPECT_EQ(memory.load<double>(kAngleMemoryId, "k"), c.stored) << c.angle;
    }
    // 45° and 10: cosine and sine of the angle in radians, times F.
    WidgetMemory memory;
    const Components c = apply_polar(memory, "k", 10.0, 45.0);
    EXPECT_NEAR(c.x, 7.0711, 1e-4);
    EXPECT_NEAR(c.y, 7.0711, 1e-4);
    // The angle shown again is derived from the components: a negative F reads as its absolute
    // value turned by 180°.
    const Components turned = apply_polar(memory, "k", -3.0, 30.0);
    const PolarView shown = polar_view(memory, "k", turned.x, turned.y);
    EXPECT_DOUBLE_EQ(shown.magnitude, 3.0);
    // The components are about (-2.598, -1.5), which lie at 30 - 180 = -150°. The edit stored 30°,
    // so this also shows that a vector with a length is read from its components and not from the
    // memory.
    EXPECT_NEAR(shown.angle, -150.0, 1e-12);
}

TEST(ForcePolar, ValuesOfAnotherTypeReadAsAbsent) {
    WidgetMemory memory;
    memory.store(kAngleMemoryId, "k", std::string("north"));
    memory.store(force_input_mode::kMemoryId, {}, 1);  // an int, not a mode
    // The text under the key is ignored and the zero vector falls back to pointing down, as if
    // nothing were stored.
    EXPECT_EQ(polar_view(memory, "k", 0.0, 0.0).angle, -90.0);
    EXPECT_EQ(force_input_mode::load(memory), ForceInputMode::Components);
    force_input_mode::store(memory, ForceInputMode::Polar);
    EXPECT_EQ(force_input_mode::load(memory), ForceInputMode::Polar);
    // The mode belongs to the memory passed in: a fresh one still gives Components after another
    // was switched to Polar.
    EXPECT_EQ(force_input_mode::load(WidgetMemory{}), ForceInputMode::Components);
}

TEST(ForceKeys, TextAndIdFormsNeverMeet) {
    // Both keys are built from the digits 12, yet they must differ, or a form named by text would
    // share its angle with the load of that id.
    EXPECT_NE(vector_key("12", 0), vector_key(MemberLoadId{12}, 0));
    EXPECT_NE(vector_key("a", 1), vector_key("a", 2));
    // Equal arguments must give equal keys, otherwise an angle stored through one call could not
    // be found through the next.
    EXPECT_EQ(vector_key(MemberLoadId{3}, 2), vector_key(MemberLoadId{3}, 2));
}

TEST(ForceTexts, AngleFieldParsesPlainDegreesOnly) {
    const unit_field::FieldFormat f = angle_format();
    // Parsing does not normalise: 270 stays 270 here and becomes -90 only when apply_polar takes
    // it.
    EXPECT_EQ(f.parse("270"), 270.0);
    EXPECT_EQ(f.parse(" -45.5\u00b0 "), -45.5);
    EXPECT_EQ(f.parse("1e2"), 100.0);
    // Each text fails as a whole: 1e999 is beyond the range of a double, 5 kN carries a unit that
    // is not degrees, and a lone degree sign has no number.
    for (const char* refused : {"", "inf", "nan", "5 kN", "1e999", "°", "abc"})
        EXPECT_EQ(f.parse(refused), std::nullopt) << refused;
    EXPECT_EQ(unit_field::display_text(-90.0, f), "-90.0\u00b0");
    // With one decimal -0.01 rounds to zero, and the minus sign has to go with it.
    EXPECT_EQ(unit_field::display_text(-0.01, f), "0.0\u00b0");
}

TEST(ForceTexts, PresetHintsUseAPlainHyphenWhileTheCatalogueUsesTheMinusSign) {
    // The ASCII hyphen and U+2212 look alike but compare unequal, so code that looks up a preset
    // button by its hint must spell -90 with the hyphen.
    EXPECT_EQ(angle_preset_hint(-90.0), "Point at -90\u00b0");
    EXPECT_EQ(angle_preset_hint(0.0), "Point at 0\u00b0");
    EXPECT_EQ(angle_preset_hint(180.0), "Point at 180\u00b0");
    EXPECT_EQ(i18n::tr("force-angle-hint"),
              "Angle in degrees, counterclockwise from +X of the load's axes (global +X, or the member's +x "
              "for local loads): 0\u00b0 = +X, 90\u00b0 = +Y, \u221290\u00b0 = down.");
    EXPECT_EQ(force_input_mode::caption(ForceInputMode::Polar), "F, \u03b1");
    EXPECT_EQ(force_input_mode::hint(ForceInputMode::Components), "Enter forces as X and Y components");
}

TEST(ForceTexts, ReadoutAndTableValues) {
    const ComponentLabels q{"qx", "qy"};
    // Values come in as N/m and are divided by 1000 for display: -5000 reads -5.00, and -0.001
    // rounds to 0.00 without a sign.
    EXPECT_EQ(components_readout_text(q, DistributedLoadUnit::KNPerM, -0.001, -5000.0),
              "= qx 0.00 kN/m, qy -5.00 kN/m");
    EXPECT_EQ(components_readout_text(ComponentLabels{"FX", "FY"}, ForceUnit::N, 1234.567, 0.0),
              "= FX 1234.57 N, FY 0.00 N");

    // Table texts have three decimals and no unit, so 12345.6789 N reads 12.346 in kN. Values that
    // round to zero lose their minus sign here too.
    DisplayUnits units;
    units.force = ForceUnit::KN;
    EXPECT_EQ(force_text(units, 12345.6789), "12.346");
    units.force = ForceUnit::N;
    EXPECT_EQ(force_text(units, -0.0001), "0.000");
    units.force = ForceUnit::MN;
    EXPECT_EQ(force_text(units, -2.5e6), "-2.500");
    units.moment = MomentUnit::KNM;
    EXPECT_EQ(moment_text(units, -1500.0), "-1.500");
    units.moment = MomentUnit::NM;
    EXPECT_EQ(moment_text(units, 0.0004), "0.000");
}

}  // namespace force_input_test
}  // namespace qv::gui::load_forms
