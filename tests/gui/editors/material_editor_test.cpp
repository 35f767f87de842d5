// The material editor's start values, checks and Apply.

#include "gui/editors/material_editor.hpp"

#include "core/numbers.hpp"
#include "editor_fixtures.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qv::gui::editors {
namespace material_editor_test {

using test::check;
using test::last;
using MaterialEditorTest = test::EditorTest;

TEST_F(MaterialEditorTest, ANewMaterialStartsAsStructuralSteelShownInTheStressUnit) {
    // The baseline is what an opened material is compared with; a new one has none.
    const MaterialEditor editor = MaterialEditor::new_default();
    EXPECT_TRUE(editor.mode.is_new());
    EXPECT_FALSE(editor.baseline);
    EXPECT_EQ(editor.name, "Structural steel");
    EXPECT_EQ(editor.description, "Idealized linear elastic. No design checks.");
    EXPECT_TRUE(editor.validate().empty());
    // The value is held in Pa and converted for display: 210e9 Pa reads 210000 MPa or 210 GPa.
    EXPECT_EQ(unit_field::display_text(editor.young_modulus, young_modulus_format(StressUnit::MPa)),
              "210000 MPa");
    EXPECT_EQ(unit_field::display_text(editor.young_modulus, young_modulus_format(StressUnit::GPa)),
              "210 GPa");
    // 1.2e-5 per kelvin shows as 12, as the field counts in millionths.
    EXPECT_EQ(unit_field::display_text(editor.thermal_expansion, thermal_expansion_format()), "12 µm/(m·K)");
    EXPECT_EQ(unit_field::display_text(editor.density, density_format()), "7850 kg/m³");

    Model model;
    Messages messages;
    // In an empty model the new material gets id 1, which the outcome returns to the caller.
    EXPECT_EQ(editor.apply(model, messages), EditorOutcome<MaterialId>::saved(MaterialId{1}));
    const Material& stored = model.materials().at(MaterialId{1});
    // Compared exactly: untouched values are stored as they were and do not pass through the
    // display texts.
    EXPECT_EQ(stored.young_modulus, 210e9);
    EXPECT_EQ(stored.thermal_expansion, 1.2e-5);
    EXPECT_EQ(last(messages), (Message{"Material 1 \"Structural steel\" saved.", Severity::Info}));
}

TEST_F(MaterialEditorTest, EachFieldHasItsProblemAndAllChecksRun) {
    const std::string name = "a name is required";
    const std::string e = "Young's modulus E must be finite and positive";
    // Both ends are excluded: -1 and 0.5 fail, -0.9999 and 0.4999 pass.
    const std::string nu = "Poisson's ratio ν must be finite and in (−1, 0.5)";
    // Zero is allowed for density and thermal expansion, unlike for Young's modulus, and -0.0
    // counts as zero.
    const std::string rho = "density ρ must be finite and non-negative";
    const std::string alpha = "thermal expansion α must be finite and non-negative";
    using V = std::vector<std::string>;
    // Each row makes one edit to a valid default editor and lists the expected problems, an empty
    // list meaning that the edit is still valid.
    const struct {
        const char* what;
        void (*edit)(MaterialEditor&);
        V problems;
    } cases[] = {
        {"blank name", [](MaterialEditor& m) { m.name = " \t\u00A0"; }, V{name}},
        {"E 0", [](MaterialEditor& m) { m.young_modulus = 0.0; }, V{e}},
        {"E negative", [](MaterialEditor& m) { m.young_modulus = -1.0; }, V{e}},
        {"E infinite", [](MaterialEditor& m) { m.young_modulus = kInf; }, V{e}},
        {"ν 0.5", [](MaterialEditor& m) { m.poisson_ratio = 0.5; }, V{nu}},
        {"ν −1", [](MaterialEditor& m) { m.poisson_ratio = -1.0; }, V{nu}},
        {"ν 0.4999", [](MaterialEditor& m) { m.poisson_ratio = 0.4999; }, V{}},
        {"ν −0.9999", [](MaterialEditor& m) { m.poisson_ratio = -0.9999; }, V{}},
        {"ν NaN", [](MaterialEditor& m) { m.poisson_ratio = kNaN; }, V{nu}},
        {"ρ 0", [](MaterialEditor& m) { m.density = 0.0; }, V{}},
        {"ρ −0", [](MaterialEditor& m) { m.density = -0.0; }, V{}},
        {"ρ negative", [](MaterialEditor& m) { m.density = -1.0; }, V{rho}},
        {"α 0", [](MaterialEditor& m) { m.thermal_expansion = 0.0; }, V{}},
        {"α negative", [](MaterialEditor& m) { m.thermal_expansion = -1e-6; }, V{alpha}},
        {"everything",
         [](MaterialEditor& m) {
             // Breaks the five checked fields at once. The checks do not stop at the first problem
             // and report in a fixed order: name, E, ν, ρ, α.
             m.name.clear();
             m.young_modulus = kNaN;
             m.poisson_ratio = 2.0;
             m.density = kNaN;
             m.thermal_expansion = -kInf;
         },
         V{name, e, nu, rho, alpha}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts anew for each row, so the reported problems come from that row's edit.
        MaterialEditor editor = MaterialEditor::new_default();
        c.edit(editor);
        EXPECT_EQ(editor.validate(), c.problems);
        // Apply stores only what passes.
        Model model;
        Messages messages;
        const auto outcome = editor.apply(model, messages);
        EXPECT_EQ(outcome.kind == EditorOutcome<MaterialId>::Kind::Saved, c.problems.empty());
        EXPECT_EQ(model.materials().size(), c.problems.empty() ? 1u : 0u);
        // A material stopped by the checks logs nothing; only a refusal by the model leaves an
        // error message.
        EXPECT_EQ(messages.size(), c.problems.empty() ? 1u : 0u);
    }
}

TEST_F(MaterialEditorTest, AnUnchangedApplyLogsSavedWithoutARevision) {
    Model model;
    Material s235 = test::material(4, "S235");
    // An absent description has to come back as absent from the editor, or this apply would count
    // as a change.
    s235.description.reset();
    check(model.add_material(s235));
    // Taken after the add, so the later comparisons measure apply alone.
    const std::uint64_t revision = model.revision();
    Messages messages;
    const MaterialEditor editor = MaterialEditor::from_material(s235);
    EXPECT_EQ(editor.apply(model, messages), EditorOutcome<MaterialId>::saved(MaterialId{4}));
    EXPECT_EQ(model.revision(), revision);
    EXPECT_EQ(last(messages).text, "Material 4 \"S235\" saved.");

    // A change replaces the material under its id, the name trimmed.
    MaterialEditor changed = editor;
    changed.name = "  S355 ";
    changed.young_modulus = 205e9;
    EXPECT_EQ(changed.apply(model, messages), EditorOutcome<MaterialId>::saved(MaterialId{4}));
    // The first apply added no revision, so the one extra belongs to this replacement.
    EXPECT_EQ(model.revision(), revision + 1);
    EXPECT_EQ(model.materials().at(MaterialId{4}).name, "S355");
    EXPECT_EQ(model.materials().at(MaterialId{4}).young_modulus, 205e9);
    EXPECT_EQ(last(messages).text, "Material 4 \"S355\" saved.");
}

TEST_F(MaterialEditorTest, APickTakesTheRowButKeepsTheEditedMaterial) {
    Model model;
    check(model.add_material(test::material(1, "Mine")));
    check(model.add_material(test::material(2, "Other")));
    MaterialEditor editor = MaterialEditor::from_material(model.materials().at(MaterialId{2}));
    // The filter has to leave exactly one row, as the pick below takes rows[0].
    editor.catalogue = {"c30", 2};
    const auto rows = catalogue_browser::material_rows(editor.catalogue, StressUnit::MPa);
    ASSERT_EQ(rows.size(), 1u);
    // Copies the values of the row into the fields but leaves the mode and the filter, so the next
    // apply replaces material 2 instead of adding a third.
    editor.pick(rows[0].preset);
    EXPECT_EQ(editor.mode, EditorMode<MaterialId>::edit(MaterialId{2}));
    EXPECT_EQ(editor.catalogue, (catalogue_browser::CatalogueFilter{"c30", 2}));
    EXPECT_EQ(editor.name, "C30");
    Messages messages;
    EXPECT_EQ(editor.apply(model, messages), EditorOutcome<MaterialId>::saved(MaterialId{2}));
    // The whole material equals the preset under the old id, so nothing of "Other" is left behind.
    EXPECT_EQ(model.materials().at(MaterialId{2}), rows[0].preset.to_material(MaterialId{2}));
    EXPECT_EQ(model.materials().at(MaterialId{1}).name, "Mine");
}

TEST_F(MaterialEditorTest, ARefusedApplyLogsNotSavedAndKeepsTheWindow) {
    Model model;
    check(model.add_material(test::material(3, "Gone")));
    MaterialEditor editor = MaterialEditor::from_material(model.materials().at(MaterialId{3}));
    editor.name = "Changed";
    // The editor goes on working with its own copy after the material is gone.
    ASSERT_TRUE(model.remove_material(MaterialId{3}));
    EXPECT_TRUE(editor.is_orphan(model));
    Messages messages;
    // The outcome open tells the host to keep the window, so the typed values are not lost.
    EXPECT_EQ(editor.apply(model, messages), EditorOutcome<MaterialId>::open());
    EXPECT_EQ(last(messages), (Message{"Material not saved: material 3 does not exist.", Severity::Error}));
    EXPECT_TRUE(model.materials().empty());
    // Unchanged is no success either: the material is gone.
    const MaterialEditor unchanged = MaterialEditor::from_material(test::material(3, "Gone"));
    // The material's existence has to be settled before an unchanged editor may report success.
    EXPECT_EQ(unchanged.apply(model, messages), EditorOutcome<MaterialId>::open());
    EXPECT_EQ(last(messages).severity, Severity::Error);
    // A new editor refers to no stored material, so no deletion can orphan it.
    EXPECT_FALSE(MaterialEditor::new_default().is_orphan(model));
}

TEST_F(MaterialEditorTest, FieldsTakeTypedUnitsAndRefuseOthers) {
    const unit_field::FieldFormat e = young_modulus_format(StressUnit::MPa);
    // parse converts a typed unit to the field's own: 210 GPa becomes 210000, a number in MPa and
    // not in Pa.
    EXPECT_EQ(e.parse("210 GPa"), 210000.0);
    EXPECT_EQ(e.parse("205000"), 205000.0);
    // A unit of another quantity, a force here, is refused and not ignored.
    EXPECT_EQ(e.parse("3 kN"), std::nullopt);
    // The result stays in µm/(m·K), with or without the unit typed; it is not yet the 1.2e-5 that
    // the material stores.
    EXPECT_EQ(thermal_expansion_format().parse("12"), 12.0);
    EXPECT_EQ(thermal_expansion_format().parse("12 µm/(m·K)"), 12.0);
    EXPECT_EQ(density_format().parse("2500 kg/m³"), 2500.0);
    EXPECT_EQ(poisson_ratio_format().parse(" 0.2 "), 0.2);
    // Poisson's ratio has no unit, so any text after the number, such as MPa, makes the entry
    // invalid, while surrounding spaces do no harm.
    EXPECT_EQ(poisson_ratio_format().parse("0.2 MPa"), std::nullopt);
}

}  // namespace material_editor_test
}  // namespace qv::gui::editors
