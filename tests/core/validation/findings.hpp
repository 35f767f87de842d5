/*
 * Reduces a list of diagnostics to what a test compares: the plain message texts, the displayed
 * forms, or the findings that carry a given code. The results are new vectors in the order of the
 * input, and an empty list gives an empty result.
 */
#pragma once
// Picking the findings of the validation tests out of a list.

#include "core/validation/diagnostics.hpp"

#include <string>
#include <vector>

namespace qv::testing {

inline std::vector<std::string> messages(const std::vector<Diagnostic>& list) {
    std::vector<std::string> out;
    for (const Diagnostic& d : list) out.push_back(d.message);
    return out;
}

inline std::vector<std::string> displays(const std::vector<Diagnostic>& list) {
    std::vector<std::string> out;
    for (const Diagnostic& d : list) out.push_back(display(d));
    return out;
}

inline std::vector<Diagnostic> with_code(const std::vector<Diagnostic>& list, DiagnosticCode code) {
    std::vector<Diagnostic> out;
    for (const Diagnostic& d : list) {
        if (d.code == code) out.push_back(d);
    }
    return out;
}

}  // namespace qv::testing
