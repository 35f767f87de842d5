/*
 * Builds the version 1 file records from a project, the reverse of the conversion from file. Each
 * object that carries numbers gets its own Finite checker, which the overloads named file() and
 * the loops of project_to_file feed key by key; a NaN or an infinity ends the conversion with the
 * object, the key and the value. Values that the reader would restore by itself, such as the
 * default theory, area and inertia units, zero springs, standard gravity and default analysis
 * settings, are left out. The rules for leaving out have to match the defaults used on reading, or
 * a saved project would change when it is loaded again.
 */
#include "io/convert_to_file.hpp"

#include "io/presentation.hpp"

#include <cmath>

namespace qv::io::schema_v1 {
namespace {

namespace cs = qv::shape;
namespace fs = shape_v1;
namespace cl = qv::member_load;
namespace fl = load_kind_v1;

using Check = std::expected<void, ProjectFileError>;

// Checks the values of one object in order; the first non-finite one is the error.
class Finite {
public:
    // One checker belongs to one object, because the error names this entity. A checker shared by
    // two objects would blame the first for the second.
    explicit Finite(EntityRef entity) : entity_(entity) {}
    // Returns itself so that checks can be chained; the calls of a chain run from left to right,
    // which makes the order of the keys the order of the checks.
    Finite& operator()(std::string_view key, double value) {
        // After the first failure later values are ignored. For x = NaN and y = infinity, the
        // error names x.
        if (ok_ && !std::isfinite(value)) {
            ok_ = false;
            error_ = ProjectFileError::NonFinite{entity_, key, value};
        }
        return *this;
    }
    // The failure is sticky and is not reset by asking for it, so result() can be called after
    // every part of a longer check.
    Check result() const {
        if (ok_) return {};
        return std::unexpected(ProjectFileError(error_));
    }

private:
    EntityRef entity_;
    bool ok_ = true;
    // Has a meaning only while ok_ is false.
    ProjectFileError::NonFinite error_;
};

// Shapes map by type, never by variant position. Each dimension is checked under its own key in
// the order of the file's keys.
fs::Rectangular file(const cs::Rectangular& s, Finite& f) {
    // The overloads build their record even when a check has failed. Whoever calls them has to ask
    // f.result() before keeping the record.
    f("width", s.width)("height", s.height);
    return {.width = s.width, .height = s.height};
}
fs::Circular file(const cs::Circular& s, Finite& f) {
    f("diameter", s.diameter);
    return {.diameter = s.diameter};
}
fs::Generic file(const cs::Generic& s, Finite& f) {
    f("area", s.area)("inertia", s.inertia);
    return {.area = s.area, .inertia = s.inertia};
}
// With a web_thickness of NaN and an infinite root_radius, web_thickness is reported, since it
// stands earlier in the chain.
fs::IProfile file(const cs::IProfile& s, Finite& f) {
    f("height", s.height)("flange_width", s.flange_width)("web_thickness", s.web_thickness)(
        "flange_thickness", s.flange_thickness)("root_radius", s.root_radius);
    return {.height = s.height,
            .flange_width = s.flange_width,
            .web_thickness = s.web_thickness,
            .flange_thickness = s.flange_thickness,
            .root_radius = s.root_radius};
}
fs::TaperedI file(const cs::TaperedI& s, Finite& f) {
    f("height", s.height)("flange_width", s.flange_width)("web_thickness", s.web_thickness)(
        "flange_thickness", s.flange_thickness)("root_radius", s.root_radius)("toe_radius", s.toe_radius)(
        "flange_slope", s.flange_slope);
    return {.height = s.height,
            .flange_width = s.flange_width,
            .web_thickness = s.web_thickness,
            .flange_thickness = s.flange_thickness,
            .root_radius = s.root_radius,
            .toe_radius = s.toe_radius,
            .flange_slope = s.flange_slope};
}
fs::Channel file(const cs::Channel& s, Finite& f) {
    f("height", s.height)("flange_width", s.flange_width)("web_thickness", s.web_thickness)(
        "flange_thickness", s.flange_thickness)("root_radius", s.root_radius);
    return {.height = s.height,
            .flange_width = s.flange_width,
            .web_thickness = s.web_thickness,
            .flange_thickness = s.flange_thickness,
            .root_radius = s.root_radius};
}
// Here web_thickness comes last, after both flanges, unlike in the symmetric profiles. A bad
// flange value is therefore reported before a bad web.
fs::AsymmetricI file(const cs::AsymmetricI& s, Finite& f) {
    f("height", s.height)("top_flange_width", s.top_flange_width)(
        "top_flange_thickness", s.top_flange_thickness)("bottom_flange_width", s.bottom_flange_width)(
        "bottom_flange_thickness", s.bottom_flange_thickness)("web_thickness", s.web_thickness);
    return {.height = s.height,
            .top_flange_width = s.top_flange_width,
            .top_flange_thickness = s.top_flange_thickness,
            .bottom_flange_width = s.bottom_flange_width,
            .bottom_flange_thickness = s.bottom_flange_thickness,
            .web_thickness = s.web_thickness};
}
fs::TSection file(const cs::TSection& s, Finite& f) {
    f("height", s.height)("flange_width", s.flange_width)("web_thickness", s.web_thickness)(
        "flange_thickness", s.flange_thickness);
    return {.height = s.height,
            .flange_width = s.flange_width,
            .web_thickness = s.web_thickness,
            .flange_thickness = s.flange_thickness};
}
fs::Angle file(const cs::Angle& s, Finite& f) {
    f("height", s.height)("width", s.width)("thickness", s.thickness)("root_radius", s.root_radius);
    return {.height = s.height, .width = s.width, .thickness = s.thickness, .root_radius = s.root_radius};
}
fs::HollowRectangular file(const cs::HollowRectangular& s, Finite& f) {
    f("width", s.width)("height", s.height)("thickness", s.thickness);
    return {.width = s.width, .height = s.height, .thickness = s.thickness};
}
fs::HollowCircular file(const cs::HollowCircular& s, Finite& f) {
    f("diameter", s.diameter)("thickness", s.thickness);
    return {.diameter = s.diameter, .thickness = s.thickness};
}

// Load kinds use the same name and the same checker as the shapes. The type of the argument
// selects the overload, so a new kind without one stops the visit in project_to_file from
// compiling.
fl::Uniform file(const cl::Uniform& l, Finite& f) {
    f("qx", l.qx)("qy", l.qy);
    return {.qx = l.qx, .qy = l.qy};
}
fl::PartialUniform file(const cl::PartialUniform& l, Finite& f) {
    f("start", l.start)("end", l.end)("qx", l.qx)("qy", l.qy);
    return {.start = l.start, .end = l.end, .qx = l.qx, .qy = l.qy};
}
// Start and end positions are checked before the intensities, and both intensities at the start
// before those at the end.
fl::LinearlyVarying file(const cl::LinearlyVarying& l, Finite& f) {
    f("start", l.start)("end", l.end)("qx_start", l.qx_start)("qy_start", l.qy_start)("qx_end", l.qx_end)(
        "qy_end", l.qy_end);
    return {.start = l.start,
            .end = l.end,
            .qx_start = l.qx_start,
            .qy_start = l.qy_start,
            .qx_end = l.qx_end,
            .qy_end = l.qy_end};
}
fl::ConcentratedForce file(const cl::ConcentratedForce& l, Finite& f) {
    f("position", l.position)("fx", l.fx)("fy", l.fy);
    return {.position = l.position, .fx = l.fx, .fy = l.fy};
}
fl::ConcentratedMoment file(const cl::ConcentratedMoment& l, Finite& f) {
    f("position", l.position)("mz", l.mz);
    return {.position = l.position, .mz = l.mz};
}
fl::Thermal file(const cl::Thermal& l, Finite& f) {
    f("delta_t_uniform", l.delta_t_uniform)("delta_t_gradient", l.delta_t_gradient);
    return {.delta_t_uniform = l.delta_t_uniform, .delta_t_gradient = l.delta_t_gradient};
}

// EulerBernoulli is written as an absent key, which theory_from_file reads back as EulerBernoulli.
std::optional<BeamTheoryV1> theory_to_file(BeamTheory t) {
    if (t == BeamTheory::Timoshenko) return BeamTheoryV1::timoshenko;
    return std::nullopt;
}

LoadCategoryV1 category_to_file(LoadCategory c) {
    switch (c) {
        case LoadCategory::Dead: return LoadCategoryV1::dead;
        case LoadCategory::Live: return LoadCategoryV1::live;
        case LoadCategory::Snow: return LoadCategoryV1::snow;
        case LoadCategory::Wind: return LoadCategoryV1::wind;
        case LoadCategory::Custom: return LoadCategoryV1::custom;
    }
    // Only a value outside the enumerators gets here. The fallback is the same as in
    // category_from_file.
    return LoadCategoryV1::custom;
}

LoadCoordinateSystemV1 coordinates_to_file(LoadCoordinateSystem c) {
    switch (c) {
        case LoadCoordinateSystem::Local: return LoadCoordinateSystemV1::local;
        case LoadCoordinateSystem::Global: return LoadCoordinateSystemV1::global;
        case LoadCoordinateSystem::GlobalProjected: return LoadCoordinateSystemV1::global_projected;
    }
    // Again the fallback of the reading side, local axes, for a value that matches no case.
    return LoadCoordinateSystemV1::local;
}

PinnedResultV1 highlight_to_file(HighlightKind k) {
    switch (k) {
        case HighlightKind::Deflection: return PinnedResultV1::deflection;
        case HighlightKind::Moment: return PinnedResultV1::moment;
        case HighlightKind::Shear: return PinnedResultV1::shear;
        case HighlightKind::Axial: return PinnedResultV1::axial;
        case HighlightKind::Reaction: return PinnedResultV1::reaction;
    }
    // Mirrors highlight_from_file, which also falls back to deflection.
    return PinnedResultV1::deflection;
}

// Negative zero compares equal to 0.0, so the sign bit has to be looked at as well. This returns
// true for 0.0 and false for -0.0, which is then written out and keeps its sign instead of being
// replaced by a default on loading.
bool is_positive_zero(double v) { return v == 0.0 && !std::signbit(v); }

// Shape conversion with the checker of the owning section, so that part errors name it.
std::expected<ShapeV1, ProjectFileError> shape_with(const SectionShape& shape, Finite& f, EntityRef owner) {
    // Parts can fail one by one, so built-up shapes are handled before the visit, as on the
    // reading side.
    if (const auto* built_up = std::get_if<cs::BuiltUp>(&shape)) {
        fs::BuiltUp out;
        out.parts.reserve(built_up->parts.size());
        for (const SectionPart& p : built_up->parts) {
            // The recursive call uses the same checker, so a bad value inside a part is reported
            // with the owner and the plain key, such as width, and without a part number.
            auto part_shape = shape_with(p.shape, f, owner);
            if (!part_shape) return std::unexpected(std::move(part_shape.error()));
            // The offsets are checked after the dimensions of the same part and before the next
            // part.
            f("offset_x", p.offset_x)("offset_y", p.offset_y);
            // Asking after each part ends the loop at the first bad one, so the checker never
            // enters the next part with a failure already recorded.
            if (auto r = f.result(); !r) return std::unexpected(r.error());
            SectionPartV1 part;
            part.label = p.label;
            part.shape = std::move(*part_shape);
            part.offset_x = p.offset_x;
            part.offset_y = p.offset_y;
            part.rotated_90 = p.rotated_90;
            part.flipped_y = p.flipped_y;
            part.flipped_x = p.flipped_x;
            // Without a material of its own the part is written with no material key, and the
            // reader keeps it absent.
            if (p.material_id) part.material_id = p.material_id->value;
            out.parts.push_back(std::move(part));
        }
        return ShapeV1{std::move(out)};
    }
    ShapeV1 out{std::visit(
        [&](const auto& s) -> ShapeV1::Variant {
            // No file() overload takes BuiltUp, yet the visitor is compiled for every alternative.
            // This branch is what lets it compile.
            if constexpr (std::is_same_v<std::decay_t<decltype(s)>, cs::BuiltUp>) {
                return fs::BuiltUp{};  // handled above
            } else {
                return file(s, f);
            }
        },
        shape)};
    // The visit has already produced a record by now, perhaps with a value that is not finite;
    // this check keeps such a record from being returned.
    if (auto r = f.result(); !r) return std::unexpected(r.error());
    return out;
}

// Passes an error on from a result with one value type to a function returning another. The error
// is moved out, so r must not be used afterwards.
template <class T>
std::unexpected<ProjectFileError> failed(std::expected<T, ProjectFileError>& r) {
    return std::unexpected(std::move(r.error()));
}

}  // namespace

// Gives the shape a fresh checker. The owner is usually the section, and it is the entity that all
// errors of the shape and its parts will name.
std::expected<ShapeV1, ProjectFileError> shape_to_file(const SectionShape& shape, EntityRef owner) {
    Finite f(owner);
    return shape_with(shape, f, owner);
}

std::optional<EndReleasesV1> releases_to_file(const EndReleases& releases) {
    // No release at either end means no key at all, which releases_from_file turns back into an
    // EndReleases with nothing set.
    if (!releases.any()) return std::nullopt;
    // Tags are written in a fixed order, whatever order the file had when it was loaded. A start
    // with only the moment released and a rigid end gives the lists moment and empty; the empty
    // list is still written once the other end has a release.
    const auto list = [](const EndRelease& end) {
        std::vector<ReleaseComponentV1> out;
        if (end.axial) out.push_back(ReleaseComponentV1::axial);
        if (end.shear) out.push_back(ReleaseComponentV1::shear);
        if (end.moment) out.push_back(ReleaseComponentV1::moment);
        return out;
    };
    return EndReleasesV1{list(releases.start), list(releases.end)};
}

std::expected<std::optional<AnalysisV1>, ProjectFileError> analysis_to_file(
    const AnalysisSettings& settings) {
    // Success with nothing to write: the outer expected holds a value, and that value is an empty
    // optional. The caller can thus tell default settings from a failure.
    if (settings.is_default()) return std::optional<AnalysisV1>{};
    // Settings belong to no entity, so Finite does not fit here. These errors carry the full key
    // path instead, and the displacement tolerance is checked before the residual tolerance.
    if (!std::isfinite(settings.displacement_tolerance))
        return std::unexpected(ProjectFileError(ProjectFileError::NonFiniteAnalysisSetting{
            "analysis.second_order.displacement_tolerance", settings.displacement_tolerance}));
    if (!std::isfinite(settings.residual_tolerance))
        return std::unexpected(ProjectFileError(ProjectFileError::NonFiniteAnalysisSetting{
            "analysis.second_order.residual_tolerance", settings.residual_tolerance}));
    AnalysisV1 a;
    a.order = settings.order == AnalysisOrder::SecondOrder ? AnalysisOrderV1::second_order
                                                           : AnalysisOrderV1::first_order;
    // The iteration settings are written for a first-order analysis too. The reader takes them
    // whatever the order is, so changed tolerances survive while second order is switched off.
    a.second_order.max_iterations = settings.max_iterations;
    a.second_order.displacement_tolerance = settings.displacement_tolerance;
    a.second_order.residual_tolerance = settings.residual_tolerance;
    a.second_order.member_subdivisions = settings.member_subdivisions;
    return std::optional<AnalysisV1>(a);
}

UnitsV1 units_to_file(const DisplayUnits& u) {
    // Generic because every quantity has its own unit type. The text must be one that
    // unit_from_symbol accepts for that type, or the written file would fail to load with
    // UnknownUnit.
    const auto symbol = [](auto unit) { return std::string(DisplayUnit::label(unit)); };
    UnitsV1 out;
    out.length = symbol(u.length);
    out.section_dimension = symbol(u.section_dimension);
    out.force = symbol(u.force);
    out.moment = symbol(u.moment);
    out.distributed_load = symbol(u.distributed_load);
    out.stress = symbol(u.stress);
    out.displacement = symbol(u.displacement);
    out.rotation = symbol(u.rotation);
    // Cm2 and Cm4 are left out because units_from_file supplies them for missing keys. The other
    // eight units are always written, since the reader has no default for them.
    if (u.area != AreaUnit::Cm2) out.area = symbol(u.area);
    if (u.inertia != InertiaUnit::Cm4) out.inertia = symbol(u.inertia);
    return out;
}

// Reads the project without changing it and returns either the complete document or the first
// error, never a partial one. Records follow the iteration order of the model's collections, and
// the order of the blocks decides which error is found first when several objects hold bad values.
std::expected<ProjectFileV1, ProjectFileError> project_to_file(const Project& project) {
    const Model& model = project.model;
    ProjectFileV1 out;
    out.format_version = 1;
    out.project = ProjectV1{project.name, project.description, project.author};
    out.units = units_to_file(project.display_units);

    out.materials.reserve(model.materials().size());
    for (const auto& [id, m] : model.materials()) {
        Finite f(EntityRef::of(id));
        // The checks run before the record is made, so a refused material never reaches the output
        // list.
        f("young_modulus", m.young_modulus)("poisson_ratio", m.poisson_ratio)("density", m.density)(
            "thermal_expansion", m.thermal_expansion);
        if (auto r = f.result(); !r) return failed(r);
        out.materials.push_back(MaterialV1{.id = id.value,
                                           .name = m.name,
                                           .young_modulus = m.young_modulus,
                                           .poisson_ratio = m.poisson_ratio,
                                           .density = m.density,
                                           .thermal_expansion = m.thermal_expansion,
                                           .description = m.description});
    }

    out.sections.reserve(model.sections().size());
    for (const auto& [id, s] : model.sections()) {
        // The section is named as the owner here, so an error deep in a built-up shape still leads
        // to the right section.
        auto shape = shape_to_file(s.shape, EntityRef::of(id));
        if (!shape) return failed(shape);
        SectionV1 section;
        section.id = id.value;
        section.name = s.name;
        section.shape = std::move(*shape);
        section.rotated_90 = s.rotated_90;
        // Colours live in the project, beside the model. The loop runs over the sections of the
        // model, so a colour whose section is gone is not written, and a section without an entry
        // gets no colour key.
        if (auto c = project.section_colors.find(id); c != project.section_colors.end())
            section.display_color = presentation::display_color_text(c->second);
        out.sections.push_back(std::move(section));
    }

    out.member_profiles.reserve(model.member_profiles().size());
    // Profiles hold ids, a name and a theory but no floating-point values, so there is nothing to
    // check and no way to fail.
    for (const auto& [id, p] : model.member_profiles())
        out.member_profiles.push_back(MemberProfileV1{.id = id.value,
                                                      .name = p.name,
                                                      .section_id = p.section_id.value,
                                                      .material_id = p.material_id.value,
                                                      .default_theory = theory_to_file(p.default_theory)});

    out.nodes.reserve(model.nodes().size());
    for (const auto& [id, n] : model.nodes()) {
        Finite f(EntityRef::of(id));
        // Only the coordinates are checked; label and metadata are copied as they stand.
        f("x", n.x)("y", n.y);
        if (auto r = f.result(); !r) return failed(r);
        NodeV1 node{.id = id.value,
                    .x = n.x,
                    .y = n.y,
                    .label = n.label,
                    .metadata = n.metadata,
                    .joint_through = {}};
        // An entry naming a deleted member is dropped.
        if (auto j = project.joint_through.find(id);
            j != project.joint_through.end() && model.member_by_id(j->second))
            node.joint_through = j->second.value;
        out.nodes.push_back(std::move(node));
    }

    out.members.reserve(model.members().size());
    for (const auto& [id, m] : model.members()) {
        Finite f(EntityRef::of(id));
        // The bow imperfection is the only floating-point value of a member.
        f("bow_imperfection", m.bow_imperfection);
        if (auto r = f.result(); !r) return failed(r);
        MemberV1 member;
        member.id = id.value;
        // Every type except Truss2d is written as frame2d, which matches the choice made when
        // reading.
        member.type = m.member_type == MemberType::Truss2d ? MemberTypeV1::truss2d : MemberTypeV1::frame2d;
        member.start_node = m.start_node.value;
        member.end_node = m.end_node.value;
        member.material_id = m.material_id.value;
        member.section_id = m.section_id.value;
        member.theory = theory_to_file(m.theory);
        member.releases = releases_to_file(m.releases);
        member.bow_imperfection = m.bow_imperfection;
        if (m.profile_id) member.profile_id = m.profile_id->value;
        member.label = m.label;
        out.members.push_back(std::move(member));
    }

    out.supports.reserve(model.supports().size());
    for (const auto& [node, s] : model.supports()) {
        Finite f(EntityRef::support(node));
        // The three stiffnesses share one key because the file stores them as one array. The error
        // then shows the bad value but not which of the three it was.
        f("springs", s.kx)("springs", s.ky)("springs", s.krz)("angle", s.angle);
        if (auto r = f.result(); !r) return failed(r);
        SupportV1 support{
            .node_id = node.value, .ux = s.ux, .uy = s.uy, .rz = s.rz, .springs = {}, .angle = s.angle};
        // The array is all or nothing: it is left out only if all three values are positive zero.
        // For example, kx = 0, ky = 5000 and krz = 0 are written as 0, 5000, 0, and a single -0.0
        // is enough to have the array written.
        if (!(is_positive_zero(s.kx) && is_positive_zero(s.ky) && is_positive_zero(s.krz)))
            support.springs = std::array<double, 3>{s.kx, s.ky, s.krz};
        out.supports.push_back(support);
    }

    out.load_cases.reserve(model.load_cases().size());
    for (const auto& [id, c] : model.load_cases()) {
        Finite f(EntityRef::of(id));
        // Every number of the load case goes through one checker in the order gravity, support
        // displacements, sway imperfection. All displacements share a key, so the error names the
        // load case but not the node.
        f("gravity", c.gravity.x)("gravity", c.gravity.y);
        for (const auto& [node, d] : c.support_displacements)
            f("support_displacements", d.ux)("support_displacements", d.uy)("support_displacements", d.rz);
        f("sway_imperfection", c.sway_imperfection);
        if (auto r = f.result(); !r) return failed(r);
        LoadCaseV1 load_case;
        load_case.id = id.value;
        load_case.name = c.name;
        // The file has no absent description, so nullopt becomes an empty string; text_or_none
        // reverses this on loading.
        load_case.description = c.description.value_or(std::string());
        if (c.category) load_case.category = category_to_file(*c.category);
        load_case.active = c.active;
        load_case.include_self_weight = c.include_self_weight;
        // Gravity is left out only for the standard vector. The comparison is exact, so a value
        // that is off by rounding is written in full, and so is one with a horizontal part, even
        // if that part is -0.0.
        if (!(is_positive_zero(c.gravity.x) && c.gravity.y == kStandardGravity.y))
            load_case.gravity = std::array<double, 2>{c.gravity.x, c.gravity.y};
        load_case.support_displacements.reserve(c.support_displacements.size());
        // The model keeps these in a map keyed by node, so no node is written twice and the
        // reader's duplicate check cannot fail on a file made here.
        for (const auto& [node, d] : c.support_displacements)
            load_case.support_displacements.push_back(
                {.node_id = node.value, .ux = d.ux, .uy = d.uy, .rz = d.rz});
        load_case.sway_imperfection = c.sway_imperfection;
        out.load_cases.push_back(std::move(load_case));
    }

    out.nodal_loads.reserve(model.nodal_loads().size());
    for (const auto& [id, l] : model.nodal_loads()) {
        Finite f(EntityRef::of(id));
        f("fx", l.fx)("fy", l.fy)("mz", l.mz);
        if (auto r = f.result(); !r) return failed(r);
        out.nodal_loads.push_back({.id = id.value,
                                   .load_case_id = l.load_case_id.value,
                                   .node_id = l.node_id.value,
                                   .fx = l.fx,
                                   .fy = l.fy,
                                   .mz = l.mz});
    }

    out.member_loads.reserve(model.member_loads().size());
    for (const auto& [id, l] : model.member_loads()) {
        Finite f(EntityRef::of(id));
        // The visit does two things: it builds the file's load record and, through f, checks its
        // values. The record is used only once f.result() has passed.
        MemberLoadKindV1 kind{
            std::visit([&](const auto& k) -> MemberLoadKindV1::Variant { return file(k, f); }, l.kind)};
        if (auto r = f.result(); !r) return failed(r);
        out.member_loads.push_back({.id = id.value,
                                    .load_case_id = l.load_case_id.value,
                                    .member_id = l.member_id.value,
                                    .coordinate_system = coordinates_to_file(l.coordinate_system),
                                    .load = std::move(kind)});
    }

    out.load_combinations.reserve(model.load_combinations().size());
    for (const auto& [id, c] : model.load_combinations()) {
        Finite f(EntityRef::of(id));
        // All factors are checked under the same key, so the error tells the combination and the
        // value but not the load case concerned.
        for (const CombinationFactor& t : c.factors) f("factor", t.factor);
        f("sway_imperfection", c.sway_imperfection);
        if (auto r = f.result(); !r) return failed(r);
        LoadCombinationV1 combination;
        combination.id = id.value;
        combination.name = c.name;
        combination.description = c.description.value_or(std::string());
        combination.factors.reserve(c.factors.size());
        // Factors keep their order, and repeated load cases are not merged, just as on the reading
        // side.
        for (const CombinationFactor& t : c.factors)
            combination.factors.push_back({.load_case_id = t.load_case_id.value, .factor = t.factor});
        combination.sway_imperfection = c.sway_imperfection;
        out.load_combinations.push_back(std::move(combination));
    }

    // The settings come after all objects, so a bad tolerance is reported only when every object
    // could be converted.
    auto analysis = analysis_to_file(model.analysis());
    if (!analysis) return failed(analysis);
    out.analysis = *analysis;

    for (const HighlightKind k : project.pinned_results) out.pinned_results.insert(highlight_to_file(k));
    return out;
}

}  // namespace qv::io::schema_v1
