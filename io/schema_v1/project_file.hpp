#pragma once
// The project file document, format version 1, with the records only it holds.
//
// Loading: parse_json_version_probe (version_probe.hpp) and parse_json_project_file_v1 over the
// same bytes (io/project_file.cpp orders their outcomes). Saving: ProjectFileV1::serialize.

#include "io/json/error.hpp"
#include "io/json/writer.hpp"
#include "io/schema_v1/catalogue.hpp"
#include "io/schema_v1/load_cases.hpp"
#include "io/schema_v1/loads.hpp"
#include "io/schema_v1/structure.hpp"
#include "io/schema_v1/version_probe.hpp"

#include <cstdint>
#include <expected>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qv::io::json {
class Reader;
}  // namespace qv::io::json

namespace qv::io::schema_v1 {

struct ProjectV1 {
    std::string name;
    std::optional<std::string> description;
    std::optional<std::string> author;

    static json::Result<ProjectV1> deserialize(json::Reader& r);
    void serialize(json::Writer& w) const;
    friend bool operator==(const ProjectV1&, const ProjectV1&) = default;
};

// Unit symbols of the display units, kept as text (judged by the conversion).
struct UnitsV1 {
    std::string length;
    std::string section_dimension;
    std::string force;
    std::string moment;
    std::string distributed_load;
    std::string stress;
    std::string displacement;
    std::string rotation;
    std::optional<std::string> area;
    std::optional<std::string> inertia;

    static json::Result<UnitsV1> deserialize(json::Reader& r);
    void serialize(json::Writer& w) const;
    friend bool operator==(const UnitsV1&, const UnitsV1&) = default;
};

enum class AnalysisOrderV1 : std::uint8_t { first_order, second_order };
inline constexpr std::string_view kAnalysisOrderNames[] = {"first_order", "second_order"};

// No bounds beyond the JSON types: 0 iterations and negative tolerances read as they stand.
struct SecondOrderV1 {
    std::uint32_t max_iterations = 50;
    double displacement_tolerance = 1e-8;
    double residual_tolerance = 1e-8;
    std::uint32_t member_subdivisions = 4;

    static json::Result<SecondOrderV1> deserialize(json::Reader& r);
    void serialize(json::Writer& w) const;
    friend bool operator==(const SecondOrderV1&, const SecondOrderV1&) = default;
};

struct AnalysisV1 {
    AnalysisOrderV1 order = AnalysisOrderV1::first_order;
    SecondOrderV1 second_order;

    static json::Result<AnalysisV1> deserialize(json::Reader& r);
    void serialize(json::Writer& w) const;
    friend bool operator==(const AnalysisV1&, const AnalysisV1&) = default;
};

// A result highlight pinned as a callout; declared order is the set's and the file's order.
enum class PinnedResultV1 : std::uint8_t { deflection, moment, shear, axial, reaction };
inline constexpr std::string_view kPinnedResultNames[] = {"deflection", "moment", "shear", "axial",
                                                          "reaction"};

// Takes the records of the four long lists one at a time, in file order, as they are read; the
// document then leaves those lists empty. A record handed over has passed the reader's checks,
// but the document as a whole may still be refused afterwards.
class RecordSink {
public:
    virtual void node(NodeV1&& node) = 0;
    virtual void member(MemberV1&& member) = 0;
    virtual void nodal_load(NodalLoadV1&& load) = 0;
    virtual void member_load(MemberLoadV1&& load) = 0;

protected:
    ~RecordSink() = default;
};

struct ProjectFileV1 {
    std::uint32_t format_version = 1;
    ProjectV1 project;
    UnitsV1 units;
    std::vector<MaterialV1> materials;
    std::vector<SectionV1> sections;
    std::vector<MemberProfileV1> member_profiles;
    std::vector<NodeV1> nodes;
    std::vector<MemberV1> members;
    std::vector<SupportV1> supports;
    std::vector<LoadCaseV1> load_cases;
    std::vector<NodalLoadV1> nodal_loads;
    std::vector<MemberLoadV1> member_loads;
    std::vector<LoadCombinationV1> load_combinations;
    std::optional<AnalysisV1> analysis;
    std::set<PinnedResultV1> pinned_results;

    // With a sink, nodes, members, nodal loads and member loads go to it instead.
    static json::Result<ProjectFileV1> deserialize(json::Reader& r, RecordSink* sink = nullptr);
    // Appends the document as one JSON object to the writer's output; fails only when the
    // writer refuses a value (a non-finite number, named by its key).
    std::expected<void, json::WriteError> serialize(json::Writer& w) const;
    friend bool operator==(const ProjectFileV1&, const ProjectFileV1&) = default;
};

// Reads the whole content of a project file; only whitespace may follow the document.
json::Result<ProjectFileV1> parse_json_project_file_v1(std::string_view bytes, RecordSink* sink = nullptr);

}  // namespace qv::io::schema_v1
