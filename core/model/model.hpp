#pragma once
// The structural model: a revision counter, ten ordered collections keyed by id and the analysis
// settings. The collections change only through the edits below, which keep three promises:
// a stored object's key equals its id, a failed edit changes nothing (revision included), and
// every successful edit raises the revision by exactly 1.
//
// Adding and replacing check no references (validation reports broken ones); removing refuses
// to leave the references listed at each remove_* dangling and reports the first referrer.
// Copies are independent values. They share each collection's storage until one of them edits
// it, so a copy costs little and can be handed to another thread while the original is edited.

#include "core/model/entities.hpp"
#include "core/model/model_error.hpp"
#include "core/model/shared_map.hpp"

#include <cstdint>
#include <expected>
#include <map>
#include <optional>
#include <vector>

namespace qv {

struct EndPoints {
    Vec2 start;  // m
    Vec2 end;    // m
    friend bool operator==(const EndPoints&, const EndPoints&) = default;
};

struct BoundingBox {
    Vec2 min;  // m
    Vec2 max;  // m
    friend bool operator==(const BoundingBox&, const BoundingBox&) = default;
};

class Model {
public:
    template <class T>
    using Lookup = std::expected<const T*, ModelError>;  // never null on success
    using Edit = std::expected<void, ModelError>;

    // ----- State -------------------------------------------------------------------------------

    // Edit counter; 0 for a new model. Derived data records it and compares for equality.
    std::uint64_t revision() const { return revision_; }
    // For code that replaces a whole model (undo, redo) and must keep the counter moving.
    void set_revision(std::uint64_t revision) { revision_ = revision; }

    const AnalysisSettings& analysis() const { return analysis_; }
    // Replaces the settings whole and raises the revision by 1.
    void set_analysis(const AnalysisSettings& settings);

    // Collections, iterated in ascending id.
    const std::map<NodeId, Node>& nodes() const { return nodes_.get(); }
    const std::map<MemberId, Member>& members() const { return members_.get(); }
    const std::map<MaterialId, Material>& materials() const { return materials_.get(); }
    const std::map<SectionId, Section>& sections() const { return sections_.get(); }
    const std::map<MemberProfileId, MemberProfile>& member_profiles() const { return member_profiles_.get(); }
    // Keyed by the id of the node the support stands on.
    const std::map<NodeId, Support>& supports() const { return supports_.get(); }
    const std::map<LoadCaseId, LoadCase>& load_cases() const { return load_cases_.get(); }
    const std::map<NodalLoadId, NodalLoad>& nodal_loads() const { return nodal_loads_.get(); }
    const std::map<MemberLoadId, MemberLoad>& member_loads() const { return member_loads_.get(); }
    const std::map<LoadCombinationId, LoadCombination>& load_combinations() const {
        return load_combinations_.get();
    }

    // ----- Lookups: the stored object, or NotFound (id 0 is simply not found) ---------------------
    // The pointer stays valid until the next edit of the model.

    Lookup<Node> node_by_id(NodeId id) const;
    Lookup<Member> member_by_id(MemberId id) const;
    Lookup<Material> material_by_id(MaterialId id) const;
    Lookup<Section> section_by_id(SectionId id) const;
    Lookup<MemberProfile> member_profile_by_id(MemberProfileId id) const;
    Lookup<LoadCase> load_case_by_id(LoadCaseId id) const;
    Lookup<NodalLoad> nodal_load_by_id(NodalLoadId id) const;
    Lookup<MemberLoad> member_load_by_id(MemberLoadId id) const;
    Lookup<LoadCombination> load_combination_by_id(LoadCombinationId id) const;

    // ----- New ids: the largest id present plus 1 (saturating at 2^64 − 1), 1 when empty --------

    NodeId next_node_id() const;
    MemberId next_member_id() const;
    MaterialId next_material_id() const;
    SectionId next_section_id() const;
    MemberProfileId next_member_profile_id() const;
    LoadCaseId next_load_case_id() const;
    NodalLoadId next_nodal_load_id() const;
    MemberLoadId next_member_load_id() const;
    LoadCombinationId next_load_combination_id() const;

    // ----- Add: stores the object under its id. Id 0: InvalidId; id taken: AlreadyExists ---------

    Edit add_node(Node node);
    Edit add_member(Member member);
    Edit add_material(Material material);
    Edit add_section(Section section);
    Edit add_member_profile(MemberProfile profile);
    Edit add_load_case(LoadCase load_case);
    Edit add_nodal_load(NodalLoad load);
    Edit add_member_load(MemberLoad load);
    Edit add_load_combination(LoadCombination combination);

    // ----- Replace: swaps in the object with the same id and returns the previous one; NotFound
    // when no object has that id.

