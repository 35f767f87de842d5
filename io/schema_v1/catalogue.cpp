/*
 * Reads and writes the material, section and member profile records of the project file. Each
 * record has a key table, and the reader hands back a key's position in it, which the switch in
 * deserialize maps to a field. Table order and case numbers therefore have to change together.
 * Serialize uses its own key literals and leaves optional entries out when they hold their
 * default, which the shapes allow by not requiring them.
 */
#include "io/schema_v1/catalogue.hpp"

#include "io/schema_v1/detail.hpp"

namespace qv::io::schema_v1 {
namespace {

using detail::read;
using json::RecordShape;
using json::Result;

// Positions matter: "density" is index 4 and is read by case 4. The required keys come first so
// that one count can describe them.
constexpr std::string_view kMaterialKeys[] = {
    "id", "name", "young_modulus", "poisson_ratio", "density", "thermal_expansion", "description"};
// The first five keys are required; "thermal_expansion" and "description" may be missing, and then
// the fields keep the defaults of a fresh MaterialV1.
constexpr RecordShape kMaterial{"struct MaterialV1", kMaterialKeys, json::all_keys(5)};

constexpr std::string_view kSectionKeys[] = {"id", "name", "shape", "rotated_90", "display_color"};
// Requires id, name and shape only. A new required key has to go before "rotated_90" or the count
// of 3 would cover the wrong keys.
constexpr RecordShape kSection{"struct SectionV1", kSectionKeys, json::all_keys(3)};

constexpr std::string_view kProfileKeys[] = {"id", "name", "section_id", "material_id", "default_theory"};
constexpr RecordShape kProfile{"struct MemberProfileV1", kProfileKeys, json::all_keys(4)};

}  // namespace

Result<MaterialV1> MaterialV1::deserialize(json::Reader& r) {
    MaterialV1 m;
    auto ok = r.read_record(kMaterial, [&](std::size_t k) -> Result<void> {
        switch (k) {
            case 0: return read(r, m.id);
            case 1: return read(r, m.name);
            case 2: return read(r, m.young_modulus);
            case 3: return read(r, m.poisson_ratio);
            case 4: return read(r, m.density);
            case 5: return read(r, m.thermal_expansion);
            // The last key uses default so that every path of the lambda returns a value; a key
            // added to the table without its own case would land here.
            default: return read(r, m.description);
        }
    });
    if (!ok) return std::unexpected(std::move(ok.error()));
    return m;
}

void MaterialV1::serialize(json::Writer& w) const {
    w.begin_object();
    w.entry("id", id);
    w.entry("name", name);
    w.entry("young_modulus", young_modulus);
    w.entry("poisson_ratio", poisson_ratio);
    w.entry("density", density);
    // Tests the bits rather than comparing with 0.0, so -0.0 is still written and survives a round
    // trip.
    if (!detail::is_positive_zero(thermal_expansion)) w.entry("thermal_expansion", thermal_expansion);
    detail::write_optional(w, "description", description);
    w.end_object();
}

Result<SectionV1> SectionV1::deserialize(json::Reader& r) {
    SectionV1 s;
    auto ok = r.read_record(kSection, [&](std::size_t k) -> Result<void> {
        switch (k) {
            case 0: return read(r, s.id);
            case 1: return read(r, s.name);
            // A shape has its own deserialize returning a whole value, so store moves it into the
            // field or passes its error on.
            case 2: return detail::store(ShapeV1::deserialize(r), s.shape);
            case 3: return read(r, s.rotated_90);
            default: return read(r, s.display_color);
        }
    });
    if (!ok) return std::unexpected(std::move(ok.error()));
    return s;
}

void SectionV1::serialize(json::Writer& w) const {
    w.begin_object();
    w.entry("id", id);
    w.entry("name", name);
    w.key("shape");
    shape.serialize(w);
    // False is the value a missing key reads as, so only true needs writing.
    if (rotated_90) w.entry("rotated_90", true);
    detail::write_optional(w, "display_color", display_color);
    w.end_object();
}

Result<MemberProfileV1> MemberProfileV1::deserialize(json::Reader& r) {
    MemberProfileV1 p;
    auto ok = r.read_record(kProfile, [&](std::size_t k) -> Result<void> {
        switch (k) {
            case 0: return read(r, p.id);
            case 1: return read(r, p.name);
            case 2: return read(r, p.section_id);
            case 3: return read(r, p.material_id);
            // The field is optional, so this picks the read_named overload that takes null as
            // absent.
            default: return detail::read_named(r, p.default_theory, kBeamTheoryNames);
        }
    });
    if (!ok) return std::unexpected(std::move(ok.error()));
    return p;
}

void MemberProfileV1::serialize(json::Writer& w) const {
    w.begin_object();
    w.entry("id", id);
    w.entry("name", name);
    w.entry("section_id", section_id);
    w.entry("material_id", material_id);
    // An absent theory stays absent in the file instead of being written as an explicit
    // "euler_bernoulli", which would read back as a different record.
    if (default_theory) detail::write_named(w, "default_theory", *default_theory, kBeamTheoryNames);
    w.end_object();
}

}  // namespace qv::io::schema_v1
