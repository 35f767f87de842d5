/*
 * Builds whole reports in memory, unzips them and looks for the expected parts and texts. beam()
 * supplies a loaded model, analysis::run turns it into results, build_report packs both into a
 * document, and entries() reads that back as a map from part name to content. The cases cover an
 * empty model, current results, results older than the model, and a build told to stop. A search
 * text set between angle brackets matches the full text of an element, not a piece of a longer
 * one.
 */
#include "report/report.hpp"

#include "analysis/run.hpp"
#include "core/model/model.hpp"
#include "tests/support/model_builder.hpp"

#include <gtest/gtest.h>
#include <zip.h>

#include <map>
#include <string>

namespace qv::report {
namespace report_test {

std::map<std::string, std::string> entries(const std::vector<std::uint8_t>& bytes) {
    zip_error_t error;
    zip_error_init(&error);
    // The zero leaves ownership of the buffer with the caller: libzip reads straight from `bytes`,
    // which must stay alive until the archive is closed.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    std::map<std::string, std::string> out;
    // An archive that cannot be opened gives an empty map, so the part count or a later at() fails
    // the test.
    if (!archive) return out;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st);
        // Sized to the uncompressed length so that one read takes the whole part; a string also
        // holds the zero bytes of binary parts such as the PNG figure.
        std::string content(st.size, '\0');
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        zip_fread(file, content.data(), st.size);
        zip_fclose(file);
        // The name belongs to the archive, so it is copied into the map before zip_close.
        out[st.name] = content;
    }
    zip_close(archive);
    return out;
}

// Fixed in all three directions at node 1 and pulled down with 1 kN at node 2. The load case name
// is looked for in the results heading.
Model beam() {
    Model model = qv::testing::horizontal_beam(5.0);
    Support fixed;
    fixed.ux = fixed.uy = fixed.rz = true;
    model.set_support(NodeId{1}, fixed);
    LoadCase lc;
    lc.id = LoadCaseId{1};
    lc.name = "Dead";
    EXPECT_TRUE(model.add_load_case(lc));
    NodalLoad load;
    load.id = NodalLoadId{1};
    load.load_case_id = LoadCaseId{1};
    load.node_id = NodeId{2};
    load.fy = -1000.0;
    EXPECT_TRUE(model.add_nodal_load(load));
    return model;
}

// A title of blanks counts as no title, and the replacement must reach the document, the core
// properties and the footer alike. An empty author drops its label altogether.
TEST(Report, EmptyModelGivesACompleteReport) {
    const Model model;
    const analysis::AnalysisResults none;
    const auto bytes =
        build_report({model, DisplayUnits{}, none, {}}, ReportOptions{"   ", "", "", false, false});
    ASSERT_TRUE(bytes) << bytes.error().display();
    const auto parts = entries(*bytes);
    EXPECT_EQ(parts.size(), 9u);  // figures off: no media
    const std::string& document = parts.at("word/document.xml");
    EXPECT_NE(document.find(">Untitled project<"), std::string::npos);
    EXPECT_NE(document.find(">none<"), std::string::npos);
    EXPECT_EQ(document.find(">Author<"), std::string::npos);
    EXPECT_EQ(document.find("<!--toc-->"), std::string::npos);
    EXPECT_NE(parts.at("docProps/core.xml").find("<dc:title>Untitled project</dc:title>"), std::string::npos);
    EXPECT_NE(parts.at("word/footer1.xml").find("Untitled project"), std::string::npos);
}

