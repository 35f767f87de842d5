/*
 * Finds the extreme displacement, moment, shear, axial force and reaction of the results and
 * writes them as two tables. A single search function yields the extreme of one quantity in one
 * result, with its location. The first table compares these extremes across the results and names
 * the one that governs; the second lists them result by result. Both tables walk the same fixed
 * list of quantities, whose order also selects the row labels and column heads.
 */
#include "report/chapters/key_results.hpp"

#include "core/model/model.hpp"
#include "report/chapters/results_section.hpp"
#include "report/docx/format.hpp"

#include <cmath>
#include <compare>

namespace qv::report {
namespace {

// The order is shared with kRows: entry q here is labelled by kRows[q]. Reorder or extend both
// together, along with the column flags and weights of the second table.
constexpr GoverningQuantity kQuantities[] = {
    GoverningQuantity::Displacement, GoverningQuantity::BendingMoment, GoverningQuantity::ShearForce,
    GoverningQuantity::AxialForce, GoverningQuantity::SupportReaction};

// a ≥ b in IEEE total order.
bool at_least(double a, double b) { return std::strong_order(a, b) != std::strong_ordering::less; }

// Meant for the three internal forces; everything but moment and shear falls to the axial diagram.
// Displacement and reaction are handled by the caller before it gets here.
const PiecewisePolynomial& diagram_of(const analysis::MemberDiagrams& d, GoverningQuantity q) {
    switch (q) {
        case GoverningQuantity::BendingMoment: return d.moment;
        case GoverningQuantity::ShearForce: return d.shear;
        default: return d.axial;
    }
}

struct Row {
    const char* label;
    const char* head;
};

// label names the row in the first table, head the column in the second. The bars in a head mean
// that the choice is by magnitude, though the printed value keeps its sign.
constexpr Row kRows[] = {{"Largest displacement", "u max"},
                         {"Largest bending moment M", "|M| max"},
                         {"Largest shear force V", "|V| max"},
                         {"Largest axial force N", "|N| max"},
                         {"Largest support reaction", "R max"}};

// Displacements get three decimals, moments and forces two. A support reaction shares the force
// case, so its unit must come from the same case in unit_symbol.
std::string value_text(GoverningQuantity q, const DisplayUnits& u, double v) {
    switch (q) {
        case GoverningQuantity::Displacement: return docx::format::fixed(u.displacement, 3, v);
        case GoverningQuantity::BendingMoment: return docx::format::fixed(u.moment, 2, v);
        default: return docx::format::fixed(u.force, 2, v);
    }
}

std::string_view unit_symbol(GoverningQuantity q, const DisplayUnits& u) {
    switch (q) {
        case GoverningQuantity::Displacement: return DisplayUnit::label(u.displacement);
        case GoverningQuantity::BendingMoment: return DisplayUnit::label(u.moment);
        default: return DisplayUnit::label(u.force);
    }
}

}  // namespace

std::string member_location(const Model& model, LengthUnit unit, MemberId member, double x) {
    return "member " + model.member_display_name(member) + " at x = " + docx::format::fixed(unit, 3, x) +
           " " + std::string(DisplayUnit::label(unit));
}

// Empty when the result holds no finite value for the quantity, for example when it has no support
// reactions.
std::optional<GoverningValue> governing_maximum(GoverningQuantity quantity,
                                                const analysis::CaseResults& result, const Model& model,
                                                LengthUnit length_unit) {
    std::optional<GoverningValue> best;
    switch (quantity) {
        case GoverningQuantity::Displacement:
            // The deflection is compared at the sampled points of each member, by the length of
            // the displacement vector.
            for (const auto& [id, d] : result.member_deflections)
                for (const auto& s : d.sample(32)) {
                    const double magnitude = std::hypot(s.displacement.x, s.displacement.y);
                    // A NaN taken as the first best would stay, as each later > against it is
                    // false, and an infinity would beat every real value.
                    if (!std::isfinite(magnitude)) continue;
                    // Strictly greater, so of equal displacements the first one found keeps its
                    // location.
                    if (!best || magnitude > best->value)
                        best = GoverningValue{member_location(model, length_unit, id, s.x), magnitude};
                }
            break;
        case GoverningQuantity::SupportReaction:
            for (const auto& [node, r] : result.support_reactions) {
                // A component without a value counts as zero: fy = 5 alone gives 5, while fx = 3
                // with fy = 4 also gives 5. The moment reaction plays no part.
                const double magnitude = std::hypot(r.fx.value_or(0.0), r.fy.value_or(0.0));
                if (!std::isfinite(magnitude)) continue;
                // Unlike the displacement branch, an equal magnitude replaces the best, so the
                // last of several equal nodes is named.
                if (!best || at_least(magnitude, best->value))
                    best = GoverningValue{"node " + model.node_display_name(node), magnitude};
            }
            break;
        default:
            for (const auto& [id, d] : result.member_diagrams) {
                const PiecewisePolynomial& p = diagram_of(d, quantity);
                // Both ends are tested because the largest magnitude may be negative: a minimum of
                // -12 and a maximum of 8 give -12, sign kept. With -10 and 10 the minimum is
                // tested first and stays.
                for (const PolynomialPoint& c : {p.minimum(), p.maximum()}) {
                    if (!std::isfinite(c.value)) continue;
                    if (!best || std::fabs(c.value) > std::fabs(best->value))
                        best = GoverningValue{member_location(model, length_unit, id, c.x), c.value};
                }
            }
    }
    return best;
}

void key_results(docx::DocxBody& body, const ReportContext& context,
                 const std::vector<const analysis::CaseResults*>& results) {
    if (results.empty()) return;
    const Model& model = context.model;
    const DisplayUnits& u = context.units;
    docx::heading(body, 1, "Key results");
    docx::paragraph(
        body, "Normal",
        "The governing values among all reported load cases and combinations. Largest means largest in "
        "magnitude; signs follow the conventions at the end of the report.");
    docx::TableData governing;
    governing.header = {"Quantity", "Value", "Where", "Governing result"};
    governing.right_aligned = {false, true, false, false};
    governing.weights = {5, 3, 5, 7};
    // Loops by index because q picks the quantity and its label alike.
    for (std::size_t q = 0; q < std::size(kQuantities); ++q) {
        std::optional<GoverningValue> best;
        const analysis::CaseResults* owner = nullptr;
        for (const analysis::CaseResults* r : results) {
            auto value = governing_maximum(kQuantities[q], *r, model, u.length);
            if (!value) continue;
            // Magnitudes are compared because internal forces carry signs. On a tie the later
            // result governs: -40 in the first and 40 in the second gives 40, credited to the
            // second.
            if (!best || at_least(std::fabs(value->value), std::fabs(best->value))) {
                best = std::move(value);
                // Set together with best, so owner is not null wherever best has a value.
                owner = r;
            }
        }
        // A quantity without a value in any result gets no row here; in the second table it still
        // has its column, filled with dashes.
        if (!best) continue;
        governing.rows.push_back(
            {kRows[q].label,
             value_text(kQuantities[q], u, best->value) + " " + std::string(unit_symbol(kQuantities[q], u)),
             best->location, result_caption(model, owner->target)});
    }
    docx::body::write_table(body, governing);

    docx::paragraph(body, "Heading2", "All results at a glance");
    docx::TableData glance;
    glance.header = {"Result"};
    for (std::size_t q = 0; q < std::size(kQuantities); ++q)
        glance.header.push_back(std::string(kRows[q].head) + " [" +
                                std::string(unit_symbol(kQuantities[q], u)) + "]");
    // One flag and one weight for the result name plus one for each of the five quantities.
    glance.right_aligned = {false, true, true, true, true, true};
    glance.weights = {8, 3, 3, 3, 3, 3};
    for (const analysis::CaseResults* r : results) {
        std::vector<std::string> row{result_caption(model, r->target)};
        for (GoverningQuantity q : kQuantities) {
            const auto value = governing_maximum(q, *r, model, u.length);
            // The dash keeps later values under their own heads when a quantity is missing.
            row.push_back(value ? value_text(q, u, value->value) : "—");
        }
        glance.rows.push_back(std::move(row));
    }
    docx::body::write_table(body, glance);
    docx::paragraph(body, "Note",
                    "Each line is the extreme of that result alone; the detailed tables follow per result.");
}

}  // namespace qv::report
