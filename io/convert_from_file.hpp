#pragma once
// From the records of a project file (format version 1, already type-checked by the reader) to a
// project. The model is filled only through its add operations, so a loaded file obeys the same
// id rules as an edit (no id 0, no id twice in one collection). References between objects are
// not checked here: model validation reports them after loading.

#include "core/model/entities.hpp"
#include "io/errors.hpp"
#include "io/project.hpp"
#include "io/schema_v1/project_file.hpp"

#include <expected>
#include <map>
#include <optional>
#include <vector>

namespace qv::io::schema_v1 {

// Materials, sections, member profiles, nodes, members, supports, load cases, nodal loads,
// member loads and combinations in that order, each in file order; then the analysis settings,
// the display units, the metadata and the pinned results. The first failure ends the
// conversion. The revision of the model is the number of objects, plus 1 when the analysis
// settings are not the defaults.
std::expected<Project, ProjectFileError> project_from_file(ProjectFileV1 file);

// project_from_file with nodes, members, nodal loads and member loads converted one by one as the
// reader hands them over (each list is independent of the others): finish() gives the outcome
// project_from_file gives for the whole document, the first failure in its order included.
class ProjectBuilder final : public RecordSink {
public:
    void node(NodeV1&& node) override;
    void member(MemberV1&& member) override;
    void nodal_load(NodalLoadV1&& load) override;
    void member_load(MemberLoadV1&& load) override;
    // The rest of the document; its four long lists must be empty or not yet handed over.
    std::expected<Project, ProjectFileError> finish(ProjectFileV1 rest) &&;

private:
    Project project_;
    // The first failure of each handed-over list; later records of that list are not converted.
    std::optional<ProjectFileError> node_error_;
    std::optional<ProjectFileError> member_error_;
    std::optional<ProjectFileError> nodal_load_error_;
    std::optional<ProjectFileError> member_load_error_;
};

// A shape; a built-up shape converts its parts (InvalidSectionPart for a nested or generic part).
std::expected<SectionShape, ProjectFileError> shape_from_file(SectionId section, ShapeV1 shape);
std::expected<std::vector<SectionPart>, ProjectFileError> parts_from_file(SectionId section,
                                                                          std::vector<SectionPartV1> parts);

// Absent: nothing released. A component is released at an end when its tag occurs in that end's
// list (order and repeats do not matter).
EndReleases releases_from_file(const std::optional<EndReleasesV1>& releases);

// DuplicateSupportDisplacement for a node listed twice in the load case.
std::expected<std::map<NodeId, SupportDisplacement>, ProjectFileError> support_displacements_from_file(
    LoadCaseId load_case, const std::vector<SupportDisplacementV1>& displacements);

// UnknownUnit for the first symbol, in key order, outside its kind; absent area and inertia give
// cm² and cm⁴.
std::expected<DisplayUnits, ProjectFileError> units_from_file(const UnitsV1& units);

}  // namespace qv::io::schema_v1
