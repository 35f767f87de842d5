// The Settings window: the tab strip, the General tab, the two colour tabs and the footer.

#include "gui/app/settings_window.hpp"

#include "gui/app/app_ui.hpp"
#include "gui/app/option_controls_ui.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/results/button_preview_ui.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/ellipsis_ui.hpp"
#include "gui/shell/imgui_painter_ui.hpp"
#include "gui/shell/labels.hpp"
#include "gui/shell/theme_ui.hpp"
#include "gui/shell/unit_field.hpp"
#include "gui/shell/widgets.hpp"

#include <imgui.h>

#include <cfloat>
#include <string>

namespace qv::gui::settings_window {
namespace {

using controls::with_icon;

constexpr float kGroupMargin = 10.0f;

// The entry for following the system also names the language that choice currently stands for,
// passed as the message's argument.
std::string system_entry(i18n::Language system) {
    return i18n::tr_args("settings-language-system", {{"language", std::string(i18n::native_name(system))}});
}

// A click changes `tab` while the strip is still being drawn, so show() stores the new tab and
// draws its contents in the same frame.
void tab_strip(SettingsTab& tab) {
    struct Entry {
        SettingsTab tab;
        Icon icon;
        const char* id;
    };
    const Entry entries[] = {{SettingsTab::General, Icon::Settings, "settings-tab-general"},
                             {SettingsTab::CanvasColors, Icon::Grid3x3, "settings-tab-canvas"},
                             {SettingsTab::ButtonsUi, Icon::Pencil, "settings-tab-ui"}};
    bool first = true;
    for (const Entry& entry : entries) {
        if (!first) ImGui::SameLine();
        first = false;
        if (widgets::segment_button(tab == entry.tab, with_icon(entry.icon, entry.id)).clicked)
            tab = entry.tab;
    }
}

// One entry of a list, reported to the UI recorder.
bool list_entry(const std::string& text, bool selected) {
    const bool clicked = ImGui::Selectable(text.c_str(), selected);
    // last_item_rect() refers to the item drawn last, so the recording has to come right after the
    // Selectable.
    RecordedWidget widget;
    widget.label = text;
    widget.rect = last_item_rect();
    widget.selected = selected;
    widget.fill = Color::transparent();
    record_widget(widget);
    return clicked;
}

// Edits the choice in place. An empty optional equals no language, so while the system is followed
// only the first entry is marked. ImGui does not display the text from "##" on; it serves the
// entry's id, but the recorded label includes it.
void language_list(std::optional<i18n::Language>& language, const std::string& none_text) {
    if (list_entry(none_text + "##system", !language)) language.reset();
    for (const i18n::Language entry : i18n::kLanguages) {
        if (list_entry(std::string(i18n::native_name(entry)), language == entry)) language = entry;
    }
}

// A label in the first column of a settings grid, then the second column.
void grid_label(const std::string& text) {
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(text.c_str());
    ImGui::TableNextColumn();
}

// Cell padding counts on both sides of a cell, hence the halves: a column gap of 14 puts 7 px on
// either side of the column boundary. ImGui allows EndTable only after a BeginTable that returned
// true, so callers draw their rows and end the table only when this returns true.
bool begin_settings_grid(const char* id, float column_gap, float row_gap) {
    ImGui::PushStyleVar(ImGuiStyleVar_CellPadding, {column_gap / 2.0f, row_gap / 2.0f});
    const bool open =
        ImGui::BeginTable(id, 2, ImGuiTableFlags_SizingFixedFit | ImGuiTableFlags_NoHostExtendX);
    ImGui::PopStyleVar();
    return open;
}

// The controls write into `settings` directly and nothing here saves. `units_request` is only
// raised, not cleared, so the caller must pass it in as false.
void general_tab(AppSettings& settings, i18n::Language system, bool& units_request) {
    controls::filled_group(kGroupMargin, [&] {
        if (begin_settings_grid("settings_general", 14.0f, 8.0f)) {
            grid_label(i18n::tr("settings-language"));
            const std::string none_text = system_entry(system);
            const std::string shown =
                settings.language ? std::string(i18n::native_name(*settings.language)) : none_text;
            ImGui::SetNextItemWidth(160.0f);
            const bool open = ellipsis::begin_combo("##language", shown.c_str());
            // The closed combo is recorded too, and before the list is filled, because each entry
            // drawn would become the last item in its turn. EndCombo belongs to the open case
            // alone.
            RecordedWidget widget;
            widget.label = shown;
            widget.kind = WidgetKind::Menu;
            widget.rect = last_item_rect();
            widget.fill = Color::transparent();
            record_widget(widget);
            if (open) {
                language_list(settings.language, none_text);
                ImGui::EndCombo();
            }

            grid_label(i18n::tr("settings-theme"));
            bool first = true;
            for (const ThemeMode mode : {ThemeMode::System, ThemeMode::Light, ThemeMode::Dark}) {
                if (!first) ImGui::SameLine();
                first = false;
                if (widgets::segment_button(settings.theme == mode, theme::theme_mode_label(mode)).clicked)
                    settings.theme = mode;
            }

            grid_label(i18n::tr("settings-nodal-load-display"));
            // Each radio button's mark is worked out from the setting, so the pair excludes one
            // another without any state of its own.
            if (ImGui::RadioButton(i18n::tr("settings-nodal-load-resultant").c_str(),
                                   settings.nodal_load_display == NodalLoadDisplay::Resultant))
                settings.nodal_load_display = NodalLoadDisplay::Resultant;
            ImGui::SameLine();
            if (ImGui::RadioButton(i18n::tr("settings-nodal-load-components").c_str(),
                                   settings.nodal_load_display == NodalLoadDisplay::Components))
                settings.nodal_load_display = NodalLoadDisplay::Components;
            ImGui::EndTable();
        }
    });
    ImGui::Dummy({0.0f, 6.0f});
    controls::filled_group(kGroupMargin, [&] {
        ImGui::TextUnformatted(i18n::tr("settings-section-behavior").c_str());
        ImGui::Dummy({0.0f, 4.0f});
        controls::checkbox(i18n::tr("menu-view-member-window-on-click"), settings.member_window_on_click);
        controls::hover_text(i18n::tr("menu-view-member-window-on-click-hint"));
        controls::checkbox(i18n::tr("menu-analysis-auto-solve"), settings.auto_solve);
        controls::hover_text(i18n::tr("toolbar-auto-solve"));
        ImGui::Dummy({0.0f, 4.0f});
        ButtonOptions button;
        button.text = with_icon(Icon::Ruler, "settings-units");
        // Just a flag: after_window opens the units window once this window has been ended.
        if (widgets::themed_button(ButtonTone::Secondary, true, button).clicked) units_request = true;
    });
}

// The toolkit's colour edit button; true with the picked colour when it changed.
bool color_edit(const char* id, RgbColor shown, RgbColor& picked) {
    // ImGui edits channels as floats from 0 to 1. On the way back the added half makes the
    // truncating cast round to the nearest byte, so an untouched channel keeps its value: 37
    // becomes about 0.1451, then 37.5, then 37 again. `picked` is written only when true is
    // returned, and callers must not read it otherwise.
    float rgb[3] = {shown.r / 255.0f, shown.g / 255.0f, shown.b / 255.0f};
    if (!ImGui::ColorEdit3(id, rgb, ImGuiColorEditFlags_NoInputs | ImGuiColorEditFlags_NoLabel)) return false;
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    picked = RgbColor{byte(rgb[0]), byte(rgb[1]), byte(rgb[2])};
    return true;
}

// Without an override nothing is drawn, not even the SameLine, which would pull the next item onto
// this row. Clearing the override lets the row follow its default again.
void reset_button(std::optional<RgbColor>& override_color) {
    if (!override_color) return;
    ImGui::SameLine();
    if (widgets::icon_button(Icon::Undo2, i18n::tr("settings-reset-color")).clicked) override_color.reset();
}

// Each row names its colour button "##color", so the pushed label is what keeps their ids apart;
// labels within a tab must differ. The override is stored only on a change, so a row that was
// merely shown goes on following the default.
void color_row(const std::string& label, std::optional<RgbColor>& override_color, RgbColor default_color) {
    grid_label(label);
    ImGui::PushID(label.c_str());
    RgbColor picked;
    if (color_edit("##color", effective(override_color, default_color), picked)) override_color = picked;
    reset_button(override_color);
    ImGui::PopID();
}

void canvas_colors_tab(ThemeColors& colors, const CanvasPalette& base, bool dark) {
    // The window sizes itself to its contents, so an unwrapped hint could stretch it. The text
    // gets the minimum width less the padding of both sides: with 8 px of padding, 460 - 16 = 444.
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + kMinWidth - 2.0f * ImGui::GetStyle().WindowPadding.x);
    ImGui::TextDisabled(
        "%s", i18n::tr(dark ? "settings-appearance-hint-dark" : "settings-appearance-hint-light").c_str());
    ImGui::PopTextWrapPos();
    ImGui::Dummy({0.0f, 4.0f});
    // Built before the rows below are drawn, so a colour picked there reaches the preview in the
    // next frame.
    const CanvasPalette palette = CanvasPalette::with_overrides(base, colors);
    const Vec2 size = preview_size(ImGui::GetContentRegionAvail().x);
    // The position is taken before Dummy moves the cursor on. Dummy reserves the room in the
    // layout, since painting into the draw list takes up none.
    const ImVec2 min = ImGui::GetCursorScreenPos();
    ImGui::Dummy({size.x, size.y});
    const Rect area = Rect::from_min_size({min.x, min.y}, size);
    {
        ImGuiPainter painter(ImGui::GetWindowDrawList(), area);
        paint_canvas_preview(painter, area, palette);
    }
    ImGui::Dummy({0.0f, 6.0f});
    controls::filled_group(kGroupMargin, [&] {
        if (begin_settings_grid("appearance_canvas", 16.0f, 6.0f)) {
            // The member pointers pair an override in `colors` with the colour of the same role in
            // `base`, the palette without overrides, which is what an unset row shows.
            for (const CanvasColorRow& row : kCanvasColorRows)
                color_row(i18n::tr(row.label_id), colors.*row.override_field, rgb_of(base.*row.base));
            ImGui::EndTable();
        }
    });
}

// Offers fixed swatches and a free colour edit for the same override. The colour in effect is read
// once before the loop, so a clicked swatch gets its thick outline in the next frame, while the
// colour edit resolves it again and shows the new colour at once.
void swatch_row(const std::string& label, std::optional<RgbColor>& override_color, RgbColor default_color,
                const std::array<RgbColor, 7>& swatches) {
    grid_label(label);
    ImGui::PushID(label.c_str());
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {5.0f, ImGui::GetStyle().ItemSpacing.y});
    const RgbColor in_effect = effective(override_color, default_color);
    const ImU32 outline = ImGui::GetColorU32(ImGuiCol_Text);
    for (std::size_t k = 0; k < swatches.size(); ++k) {
        if (k > 0) ImGui::SameLine();
        // All swatches share the name "##swatch"; the index makes their ids distinct.
        ImGui::PushID(static_cast<int>(k));
        // The invisible button only takes the mouse; the square is painted by hand over the same
        // 18 px, from the position saved before the button moves the cursor.
        const ImVec2 min = ImGui::GetCursorScreenPos();
        const bool clicked = ImGui::InvisibleButton("##swatch", {18.0f, 18.0f});
        const bool hovered = ImGui::IsItemHovered();
        const RgbColor c = swatches[k];
        // The colour in effect outranks hovering. A default counts as well: with no primary
        // override the first swatch is marked, and in the light theme the second secondary one.
        // The dark secondary default is not among the swatches, so none is marked then.
        const float width = c == in_effect ? 2.0f : hovered ? 1.5f : 1.0f;
        ImDrawList* list = ImGui::GetWindowDrawList();
        const ImVec2 max{min.x + 18.0f, min.y + 18.0f};
        list->AddRectFilled(min, max, IM_COL32(c.r, c.g, c.b, 255), 4.0f);
        list->AddRect(min, max, outline, 4.0f, 0, width);
        RecordedWidget widget;
        widget.label = "swatch " + std::to_string(k + 1);
        widget.kind = WidgetKind::SegmentButton;
        widget.rect = last_item_rect();
        widget.selected = c == in_effect;
        widget.fill = Color::rgb(c.r, c.g, c.b);
        widget.border = Stroke{width, Color::transparent()};
        widget.tooltip = label;
        record_widget(widget);
        // Picking a swatch equal to the default still stores an override, so the reset button
        // appears.
        if (clicked) override_color = c;
        ImGui::PopID();
    }
    // An explicit spacing replaces the 5 px item spacing, so the colour edit stands 9 px from the
    // last swatch.
    ImGui::SameLine(0.0f, 4.0f + 5.0f);
    RgbColor picked;
    if (color_edit("##color", effective(override_color, default_color), picked)) override_color = picked;
    reset_button(override_color);
    ImGui::PopStyleVar();
    ImGui::PopID();
}

