#pragma once
// Coded findings about a model: the record, the fixed code table, display texts, the error
// test and the order in which lists of findings are handed out.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/ids.hpp"

namespace qv {

enum class DiagnosticSeverity : std::uint8_t { Error = 0, Warning = 1 };

// Index into the code table. Fem001..Fem012 (0..11) are errors, Fem101..Fem107 (12..18)
// warnings.
enum class DiagnosticCode : std::uint8_t {
    Fem001,  // zero-length member
    Fem002,  // singular stiffness (mechanism or unrestrained motion)
    Fem003,  // reference to a missing object
    Fem004,  // invalid material or section property
    Fem005,  // non-finite coordinate, load or factor
    Fem006,  // invalid reference (same end nodes, repeated or missing case or combination)
    Fem007,  // insufficient supports
    Fem008,  // equilibrium check failed
    Fem009,  // analysis failed
    Fem010,  // invalid load
    Fem011,  // second-order analysis did not converge
    Fem012,  // elastic buckling load reached
    Fem101,  // orphan node
    Fem102,  // high slenderness
    Fem103,  // inactive or empty load case or combination
    Fem104,  // duplicate member
    Fem105,  // rotation beyond the moderate-rotation limit of second-order theory
    Fem106,  // imperfection without effect or unusually large
    Fem107,  // member option that is ignored
};

inline constexpr std::size_t kDiagnosticCodeCount = 19;

// The six-character code text, e.g. "FEM007".
std::string_view code_text(DiagnosticCode code);
// "ERROR" or "WARNING".
std::string_view severity_word(DiagnosticSeverity severity);
// The severity every producer pairs with a code: Error for indices 0..11, Warning otherwise.
DiagnosticSeverity severity_of(DiagnosticCode code);

struct Diagnostic {
    std::optional<EntityRef> entity;  // absent for the model as a whole or the settings
    std::string message;              // one English sentence
    DiagnosticSeverity severity = DiagnosticSeverity::Error;
    DiagnosticCode code = DiagnosticCode::Fem009;

    // A finding whose severity follows its code.
    static Diagnostic make(DiagnosticCode code, std::optional<EntityRef> entity, std::string message);

    friend bool operator==(const Diagnostic&, const Diagnostic&) = default;
};

// "{severity} {code}: {message}", e.g. "ERROR FEM003: Member 4 references node 9, ...".
std::string display(const Diagnostic& diagnostic);
// The Messages-log form without the severity word: "{code}: {message}".
std::string log_text(const Diagnostic& diagnostic);

namespace diagnostics {

// True when at least one finding has severity Error.
bool has_errors(std::span<const Diagnostic> list);

// Stable sort: code index, then no entity before any entity, then entity kind (declared
// order) and id; equal keys keep their order.
void sort(std::vector<Diagnostic>& list);

}  // namespace diagnostics
}  // namespace qv
