/*
 * Draws the end connections of a member as rows of the caller's open two-column grid and edits the
 * six release flags in place. Both entry points turn their argument into one text key, which
 * scopes the ImGui ids and the remembered Custom choices, and then draw the same block. Within a
 * frame the pair buttons act first, then the start row and the end row, so the sketch and the
 * warning below them already show the edited flags. The result is a comparison with the flags on
 * entry.
 */
#include "gui/tools/end_connections_ui.hpp"

#include "gui/i18n/i18n.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/ellipsis_ui.hpp"
#include "gui/shell/imgui_painter_ui.hpp"
#include "gui/shell/layout_ui.hpp"
#include "gui/shell/theme_ui.hpp"
#include "gui/shell/widgets.hpp"
#include "gui/tools/hint_label_ui.hpp"
#include "gui/tools/widget_keys.hpp"

#include <imgui.h>

#include <string>

namespace qv::gui::panels::end_releases {
namespace {

constexpr float kPresetBoxWidth = 130.0f;
// A Custom choice made in a row, kept with the flags it was made for.
constexpr std::string_view kCustomMemoryId = "quillvane_end_connection_custom";

// Without a label the hint is skipped, but both cells are still begun, so the content stays in the
// value column.
void row(std::string_view label, std::string_view hint = {}) {
    layout::grid_label_cell(label);
    if (!label.empty()) tools::item_hint(hint);
    layout::grid_value_cell(false);
}

// Call it right after the widget: the rectangle recorded is that of the last item.
void record(std::string_view label, WidgetKind kind, bool selected, std::string_view hint = {}) {
    record_widget({std::string(label),
                   kind,
                   last_item_rect(),
                   true,
                   selected,
                   Color::transparent(),
                   {0.0f, Color::transparent()},
                   std::string(hint)});
}

// ImGui hashes the whole label, so entries with equal translations would share an id; the pushed
// index keeps them apart.
bool selectable(const std::string& text, bool selected, std::size_t index) {
    ImGui::PushID(static_cast<int>(index));
    const bool clicked = ImGui::Selectable((text + "##entry").c_str(), selected);
    record(text, WidgetKind::Button, selected);
    ImGui::PopID();
    return clicked;
}

bool checkbox(const char* letter, bool& value, std::string_view hint) {
    const bool clicked = ImGui::Checkbox(letter, &value);
    tools::item_hint(hint);
    record(letter, WidgetKind::SegmentButton, value, hint);
    return clicked;
}

bool block(std::string_view key, EndReleases& flags, std::string_view start_caption,
           std::string_view end_caption) {
    // Compared at the end, so clicking the pair that is already set returns false.
    const EndReleases before = flags;
    ImGui::PushID(key.data(), key.data() + key.size());
    row(i18n::tr("conn-title"), i18n::tr("conn-hint"));
    pair_buttons(pair_label(), flags);
    row(i18n::tr("conn-start"));
    end_row(key, 0, flags.start);
    row(i18n::tr("conn-end"));
    end_row(key, 1, flags.end);
    row({});
    sketch(flags, start_caption, end_caption);
    if (const std::optional<std::string> why = mechanism_reason(flags)) {
        row({});
        const std::string text = mechanism_text(*why);
        ImGui::PushStyleColor(ImGuiCol_Text, to_imvec4(mechanism_color(theme::is_dark())));
        ellipsis::wrapped(text);  // wraps at the cell's edge in a narrow panel
        ImGui::PopStyleColor();
    }
    ImGui::PopID();
    return flags != before;
}

}  // namespace

bool show(std::string_view key, EndReleases& flags, std::string_view start_caption,
          std::string_view end_caption) {
    return block(widget_keys::derived(key), flags, start_caption, end_caption);
}

// The id is part of the key, so a Custom choice remembered for one member is not carried over to
// another.
bool show_for_member(MemberId member, EndReleases& flags, std::string_view start_caption,
                     std::string_view end_caption) {
    return block(widget_keys::derived("member", member.value), flags, start_caption, end_caption);
}

// Clicking the marked entry writes the same value back, which end_row treats as no choice.
void preset_list(ConnectionPreset& preset) {
    for (std::size_t k = 0; k < kPresets.size(); ++k)
        if (selectable(preset_label(kPresets[k]), kPresets[k] == preset, k)) preset = kPresets[k];
}

// Custom can't always be read from the flags: no flag reads as Rigid, N alone as AxialSlider. The
// choice is therefore remembered with the flags it was made for and holds while they are equal.
// Without it, picking Custom on a rigid end would change no flag, and the next frame would show
// Rigid again.
void end_row(std::string_view key, int end_index, EndRelease& end) {
    WidgetMemory& memory = widget_memory();
    const std::string memory_key = widget_keys::derived(key, static_cast<std::uint64_t>(end_index));
    std::optional<EndRelease> custom = memory.load<EndRelease>(kCustomMemoryId, memory_key);
    const ConnectionPreset shown = shown_preset(end, custom);
    if (custom && shown != ConnectionPreset::Custom) {
        memory.erase(kCustomMemoryId, memory_key);  // the flags were changed elsewhere
        custom.reset();
    }

    // Both rows share the block's id scope, so the index tells their combo boxes apart.
    const std::string combo_id = "##end_connection" + std::to_string(end_index);
    const std::string closed = preset_label(shown);
    layout::set_item_width(kPresetBoxWidth);
    ConnectionPreset chosen = shown;
    const bool open = ellipsis::begin_combo(combo_id.c_str(), closed.c_str());
    // Recorded before the list is drawn, since its entries would become the last item.
    record(closed, WidgetKind::Menu, open);
    if (open) {
        preset_list(chosen);
        ImGui::EndCombo();
    }
    if (chosen != shown) {
        if (chosen == ConnectionPreset::Custom) {
            custom = end;
            memory.store(kCustomMemoryId, memory_key, end);
        } else {
            apply_preset(end, chosen);
            // Needed even when the flags stay the same: going from Custom with N alone to
            // AxialSlider changes none, and a kept entry would bring Custom back in the next
            // frame.
            memory.erase(kCustomMemoryId, memory_key);
            custom.reset();
        }
    }
    // Tests `chosen`, not `shown`, so the boxes appear in the very frame in which Custom is
    // picked.
    if (chosen != ConnectionPreset::Custom) return;
    ImGui::PushID(end_index);
    // A row that is Custom by its flags alone has no remembered entry: unticking M of N+M leaves
    // N, and the next frame shows AxialSlider without boxes.
    bool edited = false;
    ImGui::SameLine();
    edited |= checkbox("N", end.axial, i18n::tr("conn-release-n"));
    ImGui::SameLine();
    edited |= checkbox("V", end.shear, i18n::tr("conn-release-v"));
    ImGui::SameLine();
    edited |= checkbox("M", end.moment, i18n::tr("conn-release-m"));
    ImGui::PopID();
    // A Custom choice made here follows the boxes, so that they stay open while they are used.
    if (edited && custom) memory.store(kCustomMemoryId, memory_key, end);
}

void pair_buttons(const std::array<PairEntry, 4>& pairs, EndReleases& flags) {
    ImGui::BeginGroup();
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        const std::string caption = pairs[k].label + "##pair" + std::to_string(k);
        // Two a row while they fit; a narrow cell or long names take one a row.
        if (k % 2 == 1) layout::same_row_if_fits(layout::button_width(caption));
        if (widgets::segment_button(flags == pairs[k].flags, caption).clicked) flags = pairs[k].flags;
    }
    ButtonOptions swap;
    swap.text = i18n::tr("conn-swap");
    swap.tooltip = i18n::tr("conn-swap-hint");
    // Rigid–Pinned becomes Pinned–Rigid; with equal ends nothing changes.
    if (widgets::themed_button(ButtonTone::Secondary, true, swap).clicked) flags = swap_ends(flags);
    ImGui::EndGroup();
}

