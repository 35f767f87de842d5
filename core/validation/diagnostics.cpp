/*
 * Gives diagnostic codes their text and severity, and formats, searches and orders lists of
 * diagnostics. The code's numeric value drives it all: it indexes the text table, decides error or
 * warning, and is the first sort key. log_text writes code and message, and display puts the
 * severity word in front.
 */
#include "core/validation/diagnostics.hpp"

#include "core/assert.hpp"

#include <algorithm>
#include <array>
#include <tuple>

namespace qv {
namespace {

constexpr std::array<std::string_view, kDiagnosticCodeCount> kCodeTexts = {
    "FEM001", "FEM002", "FEM003", "FEM004", "FEM005", "FEM006", "FEM007", "FEM008", "FEM009", "FEM010",
    "FEM011", "FEM012", "FEM101", "FEM102", "FEM103", "FEM104", "FEM105", "FEM106", "FEM107",
};

// Index of "FEM101" in the table: the twelve entries before it are errors, the rest warnings. It
// must move if an error code is added.
constexpr std::size_t kFirstWarningIndex = 12;

std::size_t index_of(DiagnosticCode code) { return static_cast<std::size_t>(code); }

}  // namespace

std::string_view code_text(DiagnosticCode code) {
    QV_ASSERT(index_of(code) < kDiagnosticCodeCount, "a diagnostic code outside the table");
    return kCodeTexts[index_of(code)];
}

std::string_view severity_word(DiagnosticSeverity severity) {
    return severity == DiagnosticSeverity::Error ? "ERROR" : "WARNING";
}

DiagnosticSeverity severity_of(DiagnosticCode code) {
    return index_of(code) < kFirstWarningIndex ? DiagnosticSeverity::Error : DiagnosticSeverity::Warning;
}

// Derives the severity from the code, so callers cannot pass a pair that disagrees.
Diagnostic Diagnostic::make(DiagnosticCode code, std::optional<EntityRef> entity, std::string message) {
    return Diagnostic{std::move(entity), std::move(message), severity_of(code), code};
}

std::string display(const Diagnostic& diagnostic) {
    std::string out(severity_word(diagnostic.severity));
    out += ' ';
    out += log_text(diagnostic);
    return out;
}

std::string log_text(const Diagnostic& diagnostic) {
    std::string out(code_text(diagnostic.code));
    out += ": ";
    out += diagnostic.message;
    return out;
}

namespace diagnostics {

bool has_errors(std::span<const Diagnostic> list) {
    return std::ranges::any_of(list,
                               [](const Diagnostic& d) { return d.severity == DiagnosticSeverity::Error; });
}

void sort(std::vector<Diagnostic>& list) {
    const auto key = [](const Diagnostic& d) {
        const bool has_entity = d.entity.has_value();
        // Orders by code, then diagnostics without an entity before those with one, as false sorts
        // before true, then by entity kind and id. The zeros only fill the key when there is no
        // entity to read.
        return std::tuple(index_of(d.code), has_entity,
                          has_entity ? static_cast<unsigned>(d.entity->kind) : 0u,
                          has_entity ? d.entity->id : std::uint64_t{0});
    };
    // Stable, so diagnostics with equal keys, which may differ in message, keep their order of
    // arrival.
    std::ranges::stable_sort(list, [&](const Diagnostic& a, const Diagnostic& b) { return key(a) < key(b); });
}

}  // namespace diagnostics
}  // namespace qv
