// A member's internal forces as numbers: start, end and extremes with the first-candidate tie
// rule, the summary texts in display units without a negative zero, the probe station and the
// values there.

#include "gui/panels/member_forces.hpp"

#include "panel_fixtures.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qv::gui::panels::member_forces {
namespace member_forces_test {

PiecewisePolynomial pieces(std::vector<PolynomialSegment> segments) { return {std::move(segments)}; }

TEST(MemberForces, SummaryOfADiagram) {
    struct Case {
        const char* name;
        PiecewisePolynomial diagram;
        DiagramSummary want;
    };
    const Case cases[] = {
        {"constant: both extremes at the first start",
         pieces({{{5.0}, 0.0, 4.0}}),
         {0.0, 5.0, 0.0, 5.0, 5.0, 5.0}},
        {"a tie between segments keeps the first",
         pieces({{{3.0}, 0.0, 1.0}, {{3.0}, 1.0, 2.0}}),
         {0.0, 3.0, 0.0, 3.0, 3.0, 3.0}},
        {"a jump: both sides count",
         pieces({{{10.0}, 0.0, 2.0}, {{-5.0}, 2.0, 4.0}}),
         {2.0, -5.0, 0.0, 10.0, 10.0, -5.0}},
        // M = 4x − x²: the maximum at the root of the derivative inside the segment.
        {"a parabola", pieces({{{0.0, 4.0, -1.0}, 0.0, 4.0}}), {0.0, 0.0, 2.0, 4.0, 0.0, 0.0}},
        // A linear segment in t = x − 3 on [3, 5]: start value 1, end value 1 + 2·2.
        {"t counts from the segment start", pieces({{{1.0, 2.0}, 3.0, 5.0}}), {3.0, 1.0, 5.0, 5.0, 1.0, 5.0}},
    };
    for (const Case& c : cases) {
        const DiagramSummary s = diagram_summary(c.diagram);
        EXPECT_DOUBLE_EQ(s.min_x, c.want.min_x) << c.name;
        EXPECT_DOUBLE_EQ(s.min_value, c.want.min_value) << c.name;
        EXPECT_DOUBLE_EQ(s.max_x, c.want.max_x) << c.name;
        EXPECT_DOUBLE_EQ(s.max_value, c.want.max_value) << c.name;
        EXPECT_DOUBLE_EQ(s.start_value, c.want.start_value) << c.name;
        EXPECT_DOUBLE_EQ(s.end_value, c.want.end_value) << c.name;
    }
    const DiagramSummary empty = diagram_summary(PiecewisePolynomial{});
    for (const double v :
         {empty.min_x, empty.min_value, empty.max_x, empty.max_value, empty.start_value, empty.end_value})
        EXPECT_TRUE(std::isnan(v));
}

class MemberForcesText : public test::PanelTest {
protected:
    // N = −12 kN, V = −0.0001 N (rounds to zero), M = 4x − x² kN·m on a 4 m member.
    void SetUp() override {
        test::PanelTest::SetUp();
        diagrams.axial = pieces({{{-12000.0}, 0.0, 4.0}});
        diagrams.shear = pieces({{{-0.0001}, 0.0, 4.0}});
        diagrams.moment = pieces({{{0.0, 4000.0, -1000.0}, 0.0, 4.0}});
        diagrams.length = 4.0;
    }
    analysis::MemberDiagrams diagrams;
    DisplayUnits units;
};

TEST_F(MemberForcesText, SummaryRowsInDisplayUnits) {
    std::array<SummaryRow, 3> rows = summary_rows(diagrams, units);
    EXPECT_EQ(rows[0], (SummaryRow{"N [kN]", "-12.000", "-12.000", "-12.000", "-12.000", "x = 0.000 m",
                                   "x = 0.000 m"}));
    EXPECT_EQ(rows[1],
              (SummaryRow{"V [kN]", "0.000", "0.000", "0.000", "0.000", "x = 0.000 m", "x = 0.000 m"}));
    EXPECT_EQ(rows[2],
              (SummaryRow{"M [kN·m]", "0.000", "0.000", "0.000", "4.000", "x = 0.000 m", "x = 2.000 m"}));

    units.force = ForceUnit::N;
    units.moment = MomentUnit::NM;
    units.length = LengthUnit::Mm;
    rows = summary_rows(diagrams, units);
    EXPECT_EQ(rows[0].quantity, "N [N]");
    EXPECT_EQ(rows[0].start, "-12000.000");
    EXPECT_EQ(rows[1].min, "0.000");  // −0.0001 N is no "-0.000"
    EXPECT_EQ(rows[2].quantity, "M [N·m]");
    EXPECT_EQ(rows[2].max_at, "x = 2000.000 mm");

    diagrams.axial = PiecewisePolynomial{};
    EXPECT_EQ(summary_rows(diagrams, units)[0].start, "NaN");
}

TEST_F(MemberForcesText, StationValuesWithAndWithoutDeflection) {
    auto station = result_at_station(diagrams, nullptr, 2.0);
    ASSERT_TRUE(station);
    EXPECT_EQ(station_rows(*station, units),
              (std::vector<ValueRow>{{"N(x)", "-12.000 kN"}, {"V(x)", "0.000 kN"}, {"M(x)", "4.000 kN·m"}}));

    analysis::MemberDeflection deflection;
    deflection.u = pieces({{{0.0005}, 0.0, 4.0}});
    deflection.v = pieces({{{0.0, -0.001}, 0.0, 4.0}});  // v = −1 mm per m
    deflection.length = 4.0;
    station = result_at_station(diagrams, &deflection, 9.0);  // clamped to L
    ASSERT_TRUE(station);
    EXPECT_EQ(station->x, 4.0);
    EXPECT_EQ(station_rows(*station, units), (std::vector<ValueRow>{{"N(x)", "-12.000 kN"},
                                                                    {"V(x)", "0.000 kN"},
                                                                    {"M(x)", "0.000 kN·m"},
                                                                    {"Deflection v(x)", "-4.000 mm"},
                                                                    {"Axial u(x)", "0.500 mm"}}));

    // A diagram without segments gives NaN at every station.
    diagrams.moment = PiecewisePolynomial{};
    station = result_at_station(diagrams, nullptr, 1.0);
    EXPECT_EQ(station_rows(*station, units)[2].value, "NaN kN·m");
}

TEST(MemberForces, StationFractionAndSlider) {
    EXPECT_EQ(station_fraction(std::nullopt), 0.5);
    EXPECT_EQ(station_fraction(std::numeric_limits<double>::quiet_NaN()), 0.5);
    EXPECT_EQ(station_fraction(1.5), 1.0);
    EXPECT_EQ(station_fraction(-0.25), 0.0);
    EXPECT_EQ(station_fraction(0.3), 0.3);

    // Switching metres to millimetres scales the slider; the fraction stays.
    EXPECT_EQ(display_length(6.0, LengthUnit::M), 6.0);
    EXPECT_DOUBLE_EQ(display_length(6.0, LengthUnit::Mm), 6000.0);
    EXPECT_DOUBLE_EQ(fraction_from_slider(0.5, 1500.0, 6000.0), 0.25);
    EXPECT_EQ(fraction_from_slider(0.5, 7000.0, 6000.0), 1.0);
    // A member of length 0 keeps its station.
    EXPECT_EQ(fraction_from_slider(0.7, 0.0, 0.0), 0.7);
}

TEST(MemberForces, BodyByResults) {
    analysis::CaseResults results;
    EXPECT_EQ(forces_body(nullptr, MemberId{1}), ForcesBody::NoResults);
    EXPECT_EQ(forces_body(&results, MemberId{1}), ForcesBody::NoDiagram);
    results.member_diagrams[MemberId{1}] = analysis::MemberDiagrams{};
    EXPECT_EQ(forces_body(&results, MemberId{1}), ForcesBody::Values);
}

}  // namespace member_forces_test
}  // namespace qv::gui::panels::member_forces
