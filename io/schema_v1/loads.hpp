#pragma once
// Nodal and member loads of the project file. Forces in N, moments in N·m (counterclockwise
// positive), distributed loads in N/m, positions in m from the member's start node, temperatures
// in K.

#include "io/json/error.hpp"

#include <cstdint>
#include <string_view>
#include <variant>

namespace qv::io::json {
class Reader;
class Writer;
}  // namespace qv::io::json

namespace qv::io::schema_v1 {

struct NodalLoadV1 {
    std::uint64_t id = 0;
    std::uint64_t load_case_id = 0;
    std::uint64_t node_id = 0;
    double fx = 0.0;
    double fy = 0.0;
    double mz = 0.0;

    static json::Result<NodalLoadV1> deserialize(json::Reader& r);
    void serialize(json::Writer& w) const;
    friend bool operator==(const NodalLoadV1&, const NodalLoadV1&) = default;
};

enum class LoadCoordinateSystemV1 : std::uint8_t { local, global, global_projected };
inline constexpr std::string_view kLoadCoordinateSystemNames[] = {"local", "global", "global_projected"};

// The variants of MemberLoadKindV1.
namespace load_kind_v1 {
struct Uniform {
    double qx = 0.0, qy = 0.0;
    friend bool operator==(const Uniform&, const Uniform&) = default;
};
struct PartialUniform {
    double start = 0.0, end = 0.0, qx = 0.0, qy = 0.0;
    friend bool operator==(const PartialUniform&, const PartialUniform&) = default;
};
struct LinearlyVarying {
    double start = 0.0, end = 0.0, qx_start = 0.0, qy_start = 0.0, qx_end = 0.0, qy_end = 0.0;
    friend bool operator==(const LinearlyVarying&, const LinearlyVarying&) = default;
};
struct ConcentratedForce {
    double position = 0.0, fx = 0.0, fy = 0.0;
    friend bool operator==(const ConcentratedForce&, const ConcentratedForce&) = default;
};
struct ConcentratedMoment {
    double position = 0.0, mz = 0.0;
    friend bool operator==(const ConcentratedMoment&, const ConcentratedMoment&) = default;
};
struct Thermal {
    double delta_t_uniform = 0.0;   // K
    double delta_t_gradient = 0.0;  // K, +y face minus −y face
    friend bool operator==(const Thermal&, const Thermal&) = default;
};
}  // namespace load_kind_v1

// A member load kind, tagged by "type".
struct MemberLoadKindV1 {
    using Uniform = load_kind_v1::Uniform;
    using PartialUniform = load_kind_v1::PartialUniform;
    using LinearlyVarying = load_kind_v1::LinearlyVarying;
    using ConcentratedForce = load_kind_v1::ConcentratedForce;
    using ConcentratedMoment = load_kind_v1::ConcentratedMoment;
    using Thermal = load_kind_v1::Thermal;

    // Alternatives in the file's declared order: index() is the variant index, 0 to 5.
    using Variant = std::variant<Uniform, PartialUniform, LinearlyVarying, ConcentratedForce,
                                 ConcentratedMoment, Thermal>;
    Variant value;

    static json::NameList tags();
    std::string_view tag() const;
    // Errors in the variant's values are left unplaced for the record that holds the load.
    static json::Result<MemberLoadKindV1> deserialize(json::Reader& r);
    void serialize(json::Writer& w) const;
    friend bool operator==(const MemberLoadKindV1&, const MemberLoadKindV1&) = default;
};

struct MemberLoadV1 {
    std::uint64_t id = 0;
    std::uint64_t load_case_id = 0;
    std::uint64_t member_id = 0;
    LoadCoordinateSystemV1 coordinate_system = LoadCoordinateSystemV1::local;
    MemberLoadKindV1 load;

    static json::Result<MemberLoadV1> deserialize(json::Reader& r);
    void serialize(json::Writer& w) const;
    friend bool operator==(const MemberLoadV1&, const MemberLoadV1&) = default;
};

}  // namespace qv::io::schema_v1
