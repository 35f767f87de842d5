/*
 * Builds I/O errors, each a std::error_code for the program paired with a message for the user,
 * and turns project file errors into one line of text. The wording of the latter sits in
 * ProjectFileError::fmt; display and to_string only call through to it. An I/O message made here
 * reaches the user as the tail of a "cannot read" or "cannot write" line.
 */
#include "io/errors.hpp"

#include "core/overloaded.hpp"
#include "core/units/number_text.hpp"
#include "io/utf8.hpp"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace qv::io {
namespace {

// Goes through std::to_string because += with a bare integer would append it as a single
// character.
void append_number(std::string& out, std::uint64_t n) { out += std::to_string(n); }

}  // namespace

IoError IoError::from_errno(int error_number) {
    // The generic category takes errno values as they are, so this code compares with std::errc
    // constants just like those of the other factories.
    std::error_code code(error_number, std::generic_category());
    return {code, code.message()};
}

IoError IoError::not_a_file_name() {
    return {std::make_error_code(std::errc::invalid_argument), "path does not name a file"};
}

IoError IoError::write_zero() {
    return {std::make_error_code(std::errc::io_error), "failed to write whole buffer"};
}

IoError IoError::invalid_utf8() {
    return {std::make_error_code(std::errc::illegal_byte_sequence), "stream did not contain valid UTF-8"};
}

// Expects the type bits alone, that is st_mode & S_IFMT. With permission bits left in, as in
// S_IFIFO | 0644, no case matches and the text stays without its bracketed kind.
IoError IoError::not_a_regular_file(std::uint32_t file_type) {
    std::string text = "not a regular file";
    switch (file_type) {
        case S_IFIFO: text += " (a named pipe)"; break;
        case S_IFCHR:
        case S_IFBLK: text += " (a device)"; break;
        case S_IFSOCK: text += " (a socket)"; break;
        case S_IFDIR: text += " (a directory)"; break;
        default: break;
    }
    return {std::make_error_code(std::errc::invalid_argument), std::move(text)};
}

IoError IoError::too_large(std::uint64_t limit) {
    constexpr std::uint64_t mib = std::uint64_t{1} << 20;
    constexpr std::uint64_t gib = std::uint64_t{1} << 30;
    std::string text = "the file is larger than ";
    // The largest unit that divides the limit exactly is used, so the text is never rounded:
    // 2147483648 gives "2 GiB", 1610612736 (one and a half GiB) gives "1536 MiB" and 1000 gives
    // "1000 bytes". GiB has to be tested first, since its multiples are multiples of MiB too.
    if (limit % gib == 0)
        text += std::to_string(limit / gib) + " GiB";
    else if (limit % mib == 0)
        text += std::to_string(limit / mib) + " MiB";
    else
        text += std::to_string(limit) + " bytes";
    return {std::make_error_code(std::errc::file_too_large), std::move(text)};
}

// POSIX paths are plain bytes and need not be UTF-8, hence the conversion. The result is for
// messages and the window title, not for opening the file again.
std::string path_text(const std::filesystem::path& path) { return utf8::lossy(path.native()); }

// Appends to out without clearing it, so a caller can put its own text in front. The visitor has
// no catch-all, so a new alternative in value needs its own handler here before the code compiles.
void ProjectFileError::fmt(std::string& out) const {
    std::visit(Overloaded{
                   [&](const Read& e) {
                       out += "cannot read ";
                       out += path_text(e.path);
                       out += ": ";
                       out += e.source.message;
                   },
                   [&](const Write& e) {
                       out += "cannot write ";
                       out += path_text(e.path);
                       out += ": ";
                       out += e.source.message;
                   },
                   [&](const Json& e) {
                       out += "invalid project file: ";
                       // The JSON error is itself a variant; the generic lambda requires display()
                       // of every alternative in it.
                       std::visit([&](const auto& j) { out += j.display(); }, e.error);
                   },
                   [&](const MissingFormatVersion&) {
                       out += "invalid project file: missing or non-integer `format_version`";
                   },
                   [&](const UnsupportedVersion& e) {
                       out += "project format version ";
                       append_number(out, e.found);
                       out += " is not supported (this build reads version ";
                       append_number(out, e.supported);
                       out += ")";
                   },
                   [&](const UnknownUnit& e) {
                       out += "unknown unit `";
                       out += e.value;
                       out += "` for `units.";
                       out += e.key;
                       out += "`";
                   },
                   [&](const Invalid& e) {
                       out += "invalid project file: ";
                       out += to_string(e.error);
                   },
                   [&](const InvalidDisplayColor& e) {
                       out += "invalid `display_color` `";
                       out += e.value;
                       out += "` for section ";
                       append_number(out, e.section.value);
                       out += ": expected `#rrggbb`";
                   },
                   [&](const NonFinite& e) {
                       // Arises while saving, so the text blames the object and key in the project
                       // and not the file.
                       out += "cannot save ";
                       out += to_string(e.entity);
                       out += ": `";
                       out += e.field;
                       out += "` is ";
                       out += text::plain(e.value);
                       out += ", which JSON cannot represent";
                   },
                   [&](const NonFiniteAnalysisSetting& e) {
                       out += "cannot save the analysis settings: `";
                       out += e.key;
                       out += "` is ";
                       out += text::plain(e.value);
                       out += ", which JSON cannot represent";
                   },
                   [&](const InvalidSectionPart& e) {
                       out += "invalid project file: section ";
                       // The part number is printed as stored; whether counting starts at 0 or 1
                       // is decided where the error is made.
                       append_number(out, e.section.value);
                       out += ", part ";
                       append_number(out, e.part);
                       out += ": ";
                       out += e.message;
                   },
                   [&](const DuplicateSupportDisplacement& e) {
                       out += "invalid project file: load case ";
                       // The clash is between entries sharing both load case and node, so both ids
                       // are needed to find it.
                       append_number(out, e.load_case.value);
                       out += " defines more than one support displacement for node ";
                       append_number(out, e.node.value);
                   },
               },
               value);
}

std::string ProjectFileError::display() const {
    std::string out;
    fmt(out);
    return out;
}

std::string to_string(const ProjectFileError& error) { return error.display(); }

}  // namespace qv::io
