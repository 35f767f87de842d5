#pragma once
// The catalogue of rolled and hollow sections, its search, and the short designation texts of
// section shapes ("IPE 200", "Rect 200×300 mm", "2× IPE 200 + top plate").

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/entities.hpp"
#include "core/units/display_units.hpp"
#include "core/units/format.hpp"

namespace qv {

enum class ProfileFamily : std::uint8_t {
    Ipe,
    Hea,
    Heb,
    Ipn,
    Upe,
    Chs,
    Shs,
    Rhs,
    EqualAngle,
    UnequalAngle,
};

inline constexpr std::array kProfileFamilies = {
    ProfileFamily::Ipe,        ProfileFamily::Hea,          ProfileFamily::Heb, ProfileFamily::Ipn,
    ProfileFamily::Upe,        ProfileFamily::Chs,          ProfileFamily::Shs, ProfileFamily::Rhs,
    ProfileFamily::EqualAngle, ProfileFamily::UnequalAngle,
};

// One catalogue section; dimensions in m (the catalogue's millimetres rounded to 0.1 mm).
struct CatalogEntry {
    SectionShape shape;
    std::string_view name;  // "IPE 200", "CHS 48.3×3.2", "L 60×40×6" (× is U+00D7)
    ProfileFamily family = ProfileFamily::Ipe;
};

// The caller's (translated) words used in designations, by index.
struct ShapeLabels {
    enum Index : std::size_t {
        Rect,       // rectangular shapes
        Round,      // solid round shapes
        Generic,    // shapes given by properties only
        Taper,      // qualifier of tapered-flange I shapes
        Girder,     // plate girders with unequal flanges
        Top,        // top flange
        Bottom,     // bottom flange
        Web,        // web
        Pipe,       // circular hollow shapes
        BuiltUp,    // a built-up section without parts
        MinorAxis,  // the turned orientation
        Count,
    };
    std::array<std::string, Count> texts;

    const std::string& operator[](Index i) const { return texts[i]; }
    // "Rect", "Round", "Generic", "taper", "Girder", "top", "bottom", "web", "Pipe", "Built-up",
    // "minor axis".
    static ShapeLabels english();
};

namespace sections {

// The section-dimension display units.
inline constexpr units::UnitLike kMetre{1.0, "m"};
inline constexpr units::UnitLike kCentimetre{0.01, "cm"};
inline constexpr units::UnitLike kMillimetre{0.001, "mm"};

// The project's section-dimension unit as the designations take it.
units::UnitLike dimension_unit(LengthUnit unit);

// The entries of one family in table order.
std::span<const CatalogEntry> entries(ProfileFamily family);

// The entries of `family` (all families in family order when absent), in table order, whose
// normalised name contains every normalised word of `search`; a blank text matches all.
std::vector<CatalogEntry> catalogue(std::optional<ProfileFamily> family, std::string_view search);

// White space removed, "x" and "X" replaced by "×", everything else lower-cased:
// "IPE 200" -> "ipe200", "48.3x3.2" -> "48.3×3.2".
std::string normalize_search_text(std::string_view text);

// The defining numbers of a shape in field order; empty for Generic and BuiltUp.
std::vector<double> dimensions(const SectionShape& shape);

// Same variant and same non-empty dimension list, each pair within 1e-9 relative to the larger
// magnitude. Generic and BuiltUp shapes and shapes with a NaN dimension match nothing.
bool matches(const SectionShape& a, const SectionShape& b);

// The first catalogue entry (family order, table order) whose shape matches, or nullptr.
const CatalogEntry* find_entry(const SectionShape& shape);

// Each dimension (m) divided by the unit's factor, written with 4 significant digits, joined
// by "×".
std::string join_dimensions(const units::UnitLike& unit, std::span<const double> dimensions_m);

// The catalogue name of a matching entry, else a compact text of kind and dimensions in `unit`
// ("I 200×100×5.6×8.5 mm", "Generic A 60 cm², I 4500 cm⁴", "SHS 100×4 mm").
std::string designation(const SectionShape& shape, const units::UnitLike& unit, const ShapeLabels& labels);

// Parts named by their trimmed label or their designation, neighbours with equal names grouped
// ("2× IPE 200 + top plate"); a copy of the BuiltUp label without parts.
std::string built_up_designation(std::span<const SectionPart> parts, const units::UnitLike& unit,
                                 const ShapeLabels& labels);

// The shape's designation, with " (minor axis)" (the MinorAxis label) when the section is turned.
std::string summary(const Section& section, const units::UnitLike& unit, const ShapeLabels& labels);

}  // namespace sections
}  // namespace qv
