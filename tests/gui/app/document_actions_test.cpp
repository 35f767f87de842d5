/*
 * Exercises opening, saving, recovering and replacing project documents through the document
 * actions, mostly with real files in a test directory. A queue of prepared answers stands in for
 * the file dialogs, and a fake window counts the requests to close. Saving follows one path:
 * without a document path a dialog asks for one, a conflict with a file on disk leaves a save
 * question in the state, and answer_save_question then finishes or drops the save. Actions waiting
 * for a save, such as Quit, run only once the file is written. The last tests cover the state that
 * belongs to a document, including solver replies that arrive after the document was replaced.
 */
#include "gui/app/document_actions.hpp"

#include "analysis/run.hpp"
#include "core/validation/validate.hpp"
#include "gui/app/app_fixture.hpp"
#include "gui/app/frame.hpp"
#include "gui/app/open_save_dialogs.hpp"
#include "gui/platform/services.hpp"
#include "io/file_stamp.hpp"
#include "io/project_file.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <functional>
#include <latch>
#include <map>
#include <mutex>
#include <sstream>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qv::gui {
namespace document_actions_test {

using ::testing::ElementsAre;
using testing::FakeWindow;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using testing::texts;

// Answers from a queue (none: cancelled) and records what was asked.
class QueuedDialogs final : public FileDialogs {
public:
    // One question put to the user. For an open dialog no name is proposed.
    struct Request {
        bool save = false;
        FileFilter filter;
        std::string default_name;
    };
    std::optional<std::filesystem::path> pick_open(const FileFilter& filter) override {
        requests.push_back({false, filter, {}});
        return next();
    }
    std::optional<std::filesystem::path> pick_save(const FileFilter& filter,
                                                   const std::string& default_name) override {
        requests.push_back({true, filter, default_name});
        return next();
    }
    // Open and save dialogs take their answers from the same queue, front first, so a test has to
    // push them in the order in which the dialogs will appear.
    std::deque<std::optional<std::filesystem::path>> answers;
    std::vector<Request> requests;

private:
    // Each answer is used once. A second dialog without a second answer counts as cancelled, as
    // does a queued nullopt.
    std::optional<std::filesystem::path> next() {
        if (answers.empty()) return std::nullopt;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

class DocumentActions : public testing::AppTest {
protected:
    // The state keeps a pointer to the fixture's dialogs, so it must not outlive the fixture; the
    // tests hold it as a local variable. The 4242 is the process number of this run, which also
    // appears in the name of its own untitled recovery copy.
    AppState make() {
        StartOptions o = options();
        o.services = DocumentServices{&dialogs, dir() / "tmp", 4242};
        // The directory must exist before the state is created, because recovery copies in it are
        // looked up at that moment.
        std::filesystem::create_directories(dir() / "tmp");
        return AppState::create(o);
    }
    QueuedDialogs dialogs;
    FakeWindow window;
};

TEST(FileDialogRules, TheExtensionIsAppendedOnlyWithoutOne) {
    // The rule follows std::filesystem: a final dot counts as an extension, a leading dot does
    // not, and a dot in a directory name is ignored. So "model." stays as it is, while ".model"
    // becomes ".model.json".
    const struct {
        const char* chosen;
        const char* written;
    } cases[] = {
        {"/d/model", "/d/model.json"},   {"/d/model.bak", "/d/model.bak"},  {"/d/model.", "/d/model."},
        {"/d/.model", "/d/.model.json"}, {"/d.x/model", "/d.x/model.json"}, {"/d/a.b.c", "/d/a.b.c"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(with_default_extension(c.chosen, "json"), std::filesystem::path(c.written)) << c.chosen;
}

TEST(FileDialogRules, TheProposedSaveNameStaysAFileName) {
    // Both kinds of slash become underscores, so a project name cannot lead the dialog into
    // another directory. Outer spaces are cut, a blank name falls back to Untitled, and letters
    // outside ASCII are kept.
    const struct {
        const char* name;
        const char* proposed;
    } cases[] = {
        {"Hall", "Hall.json"},
        {"  Hall  ", "Hall.json"},
        {"../../etc/passwd", ".._.._etc_passwd.json"},
        {"a/b\\c", "a_b_c.json"},
        {"", "Untitled.json"},
        {"   ", "Untitled.json"},
        {"Hala Łódź", "Hala Łódź.json"},
    };
    for (const auto& c : cases) EXPECT_EQ(document_actions::default_save_name(c.name), c.proposed) << c.name;
}

TEST(FileDialogRules, WithoutADialogServiceEveryDialogIsCancelled) {
    // A null service gives the same result as a user who cancels, so callers need no separate case
    // for it.
    EXPECT_FALSE(open_file_dialog(nullptr, "Quillvane project", "json"));
    EXPECT_FALSE(save_file_dialog(nullptr, "Quillvane project", "json", "a.json"));
}

TEST_F(DocumentActions, SaveAsAsksWithOneFilterAndTheDefaultNameAndAppendsTheExtension) {
    AppState state = make();
    state.document.project.name = "Hall";
    // The edit adds one node. That makes the document dirty and gives the file something to be
    // recognised by when it is read back below.
    testing::edit_model(state);
    dialogs.answers.push_back(dir() / "model");
    EXPECT_TRUE(document_actions::save_project(state, 3.0));  // no path: Save as
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_TRUE(dialogs.requests[0].save);
    EXPECT_EQ(dialogs.requests[0].filter.name, "Quillvane project");
    EXPECT_THAT(dialogs.requests[0].filter.extensions, ElementsAre("json"));
    EXPECT_EQ(dialogs.requests[0].default_name, "Hall.json");
    const auto written = dir() / "model.json";
    EXPECT_EQ(state.document.path, written);
    EXPECT_FALSE(state.is_dirty());
    EXPECT_EQ(state.title(), "Hall (model.json) — Quillvane");
    EXPECT_EQ(texts(state.messages).back(), "Saved " + written.string() + ".");
    // Reading the file back shows that the model itself was written, beyond the path and the
    // message.
    auto loaded = io::load_project(written);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->model.nodes().size(), 1u);
}

TEST_F(DocumentActions, ACancelledSaveAsIsNoErrorAndChangesNothing) {
    AppState state = make();
    testing::edit_model(state);
    const std::size_t logged = state.messages.size();
    // No answer is queued, so the dialog returns nothing. The false result only says that no file
    // was written; it is no error, so neither the log nor the error text changes.
    EXPECT_FALSE(document_actions::save_project_as(state, 1.0));
    EXPECT_EQ(state.messages.size(), logged);
    EXPECT_TRUE(state.is_dirty());
    EXPECT_FALSE(state.windows.error_text);
    EXPECT_FALSE(state.document.path);
}

TEST_F(DocumentActions, SaveWithAPathWritesAtOnceAlsoWhenNothingChanged) {
    const auto path = frame_project();
    AppState state = make();
    document_actions::open_project_path(state, path);
    // Taken between opening and saving: the inode is compared after the save to see that the file
    // was replaced and not written in place.
    const io::FileStamp opened = io::stamp_at(path).value();
    EXPECT_TRUE(document_actions::save_project(state, 1.0));
    EXPECT_TRUE(dialogs.requests.empty());
    EXPECT_NE(io::stamp_at(path).value().inode, opened.inode);  // a new file took the old one's place
    EXPECT_EQ(texts(state.messages).back(), "Saved " + path.string() + ".");
    // The document's own save is no change on disk: the next save writes at once too.
    EXPECT_TRUE(document_actions::save_project(state, 2.0));
    EXPECT_FALSE(state.windows.save_question);
}

// Ctrl+S onto a file that another program changed, replaced or deleted since the document read
// or wrote it asks first and writes nothing without an answer; each answer does what it says.
TEST_F(DocumentActions, AFileChangedOnDiskIsNeverOverwrittenWithoutAnAnswer) {
    using Kind = SaveQuestion::Kind;
    using document_actions::SaveAnswer;
    // The change is made to the file behind the document's back, between opening and saving. The
    // kind is the question that the save must then ask.
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> change;
        Kind kind;
    };
    const Case cases[] = {
        {"appended", [](const std::filesystem::path& p) { std::ofstream(p, std::ios::app) << "\n"; },
         Kind::Changed},
        {"replaced",
         [](const std::filesystem::path& p) {
             const auto other = p.parent_path() / "other.json";
             // A second file is written and renamed over the project, so the path leads to another
             // file with other contents.
             std::ofstream(other) << "{\"theirs\": true}\n";
             std::filesystem::rename(other, p);
         },
         Kind::Changed},
        {"deleted", [](const std::filesystem::path& p) { std::filesystem::remove(p); }, Kind::Missing},
    };
    for (const Case& c : cases) {
        // Each kind of change is combined with each answer, nine runs in all, and every run has a
        // fresh project file and a fresh state.
        for (const SaveAnswer answer : {SaveAnswer::Cancel, SaveAnswer::Write, SaveAnswer::SaveAs}) {
            SCOPED_TRACE(std::string(c.what) + " " + std::to_string(static_cast<int>(answer)));
            const auto path = frame_project();
            AppState state = make();
            document_actions::open_project_path(state, path);
            testing::edit_model(state);
            c.change(path);
            // A deleted file has no bytes to compare. Remembering whether it existed lets the same
            // checks serve all three changes: a missing file must stay missing until the user
            // decides.
            const bool existed = std::filesystem::exists(path);
            const std::string before = existed ? qv::gui::testing::read_text(path) : std::string();
            const std::size_t logged = state.messages.size();
            // False here means that the save is waiting for an answer. Nothing has been written or
            // logged at this point.
            EXPECT_FALSE(document_actions::save_project(state, 1.0));
            ASSERT_TRUE(state.windows.save_question);
            EXPECT_EQ(state.windows.save_question->kind, c.kind);
            EXPECT_EQ(state.windows.save_question->path, path);
            EXPECT_TRUE(state.blocking_window_open());
            EXPECT_EQ(state.messages.size(), logged);
            EXPECT_EQ(std::filesystem::exists(path), existed);
            EXPECT_EQ(existed ? qv::gui::testing::read_text(path) : std::string(), before);

            // Queued for every answer, although only Save as opens a dialog. The unused ones are
            // cleared at the end of the run.
            dialogs.answers.push_back(dir() / "elsewhere.json");
            FakeWindow answering;
            document_actions::answer_save_question(state, answer, answering, 2.0);
            EXPECT_FALSE(state.windows.save_question);
            const bool saved_here = answer == SaveAnswer::Write;
            const bool saved_elsewhere = answer == SaveAnswer::SaveAs;
            // Only Cancel leaves the work unsaved. Writing here and saving elsewhere both clear
            // the dirty mark.
            EXPECT_EQ(state.is_dirty(), !saved_here && !saved_elsewhere);
            if (saved_here) {
                // The frame project has three nodes and the edit added a fourth, so four nodes
                // prove that the file holds the document and not what the other program left.
                EXPECT_EQ(io::load_project(path).value().model.nodes().size(), 4u);
            } else {
                EXPECT_EQ(std::filesystem::exists(path), existed);
                EXPECT_EQ(existed ? qv::gui::testing::read_text(path) : std::string(), before);
            }
            EXPECT_EQ(std::filesystem::exists(dir() / "elsewhere.json"), saved_elsewhere);
            // The next run has to start without this file: the check above expects it to exist
            // only after a Save as.
            std::filesystem::remove(dir() / "elsewhere.json");
            dialogs.answers.clear();
        }
    }
}

// A save through a symbolic link writes the file it names and keeps the link; the link's target
// is what the document compares with, so the next save asks nothing.
TEST_F(DocumentActions, SavingAProjectOpenedThroughALinkKeepsTheLink) {
    std::filesystem::create_directory(dir() / "real");
    const auto real = dir() / "real" / "frame.json";
    std::ofstream(real) << kFrameProject;
    const auto link = dir() / "frame.json";
    // The relative target is resolved from the directory of the link, so it leads to the file in
    // "real" just created.
    std::filesystem::create_symlink("real/frame.json", link);
    AppState state = make();
    document_actions::open_project_path(state, link);
    testing::edit_model(state);
    EXPECT_TRUE(document_actions::save_project(state, 1.0));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(io::load_project(real).value().model.nodes().size(), 4u);
    EXPECT_EQ(state.title(), "Frame (frame.json) — Quillvane");
    // A second round shows that the first save recorded the state of the link's target. Otherwise
    // this save would stop with a question and the fifth node would not reach the file.
    testing::edit_model(state);
    EXPECT_TRUE(document_actions::save_project(state, 2.0));
    EXPECT_EQ(io::load_project(real).value().model.nodes().size(), 5u);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
}

// A file name that the file system takes (here 250 bytes) is also saved: the temporary name
// beside it is shortened to fit.
TEST_F(DocumentActions, ALongFileNameOpensAndSaves) {
    // 245 letters and 5 for the extension make 250 bytes. With the usual limit of 255 bytes for a
    // name, only 5 remain for whatever a temporary name adds.
    const std::string name = std::string(245, 'n') + ".json";
    const auto path = write(name, kFrameProject);
    AppState state = make();
    document_actions::open_project_path(state, path);
    testing::edit_model(state);
    EXPECT_TRUE(document_actions::save_project(state, 1.0)) << texts(state.messages).back();
    EXPECT_EQ(io::load_project(path).value().model.nodes().size(), 4u);
    EXPECT_FALSE(state.is_dirty());
}

// Save As with a name without extension: ".json" is added, and a file of that final name, about
// which the dialog could not have asked, is replaced only after the program's own question.
TEST_F(DocumentActions, SaveAsAsksBeforeTheAddedExtensionMeetsAFile) {
    using document_actions::SaveAnswer;
    // The content is no project, so any write to the file by the document shows up as a
    // difference.
    const auto other = write("other.json", "precious");
    AppState state = make();
    testing::edit_model(state);
    // The dialog returns a name that is free as typed. Only adding the extension makes it meet the
    // existing file.
    dialogs.answers.push_back(dir() / "other");
    EXPECT_FALSE(document_actions::save_project_as(state, 1.0));
    ASSERT_TRUE(state.windows.save_question);
    EXPECT_EQ(state.windows.save_question->kind, SaveQuestion::Kind::Exists);
    EXPECT_EQ(state.windows.save_question->path, other);
    EXPECT_EQ(qv::gui::testing::read_text(other), "precious");
    // Cancel drops the question and the save together: the file keeps its bytes and the document
    // stays dirty.
    document_actions::answer_save_question(state, SaveAnswer::Cancel, window, 2.0);
    EXPECT_EQ(qv::gui::testing::read_text(other), "precious");
    EXPECT_TRUE(state.is_dirty());

    // The name as chosen, when it has an extension, was the dialog's to ask about.
    write("taken.bak", "old");
    // This file exists too, but the chosen name is used unchanged, so no second question is asked
    // and it is replaced directly.
    dialogs.answers.push_back(dir() / "taken.bak");
    EXPECT_TRUE(document_actions::save_project_as(state, 3.0));
    EXPECT_FALSE(state.windows.save_question);

    // A Quit waiting for the save runs once Replace has written the file.
    testing::edit_model(state);
    // Without a path, Save has to ask for a name again and so reaches the same conflict while a
    // Quit is waiting.
    state.document.path.reset();
    state.windows.pending_action = PendingAction::Quit;
    dialogs.answers.push_back(dir() / "other");
    FakeWindow quitting;
    apply_unsaved_choice(state, UnsavedChoice::Save, quitting, 4.0);
    ASSERT_TRUE(state.windows.save_question);
    // The window must not be asked to close while the question is open; the work would be lost if
    // the user then cancelled.
    EXPECT_EQ(quitting.close_asks, 0);
    document_actions::answer_save_question(state, SaveAnswer::Write, quitting, 5.0);
    EXPECT_EQ(quitting.close_asks, 1);
    EXPECT_TRUE(state.close_confirmed);
    // The document started empty and was edited twice, so two nodes show that the latest state was
    // written.
    EXPECT_EQ(io::load_project(other).value().model.nodes().size(), 2u);
    EXPECT_EQ(state.document.path, other);
}

// A named pipe or a device as the project is refused at once with a clear message (it would
// block the window or fill the memory); the open document stays.
TEST_F(DocumentActions, SpecialFilesAreRefusedAsProjects) {
    const auto pipe = dir() / "pipe.json";
    // Opening a pipe for reading normally waits until some process writes to it, so the kind of
    // file has to be checked before it is read.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const auto zero = dir() / "zero.json";
    // The link has an ordinary name and leads to a device. It is refused like the device itself,
    // so the check has to follow links.
    std::filesystem::create_symlink("/dev/zero", zero);
    AppState state = make();
    state.document.project.name = "Kept";
    const struct {
        std::filesystem::path path;
        const char* error;
    } cases[] = {
        {pipe, "not a regular file (a named pipe)"},
        {zero, "not a regular file (a device)"},
        {"/dev/zero", "not a regular file (a device)"},
    };
    for (const auto& c : cases) {
        // Cleared so that the text compared below comes from this case and not from the one
        // before.
        state.windows.error_text.reset();
        document_actions::open_project_path(state, c.path);
        // The path appears twice: once from the action that failed and once from the reading error
        // it passes on.
        const std::string text =
            "Could not open " + c.path.string() + ": cannot read " + c.path.string() + ": " + c.error;
        EXPECT_EQ(state.windows.error_text, text);
        EXPECT_EQ(texts(state.messages).back(), text);
        EXPECT_EQ(state.document.project.name, "Kept");
    }
}

// Untitled recovery copies of runs that ended are announced at start-up like the named ones, one
// warning each with the path; nothing is opened. A running process's copy, and this run's, are
// not.
TEST_F(DocumentActions, UntitledCopiesOfEndedRunsAreAnnouncedAtStart) {
    std::filesystem::create_directories(dir() / "tmp");
    std::vector<std::filesystem::path> ended;
    for (int i = 0; i < 2; ++i) {
        // The child ends at once, which yields a process number that was in use and belongs to an
        // ended run. It leaves through _exit, so it runs no destructors or exit handlers of the
        // test program. The parent waits for it, because a child that was not collected keeps its
        // number as a zombie and could still look alive.
        const pid_t child = ::fork();
        if (child == 0) ::_exit(0);
        int status = 0;
        ::waitpid(child, &status, 0);
        ended.push_back(dir() / "tmp" / ("quillvane-untitled-" + std::to_string(child) + ".autosave.json"));
        std::ofstream(ended.back()) << kFrameProject;
    }
    // The warnings are expected in path order. Process numbers in file names sort as text, which
    // need not be the order in which the children ran.
    std::sort(ended.begin(), ended.end());
    // The parent of the test process is still running, so its number stands for another live
    // session whose copy must be left alone.
    const auto running =
        dir() / "tmp" / ("quillvane-untitled-" + std::to_string(::getppid()) + ".autosave.json");
    // Carries the number given to the services in make(), which marks it as the copy of this very
    // run.
    const auto own = dir() / "tmp" / "quillvane-untitled-4242.autosave.json";
    std::ofstream(running) << kFrameProject;
    std::ofstream(own) << kFrameProject;
    // The copies have to be on disk by now: they are looked for while the state is created, and
    // the warnings are already in the log afterwards.
    AppState state = make();
    std::vector<std::string> warnings;
    for (const Message& m : state.messages.entries())
        if (m.severity == Severity::Warning) warnings.push_back(m.text);
    ASSERT_EQ(warnings.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(warnings[i], "A recovery copy from an earlier session exists: " + ended[i].string() +
                                   ". Open it to recover unsaved work; it is never loaded automatically.");
    EXPECT_EQ(state.panels.bottom_tab, BottomTab::Messages);
    EXPECT_EQ(state.document.project.name, "Untitled");
    EXPECT_FALSE(state.is_dirty());
    for (const auto& copy : ended) EXPECT_TRUE(std::filesystem::exists(copy));
}

// An untitled copy opened by the user is recovered as an untitled project: Save asks for a file,
// and the copy goes once the project is written.
TEST_F(DocumentActions, AnOpenedUntitledCopyIsRecoveredAndGoesWhenSaved) {
    std::filesystem::create_directories(dir() / "tmp");
    // The number belongs to neither this run nor a document path. The name alone marks the file as
    // an untitled recovery copy.
    const auto copy = dir() / "tmp" / "quillvane-untitled-999999.autosave.json";
    std::ofstream(copy) << kFrameProject;
    AppState state = make();
    document_actions::open_project_path(state, copy);
    // The copy does not become the document's file. The document is dirty from the start, because
    // the recovered work has not been saved to any project yet.
    EXPECT_FALSE(state.document.path);
    EXPECT_TRUE(state.is_dirty());
    EXPECT_EQ(state.title(), "*Frame — recovered from quillvane-untitled-999999.autosave.json — Quillvane");
    EXPECT_THAT(texts(state.messages),
                ::testing::Contains("Recovered unsaved work from the recovery copy " + copy.string() +
                                    " as an untitled project. Save it to keep the work; "
                                    "the copy is deleted once the project is saved."));
    // A name without extension, so the project goes to kept.json. Only after that write may the
    // copy be deleted, since until then it holds the only saved form of the work.
    dialogs.answers.push_back(dir() / "kept");
    EXPECT_TRUE(document_actions::save_project(state, 1.0));
    EXPECT_EQ(state.document.path, dir() / "kept.json");
    EXPECT_FALSE(std::filesystem::exists(copy));
    EXPECT_EQ(state.title(), "Frame (kept.json) — Quillvane");
}

// A copy beside files of which none or several could be its project is recovered without a
// file: the title names no file, Save asks where the work goes and proposes "{stem}.json", a file
// of the name is replaced only after a question, and every other file keeps its bytes. The work
// reaches the file the user names, and the copy goes.
TEST_F(DocumentActions, ACopyWhoseFileIsNotCertainIsRecoveredWithoutAFile) {
    using document_actions::SaveAnswer;
    // In the first three rows two files beside the copy could be its project, for example p.v2 and
    // p.json for p.autosave.json, or two names that differ only in the case of the extension. In
    // the last row q.json has another stem, so no file fits.
    const struct {
        std::vector<std::string> folder;
        std::string copy;
        std::string proposal;
        std::string typed;                 // the first answer to the save dialog, no extension
        bool asked;                        // the added extension meets a file: the question, then Cancel
        std::optional<std::string> named;  // the second answer
    } cases[] = {
        {{"p.v2", "p.json"}, "p.autosave.json", "p.json", "p", true, "p.v2"},
        {{"beam", "beam.json"}, "beam.autosave.json", "beam.json", "beam", true, "beam.v3"},
        {{"P.JSON", "P.json"}, "P.autosave.json", "P.json", "P", true, "P.JSON"},
        {{"q.json"}, "p.autosave.json", "p.json", "p", false, std::nullopt},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.copy + " beside " + c.folder.front());
        // Each row gets a folder of its own; files left by an earlier row could otherwise be taken
        // for the project of this copy.
        const std::filesystem::path folder = dir() / std::to_string(n++);
        std::filesystem::create_directories(folder);
        // Remembers what was written to each file, so that the files not chosen can be compared at
        // the end.
        std::map<std::string, std::string> bytes;
        for (const std::string& name : c.folder) {
            bytes[name] = "unrelated " + name;
            std::ofstream(folder / name) << bytes[name];
        }
        const std::filesystem::path copy = folder / c.copy;
        Project work = io::load_project_text(kFrameProject).value();
        // The extra node makes four in the copy, which tells the recovered work from the plain
        // frame project.
        Node node;
        node.id = NodeId{9};
        ASSERT_TRUE(work.model.add_node(node));
        ASSERT_TRUE(io::save_project(copy, work));
        AppState state = make();
        dialogs.requests.clear();
        document_actions::open_project_path(state, copy);
        EXPECT_FALSE(state.document.path);
        // No project file was read, so there is no state on disk for a later save to compare with.
        EXPECT_FALSE(state.document.disk_stamp);
        EXPECT_TRUE(state.is_dirty());
        EXPECT_EQ(state.title(), "*Frame — recovered from " + c.copy + " — Quillvane");
        EXPECT_THAT(texts(state.messages),
                    ::testing::Contains("Recovered unsaved work from the recovery copy " + copy.string() +
                                        " as an untitled project. Save it to keep the work; "
                                        "the copy is deleted once the project is saved."));

        dialogs.answers.push_back(folder / c.typed);
        // The save succeeds at once only if the typed name with its added extension is free.
        // Otherwise it stops with a question.
        EXPECT_EQ(document_actions::save_project(state, 1.0), !c.asked);
        ASSERT_EQ(dialogs.requests.size(), 1u);
        EXPECT_EQ(dialogs.requests[0].default_name, c.proposal);
        const std::filesystem::path typed = folder / (c.typed + ".json");
        if (c.asked) {
            ASSERT_TRUE(state.windows.save_question);
            EXPECT_EQ(state.windows.save_question->kind, SaveQuestion::Kind::Exists);
            EXPECT_EQ(state.windows.save_question->path, typed);
            // Cancelling must keep the recovery copy, as the work has still not been written
            // anywhere else.
            document_actions::answer_save_question(state, SaveAnswer::Cancel, window, 2.0);
            EXPECT_TRUE(std::filesystem::exists(copy));
            ASSERT_TRUE(c.named);
            // The second name already has an extension and is used as it stands. Even where a file
            // of that name exists, as with p.v2, the program asks nothing, because the dialog
            // showed this exact name.
            dialogs.answers.push_back(folder / *c.named);
            EXPECT_TRUE(document_actions::save_project(state, 3.0));
        }
        // The work ends in the second choice if there was one, else in the first typed name with
        // its extension.
        const std::filesystem::path saved = c.named ? folder / *c.named : typed;
        EXPECT_EQ(state.document.path, saved);
        EXPECT_EQ(io::load_project(saved).value().model.nodes().size(), 4u);
        for (const auto& [name, text] : bytes) {
            // The file the user named is left out, since it was meant to be replaced.
            if (folder / name != saved) {
                EXPECT_EQ(qv::gui::testing::read_text(folder / name), text) << name;
            }
        }
        EXPECT_FALSE(std::filesystem::exists(copy));
        EXPECT_FALSE(state.is_dirty());
    }
}

// The one file a copy belongs to is the document's path, but the document never read it: its
// first save asks before replacing it (Cancel keeps every byte, Save As… writes elsewhere), and
// once the document has written a file, the next saves go ahead.
TEST_F(DocumentActions, TheFileOfARecoveredCopyIsReplacedOnlyAfterAQuestion) {
    using document_actions::SaveAnswer;
    // The only file beside the copy that shares its stem, so it is taken as the copy's project
    // although its extension is not json.
    const auto owner = write("p.v2", "the user's own project");
    const auto copy = dir() / "p.autosave.json";
    Project work = io::load_project_text(kFrameProject).value();
    ASSERT_TRUE(io::save_project(copy, work));
    AppState state = make();
    document_actions::open_project_path(state, copy);
    EXPECT_EQ(state.document.path, owner);
    // The path is known but the contents were never read. With nothing to compare, the save asks
    // as for a foreign file, with Exists and not with Changed.
    EXPECT_FALSE(state.document.disk_stamp);
    EXPECT_EQ(state.title(), "*Frame (p.v2) — recovered from p.autosave.json — Quillvane");

    EXPECT_FALSE(document_actions::save_project(state, 1.0));
    ASSERT_TRUE(state.windows.save_question);
    EXPECT_EQ(state.windows.save_question->kind, SaveQuestion::Kind::Exists);
    document_actions::answer_save_question(state, SaveAnswer::Cancel, window, 2.0);
    EXPECT_EQ(qv::gui::testing::read_text(owner), "the user's own project");
    EXPECT_TRUE(std::filesystem::exists(copy));

    // Cancel settled nothing, so the next save asks again. This time the user turns to another
    // file.
    EXPECT_FALSE(document_actions::save_project(state, 3.0));
    dialogs.answers.push_back(dir() / "elsewhere");
    document_actions::answer_save_question(state, SaveAnswer::SaveAs, window, 4.0);
    EXPECT_EQ(qv::gui::testing::read_text(owner), "the user's own project");
    EXPECT_EQ(state.document.path, dir() / "elsewhere.json");
    // The copy goes as soon as the work is safely in a project file, even one other than the file
    // it belonged to.
    EXPECT_FALSE(std::filesystem::exists(copy));
    testing::edit_model(state);
    // The document wrote elsewhere.json itself and knows its state on disk, so an ordinary save
    // goes through without a question.
    EXPECT_TRUE(document_actions::save_project(state, 5.0));
    EXPECT_FALSE(state.windows.save_question);
}

TEST_F(DocumentActions, AFailedSaveKeepsTheDirtyMarkAndShowsTheLoggedText) {
    // A directory below a regular file cannot be created, also not by the superuser.
    write("plain", "x");
    AppState state = make();
    testing::edit_model(state);
    // The parent of this path is a regular file, so the save fails whatever rights the test runs
    // with.
    const auto target = dir() / "plain" / "a.json";
    dialogs.answers.push_back(target);
    EXPECT_FALSE(document_actions::save_project(state, 1.0));
    EXPECT_TRUE(state.is_dirty());
    // The chosen path must not be taken over after a failure; the next Save would otherwise go to
    // a file that was never written.
    EXPECT_FALSE(state.document.path);
    ASSERT_TRUE(state.windows.error_text);
    // The window and the log show the same text, and the logged entry has the severity Error.
    EXPECT_EQ(state.messages.entries().back(), (Message{*state.windows.error_text, Severity::Error}));
    EXPECT_THAT(*state.windows.error_text, StartsWith("Could not save " + target.string() + ": "));
    EXPECT_EQ(state.title(), "*Untitled — Quillvane");
}

// A save that fails leaves a file at the path as it was, and says so; one that had no file to
// keep claims none. The temporary file cannot be created here, as on a read-only mount.
TEST_F(DocumentActions, AFailedSaveSaysWhetherTheFileWasKept) {
    for (const bool existing : {true, false}) {
        SCOPED_TRACE(existing);
        // The first round saves over an existing project, the second to a name that does not exist
        // yet. Only the first may speak of an existing file in its message.
        const auto path = existing ? frame_project() : dir() / "new.json";
        AppState state = make();
        if (existing) document_actions::open_project_path(state, path);
        testing::edit_model(state);
        bool saved = true;
        {
            // Confined to this block, because the checks that follow have to open files again.
            const testing::NoNewFiles no_new_files;
            // Calls the writing step directly, so neither a dialog nor a save question comes
            // before the failure.
            saved = document_actions::write_project(state, path, 1.0);
        }
        EXPECT_FALSE(saved);
        const std::string text = "Could not save " + path.string() + ": cannot write " + path.string() +
                                 ": Too many open files" +
                                 (existing ? ". The existing file was left unchanged." : "");
        EXPECT_EQ(state.windows.error_text, text);
        EXPECT_EQ(texts(state.messages).back(), text);
        EXPECT_TRUE(state.is_dirty());
        if (existing) {
            // The replaced file is only touched after the temporary one is complete, so a failure
            // at the start leaves every byte in place.
            EXPECT_EQ(testing::read_text(path), kFrameProject);
        }
        EXPECT_EQ(std::filesystem::exists(path), existing);
    }
}

TEST_F(DocumentActions, OpenAsksWithTheFilterAndACancelDoesNothing) {
    AppState state = make();
    const std::size_t logged = state.messages.size();
    // The answer queue is empty, so this is a cancel: one question is recorded and no message is
    // logged.
    document_actions::run_file_command(state, PendingAction::Open, window);
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_FALSE(dialogs.requests[0].save);
    EXPECT_EQ(dialogs.requests[0].filter.name, "Quillvane project");
    EXPECT_THAT(dialogs.requests[0].filter.extensions, ElementsAre("json"));
    EXPECT_EQ(state.messages.size(), logged);

    // The same command with an answer goes on to open the file, which shows that the earlier
    // cancel left nothing behind.
    dialogs.answers.push_back(frame_project());
    document_actions::run_file_command(state, PendingAction::Open, window);
    EXPECT_EQ(state.document.project.name, "Frame");
    EXPECT_THAT(texts(state.messages), ::testing::Contains(StartsWith("Opened ")));
}

TEST_F(DocumentActions, AFileThatCannotBeOpenedReplacesNothing) {
    // The cases cover text that is not complete JSON, a format version that is not supported and a
    // file without any version. Each must fail before the open document is touched.
    const struct {
        const char* name;
        const char* text;
        const char* error;
    } cases[] = {
        {"malformed", "{\"format_version\": 1,", ""},
        {"wrong version", "{\"format_version\": 7}", "version 7"},
        {"no version", "{}", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AppState state = make();
        document_actions::open_project_path(state, frame_project());
        // With an unsaved edit in place, a document that was replaced or reloaded would differ
        // from the snapshot and lose its dirty mark.
        testing::edit_model(state);
        const Model before = state.model();
        document_actions::open_project_path(state, write("bad.json", c.text));
        EXPECT_EQ(state.model(), before);
        EXPECT_EQ(state.document.project.name, "Frame");
        EXPECT_TRUE(state.is_dirty());
        ASSERT_TRUE(state.windows.error_text);
        EXPECT_THAT(*state.windows.error_text, StartsWith("Could not open "));
        EXPECT_THAT(*state.windows.error_text, HasSubstr(c.error));
        EXPECT_EQ(state.messages.entries().back().text, *state.windows.error_text);
    }
}

TEST_F(DocumentActions, ARecoveryCopyBesideTheFileIsReportedNeverOpened) {
    const auto path = frame_project();
    write("frame.autosave.json", "not even JSON");
    AppState state = make();
    // Another tab is chosen first, so that the switch to Messages below can be seen.
    state.panels.bottom_tab = BottomTab::Diagnostics;
    document_actions::open_project_path(state, path);
    EXPECT_EQ(state.document.project.name, "Frame");
    // The copy holds no valid JSON. An attempt to load it would fail and log an error, yet the
    // last message is the warning about its existence.
    EXPECT_EQ(state.messages.entries().back(),
              (Message{"A recovery copy from an earlier session exists: " +
                           (dir() / "frame.autosave.json").string() +
                           ". Open it to recover unsaved work; it is never loaded automatically.",
                       Severity::Warning}));
    EXPECT_EQ(state.panels.bottom_tab, BottomTab::Messages);
    EXPECT_TRUE(std::filesystem::exists(dir() / "frame.autosave.json"));
}

// Also: a model with validation errors is installed all the same, each problem logged with its code.
TEST_F(DocumentActions, AFileWithoutNodesReportsZeroInThePluralForm) {
    // The file is complete in form but has no nodes, so it loads and only the validation objects.
    const auto path = write(
        "empty.json",
        R"({"format_version": 1, "project": {"name": "E"}, "units": {"length": "m", "section_dimension": "mm", "force": "kN", "moment": "kN·m", "distributed_load": "kN/m", "stress": "MPa", "displacement": "mm", "rotation": "mrad"},
      "materials": [], "sections": [], "nodes": [], "members": [], "supports": [], "load_cases": [],
      "nodal_loads": []})");
    AppState state = make();
    document_actions::open_project_path(state, path);
    EXPECT_THAT(texts(state.messages),
                ::testing::Contains("Opened " + path.string() + " (0 nodes, 0 members)."));
    EXPECT_EQ(state.messages.entries().back().severity, Severity::Error);
    EXPECT_THAT(state.messages.entries().back().text, StartsWith("FEM007: "));
    EXPECT_EQ(state.document.project.name, "E");
    // Installing a document starts no analysis by itself, so the state says that none was run.
    EXPECT_TRUE(std::holds_alternative<AnalysisNotRun>(state.analysis));
}

TEST_F(DocumentActions, TheExampleLoadsValidatesCleanAndSolves) {
    auto project = io::load_project_text(document_actions::example_project_text());
    ASSERT_TRUE(project) << io::to_string(project.error());
    const Model& model = project->model;
    EXPECT_EQ(project->name, "Industrial hall with annex");
    EXPECT_EQ(model.nodes().size(), 8u);
    EXPECT_EQ(model.members().size(), 7u);
    EXPECT_EQ(model.supports().size(), 3u);
    EXPECT_EQ(model.materials().size(), 1u);
    EXPECT_EQ(model.sections().size(), 4u);
    EXPECT_EQ(model.member_profiles().size(), 4u);
    EXPECT_EQ(model.load_cases().size(), 5u);
    EXPECT_EQ(model.member_loads().size(), 18u);
    EXPECT_EQ(model.load_combinations().size(), 5u);
    EXPECT_EQ(project->pinned_results.size(), 2u);
    EXPECT_THAT(project->description.value_or(""), HasSubstr("not checked against a design code"));
    // The example must be free of findings, since a new user would otherwise meet errors in the
    // first model opened.
    EXPECT_TRUE(validation::validate_model(model).empty());

    // The analysis runs only what it is asked for, so the ids of all load cases and combinations
    // are collected and the counts of five and five can be expected in the result.
    std::vector<LoadCaseId> cases;
    for (const auto& [id, c] : model.load_cases()) cases.push_back(id);
    std::vector<LoadCombinationId> combinations;
    for (const auto& [id, c] : model.load_combinations()) combinations.push_back(id);
    const auto run = analysis::run(model, cases, combinations);
    ASSERT_TRUE(run.has_value()) << run.error().display();
    EXPECT_EQ(run->load_cases.size(), 5u);
    EXPECT_EQ(run->combinations.size(), 5u);
}

TEST_F(DocumentActions, TheExampleOpensWithoutAPathAndCleanAndSaveAsksForAPath) {
    AppState state = make();
    // A project with a path is opened first, so that the missing path below is the work of the
    // example and not just the initial state.
    document_actions::open_project_path(state, frame_project());
    document_actions::run_file_command(state, PendingAction::OpenExample, window);
    EXPECT_EQ(
        state.messages.entries().back(),
        (Message{"Opened the example project “Industrial hall with annex”. It is not saved anywhere until "
                 "you save it.",
                 Severity::Info}));
    EXPECT_FALSE(state.document.path);
    EXPECT_FALSE(state.is_dirty());
    EXPECT_EQ(state.model().nodes().size(), 8u);
    // The example has no path, so Save opens the dialog. Nothing is queued, so it counts as
    // cancelled, but the proposed name is recorded.
    EXPECT_FALSE(document_actions::save_project(state, 1.0));
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].default_name, "Industrial hall with annex.json");
}

TEST_F(DocumentActions, NewAndQuit) {
    AppState state = make();
    document_actions::open_project_path(state, frame_project());
    // The document has no unsaved edit. New starts an unnamed, empty project and drops the path of
    // the old file.
    document_actions::run_file_command(state, PendingAction::New, window);
    EXPECT_EQ(state.document.project.name, "Untitled");
    EXPECT_FALSE(state.document.path);
    EXPECT_TRUE(state.model().nodes().empty());
    EXPECT_EQ(texts(state.messages).back(), "New project.");
    // Quit marks the close as confirmed and asks the window to close once. The confirmation is
    // what tells this close from one that still needs a question.
    document_actions::run_file_command(state, PendingAction::Quit, window);
    EXPECT_TRUE(state.close_confirmed);
    EXPECT_EQ(window.close_asks, 1);
}

TEST_F(DocumentActions, InstallingADocumentResetsWhatBelongedToTheOldOne) {
    AppState state = make();
    document_actions::open_project_path(state, frame_project());
    Model& m = state.model();
    LoadCase g;
    g.id = LoadCaseId{1};
    g.name = "G";
    ASSERT_TRUE(m.add_load_case(g));
    // Recording the added load case gives the history an undo step, so that the empty history
    // after the replacement means something.
    state.history.record(m, 0.0);

    // From here on, fields that belong to the old document get values other than their initial
    // ones; a field that the replacement forgets then fails its check below.
    state.clipboard = CopySet{};
    state.pending_pick = PasteTargetPick{};
    state.paste_count = 3;
    state.windows.export_svg_window.emplace();
    state.windows.editors.material = editors::MaterialEditor::new_default();
    state.windows.editors.combination = editors::CombinationEditor{};
    state.selection.insert(SelectionItem::member(MemberId{1}));
    state.selection.focused_member_load = MemberLoadId{1};
    state.panels.member_window.member = MemberId{1};
    // Tool and start node are set together because they have different fates: the kind of tool
    // survives the new document, the start node does not, since its id means nothing there.
    state.tools.tool = Tool{ToolKind::Member, MemberStart{NodeId{1}}};
    state.tools.load_case = LoadCaseId{1};
    state.tools.load_drag = LoadDrag{LoadHandle::NodalArrow, NodalLoadId{1}, NodalLoad{}};
    state.stage = WorkflowStage::Results;
    // Results carry the revision of the model they were computed from. They are dropped with the
    // model, because a new document may reach the same revision number.
    state.analysis = AnalysisDone{{}, m.revision()};
    state.buckling = BucklingDone{{}, m.revision()};
    state.validation.refresh(m);
    state.view.results_view.combination = LoadCombinationId{1};
    state.view.results_view.buckling_mode = 2;
    state.view.results_view.diagram_size = 3.0;
    state.view.results_view.show_deformed = false;
    state.view.results_view.diagram_kind = DiagramKind::V;
    state.view.picking_grid_origin = true;
    state.view.grid_origin = {1.0, 2.0};
    // Switched off so that the request to fit the new model can be seen in both views afterwards.
    // The zoom set below stays until that fit takes place.
    state.view.fit_pending = false;
    state.view.view3d.fit_pending = false;
    state.view.zoom = 42.0;
    // The generation goes up by one with every installed document. It lets the solver recognise
    // replies to jobs of the former document, even if the revisions are equal.
    const std::uint64_t generation = state.auto_solver.generation;

    document_actions::replace_project(state, Document(Project("Next")));

    EXPECT_FALSE(state.history.undo_entries.size());
    // The new model counts as saved, so the document is clean although the history has just been
    // emptied.
    EXPECT_TRUE(state.history.at_saved_position(state.model()));
    EXPECT_FALSE(state.clipboard);
    EXPECT_FALSE(state.pending_pick);
    EXPECT_EQ(state.paste_count, 0u);
    EXPECT_FALSE(state.windows.export_svg_window);
    EXPECT_FALSE(state.windows.editors.any_open());
    EXPECT_TRUE(state.selection.items.empty());
    EXPECT_FALSE(state.selection.focused_member_load);
    EXPECT_FALSE(state.panels.member_window.member);
    EXPECT_EQ(state.tools.tool, Tool::of(ToolKind::Member));
    EXPECT_FALSE(state.tools.load_case);
    EXPECT_FALSE(state.tools.load_drag);
    EXPECT_EQ(state.stage, WorkflowStage::Geometry);
    EXPECT_TRUE(std::holds_alternative<AnalysisNotRun>(state.analysis));
    EXPECT_TRUE(std::holds_alternative<BucklingEmpty>(state.buckling));
    EXPECT_FALSE(state.validation.revision);
    EXPECT_FALSE(state.view.results_view.combination);
    EXPECT_FALSE(state.view.results_view.buckling_mode);
    EXPECT_FALSE(state.view.results_view.manual_deformation_scale);
    EXPECT_EQ(state.view.results_view.diagram_size, 1.0);
    EXPECT_TRUE(state.view.results_view.show_deformed);
    EXPECT_TRUE(state.view.results_view.show_reactions);
    EXPECT_FALSE(state.view.results_view.diagram_kind);
    EXPECT_FALSE(state.view.picking_grid_origin);
    EXPECT_EQ(state.view.grid_origin, (qv::Vec2{0.0, 0.0}));
    EXPECT_TRUE(state.view.fit_pending);
    EXPECT_TRUE(state.view.view3d.fit_pending);
    EXPECT_EQ(state.view.zoom, 42.0);  // pan and zoom stay
    EXPECT_EQ(state.auto_solver.generation, generation + 1);
    EXPECT_FALSE(state.is_dirty());
}

// The unsaved-changes window runs the action only after a save that wrote the file.
TEST_F(DocumentActions, QuitAfterSaveOnlyWhenTheSaveWrote) {
    for (const bool picked : {false, true}) {
        SCOPED_TRACE(picked);
        AppState state = make();
        testing::edit_model(state);
        // An autosave copy is on record while the choice is made. Neither outcome may delete it at
        // this point.
        state.autosave.written_path = write("copy.autosave.json", "{}");
        // Without an answer the dialog is cancelled, the save writes nothing, and the waiting Quit
        // is dropped with the work still unsaved.
        if (picked) dialogs.answers.push_back(dir() / "saved.json");
        state.windows.pending_action = PendingAction::Quit;
        FakeWindow decide;
        apply_unsaved_choice(state, UnsavedChoice::Save, decide, 1.0);
        // The waiting action is cleared in both cases. After a cancelled save the user has to ask
        // for Quit again.
        EXPECT_FALSE(state.windows.pending_action);
        EXPECT_EQ(decide.close_asks, picked ? 1 : 0);
        EXPECT_EQ(state.close_confirmed, picked);
        EXPECT_EQ(state.is_dirty(), !picked);
        EXPECT_EQ(state.model().nodes().size(), 1u);
        EXPECT_TRUE(std::filesystem::exists(dir() / "copy.autosave.json"));  // the next frame decides
    }
}

// Counts the worker's repaint requests so the test waits for a reply instead of sleeping.
struct Wakeups {
    // Guards count, which the worker raises and the test reads.
    std::mutex mutex;
    std::condition_variable changed;
    int count = 0;
    // Waits on the count and not on the signal alone, so a reply that came before the wait is not
    // missed. After five seconds the test fails instead of hanging.
    void wait_for(int n) {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(5), [&] { return count >= n; }));
    }
};

