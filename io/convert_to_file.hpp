#pragma once
// From a project to the records of a project file (format version 1). Every number JSON cannot
// hold (NaN, ±inf) is refused with the object and the file key it stands under, so a save never
// writes a file that cannot be read back.

#include "core/model/entities.hpp"
#include "io/errors.hpp"
#include "io/project.hpp"
#include "io/schema_v1/project_file.hpp"

#include <expected>
#include <optional>

namespace qv::io::schema_v1 {

// Metadata and units first (they cannot fail), then the ten collections in the order of the file,
// each in ascending id, then the analysis settings and the pinned results; the first non-finite
// number ends the conversion. The project is not changed.
std::expected<ProjectFileV1, ProjectFileError> project_to_file(const Project& project);

// NonFinite naming `owner` and the dimension's key; built-up parts check their shape, then
// offset_x and offset_y.
std::expected<ShapeV1, ProjectFileError> shape_to_file(const SectionShape& shape, EntityRef owner);

// Absent when nothing is released; otherwise the released components of each end in the order
// axial, shear, moment.
std::optional<EndReleasesV1> releases_to_file(const EndReleases& releases);

// Absent for the default settings (nothing checked then); NonFiniteAnalysisSetting for a
// non-finite tolerance.
std::expected<std::optional<AnalysisV1>, ProjectFileError> analysis_to_file(const AnalysisSettings& settings);

UnitsV1 units_to_file(const DisplayUnits& units);

}  // namespace qv::io::schema_v1
