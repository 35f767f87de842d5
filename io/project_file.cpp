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

// The version probe and its rule, the full parse, then the conversion to a project, mostly in one
// pass: a document in object form that the full parse accepts also passes the probe (whose
// grammar check accepts all the full parse does), with the same plain integer as its version, so
// only a refused or array-form document is probed. The long record lists are converted as they
// are read. `text_done` runs once the text is no longer needed.
template <class Done>
std::expected<Project, ProjectFileError> read_project(std::string_view text, Done text_done) {
    const bool object_form = starts_object(text);
    if (!object_form)
        if (auto refused = probe_refusal(text)) return std::unexpected(std::move(*refused));
    schema_v1::ProjectBuilder builder;
    auto file = schema_v1::parse_json_project_file_v1(text, &builder);
    if (!file) {
        if (object_form)
            if (auto refused = probe_refusal(text)) return std::unexpected(std::move(*refused));
        return std::unexpected(json_error(std::move(file.error())));
    }
    text_done();
    if (object_form)
        if (auto refused = version_refusal(file->format_version)) return std::unexpected(std::move(*refused));
    return std::move(builder).finish(std::move(*file));
}

}  // namespace

std::expected<Project, ProjectFileError> load_project(const std::filesystem::path& path, FileStamp* stamp) {
    auto text = read_file_text(path, stamp);
    if (!text)
        return std::unexpected(ProjectFileError(ProjectFileError::Read{path, std::move(text.error())}));
    // The records hold copies of everything they need: the text goes before the rest is built.
    return read_project(text->view(), [&] { text->release(); });
}

std::expected<Project, ProjectFileError> load_project_text(std::string_view text) {
    return parse_project(text);
}

std::expected<Project, ProjectFileError> parse_project(std::string_view text) {
    return read_project(text, [] {});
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

std::expected<FileStamp, ProjectFileError> save_project(const std::filesystem::path& path,
                                                        const Project& project,
                                                        const AtomicWriteOptions& options) {
    auto text = project_to_json(project);
    if (!text) return std::unexpected(std::move(text.error()));
    auto written = write_file_atomically(path, *text, options);
    if (!written)
        return std::unexpected(ProjectFileError(ProjectFileError::Write{path, std::move(written.error())}));
    return *written;
}

std::expected<FileStamp, ProjectFileError> save_project(const std::filesystem::path& path,
                                                        const Project& project, std::uint32_t new_file_mode) {
    return save_project(path, project, AtomicWriteOptions{new_file_mode, nullptr});
}

}  // namespace qv::io