TEST(Report, CurrentResultsAreReportedWithFigures) {
    const Model model = beam();
    const LoadCaseId cases[] = {LoadCaseId{1}};
    auto results = analysis::run(model, cases, {});
    ASSERT_TRUE(results) << results.error().display();
    const auto bytes = build_report({model, DisplayUnits{}, *results, {}},
                                    ReportOptions{"Cantilever", "", "A. Engineer", true, true});
    ASSERT_TRUE(bytes) << bytes.error().display();
    const auto parts = entries(*bytes);
    const std::string& document = parts.at("word/document.xml");
    EXPECT_NE(document.find(">1 load cases and 0 load combinations<"), std::string::npos);
    // The quotes round the load case name are expected in their escaped XML form.
    EXPECT_NE(document.find(">Results: Load case 1 &quot;Dead&quot;<"), std::string::npos);
    EXPECT_NE(document.find(">Key results<"), std::string::npos);
    // The figure is stored twice under one number, as PNG and as SVG.
    EXPECT_TRUE(parts.contains("word/media/figure1.png"));
    EXPECT_TRUE(parts.contains("word/media/figure1.svg"));
    EXPECT_NE(document.find(">Author<"), std::string::npos);

    // The same report twice gives the same bytes.
    EXPECT_EQ(*bytes, *build_report({model, DisplayUnits{}, *results, {}},
                                    ReportOptions{"Cantilever", "", "A. Engineer", true, true}));
}

TEST(Report, ProgressIsToldAndCanStopTheBuild) {
    const Model model = beam();
    const LoadCaseId cases[] = {LoadCaseId{1}};
    auto results = analysis::run(model, cases, {});
    ASSERT_TRUE(results) << results.error().display();
    const ReportInput input{model, DisplayUnits{}, *results, {}};
    const ReportOptions options{"Cantilever", "", "", true, false};
    std::vector<double> told;
    const auto bytes = build_report(input, options, [&told](double fraction) {
        told.push_back(fraction);
        return true;
    });
    ASSERT_TRUE(bytes) << bytes.error().display();
    // Told as it goes, never back, ending done; the bytes are those built without a listener.
    ASSERT_GE(told.size(), 5u);
    for (std::size_t i = 1; i < told.size(); ++i) EXPECT_GE(told[i], told[i - 1]);
    EXPECT_DOUBLE_EQ(told.back(), 1.0);
    EXPECT_EQ(*bytes, *build_report(input, options));

    // Asked to stop at each point in turn, the build ends there as stopped.
    for (std::size_t stop = 0; stop < told.size(); ++stop) {
        // The listener says yes `stop` times and then no: with stop = 2 the third call ends the
        // build and calls is 3. The loop reaches the last point too, so a stop answered at
        // fraction 1.0 still gives Cancelled, not a finished report.
        std::size_t calls = 0;
        const auto stopped = build_report(input, options, [&calls, stop](double) { return calls++ < stop; });
        ASSERT_FALSE(stopped) << stop;
        EXPECT_EQ(stopped.error().kind, ReportError::Kind::Cancelled) << stop;
        EXPECT_EQ(calls, stop + 1) << "asked again after the answer to stop";
    }
}

TEST(Report, StaleResultsAreLeftOut) {
    Model model = beam();
    const LoadCaseId cases[] = {LoadCaseId{1}};
    auto results = analysis::run(model, cases, {});
    ASSERT_TRUE(results);
    // A node added after the run moves the model on to a new revision; the old results are still
    // passed in, and build_report has to leave them out by itself.
    Node extra;
    extra.id = NodeId{9};
    ASSERT_TRUE(model.add_node(extra));
    const auto bytes = build_report({model, DisplayUnits{}, *results, {}},
                                    ReportOptions{"Cantilever", "", "", false, false});
    ASSERT_TRUE(bytes);
    const auto parts = entries(*bytes);
    const std::string& document = parts.at("word/document.xml");
    EXPECT_NE(document.find(">none<"), std::string::npos);
    // Left open at the end so that the heading of any load case would be found.
    EXPECT_EQ(document.find(">Results: "), std::string::npos);
    EXPECT_EQ(document.find(">Key results<"), std::string::npos);
    EXPECT_EQ(parts.size(), 9u);
}

}  // namespace report_test
}  // namespace qv::report
