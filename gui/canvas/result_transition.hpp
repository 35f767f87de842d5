#pragma once
// The results overlay's copies of the result it shows and of the one it blends away from, each
// with the values the overlay would otherwise derive from it in every frame.

#include "analysis/results.hpp"
#include "gui/results/result_extremes.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace qv::gui {

enum class DiagramKind : std::uint8_t { N = 0, V = 1, M = 2 };

// Stations per member deflection of the deformed shape and the displacement maximum.
inline constexpr std::uint32_t kDeflectionParts = 24;
inline constexpr std::size_t kDeflectionStations = kDeflectionParts + 1;

// An owned copy of one result and what is derived from it once.
struct ResultCopy {
    analysis::CaseResults results;
    ResultScales scales;                    // result_extremes
    double extent = 0.0;                    // m, larger side of the member end points' box
    bool has_extent = false;                // some member deflection has finite end points
    double max_displacement = 0.0;          // m
    std::optional<double> auto_scale;       // the automatic deformation scale
    std::array<double, 3> diagram_max{};    // largest finite |extreme| per diagram kind
    // Per diagram kind, the maximum and minimum of each member diagram, in ascending member id.
    struct Extremes {
        PolynomialPoint max;
        PolynomialPoint min;
    };
    std::array<std::vector<Extremes>, 3> extremes;
    // kDeflectionStations global displacements per member deflection, in ascending member id.
    std::vector<qv::Vec2> displacements;

    static ResultCopy of(const analysis::CaseResults& results);
};

// The blend between two results of the same load case or combination; both copies start empty.
struct ResultTransition {
    std::optional<ResultCopy> current;
    std::optional<ResultCopy> previous;
    double started_at = 0.0;  // s, the toolkit's input clock
};

}  // namespace qv::gui
