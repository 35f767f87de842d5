#pragma once
// Read-only views of the results slot and the buckling slot as the result views see them: what
// the slot holds and the model revision it was stored for. The slots themselves belong to the
// document actions; these views only point into them and are rebuilt every frame.

#include "analysis/buckling.hpp"
#include "analysis/errors.hpp"
#include "analysis/results.hpp"

#include <cstdint>

namespace qv {
namespace gui {
struct AnalysisDone;
}

// The results slot: not run, done with the results, or failed with the error.
struct AnalysisSlot {
    enum class Kind : std::uint8_t { NotRun, Done, Failed };
    Kind kind = Kind::NotRun;
    const analysis::AnalysisResults* results = nullptr;  // set while done
    const analysis::AnalysisError* error = nullptr;      // set while failed
    std::uint64_t revision = 0;                          // the model revision of the outcome
    const gui::AnalysisDone* owner = nullptr;            // the slot's record, when it has one

    static AnalysisSlot not_run() { return {}; }
    static AnalysisSlot done(const analysis::AnalysisResults& results, std::uint64_t revision) {
        return {Kind::Done, &results, nullptr, revision};
    }
    static AnalysisSlot failed(const analysis::AnalysisError& error, std::uint64_t revision) {
        return {Kind::Failed, nullptr, &error, revision};
    }
};

// The buckling slot: none, done with the buckling results, or failed with the error.
struct BucklingSlot {
    enum class Kind : std::uint8_t { None, Done, Failed };
    Kind kind = Kind::None;
    const buckling::BucklingResults* results = nullptr;  // set while done
    const analysis::AnalysisError* error = nullptr;      // set while failed
    std::uint64_t revision = 0;

    static BucklingSlot none() { return {}; }
    static BucklingSlot done(const buckling::BucklingResults& results, std::uint64_t revision) {
        return {Kind::Done, &results, nullptr, revision};
    }
    static BucklingSlot failed(const analysis::AnalysisError& error, std::uint64_t revision) {
        return {Kind::Failed, nullptr, &error, revision};
    }
};

}  // namespace qv
