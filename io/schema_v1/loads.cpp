/*
 * Reads and writes nodal loads and member loads, where a member load carries one of six kinds told
 * apart by a "type" tag. A compile-time table per kind pairs key names with member pointers, and
 * both reading paths and the writer run on it. Reading a kind first tries a direct pass over the
 * usual written form; if that gives nothing, the reader is rewound and the value is read again
 * through a buffer. The tag order has to match the variant's alternatives, since a tag's index
 * selects the kind.
 */
#include "io/schema_v1/loads.hpp"

#include "io/schema_v1/detail.hpp"

#include <array>
#include <optional>

namespace qv::io::schema_v1 {
namespace {

using detail::read;
using json::BufferedContent;
using json::BufferedValue;
using json::RecordShape;
using json::Result;

constexpr std::string_view kNodalKeys[] = {"id", "load_case_id", "node_id", "fx", "fy", "mz"};
constexpr RecordShape kNodal{"struct NodalLoadV1", kNodalKeys, json::all_keys(6)};

constexpr std::string_view kMemberLoadKeys[] = {"id", "load_case_id", "member_id", "coordinate_system",
                                                "load"};
constexpr RecordShape kMemberLoad{"struct MemberLoadV1", kMemberLoadKeys, json::all_keys(5)};

// This order is shared by value.index() in tag(), by blank_variant and by the switch in
// MemberLoadKindV1::deserialize. "thermal" is index 5 and goes to their default branches.
constexpr std::string_view kLoadKindTags[] = {
    "uniform", "partial_uniform", "linearly_varying", "concentrated_force", "concentrated_moment", "thermal"};
constexpr json::UnionShape kLoadKindUnion{"internally tagged enum MemberLoadKindV1", kLoadKindTags};

// Left undefined, so using a kind without a table fails to compile.
template <class V>
struct Values;

// Describes one kind: its name for the record shape and pointers to its double members. The size
// of keys comes from fields, so listing more names than members does not compile, but listing
// fewer would leave empty names at the end.
#define QV_LOAD_VALUES(Type, ...)                                                           \
    template <>                                                                             \
    struct Values<load_kind_v1::Type> {                                                     \
        using T = load_kind_v1::Type;                                                       \
        static constexpr std::string_view name = "struct variant MemberLoadKindV1::" #Type; \
        static constexpr auto fields = std::to_array<double T::*>({__VA_ARGS__});           \
        static const std::array<std::string_view, fields.size()> keys;                      \
    };
// T is the kind itself inside the specialisation. The member order here and the name order in
// QV_KEYS have to agree, because position k pairs fields[k] with keys[k]; swapping two names would
// silently swap two values.
QV_LOAD_VALUES(Uniform, &T::qx, &T::qy)
QV_LOAD_VALUES(PartialUniform, &T::start, &T::end, &T::qx, &T::qy)
QV_LOAD_VALUES(LinearlyVarying, &T::start, &T::end, &T::qx_start, &T::qy_start, &T::qx_end, &T::qy_end)
QV_LOAD_VALUES(ConcentratedForce, &T::position, &T::fx, &T::fy)
QV_LOAD_VALUES(ConcentratedMoment, &T::position, &T::mz)
QV_LOAD_VALUES(Thermal, &T::delta_t_uniform, &T::delta_t_gradient)
#undef QV_LOAD_VALUES

#define QV_KEYS(Type, ...)                                                        \
    const std::array<std::string_view, Values<load_kind_v1::Type>::fields.size()> \
        Values<load_kind_v1::Type>::keys = {__VA_ARGS__};
QV_KEYS(Uniform, "qx", "qy")
QV_KEYS(PartialUniform, "start", "end", "qx", "qy")
QV_KEYS(LinearlyVarying, "start", "end", "qx_start", "qy_start", "qx_end", "qy_end")
QV_KEYS(ConcentratedForce, "position", "fx", "fy")
QV_KEYS(ConcentratedMoment, "position", "mz")
QV_KEYS(Thermal, "delta_t_uniform", "delta_t_gradient")
#undef QV_KEYS

template <class V>
Result<MemberLoadKindV1> read_values(const BufferedContent& c) {
    using D = Values<V>;
    // Every value of a kind is required, so a missing one is an error, not a zero.
    const RecordShape shape{D::name, D::keys, json::all_keys(D::keys.size())};
    V v;
    auto r = json::buffered::read_record(c, shape, [&](std::size_t k, const BufferedValue& value) {
        // fields[k] is a member pointer applied to v: for Uniform, k = 1 is "qy" and fills v.qy.
        return detail::read_buffered(value, v.*D::fields[k]);
    });
    if (!r) return std::unexpected(std::move(r.error()));
    return MemberLoadKindV1{v};
}

// The variant of tag index i with its values still to be read.
MemberLoadKindV1::Variant blank_variant(std::size_t i) {
    // The case numbers follow kLoadKindTags, so index 3, "concentrated_force", has to give
    // ConcentratedForce.
    switch (i) {
        case 0: return load_kind_v1::Uniform{};
        case 1: return load_kind_v1::PartialUniform{};
        case 2: return load_kind_v1::LinearlyVarying{};
        case 3: return load_kind_v1::ConcentratedForce{};
        case 4: return load_kind_v1::ConcentratedMoment{};
        default: return load_kind_v1::Thermal{};
    }
}

// The common written form, read without buffering: an object whose first key is "type" with a
// tag string, then each key of that variant once with a number. Anything else gives nothing (the
// reader is then left anywhere); what this accepts, the buffered reading accepts with the same
// values.
std::optional<MemberLoadKindV1> read_plain(json::Reader& r) {
    if (r.peek_after_whitespace() != '{') return std::nullopt;
    std::optional<MemberLoadKindV1> out;
    // One bit per key position of the chosen kind, used to catch both repeats and gaps.
    std::uint64_t seen = 0;
    // The empty error only stops the object read. It never reaches the caller, because read_plain
    // turns any failure into nullopt and the buffered reading then produces the real result or
    // error.
    const auto refuse = [] { return Result<void>(std::unexpected(json::Error{})); };
    auto ok = r.read_object([&](std::string_view key) -> Result<void> {
        // Until the tag is known there is no table to look keys up in, so the first key has to be
        // the tag. An object that starts with another key is left to the buffered reading.
        if (!out) {
            if (key != json::kTagKey || r.peek_after_whitespace() != '"') return refuse();
            auto tag = r.read_named(kLoadKindTags);
            if (!tag) return std::unexpected(std::move(tag.error()));
            out.emplace(MemberLoadKindV1{blank_variant(*tag)});
            return {};
        }
        // Visiting the blank variant recovers its type, and with it the table for the current key.
        return std::visit(
            [&]<class V>(V& v) -> Result<void> {
                using D = Values<V>;
                const std::size_t k = json::find_name(D::keys, key);
                // The not-found test comes first so that kNotFound is never used as a shift count.
                // An unknown key or a repeat gives up on this path, leaving the decision to the
                // buffered reading.
                if (k == json::kNotFound || ((seen >> k) & 1u)) return refuse();
                // For PartialUniform, "start", "end", "qx" and "qy" set 1, 2, 4 and 8, in whatever
                // order they come, which adds up to 15.
                seen |= std::uint64_t{1} << k;
                return read(r, v.*D::fields[k]);
            },
            out->value);
    });
    // An empty object reads without error but never sets out, so both are tested.
    if (!ok || !out) return std::nullopt;
    // A Uniform with only "qx" has seen = 1 where 3 is needed, so it is not complete and goes to
    // the buffered reading.
    const bool complete = std::visit(
        [&]<class V>(const V&) { return seen == json::all_keys(Values<V>::keys.size()); }, out->value);
    if (!complete) return std::nullopt;
    return out;
}

}  // namespace

json::NameList MemberLoadKindV1::tags() { return kLoadKindTags; }

// Works only while the variant's alternatives stand in tag order.
std::string_view MemberLoadKindV1::tag() const { return kLoadKindTags[value.index()]; }

Result<MemberLoadKindV1> MemberLoadKindV1::deserialize(json::Reader& r) {
    // Taken before the first attempt, which may stop anywhere inside the value; without the rewind
    // the second reading would start in the middle.
    const json::Reader::Mark start = r.mark();
    if (auto plain = read_plain(r)) return std::move(*plain);
    r.rewind(start);
    // Settles whatever read_plain declined, so it decides which less common forms are accepted and
    // which error is reported. It yields the tag's index and the remaining entries.
    auto tagged = r.read_tagged(kLoadKindUnion);
    if (!tagged) return std::unexpected(std::move(tagged.error()));
    const BufferedContent c = json::content_of(tagged->rest);
    // Turns the run-time index into the type argument that selects the table; the cases follow
    // kLoadKindTags.
    switch (tagged->variant) {
        case 0: return read_values<Uniform>(c);
        case 1: return read_values<PartialUniform>(c);
        case 2: return read_values<LinearlyVarying>(c);
        case 3: return read_values<ConcentratedForce>(c);
        case 4: return read_values<ConcentratedMoment>(c);
        default: return read_values<Thermal>(c);
    }
}

void MemberLoadKindV1::serialize(json::Writer& w) const {
    w.begin_object();
    // The tag is written first because read_plain accepts only that order, so loads written here
    // avoid buffering when read back.
    w.entry("type", tag());
    std::visit(
        [&]<class V>(const V& v) {
            // Writes every value, zeros included, since the reading requires all of them. The keys
            // come out in table order.
            for (std::size_t k = 0; k < Values<V>::keys.size(); ++k)
                w.entry(Values<V>::keys[k], v.*Values<V>::fields[k]);
        },
        value);
    w.end_object();
}

Result<NodalLoadV1> NodalLoadV1::deserialize(json::Reader& r) {
    NodalLoadV1 l;
    auto ok = r.read_record(kNodal, [&](std::size_t k) -> Result<void> {
        switch (k) {
            case 0: return read(r, l.id);
            case 1: return read(r, l.load_case_id);
            case 2: return read(r, l.node_id);
            case 3: return read(r, l.fx);
            case 4: return read(r, l.fy);
            // All six keys are required by the shape, so no component falls back to its default
            // unnoticed.
            default: return read(r, l.mz);
        }
    });
    if (!ok) return std::unexpected(std::move(ok.error()));
    return l;
}

void NodalLoadV1::serialize(json::Writer& w) const {
    w.begin_object();
    w.entry("id", id);
    w.entry("load_case_id", load_case_id);
    w.entry("node_id", node_id);
    w.entry("fx", fx);
    w.entry("fy", fy);
    w.entry("mz", mz);
    w.end_object();
}

Result<MemberLoadV1> MemberLoadV1::deserialize(json::Reader& r) {
    MemberLoadV1 l;
    auto ok = r.read_record(kMemberLoad, [&](std::size_t k) -> Result<void> {
        switch (k) {
            case 0: return read(r, l.id);
            case 1: return read(r, l.load_case_id);
            case 2: return read(r, l.member_id);
            case 3: return detail::read_named(r, l.coordinate_system, kLoadCoordinateSystemNames);
            // The nested load is read by its own two-step deserialize, which leaves the reader
            // after the value on success, so the record can go on with its next key.
            default: return detail::store(MemberLoadKindV1::deserialize(r), l.load);
        }
    });
    if (!ok) return std::unexpected(std::move(ok.error()));
    return l;
}

void MemberLoadV1::serialize(json::Writer& w) const {
    w.begin_object();
    w.entry("id", id);
    w.entry("load_case_id", load_case_id);
    w.entry("member_id", member_id);
    // Written as a name, not a number, from the same table the reading uses.
    detail::write_named(w, "coordinate_system", coordinate_system, kLoadCoordinateSystemNames);
    // The key is written separately because load.serialize writes only the object that follows it.
    w.key("load");
    load.serialize(w);
    w.end_object();
}

}  // namespace qv::io::schema_v1
