#pragma once
// The records of the structural model. All are plain values (they own their texts, maps and
// lists and refer to each other by id only); every quantity is in SI units: m, N, N·m, Pa,
// kg/m³, 1/K, rad, m/s².

#include "core/model/ids.hpp"

#include <cstdint>
#include <expected>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qv {

class Model;
struct SectionProperties;
struct SectionStiffness;

// A point or vector of the plane (m, or whatever the field says).
struct Vec2 {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

// ---------------------------------------------------------------------------------------------
// Nodes and members

struct Node {
    NodeId id;
    double x = 0.0;  // m, global x to the right
    double y = 0.0;  // m, global y up
    std::optional<std::string> label;
    std::map<std::string, std::string> metadata;  // carried, never interpreted

    // The label without surrounding white space; nothing when absent or blank.
    std::optional<std::string> custom_label() const;
    // The custom label, else "N{id}".
    std::string display_name() const;

    friend bool operator==(const Node&, const Node&) = default;
};

enum class MemberType : std::uint8_t {
    Frame2d,  // axial force, shear and bending
    Truss2d,  // axial force only
};

enum class BeamTheory : std::uint8_t {
    EulerBernoulli,
    Timoshenko,  // shear deformation included
};

// Which end forces are released (true = not transmitted to the node).
struct EndRelease {
    bool axial = false;
    bool shear = false;
    bool moment = false;
    friend bool operator==(const EndRelease&, const EndRelease&) = default;
};

struct EndReleases {
    EndRelease start;
    EndRelease end;

    // Any of the six flags set.
    bool any() const;
    // Exactly the two moment flags set.
    bool is_pinned_pinned() const;

    friend bool operator==(const EndReleases&, const EndReleases&) = default;
};

struct Member {
    MemberId id;
    MemberType member_type = MemberType::Frame2d;
    NodeId start_node;  // local x runs from start to end; local y is x turned +90°
    NodeId end_node;
    MaterialId material_id;
    SectionId section_id;
    BeamTheory theory = BeamTheory::EulerBernoulli;
    EndReleases releases;
    double bow_imperfection = 0.0;  // m, along local y
    std::optional<MemberProfileId> profile_id;
    std::optional<std::string> label;

    // The label without surrounding white space; nothing when absent or blank.
    std::optional<std::string> custom_label() const;
    // The custom label, else "M{id}".
    std::string display_name() const;

    friend bool operator==(const Member&, const Member&) = default;
};

// ---------------------------------------------------------------------------------------------
// Materials

struct Material {
    MaterialId id;
    std::string name;
    std::optional<std::string> description;
    double young_modulus = 0.0;      // Pa
    double poisson_ratio = 0.0;      // -
    double density = 0.0;            // kg/m³
    double thermal_expansion = 0.0;  // 1/K, 0 = none

    // The default material under the given id (defined with the material catalogue).
    static Material structural_steel(MaterialId id);
    // The problems that make the material unusable, in a fixed order; empty when usable
    // (defined with the model checks).
    std::vector<std::string> validate() const;

    friend bool operator==(const Material&, const Material&) = default;
};

// ---------------------------------------------------------------------------------------------
// Section shapes. Every field is in m unless said otherwise. The alternatives of SectionShape
// keep this order: it is the model's variant order (files map shapes by name).

struct SectionPart;

namespace shape {

struct Rectangular {
    double width = 0.0;
    double height = 0.0;
    friend bool operator==(const Rectangular&, const Rectangular&) = default;
};

struct Circular {
    double diameter = 0.0;
    friend bool operator==(const Circular&, const Circular&) = default;
};

// Given properties only, no geometry.
struct Generic {
    double area = 0.0;     // m²
    double inertia = 0.0;  // m⁴
    friend bool operator==(const Generic&, const Generic&) = default;
};

struct IProfile {
    double height = 0.0;
    double flange_width = 0.0;
    double web_thickness = 0.0;
    double flange_thickness = 0.0;
    double root_radius = 0.0;
    friend bool operator==(const IProfile&, const IProfile&) = default;
};

// I shape with sloped inner flange faces; flange_thickness is measured at a quarter of the
// flange width in from the toe (x = flange_width/4 from the web centre line).
struct TaperedI {
    double height = 0.0;
    double flange_width = 0.0;
    double web_thickness = 0.0;
    double flange_thickness = 0.0;
    double root_radius = 0.0;
    double toe_radius = 0.0;
    double flange_slope = 0.0;  // gradient of the inner flange face (0.14 for IPN)
    friend bool operator==(const TaperedI&, const TaperedI&) = default;
};

// Web on the left, flanges pointing right.
struct Channel {
    double height = 0.0;
    double flange_width = 0.0;
    double web_thickness = 0.0;
    double flange_thickness = 0.0;
    double root_radius = 0.0;
    friend bool operator==(const Channel&, const Channel&) = default;
};

// Plate girder with unequal flanges.
struct AsymmetricI {
    double height = 0.0;
    double top_flange_width = 0.0;
    double top_flange_thickness = 0.0;
    double bottom_flange_width = 0.0;
    double bottom_flange_thickness = 0.0;
    double web_thickness = 0.0;
    friend bool operator==(const AsymmetricI&, const AsymmetricI&) = default;
};

// Flange on top.
struct TSection {
    double height = 0.0;
    double flange_width = 0.0;
    double web_thickness = 0.0;
    double flange_thickness = 0.0;
    friend bool operator==(const TSection&, const TSection&) = default;
};

struct Angle {
    double height = 0.0;  // vertical leg
    double width = 0.0;   // horizontal leg
    double thickness = 0.0;
    double root_radius = 0.0;
    friend bool operator==(const Angle&, const Angle&) = default;
};

struct HollowRectangular {
    double width = 0.0;
    double height = 0.0;
    double thickness = 0.0;  // wall
    friend bool operator==(const HollowRectangular&, const HollowRectangular&) = default;
};

struct HollowCircular {
    double diameter = 0.0;
    double thickness = 0.0;  // wall
    friend bool operator==(const HollowCircular&, const HollowCircular&) = default;
};

// A stack of parts; parts never hold Generic or BuiltUp shapes.
struct BuiltUp {
    std::vector<SectionPart> parts;
    bool operator==(const BuiltUp&) const;
};

}  // namespace shape

using SectionShape =
    std::variant<shape::Rectangular, shape::Circular, shape::Generic, shape::IProfile, shape::TaperedI,
                 shape::Channel, shape::AsymmetricI, shape::TSection, shape::Angle, shape::HollowRectangular,
                 shape::HollowCircular, shape::BuiltUp>;

// One part of a built-up section.
struct SectionPart {
    std::optional<MaterialId> material_id;  // absent: the material of the member
    SectionShape shape;
    std::optional<std::string> label;
    double offset_x = 0.0;  // m: centre of the part's (turned) bounding box, section coordinates
    double offset_y = 0.0;
    bool rotated_90 = false;  // turned a quarter turn counter-clockwise about its own box
    bool flipped_y = false;   // mirrored top to bottom
    bool flipped_x = false;   // mirrored left to right

