#include "gui/view3d/panel.hpp"

#include "core/units/format.hpp"
#include "core/units/number_text.hpp"
#include "gui/app/app_state.hpp"

#include <cmath>
#include <variant>

namespace qv::viewport3d {

DisplayedResult3d displayed_result_3d(const gui::AnalysisState& analysis, const gui::BucklingState& buckling,
                                      const gui::ResultsViewSettings& results_view, const Model& model) {
    using Kind = DisplayedResult3d::Kind;
    DisplayedResult3d out;
    if (results_view.buckling_mode) {
        std::uint64_t revision = 0;
        if (const auto* done = std::get_if<gui::BucklingDone>(&buckling))
            revision = done->revision;
        else if (const auto* failed = std::get_if<gui::BucklingFailed>(&buckling))
            revision = failed->revision;
        else
            return out;
        if (revision != model.revision()) return {Kind::BucklingStale, nullptr, std::nullopt, {}};
        return {Kind::BucklingMode, nullptr, std::nullopt, {}};
    }
    if (std::holds_alternative<gui::AnalysisNotRun>(analysis)) return out;
    if (const auto* failed = std::get_if<gui::AnalysisFailed>(&analysis)) {
        if (failed->revision == model.revision()) return {Kind::Failed, nullptr, std::nullopt, {}};
        return {Kind::Stale, nullptr, std::nullopt, {}};
    }
    const auto& done = std::get<gui::AnalysisDone>(analysis);
    if (done.revision != model.revision()) return {Kind::Stale, nullptr, std::nullopt, {}};
    const analysis::CaseResults* result = nullptr;
    if (results_view.combination && model.load_combinations().contains(*results_view.combination)) {
        const auto found = done.results.combinations.find(*results_view.combination);
        if (found != done.results.combinations.end()) result = &found->second;
    } else if (!model.load_cases().empty()) {
        const auto found = done.results.load_cases.find(model.load_cases().begin()->first);
        if (found != done.results.load_cases.end()) result = &found->second;
    } else {
        return out;
    }
    if (!result) return {Kind::Missing, nullptr, std::nullopt, {}};
    out = {Kind::Shown, result, std::nullopt, {}};
    out.scale = results_view.manual_deformation_scale ? results_view.manual_deformation_scale
                                                      : automatic_deformation_scale(*result, model);
    if (out.scale) out.scale_text = caption_number(*out.scale);
    return out;
}

std::optional<double> automatic_deformation_scale(const analysis::CaseResults& result, const Model& model) {
    const auto box = model.bounding_box();
    if (!box) return std::nullopt;
    const double extent = std::max(box->max.x - box->min.x, box->max.y - box->min.y);
    double largest = 0.0;
    for (const auto& [id, d] : result.node_displacements) {
        const double u = std::hypot(d.ux.value_or(0.0), d.uy.value_or(0.0));
        if (std::isfinite(u)) largest = std::max(largest, u);
    }
    const double raw = 0.08 * extent / largest;
    if (!(raw > 0.0) || !std::isfinite(raw)) return std::nullopt;
    const double base = std::pow(10.0, std::floor(std::log10(raw)));
    const double m = raw / base;
    const double scale = base * (m >= 5.0 ? 5.0 : m >= 2.0 ? 2.0 : 1.0);
    if (!(scale > 0.0) || !std::isfinite(scale)) return std::nullopt;
    return scale;
}

std::string caption_number(double value) {
    if (value > 0.0 && value < 0.001) return units::format_significant(value, 3);
    if (value >= 10.0) return text::fixed(std::round(value), 0);
    std::string s = text::fixed(value, 3);
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    return s;
}

void request_view_zoom(gui::ViewState& view, double factor) {
    if (view.view_3d) {
        request_zoom(view.view3d, factor);
    } else {
        view.pending_zoom = view.pending_zoom ? *view.pending_zoom * factor : factor;
    }
}

void request_view_fit(gui::ViewState& view) {
    if (view.view_3d)
        view.view3d.fit_pending = true;
    else
        view.fit_pending = true;
}

void apply_response(const View3dResponse& response, gui::Selection& selection,
                    gui::MemberWindowState& member_window) {
    std::optional<gui::SelectionItem> hovered;
    if (response.hover.kind == HoverKind::Node) hovered = gui::SelectionItem::node(NodeId{response.hover.id});
    if (response.hover.kind == HoverKind::Member)
        hovered = gui::SelectionItem::member(MemberId{response.hover.id});
    if (response.clicked) {
        if (response.shift) {
            if (hovered && !selection.remove(*hovered)) selection.insert(*hovered);
        } else {
            selection.select_only(hovered);
        }
    }
    if (response.double_clicked && response.hover.kind == HoverKind::Member)
        member_window.member = MemberId{response.hover.id};
}

}  // namespace qv::viewport3d
