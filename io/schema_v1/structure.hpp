#pragma once
// Nodes, members and supports of the project file. Coordinates and lengths in m, angles in rad,
// spring stiffnesses in N/m (kx, ky) and N·m/rad (krz).

#include "io/json/error.hpp"
#include "io/schema_v1/catalogue.hpp"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::io::json {
class Reader;
class Writer;
}  // namespace qv::io::json

namespace qv::io::schema_v1 {

enum class MemberTypeV1 : std::uint8_t { frame2d, truss2d };
inline constexpr std::string_view kMemberTypeNames[] = {"frame2d", "truss2d"};

enum class ReleaseComponentV1 : std::uint8_t { axial, shear, moment };
inline constexpr std::string_view kReleaseComponentNames[] = {"axial", "shear", "moment"};

struct NodeV1 {
    std::uint64_t id = 0;
    double x = 0.0;
    double y = 0.0;
    std::optional<std::string> label;
    std::map<std::string, std::string>
        metadata;                                // ordered by key bytes; a repeated key keeps the later value
    std::optional<std::uint64_t> joint_through;  // member drawn through this joint in 3D

    static json::Result<NodeV1> deserialize(json::Reader& r);
    void serialize(json::Writer& w) const;
    friend bool operator==(const NodeV1&, const NodeV1&) = default;
};

// Released components per end, as listed in the file (order and repeats kept).
struct EndReleasesV1 {
    std::vector<ReleaseComponentV1> start;
    std::vector<ReleaseComponentV1> end;

    static json::Result<EndReleasesV1> deserialize(json::Reader& r);
    void serialize(json::Writer& w) const;
    friend bool operator==(const EndReleasesV1&, const EndReleasesV1&) = default;
};

struct MemberV1 {
    std::uint64_t id = 0;
    MemberTypeV1 type = MemberTypeV1::frame2d;
    std::uint64_t start_node = 0;
    std::uint64_t end_node = 0;
    std::uint64_t material_id = 0;
    std::uint64_t section_id = 0;
    std::optional<BeamTheoryV1> theory;     // absent: Euler–Bernoulli
    std::optional<EndReleasesV1> releases;  // absent: nothing released
    double bow_imperfection = 0.0;          // m; left out of the file when +0.0
    std::optional<std::uint64_t> profile_id;
    std::optional<std::string> label;

    static json::Result<MemberV1> deserialize(json::Reader& r);
    void serialize(json::Writer& w) const;
    friend bool operator==(const MemberV1&, const MemberV1&) = default;
};

struct SupportV1 {
    std::uint64_t node_id = 0;
    bool ux = false;
    bool uy = false;
    bool rz = false;
    std::optional<std::array<double, 3>> springs;  // kx, ky, krz; absent: no springs
    double angle = 0.0;                            // rad; left out of the file when +0.0

    static json::Result<SupportV1> deserialize(json::Reader& r);
    void serialize(json::Writer& w) const;
    friend bool operator==(const SupportV1&, const SupportV1&) = default;
};

}  // namespace qv::io::schema_v1