    std::expected<Node, ModelError> replace_node(Node node);
    std::expected<Member, ModelError> replace_member(Member member);
    std::expected<Material, ModelError> replace_material(Material material);
    std::expected<Section, ModelError> replace_section(Section section);
    // Also gives every member assigned from the profile the profile's section and material (their
    // theory stays); one revision step for the whole operation.
    std::expected<MemberProfile, ModelError> replace_member_profile(MemberProfile profile);
    std::expected<LoadCase, ModelError> replace_load_case(LoadCase load_case);
    std::expected<NodalLoad, ModelError> replace_nodal_load(NodalLoad load);
    std::expected<MemberLoad, ModelError> replace_member_load(MemberLoad load);
    std::expected<LoadCombination, ModelError> replace_load_combination(LoadCombination combination);

    // ----- Remove: takes the object out and returns it; NotFound when absent. The in-use checks
    // run in the order listed, referrers in ascending id; the first one gives InUse.

    // Refused while used by: a member (start or end), the support at the node, a nodal load, a
    // load case prescribing a support displacement at the node.
    std::expected<Node, ModelError> remove_node(NodeId id);
    // Refused while used by a member load.
    std::expected<Member, ModelError> remove_member(MemberId id);
    // Refused while used by a member, a member profile, a built-up section part.
    std::expected<Material, ModelError> remove_material(MaterialId id);
    // Refused while used by a member, a member profile.
    std::expected<Section, ModelError> remove_section(SectionId id);
    // Refused while used by a member.
    std::expected<MemberProfile, ModelError> remove_member_profile(MemberProfileId id);
    // Refused while used by a nodal load, a member load, a combination term (any factor).
    std::expected<LoadCase, ModelError> remove_load_case(LoadCaseId id);
    std::expected<NodalLoad, ModelError> remove_nodal_load(NodalLoadId id);
    std::expected<MemberLoad, ModelError> remove_member_load(MemberLoadId id);
    std::expected<LoadCombination, ModelError> remove_load_combination(LoadCombinationId id);

    // ----- Supports, stored under their node's id ------------------------------------------------

    std::optional<Support> support_at(NodeId node) const;
    // Stores the support (the node need not exist), returns the one it replaced; raises the
    // revision on every call.
    std::optional<Support> set_support(NodeId node, const Support& support);
    // NotFound (support at node) when none is stored. Support displacements at the node stay.
    std::expected<Support, ModelError> remove_support(NodeId node);

    // ----- Geometry and stiffness queries (member_geometry.hpp) ----------------------------------
    // Lookup errors come in this order: member, start node, end node.

    // hypot of the node differences; 0 for coincident nodes; DegenerateMember when not finite.
    std::expected<double, ModelError> member_length(MemberId id) const;
    // Unit vector (cos, sin) from start to end; DegenerateMember unless the length is positive
    // and finite.
    std::expected<Vec2, ModelError> member_direction(MemberId id) const;
    std::expected<EndPoints, ModelError> member_end_points(MemberId id) const;
    // Members starting or ending at the node, ascending, each once; empty for an unknown node.
    std::vector<MemberId> members_at_node(NodeId node) const;
    // Over all nodes; nothing without nodes or when any coordinate is not finite.
    std::optional<BoundingBox> bounding_box() const;
    // A truss member, or a frame member released exactly in both end moments whose section
    // exists and has a bending inertia of exactly 0.
    bool is_axial_bar(const Member& member) const;
    // EA, EI, GA_s, mass per length and thermal data from the member's material and section;
    // the error names the missing material, section or built-up part material.
    std::expected<SectionStiffness, EntityRef> member_stiffness(const Member& member) const;

    // The node's display name, or "N{id}" for an unknown node.
    std::string node_display_name(NodeId id) const;
    // The member's display name, or "M{id}" for an unknown member.
    std::string member_display_name(MemberId id) const;

    friend bool operator==(const Model&, const Model&) = default;

private:
    std::uint64_t revision_ = 0;
    SharedMap<NodeId, Node> nodes_;
    SharedMap<MemberId, Member> members_;
    SharedMap<MaterialId, Material> materials_;
    SharedMap<SectionId, Section> sections_;
    SharedMap<MemberProfileId, MemberProfile> member_profiles_;
    SharedMap<NodeId, Support> supports_;
    SharedMap<LoadCaseId, LoadCase> load_cases_;
    SharedMap<NodalLoadId, NodalLoad> nodal_loads_;
    SharedMap<MemberLoadId, MemberLoad> member_loads_;
    SharedMap<LoadCombinationId, LoadCombination> load_combinations_;
    AnalysisSettings analysis_;
};

}  // namespace qv
