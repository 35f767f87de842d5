/*
 * Draws the member rows of the inspector into a grid the caller has already opened and writes
 * every edit into the member copy it is given; the model is only read. The rows run from top to
 * bottom, and a later row sees the copy as the earlier ones left it, so a profile picked at the
 * top already shows in the material and section boxes of the same frame. The last step compares
 * the finished copy with its profile, so it has to stay behind all the boxes.
 */
#include "gui/i18n/i18n.hpp"
#include "gui/panels/details/member_section.hpp"
#include "gui/panels/details/sections_ui.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/ellipsis_ui.hpp"
#include "gui/shell/layout_ui.hpp"
#include "gui/shell/unit_field.hpp"
#include "gui/tools/end_connections_ui.hpp"

#include <imgui.h>

#include <string>

namespace qv::gui::panels::inspector {

namespace {

constexpr float kSectionBoxWidth = 150.0f;

// Writes the clicked choice into value and returns true, even when that choice was already the
// selected one. Without a click value stays untouched.
template <class Id>
bool choice_list(const std::vector<Choice<Id>>& choices, Id& value) {
    bool picked = false;
    for (std::size_t k = 0; k < choices.size(); ++k) {
        if (choice_line(choices[k].text, choices[k].selected, k)) {
            value = choices[k].value;
            picked = true;
        }
    }
    return picked;
}

void theory_choice(BeamTheory& theory) {
    struct Entry {
        BeamTheory theory;
        const char* text;
        const char* hint;
    };
    constexpr Entry entries[] = {
        {BeamTheory::EulerBernoulli, "inspector-euler-bernoulli", "inspector-euler-bernoulli-hint"},
        {BeamTheory::Timoshenko, "inspector-timoshenko", "inspector-timoshenko-hint"},
    };
    bool first = true;
    for (const Entry& entry : entries) {
        const std::string text = i18n::tr(entry.text);
        // The first entry stays where the row label left the cursor. The second moves up beside it
        // only when its full, unshortened name fits there.
        if (!first) layout::same_row_if_fits(ImGui::CalcTextSize(text.c_str()).x);
        first = false;
        // Shortened to a narrow cell; the hint names the theory in full.
        const std::string shown = ellipsis::fitted(text, ellipsis::room());
        // ImGui hides what follows the two hash signs but still hashes it into the widget id, so
        // two names shortened to the same text keep separate ids.
        const std::string label = shown + "##theory" + text;
        // An explicit size keeps the selectable from filling the rest of the row, which would
        // leave no room for the next entry.
        const ImVec2 size = ImGui::CalcTextSize(shown.c_str());
        const bool selected = theory == entry.theory;
        if (ImGui::Selectable(label.c_str(), selected, 0, size)) theory = entry.theory;
        record_choice(text, selected);
        hover_text(i18n::tr(entry.hint));
    }
}

}  // namespace

bool end_connections_rows(const Model& model, Member& copy) {
    EndReleases flags = end_releases::effective_releases(copy);
    // Without a change in the block the copy is left alone, so merely showing a truss member's
    // pinned ends does not turn it into a frame member.
    if (!end_releases::show_for_member(copy.id, flags, model.node_display_name(copy.start_node),
                                       model.node_display_name(copy.end_node)))
        return false;
    return end_releases::take_block_releases(model, copy, flags);
}

void member_section(const Model& model, const DisplayUnits& units, Member& copy) {
    const std::string id = std::to_string(copy.id.value);

    // Label: rebuilt from the stored label every frame, so blanks at either end vanish at once.
    const std::string label_hint = i18n::tr("inspector-label-hint");
    row_label(i18n::tr("inspector-label"), label_hint);
    std::string buffer = copy.label.value_or(std::string());
    // Typing only blanks stores no label, and the field then shows the "M{id}" hint again.
    if (text_field("member_label", buffer, member_label_hint(copy.id), kSectionBoxWidth,
                   i18n::tr("inspector-label"), label_hint))
        copy.label = label_from_text(buffer);

    row_label(i18n::tr("inspector-profile"));
    std::optional<MemberProfileId> profile = copy.profile_id;
    if (begin_choice_box("member_profile_" + id, profile_box_text(model, copy), kSectionBoxWidth)) {
        const bool picked = choice_list(profile_choices(model, copy), profile);
        end_choice_box();
        // No profile is a valid choice, so the value alone cannot tell a click on that line from
        // no click at all; picked does.
        if (picked) choose_profile(copy, profile, model);
    }

    end_connections_rows(model, copy);

    // Tested after the connection rows, because a release changed there can turn an axial bar into
    // a member that has a theory and a bow.
    if (shows_theory_rows(model, copy)) {
        row_label(i18n::tr("inspector-theory"));
        theory_choice(copy.theory);
        const std::string bow_hint = i18n::tr("inspector-bow-hint");
        row_label(i18n::tr("inspector-bow"), bow_hint);
        layout::set_item_width(kSectionBoxWidth);
        unit_field::unit_drag_value("bow", copy.bow_imperfection, units.displacement, 1);
        hover_text(bow_hint);
    }

    row_label(i18n::tr("inspector-material"));
    if (begin_choice_box("member_material_" + id, material_box_text(model, copy), kSectionBoxWidth)) {
        choice_list(material_choices(model, copy), copy.material_id);
        end_choice_box();
    }
    row_label(i18n::tr("inspector-section"));
    if (begin_choice_box("member_section_" + id, section_box_text(model, copy), kSectionBoxWidth)) {
        choice_list(section_choices(model, copy), copy.section_id);
        end_choice_box();
    }

    // Needs the final material and section of this frame. A profile picked above has just filled
    // in both, so they match it and the link stays; a different one picked by hand drops the link.
    keep_profile_consistent(copy, model);
}

}  // namespace qv::gui::panels::inspector
