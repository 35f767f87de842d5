/*
 * Draws the member profile window anew each frame and writes the user's input straight into the
 * ProfileEditor record. The fields come first, then the automatic name, and after them the
 * readout, the problem list and the footer, which therefore reflect this frame's choices. The
 * model and the colours stay untouched until Apply. What body returns leaves through the window
 * callback as "stay open".
 */
#include "gui/editors/profile_editor_ui.hpp"

#include "gui/editors/editor_widgets_ui.hpp"
#include "gui/editors/section_editor_ui.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/shell/layout_ui.hpp"
#include "gui/shell/widgets.hpp"

#include <imgui.h>

namespace qv::gui::editors {
namespace {

constexpr float kComboWidth = 220.0f;

// A combo box over the model's objects in ascending id, shown by name; "missing" when the choice
// is none or gone. The clicked object's id, or none.
template <class Id, class Object>
std::optional<Id> object_combo(std::string_view id, const std::map<Id, Object>& objects,
                               std::optional<Id> chosen) {
    std::vector<std::string> names;
    // Filled in step with names, so a clicked row number finds its id here.
    std::vector<Id> ids;
    std::optional<std::size_t> selected;
    std::string shown = i18n::tr("inspector-missing");
    for (const auto& [key, object] : objects) {
        if (chosen == key) {
            // The size before the push is the row this object is about to get: with two names
            // already listed, it is row 2.
            selected = names.size();
            shown = object.name;
        }
        names.push_back(object.name);
        ids.push_back(key);
    }
    if (const auto clicked = combo(id, shown, names, selected, kComboWidth)) return ids[*clicked];
    return std::nullopt;
}

bool secondary(const std::string& caption) {
    ImGui::SameLine();
    return widgets::secondary_button(caption).clicked;
}

void fields(ProfileEditor& editor, const Model& model, const SectionColors& colors) {
    layout::grid("profile_fields", [&] {
        layout::grid_label(i18n::tr("dialog-name"));
        if (text_field(i18n::tr("dialog-name"), "profile_name", editor.name, kComboWidth))
            editor.name_edited = true;
        // The button appears only once the name was typed. A click hands the name back to
        // auto_name, which body calls later in this frame.
        if (editor.name_edited && secondary(i18n::tr("section-auto-name"))) editor.name_edited = false;

        layout::grid_label(i18n::tr("inspector-section"));
        if (const auto id = object_combo("profile_section", model.sections(), editor.section))
            editor.choose_section(*id, colors);
        if (secondary(i18n::tr("profile-new-section")))
            editor.request = {ProfileEditorRequest::Kind::NewSection, {}};
        if (editor.section) {
            // The pushed id keeps this button apart from its neighbours even if a translation
            // gives two of them the same caption.
            ImGui::PushID("edit_section");
            if (secondary(i18n::tr("profile-edit-section")))
                editor.request = {ProfileEditorRequest::Kind::EditSection, *editor.section};
            ImGui::PopID();
        }

        layout::grid_label(i18n::tr("profile-base-material"));
        if (const auto id = object_combo("profile_material", model.materials(), editor.material))
            editor.material = *id;
        ImGui::PushID("new_material");
        if (secondary(i18n::tr("profile-new-material")))
            editor.request = {ProfileEditorRequest::Kind::NewMaterial, {}};
        ImGui::PopID();

        layout::grid_label(i18n::tr("profile-default-theory"));
        if (radio_button(i18n::tr("inspector-euler-bernoulli"), editor.theory == BeamTheory::EulerBernoulli))
            editor.theory = BeamTheory::EulerBernoulli;
        ImGui::SameLine();
        if (radio_button(i18n::tr("inspector-timoshenko"), editor.theory == BeamTheory::Timoshenko))
            editor.theory = BeamTheory::Timoshenko;

        layout::grid_label(i18n::tr("section-display-color"));
        // The hint belongs to the label, the item drawn last.
        if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", i18n::tr("profile-color-hint").c_str());
        // Changes the editor's copy only; the shared colour entry is written on Apply.
        color_row(editor.display_color, "profile_color");
    });
}

bool body(ProfileEditor& editor, Model& model, SectionColors& colors, const DisplayUnits& units,
          Messages& messages) {
    fields(editor, model, colors);
    // Called every frame and without effect once the name was typed. The name field is already
    // drawn by now, so a name changed by a new choice shows there in the next frame, while the
    // checks below see it at once.
    editor.auto_name(model);
    if (const auto readout = stiffness_readout(editor, model, units))
        ImGui::TextUnformatted(readout->c_str());
    const std::vector<std::string> problems = editor.validate(model);
    problem_list(problems);
    const FooterResult footer = editor_footer(problems.empty());
    // The result is turned round: a stored profile closes the window, a refusal keeps it open with
    // the input intact.
    if (footer.apply) return !editor.apply(model, colors, messages);
    // Cancel has nothing to undo, because the edits live in the editor record alone.
    return !footer.cancel;
}

}  // namespace

bool show(ProfileEditor& editor, Model& model, SectionColors& colors, const DisplayUnits& units,
          Messages& messages) {
    const std::string title =
        editor.mode.is_new() ? i18n::tr("profile-new-title")
                             : i18n::tr_args("profile-title", {{"id", std::to_string(editor.mode.id.value)}});
    // Stands for a frame in which the window does not run its content, so that it is not taken for
    // a Cancel.
    bool open = true;
    editor_window(title, "profile_editor", [&] { open = body(editor, model, colors, units, messages); });
    return open;
}

}  // namespace qv::gui::editors
