/*
 * Turns a read-only model into rows of finished text and hands them to the docx table writer.
 * model_section sets the order and writes the headings of the tables that always appear, while
 * profiles_table and supports_table write their own, because what follows depends on whether the
 * model has such objects. Small helpers resolve ids to names and bring stored values into the
 * display units of the report context. Output is only ever appended to the shared body, so call
 * order is page order. Drawing the geometry is the one step that can fail, and it comes before the
 * tables of nodes, materials and the rest.
 */
#include "report/chapters/model_section.hpp"

#include "core/assert.hpp"
#include "core/model/model.hpp"
#include "core/units/format.hpp"
#include "core/units/number_text.hpp"
#include "report/chapters/cells.hpp"
#include "report/docx/format.hpp"
#include "report/figures/static_figure.hpp"

#include <cmath>
#include <string_view>

namespace qv::report {
namespace {

using cells::kMissing;
using cells::sig4;
using cells::unit_header;

// Works for the id types used here, since it needs only a value member that std::to_string
// accepts.
template <class Id>
std::string id_text(Id id) {
    return std::to_string(id.value);
}

// Puts the id before the name, so two objects with the same name stay distinct: id 3 named "Steel"
// gives "3 Steel".
template <class Object>
std::string object_name(const Object& object) {
    return id_text(object.id) + " " + object.name;
}

// Gives the name without its id, for tables that refer to a section. A reference that the model
// can't resolve yields the bare id, such as "7", so the row is still written and shows what was
// looked up.
std::string section_name(const Model& model, SectionId id) {
    const auto section = model.section_by_id(id);
    return section ? (*section)->name : id_text(id);
}

std::string material_name(const Model& model, MaterialId id) {
    const auto material = model.material_by_id(id);
    return material ? (*material)->name : id_text(id);
}

// Writes its rows even where a count is 0, so the table has the same shape for any model.
void count_table(docx::DocxBody& body, const Model& model) {
    docx::TableData table;
    table.header = {"Object", "Count"};
    table.right_aligned = {false, true};
    const auto row = [&](std::string_view name, std::size_t count) {
        table.rows.push_back({std::string(name), std::to_string(count)});
    };
    row("Nodes", model.nodes().size());
    row("Members", model.members().size());
    row("Supports", model.supports().size());
    row("Materials", model.materials().size());
    row("Cross-sections", model.sections().size());
    row("Load cases", model.load_cases().size());
    row("Load combinations", model.load_combinations().size());
    docx::body::write_table(body, table);
}

// Coordinates are passed to fixed together with the length unit, and the column headers take their
// label from that same unit. Change both together, or the numbers no longer match their heading.
void nodes_table(docx::DocxBody& body, const Model& model, const DisplayUnits& units) {
    const std::string_view length = DisplayUnit::label(units.length);
    docx::TableData table;
    table.header = {"Node", unit_header("X", length), unit_header("Y", length)};
    table.right_aligned = {false, true, true};
    for (const auto& [id, node] : model.nodes()) {
        table.rows.push_back({model.node_display_name(id), docx::format::fixed(units.length, 3, node.x),
                              docx::format::fixed(units.length, 3, node.y)});
    }
    docx::body::write_table(body, table);
}

// Only E follows the display units. Density and thermal expansion have their units written into
// the header text, so their stored values are printed without conversion.
void materials_table(docx::DocxBody& body, const Model& model, const DisplayUnits& units) {
    docx::TableData table;
    table.header = {"Material", unit_header("E", DisplayUnit::label(units.stress)), "ν", "ρ [kg/m³]",
                    "α [1/K]"};
    table.right_aligned = {false, true, true, true, true};
    for (const auto& [id, material] : model.materials()) {
        table.rows.push_back({object_name(material),
                              docx::format::fixed(units.stress, 0, material.young_modulus),
                              text::fixed(material.poisson_ratio, 3), text::fixed(material.density, 0),
                              text::exponent_fixed(material.thermal_expansion, 2)});
    }
    docx::body::write_table(body, table);
}

void sections_table(docx::DocxBody& body, const Model& model, const DisplayUnits& units) {
    const std::string_view area = DisplayUnit::label(units.area);
    // sig4 takes a bare number, unlike docx::format::fixed, which is given the unit, so areas and
    // inertias are divided by their factor here. With a factor of 0.0001, a stored area of 0.00538
    // reaches sig4 as 53.8.
    const double area_factor = DisplayUnit::factor(units.area);
    const double inertia_factor = DisplayUnit::factor(units.inertia);
    docx::TableData table;
    table.header = {"Section", unit_header("h", DisplayUnit::label(units.section_dimension)),
                    unit_header("A", area), unit_header("A_s", area),
                    unit_header("I", DisplayUnit::label(units.inertia))};
    table.right_aligned = {false, true, true, true, true};
    for (const auto& [id, section] : model.sections()) {
        // Depth and shear area are optional for a section. Where one is absent the cell gets the
        // missing mark, which keeps it apart from a real zero.
        const std::optional<double> depth = section.depth();
        const std::optional<double> shear_area = section.shear_area();
        table.rows.push_back(
            {object_name(section),
             depth ? docx::format::fixed(units.section_dimension, 1, *depth) : std::string(kMissing),
             sig4(section.area() / area_factor),
             shear_area ? sig4(*shear_area / area_factor) : std::string(kMissing),
             sig4(section.bending_inertia() / inertia_factor)});
    }
    docx::body::write_table(body, table);
}

void profiles_table(docx::DocxBody& body, const Model& model) {
    // Must come before the heading, otherwise a model without profiles would get a heading with no
    // table under it.
    if (model.member_profiles().empty()) return;
    docx::paragraph(body, "Heading2", "Member profiles");
    docx::TableData table;
    table.header = {"Profile", "Section", "Material"};
    for (const auto& [id, profile] : model.member_profiles()) {
        table.rows.push_back({object_name(profile), section_name(model, profile.section_id),
                              material_name(model, profile.material_id)});
    }
    docx::body::write_table(body, table);
}

// The member type is tested before the beam theory, so a truss reads "Truss" whatever its theory
// field holds.
std::string member_type_text(const Member& member) {
    if (member.member_type == MemberType::Truss2d) return "Truss";
    if (member.theory == BeamTheory::Timoshenko) return "Frame (Timoshenko)";
    return "Frame";
}

void members_table(docx::DocxBody& body, const Model& model, const DisplayUnits& units) {
    docx::TableData table;
    table.header = {"Member", "Start",   "End",      unit_header("L", DisplayUnit::label(units.length)),
                    "Type",   "Section", "Material", "Releases (start / end)"};
    // Lists just the first four columns, to right-align L. The table writer left-aligns columns
    // beyond the end of the list, which covers Type to Releases.
    table.right_aligned = {false, false, false, true};
    for (const auto& [id, member] : model.members()) {
        // The lookup may give no length, and a length it gives may be infinite or NaN. Both cases
        // print the missing mark instead of a number.
        const auto length = model.member_length(id);
        // A truss is reported as pinned without reading its release flags. For other members both
        // ends are joined, so a moment release at the start alone gives "M / —".
        const bool truss = member.member_type == MemberType::Truss2d;
        table.rows.push_back({
            model.member_display_name(id),
            model.node_display_name(member.start_node),
            model.node_display_name(member.end_node),
            length && std::isfinite(*length) ? docx::format::fixed(units.length, 3, *length)
                                             : std::string(kMissing),
            member_type_text(member),
            section_name(model, member.section_id),
            material_name(model, member.material_id),
            truss ? std::string("pinned (truss)")
                  : release_text(member.releases.start) + " / " + release_text(member.releases.end),
        });
    }
    docx::body::write_table(body, table);
    // Needed because the dash has another meaning in this table's L column, where it stands for a
    // length that could not be given.
    docx::paragraph(body, "Note",
                    "Releases: N axial, V shear, M moment released at that end; — means fully connected.");
}

void supports_table(docx::DocxBody& body, const Model& model, const DisplayUnits& units) {
    docx::paragraph(body, "Heading2", "Supports");
    // The heading is already written at this point, so a model without supports shows a warning
    // under it rather than an empty table.
    if (model.supports().empty()) {
        docx::paragraph(body, "Warning", "The model has no supports.");
        return;
    }
    docx::TableData table;
    table.header = {"Node", "ux", "uy", "rz", "Angle [°]"};
    table.right_aligned = {false, false, false, false, true};
    for (const auto& [node, support] : model.supports()) {
        // The direction numbers 0, 1 and 2 must stay in step with the headers ux, uy and rz.
        table.rows.push_back({model.node_display_name(node), support_dof_text(support, 0, units),
                              support_dof_text(support, 1, units), support_dof_text(support, 2, units),
                              text::fixed(support.angle * 57.29577951308232, 1)});
    }
    docx::body::write_table(body, table);
}

}  // namespace

// Letters are added in a fixed order, so equal releases give equal text: axial and moment together
// read "NM".
std::string release_text(const EndRelease& release) {
    std::string text;
    if (release.axial) text += 'N';
    if (release.shear) text += 'V';
    if (release.moment) text += 'M';
    return text.empty() ? std::string(kMissing) : text;
}

// A rigid restraint takes precedence over a spring in the same direction: the stiffness is not
// even read once the flag is set.
std::string support_dof_text(const Support& support, std::uint8_t direction, const DisplayUnits& units) {
    // The selections below treat anything other than 0 and 1 as rz, so a larger number would be
    // reported as a rotation without this check.
    QV_ASSERT(direction <= 2, "a support direction ux, uy or rz");
    const bool restrained = direction == 0 ? support.ux : direction == 1 ? support.uy : support.rz;
    if (restrained) return "fixed";
    const double k = direction == 0 ? support.kx : direction == 1 ? support.ky : support.krz;
    if (!(k > 0.0)) return "free";  // zero, negative and NaN springs count as none
    // A rotational spring is a moment per radian. The radian is not a display unit, so only the
    // moment factor applies: 500000 with a factor of 1000 gives 500.
    if (direction == 2) {
        return "spring " + sig4(k / DisplayUnit::factor(units.moment)) + " " +
               std::string(DisplayUnit::label(units.moment)) + "/rad";
    }
    // Stiffness is force per length, so the length factor multiplies while the force factor
    // divides. With a force factor of 1000 and a length factor of 0.001, 2000000 becomes 2000000 ×
    // 0.001 / 1000 = 2.
    const double value = k * DisplayUnit::factor(units.length) / DisplayUnit::factor(units.force);
    return "spring " + sig4(value) + " " + std::string(DisplayUnit::label(units.force)) + "/" +
           std::string(DisplayUnit::label(units.length));
}

std::expected<void, ReportError> model_section(docx::DocxBody& body, ReportFigures& figures,
                                               const ReportContext& context) {
    const Model& model = context.model;
    const DisplayUnits& units = context.units;
    docx::heading(body, 1, "Model");
    count_table(body, model);
    // The sentence on the extent is left out when the model yields no bounding box.
    if (const auto box = model.bounding_box()) {
        docx::paragraph(body, "Normal",
                        "The structure spans " +
                            docx::format::fixed(units.length, 3, box->max.x - box->min.x) + " × " +
                            docx::format::fixed(units.length, 3, box->max.y - box->min.y) + " " +
                            std::string(DisplayUnit::label(units.length)) + " (X × Y).");
    }
    svg::DrawingOptions options;
    options.subtitle = "Geometry";
    options.labels = true;
    options.title_block = true;
    // The null pointer stands where results_section passes its result, so this drawing shows the
    // model alone.
    if (auto drawn =
            static_figure(body, figures, context, nullptr, options, "Geometry with node and member labels.");
        !drawn) {
        // What was appended before the drawing stays in the body, so after an error the caller
        // holds a partly written chapter.
        return drawn;
    }
    // Written as a styled paragraph, which gives the same markup as heading at level 2. Only level
    // 1 adds an entry to the contents.
    docx::paragraph(body, "Heading2", "Nodes");
    nodes_table(body, model, units);
    docx::paragraph(body, "Heading2", "Materials");
    materials_table(body, model, units);
    docx::paragraph(body, "Heading2", "Cross-sections");
    sections_table(body, model, units);
    profiles_table(body, model);
    docx::paragraph(body, "Heading2", "Members");
    members_table(body, model, units);
    supports_table(body, model, units);
    return {};
}

}  // namespace qv::report
