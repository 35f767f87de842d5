// The Export SVG and Export report windows' state, drawing options and exports, with a fake file
// dialog and a fake Solve.

#include "gui/app/exports.hpp"
#include "gui/app/document_actions.hpp"

#include "app_fixture.hpp"
#include "gui/i18n/language_guard.hpp"
#include "report/buckling_svg.hpp"
#include "report/structure_svg.hpp"
#include "support/model_builder.hpp"
#include "support/portal_frame.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <fstream>
#include <set>
#include <sstream>

namespace qv::gui {
namespace exports_test {

using exports::ExportStep;

class QueueDialogs final : public FileDialogs {
public:
    // Opening a file is not part of these tests, so this request is answered as cancelled and
    // leaves no record.
    std::optional<std::filesystem::path> pick_open(const FileFilter&) override { return std::nullopt; }
    std::optional<std::filesystem::path> pick_save(const FileFilter& filter,
                                                   const std::string& name) override {
        // The request is recorded before the answer is looked up, so a cancelled dialog still
        // shows up in `filters` and `names`.
        filters.push_back(filter);
        names.push_back(name);
        if (answers.empty()) return std::nullopt;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // Consumed front to back, one per save request. An answer left over from one step would be
    // handed to the next, so a test queues just what the next export will ask for.
    std::deque<std::optional<std::filesystem::path>> answers;
    // Grows in step with `names`: the same index in both belongs to the same request, and their
    // size tells how often the dialog was opened.
    std::vector<FileFilter> filters;
    std::vector<std::string> names;
};

// Returns the whole file as raw bytes, so that drawings and zipped reports can be compared
// exactly. A file that cannot be opened gives an empty string, which is why tests that expect a
// file compare content or check its size.
std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A cantilever with one load case "Dead" (id 1) and a combination (id 1) of it.
Model cantilever() {
    qv::testing::ModelBuilder b;
    b.material(qv::testing::steel(1))
        .section(qv::testing::rectangle(1, 0.2, 0.3))
        .node(1, 0, 0)
        .node(2, 4, 0)
        .member(1, 1, 2)
        .fixed(1)
        .load_case(1)
        .nodal_load(1, 1, 2)
        .combination(1, "ULS", {{LoadCaseId{1}, 1.35}});
    return b.model;
}

class Exports : public testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The assignment replaces the whole state, services included, so the fake dialog has to be
        // installed after it.
        state = AppState::create(options());
        state.services.dialogs = &dialogs;
    }
    // Installs the model as a new document through the same call the application uses, instead of
    // writing into the current project. The default name holds ':' and '/' on purpose: neither may
    // reach a proposed file name, while the drawing's title keeps both.
    void use_model(Model model, std::string name = "Hall: 2/3") {
        Project project(std::move(name));
        project.model = std::move(model);
        document_actions::replace_project(state, Document(std::move(project)));
    }
    std::vector<std::string> log() const { return testing::texts(state.messages); }

