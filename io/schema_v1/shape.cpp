/*
 * Converts section shapes, and the parts a built-up shape is made of, between JSON and structs.
 * The tag decides which keys an object may have, so it is resolved first and the remaining entries
 * are then read from buffered content. For the dimensional variants a table pairs each key with a
 * pointer to a double member, and one template reader and one writer loop serve them all. A
 * built-up shape holds parts that each have a shape of their own, so reading and writing are
 * recursive.
 */
#include "io/schema_v1/shape.hpp"

#include "io/json/reader.hpp"
#include "io/json/writer.hpp"
#include "io/schema_v1/detail.hpp"

#include <array>

namespace qv::io::schema_v1 {
namespace {

using json::BufferedContent;
using json::BufferedValue;
using json::RecordShape;
using json::Result;

// The position is the variant index: tag() looks up value.index() here, and read_variant switches
// on the same number. For example, angle is 7 and must stay the eighth alternative of the variant
// and case 7 of the switch.
constexpr std::string_view kShapeTags[] = {
    "rectangular", "circular", "generic",      "i_profile",          "tapered_i",       "channel",
    "t_section",   "angle",    "asymmetric_i", "hollow_rectangular", "hollow_circular", "built_up"};
constexpr json::UnionShape kShapeUnion{"internally tagged enum ShapeV1", kShapeTags};

// Keys, expected text and fields of each dimensional variant, in declared order.
template <class V>
struct Dims;

// Declares the table of one variant. The length of fields is deduced from the pointers passed in,
// and keys takes that length. A macro has only one variable argument list, so the key texts come
// from a second macro, QV_KEYS, below.
#define QV_SHAPE_DIMS(Type, Name, ...)                                            \
    template <>                                                                   \
    struct Dims<ShapeV1::Type> {                                                  \
        using T = ShapeV1::Type;                                                  \
        static constexpr std::string_view name = "struct variant ShapeV1::" Name; \
        static constexpr auto fields = std::to_array<double T::*>({__VA_ARGS__}); \
        static const std::array<std::string_view, fields.size()> keys;            \
    };

// The pointers must follow the order of the texts in QV_KEYS. All of them are doubles, so a
// swapped pair compiles, and since reading and writing share the table, a save and reload would
// not reveal it. The lengths need care as well: too many texts fail to compile, but too few leave
// empty keys at the end.
QV_SHAPE_DIMS(Rectangular, "Rectangular", &T::width, &T::height)
QV_SHAPE_DIMS(Circular, "Circular", &T::diameter)
QV_SHAPE_DIMS(Generic, "Generic", &T::area, &T::inertia)
QV_SHAPE_DIMS(IProfile, "IProfile", &T::height, &T::flange_width, &T::web_thickness, &T::flange_thickness,
              &T::root_radius)
QV_SHAPE_DIMS(TaperedI, "TaperedI", &T::height, &T::flange_width, &T::web_thickness, &T::flange_thickness,
              &T::root_radius, &T::toe_radius, &T::flange_slope)
QV_SHAPE_DIMS(Channel, "Channel", &T::height, &T::flange_width, &T::web_thickness, &T::flange_thickness,
              &T::root_radius)
QV_SHAPE_DIMS(TSection, "TSection", &T::height, &T::flange_width, &T::web_thickness, &T::flange_thickness)
QV_SHAPE_DIMS(Angle, "Angle", &T::height, &T::width, &T::thickness, &T::root_radius)
QV_SHAPE_DIMS(AsymmetricI, "AsymmetricI", &T::height, &T::top_flange_width, &T::top_flange_thickness,
              &T::bottom_flange_width, &T::bottom_flange_thickness, &T::web_thickness)
QV_SHAPE_DIMS(HollowRectangular, "HollowRectangular", &T::width, &T::height, &T::thickness)
QV_SHAPE_DIMS(HollowCircular, "HollowCircular", &T::diameter, &T::thickness)
#undef QV_SHAPE_DIMS

#define QV_KEYS(Type, ...)                                                                               \
    const std::array<std::string_view, Dims<ShapeV1::Type>::fields.size()> Dims<ShapeV1::Type>::keys = { \
        __VA_ARGS__};
QV_KEYS(Rectangular, "width", "height")
QV_KEYS(Circular, "diameter")
QV_KEYS(Generic, "area", "inertia")
QV_KEYS(IProfile, "height", "flange_width", "web_thickness", "flange_thickness", "root_radius")
QV_KEYS(TaperedI, "height", "flange_width", "web_thickness", "flange_thickness", "root_radius", "toe_radius",
        "flange_slope")
QV_KEYS(Channel, "height", "flange_width", "web_thickness", "flange_thickness", "root_radius")
QV_KEYS(TSection, "height", "flange_width", "web_thickness", "flange_thickness")
QV_KEYS(Angle, "height", "width", "thickness", "root_radius")
QV_KEYS(AsymmetricI, "height", "top_flange_width", "top_flange_thickness", "bottom_flange_width",
        "bottom_flange_thickness", "web_thickness")
QV_KEYS(HollowRectangular, "width", "height", "thickness")
QV_KEYS(HollowCircular, "diameter", "thickness")
#undef QV_KEYS

constexpr std::string_view kBuiltUpKeys[] = {"parts"};
constexpr RecordShape kBuiltUpShape{"struct variant ShapeV1::BuiltUp", kBuiltUpKeys, json::all_keys(1)};

// Reads one dimensional variant. The mask covers every key of the table, and k picks the member
// that receives the value: for TSection, k = 2 is web_thickness. Numbers are stored as read, with
// no check of sign or proportion here.
template <class V>
Result<ShapeV1> read_dims(const BufferedContent& c) {
    using D = Dims<V>;
    const RecordShape shape{D::name, D::keys, json::all_keys(D::keys.size())};
    V v;
    auto r = json::buffered::read_record(c, shape, [&](std::size_t k, const BufferedValue& value) {
        return detail::read_buffered(value, v.*D::fields[k]);
    });
    if (!r) return std::unexpected(std::move(r.error()));
    return ShapeV1{v};
}

Result<ShapeV1> read_built_up(const BufferedContent& c) {
    ShapeV1::BuiltUp v;
    // The position is ignored because parts is the only key of this shape.
    auto r = json::buffered::read_record(c, kBuiltUpShape, [&](std::size_t, const BufferedValue& value) {
        return json::buffered::read_list(value, [&](const BufferedValue& e) -> Result<void> {
            // The part reads its shape through ShapeV1::deserialize_buffered, which leads back to
            // this function when that shape is itself built_up. The first part that fails ends the
            // list and the whole shape.
            auto part = SectionPartV1::deserialize_buffered(e);
            if (!part) return std::unexpected(std::move(part.error()));
            v.parts.push_back(std::move(*part));
            return {};
        });
    });
    if (!r) return std::unexpected(std::move(r.error()));
    return ShapeV1{std::move(v)};
}

// Turns the index known at run time into the template argument read_dims needs.
Result<ShapeV1> read_variant(std::size_t index, const BufferedContent& c) {
    switch (index) {
        case 0: return read_dims<ShapeV1::Rectangular>(c);
        case 1: return read_dims<ShapeV1::Circular>(c);
        case 2: return read_dims<ShapeV1::Generic>(c);
        case 3: return read_dims<ShapeV1::IProfile>(c);
        case 4: return read_dims<ShapeV1::TaperedI>(c);
        case 5: return read_dims<ShapeV1::Channel>(c);
        case 6: return read_dims<ShapeV1::TSection>(c);
        case 7: return read_dims<ShapeV1::Angle>(c);
        case 8: return read_dims<ShapeV1::AsymmetricI>(c);
        case 9: return read_dims<ShapeV1::HollowRectangular>(c);
        case 10: return read_dims<ShapeV1::HollowCircular>(c);
        // Index 11, built_up. A tag appended to kShapeTags without a case of its own would be read
        // as built_up too.
        default: return read_built_up(c);
    }
}

constexpr std::string_view kPartKeys[] = {"label",      "shape",     "offset_x",  "offset_y",
                                          "rotated_90", "flipped_y", "flipped_x", "material_id"};
// The mask holds shape, offset_x and offset_y, the three keys serialize writes unconditionally.
constexpr RecordShape kPartShape{"struct SectionPartV1", kPartKeys, json::key_bits({1, 2, 3})};

}  // namespace

json::NameList ShapeV1::tags() { return kShapeTags; }

std::string_view ShapeV1::tag() const { return kShapeTags[value.index()]; }

// Entry for a shape read directly from the reader. The entries left over after the tag are
// converted to buffered content, so this path and deserialize_buffered share read_variant and
// accept the same variants.
Result<ShapeV1> ShapeV1::deserialize(json::Reader& r) {
    auto tagged = r.read_tagged(kShapeUnion);
    if (!tagged) return std::unexpected(std::move(tagged.error()));
    return read_variant(tagged->variant, json::content_of(tagged->rest));
}

// Entry for a shape nested in a part, whose value is already buffered; the content can be passed
// on as it is.
Result<ShapeV1> ShapeV1::deserialize_buffered(const BufferedValue& v) {
    auto tagged = json::buffered::read_tagged(v, kShapeUnion);
    if (!tagged) return std::unexpected(std::move(tagged.error()));
    return read_variant(tagged->variant, tagged->content);
}

void ShapeV1::serialize(json::Writer& w) const {
    w.begin_object();
    w.entry("type", tag());
    std::visit(
        [&]<class V>(const V& v) {
            // Has to be if constexpr: BuiltUp has no Dims specialization and the dimensional
            // variants are not written from a parts list, so each type may only instantiate its
            // own branch.
            if constexpr (std::is_same_v<V, BuiltUp>) {
                detail::write_records(w, "parts", v.parts);
            } else {
                // Uses the same table as read_dims, so the keys come out in the order of QV_KEYS.
                for (std::size_t k = 0; k < Dims<V>::keys.size(); ++k)
                    w.entry(Dims<V>::keys[k], v.*Dims<V>::fields[k]);
            }
        },
        value);
    w.end_object();
}

Result<SectionPartV1> SectionPartV1::deserialize_buffered(const BufferedValue& v) {
    SectionPartV1 p;
    auto r = json::buffered::read_record(
        v, kPartShape, [&](std::size_t k, const BufferedValue& value) -> Result<void> {
            switch (k) {
                case 0: return detail::read_buffered(value, p.label);
                // The recursive step: a part's shape may be any variant, including another
                // built_up.
                case 1: return detail::store(ShapeV1::deserialize_buffered(value), p.shape);
                case 2: return detail::read_buffered(value, p.offset_x);
                case 3: return detail::read_buffered(value, p.offset_y);
                case 4: return detail::read_buffered(value, p.rotated_90);
                case 5: return detail::read_buffered(value, p.flipped_y);
                case 6: return detail::read_buffered(value, p.flipped_x);
                // Position 7, material_id; a key added to kPartKeys needs its own case before this
                // one.
                default: return detail::read_buffered(value, p.material_id);
            }
        });
    if (!r) return std::unexpected(std::move(r.error()));
    return p;
}

void SectionPartV1::serialize(json::Writer& w) const {
    w.begin_object();
    detail::write_optional(w, "label", label);
    w.key("shape");
    shape.serialize(w);
    w.entry("offset_x", offset_x);
    w.entry("offset_y", offset_y);
    // The three flags are written only when set. A reload therefore depends on their initial value
    // in SectionPartV1 being false, since a missing key leaves the field untouched.
    if (rotated_90) w.entry("rotated_90", true);
    if (flipped_y) w.entry("flipped_y", true);
    if (flipped_x) w.entry("flipped_x", true);
    detail::write_optional(w, "material_id", material_id);
    w.end_object();
}

}  // namespace qv::io::schema_v1
