/*
 * Checks what one frame does with the open editor windows: the order in which they are shown, when
 * they close, and how a saved material or section reaches the profile editor. A test sets up the
 * windows and the scripted answers, then calls frame(), which hands both to show_editor_windows
 * together with the model and the colours. Answers stay in force from frame to frame until a test
 * changes them. The fixture opens a profile editor before each test, since it is the one that
 * receives saves and makes requests.
 */
#include "gui/actions/editor_upkeep.hpp"

#include "gui/actions/window_stubs.hpp"
#include "gui/i18n/i18n.hpp"
#include "test_models.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv::gui {
namespace {

using ::testing::ElementsAre;

// Scripted answers of one frame; records the order in which the editors were shown.
struct ScriptedShows {
    // A default-constructed answer leaves its editor open, so a test scripts only the editors that
    // should close or save.
    EditorShown<MaterialId> material_answer;
    EditorShown<SectionId> section_answer;
    bool profile_stays = true;
    bool combination_stays = true;
    // Grows over all frames and is not cleared, so an exact comparison fits only after the first
    // frame.
    std::vector<std::string> shown;

    EditorShown<MaterialId> material(MaterialEditorStandIn&) {
        shown.push_back("material");
        return material_answer;
    }
    EditorShown<SectionId> section(SectionEditorStandIn&) {
        shown.push_back("section");
        return section_answer;
    }
    bool profile(ProfileEditorStandIn&) {
        shown.push_back("profile");
        return profile_stays;
    }
    bool combination(CombinationEditorStandIn&) {
        shown.push_back("combination");
        return combination_stays;
    }
    MaterialEditorStandIn new_material() { return {}; }
    SectionEditorStandIn new_section() { return {}; }
    SectionEditorStandIn edit_section(const Section& section, std::optional<Rgb> color) {
        edited_color = color;
        return {section.id};
    }
    std::optional<Rgb> edited_color;
};

class EditorUpkeep : public ::testing::Test {
protected:
    // Also called once per row by the table test below. It renews the model, the colour of section
    // 2 and the profile editor, while the other editors and the scripted answers keep their
    // values.
    void SetUp() override {
        i18n::set_language(i18n::Language::En);
        model = testing::cantilever();
        // Material 2 and section 2 are the alternatives to the ids 1 that the profile starts with;
        // "C30" and "Q" make them recognisable in generated names.
        Material concrete = Material::structural_steel(MaterialId{2});
        concrete.name = "C30";
        ASSERT_TRUE(model.add_material(concrete));
        Section other;
        other.id = SectionId{2};
        other.name = "Q";
        other.shape = shape::Rectangular{0.2, 0.2};
        ASSERT_TRUE(model.add_section(other));
        // Section 1 gets no colour, so a colour in the profile editor can only have come from
        // section 2.
        colors[SectionId{2}] = Rgb{9, 8, 7};
        ProfileEditorStandIn profile;
        profile.chosen_material = MaterialId{1};
        profile.chosen_section = SectionId{1};
        // Must follow both choices, because the name is built from them: here "R · Structural
        // steel".
        profile.auto_name(model);
        editors.profile = profile;
    }
    void frame() { show_editor_windows(editors, shows, model, colors); }

