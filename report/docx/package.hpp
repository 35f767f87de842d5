#pragma once
// The DOCX package: an OPC/ZIP archive built in memory around the finished document body.
// The same inputs always give the same bytes (fixed entry order, dates and permissions).

#include "report/report_error.hpp"

#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <vector>

namespace qv::docx {

// A figure's media part: "figure{n}.png" / "figure{n}.svg" with ids "rIdPng{n}" / "rIdSvg{n}".
struct MediaPart {
    std::string name;
    std::string relationship_id;
    std::vector<std::uint8_t> bytes;
};

struct CoreProperties {
    std::string title;
    std::string subject;
    std::string creator;
    std::string description;
};

// word/footer1.xml: the title at the left, "Page X of Y" at the right tab stop.
std::string write_footer(const std::string& title);

// word/_rels/document.xml.rels: styles, settings, footer and one image relationship per medium.
std::string write_document_rels(const std::vector<MediaPart>& media);

// The package bytes; a ZIP writer failure is a WriteDocument error. The ZIP writer's library is
// loaded by its fixed name at the first package (and kept); when it or one of its functions is
// missing, the error is "the document packer could not be loaded ({why})".
std::expected<std::vector<std::uint8_t>, report::ReportError> write_package(
    const std::string& document_body, const std::vector<MediaPart>& media, const CoreProperties& properties);
// The same with the ZIP writer loaded from `libraries` (names as dlopen takes them), anew each call.
std::expected<std::vector<std::uint8_t>, report::ReportError> write_package(
    const std::string& document_body, const std::vector<MediaPart>& media, const CoreProperties& properties,
    std::span<const char* const> libraries);
// The libraries of the ZIP writer, by fixed names.
std::span<const char* const> package_libraries();

}  // namespace qv::docx