void buttons_tab(ThemeColors& colors, bool dark) {
    controls::filled_group(kGroupMargin, [&] {
        if (begin_settings_grid("appearance_buttons", 16.0f, 8.0f)) {
            swatch_row(i18n::tr("settings-primary"), colors.primary, kPrimaryDefault, kPrimarySwatches);
            swatch_row(i18n::tr("settings-secondary"), colors.secondary, secondary_default(dark),
                       kSecondarySwatches);
            grid_label(i18n::tr("settings-dimming"));
            // Stored as a fraction and edited in percent: 0.35 is shown as 35 %. It is written
            // back only on a change, so that the conversion cannot disturb an untouched value.
            double percent = static_cast<double>(colors.secondary_dimming) * 100.0;
            ImGui::SetNextItemWidth(200.0f);
            if (unit_field::slider_field("dimming", percent, 0.0, 100.0, "%.0f %%",
                                         unit_field::plain_format(0, 1.0, "%"))
                    .changed)
                colors.secondary_dimming = static_cast<float>(percent / 100.0);
            grid_label(i18n::tr("settings-preview"));
            settings::button_preview();
            ImGui::EndTable();
        }
    });
}

// The window's contents; returns the footer's clicks.
FooterClicks show(AppState& state, bool dark, const CanvasPalette& base, bool& units_request) {
    // The tab lives in the ImGui window's own storage, not in the settings, and is General while
    // nothing is stored. As the title is the window's identity, a title in another language starts
    // with General again.
    ImGuiStorage* storage = ImGui::GetStateStorage();
    const ImGuiID tab_id = ImGui::GetID(std::string(kTabMemoryId).c_str());
    auto tab = static_cast<SettingsTab>(storage->GetInt(tab_id, static_cast<int>(SettingsTab::General)));
    tab_strip(tab);
    storage->SetInt(tab_id, static_cast<int>(tab));
    ImGui::Separator();
    ImGui::Dummy({0.0f, 4.0f});
    switch (tab) {
        case SettingsTab::General: general_tab(state.settings, state.system_language, units_request); break;
        case SettingsTab::CanvasColors:
            // The theme in effect decides which set is edited, so the light colours cannot be
            // changed here while the interface is dark, nor the dark ones while it is light.
            canvas_colors_tab(edited_colors(state.settings, dark), base, dark);
            break;
        case SettingsTab::ButtonsUi: buttons_tab(edited_colors(state.settings, dark), dark); break;
    }
    DialogFooter footer;
    footer.primary_caption = with_icon(Icon::Check, "settings-done");
    footer.second_caption = with_icon(Icon::Undo2, "settings-reset-all");
    const FooterClicks clicks = widgets::dialog_footer(footer);
    // The reset is saved at once, whereas other edits wait for the window to close. The tab above
    // was already drawn with the old values; after_window passes the defaults on later in this
    // frame. The caller has only the primary click left to handle.
    if (clicks.second) {
        reset_all(state.settings);
        save_settings_now(state);
    }
    return clicks;
}

}  // namespace
}  // namespace qv::gui::settings_window

