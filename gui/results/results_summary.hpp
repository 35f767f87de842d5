#pragma once
// The Summary view of one result: the analysis line, the grid of governing maxima with where they
// occur, and the equilibrium line.

#include "analysis/results.hpp"
#include "core/units/display_units.hpp"
#include "gui/state/result_digest.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace qv::results_summary {

// The largest nodal displacement.
struct NodalMaximum {
    NodeId node;
    double magnitude = 0.0;  // m
    friend bool operator==(const NodalMaximum&, const NodalMaximum&) = default;
};

// A value found along a member.
struct LocatedExtreme {
    MemberId member;
    double x = 0.0;  // m from the start node
    double value = 0.0;
    friend bool operator==(const LocatedExtreme&, const LocatedExtreme&) = default;
};

enum class Diagram : std::uint8_t { N, V, M };

// hypot(ux, uy) per node (a missing component counts as 0), maximal under the IEEE 754 total
// order; a tie goes to the higher node id. Nothing without node displacements.
std::optional<NodalMaximum> largest_nodal_displacement(const analysis::CaseResults& result);

// The largest finite |displacement| over 33 stations of every member deflection; the first
// station and member that reach it win.
std::optional<LocatedExtreme> largest_member_deflection(const analysis::CaseResults& result);

// The extreme of the chosen diagram with the largest finite absolute value, signed: each member's
// minimum, then its maximum, in ascending member id; a tie keeps the earlier candidate.
std::optional<LocatedExtreme> governing_member_extreme(const analysis::CaseResults& result, Diagram diagram);

// "{value} in member {member} at x = {x}" with x in the length unit and three decimals.
std::string member_place_text(const std::string& value, MemberId member, double x, LengthUnit length);

struct SummaryRow {
    std::string label;
    std::string value;
    friend bool operator==(const SummaryRow&, const SummaryRow&) = default;
};

// What the Summary view draws, in order: the analysis line (strong), the five rows of the maxima
// grid, the equilibrium line (small, weak).
struct SummaryView {
    std::string analysis_line;
    std::array<SummaryRow, 5> maxima;
    std::string equilibrium_line;
    friend bool operator==(const SummaryView&, const SummaryView&) = default;
};

SummaryView build(const analysis::CaseResults& result, const DisplayUnits& units);
// The same from the result's digest (`digest.result()` is the result).
SummaryView build(gui::ResultDigest& digest, const DisplayUnits& units);

}  // namespace qv::results_summary
