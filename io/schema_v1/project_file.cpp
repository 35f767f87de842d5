/*
 * Converts the version 1 project document, and the records only it holds, between JSON and
 * structs. To read, each record passes read_record a shape (expected name, key list, bit mask) and
 * a callback that gets a key's position in that list and reads its value into the matching field.
 * That position is the only link between key and field, so key lists, masks and switch cases have
 * to change together. An error is moved up to the caller and the partly filled struct is dropped.
 * Writing goes straight to the writer, whose status is looked at once, at the end of the document.
 */
#include "io/schema_v1/project_file.hpp"

#include "io/schema_v1/detail.hpp"

namespace qv::io::schema_v1 {
namespace {

using detail::read;
using json::RecordShape;
using json::Result;

constexpr std::string_view kProjectKeys[] = {"name", "description", "author"};
// Only position 0, name, is in the mask; the other two are the optionals that serialize may leave
// out.
constexpr RecordShape kProject{"struct ProjectV1", kProjectKeys, json::all_keys(1)};

constexpr std::string_view kUnitsKeys[] = {
    "length", "section_dimension", "force",    "moment", "distributed_load",
    "stress", "displacement",      "rotation", "area",   "inertia"};
// The mask covers positions 0 to 7, the plain strings. These eight must stay in front of area and
// inertia, because reading and writing both index them by position.
constexpr RecordShape kUnits{"struct UnitsV1", kUnitsKeys, json::all_keys(8)};

constexpr std::string_view kSecondOrderKeys[] = {"max_iterations", "displacement_tolerance",
                                                 "residual_tolerance", "member_subdivisions"};
// With no key in the mask, one that is absent leaves the member initializer in place, for example
// 50 for max_iterations.
constexpr RecordShape kSecondOrder{"struct SecondOrderV1", kSecondOrderKeys, 0};

constexpr std::string_view kAnalysisKeys[] = {"order", "second_order"};
constexpr RecordShape kAnalysis{"struct AnalysisV1", kAnalysisKeys, 0};

constexpr std::string_view kDocumentKeys[] = {
    "format_version",    "project",         "units",         "materials",
    "sections",          "member_profiles", "nodes",         "members",
    "supports",          "load_cases",      "nodal_loads",   "member_loads",
    "load_combinations", "analysis",        "pinned_results"};
// Positions 5, 11, 12, 13 and 14 are left out of the mask: member_profiles, member_loads,
// load_combinations, analysis and pinned_results. ProjectFileV1::serialize skips exactly these
// when they are empty, so a key added to the mask must also be written unconditionally.
constexpr RecordShape kDocument{"struct ProjectFileV1", kDocumentKeys,
                                json::key_bits({0, 1, 2, 3, 4, 6, 7, 8, 9, 10})};

}  // namespace

Result<ProjectV1> ProjectV1::deserialize(json::Reader& r) {
    ProjectV1 p;
    auto ok = r.read_record(kProject, [&](std::size_t k) -> Result<void> {
        switch (k) {
            case 0: return read(r, p.name);
            case 1: return read(r, p.description);
            // Position 2. A key appended to kProjectKeys would also end up here until it gets a
            // case of its own.
            default: return read(r, p.author);
        }
    });
    if (!ok) return std::unexpected(std::move(ok.error()));
    return p;
}

void ProjectV1::serialize(json::Writer& w) const {
    w.begin_object();
    w.entry("name", name);
    detail::write_optional(w, "description", description);
    detail::write_optional(w, "author", author);
    w.end_object();
}

Result<UnitsV1> UnitsV1::deserialize(json::Reader& r) {
    UnitsV1 u;
    // Same order as kUnitsKeys, so that k selects key and field alike: k = 3 is moment, k = 7 is
    // rotation.
    std::string* const texts[] = {&u.length, &u.section_dimension, &u.force,   &u.moment, &u.distributed_load,
                                  &u.stress, &u.displacement,      &u.rotation};
    auto ok = r.read_record(kUnits, [&](std::size_t k) -> Result<void> {
        if (k < 8) return read(r, *texts[k]);
        return read(r, k == 8 ? u.area : u.inertia);
    });
    if (!ok) return std::unexpected(std::move(ok.error()));
    return u;
}

void UnitsV1::serialize(json::Writer& w) const {
    // Has to list the fields in the order used by deserialize; two swapped entries would still
    // compile and put a symbol under the wrong key.
    const std::string* const texts[] = {&length, &section_dimension, &force,   &moment, &distributed_load,
                                        &stress, &displacement,      &rotation};
    w.begin_object();
    for (std::size_t k = 0; k < 8; ++k) w.entry(kUnitsKeys[k], *texts[k]);
    detail::write_optional(w, "area", area);
    detail::write_optional(w, "inertia", inertia);
    w.end_object();
}

Result<SecondOrderV1> SecondOrderV1::deserialize(json::Reader& r) {
    SecondOrderV1 s;
    auto ok = r.read_record(kSecondOrder, [&](std::size_t k) -> Result<void> {
        switch (k) {
            case 0: return read(r, s.max_iterations);
            case 1: return read(r, s.displacement_tolerance);
            case 2: return read(r, s.residual_tolerance);
            default: return read(r, s.member_subdivisions);
        }
    });
    if (!ok) return std::unexpected(std::move(ok.error()));
    return s;
}

void SecondOrderV1::serialize(json::Writer& w) const {
    w.begin_object();
    w.entry("max_iterations", max_iterations);
    w.entry("displacement_tolerance", displacement_tolerance);
    w.entry("residual_tolerance", residual_tolerance);
    w.entry("member_subdivisions", member_subdivisions);
    w.end_object();
}

Result<AnalysisV1> AnalysisV1::deserialize(json::Reader& r) {
    AnalysisV1 a;
    auto ok = r.read_record(kAnalysis, [&](std::size_t k) -> Result<void> {
        if (k == 0) return detail::read_named(r, a.order, kAnalysisOrderNames);
        // Read whatever the order is, so the settings of a first_order analysis are kept too.
        return detail::store(SecondOrderV1::deserialize(r), a.second_order);
    });
    if (!ok) return std::unexpected(std::move(ok.error()));
    return a;
}

void AnalysisV1::serialize(json::Writer& w) const {
    w.begin_object();
    detail::write_named(w, "order", order, kAnalysisOrderNames);
    w.key("second_order");
    second_order.serialize(w);
    w.end_object();
}

Result<ProjectFileV1> ProjectFileV1::deserialize(json::Reader& r, RecordSink* sink) {
    ProjectFileV1 d;
    auto ok = r.read_record(kDocument, [&](std::size_t k) -> Result<void> {
        switch (k) {
            // The number is stored without being compared with 1 here.
            case 0: return read(r, d.format_version);
            case 1: return detail::store(ProjectV1::deserialize(r), d.project);
            case 2: return detail::store(UnitsV1::deserialize(r), d.units);
            case 3: return detail::read_records(r, d.materials);
            case 4: return detail::read_records(r, d.sections);
            case 5: return detail::read_records(r, d.member_profiles);
            case 6:
                // Moving again is needed because the named parameter n is an lvalue and would not
                // bind to NodeV1&&. The sink branches of members, nodal loads and member loads
                // work the same way; the other lists go into the document with or without a sink.
                if (sink) return detail::read_each<NodeV1>(r, [&](NodeV1&& n) { sink->node(std::move(n)); });
                return detail::read_records(r, d.nodes);
            case 7:
                if (sink)
                    return detail::read_each<MemberV1>(r, [&](MemberV1&& m) { sink->member(std::move(m)); });
                return detail::read_records(r, d.members);
            case 8: return detail::read_records(r, d.supports);
            case 9: return detail::read_records(r, d.load_cases);
            case 10:
                if (sink)
                    return detail::read_each<NodalLoadV1>(
                        r, [&](NodalLoadV1&& l) { sink->nodal_load(std::move(l)); });
                return detail::read_records(r, d.nodal_loads);
            case 11:
                if (sink)
                    return detail::read_each<MemberLoadV1>(
                        r, [&](MemberLoadV1&& l) { sink->member_load(std::move(l)); });
                return detail::read_records(r, d.member_loads);
            case 12: return detail::read_records(r, d.load_combinations);
            case 13: {
                // Two answers in one: the Result tells whether reading worked, the bool inside it
                // whether the value was null. An explicit null leaves analysis empty, just as a
                // missing key does.
                auto null = r.read_null();
                if (!null) return std::unexpected(std::move(null.error()));
                if (*null) {
                    d.analysis.reset();
                    return {};
                }
                // The order in which the two arguments are evaluated does not matter:
                // AnalysisV1::deserialize fills its own local, and after an error the whole
                // document is discarded.
                return detail::store(AnalysisV1::deserialize(r), d.analysis.emplace());
            }
            default:
                // Collecting into a set drops repeats and the order of the file: shear, moment,
                // shear becomes moment, shear.
                return r.read_list([&]() -> Result<void> {
                    PinnedResultV1 p{};
                    if (auto v = detail::read_named(r, p, kPinnedResultNames); !v) return v;
                    d.pinned_results.insert(p);
                    return {};
                });
        }
    });
    if (!ok) return std::unexpected(std::move(ok.error()));
    return d;
}

std::expected<void, json::WriteError> ProjectFileV1::serialize(json::Writer& w) const {
    // About the written size of a typical record, so the output grows once rather than by doubling.
    const std::size_t records = materials.size() + sections.size() + member_profiles.size() + nodes.size() +
                                members.size() + supports.size() + load_cases.size() + nodal_loads.size() +
                                member_loads.size() + load_combinations.size();
    // Starts from the size already written, since the document is appended. With 100 records the
    // extra room is 1024 + 25600 = 26624 bytes.
    w.reserve(w.output().size() + 1024 + 256 * records);
    w.begin_object();
    w.entry("format_version", format_version);
    w.key("project");
    project.serialize(w);
    w.key("units");
    units.serialize(w);
    // Written even when empty, because the mask of kDocument contains the key; the same holds for
    // the other lists written without a condition.
    detail::write_records(w, "materials", materials);
    detail::write_records(w, "sections", sections);
    if (!member_profiles.empty()) detail::write_records(w, "member_profiles", member_profiles);
    detail::write_records(w, "nodes", nodes);
    detail::write_records(w, "members", members);
    detail::write_records(w, "supports", supports);
    detail::write_records(w, "load_cases", load_cases);
    detail::write_records(w, "nodal_loads", nodal_loads);
    if (!member_loads.empty()) detail::write_records(w, "member_loads", member_loads);
    if (!load_combinations.empty()) detail::write_records(w, "load_combinations", load_combinations);
    if (analysis) {
        w.key("analysis");
        analysis->serialize(w);
    }
    if (!pinned_results.empty()) {
        w.key("pinned_results");
        w.begin_list();
        // The enumerator's value is the index of its name, so PinnedResultV1 and
        // kPinnedResultNames must keep the same order.
        for (PinnedResultV1 p : pinned_results) w.value(kPinnedResultNames[static_cast<std::size_t>(p)]);
        w.end_list();
    }
    w.end_object();
    // The calls above are not checked one by one, so a refused value shows up only here. The
    // output should not be used before this result has been checked.
    return w.status();
}

Result<ProjectFileV1> parse_json_project_file_v1(std::string_view bytes, RecordSink* sink) {
    json::Reader r(bytes);
    auto doc = ProjectFileV1::deserialize(r, sink);
    if (!doc) return doc;
    // Reading the record ends with the document's own object, so content after it is caught only
    // by this call. With a sink, the records have already been handed over by then.
    if (auto end = r.end_document(); !end) return std::unexpected(std::move(end.error()));
    return doc;
}

}  // namespace qv::io::schema_v1