    // Properties of the shape after its quarter turn and flips, in the part's own box.
    SectionProperties placed_properties() const;

    friend bool operator==(const SectionPart&, const SectionPart&) = default;
};

inline bool shape::BuiltUp::operator==(const BuiltUp& other) const { return parts == other.parts; }

struct Section {
    SectionShape shape;
    std::string name;
    SectionId id;
    // Turned a quarter turn counter-clockwise in the member: a point (x, y) of the shape's box
    // [0, width] × [0, height] lies at (height − y, x), and the member bends about the shape's
    // vertical axis. Bending-plane accessors take index 1 of two-axis quantities when set.
    bool rotated_90 = false;

    // Bending-plane accessors; each computes the shape's properties anew.
    double area() const;
    double bending_inertia() const;
    std::optional<double> shear_area() const;
    std::optional<double> depth() const;
    // Height of the centroid above the bottom fibre as drawn; absent without extents.
    std::optional<double> centroid_vertical() const;
    // Horizontal centroid position from the left edge as drawn; absent without extents.
    std::optional<double> centroid_horizontal() const;

    // Stiffness of the homogeneous section with the material.
    SectionStiffness stiffness(const Material& material) const;
    // As stiffness(), but a built-up section takes each part's own material from the model (the
    // member's material when the part names none); the error is the first part material id the
    // model does not hold.
    std::expected<SectionStiffness, MaterialId> effective_stiffness(const Material& member_material,
                                                                    const Model& model) const;

    // The first problem that makes the section unusable, as a phrase (defined with the model
    // checks).
    std::optional<std::string> validate() const;
    // Whether the section can be drawn turned; the problem phrase otherwise (defined with the
    // model checks).
    std::optional<std::string> check_rotatable() const;

    friend bool operator==(const Section&, const Section&) = default;
};

struct MemberProfile {
    MemberProfileId id;
    std::string name;
    SectionId section_id;
    MaterialId material_id;
    BeamTheory default_theory = BeamTheory::EulerBernoulli;  // given to new members

    friend bool operator==(const MemberProfile&, const MemberProfile&) = default;
};

// ---------------------------------------------------------------------------------------------
// Supports

// Boundary condition of one node, stored under the node's id.
struct Support {
    bool ux = false;     // restrained along the support's first axis
    bool uy = false;     // restrained along its second axis
    bool rz = false;     // rotation restrained
    double kx = 0.0;     // N/m, 0 = no spring
    double ky = 0.0;     // N/m
    double krz = 0.0;    // N·m/rad
    double angle = 0.0;  // rad, support axes against global axes, counter-clockwise

    // Number of rigid restraints (0 to 3).
    int restrained_count() const;
    // At least one spring, i.e. a positive finite stiffness.
    bool spring_summary() const;
    // At least one restraint or spring.
    bool is_effective() const;