namespace qv::gui {

// Draws one frame of the window and then applies its outcome. Darkness and base palette are read
// once at the top, so the whole frame uses one theme even when the theme setting is changed in it.
void draw_settings_window(AppState& state) {
    namespace sw = settings_window;
    const bool dark = theme::is_dark();
    const CanvasPalette base = CanvasPalette::base(dark);
    sw::AfterWindow outcome;
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    // The pivot of one half puts the window's centre, not its corner, at the middle of the
    // viewport. The condition leaves a window the user has moved where it is.
    ImGui::SetNextWindowPos(viewport->GetCenter(), ImGuiCond_FirstUseEver, {0.5f, 0.5f});
    ImGui::SetNextWindowSizeConstraints({sw::kMinWidth, 0.0f}, {FLT_MAX, FLT_MAX});
    // ImGui paints the window background in Begin, so the colour is needed only around that call
    // and is popped before the contents are drawn.
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ImGui::GetStyleColorVec4(ImGuiCol_PopupBg));
    // The translated title is the window's identity: a new language places it anew.
    const bool shown = ImGui::Begin(i18n::tr("settings-title").c_str(), &outcome.still_open,
                                    ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize |
                                        ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings);
    ImGui::PopStyleColor();
    // When Begin returns false the contents are skipped and `done` stays false, but ImGui still
    // requires the End.
    if (shown) outcome.done = sw::show(state, dark, base, outcome.units_request).primary;
    ImGui::End();
    // Applied after End, so a newly chosen language does not mix with texts already drawn in this
    // frame, and also when the contents were skipped, so that the close button still takes effect.
    sw::after_window(state, outcome);
}

}  // namespace qv::gui
