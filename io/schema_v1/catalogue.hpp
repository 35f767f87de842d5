#pragma once
// Materials, sections and member profiles of the project file. SI units: Pa, kg/m³, 1/K.

#include "io/json/error.hpp"
#include "io/schema_v1/shape.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv::io::json {
class Reader;
class Writer;
}  // namespace qv::io::json

namespace qv::io::schema_v1 {

enum class BeamTheoryV1 : std::uint8_t { euler_bernoulli, timoshenko };
inline constexpr std::string_view kBeamTheoryNames[] = {"euler_bernoulli", "timoshenko"};

struct MaterialV1 {
    std::uint64_t id = 0;
    std::string name;
    double young_modulus = 0.0;  // Pa
    double poisson_ratio = 0.0;
    double density = 0.0;            // kg/m³
    double thermal_expansion = 0.0;  // 1/K; left out of the file when +0.0
    std::optional<std::string> description;

    static json::Result<MaterialV1> deserialize(json::Reader& r);
    void serialize(json::Writer& w) const;
    friend bool operator==(const MaterialV1&, const MaterialV1&) = default;
};

struct SectionV1 {
    std::uint64_t id = 0;
    std::string name;
    ShapeV1 shape;
    bool rotated_90 = false;
    std::optional<std::string> display_color;  // as read; judged by the conversion

    static json::Result<SectionV1> deserialize(json::Reader& r);
    void serialize(json::Writer& w) const;
    friend bool operator==(const SectionV1&, const SectionV1&) = default;
};

struct MemberProfileV1 {
    std::uint64_t id = 0;
    std::string name;
    std::uint64_t section_id = 0;
    std::uint64_t material_id = 0;
    std::optional<BeamTheoryV1> default_theory;  // absent: Euler–Bernoulli

    static json::Result<MemberProfileV1> deserialize(json::Reader& r);
    void serialize(json::Writer& w) const;
    friend bool operator==(const MemberProfileV1&, const MemberProfileV1&) = default;
};

}  // namespace qv::io::schema_v1
