/*
 * Turns analysis and validation findings into the plain data of the Diagnostics tab. build_tab
 * fills the labels and up to two tables, which hold indices into lists they do not own, so those
 * lists must stay alive and unchanged while the view is in use. diagnostic_row then makes the text
 * of a single finding and asks row_target whether its object can be focused. A finding whose
 * object has left the model still gets a row, but without a link.
 */
#include "gui/results/diagnostics_tab.hpp"

#include "gui/i18n/i18n.hpp"

#include <array>
#include <string_view>

namespace qv::gui::state {
// From gui/shell/text_helpers.hpp, whose own tool list clashes with the tools' header.
std::string entity_name(EntityKind kind, std::uint64_t id);
}  // namespace qv::gui::state

namespace qv::gui::diagnostics {
namespace {

// The one-line description of each code, in code order.
constexpr std::array<const char*, kDiagnosticCodeCount> kCodeHints = {
    "diag-FEM001", "diag-FEM002", "diag-FEM003", "diag-FEM004", "diag-FEM005", "diag-FEM006", "diag-FEM007",
    "diag-FEM008", "diag-FEM009", "diag-FEM010", "diag-FEM011", "diag-FEM012", "diag-FEM101", "diag-FEM102",
    "diag-FEM103", "diag-FEM104", "diag-FEM105", "diag-FEM106", "diag-FEM107",
};

std::optional<FocusTarget> node_target(const Model& model, NodeId id) {
    const auto node = model.node_by_id(id);
    if (!node) return std::nullopt;
    return FocusTarget{SelectionItem::node(id), {(*node)->x, (*node)->y}};
}

std::optional<FocusTarget> member_target(const Model& model, MemberId id) {
    const auto ends = model.member_end_points(id);
    if (!ends) return std::nullopt;
    // The plain average of both ends: (0, 0) and (6, 4) give the focus point (3, 2).
    return FocusTarget{SelectionItem::member(id),
                       {(ends->start.x + ends->end.x) / 2.0, (ends->start.y + ends->end.y) / 2.0}};
}

std::optional<std::string> object_label(const Model& model, const EntityRef& entity) {
    switch (entity.kind) {
        case EntityKind::Node:
        // A support's id is looked up as a node id, here and in row_target, so a support shows its
        // node's label and position.
        case EntityKind::Support:
            if (const auto node = model.node_by_id(NodeId{entity.id})) return (*node)->custom_label();
            return std::nullopt;
        case EntityKind::Member:
            if (const auto member = model.member_by_id(MemberId{entity.id})) return (*member)->custom_label();
            return std::nullopt;
        default: return std::nullopt;
    }
}

// Keeps the order of the list and copies no findings: error, warning, error with warnings switched
// off gives {0, 2}.
std::vector<std::size_t> shown_rows(const std::vector<Diagnostic>& list, const DiagnosticsFilter& filter) {
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (filter.shows(list[i])) rows.push_back(i);
    return rows;
}

std::optional<DiagnosticsTable> table(const char* grid_id, const std::vector<Diagnostic>& list,
                                      const DiagnosticsFilter& filter) {
    // Stores the address of `list`, so callers must pass a list that outlives the table, not a
    // temporary.
    DiagnosticsTable t{grid_id, &list, shown_rows(list, filter)};
    // An empty list and one whose findings are all filtered out end the same way, with no table.
    if (t.rows.empty()) return std::nullopt;
    return t;
}

// Counts the whole list, not the filtered rows, so the totals stay the same when a switch hides
// rows. Every severity other than Error counts as a warning, the same split
// DiagnosticsFilter::shows makes.
std::string summary(const std::vector<Diagnostic>& list) {
    std::int64_t errors = 0, warnings = 0;
    for (const Diagnostic& d : list) (d.severity == DiagnosticSeverity::Error ? errors : warnings) += 1;
    return i18n::tr_args("diagnostics-validation-summary", {{"errors", errors}, {"warnings", warnings}});
}

}  // namespace

std::optional<FocusTarget> row_target(const Model& model, EntityKind kind, std::uint64_t id) {
    switch (kind) {
        case EntityKind::Node:
        case EntityKind::Support: return node_target(model, NodeId{id});
        // Loads resolve in two steps, from the load to the node or member it refers to; if either
        // lookup fails there is no target.
        case EntityKind::NodalLoad: {
            const auto load = model.nodal_load_by_id(NodalLoadId{id});
            if (!load) return std::nullopt;
            return node_target(model, (*load)->node_id);
        }
        case EntityKind::Member: return member_target(model, MemberId{id});
        case EntityKind::MemberLoad: {
            const auto load = model.member_load_by_id(MemberLoadId{id});
            if (!load) return std::nullopt;
            return member_target(model, (*load)->member_id);
        }
        default: return std::nullopt;
    }
}

DiagnosticRow diagnostic_row(const Diagnostic& diagnostic, const Model& model, const SeverityGlyphs& glyphs) {
    DiagnosticRow row;
    const bool error = diagnostic.severity == DiagnosticSeverity::Error;
    const std::string_view code = code_text(diagnostic.code);
    const std::string& glyph = error ? glyphs.error : glyphs.warning;
    row.code = glyph.empty() ? std::string(code) : glyph + "  " + std::string(code);
    row.tone = error ? TextTone::Error : TextTone::Warning;
    // The code's enum value is the index into kCodeHints, so the values must run from 0 without
    // gaps in the order of that array. Raising the code count without adding a hint would leave a
    // null pointer at the end.
    row.code_hint = i18n::tr(kCodeHints[static_cast<std::size_t>(diagnostic.code)]);
    if (const auto& entity = diagnostic.entity) {
        row.object = state::entity_name(entity->kind, entity->id);
        if (const auto label = object_label(model, *entity)) row.object += " (" + *label + ")";
        // Asks for the target just to learn whether one exists; the point itself is dropped here.
        row.link = row_target(model, entity->kind, entity->id).has_value();
    }
    return row;
}

DiagnosticsTabView build_tab(const AnalysisState& analysis, const Model& model, ValidationCache& cache,
                             const DiagnosticsFilter& filter, std::vector<Diagnostic>& analysis_findings) {
    DiagnosticsTabView view;
    view.show_label = i18n::tr("diagnostics-show");
    view.errors_label = i18n::tr("diagnostics-errors");
    view.warnings_label = i18n::tr("diagnostics-warnings");
    view.headers = {i18n::tr("diagnostics-col-code"), i18n::tr("diagnostics-col-object"),
                    i18n::tr("diagnostics-col-message")};
    view.focus_hint = i18n::tr("diagnostics-focus-hint");
    // Emptied first because the vector belongs to the caller, and filled before table() takes its
    // address. Changing it afterwards could leave the analysis table with bad indices.
    analysis_findings.clear();
    bool validation_failure = false;
    // A failure of another revision is ignored: once the model's revision moves on, the failure
    // part goes and the validation part shows in its place.
    if (const auto* failed = analysis.failed(); failed && failed->revision == model.revision()) {
        // A validation failure's own list is shown in place; other failures give one finding.
        const auto* invalid = std::get_if<analysis::AnalysisError::ModelInvalid>(&failed->error.detail);
        validation_failure = invalid != nullptr;
        if (!invalid) analysis_findings = failed->error.to_diagnostics();
        view.failure_line = i18n::tr_args("diagnostics-analysis-failed",
                                          {{"error", without_trailing_stops(failed->error.display())}});
        view.analysis_table =
            table("analysis_diagnostics", invalid ? invalid->diagnostics : analysis_findings, filter);
    }
    // The analysis table already lists the validation findings in this case, so the second part is
    // left out and the cache is not refreshed.
    if (validation_failure) return view;
    // Held by reference because the table keeps its address; a local copy would be gone once the
    // view is returned.
    const std::vector<Diagnostic>& findings = cache.refresh(model);
    view.validation_part = true;
    view.validation_summary = summary(findings);
    view.validation_table = table("validation_diagnostics", findings, filter);
    return view;
}

}  // namespace qv::gui::diagnostics
