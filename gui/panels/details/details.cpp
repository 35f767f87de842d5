/*
 * Works out what the inspector shows as plain values: the notice, the cards with their titles, the
 * sections with their default open state, and the status text for results. Nothing is cached, so a
 * change of stage, selection or model shows at the next call. reset_notice alone changes state.
 * The result status takes two steps: results_body picks the body, and results_status_text turns
 * that into words and a colour.
 */
#include "gui/panels/details/details.hpp"

#include "gui/i18n/i18n.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace qv::gui::panels::inspector {

void reset_notice(InspectorState& state, const std::vector<SelectionItem>& selected) {
    // An empty selection, two or more items or another object drop the notice for good; selecting
    // the first object again does not bring it back.
    if (state.notice && !(selected.size() == 1 && selected.front() == state.notice->object))
        state.notice.reset();
}

std::optional<std::string> notice_for(const InspectorState& state,
                                      const std::vector<SelectionItem>& selected) {
    // Checks the object again, so the text cannot appear under another object even if reset_notice
    // has not run.
    if (state.notice && selected.size() == 1 && selected.front() == state.notice->object)
        return state.notice->text;
    return std::nullopt;
}

std::vector<Card> cards_for(const CardInputs& inputs) {
    std::vector<Card> cards;
    if (inputs.stage == WorkflowStage::Results) {
        if (inputs.case_results_on_display && !inputs.buckling_mode_shown) cards.push_back(Card::Highlights);
        cards.push_back(Card::ResultsView);
        if (!inputs.selection_empty) cards.push_back(Card::Properties);
    } else {
        // Added even with nothing selected; the card then holds the hint that show draws. The Load
        // case card needs a value in effective_case, which cards relies on when it dereferences
        // its load case.
        cards.push_back(Card::Properties);
        if (inputs.effective_case) cards.push_back(Card::LoadCase);
    }
    return cards;
}

std::string_view card_id(Card card) {
    switch (card) {
        case Card::Highlights: return "inspector_highlights";
        case Card::ResultsView: return "inspector_results";
        case Card::Properties: return "inspector_properties";
        case Card::LoadCase: return "inspector_load_case";
    }
    return "inspector_properties";
}

std::string card_title(Card card, const LoadCase* load_case) {
    switch (card) {
        case Card::Highlights: return icons::with_icon(Icon::Sparkles, i18n::tr("highlights-title"));
        case Card::ResultsView: return icons::with_icon(Icon::Table, i18n::tr("inspector-results-view"));
        case Card::Properties: return icons::with_icon(Icon::Pencil, i18n::tr("inspector-properties"));
        case Card::LoadCase: {
            const std::string id = load_case ? std::to_string(load_case->id.value) : std::string();
            std::string name = load_case ? load_case->name : std::string();
            // A case still called by its default name would read "Load case 1 Load case 1".
            if (name == i18n::tr_args("name-load-case", {{"id", id}})) name.clear();
            // For a case still called by its default name the name is empty by now; the loop below
            // takes off blanks the pattern may leave where the name would stand. Without a load
            // case both id and name are empty.
            std::string title = i18n::tr_args("inspector-load-case", {{"id", id}, {"name", name}});
            while (!title.empty() && title.back() == ' ') title.pop_back();
            return icons::with_icon(Icon::ListChecks, title);
        }
    }
    return {};
}

namespace {

std::string loads_title(std::size_t count) {
    return fmt::format("{} ({})", i18n::tr("inspector-section-loads"), count);
}

}  // namespace

std::array<SectionHeader, 4> node_sections(WorkflowStage stage, const Model& model, NodeId node,
                                           const Support& support, std::optional<LoadCaseId> effective_case) {
    const std::size_t loads = static_cast<std::size_t>(
        std::count_if(model.nodal_loads().begin(), model.nodal_loads().end(),
                      [node](const auto& entry) { return entry.second.node_id == node; }));
    // True when the effective case has an entry for this node. It opens the Springs section just
    // as a spring does, since both are edited there.
    bool settlement = false;
    if (effective_case) {
        if (const auto found = model.load_case_by_id(*effective_case))
            settlement = (*found)->support_displacements.contains(node);
    }
    // The order is fixed: node_section picks these by index 0 to 3. Whether the node has a support
    // is asked of the model, because `support` may be the free support handed in for a node
    // without one. With two loads the Loads section starts open in any stage.
    return {{
        {"node_coords_sec", i18n::tr("inspector-section-coords"), stage == WorkflowStage::Geometry},
        {"node_support_sec", i18n::tr("inspector-section-support"),
         stage == WorkflowStage::Supports || model.support_at(node).has_value()},
        {"node_springs_sec", i18n::tr("inspector-section-springs"), support.spring_summary() || settlement},
        {"node_loads_sec", loads_title(loads), stage == WorkflowStage::Loads || loads != 0},
    }};
}

std::array<SectionHeader, 4> member_sections(WorkflowStage stage, const Model& model, MemberId member,
                                             bool case_results_on_display) {
    const std::size_t loads = static_cast<std::size_t>(
        std::count_if(model.member_loads().begin(), model.member_loads().end(),
                      [member](const auto& entry) { return entry.second.member_id == member; }));
    // Read by index in member_host, so the order is fixed here too. Split starts closed in every
    // stage.
    return {{
        {"member_profile_sec", i18n::tr("inspector-section-profile"), stage == WorkflowStage::Geometry},
        {"member_split_sec", i18n::tr("inspector-section-split"), false},
        {"member_loads_sec", loads_title(loads), stage == WorkflowStage::Loads || loads != 0},
        {"member_internal_forces_sec", i18n::tr("inspector-section-internal-forces"),
         stage == WorkflowStage::Results || case_results_on_display},
    }};
}

ResultsBody results_body(AnalysisStatus status, bool allow_stale) {
    switch (status) {
        case AnalysisStatus::Current: return ResultsBody::Controls;
        case AnalysisStatus::Stale: return allow_stale ? ResultsBody::Controls : ResultsBody::Stale;
        case AnalysisStatus::None: return ResultsBody::NotRun;
        case AnalysisStatus::Failed: return ResultsBody::Failed;
    }
    return ResultsBody::NotRun;
}

std::optional<StatusText> results_status_text(ResultsBody body, bool dark) {
    switch (body) {
        // No text, because results_status draws the controls instead.
        case ResultsBody::Controls: return std::nullopt;
        case ResultsBody::NotRun:
            return StatusText{i18n::tr("inspector-results-not-run"), Color::hex(dark ? 0x94a3b8 : 0x5a687c)};
        case ResultsBody::Stale:
            return StatusText{i18n::tr("inspector-results-stale"), Color::hex(dark ? 0xfbbf24 : 0xb45309)};
        case ResultsBody::Failed:
            return StatusText{i18n::tr("inspector-results-failed"), Color::hex(dark ? 0xf87171 : 0xb91c1c)};
    }
    return std::nullopt;
}

std::string solve_caption() { return icons::with_icon(Icon::Play, i18n::tr("toolbar-solve")); }

std::string solve_tooltip() { return fmt::format("{} (F5)", i18n::tr("toolbar-solve-hint")); }

// The same two reds as the Failed text in results_status_text, written out separately in both
// places.
Color notice_color(bool dark) { return Color::hex(dark ? 0xf87171 : 0xb91c1c); }

}  // namespace qv::gui::panels::inspector