    Model model;
    std::map<SectionId, Rgb> colors;
    EditorWindows editors;
    ScriptedShows shows;
};

TEST_F(EditorUpkeep, ShownInTheirFixedOrderAndDroppedWhenTheyClose) {
    editors.combination = LoadCombinationId{1};
    editors.section = SectionId{1};
    editors.material = MaterialId{1};
    frame();
    EXPECT_THAT(shows.shown, ElementsAre("material", "section", "profile", "combination"));
    EXPECT_TRUE(editors.material && editors.section && editors.profile && editors.combination);
    // The section's answer is left at its default, so it is the one editor still open after the
    // second frame.
    shows.material_answer = EditorShown<MaterialId>::cancelled();
    shows.profile_stays = false;
    shows.combination_stays = false;
    frame();
    EXPECT_FALSE(editors.material);
    EXPECT_TRUE(editors.section);
    EXPECT_FALSE(editors.profile);
    EXPECT_FALSE(editors.combination);
}

TEST_F(EditorUpkeep, ASavedMaterialOrSectionIsHandedToTheProfileEditor) {
    // The first row traced: section 1 is renamed to "R2" while the profile is still called "R ·
    // Structural steel"; saving new material 2 selects it and refreshes the name to "R2 · C30".
    // Rows that should change nothing expect the old "R", which shows that the name was not even
    // rebuilt.
    const struct {
        const char* name;
        bool material;  // else a section
        bool was_new;
        // Both the id the editor is opened on, unless it is new, and the id its answer reports as
        // saved.
        std::uint64_t saved;
        bool name_typed;
        std::optional<MaterialId> material_after;
        std::optional<SectionId> section_after;
        std::string name_after;
        std::optional<Rgb> color_after;
    } cases[] = {
        {"a new material is taken and names the profile", true, true, 2, false, MaterialId{2}, SectionId{1},
         "R2 · C30", std::nullopt},
        {"a typed name stays", true, true, 2, true, MaterialId{2}, SectionId{1}, "typed", std::nullopt},
        {"an edited material the profile does not use changes nothing", true, false, 2, false, MaterialId{1},
         SectionId{1}, "R · Structural steel", std::nullopt},
        {"a new section is taken with its colour", false, true, 2, false, MaterialId{1}, SectionId{2},
         "Q · Structural steel", Rgb{9, 8, 7}},
        {"an edited section the profile does not use changes nothing", false, false, 2, false, MaterialId{1},
         SectionId{1}, "R · Structural steel", std::nullopt},
        {"the profile's own edited section renames it", false, false, 1, false, MaterialId{1}, SectionId{1},
         "R2 · Structural steel", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a fresh start, the rename and the selections of one row would leak into the
        // next.
        SetUp();
        // Renamed after the profile editor took its name: a rename shows that the name was refreshed.
        Section renamed = **model.section_by_id(SectionId{1});
        renamed.name = "R2";
        ASSERT_TRUE(model.replace_section(renamed));
        ProfileEditorStandIn& profile = *editors.profile;
        if (c.name_typed) {
            // The flag, not the text, marks the name as the user's own, so both are set.
            profile.name = "typed";
            profile.name_typed = true;
        }
        if (c.material) {
            // A new editor holds no id; the id reaches the profile only through the saved answer
            // below.
            editors.material =
                c.was_new ? MaterialEditorStandIn{} : MaterialEditorStandIn{MaterialId{c.saved}};
            shows.material_answer = EditorShown<MaterialId>::saved_as(MaterialId{c.saved});
        } else {
            editors.section = c.was_new ? SectionEditorStandIn{} : SectionEditorStandIn{SectionId{c.saved}};
            shows.section_answer = EditorShown<SectionId>::saved_as(SectionId{c.saved});
        }
        frame();
        EXPECT_FALSE(editors.material);
        EXPECT_FALSE(editors.section);
        ASSERT_TRUE(editors.profile);
        EXPECT_EQ(editors.profile->material(), c.material_after);
        EXPECT_EQ(editors.profile->section(), c.section_after);
        EXPECT_EQ(editors.profile->name, c.name_after);
        EXPECT_EQ(editors.profile->section_color, c.color_after);
    }
}

TEST_F(EditorUpkeep, TheProfileEditorsRequestsOpenOtherEditors) {
    // An editor is already open on material 1, so the request has something to replace.
    editors.material = MaterialId{1};
    editors.profile->request = ProfileRequest{ProfileRequest::Kind::NewMaterial, {}};
    frame();
    ASSERT_TRUE(editors.material);
    EXPECT_TRUE(editors.material->is_new());  // replaced the open one

    editors.profile->request = ProfileRequest{ProfileRequest::Kind::EditSection, SectionId{2}};
    frame();
    ASSERT_TRUE(editors.section);
    EXPECT_EQ(editors.section->id, SectionId{2});
    // The colour comes from the map entry of section 2 and is passed along when the editor is
    // made.
    EXPECT_EQ(shows.edited_color, (Rgb{9, 8, 7}));

    // Closes the editor from the previous step, so that one found afterwards could only come from
    // the request for section 7.
    editors.section.reset();
    editors.profile->request = ProfileRequest{ProfileRequest::Kind::EditSection, SectionId{7}};  // deleted
    frame();
    EXPECT_FALSE(editors.section);
    // The request is used up even when its section is not in the model, so it does not come back
    // in the next frame.
    EXPECT_FALSE(editors.profile->request);

    editors.profile->request = ProfileRequest{ProfileRequest::Kind::NewSection, {}};
    frame();
    ASSERT_TRUE(editors.section);
    EXPECT_TRUE(editors.section->is_new());
}

TEST_F(EditorUpkeep, EditorsOfDeletedObjectsCloseNewOnesStay) {
    editors.material = MaterialId{2};
    editors.section = SectionEditorStandIn{};
    editors.combination = LoadCombinationId{1};
    // The fixture's profile editor uses material 1, so removing material 2 leaves its choice
    // intact.
    ASSERT_TRUE(model.remove_material(MaterialId{2}));
    // Called directly, without a frame, so no scripted answer can be what closes an editor.
    // Nothing here removes combination 1: its check relies on the model not holding one.
    editors.close_orphans(model);
    EXPECT_FALSE(editors.material);
    EXPECT_TRUE(editors.section);
    EXPECT_FALSE(editors.combination);
    EXPECT_TRUE(editors.profile);  // a new profile
}

}  // namespace
}  // namespace qv::gui
