#pragma once
// The one error type of loading, converting and saving project files. Every variant carries
// what its text names and has a fixed English display text; callers embed that text in their
// own translated messages.

#include "core/model/ids.hpp"
#include "core/model/model_error.hpp"
#include "io/json/error.hpp"
#include "io/json/writer.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

namespace qv::io {

// A failure of the operating system, or one of the layer's own I/O failures with a fixed text.
struct IoError {
    std::error_code code;
    std::string message;  // the display text

    // The system's own text for the error number.
    static IoError from_errno(int error_number);
    // "path does not name a file"
    static IoError not_a_file_name();
    // "failed to write whole buffer"
    static IoError write_zero();
    // "stream did not contain valid UTF-8"
    static IoError invalid_utf8();
    // "not a regular file (a named pipe)", "(a device)", "(a socket)", or without the kind, for
    // the file type bits of a mode (S_IFMT).
    static IoError not_a_regular_file(std::uint32_t file_type);
    // "the file is larger than 2 GiB" for a limit of 2 GiB (whole GiB or MiB, else bytes).
    static IoError too_large(std::uint64_t limit);

    friend bool operator==(const IoError&, const IoError&) = default;
};

// The path as text: its bytes, with every sequence that is not UTF-8 replaced by U+FFFD.
std::string path_text(const std::filesystem::path& path);

struct ProjectFileError {
    // Variants, in this order (index() is the variant number).
    struct Read {
        std::filesystem::path path;  // as given
        IoError source;
    };
    struct Write {
        std::filesystem::path path;
        IoError source;
    };
    // The JSON reader's error (placed) or the JSON writer's.
    struct Json {
        std::variant<json::Error, json::WriteError> error;
    };
    struct MissingFormatVersion {};
    struct UnsupportedVersion {
        std::uint64_t found = 0;
        std::uint32_t supported = 1;
    };
    struct UnknownUnit {
        std::string_view key;  // static: the key inside the units record
        std::string value;     // the symbol as found
    };
    // The model refused a loaded object.
    struct Invalid {
        ModelError error;
    };
    struct InvalidDisplayColor {
        SectionId section;
        std::string value;  // as found
    };
    struct NonFinite {
        EntityRef entity;
        std::string_view field;  // static: the file key of the value
        double value = 0.0;
    };
    struct NonFiniteAnalysisSetting {
        std::string_view key;  // static: the dotted file path of the setting
        double value = 0.0;
    };
    struct InvalidSectionPart {
        SectionId section;
        std::uint32_t part = 0;    // position in the part list, from 1
        std::string_view message;  // static
    };
    struct DuplicateSupportDisplacement {
        LoadCaseId load_case;
        NodeId node;
    };

    using Variant = std::variant<Read, Write, Json, MissingFormatVersion, UnsupportedVersion, UnknownUnit,
                                 Invalid, InvalidDisplayColor, NonFinite, NonFiniteAnalysisSetting,
                                 InvalidSectionPart, DuplicateSupportDisplacement>;
    Variant value;

    template <class V>
    ProjectFileError(V v) : value(std::move(v)) {}

    template <class V>
    bool is() const {
        return std::holds_alternative<V>(value);
    }
    template <class V>
    const V& as() const {
        return std::get<V>(value);
    }

    // Appends the display text, for example
    // "project format version 0 is not supported (this build reads version 1)".
    void fmt(std::string& out) const;
    std::string display() const;
};

// The two messages of InvalidSectionPart.
inline constexpr std::string_view kNestedBuiltUpPart = "a built-up part cannot nest";
inline constexpr std::string_view kGenericPart = "a generic part has no geometry";

std::string to_string(const ProjectFileError& error);

}  // namespace qv::io
