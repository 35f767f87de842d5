#include "fem/static_problem.hpp"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <map>
#include <mutex>
#include <utility>
#include <variant>

#include "core/assert.hpp"
#include "core/model/model.hpp"
#include "core/model/section_properties.hpp"
#include "fem/assembly/global.hpp"
#include "fem/node_table.hpp"
#include "fem/solvers/sparse.hpp"

namespace qv {

struct StaticProblem::FactorizationCell {
    std::once_flag once;
    std::variant<std::monostate, std::unique_ptr<Factorization>, FemError> value;
};

StaticProblem::StaticProblem() = default;
StaticProblem::StaticProblem(StaticProblem&&) noexcept = default;
StaticProblem& StaticProblem::operator=(StaticProblem&&) noexcept = default;
StaticProblem::~StaticProblem() = default;

namespace static_problem {
namespace {

constexpr double kMinimumLength = 1e-9;  // m

bool positive(double v) { return std::isfinite(v) && v > 0.0; }

FemError element_error(MemberId member, ElementError error) {
    return FemError::Element{member, std::move(error)};
}

using Stiffness = std::expected<SectionStiffness, EntityRef>;

// The element of the member with the stiffness the model gives its material and section.
// stiffness_of() hands out the member's Stiffness.
template <class Nodes, class StiffnessOf>
std::expected<ElementData, FemError> element_with(const Model& model, const Nodes& nodes,
                                                  const Member& member, StiffnessOf&& stiffness_of) {
    const MemberId id = member.id;
    const Node* start = nodes.find(member.start_node);
    if (start == nullptr)
        return std::unexpected(FemError::MemberReferenceMissing{id, EntityRef::of(member.start_node)});
    const Node* end = nodes.find(member.end_node);
    if (end == nullptr)
        return std::unexpected(FemError::MemberReferenceMissing{id, EntityRef::of(member.end_node)});
    const Stiffness& stiffness = stiffness_of();
    if (!stiffness) return std::unexpected(FemError::MemberReferenceMissing{id, stiffness.error()});

    const Node& a = *start;
    const Node& b = *end;
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y))
        return std::unexpected(element_error(id, ElementError::NonFiniteCoordinate{}));
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    if (!std::isfinite(length))
        return std::unexpected(element_error(id, ElementError::NonFiniteCoordinate{}));
    if (length <= kMinimumLength) return std::unexpected(element_error(id, ElementError::TooShort{length}));
    const double c = dx / length, s = dy / length;

    const double ea = stiffness->axial_stiffness;
    const double ei = stiffness->bending_stiffness;
    const DofRef sx{member.start_node, Dof::Ux}, sy{member.start_node, Dof::Uy},
        sr{member.start_node, Dof::Rz};
    const DofRef ex{member.end_node, Dof::Ux}, ey{member.end_node, Dof::Uy}, er{member.end_node, Dof::Rz};

    if (model.is_axial_bar(member)) {
        if (!positive(ea)) return std::unexpected(element_error(id, ElementError::InvalidProperty{"EA", ea}));
        return ElementData::Truss{
            {sx, sy, ex, ey},
            id,
            TrussElement{.length = length, .cos = c, .sin = s, .ea = ea, .axial_force = 0.0}};
    }
    if (!positive(ea)) return std::unexpected(element_error(id, ElementError::InvalidProperty{"EA", ea}));
    if (!positive(ei)) return std::unexpected(element_error(id, ElementError::InvalidProperty{"EI", ei}));
    FrameElement e;
    e.length = length;
    e.cos = c;
    e.sin = s;
    e.ea = ea;
    e.ei = ei;
    if (member.theory == BeamTheory::Timoshenko) {
        const double ga = stiffness->shear_stiffness.value_or(std::nan(""));
        if (!positive(ga))
            return std::unexpected(element_error(id, ElementError::InvalidProperty{"GA_s", ga}));
        e.shear_flexibility = ei / ga;
    }
    if (member.releases.any()) {
        auto released = e.with_releases(member.releases);
        if (!released) return std::unexpected(element_error(id, released.error()));
        e = *released;
    }
    return ElementData::Frame{{sx, sy, sr, ex, ey, er}, id, e};
}

// Model::member_stiffness depends on the material and the section only; members share few of
// those pairs, so each pair is computed once per build.
class StiffnessCache {
public:
    explicit StiffnessCache(const Model& model) : model_(model) {}

    const Stiffness& of(const Member& member) {
        const Key key{member.material_id.value, member.section_id.value};
        if (last_ != nullptr && last_key_ == key) return *last_;
        auto it = cache_.find(key);
        if (it == cache_.end()) it = cache_.emplace(key, model_.member_stiffness(member)).first;
        last_key_ = key;
        last_ = &it->second;
        return *last_;
    }

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    const Model& model_;
    std::map<Key, Stiffness> cache_;
    Key last_key_{};
    const Stiffness* last_ = nullptr;
};

}  // namespace

