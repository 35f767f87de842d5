// The parts-count row with its Split button.

#include "core/model/split.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/icons.hpp"
#include "gui/shell/unit_field.hpp"
#include "gui/shell/widgets.hpp"
#include "gui/tools/reshape.hpp"

#include <imgui.h>

#include <algorithm>

namespace qv::gui::tools::reshape {

SplitRow split_count_field(const Model& model, std::span<const MemberId> members, LengthUnit unit) {
    int count = widget_memory().get_or<int>(kSplitCountId, {}, static_cast<int>(kDefaultSplitCount));
    count = std::clamp(count, static_cast<int>(kMinSplitParts), static_cast<int>(kMaxSplitParts));
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(i18n::tr("split-parts").c_str());
    ImGui::SameLine();
    ImGui::SetNextItemWidth(80.0f);
    double typed = count;
    if (unit_field::quantity_field("split_parts", typed,
                                   unit_field::integer_format(kMinSplitParts, kMaxSplitParts, 0.1))
            .changed)
        count = static_cast<int>(typed);
    count = std::clamp(count, static_cast<int>(kMinSplitParts), static_cast<int>(kMaxSplitParts));
    const auto parts = static_cast<std::uint32_t>(count);
    if (const auto label = split_length_label(model, members, parts, unit)) {
        ImGui::SameLine();
        ImGui::TextDisabled("%s", label->c_str());
    }
    ImGui::SameLine();
    ButtonOptions button;
    button.text = icons::with_icon(Icon::Scissors, i18n::tr("split-button"));
    button.tooltip = i18n::tr("split-hint");
    const bool pressed = widgets::themed_button(ButtonTone::Secondary, !members.empty(), button).clicked;
    widget_memory().store<int>(kSplitCountId, {}, count);
    return {pressed, parts};
}

}  // namespace qv::gui::tools::reshape
