/*
 * Checks the tables of displacements, reactions and member forces, from the single cell up to the
 * copied text. Building turns one case's results, the model and the display units into rows of
 * cells, and each cell carries a rounded text to show, a text with full digits to copy and a key
 * to sort by. Sorting yields row pointers in the shown order; the copy follows the same order and
 * ends with the footer, if there is one. Handmade results pin exact digits, while the solved
 * two-support beam is compared mainly with values known from statics.
 */
#include "gui/results/result_tables.hpp"

#include "core/units/number_text.hpp"
#include "fixtures.hpp"
#include "io/project_file.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace qv::result_tables {
namespace result_tables_test {

using namespace qv::results_fixtures;

// Reads the shown text and not copy_text, so expectations built on it check the rounded form; the
// exact digits are checked through to_tsv.
std::vector<std::string> texts(const TableRow& row) {
    std::vector<std::string> out;
    for (const auto& cell : row) out.push_back(cell.text);
    return out;
}

// The first cell names the row, so its text is enough to state an expected order. The pointers are
// followed after the sort has returned, so the rows must still exist by then, and each needs at
// least one cell.
std::vector<std::string> first_column(const std::vector<const TableRow*>& rows) {
    std::vector<std::string> out;
    for (const TableRow* row : rows) out.push_back((*row)[0].text);
    return out;
}

// One value yields two texts: three decimals for the screen, and the full digits without an
// exponent for the copy. A missing value is not a zero: it shows a dash, copies as nothing and has
// kind 0, where a number has kind 1.
TEST(ResultTableCells, NumbersShowThreeDecimalsAndCopyFullPrecision) {
    struct Case {
        std::optional<double> value;
        const char* text;
        const char* copy;
        std::uint64_t kind;
    };
    // The minus depends on the rounded result: -0.0004 rounds to zero and shows 0.000, while
    // -0.0005 shows -0.001. The copy keeps the minus of -0.0004 but writes -0.0 as 0. The quotient
    // 12345.6789 / 1000 copies as 12.345678900000001, because the digits are those of the computed
    // double.
    const Case cases[] = {
        {12345.6789 / 1000.0, "12.346", "12.345678900000001", 1},
        {-0.0002 / 1000.0, "0.000", "-0.00000020000000000000002", 1},
        {-0.0, "0.000", "0", 1},
        {-0.0004, "0.000", "-0.0004", 1},
        {-0.0005, "-0.001", "-0.0005", 1},
        {2.5, "2.500", "2.5", 1},
        {12.0, "12.000", "12", 1},
        {1e-7, "0.000", "0.0000001", 1},
        {-1234567.0, "-1234567.000", "-1234567", 1},
        {std::nullopt, "\u2013", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TableCell cell = TableCell::number(c.value);
        EXPECT_EQ(cell.text, c.text);
        EXPECT_EQ(cell.copy_text, c.copy);
        EXPECT_EQ(cell.kind, c.kind);
    }
    // Negative and positive zero compare equal, so an equality check on the key could not tell
    // them apart; the sign bit can.
    EXPECT_TRUE(std::signbit(TableCell::number(-0.0).key)) << "the key keeps the sign for the total order";
}

TEST(ResultTableCells, EntityShowsTheLabelButSortsByTheId) {
    const TableCell labelled = TableCell::entity(7, std::string("left\tsupport"));
    EXPECT_EQ(labelled.text, "left\tsupport");
    EXPECT_EQ(labelled.kind, 1u);
    EXPECT_EQ(labelled.key, 7.0);
    // Without a label the id serves as both the shown and the copied text.
    const TableCell bare = TableCell::entity(12, std::nullopt);
    EXPECT_EQ(bare.text, "12");
    EXPECT_EQ(bare.copy_text, "12");
}

// Empty results suffice, since the headers must not depend on there being any rows. The footer
// belongs to the Reactions table alone, and it is there even when no support is listed.
TEST(ResultTables, HeadersCarryTheDisplayUnits) {
    const analysis::CaseResults empty;
    const Model model;
    DisplayUnits si = preset_units(UnitsPreset::Si);
    DisplayUnits mixed;  // the structural default: mm, mrad, kN, kN·m
    // Starts from the default and replaces every unit that the displacement and reaction headers
    // print, so a header that ignored the setting would still read mm, mrad, kN or kN·m.
    DisplayUnits other = mixed;
    other.displacement = LengthUnit::Cm;
    other.rotation = RotationUnit::Deg;
    other.force = ForceUnit::MN;
    other.moment = MomentUnit::MNM;
    struct Case {
        ResultTableKind kind;
        DisplayUnits units;
        std::vector<std::string> headers;
    };
    const Case cases[] = {
        {ResultTableKind::Displacements, mixed, {"Node", "ux [mm]", "uy [mm]", "rz [mrad]"}},
        {ResultTableKind::Displacements, si, {"Node", "ux [m]", "uy [m]", "rz [rad]"}},
        {ResultTableKind::Displacements, other, {"Node", "ux [cm]", "uy [cm]", "rz [deg]"}},
        {ResultTableKind::Reactions, mixed, {"Support", "Rx [kN]", "Ry [kN]", "Mz [kN·m]"}},
        {ResultTableKind::Reactions, other, {"Support", "Rx [MN]", "Ry [MN]", "Mz [MN·m]"}},
        {ResultTableKind::MemberForces,
         si,
         {"Member", "N min [N]", "N max [N]", "V min [N]", "V max [N]", "M min [N·m]", "M max [N·m]",
          "N start [N]", "V start [N]", "M start [N·m]", "N end [N]", "V end [N]", "M end [N·m]"}},
    };
    for (const Case& c : cases) {
        const ResultTable table = build(c.kind, empty, model, c.units);
        EXPECT_EQ(table.headers, c.headers);
        EXPECT_TRUE(table.rows.empty());
        EXPECT_EQ(table.footer.has_value(), c.kind == ResultTableKind::Reactions);
    }
}

TEST(ResultTables, TableKindLabels) {
    EXPECT_EQ(label(ResultTableKind::Displacements), "Displacements");
    EXPECT_EQ(label(ResultTableKind::Reactions), "Reactions");
    EXPECT_EQ(label(ResultTableKind::MemberForces), "Member forces");
}

TEST(ResultTables, TwoSupportFooterSumsMomentsAboutTheOrigin) {
    const Model model = two_support_beam();
    const analysis::AnalysisResults results = solve(model);
    // Has to stop the test on failure, because the next statement dereferences begin(), which an
    // empty map does not allow.
    ASSERT_EQ(results.load_cases.size(), 1u);
    const ResultTable table =
        build(ResultTableKind::Reactions, results.load_cases.begin()->second, model, DisplayUnits{});
    ASSERT_EQ(table.rows.size(), 2u);
    // A dash marks a direction without a reaction value, and 0.000 a reaction that exists but
    // vanishes. Support A has an Rx of zero; the support shown by its id 3 has no Rx at all.
    EXPECT_EQ(texts(table.rows[0]), (std::vector<std::string>{"A", "0.000", "10.000", "\u2013"}));
    EXPECT_EQ(texts(table.rows[1]), (std::vector<std::string>{"3", "\u2013", "10.000", "\u2013"}));
    ASSERT_TRUE(table.footer);
    // Neither support has an Mz of its own, so the 40 comes from lever arms alone: 10 kN at x = 0
    // and 10 kN at x = 4 m give 0 + 40 kN·m.
    EXPECT_EQ(texts(*table.footer),
              (std::vector<std::string>{"Σ (Mz about origin)", "0.000", "20.000", "40.000"}));
    // Footer last under every sort, and the last line of the copy.
    for (const SortDirection direction : {SortDirection::Ascending, SortDirection::Descending}) {
        for (std::uint64_t column = 0; column < 4; ++column) {
            const std::string tsv = to_tsv(table, column, direction);
            // The text ends with a newline, so the search starts one character before it and finds
            // the newline that precedes the last line. The first field then runs from last + 1 up
            // to the next TAB.
            const std::size_t last = tsv.rfind('\n', tsv.size() - 2);
            EXPECT_EQ(tsv.substr(last + 1, tsv.find('\t', last) - last - 1), "Σ (Mz about origin)");
        }
    }
}

// An empty sum is zero and not missing, so the footer shows 0.000 and copies 0 where an absent
// reaction would give a dash and an empty field.
TEST(ResultTables, FooterOfNoSupportsIsThreeZeros) {
    const ResultTable table =
        build(ResultTableKind::Reactions, analysis::CaseResults{}, Model{}, DisplayUnits{});
    ASSERT_TRUE(table.footer);
    EXPECT_EQ(texts(*table.footer),
              (std::vector<std::string>{"Σ (Mz about origin)", "0.000", "0.000", "0.000"}));
    EXPECT_EQ(to_tsv(table, 0, SortDirection::Unsorted),
              "Support\tRx [kN]\tRy [kN]\tMz [kN·m]\nΣ (Mz about origin)\t0\t0\t0\n");
}

TEST(ResultTables, ReactionsInKilonewtonsAreShownRoundedAndCopiedExactly) {
    Model model;
    add_node(model, 1, 0.0, 0.0);
    add_node(model, 2, 2.0, 3.0, "right");
    analysis::CaseResults result;
    // Reactions are held in N and N·m and shown in kN and kN·m. The Ry of -0.0002 N becomes
    // -0.0000002 kN, which shows as 0.000 yet must survive in the copy.
    result.support_reactions[NodeId{1}] = {12345.6789, -0.0002, std::nullopt};
    result.support_reactions[NodeId{2}] = {1000.0, 2000.0, 500.0};
    result.support_reactions[NodeId{9}] = {std::nullopt, 1.0, std::nullopt};  // node gone: shown by id
    // The footer adds the unrounded values and skips the missing ones. For Ry that is -0.0000002 +
    // 2 + 0.001 = 2.0009998, while adding the shown texts would give 2.001.
    const ResultTable table = build(ResultTableKind::Reactions, result, model, DisplayUnits{});
    EXPECT_EQ(texts(table.rows[0]), (std::vector<std::string>{"1", "12.346", "0.000", "\u2013"}));
    EXPECT_EQ(texts(table.rows[1]), (std::vector<std::string>{"right", "1.000", "2.000", "0.500"}));
    EXPECT_EQ(texts(table.rows[2]), (std::vector<std::string>{"9", "\u2013", "0.001", "\u2013"}));
    // ΣMz = 0 + (0.5 + 2·2 − 3·1) kN·m at node 2, the missing node counting at the origin.
    EXPECT_EQ(to_tsv(table, 0, SortDirection::Unsorted),
              "Support\tRx [kN]\tRy [kN]\tMz [kN·m]\n"
              "1\t12.345678900000001\t-0.00000020000000000000002\t\n"
              "right\t1\t2\t0.5\n"
              "9\t\t0.001\t\n"
              "Σ (Mz about origin)\t13.345678900000001\t2.0009998\t1.5\n");
}

TEST(ResultTables, DisplacementsOfASolvedBeam) {
    const Model model = two_support_beam();
    const analysis::AnalysisResults results = solve(model);
    const analysis::CaseResults& result = results.load_cases.begin()->second;
    DisplayUnits units;
    // Metres and radians are the units of the solved values, so the keys can be compared for exact
    // equality with no conversion in between.
    units.displacement = LengthUnit::M;
    units.rotation = RotationUnit::Rad;
    const ResultTable table = build(ResultTableKind::Displacements, result, model, units);
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_EQ(table.rows[0][0].text, "A");
    EXPECT_EQ(table.rows[1][0].text, "2");
    // Every cell keeps the solved value in the display unit.
    const auto& mid = result.node_displacements.at(NodeId{2});
    EXPECT_EQ(table.rows[1][2].key, *mid.uy);
    EXPECT_EQ(table.rows[1][2].copy_text, text::plain(*mid.uy));
    units.displacement = LengthUnit::Mm;
    const ResultTable in_mm = build(ResultTableKind::Displacements, result, model, units);
    // Exact equality ties the conversion to a division by 0.001. Multiplying by 1000 could differ
    // in the last bit, because 0.001 has no exact binary form.
    EXPECT_EQ(in_mm.rows[1][2].key, *mid.uy / 0.001);
    // The beam sags under its load, so the middle node moves down and the sign has to survive the
    // conversion.
    EXPECT_LT(in_mm.rows[1][2].key, 0.0);
}

TEST(ResultTables, MemberForcesOfASolvedBeam) {
    const Model model = two_support_beam();
    analysis::AnalysisResults results = solve(model);
    analysis::CaseResults& result = results.load_cases.begin()->second;
    // Only the end forces are removed and the diagrams stay. Member 2 must therefore keep its row
    // with the extremes filled in, instead of dropping out of the table.
    result.member_end_forces.erase(MemberId{2});
    const ResultTable table = build(ResultTableKind::MemberForces, result, model, DisplayUnits{});
    ASSERT_EQ(table.rows.size(), 2u);
    // One name, then the minimum and maximum of N, V and M in columns 1 to 6, then the start and
    // end values of N, V and M in columns 7 to 12. The indices below rely on this order.
    ASSERT_EQ(table.rows[0].size(), 13u);
    // PL/4 = 20 kN·m at mid-span; no axial force.
    EXPECT_NEAR(std::max(std::fabs(table.rows[0][5].key), std::fabs(table.rows[0][6].key)), 20.0, 1e-9);
    EXPECT_EQ(table.rows[0][1].text, "0.000");
    EXPECT_EQ(table.rows[0][3].kind, 1u);
    // Half of the 20 kN load goes to each support, so the shear is 10 kN. The magnitude is
    // compared, which leaves the sign convention out of this check.
    EXPECT_NEAR(std::fabs(table.rows[0][3].key), 10.0, 1e-9);
    EXPECT_EQ(table.rows[0][12].kind, 1u);
    // A member without end forces: six empty cells after its six extremes.
    for (std::size_t c = 1; c <= 6; ++c) EXPECT_EQ(table.rows[1][c].kind, 1u) << c;
    for (std::size_t c = 7; c <= 12; ++c) {
        EXPECT_EQ(table.rows[1][c].text, "\u2013") << c;
        EXPECT_EQ(table.rows[1][c].copy_text, "") << c;
    }
}

// A displacement table: node 4 labelled "d", node 2 without uy, node 3 with negative zero.
ResultTable sort_fixture() {
    Model model;
    add_node(model, 1, 0, 0, "z");
    add_node(model, 2, 0, 0, "y");
    add_node(model, 3, 0, 0);
    add_node(model, 4, 0, 0, "d");
    add_node(model, 5, 0, 0);
    analysis::CaseResults result;
    // Nodes 1 and 5 share the uy 0.002 to form a tie, and node 1 comes first in build order.
    result.node_displacements[NodeId{1}] = {0.0, 0.002, 0.0};
    result.node_displacements[NodeId{2}] = {0.0, std::nullopt, 0.0};
    result.node_displacements[NodeId{3}] = {0.0, -0.0, 0.0};
    result.node_displacements[NodeId{4}] = {0.0, -0.001, 0.0};
    result.node_displacements[NodeId{5}] = {0.0, 0.002, std::numeric_limits<double>::quiet_NaN()};
    DisplayUnits units;
    // Metres keep the keys equal to the numbers above and make the header read uy [m], which the
    // header click test expects.
    units.displacement = LengthUnit::M;
    return build(ResultTableKind::Displacements, result, model, units);
}

TEST(ResultTableSort, OrdersByTotalOrderWithKeylessRowsLast) {
    const ResultTable table = sort_fixture();
    struct Case {
        std::uint64_t column;
        SortDirection direction;
        std::vector<std::string> order;
    };
    // Descending is not simply ascending read backwards: the row without a key stays last both
    // ways, and z stays ahead of 5 in their tie.
    const Case cases[] = {
        {2, SortDirection::Unsorted, {"z", "y", "3", "d", "5"}},
        // −0 after −0.001; the equal keys 0.002 keep their build order.
        {2, SortDirection::Ascending, {"d", "3", "z", "5", "y"}},
        {2, SortDirection::Descending, {"z", "5", "3", "d", "y"}},
        // The entity column sorts by id, never by label.
        {0, SortDirection::Descending, {"5", "d", "3", "y", "z"}},
        {0, SortDirection::Ascending, {"z", "y", "3", "d", "5"}},
        // NaN has no key: last in both directions.
        {3, SortDirection::Descending, {"z", "y", "3", "d", "5"}},
        // A column the rows do not have: no row has a key, build order.
        {9, SortDirection::Ascending, {"z", "y", "3", "d", "5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "column " << c.column << " direction " << int(c.direction));
        EXPECT_EQ(first_column(sorted_rows(table, c.column, c.direction)), c.order);
    }
}

// The rows get ids 1 to 4 with the values 0, -0, 0, -0. A plain less-than would see four equal
// keys and leave 1, 2, 3, 4, so the expected 2, 4, 1, 3 needs an order that looks at the sign.
// Within each pair the build order holds in both directions.
TEST(ResultTableSort, NegativeZeroSortsJustBeforePositiveZero) {
    ResultTable table;
    table.headers = {"a", "b"};
    for (const double v : {0.0, -0.0, 0.0, -0.0})
        table.rows.push_back({TableCell::entity(table.rows.size() + 1, std::nullopt), TableCell::number(v)});
    EXPECT_EQ(first_column(sorted_rows(table, 1, SortDirection::Ascending)),
              (std::vector<std::string>{"2", "4", "1", "3"}));
    EXPECT_EQ(first_column(sorted_rows(table, 1, SortDirection::Descending)),
              (std::vector<std::string>{"1", "3", "2", "4"}));
}

TEST(ResultTableSort, HeaderClicksCycleAndUnsortedKeepsTheColumn) {
    const ResultTable table = sort_fixture();
    TableSort sort;
    EXPECT_EQ(header_label(table, sort, 2), "uy [m]");
    // Repeated clicks on one header switch between ascending and descending and do not return to
    // unsorted. Clicking column 1 takes the mark off uy, and coming back to uy starts at ascending
    // again.
    const std::pair<std::uint64_t, const char*> clicks[] = {
        {2, "uy [m] ^"}, {2, "uy [m] v"}, {2, "uy [m] ^"}, {1, "uy [m]"}, {2, "uy [m] ^"}};
    for (const auto& [column, uy_label] : clicks) {
        sort = clicked_header(sort, column);
        EXPECT_EQ(header_label(table, sort, 2), uy_label);
    }
    EXPECT_EQ(header_label(table, sort, 1), "ux [m]");
    // Clicking another header after a descending sort sorts ascending.
    EXPECT_EQ(clicked_header({2, SortDirection::Descending}, 3), (TableSort{3, SortDirection::Ascending}));
    EXPECT_EQ(clicked_header({2, SortDirection::Descending}, 2), (TableSort{2, SortDirection::Ascending}));
    EXPECT_EQ(clicked_header({2, SortDirection::Unsorted}, 2), (TableSort{2, SortDirection::Ascending}));
    // Drops only the direction. The column stays 2, but the header loses its mark and the rows
    // return to build order.
    sort = unsorted(sort);
    EXPECT_EQ(sort, (TableSort{2, SortDirection::Unsorted}));
    EXPECT_EQ(header_label(table, sort, 2), "uy [m]");
    EXPECT_EQ(first_column(sorted_rows(table, sort.column, sort.direction)),
              (std::vector<std::string>{"z", "y", "3", "d", "5"}));
}

TEST(ResultTableCopy, WritesTheShownOrderAndBlanksControlCharacters) {
    ResultTable table;
    // Headers need the same blanking as cells, as a TAB left inside one would shift every later
    // column of the pasted text.
    table.headers = {"Node", "u\tx"};
    table.rows.push_back({TableCell::entity(2, std::string("a\tb")), TableCell::number(1.5)});
    // Each control character becomes one space, so CR and LF together leave two between c and d.
    // The missing number becomes an empty field, and its TAB stays so that the columns line up.
    table.rows.push_back({TableCell::entity(1, std::string("c\r\nd")), TableCell::number(std::nullopt)});
    table.rows.push_back({TableCell::entity(3, std::nullopt), TableCell::number(-0.0)});
    EXPECT_EQ(to_tsv(table, 0, SortDirection::Unsorted), "Node\tu x\na b\t1.5\nc  d\t\n3\t0\n");
    // Sorted by value, 1.5 comes before -0.0, which copies as 0, and the row without a number goes
    // last.
    EXPECT_EQ(to_tsv(table, 1, SortDirection::Descending), "Node\tu x\na b\t1.5\n3\t0\nc  d\t\n");
    EXPECT_EQ(to_tsv(table, 0, SortDirection::Ascending), "Node\tu x\nc  d\t\na b\t1.5\n3\t0\n");
    // The shown text keeps the TAB.
    EXPECT_EQ(table.rows[0][0].text, "a\tb");
    // With neither rows nor footer, the copy is still a header line closed by a newline.
    EXPECT_EQ(to_tsv(ResultTable{{"A", "B"}, {}, std::nullopt}, 0, SortDirection::Ascending), "A\tB\n");
}

TEST(ResultTableCopy, SolvedReactionsInTheOrderShown) {
    const Model model = two_support_beam();
    const analysis::AnalysisResults results = solve(model);
    DisplayUnits units;
    const ResultTable table =
        build(ResultTableKind::Reactions, results.load_cases.begin()->second, model, units);
    const std::string tsv = to_tsv(table, 0, SortDirection::Descending);
    // Ry is 10 kN up to rounding of the solve; the first field and the layout are exact.
    EXPECT_EQ(tsv.substr(0, tsv.find('\n') + 1), "Support\tRx [kN]\tRy [kN]\tMz [kN·m]\n");
    const std::string second = tsv.substr(tsv.find('\n') + 1);
    // Descending by id puts support 3 ahead of A. Its missing Rx leaves an empty field, hence two
    // TABs in a row.
    EXPECT_EQ(second.substr(0, 3), "3\t\t");
    // One newline each for the header, the two supports and the footer.
    EXPECT_EQ(std::count(tsv.begin(), tsv.end(), '\n'), 4);
}

}  // namespace result_tables_test
}  // namespace qv::result_tables

namespace qv::result_tables {
namespace result_tables_test {

// The beam project that the scripted GUI check copies: its Reactions table sorted by Support,
// descending, is exactly the expected file.
TEST(ResultTableCopy, BeamProjectMatchesTheScriptedCheck) {
    // The data folder is found beside QV_TEST_DATA_DIR, through its parent. A trailing separator
    // in that macro would break this, as parent_path would then strip only the separator.
    const std::filesystem::path data =
        std::filesystem::path(QV_TEST_DATA_DIR).parent_path() / "gui/results/data";
    const auto project = io::load_project(data / "beam.json");
    ASSERT_TRUE(project) << io::to_string(project.error());
    const analysis::AnalysisResults results = results_fixtures::solve(project->model);
    ASSERT_EQ(results.load_cases.size(), 1u);
    // Uses the units stored in the project, so changing them in beam.json also changes the
    // expected file.
    const ResultTable table = build(ResultTableKind::Reactions, results.load_cases.begin()->second,
                                    project->model, project->display_units);
    // Binary mode keeps the line endings as stored, so the comparison is byte for byte. If the
    // file cannot be opened, the expected text stays empty and the comparison fails on the header
    // line.
    std::ifstream file(data / "beam_reactions_by_support_descending.tsv", std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(to_tsv(table, 0, SortDirection::Descending), expected);
}

}  // namespace result_tables_test
}  // namespace qv::result_tables
