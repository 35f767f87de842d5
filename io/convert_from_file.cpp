/*
 * Turns type-checked file records into model entities, mostly field by field, with raw ids wrapped
 * in their typed forms and each refusal by the model turned into a ProjectFileError. Nodes,
 * members, nodal loads and member loads go through ProjectBuilder one record at a time, whether a
 * reader or project_from_file supplies them; finish() then converts everything else. The builder
 * holds the growing project and one pending error per streamed list. finish() looks at those
 * pending errors at fixed points among its own steps, so the reported failure depends on the
 * document order and not on which records arrived first.
 */
#include "io/convert_from_file.hpp"

#include "core/model/section_properties.hpp"
#include "io/presentation.hpp"
#include "io/unit_symbols.hpp"

#include <utility>

namespace qv::io::schema_v1 {
namespace {

namespace cs = qv::shape;
namespace fs = shape_v1;
namespace cl = qv::member_load;
namespace fl = load_kind_v1;

// The converted value, or the error that ends the conversion; Converted<void> serves steps that
// only succeed or fail.
template <class T>
using Converted = std::expected<T, ProjectFileError>;

// Shapes map by type, never by variant position: the file and the model order them differently.
cs::Rectangular core(const fs::Rectangular& s) { return {.width = s.width, .height = s.height}; }
cs::Circular core(const fs::Circular& s) { return {.diameter = s.diameter}; }
cs::Generic core(const fs::Generic& s) { return {.area = s.area, .inertia = s.inertia}; }
cs::IProfile core(const fs::IProfile& s) {
    return {.height = s.height,
            .flange_width = s.flange_width,
            .web_thickness = s.web_thickness,
            .flange_thickness = s.flange_thickness,
            .root_radius = s.root_radius};
}
cs::TaperedI core(const fs::TaperedI& s) {
    return {.height = s.height,
            .flange_width = s.flange_width,
            .web_thickness = s.web_thickness,
            .flange_thickness = s.flange_thickness,
            .root_radius = s.root_radius,
            .toe_radius = s.toe_radius,
            .flange_slope = s.flange_slope};
}
cs::Channel core(const fs::Channel& s) {
    return {.height = s.height,
            .flange_width = s.flange_width,
            .web_thickness = s.web_thickness,
            .flange_thickness = s.flange_thickness,
            .root_radius = s.root_radius};
}
cs::TSection core(const fs::TSection& s) {
    return {.height = s.height,
            .flange_width = s.flange_width,
            .web_thickness = s.web_thickness,
            .flange_thickness = s.flange_thickness};
}
cs::Angle core(const fs::Angle& s) {
    return {.height = s.height, .width = s.width, .thickness = s.thickness, .root_radius = s.root_radius};
}
cs::AsymmetricI core(const fs::AsymmetricI& s) {
    return {.height = s.height,
            .top_flange_width = s.top_flange_width,
            .top_flange_thickness = s.top_flange_thickness,
            .bottom_flange_width = s.bottom_flange_width,
            .bottom_flange_thickness = s.bottom_flange_thickness,
            .web_thickness = s.web_thickness};
}
cs::HollowRectangular core(const fs::HollowRectangular& s) {
    return {.width = s.width, .height = s.height, .thickness = s.thickness};
}
cs::HollowCircular core(const fs::HollowCircular& s) {
    return {.diameter = s.diameter, .thickness = s.thickness};
}

// Load kinds share the overload name with the shapes. The visit in member_load() picks the
// overload by the file type, so a new file kind without an overload here does not compile. Values
// are copied as they are, with no unit conversion.
cl::Uniform core(const fl::Uniform& l) { return {.qx = l.qx, .qy = l.qy}; }
cl::PartialUniform core(const fl::PartialUniform& l) {
    return {.start = l.start, .end = l.end, .qx = l.qx, .qy = l.qy};
}
cl::LinearlyVarying core(const fl::LinearlyVarying& l) {
    return {.start = l.start,
            .end = l.end,
            .qx_start = l.qx_start,
            .qy_start = l.qy_start,
            .qx_end = l.qx_end,
            .qy_end = l.qy_end};
}
cl::ConcentratedForce core(const fl::ConcentratedForce& l) {
    return {.position = l.position, .fx = l.fx, .fy = l.fy};
}
cl::ConcentratedMoment core(const fl::ConcentratedMoment& l) { return {.position = l.position, .mz = l.mz}; }
cl::Thermal core(const fl::Thermal& l) {
    return {.delta_t_uniform = l.delta_t_uniform, .delta_t_gradient = l.delta_t_gradient};
}

// An empty optional compares unequal to any enumerator, so an absent theory gives EulerBernoulli.
// theory_to_file relies on this: it writes a theory only for Timoshenko.
BeamTheory theory_from_file(const std::optional<BeamTheoryV1>& t) {
    return t == BeamTheoryV1::timoshenko ? BeamTheory::Timoshenko : BeamTheory::EulerBernoulli;
}

// Everything other than truss2d becomes a frame member, so a further member type in the file would
// need its own case here.
MemberType member_type_from_file(MemberTypeV1 t) {
    return t == MemberTypeV1::truss2d ? MemberType::Truss2d : MemberType::Frame2d;
}

LoadCategory category_from_file(LoadCategoryV1 c) {
    switch (c) {
        case LoadCategoryV1::dead: return LoadCategory::Dead;
        case LoadCategoryV1::live: return LoadCategory::Live;
        case LoadCategoryV1::snow: return LoadCategory::Snow;
        case LoadCategoryV1::wind: return LoadCategory::Wind;
        case LoadCategoryV1::custom: return LoadCategory::Custom;
    }
    // Reached only by a value outside the enumerators above; such a category counts as Custom.
    return LoadCategory::Custom;
}

LoadCoordinateSystem coordinates_from_file(LoadCoordinateSystemV1 c) {
    switch (c) {
        case LoadCoordinateSystemV1::local: return LoadCoordinateSystem::Local;
        case LoadCoordinateSystemV1::global: return LoadCoordinateSystem::Global;
        case LoadCoordinateSystemV1::global_projected: return LoadCoordinateSystem::GlobalProjected;
    }
    // A value outside the enumerators falls back to the member's local axes.
    return LoadCoordinateSystem::Local;
}

HighlightKind highlight_from_file(PinnedResultV1 p) {
    switch (p) {
        case PinnedResultV1::deflection: return HighlightKind::Deflection;
        case PinnedResultV1::moment: return HighlightKind::Moment;
        case PinnedResultV1::shear: return HighlightKind::Shear;
        case PinnedResultV1::axial: return HighlightKind::Axial;
        case PinnedResultV1::reaction: return HighlightKind::Reaction;
    }
    // The same kind of fallback: a value that matches no case is shown as a deflection.
    return HighlightKind::Deflection;
}

// The file has a plain string where the model has an optional one, so an empty text means no text.
// project_to_file writes nullopt as an empty string, which closes the circle; a description that
// is present but empty in the model comes back as nullopt.
std::optional<std::string> text_or_none(std::string&& text) {
    if (text.empty()) return std::nullopt;
    return std::move(text);
}

// A refusal of the model while adding a loaded object.
Converted<void> added(Model::Edit edit) {
    // Keeps the model's own error inside Invalid, so the caller learns the exact reason of the
    // refusal.
    if (!edit) return std::unexpected(ProjectFileError(ProjectFileError::Invalid{edit.error()}));
    return {};
}

// A record list done with: its memory goes back before the next list grows the model.
template <class T>
void release(std::vector<T>& records) {
    // clear() would keep the capacity. Swapping with an empty temporary hands the buffer to that
    // temporary, which frees it at the end of the statement.
    std::vector<T>().swap(records);
}

// U decides which symbols are accepted, so a symbol of another kind is unknown under this key. The
// key is used only to name the place in the error.
template <class U>
Converted<U> unit(std::string_view key, const std::string& symbol) {
    if (auto u = unit_from_symbol<U>(symbol)) return *u;
    return std::unexpected(ProjectFileError(ProjectFileError::UnknownUnit{key, symbol}));
}

// Only a missing symbol gives the default. A symbol that is present but not recognised is still an
// UnknownUnit error.
template <class U>
Converted<U> optional_unit(std::string_view key, const std::optional<std::string>& symbol, U absent) {
    if (!symbol) return absent;
    return unit<U>(key, *symbol);
}

}  // namespace

// The section id serves only error reports. The shape is taken by value so that the parts of a
// built-up shape can be moved out. This function and parts_from_file call each other, but
// parts_from_file refuses a nested built-up shape before calling back, so the recursion ends after
// one level.
std::expected<SectionShape, ProjectFileError> shape_from_file(SectionId section, ShapeV1 shape) {
    // Built-up shapes are taken out before the visit because their conversion can fail, while the
    // core overloads return plain shapes and have no way to report an error.
    if (auto* built_up = std::get_if<fs::BuiltUp>(&shape.value)) {
        auto parts = parts_from_file(section, std::move(built_up->parts));
        if (!parts) return std::unexpected(std::move(parts.error()));
        return cs::BuiltUp{std::move(*parts)};
    }
    return std::visit(
        [](const auto& s) -> SectionShape {
            // The visitor is instantiated for every alternative, and no core overload takes
            // BuiltUp. Without this branch the visit would not compile, although it is not reached
            // at run time.
            if constexpr (std::is_same_v<std::decay_t<decltype(s)>, fs::BuiltUp>) {
                return cs::BuiltUp{};  // handled above
            } else {
                return core(s);
            }
        },
        shape.value);
}

std::expected<std::vector<SectionPart>, ProjectFileError> parts_from_file(SectionId section,
                                                                          std::vector<SectionPartV1> parts) {
    std::vector<SectionPart> out;
    out.reserve(parts.size());
    std::uint32_t number = 0;
    for (SectionPartV1& p : parts) {
        // Parts are numbered from 1 in file order and counted before any check, so an error in the
        // third part carries number 3.
        ++number;
        // This has to come before the call to shape_from_file, which would otherwise descend into
        // the nested parts and report errors from there.
        if (std::holds_alternative<fs::BuiltUp>(p.shape.value))
            return std::unexpected(
                ProjectFileError(ProjectFileError::InvalidSectionPart{section, number, kNestedBuiltUpPart}));
        auto converted = shape_from_file(section, std::move(p.shape));
        if (!converted) return std::unexpected(std::move(converted.error()));
        // A part holds a narrower shape type than a section. No result here means the shape cannot
        // be a part, which is reported as a generic part with its number.
        auto part_shape = cs::into_part_shape(std::move(*converted));
        if (!part_shape)
            return std::unexpected(
                ProjectFileError(ProjectFileError::InvalidSectionPart{section, number, kGenericPart}));
        SectionPart part;
        // The optional type is spelled out because MaterialId and nullopt have no common type for
        // the conditional. An absent material stays absent and is not replaced by another one
        // here.
        part.material_id =
            p.material_id ? std::optional<MaterialId>(MaterialId{*p.material_id}) : std::nullopt;
        part.shape = std::move(*part_shape);
        part.label = std::move(p.label);
        part.offset_x = p.offset_x;
        part.offset_y = p.offset_y;
        part.rotated_90 = p.rotated_90;
        part.flipped_y = p.flipped_y;
        part.flipped_x = p.flipped_x;
        out.push_back(std::move(part));
    }
    return out;
}

EndReleases releases_from_file(const std::optional<EndReleasesV1>& releases) {
    EndReleases out;
    if (!releases) return out;
    // Flags are only set and never cleared, so the lists act as sets. For example, a start list of
    // moment, axial, moment with an empty end list sets start.moment and start.axial and leaves
    // the other end as it was constructed.
    const auto apply = [](const std::vector<ReleaseComponentV1>& list, EndRelease& end) {
        for (const ReleaseComponentV1 c : list) {
            switch (c) {
                case ReleaseComponentV1::axial: end.axial = true; break;
                case ReleaseComponentV1::shear: end.shear = true; break;
                case ReleaseComponentV1::moment: end.moment = true; break;
            }
        }
    };
    apply(releases->start, out.start);
    apply(releases->end, out.end);
    return out;
}

std::expected<std::map<NodeId, SupportDisplacement>, ProjectFileError> support_displacements_from_file(
    LoadCaseId load_case, const std::vector<SupportDisplacementV1>& displacements) {
    std::map<NodeId, SupportDisplacement> out;
    for (const SupportDisplacementV1& d : displacements) {
        const NodeId node{d.node_id};
        // try_emplace leaves an existing entry alone and reports false. With records for nodes 4,
        // 7 and 4, the third record ends the conversion with node 4 in the error, even if its
        // values equal those of the first.
        const bool inserted =
            out.try_emplace(node, SupportDisplacement{.ux = d.ux, .uy = d.uy, .rz = d.rz}).second;
        if (!inserted)
            return std::unexpected(
                ProjectFileError(ProjectFileError::DuplicateSupportDisplacement{load_case, node}));
    }
    return out;
}

std::expected<DisplayUnits, ProjectFileError> units_from_file(const UnitsV1& u) {
    DisplayUnits out;
    // In the order of the units record: the first unknown symbol is reported.
    auto length = unit<LengthUnit>("length", u.length);
    if (!length) return std::unexpected(length.error());
    auto section_dimension = unit<LengthUnit>("section_dimension", u.section_dimension);
    if (!section_dimension) return std::unexpected(section_dimension.error());
    auto force = unit<ForceUnit>("force", u.force);
    if (!force) return std::unexpected(force.error());
    auto moment = unit<MomentUnit>("moment", u.moment);
    if (!moment) return std::unexpected(moment.error());
    auto distributed = unit<DistributedLoadUnit>("distributed_load", u.distributed_load);
    if (!distributed) return std::unexpected(distributed.error());
    auto stress = unit<StressUnit>("stress", u.stress);
    if (!stress) return std::unexpected(stress.error());
    auto displacement = unit<LengthUnit>("displacement", u.displacement);
    if (!displacement) return std::unexpected(displacement.error());
    auto rotation = unit<RotationUnit>("rotation", u.rotation);
    if (!rotation) return std::unexpected(rotation.error());
    // Area and inertia may be missing from the record. units_to_file leaves them out for exactly
    // these two defaults, so a change here without the same change there would alter the units of
    // saved projects.
    auto area = optional_unit<AreaUnit>("area", u.area, AreaUnit::Cm2);
    if (!area) return std::unexpected(area.error());
    auto inertia = optional_unit<InertiaUnit>("inertia", u.inertia, InertiaUnit::Cm4);
    if (!inertia) return std::unexpected(inertia.error());
    // Nothing is assigned until all ten symbols are known, so a result with only some of the units
    // set is never returned.
    out.length = *length;
    out.section_dimension = *section_dimension;
    out.force = *force;
    out.moment = *moment;
    out.distributed_load = *distributed;
    out.stress = *stress;
    out.displacement = *displacement;
    out.rotation = *rotation;
    out.area = *area;
    out.inertia = *inertia;
    return out;
}

void ProjectBuilder::node(NodeV1&& n) {
    // Once a node has been refused, the rest of the list is skipped. Converting further could not
    // change the outcome, because finish() reports the first error of the list.
    if (node_error_) return;
    Node node;
    node.id = NodeId{n.id};
    node.x = n.x;
    node.y = n.y;
    node.label = std::move(n.label);
    node.metadata = std::move(n.metadata);
    // The node's own id is taken from n again below, since node has been moved into the model by
    // then.
    if (auto r = added(project_.model.add_node(std::move(node))); !r) {
        node_error_ = std::move(r.error());
        return;
    }
    // Stored only after the model has accepted the node; a refused duplicate id would otherwise
    // overwrite the entry of the first node. The member id is kept unchecked, as members may still
    // be on their way. project_to_file later skips an entry whose member does not exist.
    if (n.joint_through) project_.joint_through[NodeId{n.id}] = MemberId{*n.joint_through};
}

// Nodes, material, section and profile are stored as ids without a lookup, so members may be
// handed over before the objects they name.
void ProjectBuilder::member(MemberV1&& m) {
    if (member_error_) return;
    Member member;
    member.id = MemberId{m.id};
    member.member_type = member_type_from_file(m.type);
    member.start_node = NodeId{m.start_node};
    member.end_node = NodeId{m.end_node};
    member.material_id = MaterialId{m.material_id};
    member.section_id = SectionId{m.section_id};
    member.theory = theory_from_file(m.theory);
    member.releases = releases_from_file(m.releases);
    member.bow_imperfection = m.bow_imperfection;
    // The profile is only a link. Material, section and theory come from the member record itself,
    // also when a profile is named.
    if (m.profile_id) member.profile_id = MemberProfileId{*m.profile_id};
    member.label = std::move(m.label);
    if (auto r = added(project_.model.add_member(std::move(member))); !r)
        member_error_ = std::move(r.error());
}

void ProjectBuilder::nodal_load(NodalLoadV1&& l) {
    if (nodal_load_error_) return;
    NodalLoad load;
    load.id = NodalLoadId{l.id};
    load.load_case_id = LoadCaseId{l.load_case_id};
    load.node_id = NodeId{l.node_id};
    load.fx = l.fx;
    load.fy = l.fy;
    load.mz = l.mz;
    if (auto r = added(project_.model.add_nodal_load(load)); !r) nodal_load_error_ = std::move(r.error());
}

void ProjectBuilder::member_load(MemberLoadV1&& l) {
    if (member_load_error_) return;
    MemberLoad load;
    load.id = MemberLoadId{l.id};
    load.load_case_id = LoadCaseId{l.load_case_id};
    load.member_id = MemberId{l.member_id};
    load.coordinate_system = coordinates_from_file(l.coordinate_system);
    // The overloads return different types, while std::visit needs one return type for all
    // alternatives. The explicit MemberLoadKind gives it that.
    load.kind = std::visit([](const auto& k) -> MemberLoadKind { return core(k); }, l.load.value);
    if (auto r = added(project_.model.add_member_load(std::move(load))); !r)
        member_load_error_ = std::move(r.error());
}

// Takes the document by value because its records are consumed. Each long list is moved through
// the builder and freed at once, so the file's copy and the model's copy of all four lists never
// exist together. An error in one of them does not stop the loops; the builder keeps it for
// finish().
std::expected<Project, ProjectFileError> project_from_file(ProjectFileV1 file) {
    ProjectBuilder builder;
    for (NodeV1& n : file.nodes) builder.node(std::move(n));
    release(file.nodes);
    for (MemberV1& m : file.members) builder.member(std::move(m));
    release(file.members);
    for (NodalLoadV1& l : file.nodal_loads) builder.nodal_load(std::move(l));
    release(file.nodal_loads);
    for (MemberLoadV1& l : file.member_loads) builder.member_load(std::move(l));
    release(file.member_loads);
    // finish() can only be called on an rvalue, since it moves the project out and leaves the
    // builder spent. The four long lists of the file are empty by now, as finish() expects.
    return std::move(builder).finish(std::move(file));
}

// The order of the blocks decides which failure is reported. If a file has both a repeated node id
// and an unknown colour in a section, the section error is returned, although the node was refused
// much earlier. Moving a block therefore changes the result for files with several errors.
std::expected<Project, ProjectFileError> ProjectBuilder::finish(ProjectFileV1 file) && {
    Project& project = project_;
    Model& model = project.model;

    for (MaterialV1& m : file.materials) {
        Material material;
        material.id = MaterialId{m.id};
        material.name = std::move(m.name);
        material.description = std::move(m.description);
        material.young_modulus = m.young_modulus;
        material.poisson_ratio = m.poisson_ratio;
        material.density = m.density;
        material.thermal_expansion = m.thermal_expansion;
        if (auto r = added(model.add_material(std::move(material))); !r) return std::unexpected(r.error());
    }

    for (SectionV1& s : file.sections) {
        const SectionId id{s.id};
        // The colour is judged before the shape, the shape before the add.
        std::optional<Rgb> color;
        if (s.display_color) {
            auto parsed = presentation::parse_display_color(id, *s.display_color);
            if (!parsed) return std::unexpected(std::move(parsed.error()));
            color = *parsed;
        }
        auto shape = shape_from_file(id, std::move(s.shape));
        if (!shape) return std::unexpected(std::move(shape.error()));
        Section section;
        section.shape = std::move(*shape);
        section.name = std::move(s.name);
        section.id = id;
        section.rotated_90 = s.rotated_90;
        if (auto r = added(model.add_section(std::move(section))); !r) return std::unexpected(r.error());
        // Stored after the add, so a refused duplicate id cannot leave its colour behind.
        if (color) project.section_colors[id] = *color;
    }

    // An absent default theory becomes EulerBernoulli, as for members.
    for (MemberProfileV1& p : file.member_profiles) {
        MemberProfile profile;
        profile.id = MemberProfileId{p.id};
        profile.name = std::move(p.name);
        profile.section_id = SectionId{p.section_id};
        profile.material_id = MaterialId{p.material_id};
        profile.default_theory = theory_from_file(p.default_theory);
        if (auto r = added(model.add_member_profile(std::move(profile))); !r)
            return std::unexpected(r.error());
    }

    // Pending errors of the two lists surface here, after the profiles and before the supports,
    // and a node error goes before a member error whatever the order of arrival.
    if (node_error_) return std::unexpected(std::move(*node_error_));
    if (member_error_) return std::unexpected(std::move(*member_error_));

    for (const SupportV1& s : file.supports) {
        const NodeId node{s.node_id};
        // Supports have no id of their own and are keyed by their node. set_support below gives no
        // result that is looked at, so the checks for an invalid id and for a second support at
        // the same node are made here.
        if (!node.valid())
            return std::unexpected(
                ProjectFileError(ProjectFileError::Invalid{ModelError::invalid_id(EntityKind::Support)}));
        if (model.support_at(node))
            return std::unexpected(ProjectFileError(
                ProjectFileError::Invalid{ModelError::already_exists(EntityRef::support(node))}));
        Support support;
        support.ux = s.ux;
        support.uy = s.uy;
        support.rz = s.rz;
        // The array holds kx, ky and krz in that order, the order in which project_to_file writes
        // it. Without the key the stiffnesses keep the values of a new Support.
        if (s.springs) {
            support.kx = (*s.springs)[0];
            support.ky = (*s.springs)[1];
            support.krz = (*s.springs)[2];
        }
        support.angle = s.angle;
        model.set_support(node, support);
    }

    for (LoadCaseV1& c : file.load_cases) {
        const LoadCaseId id{c.id};
        // Converted before the load case is added, so a node listed twice is reported ahead of a
        // repeated load case id.
        auto displacements = support_displacements_from_file(id, c.support_displacements);
        if (!displacements) return std::unexpected(std::move(displacements.error()));
        LoadCase load_case;
        load_case.id = id;
        load_case.name = std::move(c.name);
        load_case.description = text_or_none(std::move(c.description));
        if (c.category) load_case.category = category_from_file(*c.category);
        load_case.active = c.active;
        load_case.include_self_weight = c.include_self_weight;
        // Without the key the gravity of a new LoadCase stays. project_to_file leaves the key out
        // for standard gravity, so the round trip rests on that being the initial value.
        if (c.gravity) load_case.gravity = Vec2{(*c.gravity)[0], (*c.gravity)[1]};
        load_case.support_displacements = std::move(*displacements);
        load_case.sway_imperfection = c.sway_imperfection;
        if (auto r = added(model.add_load_case(std::move(load_case))); !r) return std::unexpected(r.error());
    }

    // Load errors come after all load cases and before the combinations, nodal loads first.
    if (nodal_load_error_) return std::unexpected(std::move(*nodal_load_error_));
    if (member_load_error_) return std::unexpected(std::move(*member_load_error_));

    for (LoadCombinationV1& c : file.load_combinations) {
        LoadCombination combination;
        combination.id = LoadCombinationId{c.id};
        combination.name = std::move(c.name);
        combination.description = text_or_none(std::move(c.description));
        combination.factors.reserve(c.factors.size());
        // Factors keep their file order. A load case that is named twice or does not exist is
        // passed on unchanged.
        for (const CombinationFactorV1& f : c.factors)
            combination.factors.push_back({LoadCaseId{f.load_case_id}, f.factor});
        combination.sway_imperfection = c.sway_imperfection;
        if (auto r = added(model.add_load_combination(std::move(combination))); !r)
            return std::unexpected(r.error());
    }

    AnalysisSettings settings;
    if (file.analysis) {
        settings.order = file.analysis->order == AnalysisOrderV1::second_order ? AnalysisOrder::SecondOrder
                                                                               : AnalysisOrder::FirstOrder;
        settings.displacement_tolerance = file.analysis->second_order.displacement_tolerance;
        settings.residual_tolerance = file.analysis->second_order.residual_tolerance;
        settings.max_iterations = file.analysis->second_order.max_iterations;
        settings.member_subdivisions = file.analysis->second_order.member_subdivisions;
    }
    // A file that spells out the default settings is treated like one without an analysis block.
    // The model is then not touched, which the revision count described in the header depends on.
    if (!settings.is_default()) model.set_analysis(settings);

    // Units come after all model objects, so an unknown unit symbol is reported only when every
    // object was accepted.
    auto units = units_from_file(file.units);
    if (!units) return std::unexpected(std::move(units.error()));
    project.display_units = *units;

    project.name = std::move(file.project.name);
    project.description = std::move(file.project.description);
    project.author = std::move(file.project.author);
    for (const PinnedResultV1 p : file.pinned_results) project.pinned_results.insert(highlight_from_file(p));
    // project is a reference, so a plain return would copy the whole model; the move hands it
    // over.
    return std::move(project);
}

}  // namespace qv::io::schema_v1