std::expected<std::vector<ElementData>, FemError> build_elements(const Model& model) {
    std::vector<ElementData> elements;
    elements.reserve(model.members().size());
    StiffnessCache stiffness(model);
    const NodeTable nodes(model);
    for (const auto& [id, member] : model.members()) {
        auto e =
            element_with(model, nodes, member, [&]() -> const Stiffness& { return stiffness.of(member); });
        if (!e) return std::unexpected(e.error());
        elements.push_back(std::move(*e));
    }
    return elements;
}

}  // namespace static_problem

std::expected<StaticProblem, FemError> StaticProblem::build(const Model& model) {
    StaticProblem p;
    auto elements = static_problem::build_elements(model);
    if (!elements) return std::unexpected(elements.error());
    p.elements_ = std::move(*elements);
    p.dof_map_ = DofMap::build(p.elements_);
    p.partition_ = DofPartition::build(model, p.dof_map_);
    auto blocks = BlockPartition::build(p.elements_, p.dof_map_, p.partition_);
    if (!blocks) return std::unexpected(blocks.error());
    p.blocks_ = std::make_unique<BlockPartition>(std::move(*blocks));
    p.solver_ = std::make_unique<SparseCholeskySolver>();
    p.revision_ = model.revision();
    p.cached_factorization_ = std::make_unique<FactorizationCell>();
    return p;
}

std::expected<const Factorization*, FemError> StaticProblem::factorization() const {
    FactorizationCell& cell = *cached_factorization_;
    std::call_once(cell.once, [&] {
        auto f = solver_->factorize_referencing(blocks_->k_ff);
        if (f)
            cell.value = std::move(*f);
        else
            cell.value = FemError::from_solver_error(f.error(), dof_map_.dofs, partition_.free);
    });
    if (const auto* error = std::get_if<FemError>(&cell.value)) return std::unexpected(*error);
    return std::get<std::unique_ptr<Factorization>>(cell.value).get();
}

std::expected<void, FemError> StaticProblem::factorize_lean(const Model& model) {
    if (model.revision() != revision_)
        return std::unexpected(FemError::ModelChanged{revision_, model.revision()});
    if (cached_factorization_->value.index() != 0) return ensure_factorized();
    std::vector<ElementData>().swap(elements_);
    dof_map_.index.clear();
    const auto factorized = ensure_factorized();
    for (std::size_t i = 0; i < dof_map_.dofs.size(); ++i)
        dof_map_.index.emplace_hint(dof_map_.index.end(), dof_map_.dofs[i], i);
    // The same model revision gives the same elements as build did.
    auto elements = static_problem::build_elements(model);
    QV_ASSERT(elements.has_value(), "the elements of the model the problem was built from");
    elements_ = std::move(*elements);
    return factorized;
}

void StaticProblem::release_factorization() { cached_factorization_ = std::make_unique<FactorizationCell>(); }

std::expected<void, FemError> StaticProblem::ensure_factorized() const {
    if (auto f = factorization(); !f) return std::unexpected(f.error());
    return {};
}

std::expected<CaseSolution, FemError> StaticProblem::solve_load_case(const Model& model,
                                                                     LoadCaseId load_case) const {
    auto solved = solve_free(model, load_case);
    if (!solved) return std::unexpected(solved.error());
    return recover(std::move(*solved));
}

std::expected<StaticProblem::FreeSolution, FemError> StaticProblem::solve_free(const Model& model,
                                                                               LoadCaseId load_case) const {
    if (model.revision() != revision_)
        return std::unexpected(FemError::ModelChanged{revision_, model.revision()});
    // The factor first, so that the load vectors do not add to the peak of its build; its failure
    // still counts only after those of the loads.
    const auto factor = factorization();
    auto loads = global::load_vector(model, load_case, elements_, dof_map_);
    if (!loads) return std::unexpected(loads.error());
    auto u_c = partition_.prescribed_displacements(model, load_case, dof_map_);
    if (!u_c) return std::unexpected(u_c.error());
    auto split = partition_.split_load_vector(std::move(loads->f), std::move(*u_c));
    if (!split) return std::unexpected(split.error());
    const auto rhs = BlockPartition::effective_free_load(*blocks_, split->f_free, split->u_constrained);
    if (!rhs) return std::unexpected(rhs.error());
    if (!factor) return std::unexpected(factor.error());
    auto u_f = (*factor)->solve(*rhs);
    if (!u_f)
        return std::unexpected(FemError::from_solver_error(u_f.error(), dof_map_.dofs, partition_.free));
    return FreeSolution{std::move(loads->element_loads), std::move(*split), std::move(*u_f)};
}

std::expected<CaseSolution, FemError> StaticProblem::recover(FreeSolution solution) const {
    return recovery::recover(dof_map_, elements_, std::move(solution.element_loads), partition_, *blocks_,
                             solution.split, solution.u_free);
}

}  // namespace qv
