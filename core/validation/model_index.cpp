/*
 * Builds the lookup tables of one validation run. The index takes the vectors of `ScratchTables`
 * when it is constructed, fills them from the model and moves them back in its destructor, so that
 * a later run with the same `Scratch` can reuse their capacity. Member ends and lengths are worked
 * out at once, section properties on first request.
 */
#include "core/validation/model_index.hpp"

#include <cmath>

#include "core/model/section_properties.hpp"

namespace qv::validation {

namespace detail {

ModelIndex::ModelIndex(const Model& model, ScratchTables& scratch)
    : model(model),
      scratch(scratch),
      nodes(model.nodes(), std::move(scratch.nodes)),
      members(model.members(), std::move(scratch.members)),
      materials(model.materials(), {}),
      sections(model.sections(), {}),
      member_profiles(model.member_profiles(), {}),
      load_cases(model.load_cases(), {}),
      ends_(std::move(scratch.ends)),
      lengths_(std::move(scratch.lengths)),
      section_facts_(sections.slots()) {
    // Empty slots and members with a missing end node keep kNone and NaN, by which passes that
    // walk every slot recognise them.
    ends_.assign(members.slots(), MemberEnds{});
    lengths_.assign(members.slots(), std::numeric_limits<double>::quiet_NaN());
    members.for_each([&](std::uint32_t slot, const Member& m) {
        const std::uint32_t a = nodes.find(m.start_node);
        const std::uint32_t b = nodes.find(m.end_node);
        ends_[slot] = {a, b};
        if (a == kNone || b == kNone) return;
        const Node& s = *nodes.at(a);
        const Node& e = *nodes.at(b);
        // Non-finite coordinates never give a finite hypotenuse, so for them NaN loses nothing.
        if (std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(e.x) && std::isfinite(e.y)) {
            lengths_[slot] = std::hypot(e.x - s.x, e.y - s.y);
        }
    });
}

ModelIndex::~ModelIndex() {
    scratch.nodes = std::move(nodes).release();
    scratch.members = std::move(members).release();
    scratch.ends = std::move(ends_);
    scratch.lengths = std::move(lengths_);
}

// The slot must hold a section. The cache gets its size once, in the constructor, so returned
// references stay valid as long as the index.
const SectionFacts& ModelIndex::section_facts(std::uint32_t section_slot) const {
    std::optional<SectionFacts>& facts = section_facts_[section_slot];
    if (!facts) {
        const Section& s = *sections.at(section_slot);
        const SectionProperties props = shape::properties(s.shape);
        const std::size_t axis = s.rotated_90 ? 1 : 0;
        facts = SectionFacts{props.area, props.inertia[axis], props.shear_area[axis]};
    }
    return *facts;
}

// A member pinned at both ends counts only when its section's inertia is exactly 0.0; a missing
// section gives false.
bool ModelIndex::is_axial_bar(const Member& member) const {
    if (member.member_type == MemberType::Truss2d) return true;
    if (!member.releases.is_pinned_pinned()) return false;
    const std::uint32_t section = sections.find(member.section_id);
    return section != kNone && section_facts(section).bending_inertia == 0.0;
}

}  // namespace detail

Scratch::Scratch() = default;
Scratch::~Scratch() = default;
// A copy takes no tables from its source, as they hold only working storage; `tables()` makes new
// ones on demand.
Scratch::Scratch(const Scratch&) {}
Scratch& Scratch::operator=(const Scratch&) { return *this; }
Scratch::Scratch(Scratch&&) noexcept = default;
Scratch& Scratch::operator=(Scratch&&) noexcept = default;

detail::ScratchTables& Scratch::tables() {
    if (!tables_) tables_ = std::make_unique<detail::ScratchTables>();
    return *tables_;
}

}  // namespace qv::validation
