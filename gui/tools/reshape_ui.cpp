// The parts-count row with its Split button.

#include "core/model/split.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/ellipsis_ui.hpp"
#include "gui/shell/icons.hpp"
#include "gui/shell/unit_field.hpp"
#include "gui/shell/widgets.hpp"
#include "gui/tools/reshape.hpp"

#include <imgui.h>

#include <algorithm>

namespace qv::gui::tools::reshape {

SplitRow split_count_field(const Model& model, std::span<const MemberId> members, LengthUnit unit) {
    // The count lives in widget memory between frames, with the default used until something is
    // stored. The clamp keeps a stored value within the limits before the field shows it.
    int count = widget_memory().get_or<int>(kSplitCountId, {}, static_cast<int>(kDefaultSplitCount));
    count = std::clamp(count, static_cast<int>(kMinSplitParts), static_cast<int>(kMaxSplitParts));
    // Each item after the first on the same line while it fits, else on the next (a narrow panel).
    const float right = ImGui::GetCursorScreenPos().x + ImGui::GetContentRegionAvail().x;
    // Compares the right edge of the last drawn item, plus spacing and the coming width, with the
    // edge measured before the first item. An item ending at 200 with spacing 8 and width 80 needs
    // 288, so it stays on the line if `right` is 300 and drops to the next if it is 280.
    auto next_to = [right](float width) {
        if (ImGui::GetItemRectMax().x + ImGui::GetStyle().ItemSpacing.x + width <= right) ImGui::SameLine();
    };
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(i18n::tr("split-parts").c_str());
    next_to(80.0f);
    ImGui::SetNextItemWidth(80.0f);
    // The field edits a double, so the count passes through a copy and is truncated back to an
    // int.
    double typed = count;
    if (unit_field::quantity_field("split_parts", typed,
                                   unit_field::integer_format(kMinSplitParts, kMaxSplitParts, 0.1))
            .changed)
        count = static_cast<int>(typed);
    // Clamped again before the unsigned conversion, so the label, the stored count and the
    // returned parts agree.
    count = std::clamp(count, static_cast<int>(kMinSplitParts), static_cast<int>(kMaxSplitParts));
    const auto parts = static_cast<std::uint32_t>(count);
    if (const auto label = split_length_label(model, members, parts, unit)) {
        next_to(ImGui::CalcTextSize(label->c_str()).x);
        ImGui::AlignTextToFramePadding();
        ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
        ellipsis::text(*label);
        ImGui::PopStyleColor();
    }
    ButtonOptions button;
    button.text = icons::with_icon(Icon::Scissors, i18n::tr("split-button"));
    // The button is not drawn yet, so its width is worked out as the text plus the frame padding
    // on both sides.
    next_to(ImGui::CalcTextSize(button.text.c_str()).x + 2.0f * ImGui::GetStyle().FramePadding.x);
    button.tooltip = i18n::tr("split-hint");
    const bool pressed = widgets::themed_button(ButtonTone::Secondary, !members.empty(), button).clicked;
    widget_memory().store<int>(kSplitCountId, {}, count);
    return {pressed, parts};
}

}  // namespace qv::gui::tools::reshape