    friend bool operator==(const Support&, const Support&) = default;
};

// Prescribed displacement of a supported node in one load case, along the support's axes.
struct SupportDisplacement {
    double ux = 0.0;  // m
    double uy = 0.0;  // m
    double rz = 0.0;  // rad
    friend bool operator==(const SupportDisplacement&, const SupportDisplacement&) = default;
};

// ---------------------------------------------------------------------------------------------
// Loads

enum class LoadCategory : std::uint8_t { Dead, Live, Snow, Wind, Custom };

inline constexpr Vec2 kStandardGravity{0.0, -9.80665};  // m/s²

struct LoadCase {
    LoadCaseId id;
    std::string name;
    std::optional<std::string> description;
    std::optional<LoadCategory> category;
    bool active = true;  // analysed on its own
    bool include_self_weight = false;
    Vec2 gravity = kStandardGravity;  // m/s², (gx, gy)
    std::map<NodeId, SupportDisplacement> support_displacements;
    double sway_imperfection = 0.0;  // rad

    friend bool operator==(const LoadCase&, const LoadCase&) = default;
};

struct NodalLoad {
    NodalLoadId id;
    LoadCaseId load_case_id;
    NodeId node_id;
    double fx = 0.0;  // N, global
    double fy = 0.0;  // N, global
    double mz = 0.0;  // N·m, counter-clockwise

    friend bool operator==(const NodalLoad&, const NodalLoad&) = default;
};

enum class LoadCoordinateSystem : std::uint8_t {
    Local,            // member axes, per unit member length
    Global,           // global axes, per unit member length
    GlobalProjected,  // global axes, qy per unit horizontal and qx per unit vertical projection
};

// Kinds of member loads. Positions in m from the start node, intensities N/m, forces N,
// moments N·m, temperatures K. The alternatives of MemberLoadKind keep this order.
namespace member_load {

struct Uniform {
    double qx = 0.0;
    double qy = 0.0;
    friend bool operator==(const Uniform&, const Uniform&) = default;
};

struct PartialUniform {
    double start = 0.0;
    double end = 0.0;
    double qx = 0.0;
    double qy = 0.0;
    friend bool operator==(const PartialUniform&, const PartialUniform&) = default;
};

struct LinearlyVarying {
    double start = 0.0;
    double end = 0.0;
    double qx_start = 0.0;
    double qy_start = 0.0;
    double qx_end = 0.0;
    double qy_end = 0.0;
    friend bool operator==(const LinearlyVarying&, const LinearlyVarying&) = default;
};

struct ConcentratedForce {
    double position = 0.0;
    double fx = 0.0;
    double fy = 0.0;
    friend bool operator==(const ConcentratedForce&, const ConcentratedForce&) = default;
};

// Uniform change, and the difference across the depth (local +y face minus −y face).
struct Thermal {
    double delta_t_uniform = 0.0;
    double delta_t_gradient = 0.0;
    friend bool operator==(const Thermal&, const Thermal&) = default;
};

struct ConcentratedMoment {
    double position = 0.0;
    double mz = 0.0;  // counter-clockwise
    friend bool operator==(const ConcentratedMoment&, const ConcentratedMoment&) = default;
};

}  // namespace member_load

using MemberLoadKind =
    std::variant<member_load::Uniform, member_load::PartialUniform, member_load::LinearlyVarying,
                 member_load::ConcentratedForce, member_load::Thermal, member_load::ConcentratedMoment>;

struct GlobalMemberLoad;

struct MemberLoad {
    MemberLoadId id;
    LoadCaseId load_case_id;
    MemberId member_id;
    // Concentrated forces treat GlobalProjected like Global; moments and thermal loads ignore it.
    LoadCoordinateSystem coordinate_system = LoadCoordinateSystem::Local;
    MemberLoadKind kind;

    // The drawing form: positions as fractions of the member length L, components in global
    // axes; (c, s) is the unit direction from start to end.
    GlobalMemberLoad to_global(double length, double cos_theta, double sin_theta) const;

    friend bool operator==(const MemberLoad&, const MemberLoad&) = default;
};

struct CombinationFactor {
    LoadCaseId load_case_id;
    double factor = 0.0;
    friend bool operator==(const CombinationFactor&, const CombinationFactor&) = default;
};

struct LoadCombination {
    LoadCombinationId id;
    std::string name;
    std::optional<std::string> description;
    std::vector<CombinationFactor> factors;  // in the user's order; a case may repeat
    double sway_imperfection = 0.0;          // rad

    // At least one term names the case, whatever its factor.
    bool includes_case(LoadCaseId id) const;

    friend bool operator==(const LoadCombination&, const LoadCombination&) = default;
};

// ---------------------------------------------------------------------------------------------
// Analysis settings

enum class AnalysisOrder : std::uint8_t { FirstOrder, SecondOrder };

struct AnalysisSettings {
    double displacement_tolerance = 1e-8;  // relative displacement change, second order
    double residual_tolerance = 1e-8;      // relative out-of-balance force
    std::uint32_t max_iterations = 50;
    std::uint32_t member_subdivisions = 4;  // parts per bending member, second order and buckling
    AnalysisOrder order = AnalysisOrder::FirstOrder;

    // Every field equals its default exactly (a NaN tolerance is not default).
    bool is_default() const;

    friend bool operator==(const AnalysisSettings&, const AnalysisSettings&) = default;
};

}  // namespace qv