void pair_list(const std::optional<EndReleases>& current, EndReleases& chosen) {
    const std::array<PairEntry, 4> pairs = pair_label();
    for (std::size_t k = 0; k < pairs.size(); ++k)
        if (selectable(pairs[k].label, current && *current == pairs[k].flags, k)) chosen = pairs[k].flags;
}

void sketch(const EndReleases& flags, std::string_view start_caption, std::string_view end_caption) {
    // Read before Dummy moves the cursor on; Dummy reserves the space, since drawing into the draw
    // list takes up none.
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    const Rect area = Rect::from_min_size({origin.x, origin.y}, kSketchSize);
    ImGui::Dummy({kSketchSize.x, kSketchSize.y});  // senses hovering only
    ImGuiPainter painter(ImGui::GetWindowDrawList(), area);
    const ImVec4 text = ImGui::GetStyleColorVec4(ImGuiCol_Text);
    const ImVec4 fill = ImGui::GetStyleColorVec4(ImGuiCol_WindowBg);
    // Adding 0.5 rounds instead of truncating: 0.5 gives 128, 1.0 gives 255. Alpha is fixed at
    // 255, so a translucent theme colour is painted opaque.
    auto color = [](const ImVec4& c) {
        return Color::from_unmultiplied(static_cast<std::uint8_t>(c.x * 255.0f + 0.5f),
                                        static_cast<std::uint8_t>(c.y * 255.0f + 0.5f),
                                        static_cast<std::uint8_t>(c.z * 255.0f + 0.5f), 255);
    };
    paint_sketch(painter, area, flags, start_caption, end_caption, {color(text), color(fill), color(text)});
}

}  // namespace qv::gui::panels::end_releases
