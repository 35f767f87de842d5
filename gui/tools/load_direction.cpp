/*
 * Translates between load components and an axis direction with a magnitude. The view functions
 * read stored components as a direction, and the along functions turn a direction and magnitude
 * back into components. Both sides rely on exact zeros: a vector built along an axis has a cross
 * component of exactly 0, so it reads back on that axis. Where the values alone give no direction,
 * the one remembered in the widget memory is used.
 */
#include "gui/tools/load_direction.hpp"

#include "gui/i18n/i18n.hpp"

#include <cmath>

namespace qv::gui {
namespace load_direction {

load_forms::Components unit_vector(LoadDirection direction) {
    switch (direction) {
        case LoadDirection::Down: return {0.0, -1.0};
        case LoadDirection::Up: return {0.0, 1.0};
        case LoadDirection::Right: return {1.0, 0.0};
        case LoadDirection::Left: return {-1.0, 0.0};
    }
    // Reached only by a value outside the four enumerators, which then acts as Down.
    return {0.0, -1.0};
}

Icon icon(LoadDirection direction) {
    switch (direction) {
        case LoadDirection::Down: return Icon::ArrowDown;
        case LoadDirection::Up: return Icon::ArrowUp;
        case LoadDirection::Right: return Icon::ArrowRight;
        case LoadDirection::Left: return Icon::ArrowLeft;
    }
    return Icon::ArrowDown;
}

std::string tooltip(LoadDirection direction) {
    switch (direction) {
        case LoadDirection::Down: return i18n::tr("load-direction-down");
        case LoadDirection::Up: return i18n::tr("load-direction-up");
        case LoadDirection::Right: return i18n::tr("load-direction-right");
        case LoadDirection::Left: return i18n::tr("load-direction-left");
    }
    return {};
}

}  // namespace load_direction

namespace load_forms {

DirectionMemory load_direction_memory(const WidgetMemory& memory, std::string_view key) {
    return memory.load<DirectionMemory>(kDirectionMemoryId, key).value_or(DirectionMemory{});
}

LoadDirection load_pair_direction(const WidgetMemory& memory, std::string_view key) {
    return memory.load<LoadDirection>(kDirectionPairMemoryId, key).value_or(LoadDirection::Down);
}

SingleView single_view(double x, double y, LoadDirection remembered) {
    SingleView view{remembered, false};
    // The comparisons with zero are exact, so even a tiny cross component makes the vector
    // inclined. (0, -5) reads as Down, (3, 4) is inclined, and (0, 0) passes through all three
    // tests with the remembered direction.
    if (x == 0.0 && y != 0.0)
        view.direction = y > 0.0 ? LoadDirection::Up : LoadDirection::Down;
    else if (y == 0.0 && x != 0.0)
        view.direction = x > 0.0 ? LoadDirection::Right : LoadDirection::Left;
    else if (x != 0.0 && y != 0.0)
        view.inclined = true;
    return view;
}

Components along(LoadDirection direction, double magnitude) {
    const Components u = load_direction::unit_vector(direction);
    // Adding 0.0 turns a negative zero into a positive one: Left with magnitude 5 gives y = 0 * 5,
    // but with -5 that product would be -0.0.
    return {u.x * magnitude + 0.0, u.y * magnitude + 0.0};
}

PairView pair_view(double x1, double y1, double x2, double y2, LoadDirection remembered) {
    PairView view;
    view.direction = remembered;
    double a = 0.0;
    double b = 0.0;
    bool vertical = false;
    // Has to come before the vertical test, which a zero pair would also pass: dominant would be
    // 0, s would be -1, and the pair would read as Down whatever was remembered.
    if (x1 == 0.0 && x2 == 0.0 && y1 == 0.0 && y2 == 0.0) return view;
    if (x1 == 0.0 && x2 == 0.0) {
        vertical = true;
        a = y1;
        b = y2;
    } else if (y1 == 0.0 && y2 == 0.0) {
        a = x1;
        b = x2;
    } else {
        view.mixed = true;
        return view;
    }
    // The larger absolute value sets the sign, so its intensity comes out positive and the other
    // may be negative. For y1 = -3 and y2 = 1, dominant is -3 and s is -1: direction Down, start
    // 3, end -1.
    const double dominant = std::abs(a) > std::abs(b) ? a : b;
    const double s = dominant > 0.0 ? 1.0 : -1.0;
    if (vertical)
        view.direction = s > 0.0 ? LoadDirection::Up : LoadDirection::Down;
    else
        view.direction = s > 0.0 ? LoadDirection::Right : LoadDirection::Left;
    view.start = a * s + 0.0;
    view.end = b * s + 0.0;
    return view;
}

PairValues pair_along(LoadDirection direction, double start, double end) {
    const Components a = along(direction, start);
    const Components b = along(direction, end);
    return {a.x, a.y, b.x, b.y};
}

}  // namespace load_forms
}  // namespace qv::gui
