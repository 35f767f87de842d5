/*
 * Converts nodes, end releases, members and supports between project-file JSON and plain records.
 * Reading hands a key table to the reader, which calls back with a key's position in that table,
 * and a switch stores the value in the matching field. The first error ends the read, and the
 * partly filled record is dropped with it. Writing follows the order of the key table and leaves
 * out optional values that are absent, so both directions have to change together when a key is
 * added.
 */
#include "io/schema_v1/structure.hpp"

#include "io/schema_v1/detail.hpp"

namespace qv::io::schema_v1 {
namespace {

using detail::read;
using json::RecordShape;
using json::Result;

// The position here is the `k` that `NodeV1::deserialize` switches on: "label" is at 3 and is read
// by case 3. Moving a key without its case would store values in the wrong field.
constexpr std::string_view kNodeKeys[] = {"id", "x", "y", "label", "metadata", "joint_through"};
// The 3 covers the leading keys id, x and y, which `serialize` writes unconditionally; a key that
// may be left out belongs after them.
constexpr RecordShape kNode{"struct NodeV1", kNodeKeys, json::all_keys(3)};

constexpr std::string_view kMemberKeys[] = {
    "id",     "type",     "start_node",       "end_node",   "material_id", "section_id",
    "theory", "releases", "bow_imperfection", "profile_id", "label"};
// Covers the six keys from "id" to "section_id". "theory" and everything behind it may be missing
// from what `serialize` writes.
constexpr RecordShape kMember{"struct MemberV1", kMemberKeys, json::all_keys(6)};

constexpr std::string_view kReleasesKeys[] = {"start", "end"};
// No key is covered, because an end without releases is written without its key and an object with
// neither key has to be readable.
constexpr RecordShape kReleases{"struct EndReleasesV1", kReleasesKeys, 0};

constexpr std::string_view kSupportKeys[] = {"node_id", "ux", "uy", "rz", "springs", "angle"};
constexpr RecordShape kSupport{"struct SupportV1", kSupportKeys, json::all_keys(4)};

// An empty list writes nothing, not even its key; reading then leaves the default empty vector, so
// the record comes back equal.
void write_release_list(json::Writer& w, std::string_view key, const std::vector<ReleaseComponentV1>& list) {
    if (list.empty()) return;
    w.key(key);
    w.begin_list();
    // The enumerator's value is the index into the name table, so both must keep the same order:
    // `shear` is 1 and gives "shear".
    for (ReleaseComponentV1 c : list) w.value(kReleaseComponentNames[static_cast<std::size_t>(c)]);
    w.end_list();
}

}  // namespace

Result<NodeV1> NodeV1::deserialize(json::Reader& r) {
    NodeV1 n;
    auto ok = r.read_record(kNode, [&](std::size_t k) -> Result<void> {
        switch (k) {
            case 0: return read(r, n.id);
            case 1: return read(r, n.x);
            case 2: return read(r, n.y);
            case 3: return read(r, n.label);
            case 4: return detail::store(r.read_text_map(), n.metadata);
            default: return read(r, n.joint_through);
        }
    });
    if (!ok) return std::unexpected(std::move(ok.error()));
    return n;
}

void NodeV1::serialize(json::Writer& w) const {
    w.begin_object();
    w.entry("id", id);
    w.entry("x", x);
    w.entry("y", y);
    detail::write_optional(w, "label", label);
    // An empty map is left out, since a missing key reads back as an empty map.
    if (!metadata.empty()) {
        w.key("metadata");
        w.begin_object();
        // The map iterates in key order, so equal metadata gives the same text whatever order the
        // entries were added in.
        for (const auto& [key, value] : metadata) w.entry(key, value);
        w.end_object();
    }
    detail::write_optional(w, "joint_through", joint_through);
    w.end_object();
}

Result<EndReleasesV1> EndReleasesV1::deserialize(json::Reader& r) {
    EndReleasesV1 e;
    auto ok = r.read_record(kReleases, [&](std::size_t k) -> Result<void> {
        // The table has two keys, so any `k` other than 0 means "end".
        return detail::read_named_list(r, k == 0 ? e.start : e.end, kReleaseComponentNames);
    });
    if (!ok) return std::unexpected(std::move(ok.error()));
    return e;
}

void EndReleasesV1::serialize(json::Writer& w) const {
    w.begin_object();
    write_release_list(w, "start", start);
    write_release_list(w, "end", end);
    w.end_object();
}

Result<MemberV1> MemberV1::deserialize(json::Reader& r) {
    MemberV1 m;
    auto ok = r.read_record(kMember, [&](std::size_t k) -> Result<void> {
        switch (k) {
            case 0: return read(r, m.id);
            case 1: return detail::read_named(r, m.type, kMemberTypeNames);
            case 2: return read(r, m.start_node);
            case 3: return read(r, m.end_node);
            case 4: return read(r, m.material_id);
            case 5: return read(r, m.section_id);
            case 6: return detail::read_named(r, m.theory, kBeamTheoryNames);
            case 7: {
                // Null has to be tested before the record is read, as it stands for "no releases"
                // and is not an object. The nested record is then built in place inside the
                // optional; if it fails, the whole member is discarded.
                auto null = r.read_null();
                if (!null) return std::unexpected(std::move(null.error()));
                if (*null) {
                    m.releases.reset();
                    return {};
                }
                return detail::store(EndReleasesV1::deserialize(r), m.releases.emplace());
            }
            case 8: return read(r, m.bow_imperfection);
            case 9: return read(r, m.profile_id);
            default: return read(r, m.label);
        }
    });
    if (!ok) return std::unexpected(std::move(ok.error()));
    return m;
}

void MemberV1::serialize(json::Writer& w) const {
    w.begin_object();
    w.entry("id", id);
    detail::write_named(w, "type", type, kMemberTypeNames);
    w.entry("start_node", start_node);
    w.entry("end_node", end_node);
    w.entry("material_id", material_id);
    w.entry("section_id", section_id);
    if (theory) detail::write_named(w, "theory", *theory, kBeamTheoryNames);
    // Releases that are present with two empty lists still write an empty object, which keeps them
    // distinct from absent releases after a round trip.
    if (releases) {
        w.key("releases");
        releases->serialize(w);
    }
    // Only +0.0 is dropped, because it is the field's default and a missing key restores it
    // exactly; -0.0 is written so that its sign is kept.
    if (!detail::is_positive_zero(bow_imperfection)) w.entry("bow_imperfection", bow_imperfection);
    detail::write_optional(w, "profile_id", profile_id);
    detail::write_optional(w, "label", label);
    w.end_object();
}

Result<SupportV1> SupportV1::deserialize(json::Reader& r) {
    SupportV1 s;
    auto ok = r.read_record(kSupport, [&](std::size_t k) -> Result<void> {
        switch (k) {
            case 0: return read(r, s.node_id);
            case 1: return read(r, s.ux);
            case 2: return read(r, s.uy);
            case 3: return read(r, s.rz);
            case 4: {
                // Null means no springs, as a missing key does; anything else must fill the
                // three-element array.
                auto null = r.read_null();
                if (!null) return std::unexpected(std::move(null.error()));
                if (*null) {
                    s.springs.reset();
                    return {};
                }
                return r.read_numbers(s.springs.emplace(), "an array of length 3");
            }
            default: return read(r, s.angle);
        }
    });
    if (!ok) return std::unexpected(std::move(ok.error()));
    return s;
}

void SupportV1::serialize(json::Writer& w) const {
    w.begin_object();
    w.entry("node_id", node_id);
    w.entry("ux", ux);
    w.entry("uy", uy);
    w.entry("rz", rz);
    if (springs) detail::write_numbers(w, "springs", *springs);
    if (!detail::is_positive_zero(angle)) w.entry("angle", angle);
    w.end_object();
}

}  // namespace qv::io::schema_v1
