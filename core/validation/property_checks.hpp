#pragma once
// Whether a single material, section shape or set of built-up parts is physically usable.
// Problems are lower-case English phrases without a final full stop, written to follow "has"
// (the model validation wraps them as "Section 3 has {phrase}."). Numbers in phrases use the
// plain form. `Material::validate`, `Section::validate` and `Section::check_rotatable` are
// defined alongside these checks.

#include <optional>
#include <span>
#include <string>

#include "core/model/entities.hpp"

namespace qv {
namespace shape {

// Nothing when the shape's dimensions are usable, else the problem phrase. A Generic shape is
// always accepted here (its numbers are checked by `Section::validate`); a BuiltUp shape is
// checked by `sections::check_parts`.
std::optional<std::string> check_dimensions(const SectionShape& shape);

}  // namespace shape

namespace sections {

// The first problem of the parts of a built-up shape, examined in order (offsets before shape),
// or nothing. Parts are named "part {n}" or "part {n} ({label})", numbered from 1.
std::optional<std::string> check_parts(std::span<const SectionPart> parts);

}  // namespace sections
}  // namespace qv
