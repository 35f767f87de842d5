/*
 * Turns the loads of the model into text and tables, load case by load case. After a table of all
 * cases, each case gets its nodal loads, member loads, settlements, sway imperfection and a
 * drawing, and the combinations close the chapter. The helpers filter the model's loads by case id
 * and leave out a heading when nothing would stand below it. A variant visitor turns each kind of
 * member load into a label and a value text. Drawing errors and cancellation end the chapter
 * early, leaving what is already written in the body.
 */
#include "report/chapters/loads_section.hpp"

#include "core/model/model.hpp"
#include "core/units/format.hpp"
#include "core/units/number_text.hpp"
#include "report/chapters/cells.hpp"
#include "report/docx/format.hpp"
#include "report/figures/static_figure.hpp"

#include <cmath>
#include <type_traits>
#include <variant>

namespace qv::report {
namespace {

using cells::kMissing;
using cells::sig4;
using cells::unit_header;

// A template because each quantity has its own unit type. Number and symbol come from the same
// unit argument, so they cannot disagree.
template <class Unit>
std::string quantity(Unit unit, double value) {
    return docx::format::fixed(unit, 3, value) + " " + std::string(DisplayUnit::label(unit));
}

// Id 3 with the name "Wind" gives "3 Wind". The table, the heading, the drawing's subtitle and the
// figure caption all use this text, so a reader can match them.
std::string case_name(const LoadCase& load_case) {
    return std::to_string(load_case.id.value) + " " + load_case.name;
}

// The dash stands for a case without a category, and also for a value outside the enumerators. As
// the switch has no default, a compiler can warn when a new category is not handled.
std::string_view category_text(const std::optional<LoadCategory>& category) {
    if (!category) return kMissing;
    switch (*category) {
        case LoadCategory::Dead: return "Dead";
        case LoadCategory::Live: return "Live";
        case LoadCategory::Snow: return "Snow";
        case LoadCategory::Wind: return "Wind";
        case LoadCategory::Custom: return "Custom";
    }
    return kMissing;
}

std::string_view yes_no(bool flag) { return flag ? "yes" : "no"; }

std::string_view axes_text(LoadCoordinateSystem system) {
    switch (system) {
        case LoadCoordinateSystem::Local: return "local";
        case LoadCoordinateSystem::Global: return "global";
        case LoadCoordinateSystem::GlobalProjected: return "global, projected";
    }
    return kMissing;
}

// has_axes tells whether the load's coordinate system means anything for its kind. It defaults to
// true, so kinds that give only two texts show their axes; temperature and point moment pass false
// and show a dash.
struct KindTexts {
    std::string label;
    std::string values;
    bool has_axes = true;
};

// One branch per kind of load. `if constexpr` drops the branches that do not match, so each may
// read members that only its own kind has.
KindTexts kind_texts(const MemberLoadKind& kind, const DisplayUnits& units) {
    // Carries the raw number next to its text so that component_list tests the number for zero,
    // not the rounded text: a tiny load printed as 0.000 is still listed.
    const auto q = [&](std::string_view name, double value) {
        return NamedValue{name, value, quantity(units.distributed_load, value)};
    };
    const auto length = [&](double value) { return quantity(units.length, value); };
    return std::visit(
        [&](const auto& load) -> KindTexts {
            using T = std::decay_t<decltype(load)>;
            if constexpr (std::is_same_v<T, member_load::Uniform>) {
                return {"Uniform", component_list(q("qx", load.qx), q("qy", load.qy))};
            } else if constexpr (std::is_same_v<T, member_load::PartialUniform>) {
                return {"Partial uniform", "from " + length(load.start) + " to " + length(load.end) + ": " +
                                               component_list(q("qx", load.qx), q("qy", load.qy))};
            } else if constexpr (std::is_same_v<T, member_load::LinearlyVarying>) {
                // Both components are written in full here, zeros included, since each has a start
                // and an end value: a load rising from zero must still show its zero end.
                const auto dl = [&](double value) { return quantity(units.distributed_load, value); };
                return {"Linearly varying", "from " + length(load.start) + " to " + length(load.end) +
                                                ": qx = " + dl(load.qx_start) + " → " + dl(load.qx_end) +
                                                ", qy = " + dl(load.qy_start) + " → " + dl(load.qy_end)};
            } else if constexpr (std::is_same_v<T, member_load::ConcentratedForce>) {
                const auto f = [&](std::string_view name, double value) {
                    return NamedValue{name, value, quantity(units.force, value)};
                };
                return {"Point force", "at " + length(load.position) + ": " +
                                           component_list(f("Fx", load.fx), f("Fy", load.fy))};
            } else if constexpr (std::is_same_v<T, member_load::Thermal>) {
                // Temperature differences are written in K whatever the display units are.
                return {"Temperature",
                        "ΔT = " + text::fixed(load.delta_t_uniform, 2) +
                            " K, ΔT_gradient = " + text::fixed(load.delta_t_gradient, 2) + " K",
                        false};
            } else {
                // A kind added to the variant without its own branch stops the build here instead
                // of being printed as a point moment.
                static_assert(std::is_same_v<T, member_load::ConcentratedMoment>);
                return {"Point moment",
                        "at " + length(load.position) +
                            ": Mz = " + docx::format::fixed(units.moment, 3, load.mz) + " " +
                            std::string(DisplayUnit::label(units.moment)),
                        false};
            }
        },
        kind);
}

// Lists inactive cases too, marked "no" in the Active column; the chapter's loop likewise covers
// them.
void load_case_table(docx::DocxBody& body, const Model& model) {
    docx::TableData table;
    table.header = {"Load case", "Category", "Active", "Self-weight", "Description"};
    for (const auto& [id, load_case] : model.load_cases()) {
        table.rows.push_back({case_name(load_case), std::string(category_text(load_case.category)),
                              std::string(yes_no(load_case.active)),
                              std::string(yes_no(load_case.include_self_weight)),
                              load_case.description.value_or("")});
    }
    docx::body::write_table(body, table);
}

// Goes through all nodal loads of the model and keeps those of case `id`. Several loads on one
// node stay separate rows; nothing is summed.
void nodal_loads(docx::DocxBody& body, const Model& model, const DisplayUnits& units, LoadCaseId id) {
    docx::TableData table;
    const std::string_view force = DisplayUnit::label(units.force);
    table.header = {"Node", unit_header("Fx", force), unit_header("Fy", force),
                    unit_header("Mz", DisplayUnit::label(units.moment))};
    table.right_aligned = {false, true, true, true};
    for (const auto& [load_id, load] : model.nodal_loads()) {
        if (load.load_case_id != id) continue;
        table.rows.push_back(
            {model.node_display_name(load.node_id), docx::format::fixed(units.force, 3, load.fx),
             docx::format::fixed(units.force, 3, load.fy), docx::format::fixed(units.moment, 3, load.mz)});
    }
    // The rows are collected before anything is written, so a case without nodal loads leaves
    // neither a heading nor an empty table.
    if (table.rows.empty()) return;
    docx::paragraph(body, "Heading3", "Nodal loads");
    docx::body::write_table(body, table);
}

void member_loads(docx::DocxBody& body, const Model& model, const DisplayUnits& units, LoadCaseId id) {
    docx::TableData table;
    table.header = {"Member", "Kind", "Axes", "Values"};
    for (const auto& [load_id, load] : model.member_loads()) {
        if (load.load_case_id != id) continue;
        // Not const, because its strings are moved into the row below.
        KindTexts texts = kind_texts(load.kind, units);
        table.rows.push_back({model.member_display_name(load.member_id), std::move(texts.label),
                              std::string(texts.has_axes ? axes_text(load.coordinate_system) : kMissing),
                              std::move(texts.values)});
    }
    if (table.rows.empty()) return;
    docx::paragraph(body, "Heading3", "Member loads");
    docx::body::write_table(body, table);
}

// Settlements are stored in the load case itself, so no filter by id is needed and emptiness can
// be tested first.
void settlements(docx::DocxBody& body, const Model& model, const DisplayUnits& units,
                 const LoadCase& load_case) {
    if (load_case.support_displacements.empty()) return;
    docx::paragraph(body, "Heading3", "Support settlements");
    const std::string_view displacement = DisplayUnit::label(units.displacement);
    docx::TableData table;
    table.header = {"Node", unit_header("ux", displacement), unit_header("uy", displacement),
                    unit_header("rz", DisplayUnit::label(units.rotation))};
    table.right_aligned = {false, true, true, true};
    for (const auto& [node, settlement] : load_case.support_displacements) {
        table.rows.push_back({model.node_display_name(node),
                              docx::format::fixed(units.displacement, 3, settlement.ux),
                              docx::format::fixed(units.displacement, 3, settlement.uy),
                              docx::format::fixed(units.rotation, 3, settlement.rz)});
    }
    docx::body::write_table(body, table);
}

// Joins the terms in their stored order. Factors on cases 1 "Dead" and 2 "Snow" read "{factor} ×
// LC1 Dead + {factor} × LC2 Snow".
std::string combination_definition(const Model& model, const LoadCombination& combination) {
    std::string text;
    for (const CombinationFactor& term : combination.factors) {
        // The separator goes before each term but the first, so none is left at the end.
        if (!text.empty()) text += " + ";
        text += sig4(term.factor) + " × LC" + std::to_string(term.load_case_id.value);
        // When the model has no case with this id, the term still shows its factor and number,
        // just without a name.
        if (const auto load_case = model.load_case_by_id(term.load_case_id)) text += " " + (*load_case)->name;
    }
    // A zero sway is left out, while NaN is printed so that a bad input shows in the report. The
    // same rule holds for the sway of a single load case.
    if (combination.sway_imperfection != 0.0 || std::isnan(combination.sway_imperfection)) {
        text += "; sway φ = " + sig4(combination.sway_imperfection);
    }
    return text;
}

void combination_table(docx::DocxBody& body, const Model& model) {
    if (model.load_combinations().empty()) return;
    docx::paragraph(body, "Heading2", "Load combinations");
    docx::TableData table;
    table.header = {"Combination", "Definition", "Description"};
    for (const auto& [id, combination] : model.load_combinations()) {
        table.rows.push_back({std::to_string(id.value) + " " + combination.name,
                              combination_definition(model, combination),
                              combination.description.value_or("")});
    }
    docx::body::write_table(body, table);
}

}  // namespace

std::string component_list(const NamedValue& first, const NamedValue& second) {
    const auto written = [](const NamedValue& pair) { return std::string(pair.name) + " = " + pair.text; };
    const bool first_shown = first.value != 0.0 || std::isnan(first.value);
    const bool second_shown = second.value != 0.0 || std::isnan(second.value);
    // Equal flags mean that both values are non-zero or both are zero, and both are written either
    // way, so the cell is not left blank. With qx = 0 and qy = -5 the flags differ and only qy is
    // written.
    if (first_shown == second_shown) return written(first) + ", " + written(second);
    return written(first_shown ? first : second);
}

// Success is returned also for a model without load cases, which ends the chapter before the
// combination table.
std::expected<void, ReportError> loads_section(docx::DocxBody& body, ReportFigures& figures,
                                               const ReportContext& context) {
    const Model& model = context.model;
    const DisplayUnits& units = context.units;
    docx::heading(body, 1, "Loads");
    if (model.load_cases().empty()) {
        docx::paragraph(body, "Normal", "The model has no load cases.");
        return {};
    }
    load_case_table(body, model);
    // Everything that belongs to one case is written before the next begins, so its tables and
    // drawing stay under its own heading.
    for (const auto& [id, load_case] : model.load_cases()) {
        docx::paragraph(body, "Heading2", "Load case " + case_name(load_case));
        if (load_case.include_self_weight) {
            docx::paragraph(body, "Normal",
                            "Self-weight is included with gravity (" + text::fixed(load_case.gravity.x, 3) +
                                ", " + text::fixed(load_case.gravity.y, 3) + ") m/s².");
        }
        nodal_loads(body, model, units, id);
        member_loads(body, model, units, id);
        settlements(body, model, units, load_case);
        if (load_case.sway_imperfection != 0.0 || std::isnan(load_case.sway_imperfection)) {
            docx::paragraph(body, "Normal",
                            "Global sway imperfection φ = " + sig4(load_case.sway_imperfection) + " rad.");
        }
        // Built anew for each case, because the options are moved into the drawing call and must
        // not be used after it.
        svg::DrawingOptions options;
        // Ties the drawing to the same case as the tables above it.
        options.loads_case = id;
        options.subtitle = "Load case " + case_name(load_case);
        options.title_block = true;
        if (auto drawn = static_figure(body, figures, context, nullptr, std::move(options),
                                       "Loads of load case " + case_name(load_case) + ".");
            !drawn) {
            // Passes the drawing's error on unchanged; the remaining cases and the combinations
            // are not written.
            return drawn;
        }
        // Reports one finished step per load case, after its drawing. A false answer means a stop
        // was requested and is returned as the cancelled error; without a step counter the loop
        // runs to its end.
        if (figures.steps && !figures.steps->done()) return std::unexpected(ReportError::cancelled());
    }
    // Comes last because its terms refer to the cases by the numbers introduced above.
    combination_table(body, model);
    return {};
}

}  // namespace qv::report
