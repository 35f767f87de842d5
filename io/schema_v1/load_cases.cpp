/*
 * Reads and writes load cases, their support displacements, and load combinations with their
 * factors. Reading goes by key position: the shape names the keys and the required ones, and the
 * switch sends each position to its field. The nested lists are read record by record through the
 * deserialize of their element type. Writing omits optional entries at their default, so each
 * omitted key has to be one its shape does not require.
 */
#include "io/schema_v1/load_cases.hpp"

#include "io/schema_v1/detail.hpp"

namespace qv::io::schema_v1 {
namespace {

using detail::read;
using json::RecordShape;
using json::Result;

constexpr std::string_view kDisplacementKeys[] = {"node_id", "ux", "uy", "rz"};
constexpr RecordShape kDisplacement{"struct SupportDisplacementV1", kDisplacementKeys, json::all_keys(4)};

// These positions are used twice, by the cases in LoadCaseV1::deserialize and by the required bits
// below; inserting a key in the middle shifts both.
constexpr std::string_view kCaseKeys[] = {"id",
                                          "name",
                                          "description",
                                          "category",
                                          "active",
                                          "include_self_weight",
                                          "gravity",
                                          "support_displacements",
                                          "sway_imperfection"};
// The required keys are not contiguous, so they are listed by position: 0 is "id", 1 is "name" and
// 4 is "active". The others may be missing.
constexpr RecordShape kCase{"struct LoadCaseV1", kCaseKeys, json::key_bits({0, 1, 4})};

constexpr std::string_view kFactorKeys[] = {"load_case_id", "factor"};
constexpr RecordShape kFactor{"struct CombinationFactorV1", kFactorKeys, json::all_keys(2)};

constexpr std::string_view kCombinationKeys[] = {"id", "name", "description", "factors", "sway_imperfection"};
// Requires "id", "name" and, at position 3, "factors"; the description and the sway imperfection
// may be left out.
constexpr RecordShape kCombination{"struct LoadCombinationV1", kCombinationKeys, json::key_bits({0, 1, 3})};

}  // namespace

Result<SupportDisplacementV1> SupportDisplacementV1::deserialize(json::Reader& r) {
    SupportDisplacementV1 d;
    auto ok = r.read_record(kDisplacement, [&](std::size_t k) -> Result<void> {
        switch (k) {
            // All four keys are required, so a displacement of zero is still spelled out in the
            // file.
            case 0: return read(r, d.node_id);
            case 1: return read(r, d.ux);
            case 2: return read(r, d.uy);
            default: return read(r, d.rz);
        }
    });
    if (!ok) return std::unexpected(std::move(ok.error()));
    return d;
}

void SupportDisplacementV1::serialize(json::Writer& w) const {
    w.begin_object();
    w.entry("node_id", node_id);
    w.entry("ux", ux);
    w.entry("uy", uy);
    w.entry("rz", rz);
    w.end_object();
}

Result<LoadCaseV1> LoadCaseV1::deserialize(json::Reader& r) {
    LoadCaseV1 c;
    auto ok = r.read_record(kCase, [&](std::size_t k) -> Result<void> {
        switch (k) {
            case 0: return read(r, c.id);
            case 1: return read(r, c.name);
            // A plain string rather than an optional, so this read has no null branch; absence is
            // expressed by leaving the key out, which keeps the string empty.
            case 2: return read(r, c.description);
            // An optional field: null or a missing key gives no category, which stays distinct
            // from "custom".
            case 3: return detail::read_named(r, c.category, kLoadCategoryNames);
            case 4: return read(r, c.active);
            case 5: return read(r, c.include_self_weight);
            case 6: {
                // Null is handled by hand here because the shared read overloads do not cover a
                // fixed array of numbers inside an optional.
                auto null = r.read_null();
                if (!null) return std::unexpected(std::move(null.error()));
                if (*null) {
                    c.gravity.reset();
                    return {};
                }
                // emplace creates the array inside the optional and the reader fills it in place.
                // If that fails, c may hold a half-filled gravity, but the whole record is dropped
                // below.
                return r.read_numbers(c.gravity.emplace(), "an array of length 2");
            }
            // The vector of a fresh record is empty, which the appending read_records relies on.
            case 7: return detail::read_records(r, c.support_displacements);
            default: return read(r, c.sway_imperfection);
        }
    });
    if (!ok) return std::unexpected(std::move(ok.error()));
    return c;
}

void LoadCaseV1::serialize(json::Writer& w) const {
    w.begin_object();
    w.entry("id", id);
    w.entry("name", name);
    // Empty means no description, so a file with an explicit "" is written back without the key.
    if (!description.empty()) w.entry("description", description);
    if (category) detail::write_named(w, "category", *category, kLoadCategoryNames);
    // Written even when false, because the shape requires this key; include_self_weight is
    // optional and appears only when true.
    w.entry("active", active);
    if (include_self_weight) w.entry("include_self_weight", true);
    // Tests for presence, not for zero: a gravity of {0, 0} is written as such and stays distinct
    // from no gravity.
    if (gravity) detail::write_numbers(w, "gravity", *gravity);
    if (!support_displacements.empty())
        detail::write_records(w, "support_displacements", support_displacements);
    // Only +0.0 is left out. A -0.0 has its sign bit set, so it is written and the record compares
    // and prints the same after reloading.
    if (!detail::is_positive_zero(sway_imperfection)) w.entry("sway_imperfection", sway_imperfection);
    w.end_object();
}

Result<CombinationFactorV1> CombinationFactorV1::deserialize(json::Reader& r) {
    CombinationFactorV1 f;
    auto ok = r.read_record(kFactor, [&](std::size_t k) -> Result<void> {
        // With two keys, any position but 0 is "factor".
        return k == 0 ? read(r, f.load_case_id) : read(r, f.factor);
    });
    if (!ok) return std::unexpected(std::move(ok.error()));
    return f;
}

void CombinationFactorV1::serialize(json::Writer& w) const {
    w.begin_object();
    w.entry("load_case_id", load_case_id);
    w.entry("factor", factor);
    w.end_object();
}

Result<LoadCombinationV1> LoadCombinationV1::deserialize(json::Reader& r) {
    LoadCombinationV1 c;
    auto ok = r.read_record(kCombination, [&](std::size_t k) -> Result<void> {
        switch (k) {
            case 0: return read(r, c.id);
            case 1: return read(r, c.name);
            case 2: return read(r, c.description);
            // Each factor goes through CombinationFactorV1::deserialize, and the first error ends
            // the whole combination. Repeated load cases are not merged here.
            case 3: return detail::read_records(r, c.factors);
            default: return read(r, c.sway_imperfection);
        }
    });
    if (!ok) return std::unexpected(std::move(ok.error()));
    return c;
}

void LoadCombinationV1::serialize(json::Writer& w) const {
    w.begin_object();
    w.entry("id", id);
    w.entry("name", name);
    if (!description.empty()) w.entry("description", description);
    // Written without an emptiness test, unlike support_displacements, because "factors" is
    // required: a combination without factors needs the empty list to be readable again.
    detail::write_records(w, "factors", factors);
    if (!detail::is_positive_zero(sway_imperfection)) w.entry("sway_imperfection", sway_imperfection);
    w.end_object();
}

}  // namespace qv::io::schema_v1