TEST_F(DocumentActions, ReopeningTheFileWhileAReplyOfAnEqualRevisionIsInFlightInstallsNothing) {
    // A small model that can be solved: one column fixed at its foot with a load at the top. The
    // solver therefore has a real result to return, and only the change of document can keep it
    // out.
    const auto path = write("loaded.json", R"({"format_version": 1, "project": {"name": "L"},
      "units": {"length": "m", "section_dimension": "mm", "force": "kN", "moment": "kN·m", "distributed_load": "kN/m", "stress": "MPa", "displacement": "mm", "rotation": "mrad"},
      "materials": [{"id": 1, "name": "S", "young_modulus": 2.1e11, "poisson_ratio": 0.3, "density": 7850.0}],
      "sections": [{"id": 1, "name": "R", "shape": {"type": "rectangular", "width": 0.1, "height": 0.2}}],
      "nodes": [{"id": 1, "x": 0.0, "y": 0.0}, {"id": 2, "x": 0.0, "y": 3.0}],
      "members": [{"id": 1, "type": "frame2d", "start_node": 1, "end_node": 2, "material_id": 1, "section_id": 1}],
      "supports": [{"node_id": 1, "ux": true, "uy": true, "rz": true}],
      "load_cases": [{"id": 1, "name": "Q", "category": "live", "active": true}],
      "nodal_loads": [{"id": 1, "load_case_id": 1, "node_id": 2, "fx": 1000.0, "fy": 0.0, "mz": 0.0}]})");
    AppState state = make();
    document_actions::open_project_path(state, path);
    // The worker is detached and may still take a later job once the test is over: it holds the
    // latch itself.
    const auto hold = std::make_shared<std::latch>(1);
    // The replacement solver stops at the latch, which keeps the job in flight for as long as the
    // test needs. The latch is captured by value, so each copy of the function shares its
    // ownership.
    state.auto_solver.solve = [hold](const Model& m, std::span<const LoadCaseId> c,
                                     std::span<const LoadCombinationId> k) {
        hold->wait();
        return analysis::run(m, c, k);
    };
    // Shared with the repaint callback for the same reason as the latch: the worker may call it
    // after this function has returned.
    auto wakeups = std::make_shared<Wakeups>();
    auto repaint = std::make_shared<RepaintHandle>([wakeups] {
        std::lock_guard lock(wakeups->mutex);
        // Raised under the lock, so the waiting test cannot miss the change between its check of
        // the count and going to sleep.
        ++wakeups->count;
        wakeups->changed.notify_all();
    });
    bool enabled = true;
    // Stands for one frame of the program: update takes in a finished reply or hands out a new
    // job. Replies are thus installed only when the test calls this.
    const auto poll = [&](double now) {
        state.auto_solver.update(enabled, state.model(), state.analysis, state.messages, window, repaint,
                                 now);
    };
    poll(0.0);
    const std::uint64_t revision = state.model().revision();
    // Makes sure that the job for the first document is really under way before the document is
    // replaced.
    ASSERT_EQ(state.auto_solver.submitted, revision);

    document_actions::open_project_path(state, path);  // the same file: the same revision
    // The precondition of the test: with equal revisions the number alone cannot tell the old
    // document's reply from one for the new document.
    ASSERT_EQ(state.model().revision(), revision);
    // Only now may the solver finish. Its reply is sure to arrive after the document was replaced,
    // and the wait below ends once the worker has asked for a repaint.
    hold->count_down();
    wakeups->wait_for(1);
    // This update meets the late reply and has to discard it, since the generation it was
    // submitted under is over.
    poll(0.1);
    // Current would mean that the result of the former document was taken for the reopened one.
    EXPECT_NE(state.analysis.status(revision), AnalysisStatus::Current);
    state.auto_solver.shut_down();
}

}  // namespace document_actions_test
}  // namespace qv::gui
