#pragma once
// The section shape of the project file, a union tagged by "type", and the parts of a built-up
// shape. Dimensions in m, `area` in m², `inertia` in m⁴; `flange_slope` is rise over run. The
// records hold the values as the file has them: no sign or range is judged here.

#include "io/json/buffered_value.hpp"
#include "io/json/error.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qv::io::json {
class Reader;
class Writer;
}  // namespace qv::io::json

namespace qv::io::schema_v1 {

struct SectionPartV1;

// The variants of ShapeV1 (namespace-level so that they are complete inside ShapeV1).
namespace shape_v1 {
struct Rectangular {
    double width = 0.0, height = 0.0;
    friend bool operator==(const Rectangular&, const Rectangular&) = default;
};
struct Circular {
    double diameter = 0.0;
    friend bool operator==(const Circular&, const Circular&) = default;
};
struct Generic {
    double area = 0.0, inertia = 0.0;
    friend bool operator==(const Generic&, const Generic&) = default;
};
struct IProfile {
    double height = 0.0, flange_width = 0.0, web_thickness = 0.0, flange_thickness = 0.0, root_radius = 0.0;
    friend bool operator==(const IProfile&, const IProfile&) = default;
};
struct TaperedI {
    double height = 0.0, flange_width = 0.0, web_thickness = 0.0, flange_thickness = 0.0, root_radius = 0.0,
           toe_radius = 0.0, flange_slope = 0.0;
    friend bool operator==(const TaperedI&, const TaperedI&) = default;
};
struct Channel {
    double height = 0.0, flange_width = 0.0, web_thickness = 0.0, flange_thickness = 0.0, root_radius = 0.0;
    friend bool operator==(const Channel&, const Channel&) = default;
};
struct TSection {
    double height = 0.0, flange_width = 0.0, web_thickness = 0.0, flange_thickness = 0.0;
    friend bool operator==(const TSection&, const TSection&) = default;
};
struct Angle {
    double height = 0.0, width = 0.0, thickness = 0.0, root_radius = 0.0;
    friend bool operator==(const Angle&, const Angle&) = default;
};
struct AsymmetricI {
    double height = 0.0, top_flange_width = 0.0, top_flange_thickness = 0.0, bottom_flange_width = 0.0,
           bottom_flange_thickness = 0.0, web_thickness = 0.0;
    friend bool operator==(const AsymmetricI&, const AsymmetricI&) = default;
};
struct HollowRectangular {
    double width = 0.0, height = 0.0, thickness = 0.0;
    friend bool operator==(const HollowRectangular&, const HollowRectangular&) = default;
};
struct HollowCircular {
    double diameter = 0.0, thickness = 0.0;
    friend bool operator==(const HollowCircular&, const HollowCircular&) = default;
};
struct BuiltUp {
    std::vector<SectionPartV1> parts;  // any shape, built-up and generic included
    friend bool operator==(const BuiltUp&, const BuiltUp&);
};

}  // namespace shape_v1

struct ShapeV1 {
    using Rectangular = shape_v1::Rectangular;
    using Circular = shape_v1::Circular;
    using Generic = shape_v1::Generic;
    using IProfile = shape_v1::IProfile;
    using TaperedI = shape_v1::TaperedI;
    using Channel = shape_v1::Channel;
    using TSection = shape_v1::TSection;
    using Angle = shape_v1::Angle;
    using AsymmetricI = shape_v1::AsymmetricI;
    using HollowRectangular = shape_v1::HollowRectangular;
    using HollowCircular = shape_v1::HollowCircular;
    using BuiltUp = shape_v1::BuiltUp;

    // Alternatives in the file's declared order: index() is the variant index, 0 to 11.
    using Variant = std::variant<Rectangular, Circular, Generic, IProfile, TaperedI, Channel, TSection, Angle,
                                 AsymmetricI, HollowRectangular, HollowCircular, BuiltUp>;
    Variant value;

    // The tags in declared order ("rectangular" ... "built_up").
    static json::NameList tags();
    std::string_view tag() const;

    // From the text; the tag must be a string. Errors in the variant's values are left unplaced
    // for the record that holds the shape.
    static json::Result<ShapeV1> deserialize(json::Reader& r);
    // From a buffered value (the shape of a built-up part): the tag may also be the variant index.
    static json::Result<ShapeV1> deserialize_buffered(const json::BufferedValue& v);
    // The object with "type" first, then every key of the variant.
    void serialize(json::Writer& w) const;

    friend bool operator==(const ShapeV1&, const ShapeV1&) = default;
};

// One part of a built-up section: its own shape placed at (offset_x, offset_y) m, optionally
// turned by 90° and mirrored, with an optional material of its own.
struct SectionPartV1 {
    std::optional<std::string> label;
    ShapeV1 shape;
    double offset_x = 0.0;
    double offset_y = 0.0;
    bool rotated_90 = false;
    bool flipped_y = false;
    bool flipped_x = false;
    std::optional<std::uint64_t> material_id;

    static json::Result<SectionPartV1> deserialize_buffered(const json::BufferedValue& v);
    void serialize(json::Writer& w) const;
    friend bool operator==(const SectionPartV1&, const SectionPartV1&) = default;
};

namespace shape_v1 {
inline bool operator==(const BuiltUp& a, const BuiltUp& b) { return a.parts == b.parts; }
}  // namespace shape_v1

}  // namespace qv::io::schema_v1
