#pragma once
// Loads given as one of the four axis directions and a magnitude: the directions, what a vector
// or a pair of intensities reads as, and the components a direction and magnitude give. Plain
// computation; the buttons are in load_direction_ui.hpp.

#include "gui/shell/icons.hpp"
#include "gui/shell/widget_memory.hpp"
#include "gui/tools/force_input.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qv::gui {

// In button order.
enum class LoadDirection : std::uint8_t { Down = 0, Up = 1, Right = 2, Left = 3 };

namespace load_direction {

inline constexpr std::array<LoadDirection, 4> kAll = {LoadDirection::Down, LoadDirection::Up,
                                                      LoadDirection::Right, LoadDirection::Left};

// (0, −1), (0, 1), (1, 0), (−1, 0).
load_forms::Components unit_vector(LoadDirection direction);
Icon icon(LoadDirection direction);
// `load-direction-down` … `load-direction-left`.
std::string tooltip(LoadDirection direction);

}  // namespace load_direction

namespace load_forms {

inline constexpr std::string_view kDirectionMemoryId = "quillvane_load_direction";
inline constexpr std::string_view kDirectionPairMemoryId = "quillvane_load_direction_pair";

// What the single widget remembers per key.
struct DirectionMemory {
    bool components = false;  // the components view was chosen
    LoadDirection direction = LoadDirection::Down;
    friend bool operator==(const DirectionMemory&, const DirectionMemory&) = default;
};
// (false, Down) when nothing, or a value of another type, is stored for the key.
DirectionMemory load_direction_memory(const WidgetMemory& memory, std::string_view key);
// Down when nothing, or a value of another type, is stored for the key.
LoadDirection load_pair_direction(const WidgetMemory& memory, std::string_view key);

// The direction a single vector reads as: along an axis it is that axis's direction, an inclined
// vector (both components non-zero) or a zero vector keeps `remembered`.
struct SingleView {
    LoadDirection direction = LoadDirection::Down;
    bool inclined = false;
};
SingleView single_view(double x, double y, LoadDirection remembered);

// The direction's unit vector times the magnitude, never a negative zero.
Components along(LoadDirection direction, double magnitude);

// What a pair of intensities (start x1, y1; end x2, y2) reads as. Vertical or horizontal pairs
// take their direction from the larger value (the end value on a tie) and give both intensities
// measured along it; a zero pair keeps `remembered`; anything else is mixed.
struct PairView {
    bool mixed = false;
    LoadDirection direction = LoadDirection::Down;
    double start = 0.0;  // intensities along the direction
    double end = 0.0;
};
PairView pair_view(double x1, double y1, double x2, double y2, LoadDirection remembered);

struct PairValues {
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
    friend bool operator==(const PairValues&, const PairValues&) = default;
};
PairValues pair_along(LoadDirection direction, double start, double end);

}  // namespace load_forms
}  // namespace qv::gui
