#pragma once
// Load cases and load combinations of the project file. Displacements in m, rotations and sway
// angles in rad, gravity in m/s².

#include "io/json/error.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::io::json {
class Reader;
class Writer;
}  // namespace qv::io::json

namespace qv::io::schema_v1 {

enum class LoadCategoryV1 : std::uint8_t { dead, live, snow, wind, custom };
inline constexpr std::string_view kLoadCategoryNames[] = {"dead", "live", "snow", "wind", "custom"};

struct SupportDisplacementV1 {
    std::uint64_t node_id = 0;
    double ux = 0.0;
    double uy = 0.0;
    double rz = 0.0;

    static json::Result<SupportDisplacementV1> deserialize(json::Reader& r);
    void serialize(json::Writer& w) const;
    friend bool operator==(const SupportDisplacementV1&, const SupportDisplacementV1&) = default;
};

struct LoadCaseV1 {
    std::uint64_t id = 0;
    std::string name;
    std::string description;  // empty: none
    std::optional<LoadCategoryV1> category;
    bool active = false;
    bool include_self_weight = false;
    std::optional<std::array<double, 2>> gravity;              // gx, gy
    std::vector<SupportDisplacementV1> support_displacements;  // file order, repeats kept
    double sway_imperfection = 0.0;                            // left out of the file when +0.0

    static json::Result<LoadCaseV1> deserialize(json::Reader& r);
    void serialize(json::Writer& w) const;
    friend bool operator==(const LoadCaseV1&, const LoadCaseV1&) = default;
};

struct CombinationFactorV1 {
    std::uint64_t load_case_id = 0;
    double factor = 0.0;

    static json::Result<CombinationFactorV1> deserialize(json::Reader& r);
    void serialize(json::Writer& w) const;
    friend bool operator==(const CombinationFactorV1&, const CombinationFactorV1&) = default;
};

struct LoadCombinationV1 {
    std::uint64_t id = 0;
    std::string name;
    std::string description;                   // empty: none
    std::vector<CombinationFactorV1> factors;  // file order, repeats kept
    double sway_imperfection = 0.0;            // left out of the file when +0.0

    static json::Result<LoadCombinationV1> deserialize(json::Reader& r);
    void serialize(json::Writer& w) const;
    friend bool operator==(const LoadCombinationV1&, const LoadCombinationV1&) = default;
};

}  // namespace qv::io::schema_v1
