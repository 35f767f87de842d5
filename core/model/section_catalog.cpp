/*
 * Turns profile tables into section shapes in metres and gives any section shape a short display
 * name. The table rows are converted on first use into one shared constant catalogue, which
 * browsing, searching and lookup all read. Naming first looks for a catalogue entry with the same
 * dimensions and falls back to text built from the shape's own values. Built-up sections are named
 * from their parts, and an unlabelled part goes through the same naming again. Search text and
 * catalogue names pass through one normalisation, so typed and stored forms compare equal.
 */
#include "core/model/section_catalog.hpp"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <variant>

#include "core/model/catalog_search.hpp"

namespace qv {
namespace {

// One catalogue row: the name and the dimensions in millimetres, in the family's column order.
struct Row {
    // Sizes are joined with the × sign, not the letter x, because normalisation turns a typed x
    // into that sign.
    std::string_view name;
    std::array<double, 6> mm;
};

// Columns: h, b, t_w, t_f, r (IPE, HEA, HEB, UPE); h, b, t_w, t_f, r1, r2 (IPN); d, t (CHS);
// b, t (SHS); h, b, t (RHS); h, b, t, r (angles).
constexpr Row kIpe[] = {
    {"IPE 80", {80, 46, 3.8, 5.2, 5}},       {"IPE 100", {100, 55, 4.1, 5.7, 7}},
    {"IPE 120", {120, 64, 4.4, 6.3, 7}},     {"IPE 140", {140, 73, 4.7, 6.9, 7}},
    {"IPE 160", {160, 82, 5, 7.4, 9}},       {"IPE 180", {180, 91, 5.3, 8, 9}},
    {"IPE 200", {200, 100, 5.6, 8.5, 12}},   {"IPE 220", {220, 110, 5.9, 9.2, 12}},
    {"IPE 240", {240, 120, 6.2, 9.8, 15}},   {"IPE 270", {270, 135, 6.6, 10.2, 15}},
    {"IPE 300", {300, 150, 7.1, 10.7, 15}},  {"IPE 330", {330, 160, 7.5, 11.5, 18}},
    {"IPE 360", {360, 170, 8, 12.7, 18}},    {"IPE 400", {400, 180, 8.6, 13.5, 21}},
    {"IPE 450", {450, 190, 9.4, 14.6, 21}},  {"IPE 500", {500, 200, 10.2, 16, 21}},
    {"IPE 550", {550, 210, 11.1, 17.2, 24}}, {"IPE 600", {600, 220, 12, 19, 24}},
};
constexpr Row kHea[] = {
    {"HEA 100", {96, 100, 5, 8, 12}},       {"HEA 120", {114, 120, 5, 8, 12}},
    {"HEA 140", {133, 140, 5.5, 8.5, 12}},  {"HEA 160", {152, 160, 6, 9, 15}},
    {"HEA 180", {171, 180, 6, 9.5, 15}},    {"HEA 200", {190, 200, 6.5, 10, 18}},
    {"HEA 220", {210, 220, 7, 11, 18}},     {"HEA 240", {230, 240, 7.5, 12, 21}},
    {"HEA 260", {250, 260, 7.5, 12.5, 24}}, {"HEA 280", {270, 280, 8, 13, 24}},
    {"HEA 300", {290, 300, 8.5, 14, 27}},   {"HEA 320", {310, 300, 9, 15.5, 27}},
    {"HEA 340", {330, 300, 9.5, 16.5, 27}}, {"HEA 360", {350, 300, 10, 17.5, 27}},
    {"HEA 400", {390, 300, 11, 19, 27}},    {"HEA 450", {440, 300, 11.5, 21, 27}},
    {"HEA 500", {490, 300, 12, 23, 27}},    {"HEA 550", {540, 300, 12.5, 24, 27}},
    {"HEA 600", {590, 300, 13, 25, 27}},
};
constexpr Row kHeb[] = {
    {"HEB 100", {100, 100, 6, 10, 12}},    {"HEB 120", {120, 120, 6.5, 11, 12}},
    {"HEB 140", {140, 140, 7, 12, 12}},    {"HEB 160", {160, 160, 8, 13, 15}},
    {"HEB 180", {180, 180, 8.5, 14, 15}},  {"HEB 200", {200, 200, 9, 15, 18}},
    {"HEB 220", {220, 220, 9.5, 16, 18}},  {"HEB 240", {240, 240, 10, 17, 21}},
    {"HEB 260", {260, 260, 10, 17.5, 24}}, {"HEB 280", {280, 280, 10.5, 18, 24}},
    {"HEB 300", {300, 300, 11, 19, 27}},   {"HEB 320", {320, 300, 11.5, 20.5, 27}},
    {"HEB 340", {340, 300, 12, 21.5, 27}}, {"HEB 360", {360, 300, 12.5, 22.5, 27}},
    {"HEB 400", {400, 300, 13.5, 24, 27}}, {"HEB 450", {450, 300, 14, 26, 27}},
    {"HEB 500", {500, 300, 14.5, 28, 27}}, {"HEB 550", {550, 300, 15, 29, 27}},
    {"HEB 600", {600, 300, 15.5, 30, 27}},
};
constexpr Row kIpn[] = {
    {"IPN 80", {80, 42, 3.9, 5.9, 3.9, 2.3}},       {"IPN 100", {100, 50, 4.5, 6.8, 4.5, 2.7}},
    {"IPN 120", {120, 58, 5.1, 7.7, 5.1, 3.1}},     {"IPN 140", {140, 66, 5.7, 8.6, 5.7, 3.4}},
    {"IPN 160", {160, 74, 6.3, 9.5, 6.3, 3.8}},     {"IPN 180", {180, 82, 6.9, 10.4, 6.9, 4.1}},
    {"IPN 200", {200, 90, 7.5, 11.3, 7.5, 4.5}},    {"IPN 220", {220, 98, 8.1, 12.2, 8.1, 4.9}},
    {"IPN 240", {240, 106, 8.7, 13.1, 8.7, 5.2}},   {"IPN 260", {260, 113, 9.4, 14.1, 9.4, 5.6}},
    {"IPN 280", {280, 119, 10.1, 15.2, 10.1, 6.1}}, {"IPN 300", {300, 125, 10.8, 16.2, 10.8, 6.5}},
    {"IPN 320", {320, 131, 11.5, 17.3, 11.5, 6.9}}, {"IPN 340", {340, 137, 12.2, 18.3, 12.2, 7.3}},
    {"IPN 360", {360, 143, 13, 19.5, 13, 7.8}},     {"IPN 380", {380, 149, 13.7, 20.5, 13.7, 8.2}},
    {"IPN 400", {400, 155, 14.4, 21.6, 14.4, 8.6}}, {"IPN 450", {450, 170, 16.2, 24.3, 16.2, 9.7}},
    {"IPN 500", {500, 185, 18, 27, 18, 10.8}},      {"IPN 550", {550, 200, 19, 30, 19, 11.9}},
    {"IPN 600", {600, 215, 21.6, 32.4, 21.6, 13}},
};
constexpr Row kUpe[] = {
    {"UPE 80", {80, 50, 4, 7, 10}},       {"UPE 100", {100, 55, 4.5, 7.5, 10}},
    {"UPE 120", {120, 60, 5, 8, 12}},     {"UPE 140", {140, 65, 5, 9, 12}},
    {"UPE 160", {160, 70, 5.5, 9.5, 12}}, {"UPE 180", {180, 75, 5.5, 10.5, 12}},
    {"UPE 200", {200, 80, 6, 11, 13}},    {"UPE 220", {220, 85, 6.5, 12, 13}},
    {"UPE 240", {240, 90, 7, 12.5, 15}},  {"UPE 270", {270, 95, 7.5, 13.5, 15}},
    {"UPE 300", {300, 100, 9.5, 15, 15}}, {"UPE 330", {330, 105, 11, 16, 18}},
    {"UPE 360", {360, 110, 12, 17, 18}},  {"UPE 400", {400, 115, 13.5, 18, 18}},
};
constexpr Row kChs[] = {
    {"CHS 48.3×3.2", {48.3, 3.2}},     {"CHS 48.3×4", {48.3, 4}},         {"CHS 60.3×3.2", {60.3, 3.2}},
    {"CHS 60.3×4", {60.3, 4}},         {"CHS 76.1×3.2", {76.1, 3.2}},     {"CHS 76.1×4", {76.1, 4}},
    {"CHS 88.9×3.2", {88.9, 3.2}},     {"CHS 88.9×4", {88.9, 4}},         {"CHS 88.9×5", {88.9, 5}},
    {"CHS 101.6×4", {101.6, 4}},       {"CHS 114.3×4", {114.3, 4}},       {"CHS 114.3×5", {114.3, 5}},
    {"CHS 139.7×5", {139.7, 5}},       {"CHS 139.7×6.3", {139.7, 6.3}},   {"CHS 168.3×6.3", {168.3, 6.3}},
    {"CHS 168.3×8", {168.3, 8}},       {"CHS 193.7×8", {193.7, 8}},       {"CHS 219.1×8", {219.1, 8}},
    {"CHS 219.1×10", {219.1, 10}},     {"CHS 244.5×10", {244.5, 10}},     {"CHS 273×10", {273, 10}},
    {"CHS 323.9×10", {323.9, 10}},     {"CHS 323.9×12.5", {323.9, 12.5}}, {"CHS 355.6×12.5", {355.6, 12.5}},
    {"CHS 406.4×12.5", {406.4, 12.5}}, {"CHS 406.4×16", {406.4, 16}},
};
constexpr Row kShs[] = {
    {"SHS 40×4", {40, 4}},         {"SHS 50×5", {50, 5}},         {"SHS 60×5", {60, 5}},
    {"SHS 70×5", {70, 5}},         {"SHS 80×5", {80, 5}},         {"SHS 80×6.3", {80, 6.3}},
    {"SHS 90×6.3", {90, 6.3}},     {"SHS 100×6.3", {100, 6.3}},   {"SHS 100×8", {100, 8}},
    {"SHS 120×8", {120, 8}},       {"SHS 140×8", {140, 8}},       {"SHS 150×8", {150, 8}},
    {"SHS 150×10", {150, 10}},     {"SHS 160×10", {160, 10}},     {"SHS 180×10", {180, 10}},
    {"SHS 200×10", {200, 10}},     {"SHS 200×12.5", {200, 12.5}}, {"SHS 250×12.5", {250, 12.5}},
    {"SHS 300×12.5", {300, 12.5}},
};
constexpr Row kRhs[] = {
    {"RHS 60×40×4", {60, 40, 4}},         {"RHS 80×40×4", {80, 40, 4}},
    {"RHS 100×50×5", {100, 50, 5}},       {"RHS 120×60×5", {120, 60, 5}},
    {"RHS 120×80×6.3", {120, 80, 6.3}},   {"RHS 140×80×6.3", {140, 80, 6.3}},
    {"RHS 150×100×6.3", {150, 100, 6.3}}, {"RHS 160×80×6.3", {160, 80, 6.3}},
    {"RHS 180×100×8", {180, 100, 8}},     {"RHS 200×100×8", {200, 100, 8}},
    {"RHS 200×120×8", {200, 120, 8}},     {"RHS 250×150×10", {250, 150, 10}},
    {"RHS 300×200×10", {300, 200, 10}},   {"RHS 400×200×12.5", {400, 200, 12.5}},
};
constexpr Row kEqualAngle[] = {
    {"L 40×40×4", {40, 40, 4, 6}},        {"L 50×50×5", {50, 50, 5, 7}},
    {"L 60×60×6", {60, 60, 6, 8}},        {"L 70×70×7", {70, 70, 7, 9}},
    {"L 80×80×8", {80, 80, 8, 10}},       {"L 90×90×9", {90, 90, 9, 11}},
    {"L 100×100×10", {100, 100, 10, 12}}, {"L 120×120×12", {120, 120, 12, 13}},
    {"L 150×150×15", {150, 150, 15, 16}}, {"L 200×200×20", {200, 200, 20, 18}},
};
constexpr Row kUnequalAngle[] = {
    {"L 60×40×6", {60, 40, 6, 6}},        {"L 80×40×6", {80, 40, 6, 7}},
    {"L 100×50×8", {100, 50, 8, 9}},      {"L 100×65×7", {100, 65, 7, 10}},
    {"L 120×80×10", {120, 80, 10, 11}},   {"L 150×100×10", {150, 100, 10, 12}},
    {"L 200×100×10", {200, 100, 10, 15}},
};

// Used for all IPN rows. It is the last value that dimensions() reports for a tapered I, so a
// shape whose slope differs by more than rounding finds no IPN entry.
constexpr double kIpnFlangeSlope = 0.14;

// To a tenth of a millimetre, half away from zero, in metres.
double metres(double mm) { return std::round(mm * 10.0) / 10000.0; }

// Places a row's columns in the member order of its shape type. SHS 40×4 uses its one side for
// both width and height, giving 0.04, 0.04, 0.004; RHS 60×40×4 becomes width 0.04, height 0.06,
// thickness 0.004.
SectionShape shape_of(ProfileFamily family, const Row& row) {
    // Rounding to whole tenths before dividing makes each value the double closest to its decimal
    // form: 3.8 becomes 38, then 0.0038. A table value with two decimals would lose the second,
    // 3.25 becoming 0.0033.
    const auto d = [&](std::size_t i) { return metres(row.mm[i]); };
    switch (family) {
        case ProfileFamily::Ipe:
        case ProfileFamily::Hea:
        case ProfileFamily::Heb: return shape::IProfile{d(0), d(1), d(2), d(3), d(4)};
        case ProfileFamily::Ipn: return shape::TaperedI{d(0), d(1), d(2), d(3), d(4), d(5), kIpnFlangeSlope};
        case ProfileFamily::Upe: return shape::Channel{d(0), d(1), d(2), d(3), d(4)};
        case ProfileFamily::Chs: return shape::HollowCircular{d(0), d(1)};
        case ProfileFamily::Shs: return shape::HollowRectangular{d(0), d(0), d(1)};
        case ProfileFamily::Rhs:
            return shape::HollowRectangular{d(1), d(0), d(2)};  // the name gives the height first
        case ProfileFamily::EqualAngle:
        case ProfileFamily::UnequalAngle: return shape::Angle{d(0), d(1), d(2), d(3)};
    }
    // Reached only for a family without a case. rows_of has no rows for such a family either, so a
    // new family needs a case in both functions to appear in the catalogue.
    return shape::Generic{};
}

std::span<const Row> rows_of(ProfileFamily family) {
    switch (family) {
        case ProfileFamily::Ipe: return kIpe;
        case ProfileFamily::Hea: return kHea;
        case ProfileFamily::Heb: return kHeb;
        case ProfileFamily::Ipn: return kIpn;
        case ProfileFamily::Upe: return kUpe;
        case ProfileFamily::Chs: return kChs;
        case ProfileFamily::Shs: return kShs;
        case ProfileFamily::Rhs: return kRhs;
        case ProfileFamily::EqualAngle: return kEqualAngle;
        case ProfileFamily::UnequalAngle: return kUnequalAngle;
    }
    return {};
}

// The entries of every family with their normalised names, built once and never changed.
struct Catalogue {
    // Both arrays are indexed by the family's enumerator value, so those values must run from 0 to
    // kProfileFamilies.size() - 1. Element k of a family's entries and element k of its search
    // names come from the same row, and catalogue() relies on that pairing.
    std::array<std::vector<CatalogEntry>, kProfileFamilies.size()> entries;
    std::array<std::vector<std::string>, kProfileFamilies.size()> search_names;

