/*
 * Extracts the format version from a project file's bytes before the full read. The value is
 * buffered rather than converted, so judging its type and range is left to the caller.
 */
#include "io/schema_v1/version_probe.hpp"

#include "io/json/reader.hpp"

namespace qv::io::schema_v1 {
namespace {

constexpr std::string_view kKeys[] = {"format_version"};
constexpr json::RecordShape kShape{"struct VersionProbe", kKeys, 0, true, json::all_keys(1)};

}  // namespace

json::Result<VersionProbe> parse_json_version_probe(std::string_view bytes) {
    json::Reader r(bytes);
    VersionProbe probe;
    auto read = r.read_record(kShape, [&](std::size_t) -> json::Result<void> {
        auto null = r.read_null();
        if (!null) return std::unexpected(null.error());
        // Null leaves the optional empty, so callers see it exactly as a missing key.
        if (*null) return {};
        auto v = r.read_buffered();
        if (!v) return std::unexpected(v.error());
        probe.format_version = std::move(*v);
        return {};
    });
    if (!read) return std::unexpected(read.error());
    // A version already found is discarded if the document does not end properly after the record.
    if (auto end = r.end_document(); !end) return std::unexpected(end.error());
    return probe;
}

}  // namespace qv::io::schema_v1