    // Declared before `state`, which holds a pointer to it, so it is destroyed after the state.
    QueueDialogs dialogs;
    AppState state;
};

// Loads, deformed shape and diagram are set in the view first and must carry over to the window.
// Page size, labels, reactions and theme are not touched here, so those checks pin the values the
// window starts with.
TEST_F(Exports, TheSvgWindowOpensWithTheViewsChoices) {
    state.view.show_loads = false;
    state.view.results_view.show_deformed = false;
    state.view.results_view.diagram_kind = DiagramKind::M;
    const SvgExportDialog dialog = exports::open_svg_dialog(state);
    EXPECT_EQ(dialog.page_width, 1200.0);
    EXPECT_EQ(dialog.page_height, 850.0);
    EXPECT_EQ(dialog.diagram, svg::DiagramKind::BendingMoment);
    EXPECT_TRUE(dialog.labels);
    EXPECT_FALSE(dialog.loads);
    EXPECT_FALSE(dialog.deformed);
    EXPECT_TRUE(dialog.reactions);
    EXPECT_EQ(dialog.theme, ExportTheme::Color);
}

// Calls the conversion directly with hand-made inputs, so no model or analysis is needed and each
// option can be traced to the argument it comes from.
TEST_F(Exports, DrawingOptionsFollowTheWindowAndTheResultsView) {
    // Deformed shape and reactions are not set below, so the later checks that both are on rest on
    // the defaults of this struct.
    SvgExportDialog dialog;
    dialog.page_width = 800;
    dialog.page_height = 600;
    dialog.diagram = svg::DiagramKind::ShearForce;
    dialog.theme = ExportTheme::Print;
    dialog.labels = false;
    ResultsViewSettings view;
    view.manual_deformation_scale = 25.0;
    view.diagram_size = 0.05;
    const exports::DrawingSource source{"Load case 1 Dead", LoadCaseId{1}};

    exports::SvgFacts facts;
    // Only this fact is set. It is the switch that lets the deformed shape, the reactions and the
    // diagram through.
    facts.results_available = true;
    svg::DrawingOptions o = exports::drawing_options(dialog, facts, source, view, "Hall");
    EXPECT_EQ(o.loads_case, LoadCaseId{1});
    EXPECT_EQ(o.deformation_scale, 25.0);
    EXPECT_EQ(o.title, "Hall");
    EXPECT_EQ(o.subtitle, "Load case 1 Dead");
    EXPECT_EQ(o.width, 800.0);
    EXPECT_EQ(o.height, 600.0);
    EXPECT_EQ(o.diagram_scale, 0.010000000149011612);  // 0.05 raised to 0.1 in single precision, × 0.1
    EXPECT_TRUE(o.print_theme);
    EXPECT_FALSE(o.labels);
    EXPECT_TRUE(o.deformed);
    EXPECT_TRUE(o.reactions);
    EXPECT_TRUE(o.title_block);
    EXPECT_EQ(o.diagram, svg::DiagramKind::ShearForce);

    // Without results: no deformed shape, reactions or diagram whatever is stored.
    facts.results_available = false;
    // The window still asks for the deformed shape, reactions and a shear diagram; the missing
    // results alone turn them off.
    o = exports::drawing_options(dialog, facts, source, view, "Hall");
    EXPECT_FALSE(o.deformed);
    EXPECT_FALSE(o.reactions);
    EXPECT_EQ(o.diagram, std::nullopt);

    // 2.0 lies above the lower limit of 0.1 and passes unchanged, giving 2.0 × 0.1 = 0.2.
    view.diagram_size = 2.0;
    EXPECT_EQ(exports::drawing_options(dialog, facts, source, view, "Hall").diagram_scale, 2.0 * 0.1);
    // Not-a-number falls back to the lower limit, so the scale equals the one that 0.05 gave above
    // and no invalid number reaches the drawing.
    view.diagram_size = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(exports::drawing_options(dialog, facts, source, view, "Hall").diagram_scale,
              static_cast<double>(0.1f) * 0.1);
}

// The subtitle ends up inside the exported file, so it must not vary with the language of the
// interface.
TEST_F(Exports, SubtitlesAreFixedEnglishAndNameTheSource) {
    const Model model = cantilever();
    // `loads` says whether loads are to be drawn; `expected` pairs the subtitle with the load case
    // whose loads are drawn, if there is one.
    struct Case {
        results::ResultSource source;
        bool loads;
        exports::DrawingSource expected;
    };
    // A load case hands on its id only when loads are drawn, and a combination gives none even
    // then. Id 7 is not in the model: its subtitle is empty, yet the load case id is still passed
    // on. With no source the drawing is called "Geometry".
    const Case cases[] = {
        {results::SourceLoadCase{LoadCaseId{1}}, true, {"Load case 1 Dead", LoadCaseId{1}}},
        {results::SourceLoadCase{LoadCaseId{1}}, false, {"Load case 1 Dead", std::nullopt}},
        {results::SourceCombination{LoadCombinationId{1}}, true, {"Load combination 1 ULS", std::nullopt}},
        {results::SourceLoadCase{LoadCaseId{7}}, true, {"", LoadCaseId{7}}},
        {results::SourceCombination{LoadCombinationId{7}}, true, {"", std::nullopt}},
        {results::SourceNone{}, true, {"Geometry", std::nullopt}},
    };
    const qv::test::LanguageGuard language(i18n::Language::De);  // not translated
    for (const Case& c : cases) EXPECT_EQ(exports::drawing_source(model, c.source, c.loads), c.expected);
}

// The facts are a snapshot of the state at the time of the call, so the test takes them again
// after each change.
TEST_F(Exports, FactsOfTheSvgWindow) {
    use_model(cantilever());
    exports::SvgFacts facts = exports::svg_facts(state);
    EXPECT_FALSE(facts.results_available);
    EXPECT_FALSE(facts.buckling_mode);
    EXPECT_FALSE(facts.combination_displayed);

    state.run_analysis();
    EXPECT_TRUE(exports::svg_facts(state).results_available);
    // The earlier run already covers the combination, so showing it needs no second analysis for
    // results to be available.
    state.view.results_view.combination = LoadCombinationId{1};
    facts = exports::svg_facts(state);
    EXPECT_TRUE(facts.combination_displayed);
    EXPECT_TRUE(facts.results_available);

    // An edit makes the results stale.
    testing::edit_model(state);
    EXPECT_FALSE(exports::svg_facts(state).results_available);
}

TEST_F(Exports, ABucklingModeShownIsExportedWithItsNumber) {
    // An upright column of height 3, fixed at its base and pushed down at the top, so that the
    // member is in compression and buckling modes exist.
    qv::testing::ModelBuilder b;
    b.material(qv::testing::steel(1))
        .section(qv::testing::rectangle(1, 0.1, 0.1))
        .node(1, 0, 0)
        .node(2, 0, 3)
        .member(1, 1, 2)
        .fixed(1)
        .load_case(1)
        .nodal_load(1, 1, 2, 0.0, -1e5);
    use_model(b.model, "Column");
    // The buckling run works on the load case selected in the tools, so this has to be set before
    // it.
    state.tools.load_case = LoadCaseId{1};
    state.run_buckling();
    const BucklingDone* done = state.buckling.done();
    ASSERT_NE(done, nullptr);
    // Modes are counted from zero: index 2, used below, is the third mode and needs at least three
    // in the run.
    ASSERT_GE(done->results.modes.size(), 3u);
    state.view.results_view.buckling_mode = 2;
    const exports::SvgFacts facts = exports::svg_facts(state);
    ASSERT_TRUE(facts.buckling_mode);
    EXPECT_EQ(facts.buckling_mode->index, 2u);
    EXPECT_EQ(facts.buckling_mode->alpha, done->results.modes[2].alpha_cr);
    // A buckling mode belongs to the load case it was computed for, so that case is what the
    // drawing names as its source.
    EXPECT_TRUE(std::holds_alternative<results::SourceLoadCase>(exports::drawn_source(state, facts)));

    dialogs.answers.push_back(dir() / "mode");
    ASSERT_EQ(exports::export_svg(state, SvgExportDialog{}, facts), ExportStep::Attempted);
    exports::take_outcome(state);
    const std::string svg = read_file(dir() / "mode.svg");
    // The expected text comes from calling the renderer directly with the same inputs. The test
    // therefore checks that the export passes on the right mode, options and units, and does not
    // depend on the exact look of the drawing.
    EXPECT_EQ(svg, qv::report::render_buckling_mode_svg(
                       state.model(), done->results, 2, state.document.project.display_units,
                       exports::drawing_options(
                           SvgExportDialog{}, facts,
                           exports::drawing_source(state.model(), exports::drawn_source(state, facts), true),
                           state.view.results_view, "Column")));
    // A mode beyond the run's modes is not shown.
    state.view.results_view.buckling_mode = 99;
    // An index past the end gives no mode at all; it is not moved to the last one.
    EXPECT_FALSE(exports::svg_facts(state).buckling_mode);
}

TEST_F(Exports, SvgExportAsksForTheStemAndWritesTheDrawing) {
    use_model(cantilever());
    state.run_analysis();
    const SvgExportDialog dialog = exports::open_svg_dialog(state);
    const exports::SvgFacts facts = exports::svg_facts(state);

    // Cancelled: nothing written, nothing logged, the window stays.
    const std::size_t logged = state.messages.size();
    // No answer has been queued yet, so the dialog acts as cancelled.
    EXPECT_EQ(exports::export_svg(state, dialog, facts), ExportStep::Cancelled);
    EXPECT_EQ(state.messages.size(), logged);
    ASSERT_EQ(dialogs.names.size(), 1u);
    // ':' and '/' each become '_' while the space stays: "Hall: 2/3" gives "Hall_ 2_3", and the
    // extension follows.
    EXPECT_EQ(dialogs.names[0], "Hall_ 2_3.svg");
    EXPECT_EQ(dialogs.filters[0].name, "SVG drawing");
    EXPECT_EQ(dialogs.filters[0].extensions, std::vector<std::string>{"svg"});

    // Picked without an extension: ".svg" is added; the file is the drawing with the result.
    dialogs.answers.push_back(dir() / "out");
    EXPECT_EQ(exports::export_svg(state, dialog, facts), ExportStep::Attempted);
    // The outcome has to be taken before the file and the log are checked: the export runs as a
    // job, and `Attempted` does not tell whether it succeeded.
    exports::take_outcome(state);
    const std::filesystem::path written = dir() / "out.svg";
    const exports::DrawingSource source{"Load case 1 Dead", LoadCaseId{1}};
    // The title is the project's name as typed, "Hall: 2/3", not the form adapted for the file
    // name. No combination is shown, so the source is load case 1 with its loads.
    const std::string expected = qv::report::render_structure_svg(
        state.model(), &state.analysis.done()->results.load_cases.at(LoadCaseId{1}),
        state.document.project.display_units,
        exports::drawing_options(dialog, facts, source, state.view.results_view, "Hall: 2/3"));
    EXPECT_EQ(read_file(written), expected);
    EXPECT_NE(expected.find("<svg"), std::string::npos);
    EXPECT_EQ(log().back(), "Exported " + written.string() + ".");
    EXPECT_FALSE(state.windows.error_text);
}

// The drawing tells the export its progress, which is also where it hears a stop: a stopped
// export writes nothing and says so.
TEST_F(Exports, TheSvgExportTellsItsProgressAndStops) {
    use_model(qv::testing::portal(8, 1), "Portal");
    state.run_analysis();
    SvgExportDialog dialog = exports::open_svg_dialog(state);
    dialog.diagram = svg::DiagramKind::BendingMoment;
    dialogs.answers.push_back(dir() / "whole.svg");
    ASSERT_EQ(exports::export_svg(state, dialog, exports::svg_facts(state)), ExportStep::Attempted);
    // Progress is read after the job has ended, so the value does not depend on timing, and before
    // the outcome is taken, while the job can still be asked.
    state.export_job->wait();
    ASSERT_TRUE(state.export_job->progress());
    EXPECT_GT(*state.export_job->progress(), 0.8);
    exports::take_outcome(state);
    EXPECT_TRUE(std::filesystem::exists(dir() / "whole.svg"));

    dialogs.answers.push_back(dir() / "stopped.svg");
    ASSERT_EQ(exports::export_svg(state, dialog, exports::svg_facts(state)), ExportStep::Attempted);
    // The job was started just above, and the stop is requested before its outcome is taken, so
    // the outcome is that of a stopped export.
    state.export_job->cancel();
    exports::take_outcome(state);
    EXPECT_EQ(log().back(), "Export cancelled: " + (dir() / "stopped.svg").string() + " was not written.");
    EXPECT_FALSE(std::filesystem::exists(dir() / "stopped.svg"));
}

TEST_F(Exports, AnEmptyNameProposesDrawing) {
    // A name made only of spaces counts as empty, so both exports fall back to "drawing" plus
    // their extension.
    use_model(Model{}, "  ");
    exports::export_svg(state, SvgExportDialog{}, exports::svg_facts(state));
    exports::take_outcome(state);
    // Solve is left empty because nothing is queued: the dialog is cancelled before the report
    // would need an analysis.
    exports::export_report(state, ReportExportDialog{}, {});
    exports::take_outcome(state);
    ASSERT_EQ(dialogs.names.size(), 2u);
    EXPECT_EQ(dialogs.names[0], "drawing.svg");
    EXPECT_EQ(dialogs.names[1], "drawing.docx");
    EXPECT_EQ(dialogs.filters[1].name, "Word document");
}

TEST_F(Exports, WriteFailuresReportTheSystemErrorAndOpenTheErrorWindow) {
    use_model(cantilever());
    // Three targets that fail for different reasons: a folder that does not exist, a directory in
    // the place of the file, and a link to a device.
    std::filesystem::create_directory(dir() / "folder.svg");
    std::filesystem::create_symlink("/dev/full", dir() / "full.svg");
    struct Case {
        std::filesystem::path path;
        const char* error;
    };
    const Case cases[] = {
        {dir() / "missing" / "x.svg", "No such file or directory"},
        {dir() / "folder.svg", "Is a directory"},
        {dir() / "full.svg", "not a regular file (a device)"},  // only regular files are replaced
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that the check below cannot be met by the previous case's
        // text.
        state.windows.error_text.reset();
        dialogs.answers.push_back(c.path);
        EXPECT_EQ(exports::export_svg(state, SvgExportDialog{}, exports::svg_facts(state)),
                  ExportStep::Attempted);
        exports::take_outcome(state);
        const std::string text = "Could not write " + c.path.string() + ": " + c.error;
        EXPECT_EQ(log().back(), text);
        EXPECT_EQ(state.messages.entries().back().severity, Severity::Error);
        EXPECT_EQ(state.windows.error_text, text);
    }
    EXPECT_TRUE(std::filesystem::exists(dir() / "full.svg"));  // a device is never removed
    // The export does not create a missing parent folder.
    EXPECT_FALSE(std::filesystem::exists(dir() / "missing"));
}

// Both exports over an existing file on a full disk (the writer's calls injected): the old file
// stays byte for byte, nothing else is left, and the message says the file was kept.
TEST_F(Exports, AFullDiskKeepsTheExistingFileAndSaysSo) {
    use_model(cantilever());
    // Replaces the write call with one that fails as a full disk does: it returns -1 with `errno`
    // set to ENOSPC. The second call is left empty.
    const io::WriteCalls full_disk{[](int, const char*, std::size_t) -> ssize_t {
                                       errno = ENOSPC;
                                       return -1;
                                   },
                                   {}};
    // The services keep only a pointer, so `full_disk` must outlive the exports that use it; each
    // one is finished inside the loop.
    state.services.write_calls = &full_disk;
    for (const char* name : {"old.svg", "old.docx"}) {
        const std::filesystem::path path = dir() / name;
        write(name, "the old export");
        state.windows.error_text.reset();
        dialogs.answers.push_back(path);
        if (path.extension() == ".svg")
            exports::export_svg(state, SvgExportDialog{}, exports::svg_facts(state));
        else
            exports::export_report(state, ReportExportDialog{}, exports::solve_with_app);
        exports::take_outcome(state);
        const std::string text = "Could not write " + path.string() +
                                 ": No space left on device. The existing file was left unchanged.";
        EXPECT_EQ(log().back(), text);
        EXPECT_EQ(state.windows.error_text, text);
        EXPECT_EQ(read_file(path), "the old export");
    }
    std::set<std::string> names;
    // Lists what is left in the folder, so that a temporary file would be found whatever its stem.
    for (const auto& e : std::filesystem::directory_iterator(dir())) names.insert(e.path().filename());
    EXPECT_EQ(names.count("old.svg") + names.count("old.docx"), 2u);
    for (const auto& name : names) EXPECT_FALSE(name.ends_with(".tmp")) << name;
}

// The temporary file cannot be created (as on a read-only mount): nothing was touched, so a file at
// the path is as it was, which the message says; without a file it claims none.
TEST_F(Exports, ATemporaryThatCannotBeCreatedKeepsTheExistingFileAndSaysSo) {
    use_model(cantilever());
    for (const bool existing : {true, false}) {
        SCOPED_TRACE(existing);
        const std::filesystem::path path = dir() / (existing ? "old.svg" : "new.svg");
        if (existing) write(path.filename().string(), "the old export");
        state.windows.error_text.reset();
        dialogs.answers.push_back(path);
        {
            // In force only within this block. The export must finish under it, hence the outcome
            // is taken inside, and it must be gone before `read_file` has to open the old file.
            const testing::NoNewFiles no_new_files;
            ASSERT_EQ(exports::export_svg(state, SvgExportDialog{}, exports::svg_facts(state)),
                      ExportStep::Attempted);
            exports::take_outcome(state);
        }
        const std::string text = "Could not write " + path.string() + ": Too many open files" +
                                 (existing ? ". The existing file was left unchanged." : "");
        EXPECT_EQ(log().back(), text);
        EXPECT_EQ(state.windows.error_text, text);
        if (existing) {
            EXPECT_EQ(read_file(path), "the old export");
        }
        // The path exists afterwards exactly when it did before: the failed export neither removes
        // the old file nor leaves a new one.
        EXPECT_EQ(std::filesystem::exists(path), existing);
    }
}

// However long the project's name, Save as and both exports propose a file name the file system
// takes, with the extension, so the file dialog always opens.
TEST_F(Exports, AMegabyteProjectNameProposesAFileNameOf255Bytes) {
    // 1 << 20 is 1,048,576 bytes, far over the 255 a file name may have. The three requests below
    // are cancelled, since only the proposed names matter.
    use_model(cantilever(), std::string(1 << 20, 'n'));
    exports::export_svg(state, SvgExportDialog{}, exports::svg_facts(state));
    exports::export_report(state, ReportExportDialog{}, {});
    document_actions::save_project_as(state, 1.0);
    ASSERT_EQ(dialogs.names.size(), 3u);
    const char* extensions[] = {".svg", ".docx", ".json"};
    for (std::size_t i = 0; i < 3; ++i) {
        // The extension is kept whole and the stem gives way: 255 - 4 = 251 letters before ".svg",
        // and 255 - 5 = 250 before ".docx" and ".json".
        EXPECT_EQ(dialogs.names[i], std::string(255 - std::strlen(extensions[i]), 'n') + extensions[i]);
        EXPECT_EQ(dialogs.names[i].size(), 255u);
    }
}

// The file dialog asked about the name it was given; a file that only the added extension meets
// is asked about: nothing is written until Replace, and a name given whole or meeting no file is
// not asked about.
TEST_F(Exports, AFileTheAddedExtensionMeetsIsAskedAboutFirst) {
    use_model(cantilever());
    state.run_analysis();
    for (const char* extension : {"svg", "docx"}) {
        SCOPED_TRACE(extension);
        const bool svg = std::string_view(extension) == "svg";
        // One step of the export under test. It takes the facts afresh at each call, since an open
        // question changes them.
        const auto run = [&] {
            return svg ? exports::export_svg(state, SvgExportDialog{}, exports::svg_facts(state))
                       : exports::export_report(state, ReportExportDialog{}, exports::solve_with_app);
        };
        const std::filesystem::path path = dir() / (std::string("out.") + extension);
        write(path.filename().string(), "precious");

        // The answer lacks the extension, so the export arrives at "out.svg" or "out.docx", the
        // file just written. The dialog only saw "out" and could not have asked about it.
        dialogs.answers.push_back(dir() / "out");
        EXPECT_EQ(run(), ExportStep::Asked);
        ASSERT_TRUE(state.windows.export_question);
        EXPECT_EQ(state.windows.export_question->kind, svg ? ExportKind::Svg : ExportKind::Report);
        EXPECT_EQ(state.windows.export_question->path, path);
        EXPECT_FALSE(state.export_job);
        // An open question already counts as an export in progress, although no job exists yet.
        EXPECT_TRUE(svg ? exports::svg_facts(state).exporting : exports::report_facts(state).exporting);

        // Unanswered: no export starts and the dialog is not asked again.
        const std::size_t asked = dialogs.names.size();
        // While the question is open, a further call returns at once without going to the dialog,
        // which the unchanged count of recorded names proves.
        EXPECT_EQ(run(), ExportStep::Cancelled);
        EXPECT_EQ(dialogs.names.size(), asked);
        EXPECT_EQ(read_file(path), "precious");

        // Stands for the user pressing Replace. The next call goes on with the path stored in the
        // question; no dialog answer is queued, so asking again would end as cancelled.
        state.windows.export_question->replace = true;
        EXPECT_EQ(run(), ExportStep::Attempted);
        EXPECT_FALSE(state.windows.export_question);
        exports::take_outcome(state);
        EXPECT_EQ(log().back(), "Exported " + path.string() + ".");
        EXPECT_NE(read_file(path), "precious");

        // The dialog's own name, and a name meeting no file: written at once.
        for (const std::filesystem::path& answer : {path, dir() / (std::string("new-") + extension)}) {
            dialogs.answers.push_back(answer);
            EXPECT_EQ(run(), ExportStep::Attempted) << answer;
            EXPECT_FALSE(state.windows.export_question);
            exports::take_outcome(state);
        }
        // "new-svg" has no extension of its own, so it is completed to "new-svg.svg", and likewise
        // for the report.
        EXPECT_TRUE(std::filesystem::exists(dir() / (std::string("new-") + extension + "." + extension)));
    }
}

TEST_F(Exports, ReportWithoutLoadCasesRunsNothing) {
    qv::testing::ModelBuilder b;
    b.material(qv::testing::steel(1))
        .section(qv::testing::rectangle(1, 0.2, 0.3))
        .node(1, 0, 0)
        .node(2, 4, 0)
        .member(1, 1, 2);
    use_model(b.model, "Beam");
    int solves = 0;
    dialogs.answers.push_back(dir() / "beam.docx");
    // The analysis has never run, yet Solve must not be called: with no load cases there is
    // nothing to solve, and the report is written from the model alone.
    EXPECT_EQ(exports::export_report(state, ReportExportDialog{}, [&](AppState&) { ++solves; }),
              ExportStep::Attempted);
    exports::take_outcome(state);
    EXPECT_EQ(solves, 0);
    EXPECT_EQ(dialogs.names[0], "Beam.docx");
    const std::string bytes = read_file(dir() / "beam.docx");
    ASSERT_GE(bytes.size(), 4u);
    // A .docx file is a zip archive, and those begin with the letters "PK".
    EXPECT_EQ(bytes.substr(0, 2), "PK");
    EXPECT_EQ(log().back(), "Exported " + (dir() / "beam.docx").string() + ".");
}

TEST_F(Exports, StaleResultsRunSolveFirst) {
    use_model(cantilever());
    struct Case {
        bool solve_succeeds;
        bool written;
    };
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        // Puts the analysis back to not run, so that each case starts without current results.
        state.analysis = AnalysisNotRun{};
        // Shows who touches the error window: a failed Solve replaces this text, a successful
        // export leaves it alone.
        state.windows.error_text = "an earlier error";
        const std::filesystem::path path = dir() / (c.written ? "ok.docx" : "failed.docx");
        dialogs.answers.push_back(path);
        int solves = 0;
        const auto solve = [&](AppState& s) {
            ++solves;
            // A failing Solve is played by doing nothing. The export judges by the state of the
            // analysis afterwards, not by a returned value.
            if (c.solve_succeeds) s.run_analysis();
        };
        const std::size_t logged = state.messages.size();
        EXPECT_EQ(exports::export_report(state, ReportExportDialog{}, solve), ExportStep::Attempted);
        exports::take_outcome(state);
        EXPECT_EQ(solves, 1);
        EXPECT_EQ(std::filesystem::exists(path), c.written);
        if (c.written) {
            EXPECT_EQ(state.windows.error_text, "an earlier error");
            EXPECT_EQ(log().back(), "Exported " + path.string() + ".");
        } else {
            EXPECT_EQ(state.windows.error_text,
                      "The analysis failed, so no report was written. See Messages and Diagnostics.");
            // The export itself logs nothing when Solve fails; the reason appears only in the
            // error window.
            EXPECT_EQ(state.messages.size(), logged);
        }
    }
    // Current results: no Solve.
    int solves = 0;
    // The last case of the loop left current results behind, so this report can use them as they
    // are.
    dialogs.answers.push_back(dir() / "again.docx");
    exports::export_report(state, ReportExportDialog{}, [&](AppState&) { ++solves; });
    exports::take_outcome(state);
    EXPECT_EQ(solves, 0);
    EXPECT_TRUE(std::filesystem::exists(dir() / "again.docx"));
}

