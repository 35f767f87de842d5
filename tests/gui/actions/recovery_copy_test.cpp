#include "gui/actions/recovery_copy.hpp"
#include "gui/app/document_actions.hpp"

#include "gui/app/app_fixture.hpp"
#include "gui/app/frame.hpp"
#include "io/project_file.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

namespace qv::gui {
namespace recovery_copy_test {

using ::testing::EndsWith;
using testing::FakeWindow;
using ::testing::StartsWith;

std::string read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A file name of `n` bytes: `head`, then "x" up to the length, then `tail`.
std::string name_of_length(std::size_t n, const std::string& head, const std::string& tail) {
    return head + std::string(n - head.size() - tail.size(), 'x') + tail;
}

class RecoveryPath : public testing::AppTest {};

TEST_F(RecoveryPath, BesideTheProjectOrInTheTemporaryDirectory) {
    const std::string untitled = "/tmp/t/quillvane-untitled-4242.autosave.json";
    const struct {
        std::optional<std::filesystem::path> project;
        std::filesystem::path copy;
    } cases[] = {
        {"/work/a/hall.json", "/work/a/hall.autosave.json"},
        {"/work/a/hall", "/work/a/hall.autosave.json"},
        {"/work/a/hall.v2.json", "/work/a/hall.v2.autosave.json"},
        {"/work/a/P.JSON", "/work/a/P.autosave.json"},
        {"/work/a/p.v2", "/work/a/p.autosave.json"},
        {"/work/a/.hall", "/work/a/.hall.autosave.json"},
        {"/work/a/my hall .json", "/work/a/my hall .autosave.json"},
        {"/work/a/", "/work/a/project.autosave.json"},
        {"hall.json", "hall.autosave.json"},
        {std::filesystem::path(std::string("/w/h\xff.json")), "/w/h\xEF\xBF\xBD.autosave.json"},
        {std::nullopt, untitled},
        // The longest copy name a file system takes, and one byte more: no copy can lie beside
        // that file, so it goes where an untitled project's goes.
        {"/w/" + name_of_length(246, "", ".json"), "/w/" + name_of_length(255, "", ".autosave.json")},
        {"/w/" + name_of_length(247, "", ".json"), untitled},
        {"/w/" + name_of_length(255, "", ".json"), untitled},
        // A long name with a short stem has a short copy name.
        {"/w/" + name_of_length(255, "p.", ""), "/w/p.autosave.json"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(recovery_path(c.project, "/tmp/t", 4242), c.copy) << c.project.value_or("(untitled)");
}

// A copy belongs to the file whose recovery path it is, when exactly one file of its folder has
// that path; with none or several, the work has no file, and saving it proposes "{stem}.json".
// Each folder holds the copy; a name ending in "/" is a directory, which is never a project.
TEST_F(RecoveryPath, TheFileACopyBelongsToIsTheOneFileWhoseCopyItIs) {
    const std::string long_stem = name_of_length(241, "", "");
    const struct {
        std::vector<std::string> folder;
        std::string copy;
        std::optional<std::string> owner;  // "": no file; none: not a copy's name
        std::optional<std::string> save_name;
    } cases[] = {
        {{"p.json"}, "p.autosave.json", "p.json", "p.json"},
        {{"P.JSON"}, "P.autosave.json", "P.JSON", "P.json"},
        {{"beam"}, "beam.autosave.json", "beam", "beam.json"},
        {{"p.v2"}, "p.autosave.json", "p.v2", "p.json"},
        {{"p."}, "p.autosave.json", "p.", "p.json"},
        {{"hall.v2.json", "hall.json"}, "hall.v2.autosave.json", "hall.v2.json", "hall.v2.json"},
        {{"a.b.c", "a.b", "a.json"}, "a.b.autosave.json", "a.b.c", "a.b.json"},
        {{".hall"}, ".hall.autosave.json", ".hall", ".hall.json"},
        {{"my hall .json"}, "my hall .autosave.json", "my hall .json", "my hall .json"},
        {{"Hala Łódź.json"}, "Hala Łódź.autosave.json", "Hala Łódź.json", "Hala Łódź.json"},
        {{"h\xff.json"}, "h\xEF\xBF\xBD.autosave.json", "h\xff.json", "h\xEF\xBF\xBD.json"},
        {{long_stem + ".json"}, long_stem + ".autosave.json", long_stem + ".json", long_stem + ".json"},
        {{"p.json", "p/", "p.d/", "q.json", "p.autosave"}, "p.autosave.json", "", "p.json"},
        {{"p.json", "p/", "p.d/", "q.json"}, "p.autosave.json", "p.json", "p.json"},
        // No file, several files, files whose names differ only in bytes that are not text.
        {{"q.json"}, "p.autosave.json", "", "p.json"},
        {{}, "p.autosave.json", "", "p.json"},
        {{"p.v2", "p.json"}, "p.autosave.json", "", "p.json"},
        {{"P.JSON", "P.json"}, "P.autosave.json", "", "P.json"},
        {{"beam", "beam.json"}, "beam.autosave.json", "", "beam.json"},
        {{"p.json", name_of_length(255, "p.", "")}, "p.autosave.json", "", "p.json"},
        {{"h\xff.json", "h\xfe.json"}, "h\xEF\xBF\xBD.autosave.json", "", "h\xEF\xBF\xBD.json"},
        // A copy of this name is never written: no file has it as its copy.
        {{"h\xff.json"}, "h\xff.autosave.json", "", "h\xEF\xBF\xBD.json"},
        // Untitled copies belong to no file, whatever lies beside them.
        {{"quillvane-untitled-4242.json"}, "quillvane-untitled-4242.autosave.json", "", std::nullopt},
        {{"quillvane-untitled-x.json"},
         "quillvane-untitled-x.autosave.json",
         "quillvane-untitled-x.json",
         "quillvane-untitled-x.json"},
        {{"hall.json"}, ".autosave.json", std::nullopt, std::nullopt},
        {{"hall.json"}, "hall.autosave", std::nullopt, std::nullopt},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::filesystem::path folder = dir() / std::to_string(n++);
        std::filesystem::create_directories(folder);
        for (const std::string& name : c.folder) {
            if (name.ends_with('/'))
                std::filesystem::create_directory(folder / name.substr(0, name.size() - 1));
            else
                std::ofstream(folder / name) << "x";
        }
        const std::filesystem::path copy = folder / c.copy;
        std::ofstream(copy) << "x";
        SCOPED_TRACE(c.copy);
        const std::optional<RecoveryOwner> owner = recovery_copy_owner(copy);
        ASSERT_EQ(owner.has_value(), c.owner.has_value());
        EXPECT_EQ(recovered_save_name(copy), c.save_name);
        if (!owner) continue;
        if (c.owner->empty()) {
            EXPECT_EQ(owner->project, std::nullopt);
            continue;
        }
        EXPECT_EQ(owner->project, folder / *c.owner);
        // And back: the owner's recovery copy is the copy.
        EXPECT_EQ(recovery_path(owner->project, dir() / "tmp", 4242), copy);
    }
}

class RecoveryCopy : public testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        std::filesystem::create_directories(dir() / "tmp");
        StartOptions o = options();
        o.services = DocumentServices{nullptr, dir() / "tmp", 4242};
        state.emplace(AppState::create(o));
    }
    // One frame's history and recovery-copy steps at input time `now`.
    void frame(double now) {
        window.repaints.clear();
        record_history(*state, now);
        recovery_copy_step(*state, now, window);
    }
    std::filesystem::path untitled_copy() const {
        return dir() / "tmp" / "quillvane-untitled-4242.autosave.json";
    }
    std::vector<Message> warnings() const {
        std::vector<Message> out;
        for (const Message& m : state->messages.entries())
            if (m.severity == Severity::Warning) out.push_back(m);
        return out;
    }

    std::optional<AppState> state;
    FakeWindow window;
};

TEST_F(RecoveryCopy, WrittenOneIntervalAfterTheFirstChangeWithADelayedRepaint) {
    testing::edit_model(*state);
    frame(0.0);
    EXPECT_THAT(window.repaints, ::testing::ElementsAre(60.0));
    frame(59.0);
    EXPECT_FALSE(std::filesystem::exists(untitled_copy()));
    EXPECT_THAT(window.repaints, ::testing::ElementsAre(1.0));
    frame(60.0);
    ASSERT_TRUE(std::filesystem::exists(untitled_copy()));
    EXPECT_TRUE(window.repaints.empty());
    struct stat st {};
    ASSERT_EQ(::stat(untitled_copy().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    auto copy = io::load_project(untitled_copy());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->model.nodes().size(), 1u);

    // Unchanged: not written again (a removed copy stays removed).
    std::filesystem::remove(untitled_copy());
    frame(200.0);
    EXPECT_FALSE(std::filesystem::exists(untitled_copy()));
    EXPECT_TRUE(window.repaints.empty());
}

TEST_F(RecoveryCopy, FurtherChangesWaitAFullIntervalAndTheRepaintNeverGoesBelowItsFloor) {
    testing::edit_model(*state);
    frame(0.0);
    frame(60.0);
    testing::edit_model(*state);
    frame(70.0);
    frame(75.0);  // edits inside the interval do not move the deadline
    testing::edit_model(*state);
    frame(129.99);
    EXPECT_THAT(window.repaints, ::testing::ElementsAre(kMinAutosaveWait));
    EXPECT_EQ(io::load_project(untitled_copy())->model.nodes().size(), 1u);
    frame(130.0);
    EXPECT_EQ(io::load_project(untitled_copy())->model.nodes().size(), 3u);
}

TEST_F(RecoveryCopy, NameAndColourChangesCountAsChanges) {
    const std::function<void(Project&)> changes[] = {
        [](Project& p) { p.name = "Renamed"; },
        [](Project& p) {
            p.section_colors[SectionId{1}] = Rgb{1, 2, 3};
        },
        [](Project& p) { p.pinned_results.insert(HighlightKind::Moment); },
    };
    for (const auto& change : changes) {
        Section section;
        section.id = SectionId{1};
        section.shape = shape::Rectangular{0.1, 0.2};
        ASSERT_TRUE(state->model().add_section(section));  // a colour is written with its section
        frame(0.0);
        frame(60.0);
        const std::string before = read(untitled_copy());
        change(state->document.project);
        frame(61.0);
        frame(121.0);
        EXPECT_NE(read(untitled_copy()), before);
        document_actions::replace_project(*state, Document(Project("Untitled")));
    }
}

TEST_F(RecoveryCopy, DeletedWhenNoLongerNeeded) {
    const struct {
        const char* name;
        std::function<void(AppState&)> end;
        bool then_frame;
    } cases[] = {
        {"undo to the saved state", [](AppState& s) { s.history.undo(s.model(), 61.0); }, true},
        {"autosave off", [](AppState& s) { s.autosave.enabled = false; }, true},
        {"a new document",
         [](AppState& s) { document_actions::replace_project(s, Document(Project("Untitled"))); }, true},
        {"exit", [](AppState& s) { clear_autosave(s.autosave); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        testing::edit_model(*state);
        frame(0.0);
        frame(60.0);
        ASSERT_TRUE(std::filesystem::exists(untitled_copy()));
        c.end(*state);
        if (c.then_frame) {
            frame(62.0);
            EXPECT_TRUE(window.repaints.empty());
        }
        EXPECT_FALSE(std::filesystem::exists(untitled_copy()));
    }
}

TEST_F(RecoveryCopy, AFailedUndoKeepsTheCopy) {
    testing::edit_model(*state);
    frame(0.0);
    frame(60.0);
    // A step that cannot be undone: it would remove a node that a member uses.
    Model& m = state->model();
    Material steel = Material::structural_steel(MaterialId{1});
    ASSERT_TRUE(m.add_material(steel));
    Section section;
    section.id = SectionId{1};
    section.shape = shape::Rectangular{0.1, 0.2};
    ASSERT_TRUE(m.add_section(section));
    testing::edit_model(*state);
    frame(61.0);
    Member member;
    member.id = MemberId{1};
    member.start_node = NodeId{1};
    member.end_node = NodeId{2};
    member.material_id = steel.id;
    member.section_id = section.id;
    HistoryEntry bad;
    bad.changes.push_back({{EntityKind::Node, 1}, std::nullopt, EntitySnapshot{**m.node_by_id(NodeId{1})}});
    ASSERT_TRUE(m.add_member(member));
    state->history.snapshot = model_clone(m);
    state->history.undo_entries.emplace_back(bad, 61.5);
    const auto outcome = state->history.undo(m, 62.0);
    ASSERT_TRUE(outcome && !*outcome);
    frame(63.0);
    EXPECT_TRUE(state->is_dirty());
    EXPECT_TRUE(std::filesystem::exists(untitled_copy()));
}

TEST_F(RecoveryCopy, AnotherRunsCopyPausesOnceAndIsNeverTouched) {
    std::ofstream(untitled_copy()) << "theirs";
    testing::edit_model(*state);
    frame(0.0);
    frame(60.0);
    frame(120.0);
    ASSERT_EQ(warnings().size(), 1u);
    EXPECT_EQ(warnings()[0].text,
              "Autosave paused: " + untitled_copy().string() +
                  " is a recovery copy from an earlier session. Open it to recover its work; autosave "
                  "resumes then.");
    EXPECT_EQ(read(untitled_copy()), "theirs");
    EXPECT_THAT(window.repaints, ::testing::ElementsAre(60.0));  // checked again at the next deadline

    document_actions::replace_project(*state,
                                      Document(Project("Untitled")));  // never deletes what it did not write
    EXPECT_EQ(read(untitled_copy()), "theirs");
    std::filesystem::remove(untitled_copy());
    testing::edit_model(*state);
    frame(200.0);
    frame(260.0);
    EXPECT_TRUE(io::load_project(untitled_copy()));
}

// The recovery copy that a crashed run left beside the project, opened by the user, is the
// project recovered: its path is the project's, it counts as changed, the title and one line
// say where it came from, and autosave goes on writing over it instead of pausing. The document
// has not read the project's file, so Ctrl+S asks before replacing it; Replace writes the work
// into it and deletes the copy.
TEST_F(RecoveryCopy, AnOpenedCopyBecomesTheRecoveredProject) {
    const auto project = write("p.json", kFrameProject);
    const auto copy = dir() / "p.autosave.json";
    Project work = io::load_project(project).value();
    Node node;
    node.id = NodeId{9};
    node.x = 7.0;
    ASSERT_TRUE(work.model.add_node(node));
    ASSERT_TRUE(io::save_project(copy, work));

    // Warnings about recovery copies (the model's own findings aside).
    const auto copy_warnings = [&] {
        int n = 0;
        for (const Message& m : warnings())
            n += m.text.starts_with("Autosave paused") || m.text.starts_with("A recovery copy");
        return n;
    };
    document_actions::open_project_path(*state, copy);
    EXPECT_EQ(state->document.path, project);
    EXPECT_EQ(state->document.recovered_from, copy);
    EXPECT_TRUE(state->is_dirty());
    EXPECT_EQ(state->title(), "*Frame (p.json) — recovered from p.autosave.json — Quillvane");
    const auto lines = testing::texts(state->messages);
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "Recovered the unsaved work of " + project.string() + " from the recovery copy " +
                             copy.string() +
                             ". Save the project to keep it; the copy is deleted once the project is saved."),
              1);
    EXPECT_EQ(copy_warnings(), 0);

    testing::edit_model(*state);
    frame(0.0);
    frame(60.0);
    EXPECT_EQ(copy_warnings(), 0);  // no pause: the copy is this run's now
    EXPECT_EQ(io::load_project(copy).value().model.nodes().size(), 5u);

    const std::string before = read(project);
    EXPECT_FALSE(document_actions::save_project(*state, 61.0));
    ASSERT_TRUE(state->windows.save_question);
    EXPECT_EQ(state->windows.save_question->kind, SaveQuestion::Kind::Exists);
    EXPECT_EQ(state->windows.save_question->path, project);
    EXPECT_EQ(read(project), before);
    document_actions::answer_save_question(*state, document_actions::SaveAnswer::Write, window, 61.0);
    frame(61.0);
    EXPECT_EQ(io::load_project(project).value().model.nodes().size(), 5u);
    EXPECT_FALSE(std::filesystem::exists(copy));
    EXPECT_FALSE(state->is_dirty());
    EXPECT_EQ(state->title(), "Frame (p.json) — Quillvane");
    // Opening the project again finds no copy to report.
    document_actions::open_project_path(*state, project);
    EXPECT_EQ(copy_warnings(), 0);
}

TEST_F(RecoveryCopy, AFailingWriteWarnsAtEachDeadline) {
    // A directory below a regular file cannot be created, also not by the superuser.
    write("plain", "x");
    state->document.path = dir() / "plain" / "p.json";
    testing::edit_model(*state);
    frame(0.0);
    frame(60.0);
    frame(90.0);
    frame(120.0);
    const auto logged = warnings();
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_THAT(logged[0].text, StartsWith("Autosave failed: "));
    EXPECT_THAT(logged[0].text, EndsWith(". Save the project to keep your changes."));
    EXPECT_THAT(logged[0].text, ::testing::Not(::testing::HasSubstr("..")));
    EXPECT_THAT(window.repaints, ::testing::ElementsAre(60.0));
}

TEST_F(RecoveryCopy, ACopyUnderAnotherPathIsReplacedByTheNewOne) {
    testing::edit_model(*state);
    frame(0.0);
    frame(60.0);
    ASSERT_TRUE(std::filesystem::exists(untitled_copy()));
    // The document now belongs to a file (as after a failed save that kept the path, or a
    // rename) while it stays dirty.
    state->document.path = dir() / "hall.json";
    testing::edit_model(*state);
    frame(61.0);
    frame(121.0);
    EXPECT_FALSE(std::filesystem::exists(untitled_copy()));
    EXPECT_TRUE(std::filesystem::exists(dir() / "hall.autosave.json"));
}

}  // namespace recovery_copy_test
}  // namespace qv::gui
