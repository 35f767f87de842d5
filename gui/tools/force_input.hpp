#pragma once
// Load vectors entered as two components or as a magnitude and an angle: the window-wide input
// mode, the angle rule, the per-vector remembered angle and the texts of the vector editors.
// Everything here is plain computation on the widget memory; the widgets themselves are in
// force_input_ui.hpp.

#include "core/model/ids.hpp"
#include "core/units/display_units.hpp"
#include "gui/shell/icons.hpp"
#include "gui/shell/unit_field.hpp"
#include "gui/shell/widget_memory.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qv::gui {

enum class ForceInputMode : std::uint8_t { Components = 0, Polar = 1 };

namespace force_input_mode {

inline constexpr std::string_view kMemoryId = "quillvane_force_input_mode";

// The stored mode; Components when none (or a value of another type) is stored.
ForceInputMode load(const WidgetMemory& memory);
void store(WidgetMemory& memory, ForceInputMode mode);

// The caption and the tooltip of the mode's toggle button.
std::string caption(ForceInputMode mode);
std::string hint(ForceInputMode mode);

}  // namespace force_input_mode

namespace load_forms {

inline constexpr std::string_view kAngleMemoryId = "quillvane_force_angle";
inline constexpr double kDegreesPerRadian = 57.29577951308232;
inline constexpr double kRadiansPerDegree = 0.017453292519943295;

// An angle in degrees brought into (−180, 180]: the remainder of 360 keeps the dividend's sign,
// then 360 is added to a negative one and taken from one above 180. NaN stays NaN.
double normalize_angle(double degrees);

struct Direction {
    double c = 1.0;
    double s = 0.0;
    friend bool operator==(const Direction&, const Direction&) = default;
};
// The unit vector of a normalised angle: exact at 0, 90, 180 and −90, cos and sin elsewhere.
Direction direction_of(double degrees);

// The key of one vector of a member load form: ("member_load_vector", form key, index), the form
// key being a text (the tool template) or a member load id (the load editor).
std::string vector_key(std::string_view form_key, unsigned index);
std::string vector_key(MemberLoadId load, unsigned index);

// What the Polar view of a vector shows.
struct PolarView {
    double magnitude = 0.0;
    double angle = -90.0;  // degrees, normalised
};
// F = hypot(x, y); α from the components unless F is zero, else the angle remembered for the
// key, else −90 (a new load points down).
PolarView polar_view(const WidgetMemory& memory, std::string_view key, double x, double y);

struct Components {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const Components&, const Components&) = default;
};
// An edit of F or α: the angle is normalised and remembered for the key at full precision, and
// the components are the direction times F, never a negative zero.
Components apply_polar(WidgetMemory& memory, std::string_view key, double magnitude, double angle);

// The angle field's number: one decimal, "°" right after it, 1 degree per point dragged; typed
// text is a number, optionally followed by "°".
unit_field::FieldFormat angle_format();

// The four angle presets in button order.
struct AnglePreset {
    Icon icon;
    double angle;
};
inline constexpr std::array<AnglePreset, 4> kAnglePresets = {{
    {Icon::ArrowDown, -90.0},
    {Icon::ArrowRight, 0.0},
    {Icon::ArrowLeft, 180.0},
    {Icon::ArrowUp, 90.0},
}};
// `force-angle-preset` with the angle as its shortest decimal text ("Point at -90°").
std::string angle_preset_hint(double angle);

struct ComponentLabels {
    std::string x;
    std::string y;
};

// The readout line: "= ", x label, " ", x value, ", ", y label, " ", y value; the values with two
// decimals and the unit symbol, never a signed zero.
template <UnitKind Unit>
std::string components_readout_text(const ComponentLabels& labels, Unit unit, double x, double y) {
    return "= " + labels.x + " " + units::format_fixed(unit, 2, x) + ", " + labels.y + " " +
           units::format_fixed(unit, 2, y);
}

// A force (N) or a moment (N·m) in the display unit with three decimals, no unit symbol and no
// signed zero: the value texts of the internal forces table.
std::string force_text(const DisplayUnits& units, double newtons);
std::string moment_text(const DisplayUnits& units, double newton_metres);

}  // namespace load_forms
}  // namespace qv::gui
