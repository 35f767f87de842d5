/*
 * Covers the document that pairs a project with its path and last saved state. Whether it is dirty
 * depends on a comparison with that saved state plus a flag from the caller, which tells whether
 * the undo history stands at the saved step. A save refreshes the saved state and path only if
 * writing succeeds. The window title is built from the project name, the path and a separate dirty
 * flag.
 */
#include "io/document.hpp"

#include "io/project_file.hpp"
#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace qv {
namespace document_test {

using qv::testing::read_file;
using qv::testing::TempDir;

// Uses EXPECT_TRUE because ASSERT_TRUE can't be used in a function that returns a value. Both
// sections get a colour, so removing one later leaves a colour without a section.
Project hall() {
    Project p("Hall");
    EXPECT_TRUE(p.model.add_material(Material::structural_steel(MaterialId{1})));
    EXPECT_TRUE(
        p.model.add_section(Section{.shape = shape::Rectangular{0.2, 0.4}, .name = "R", .id = SectionId{1}}));
    EXPECT_TRUE(p.model.add_section(Section{.shape = shape::Circular{0.1}, .name = "C", .id = SectionId{2}}));
    p.section_colors[SectionId{1}] = Rgb{1, 2, 3};
    p.section_colors[SectionId{2}] = Rgb{4, 5, 6};
    return p;
}

TEST(DocumentTest, ANewDocumentIsCleanAndComparesValuesNotEdits) {
    Document doc(Project("Untitled"));
    EXPECT_FALSE(doc.is_dirty(true));
    EXPECT_FALSE(doc.is_dirty(false));
    EXPECT_EQ(window_title(doc, false), "Untitled \u2014 Quillvane");

    // Setting the name back makes the document clean again, which a flag raised on each edit would
    // not do.
    doc.project.name = "Other";
    EXPECT_TRUE(doc.is_dirty(true));
    doc.project.name = "Untitled";
    EXPECT_FALSE(doc.is_dirty(true));

    // Each kind of presentation change on its own makes the document dirty, whatever the history.
    const std::function<void(Project&)> changes[] = {
        [](Project& p) { p.description = ""; },
        [](Project& p) { p.author = "A"; },
        [](Project& p) { p.display_units.stress = StressUnit::GPa; },
        [](Project& p) { p.section_colors[SectionId{9}] = Rgb{}; },
        [](Project& p) { p.joint_through[NodeId{1}] = MemberId{2}; },
        [](Project& p) { p.pinned_results.insert(HighlightKind::Shear); },
    };
    // A new document for each change keeps one difference from hiding that another goes unnoticed.
    for (const auto& change : changes) {
        Document d(Project("Untitled"));
        change(d.project);
        EXPECT_TRUE(d.is_dirty(true));
        EXPECT_TRUE(d.is_dirty(false));
    }
}

TEST(DocumentTest, TheRevisionCountsOnlyAwayFromTheSavedHistoryPosition) {
    Document doc(hall(), std::filesystem::path("/somewhere/hall.json"));
    ASSERT_TRUE(doc.project.model.add_node(Node{NodeId{1}, 0.0, 0.0, {}, {}}));
    EXPECT_TRUE(doc.is_dirty(false));
    EXPECT_FALSE(doc.is_dirty(true));  // e.g. undone back to the saved step
    // The star comes from the argument, not from the document: is_dirty(true) was just false, yet
    // the title has one.
    EXPECT_EQ(window_title(doc, true), "*Hall (hall.json) \u2014 Quillvane");
}

TEST(DocumentTest, SavingTakesTheSavedCopiesAndDropsColoursOfDeletedSections) {
    TempDir dir;
    Document doc(hall());
    // Removing the section leaves its entry in section_colors; the save is what clears it.
    ASSERT_TRUE(doc.project.model.remove_section(SectionId{2}));
    doc.project.author = "Me";
    ASSERT_TRUE(doc.is_dirty(false));
    ASSERT_TRUE(doc.save_to(dir / "hall.json"));
    EXPECT_FALSE(doc.is_dirty(false));
    EXPECT_EQ(doc.path, dir / "hall.json");
    EXPECT_EQ(doc.saved_revision(), doc.project.model.revision());
    // The stale colour is gone from the project in memory too, not just from the file, so the two
    // agree after the save.
    EXPECT_EQ(doc.project.section_colors, (std::map<SectionId, Rgb>{{SectionId{1}, Rgb{1, 2, 3}}}));
    auto loaded = io::load_project(dir / "hall.json");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->section_colors, doc.project.section_colors);
    EXPECT_EQ(loaded->author, "Me");
}

TEST(DocumentTest, AFailedSaveChangesNothing) {
    TempDir dir;
    Document doc(hall(), dir / "old.json");
    doc.project.name = "Renamed";
    Node bad{NodeId{1}, INFINITY, 0.0, {}, {}};
    ASSERT_TRUE(doc.project.model.add_node(bad));
    // Copied after the edits and before the save, so any change made by the failed attempt would
    // show in the comparison below.
    const Project before = doc.project;
    auto r = doc.save_to(dir / "new.json");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().display(), "cannot save node 1: `x` is inf, which JSON cannot represent");
    EXPECT_EQ(doc.path, dir / "old.json");
    EXPECT_TRUE(doc.is_dirty(false));
    // The new name differs from the saved one, so the document is dirty even at the saved history
    // step.
    EXPECT_TRUE(doc.is_dirty(true));
    EXPECT_EQ(doc.project, before);
    // Neither the target nor a partial file is left behind.
    EXPECT_TRUE(dir.entries().empty());
}

TEST(DocumentTest, TitleShowsTheFileNameOnlyWhenThePathHasOne) {
    // A path ending in ".." or consisting of the root alone adds no brackets. The byte 0xFF is not
    // valid UTF-8 and appears as the replacement character U+FFFD.
    const struct {
        const char* path;
        const char* title;
    } cases[] = {
        {"/a/b/hall.json", "Hall (hall.json) \u2014 Quillvane"},
        {"hall.json", "Hall (hall.json) \u2014 Quillvane"},
        {"/a/..", "Hall \u2014 Quillvane"},
        {"/", "Hall \u2014 Quillvane"},
        {"/a/h\xFF.json", "Hall (h\uFFFD.json) \u2014 Quillvane"},
    };
    for (const auto& c : cases) {
        Document doc(Project("Hall"), std::filesystem::path(c.path));
        EXPECT_EQ(window_title(doc, false), c.title) << c.path;
    }
    const Document doc(Project("Hall"));
    EXPECT_EQ(doc.to_project(), doc.project);
}

}  // namespace document_test
}  // namespace qv
