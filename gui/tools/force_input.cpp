/*
 * Converts a load vector between two components and a magnitude with an angle, and keeps the input
 * mode and the angles in the widget memory. The components are the real value: polar_view derives
 * F and α from them, and apply_polar turns an edit back into them. A zero vector has no direction,
 * so its angle survives only in the memory, and both calls must use the same key.
 */
#include "gui/tools/force_input.hpp"

#include "core/units/number_text.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/shell/labels.hpp"
#include "gui/tools/widget_keys.hpp"

#include <cmath>

namespace qv::gui {
namespace force_input_mode {

ForceInputMode load(const WidgetMemory& memory) {
    return memory.load<ForceInputMode>(kMemoryId).value_or(ForceInputMode::Components);
}

void store(WidgetMemory& memory, ForceInputMode mode) { memory.store(kMemoryId, {}, mode); }

std::string caption(ForceInputMode mode) {
    return i18n::tr(mode == ForceInputMode::Polar ? "force-mode-polar" : "force-mode-components");
}

std::string hint(ForceInputMode mode) {
    return i18n::tr(mode == ForceInputMode::Polar ? "force-mode-polar-hint" : "force-mode-components-hint");
}

}  // namespace force_input_mode

namespace load_forms {

// 270 becomes −90, −180 becomes 180, and −450 goes through −90 and 270 back to −90.
double normalize_angle(double degrees) {
    double r = std::fmod(degrees, 360.0);
    if (r < 0.0) r += 360.0;
    if (r > 180.0) r -= 360.0;
    // fmod(−360, 360) is −0.0, which passes both tests; adding 0.0 makes it 0.0.
    return r + 0.0;
}

// cos of 90° in radians is about 6e-17, not 0, and would leave a stray component. The exact tests
// need a normalised angle: 270 would miss them.
Direction direction_of(double degrees) {
    if (degrees == 0.0) return {1.0, 0.0};
    if (degrees == 90.0) return {0.0, 1.0};
    if (degrees == 180.0) return {-1.0, 0.0};
    if (degrees == -90.0) return {0.0, -1.0};
    const double radians = degrees * kRadiansPerDegree;
    return {std::cos(radians), std::sin(radians)};
}

std::string vector_key(std::string_view form_key, unsigned index) {
    return widget_keys::derived("member_load_vector", form_key, std::uint64_t{index});
}

std::string vector_key(MemberLoadId load, unsigned index) {
    return widget_keys::derived("member_load_vector", load.value, std::uint64_t{index});
}

PolarView polar_view(const WidgetMemory& memory, std::string_view key, double x, double y) {
    PolarView view;
    view.magnitude = std::hypot(x, y);
    if (view.magnitude != 0.0)
        view.angle = normalize_angle(std::atan2(y, x) * kDegreesPerRadian);
    else
        view.angle = memory.load<double>(kAngleMemoryId, key).value_or(-90.0);
    return view;
}

Components apply_polar(WidgetMemory& memory, std::string_view key, double magnitude, double angle) {
    const double alpha = normalize_angle(angle);
    // Stored before F is applied: with F = 0 and α = 30 the components are zero, and the next
    // polar_view would otherwise fall back to an older angle or −90.
    memory.store(kAngleMemoryId, key, alpha);
    const Direction d = direction_of(alpha);
    return {d.c * magnitude + 0.0, d.s * magnitude + 0.0};
}

unit_field::FieldFormat angle_format() {
    unit_field::FieldFormat format;
    format.factor = 1.0;
    format.label = "\u00b0";
    format.blank_before_label = false;
    format.digits = 1;
    format.speed = 1.0;
    format.parse = [](std::string_view text) -> std::optional<double> {
        constexpr std::string_view degree = "\u00b0";
        auto trim = [](std::string_view t) {
            while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
            while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
            return t;
        };
        text = trim(text);
        // The second trim lets "45 °" through as "45".
        if (text.ends_with(degree)) text = trim(text.substr(0, text.size() - degree.size()));
        return unit_field::parse_number(text);
    };
    return format;
}

std::string angle_preset_hint(double angle) {
    return i18n::tr_args("force-angle-preset", {{"angle", text::plain(angle)}});
}

std::string force_text(const DisplayUnits& units, double newtons) {
    return format_fixed3(newtons / DisplayUnit::factor(units.force));
}

std::string moment_text(const DisplayUnits& units, double newton_metres) {
    return format_fixed3(newton_metres / DisplayUnit::factor(units.moment));
}

}  // namespace load_forms
}  // namespace qv::gui