TEST_F(Exports, ReportCancelAndWriteFailure) {
    use_model(cantilever());
    state.run_analysis();
    // The results are current, so the empty Solve is not needed in this test, neither here nor for
    // the failing write below.
    EXPECT_EQ(exports::export_report(state, ReportExportDialog{}, {}), ExportStep::Cancelled);
    dialogs.answers.push_back(dir() / "no" / "r.docx");
    EXPECT_EQ(exports::export_report(state, ReportExportDialog{}, {}), ExportStep::Attempted);
    exports::take_outcome(state);
    EXPECT_EQ(state.windows.error_text,
              "Could not write " + (dir() / "no" / "r.docx").string() + ": No such file or directory");
}

TEST_F(Exports, ReportFacts) {
    use_model(cantilever());
    EXPECT_FALSE(exports::report_facts(state).results_current);
    state.run_analysis();
    EXPECT_TRUE(exports::report_facts(state).results_current);
    // A static analysis alone does not make buckling available; that takes its own run.
    EXPECT_FALSE(exports::report_facts(state).buckling_available);
    state.tools.load_case = LoadCaseId{1};
    state.run_buckling();
    // The cantilever's load is transverse: buckling finds no compression, which is still a result.
    if (state.buckling.done()) {
        EXPECT_TRUE(exports::report_facts(state).buckling_available);
    }
    // A single edit outdates both kinds of result, so a report cannot mix old figures with the
    // changed model.
    testing::edit_model(state);
    EXPECT_FALSE(exports::report_facts(state).results_current);
    EXPECT_FALSE(exports::report_facts(state).buckling_available);
}

}  // namespace exports_test
}  // namespace qv::gui
