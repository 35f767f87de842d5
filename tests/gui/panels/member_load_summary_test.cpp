/*
 * Checks the one-line text that describes a member load. Loads go in with their stored values and
 * a set of display units, and the expected strings show the converted numbers, each followed by
 * its unit. Lengths print with three decimals, forces, moments and distributed loads with two, and
 * temperatures without trailing zeros. The fixture sets English before each test, so the literal
 * strings hold until a test switches the language itself.
 */
#include "gui/panels/member_load_summary.hpp"

#include "gui/i18n/language_guard.hpp"
#include "panel_fixtures.hpp"

#include <limits>

namespace qv::gui::panels::load_editor {
namespace member_load_summary_test {

using SummaryTest = test::PanelTest;
using namespace member_load;

// Length has no default, so each call names it. The load units fall back to kN/m, kN and kN·m, and
// a test spells out only those it changes.
DisplayUnits units_with(LengthUnit length, DistributedLoadUnit q = DistributedLoadUnit::KNPerM,
                        ForceUnit force = ForceUnit::KN, MomentUnit moment = MomentUnit::KNM) {
    DisplayUnits units;
    units.length = length;
    units.section_dimension = LengthUnit::Cm;  // never read by the summary
    units.distributed_load = q;
    units.force = force;
    units.moment = moment;
    return units;
}

TEST_F(SummaryTest, EveryKindInItsUnits) {
    const DisplayUnits m = units_with(LengthUnit::M);
    const DisplayUnits mm = units_with(LengthUnit::Mm);
    const DisplayUnits si =
        units_with(LengthUnit::Cm, DistributedLoadUnit::NPerM, ForceUnit::N, MomentUnit::NM);
    const DisplayUnits mega =
        units_with(LengthUnit::M, DistributedLoadUnit::MNPerM, ForceUnit::MN, MomentUnit::MNM);
    struct Case {
        MemberLoadKind kind;
        DisplayUnits units;
        const char* text;
    };
    // Stored values are in N, N/m, N·m and m, so -10000 prints as -10.00 kN/m and 2.5e6 as 2.50
    // MN/m. The moment of -0.001 N·m is -0.000001 kN·m, which rounds to zero and must print as
    // 0.00 without a minus sign.
    const Case cases[] = {
        {Uniform{0.0, -10000.0}, m, "uniform 0.00 kN/m, -10.00 kN/m"},
        {Uniform{1500.0, -2.0}, si, "uniform 1500.00 N/m, -2.00 N/m"},
        {Uniform{2.5e6, 0.0}, mega, "uniform 2.50 MN/m, 0.00 MN/m"},
        {PartialUniform{0.0, 2.5, 0.0, -5000.0}, m, "0.000 m to 2.500 m: 0.00 kN/m, -5.00 kN/m"},
        {PartialUniform{0.0, 2.5, 0.0, -5000.0}, mm, "0.000 mm to 2500.000 mm: 0.00 kN/m, -5.00 kN/m"},
        // Printed as stored: an end before the start is kept.
        {PartialUniform{3.0, 1.0, 0.0, -1000.0}, si, "300.000 cm to 100.000 cm: 0.00 N/m, -1000.00 N/m"},
        {LinearlyVarying{0.0, 6.0, 0.0, 0.0, 0.0, -8000.0}, m,
         "0.000 m to 6.000 m: 0.00 kN/m, 0.00 kN/m to 0.00 kN/m, -8.00 kN/m"},
        {ConcentratedForce{1.5, -1.0, -12000.0}, m, "force at 1.500 m: 0.00 kN, -12.00 kN"},
        {ConcentratedForce{1.5, 250.0, 0.0}, si, "force at 150.000 cm: 250.00 N, 0.00 N"},
        {ConcentratedMoment{2.0, 3500.0}, m, "moment at 2.000 m: 3.50 kN·m"},
        {ConcentratedMoment{0.25, -0.001}, mm, "moment at 250.000 mm: 0.00 kN·m"},
        {ConcentratedMoment{0.25, 4.0e6}, mega, "moment at 0.250 m: 4.00 MN·m"},
        {Thermal{30.0, 0.0}, m, "ΔT 30 K, gradient 0 K"},
        {Thermal{12.5, -0.25}, m, "ΔT 12.5 K, gradient -0.25 K"},
        {Thermal{-0.0, 0.004}, m, "ΔT 0 K, gradient 0 K"},
        {Thermal{10.126, -5.0}, m, "ΔT 10.13 K, gradient -5 K"},
    };
    for (const Case& c : cases) EXPECT_EQ(member_load_summary(c.kind, c.units), c.text);
}

TEST_F(SummaryTest, UnitsChangeTheNextSummary) {
    // One load object serves both calls, so the different texts can come only from the units
    // passed in.
    const MemberLoadKind load = ConcentratedForce{2.0, 0.0, -5000.0};
    EXPECT_EQ(member_load_summary(load, units_with(LengthUnit::M)), "force at 2.000 m: 0.00 kN, -5.00 kN");
    EXPECT_EQ(
        member_load_summary(load, units_with(LengthUnit::Mm, DistributedLoadUnit::KNPerM, ForceUnit::N)),
        "force at 2000.000 mm: 0.00 N, -5000.00 N");
}

TEST_F(SummaryTest, TranslatedWordsKeepTheNumbers) {
    const qv::test::LanguageGuard language(i18n::Language::De);
    const std::string text = member_load_summary(Uniform{0.0, -10000.0}, units_with(LengthUnit::M));
    // The German wording is left open. The number part must be the same as in English, and the
    // whole text must differ from the English one.
    EXPECT_NE(text.find("0.00 kN/m, -10.00 kN/m"), std::string::npos) << text;
    EXPECT_NE(text, "uniform 0.00 kN/m, -10.00 kN/m");
}

TEST_F(SummaryTest, PairAndTrimmedNumbers) {
    // -1 N/m is -0.001 kN/m, which rounds to zero and loses its sign.
    EXPECT_EQ(distributed_pair_text(DistributedLoadUnit::KNPerM, -1.0, 2500.0), "0.00 kN/m, 2.50 kN/m");
    struct Case {
        double value;
        const char* text;
    };
    // Two decimals are kept first and trailing zeros dropped afterwards: 1.999 becomes 2.00 and
    // then "2", while the zeros of 100 stay. An exact -0.0 gives "0", but -0.004 keeps its sign as
    // "-0".
    const Case cases[] = {{30.0, "30"},
                          {12.5, "12.5"},
                          {-0.25, "-0.25"},
                          {0.0, "0"},
                          {-0.0, "0"},
                          {-0.004, "-0"},
                          {100.0, "100"},
                          {0.1, "0.1"},
                          {1.999, "2"},
                          {-7.05, "-7.05"},
                          {std::numeric_limits<double>::quiet_NaN(), "NaN"}};
    for (const Case& c : cases) EXPECT_EQ(viewport::canvas::format_trimmed(c.value), c.text) << c.value;
}

}  // namespace member_load_summary_test
}  // namespace qv::gui::panels::load_editor
