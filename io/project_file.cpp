#include "io/project_file.hpp"

#include "io/atomic_write.hpp"
#include "io/convert_from_file.hpp"
#include "io/convert_to_file.hpp"
#include "io/json/writer.hpp"
#include "io/schema_v1/project_file.hpp"
#include "io/schema_v1/version_probe.hpp"
#include "io/text_file.hpp"

namespace qv::io {
namespace {

ProjectFileError json_error(json::Error e) { return ProjectFileError::Json{std::move(e)}; }

std::optional<ProjectFileError> version_refusal(std::uint64_t version) {
    if (version == kSupportedFormatVersion) return std::nullopt;
    return ProjectFileError(ProjectFileError::UnsupportedVersion{version, kSupportedFormatVersion});
}

// The version probe and its rule: the refusal, if any.
std::optional<ProjectFileError> probe_refusal(std::string_view text) {
    auto probe = schema_v1::parse_json_version_probe(text);
    if (!probe) return json_error(std::move(probe.error()));
    // Only a plain non-negative integer counts: 1.0, 1e0, -1, "1" and true do not.
    const auto& version = probe->format_version;
    if (!version || version->kind != json::BufferedValue::Kind::unsigned_integer)
        return ProjectFileError(ProjectFileError::MissingFormatVersion{});
    return version_refusal(version->unsigned_value);
}

bool starts_object(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\n\r");
    return first != std::string_view::npos && text[first] == '{';
}

// The version probe and its rule, then the full parse, mostly in one pass: a document in object
// form that the full parse accepts also passes the probe (whose grammar check accepts all the
// full parse does), with the same plain integer as its version. Only a refused or array-form
// document is probed.
std::expected<schema_v1::ProjectFileV1, ProjectFileError> parse_records(std::string_view text) {
    const bool object_form = starts_object(text);
    if (!object_form)
        if (auto refused = probe_refusal(text)) return std::unexpected(std::move(*refused));
    auto file = schema_v1::parse_json_project_file_v1(text);
    if (!file) {
        if (object_form)
            if (auto refused = probe_refusal(text)) return std::unexpected(std::move(*refused));
        return std::unexpected(json_error(std::move(file.error())));
    }
    if (object_form)
        if (auto refused = version_refusal(file->format_version)) return std::unexpected(std::move(*refused));
    return std::move(*file);
}

}  // namespace

std::expected<Project, ProjectFileError> load_project(const std::filesystem::path& path) {
    auto text = read_text_file(path);
    if (!text)
        return std::unexpected(ProjectFileError(ProjectFileError::Read{path, std::move(text.error())}));
    auto file = parse_records(*text);
    // The records hold copies of everything they need: the text goes before the model is built.
    std::string().swap(*text);
    if (!file) return std::unexpected(std::move(file.error()));
    return schema_v1::project_from_file(std::move(*file));
}

std::expected<Project, ProjectFileError> load_project_text(std::string_view text) {
    return parse_project(text);
}

std::expected<Project, ProjectFileError> parse_project(std::string_view text) {
    auto file = parse_records(text);
    if (!file) return std::unexpected(std::move(file.error()));
    return schema_v1::project_from_file(std::move(*file));
}

std::expected<std::string, ProjectFileError> project_to_json(const Project& project) {
    auto file = schema_v1::project_to_file(project);
    if (!file) return std::unexpected(std::move(file.error()));
    json::Writer writer;
    if (auto written = file->serialize(writer); !written)
        return std::unexpected(ProjectFileError(ProjectFileError::Json{std::move(written.error())}));
    std::string text = writer.take_output();
    text += '\n';
    return text;
}

std::expected<void, ProjectFileError> save_project(const std::filesystem::path& path, const Project& project,
                                                   std::uint32_t new_file_mode) {
    auto text = project_to_json(project);
    if (!text) return std::unexpected(std::move(text.error()));
    if (auto written = write_file_atomically(path, *text, new_file_mode); !written)
        return std::unexpected(ProjectFileError(ProjectFileError::Write{path, std::move(written.error())}));
    return {};
}

}  // namespace qv::io
