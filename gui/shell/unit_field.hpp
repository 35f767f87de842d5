#pragma once
// Quantity fields: a value stored in SI units, shown and entered in a display unit with the unit
// symbol behind it. A typed text may carry any unit of the field's kind ("250mm" in a metre
// field); texts that are not accepted leave the value unchanged. A field that is only shown
// never rewrites the value.

#include "core/units/display_units.hpp"
#include "gui/shell/widgets.hpp"

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace qv::gui::unit_field {

// The comparison form of a unit text: blanks, asterisks and middle dots dropped, superscript two
// and four written as digits, no case folding. "kN * m", "kNm" and "kN·m" all read "kNm".
std::string normalize_unit_label(std::string_view text);

// Where the unit starts in a trimmed text: at the first letter (ASCII or Unicode alphabetic from
// U+00AA on), except an exponent "e"/"E" that follows a digit or "." and precedes a digit or a
// sign and a digit. The text's size when it has no letter.
std::size_t unit_split(std::string_view text);

// A decimal number: optional sign, digits with an optional fraction, an optional exponent, "."
// as the separator. None for anything else or a value that is not finite.
std::optional<double> parse_number(std::string_view text);

// The parser of a field whose display unit has `factor`: the value in display units, or none.
// `units` lists the three (factor, label) pairs of the kind in value order.
struct UnitChoice {
    double factor;
    std::string_view label;
};
std::optional<double> parse_with_factors(std::string_view text, double field_factor,
                                         const UnitChoice (&units)[3]);

// The field parser for a unit of kind K: the typed value in the field's display unit.
template <UnitKind Unit>
std::optional<double> parse_with_unit(std::string_view text, Unit unit) {
    const UnitChoice units[3] = {
        {qv::DisplayUnit::factor(static_cast<Unit>(0)), qv::DisplayUnit::label(static_cast<Unit>(0))},
        {qv::DisplayUnit::factor(static_cast<Unit>(1)), qv::DisplayUnit::label(static_cast<Unit>(1))},
        {qv::DisplayUnit::factor(static_cast<Unit>(2)), qv::DisplayUnit::label(static_cast<Unit>(2))},
    };
    return parse_with_factors(text, qv::DisplayUnit::factor(unit), units);
}

// How a field shows its number.
struct FieldFormat {
    double factor = 1.0;  // SI value of one display unit
    std::string label;    // unit symbol, shown after a blank
    bool blank_before_label = true;
    bool significant = false;
    unsigned digits = 3;      // decimals, or significant digits
    bool trim_zeros = false;  // fixed decimals: at most `digits`, trailing zeros dropped
    double speed = 0.1;       // display units per point of drag
    // Range of the shown value: a drag or a typed value beyond it stops at the bound.
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    bool integer = false;  // whole numbers only: a drag moves in whole steps
    // The typed text's value in display units, or none for a text the field refuses.
    std::function<std::optional<double>(std::string_view)> parse;
};

// How long a field that refused its text shows the error colour.
inline constexpr double kRefusedSeconds = 1.2;

// The format of a number without a unit: `decimals` fixed decimals (trailing zeros dropped when
// `trim_zeros`), an optional symbol shown after the number and accepted after a typed one
// ("45°" in an angle field), typed text read by parse_number.
FieldFormat plain_format(unsigned decimals, double speed, std::string suffix = {}, bool blank_before = true);
// A whole number between `min` and `max`: typed text must be one ("3.5" and "3,5" are refused).
FieldFormat integer_format(double min, double max, double speed);
// A plain number as typed, optionally followed by `suffix` (blanks around it allowed): none for
// anything else, the decimal comma included.
std::optional<double> parse_plain(std::string_view text, std::string_view suffix);

// The number of a shown value (display units) as the field writes it, without the suffix.
std::string number_text(double shown, const FieldFormat& format);
// The whole shown text: number, blank, symbol (the number alone without a symbol).
std::string display_text(double value_si, const FieldFormat& format);
// The drag speed of the section-property fields: max(0.005 × |shown|, 1e-9).
double property_speed(double shown);

template <UnitKind Unit>
FieldFormat fixed_format(Unit unit, unsigned decimals) {
    FieldFormat f;
    f.factor = qv::DisplayUnit::factor(unit);
    f.label = std::string(qv::DisplayUnit::label(unit));
    f.digits = decimals;
    f.speed = 0.1;
    f.parse = [unit](std::string_view text) { return parse_with_unit(text, unit); };
    return f;
}

// For a value the caller keeps in display units rather than SI: the same text and parser, the
// value written back as shown.
template <UnitKind Unit>
FieldFormat shown_format(Unit unit, unsigned decimals) {
    FieldFormat f = fixed_format(unit, decimals);
    f.factor = 1.0;
    return f;
}

template <UnitKind Unit>
FieldFormat significant_format(Unit unit, double value_si) {
    FieldFormat f;
    f.factor = qv::DisplayUnit::factor(unit);
    f.label = std::string(qv::DisplayUnit::label(unit));
    f.significant = true;
    f.digits = 6;
    f.speed = property_speed(value_si / f.factor);
    f.parse = [unit](std::string_view text) { return parse_with_unit(text, unit); };
    return f;
}

// The field widget (UI library): drag to change; a click without a drag (also with Ctrl held)
// opens the text entry in the same frame, which then holds the keyboard. Enter or a click
// elsewhere commits the text through `format.parse`; Escape leaves it. A refused text keeps the
// value and shows the field in the error colour for kRefusedSeconds. `value_si` is rewritten only
// when the response reports a change.
Response quantity_field(std::string_view id, double& value_si, const FieldFormat& format);

// A toolkit slider over [`min`, `max`] (shown units) writing its value with `slider_format`
// (printf form). A click or drag moves it; Ctrl+click opens the text entry of a field with
// `format` (parser, shown number; factor ignored) in the same frame, as quantity_field does.
Response slider_field(std::string_view id, double& shown, double min, double max, const char* slider_format,
                      const FieldFormat& format);

template <UnitKind Unit>
Response unit_drag_value(std::string_view id, double& value_si, Unit unit, unsigned decimals) {
    return quantity_field(id, value_si, fixed_format(unit, decimals));
}

inline Response area_drag_value(std::string_view id, double& value_m2, AreaUnit unit) {
    return quantity_field(id, value_m2, significant_format(unit, value_m2));
}

inline Response inertia_drag_value(std::string_view id, double& value_m4, InertiaUnit unit) {
    return quantity_field(id, value_m4, significant_format(unit, value_m4));
}

// One row of a two-column grid: the label, then the field with three decimals.
void grid_row_field(std::string_view label, std::string_view id, double& value_si, const FieldFormat& format);
template <UnitKind Unit>
void grid_row(std::string_view label, std::string_view id, double& value_si, Unit unit) {
    grid_row_field(label, id, value_si, fixed_format(unit, 3));
}

}  // namespace qv::gui::unit_field
