/*
 * Builds the buckling part of the Results tab as plain data and maps a click on its selector back
 * to a mode. buckling_panel returns early for hidden, failed and stale slots, so the selector is
 * filled for a current run alone. choose_mode reads the choice out of the view it is given, so the
 * clicked index must come from that same view.
 */
#include "gui/results/buckling_view.hpp"

#include "core/units/format.hpp"
#include "gui/i18n/i18n.hpp"

namespace qv::results_view {
namespace {

std::string source_name(const analysis::AnalysisTarget& target) {
    const std::string id = std::to_string(target.id);
    return target.kind == analysis::AnalysisTarget::Kind::Combination
               ? i18n::tr_args("entity-load-combination", {{"id", id}})
               : i18n::tr_args("entity-load-case", {{"id", id}});
}

}  // namespace

BucklingPanelView buckling_panel(const BucklingSlot& slot, std::uint64_t model_revision,
                                 BucklingModeChoice chosen) {
    BucklingPanelView view;
    if (slot.kind == BucklingSlot::Kind::None) return view;
    if (slot.kind == BucklingSlot::Kind::Failed && slot.revision != model_revision) return view;
    // Tested before `visible` is set: a slot without its payload stays hidden, and the
    // dereferences of `results` and `error` below rely on it.
    if (slot.kind == BucklingSlot::Kind::Done && !slot.results) return view;
    if (slot.kind == BucklingSlot::Kind::Failed && !slot.error) return view;
    view.visible = true;
    view.title = i18n::tr("buckling-title");

    if (slot.kind == BucklingSlot::Kind::Failed) {
        view.message = i18n::tr_args("buckling-failed", {{"error", slot.error->display()}});
        view.message_tone = TextTone::Error;
        return view;
    }
    if (slot.revision != model_revision) {
        view.message = i18n::tr("buckling-stale");
        view.message_tone = TextTone::Warning;
        return view;
    }
    const buckling::BucklingResults& results = *slot.results;
    view.summary = i18n::tr_args(
        "buckling-summary", {{"source", source_name(results.target)}, {"parts", results.parts_per_member}});
    if (results.modes.empty()) view.no_compression = i18n::tr("buckling-no-compression");
    // The static item takes index 0, so mode i sits at index i + 1: modes[0] is item 1, is
    // labelled mode 1 and carries choice 0.
    view.selector.push_back({i18n::tr("buckling-show-static"), std::nullopt, !chosen.has_value()});
    // A `chosen` past the last mode matches no item: with 3 modes, choice 5 leaves the static item
    // unselected too.
    for (std::size_t i = 0; i < results.modes.size(); ++i) {
        view.selector.push_back(
            {i18n::tr_args(
                 "buckling-mode",
                 {{"mode", i + 1}, {"alpha", units::format_significant(results.modes[i].alpha_cr, 4)}}),
             i, chosen == BucklingModeChoice{i}});
    }
    view.note = i18n::tr("buckling-note");
    return view;
}

BucklingModeChoice choose_mode(const BucklingPanelView& view, std::size_t clicked_item,
                               BucklingModeChoice chosen) {
    // Also covers hidden, failed and stale panels, whose selector is empty: the choice is kept.
    if (clicked_item >= view.selector.size()) return chosen;
    return view.selector[clicked_item].choice;
}

}  // namespace qv::results_view