    Catalogue() {
        for (ProfileFamily family : kProfileFamilies) {
            const auto f = static_cast<std::size_t>(family);
            for (const Row& row : rows_of(family)) {
                entries[f].push_back(CatalogEntry{shape_of(family, row), row.name, family});
                search_names[f].push_back(sections::normalize_search_text(row.name));
            }
        }
    }
};

// Built on the first call; the language lets one thread build it while others wait. Since nothing
// changes it afterwards, pointers from find_entry and spans from entries() stay valid until static
// objects are destroyed at exit.
const Catalogue& the_catalogue() {
    static const Catalogue catalogue;
    return catalogue;
}

// The tolerance is relative to the larger value: at 0.3 m it is 3e-10 m, enough to absorb rounding
// from unit conversion but far below the 0.1 mm step of the tables. Two zeros match, zero matches
// nothing else, and NaN matches nothing.
bool same_dimension(double a, double b) {
    return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

std::string sig4(double value) { return units::format_significant(value, 4); }

// The factor is the length of one unit in metres: with 0.001, 0.0483 m gives 48.3.
std::string in_unit(double metres_value, const units::UnitLike& unit) {
    return sig4(metres_value / unit.factor());
}

std::string trimmed_label(const std::optional<std::string>& label) {
    return label ? catalog::trim_white_space(*label) : std::string();
}

}  // namespace

// The texts are picked by position through constants such as ShapeLabels::Rect, so their order
// must follow those constants; a swapped pair would still compile.
ShapeLabels ShapeLabels::english() {
    return ShapeLabels{{"Rect", "Round", "Generic", "taper", "Girder", "top", "bottom", "web", "Pipe",
                        "Built-up", "minor axis"}};
}

namespace sections {

units::UnitLike dimension_unit(LengthUnit unit) {
    return {DisplayUnit::factor(unit), DisplayUnit::label(unit)};
}

std::span<const CatalogEntry> entries(ProfileFamily family) {
    return the_catalogue().entries[static_cast<std::size_t>(family)];
}

// Without a family, all families are searched. Results are copies, grouped by family in
// kProfileFamilies order and in table order inside each, so nothing is ranked by how well it
// matches.
std::vector<CatalogEntry> catalogue(std::optional<ProfileFamily> family, std::string_view search) {
    std::vector<std::string> words = catalog::split_words(search);
    // Splitting has to come first, because normalising removes the white space that separates the
    // words. Afterwards each word has the form of the stored names: 100X50 becomes 100×50, which
    // occurs in rhs100×50×5.
    for (std::string& w : words) w = normalize_search_text(w);
    const Catalogue& all = the_catalogue();
    std::vector<CatalogEntry> out;
    for (ProfileFamily f : kProfileFamilies) {
        if (family && f != *family) continue;
        const auto i = static_cast<std::size_t>(f);
        for (std::size_t k = 0; k < all.entries[i].size(); ++k)
            if (catalog::contains_all(all.search_names[i][k], words)) out.push_back(all.entries[i][k]);
    }
    return out;
}

// RHS 60x40x4 becomes rhs60×40×4. Going byte by byte is enough for UTF-8, because the byte of an
// ASCII x never occurs inside a longer sequence.
std::string normalize_search_text(std::string_view text) {
    std::string kept;
    for (char c : catalog::remove_white_space(text)) {
        if (c == 'x' || c == 'X')
            kept += "\u00D7";
        else
            kept += c;
    }
    return catalog::lower_case(kept);
}

// Gives lengths in metres, except the flange slope of a tapered I, which is a ratio and comes
// last. Hollow rectangles put width before height here, unlike the RHS table.
std::vector<double> dimensions(const SectionShape& s) {
    return std::visit(
        [](const auto& v) -> std::vector<double> {
            using T = std::decay_t<decltype(v)>;
            // A shape type without a branch lands in the last one and reports no dimensions, so it
            // would never match a catalogue entry.
            if constexpr (std::is_same_v<T, shape::Rectangular>)
                return {v.width, v.height};
            else if constexpr (std::is_same_v<T, shape::Circular>)
                return {v.diameter};
            else if constexpr (std::is_same_v<T, shape::IProfile> || std::is_same_v<T, shape::Channel>)
                return {v.height, v.flange_width, v.web_thickness, v.flange_thickness, v.root_radius};
            else if constexpr (std::is_same_v<T, shape::TaperedI>)
                return {v.height,      v.flange_width, v.web_thickness, v.flange_thickness,
                        v.root_radius, v.toe_radius,   v.flange_slope};
            else if constexpr (std::is_same_v<T, shape::AsymmetricI>)
                return {v.height,
                        v.top_flange_width,
                        v.top_flange_thickness,
                        v.bottom_flange_width,
                        v.bottom_flange_thickness,
                        v.web_thickness};
            else if constexpr (std::is_same_v<T, shape::TSection>)
                return {v.height, v.flange_width, v.web_thickness, v.flange_thickness};
            else if constexpr (std::is_same_v<T, shape::Angle>)
                return {v.height, v.width, v.thickness, v.root_radius};
            else if constexpr (std::is_same_v<T, shape::HollowRectangular>)
                return {v.width, v.height, v.thickness};
            else if constexpr (std::is_same_v<T, shape::HollowCircular>)
                return {v.diameter, v.thickness};
            else
                return {};  // Generic, BuiltUp
        },
        s);
}

// Generic and built-up shapes have no dimensions to compare, so they match nothing, not even an
// identical copy of themselves.
bool matches(const SectionShape& a, const SectionShape& b) {
    if (a.index() != b.index()) return false;
    const std::vector<double> da = dimensions(a);
    const std::vector<double> db = dimensions(b);
    if (da.empty() || da.size() != db.size()) return false;
    for (std::size_t i = 0; i < da.size(); ++i)
        if (!same_dimension(da[i], db[i])) return false;
    return true;
}

// Scans family by family and returns the first match, or null. The pointer refers to the shared
// catalogue and must not be deleted.
const CatalogEntry* find_entry(const SectionShape& shape) {
    if (std::holds_alternative<shape::Generic>(shape) || std::holds_alternative<shape::BuiltUp>(shape))
        return nullptr;
    for (const auto& family : the_catalogue().entries)
        for (const CatalogEntry& entry : family)
            if (matches(entry.shape, shape)) return &entry;
    return nullptr;
}

std::string join_dimensions(const units::UnitLike& unit, std::span<const double> dimensions_m) {
    std::string out;
    for (std::size_t i = 0; i < dimensions_m.size(); ++i) {
        if (i) out += "\u00D7";
        out += in_unit(dimensions_m[i], unit);
    }
    return out;
}

// A catalogue name wins whatever the unit, so a matching shape reads IPE 300 in every unit. The
// fallback text leaves out radii and the flange slope, so different shapes can share one text and
// it can't serve as a key.
std::string designation(const SectionShape& s, const units::UnitLike& unit, const ShapeLabels& labels) {
    if (const CatalogEntry* entry = find_entry(s)) return std::string(entry->name);
    const std::string u(unit.label());
    const auto join = [&](std::initializer_list<double> dims) { return join_dimensions(unit, dims); };
    // Generic shapes ignore the unit and use cm² and cm⁴: an area of 0.005 m² is scaled by 1e4 to
    // 50. Hollow rectangles are called SHS only when width and height are exactly equal, otherwise
    // RHS with the height first. Built-up shapes take the last branch, which reads v.parts, so a
    // new shape type without that member fails to compile until it gets its own branch.
    return std::visit(
        [&](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            using L = ShapeLabels;
            if constexpr (std::is_same_v<T, shape::Rectangular>)
                return labels[L::Rect] + " " + join({v.width, v.height}) + " " + u;
            else if constexpr (std::is_same_v<T, shape::Circular>)
                return labels[L::Round] + " \u00D8" + in_unit(v.diameter, unit) + " " + u;
            else if constexpr (std::is_same_v<T, shape::Generic>)
                return labels[L::Generic] + " A " + sig4(v.area * 1e4) + " cm\u00B2, I " +
                       sig4(v.inertia * 1e8) + " cm\u2074";
            else if constexpr (std::is_same_v<T, shape::IProfile>)
                return "I " + join({v.height, v.flange_width, v.web_thickness, v.flange_thickness}) + " " + u;
            else if constexpr (std::is_same_v<T, shape::TaperedI>)
                return "I " + labels[L::Taper] + " " +
                       join({v.height, v.flange_width, v.web_thickness, v.flange_thickness}) + " " + u;
            else if constexpr (std::is_same_v<T, shape::Channel>)
                return "U " + join({v.height, v.flange_width, v.web_thickness, v.flange_thickness}) + " " + u;
            else if constexpr (std::is_same_v<T, shape::AsymmetricI>)
                return labels[L::Girder] + " " + in_unit(v.height, unit) + ", " + labels[L::Top] + " " +
                       join({v.top_flange_width, v.top_flange_thickness}) + ", " + labels[L::Bottom] + " " +
                       join({v.bottom_flange_width, v.bottom_flange_thickness}) + ", " + labels[L::Web] +
                       " " + in_unit(v.web_thickness, unit) + " " + u;
            else if constexpr (std::is_same_v<T, shape::TSection>)
                return "T " + join({v.height, v.flange_width, v.web_thickness, v.flange_thickness}) + " " + u;
            else if constexpr (std::is_same_v<T, shape::Angle>)
                return "L " + join({v.height, v.width, v.thickness}) + " " + u;
            else if constexpr (std::is_same_v<T, shape::HollowRectangular>)
                return v.width == v.height ? "SHS " + join({v.width, v.thickness}) + " " + u
                                           : "RHS " + join({v.height, v.width, v.thickness}) + " " + u;
            else if constexpr (std::is_same_v<T, shape::HollowCircular>)
                return labels[L::Pipe] + " \u00D8" + join({v.diameter, v.thickness}) + " " + u;
            else
                return built_up_designation(v.parts, unit, labels);
        },
        s);
}

// Merges neighbouring parts with equal names and keeps the order: IPE 200, IPE 200, UPE 100 gives
// 2× IPE 200 + UPE 100. Equal parts that aren't neighbours stay apart, so A, B, A gives A + B + A.
std::string built_up_designation(std::span<const SectionPart> parts, const units::UnitLike& unit,
                                 const ShapeLabels& labels) {
    if (parts.empty()) return labels[ShapeLabels::BuiltUp];
    struct Group {
        std::size_t count;
        std::string name;
    };
    std::vector<Group> groups;
    for (const SectionPart& part : parts) {
        // A part's own label takes precedence, even when its shape is in the catalogue. Grouping
        // compares names only, so two different shapes with the same label are counted together.
        std::string name = trimmed_label(part.label);
        if (name.empty()) name = designation(part.shape, unit, labels);
        // back() is undefined on an empty vector, so the emptiness test must come first. The name
        // is moved only after the comparison has used it.
        if (!groups.empty() && groups.back().name == name)
            ++groups.back().count;
        else
            groups.push_back({1, std::move(name)});
    }
    std::string out;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (i) out += " + ";
        if (groups[i].count > 1) out += std::to_string(groups[i].count) + "\u00D7 ";
        out += groups[i].name;
    }
    return out;
}

// The rotation belongs to the section, not the shape, so designation() can't show it. With the
// English labels a rotated IPE 300 reads IPE 300 (minor axis).
std::string summary(const Section& section, const units::UnitLike& unit, const ShapeLabels& labels) {
    std::string text = designation(section.shape, unit, labels);
    if (section.rotated_90) text += " (" + labels[ShapeLabels::MinorAxis] + ")";
    return text;
}

}  // namespace sections
}  // namespace qv
