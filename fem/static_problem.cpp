/*
 * Turns one model revision into elements, a dof map, a partition and stiffness blocks, then solves
 * load cases over a factorisation computed once and shared. Both builders start from
 * without_blocks; build_in_order also asks for an elimination order and keeps it in
 * ascending_position_, and a non-empty ascending_position_ switches factorization and error
 * reporting to that mode. A load case runs through case_loads, solve_free and recover, which pass
 * a FreeSolution along. The factor refers to K_ff inside blocks_, so the blocks have to outlive
 * it, while the elements may be absent only between case_loads and recover.
 */
#include "fem/static_problem.hpp"

#include "core/overloaded.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <map>
#include <mutex>
#include <utility>
#include <variant>
#include <vector>

#include "core/assert.hpp"
#include "core/model/model.hpp"
#include "core/model/section_properties.hpp"
#include "fem/assembly/global.hpp"
#include "fem/node_table.hpp"
#include "fem/solvers/sparse.hpp"
#include "fem/solvers/sparse_factor.hpp"

namespace qv {

// Lives on the heap because a once_flag can be neither moved nor reset: moving the problem moves
// the pointer, and starting over means a new cell. The monostate is seen only until the first
// call_once has finished; after that the value is a factor or an error.
struct StaticProblem::FactorizationCell {
    std::once_flag once;
    std::variant<std::monostate, std::unique_ptr<Factorization>, FemError> value;
};

// The special members are defined here because the header only declares the types behind the
// unique_ptr members, and destroying those needs the complete types. A moved-from problem has null
// pointers, so it may only be assigned to or destroyed.
StaticProblem::StaticProblem() = default;
StaticProblem::StaticProblem(StaticProblem&&) noexcept = default;
StaticProblem& StaticProblem::operator=(StaticProblem&&) noexcept = default;
StaticProblem::~StaticProblem() = default;

namespace static_problem {
namespace {

constexpr double kMinimumLength = 1e-9;  // m

// The finiteness test is there for infinity, which would pass v > 0; NaN fails either way.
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
    // Asked for only after both nodes are found, so a member lacking a node and a material reports
    // the node. The result is bound by reference, so the callable has to return something that
    // outlives this call, as the cache entry does.
    const Stiffness& stiffness = stiffness_of();
    if (!stiffness) return std::unexpected(FemError::MemberReferenceMissing{id, stiffness.error()});

    const Node& a = *start;
    const Node& b = *end;
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y))
        return std::unexpected(element_error(id, ElementError::NonFiniteCoordinate{}));
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    // Finite coordinates can still give an infinite difference: from x = -1e308 to x = 1e308, dx
    // overflows. Such a member is reported like one with a non-finite coordinate.
    if (!std::isfinite(length))
        return std::unexpected(element_error(id, ElementError::NonFiniteCoordinate{}));
    // Checked before the division below, so coincident nodes never give NaN cosines. A length of
    // exactly kMinimumLength is rejected too.
    if (length <= kMinimumLength) return std::unexpected(element_error(id, ElementError::TooShort{length}));
    // Direction cosines from start to end: a member from (0, 0) to (3, 4) has length 5, c = 0.6
    // and s = 0.8. Swapping the nodes flips both signs.
    const double c = dx / length, s = dy / length;

    const double ea = stiffness->axial_stiffness;
    const double ei = stiffness->bending_stiffness;
    const DofRef sx{member.start_node, Dof::Ux}, sy{member.start_node, Dof::Uy},
        sr{member.start_node, Dof::Rz};
    const DofRef ex{member.end_node, Dof::Ux}, ey{member.end_node, Dof::Uy}, er{member.end_node, Dof::Rz};

    // A bar takes only the four translations, so it adds no rotation to the dof map. It returns
    // before EI, the beam theory and the releases are looked at, so a bad EI does not stop it.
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
        // A section without a shear stiffness becomes NaN here, so that positive() rejects it and
        // a missing value is reported as the same GA_s error as a bad one.
        const double ga = stiffness->shear_stiffness.value_or(std::nan(""));
        if (!positive(ga))
            return std::unexpected(element_error(id, ElementError::InvalidProperty{"GA_s", ga}));
        // A length squared: EI = 2e4 and GA = 1e5 give 0.2. Members of another theory keep the
        // default of FrameElement.
        e.shear_flexibility = ei / ga;
    }
    // Done last, so that the released element is derived from one whose stiffnesses and shear
    // flexibility are already set.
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
        // The null test is needed because the initial last_key_ of {0, 0} could equal a real key
        // before anything is cached. Consecutive members with the same pair skip the map lookup.
        if (last_ != nullptr && last_key_ == key) return *last_;
        auto it = cache_.find(key);
        // Looked up first, since emplace would evaluate member_stiffness even for a key already
        // present. A missing material or section is cached as an error in the same way as a value.
        if (it == cache_.end()) it = cache_.emplace(key, model_.member_stiffness(member)).first;
        last_key_ = key;
        // std::map does not move its entries on insertion, so this pointer and the references
        // handed out earlier stay valid as the cache grows. A container that relocates its values
        // would break both.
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

// Shared by the public build_elements and by StaticProblem, whose vector has its own allocator
// type; the allocator argument decides where the element storage comes from. The storage is
// reserved once for all members, so it is not reallocated while filling. On the first error the
// partial list is dropped.
template <class Elements>
std::expected<Elements, FemError> build_elements_as(const Model& model,
                                                    typename Elements::allocator_type allocator = {}) {
    Elements elements(allocator);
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

}  // namespace

std::expected<std::vector<ElementData>, FemError> build_elements(const Model& model) {
    return build_elements_as<std::vector<ElementData>>(model);
}

}  // namespace static_problem

// The order is fixed by the data: the dof map is numbered from the elements, and the partition
// needs the map. blocks_ is still null on return, so a builder has to fill it before blocks() or
// factorization() is used.
std::expected<StaticProblem, FemError> StaticProblem::without_blocks(const Model& model) {
    StaticProblem p;
    auto elements = static_problem::build_elements_as<Elements>(model);
    if (!elements) return std::unexpected(elements.error());
    p.elements_ = std::move(*elements);
    p.dof_map_ = DofMap::build(p.elements_);
    p.partition_ = DofPartition::build(model, p.dof_map_);
    p.solver_ = std::make_unique<SparseCholeskySolver>();
    p.revision_ = model.revision();
    p.cached_factorization_ = std::make_unique<FactorizationCell>();
    return p;
}

std::expected<void, FemError> StaticProblem::build_blocks() {
    auto blocks = BlockPartition::build(elements_, dof_map_, partition_);
    if (!blocks) return std::unexpected(blocks.error());
    blocks_ = std::make_unique<BlockPartition>(std::move(*blocks));
    return {};
}

std::expected<StaticProblem, FemError> StaticProblem::build(const Model& model) {
    auto p = without_blocks(model);
    if (!p) return p;
    if (auto built = p->build_blocks(); !built) return std::unexpected(built.error());
    return p;
}

std::expected<StaticProblem, FemError> StaticProblem::build_in_order(const Model& model) {
    // The assembly's tables and the ordering's work arrays, freed in turn, serve the next ones;
    // all are gone before the factorisation, the peak of the process.
    const memory::ReuseFreedBlocks reuse;
    auto built = without_blocks(model);
    if (!built) return built;
    StaticProblem& p = *built;
    // Declared outside the callback because it is needed twice: its permutation answers
    // build_in_order, and the analysis itself is kept for the first factorisation.
    std::optional<CholeskyFactor> analysis;
    const auto ordering =
        [&](const BlockPartition::Pattern& pattern) -> std::optional<std::vector<std::size_t>> {
        // p.partition_ is still ascending here, so the indices in the permutation are positions in
        // the ascending free list. The reordering is done on the separate copy, ordered.
        analysis = CholeskyFactor::analyse_pattern(p.partition_.free.size(), pattern.col_starts, pattern.rows,
                                                   p.solver_->kernel);
        if (!analysis) return std::nullopt;
        const std::span<const std::int64_t> order = analysis->permutation();
        return std::vector<std::size_t>(order.begin(), order.end());
    };
    // Any failure of the direct assembly is left to build, which reports it.
    DofPartition ordered = p.partition_;
    // Both an error and an empty result skip this branch. p.partition_ is then still ascending and
    // ascending_position_ empty, so the fallback below yields an ordinary problem.
    if (auto blocks = BlockPartition::build_in_order(p.elements_, p.dof_map_, ordered, ordering);
        blocks && *blocks) {
        const std::span<const std::int64_t> order = analysis->permutation();
        p.partition_ = std::move(ordered);
        // Entry k is the ascending position of the dof eliminated k-th. With ascending dofs {4, 7,
        // 9} and order {2, 0, 1}, the reordered free list is {9, 4, 7}.
        p.ascending_position_.assign(order.begin(), order.end());
        p.blocks_ = std::make_unique<BlockPartition>(std::move(**blocks));
        p.analysis_ = std::make_unique<CholeskyFactor>(std::move(*analysis));
    }
    if (!p.blocks_)
        if (auto blocks = p.build_blocks(); !blocks) return std::unexpected(blocks.error());
    return built;
}

std::vector<std::size_t> StaticProblem::ascending_free() const {
    if (ascending_position_.empty()) return partition_.free;
    std::vector<std::size_t> free(ascending_position_.size());
    // Scatters the reordered list back: with {9, 4, 7} and positions {2, 0, 1}, 9 goes to slot 2,
    // 4 to slot 0 and 7 to slot 1, giving {4, 7, 9}.
    for (std::size_t k = 0; k < free.size(); ++k) free[ascending_position_[k]] = partition_.free[k];
    return free;
}

// Rewrites only the positions an error carries; other kinds pass unchanged, as does an index
// beyond the list. The result must be paired with ascending_free(), not with partition_.free, or
// the wrong dofs would be named.
SolverError StaticProblem::in_ascending_order(SolverError error) const {
    if (ascending_position_.empty()) return error;
    const auto at = [&](std::size_t i) {
        return i < ascending_position_.size() ? ascending_position_[i] : i;
    };
    using S = SolverError;
    std::visit(Overloaded{
                   [&](S::NonFiniteStiffness& e) {
                       e = {at(e.row), at(e.col)};
                   },
                   [&](S::NotSymmetric& e) {
                       // Mapping can swap the order of a pair, so it is sorted again: with
                       // positions {2, 0, 1}, row 0 and column 1 map to 2 and 0 and are reported
                       // as (0, 2).
                       e = {std::min(at(e.row), at(e.col)), std::max(at(e.row), at(e.col))};
                   },
                   [&](S::NonFiniteRhs& e) { e.index = at(e.index); },
                   [&](S::NonFiniteSolution& e) { e.index = at(e.index); },
                   [&](S::Singular& e) {
                       for (std::size_t& i : e.diagnosis.dofs) i = at(i);
                       std::sort(e.diagnosis.dofs.begin(), e.diagnosis.dofs.end());
                   },
                   [](auto&) {},
               },
               error.detail);
    return error;
}

FemError StaticProblem::ascending_failure(const SolverError& in_order) const {
    // K_ff and the free list in ascending order, as build makes them, factorised as build's
    // problem would be: the same failure, named the same way. Only on failure, so the copy is
    // no concern.
    const std::size_t nf = ascending_position_.size();
    const std::vector<std::size_t> free = ascending_free();
    const SparseMatrix& k_ff = blocks_->k_ff;
    std::vector<Triplet> entries;
    entries.reserve(2 * k_ff.nnz());
    for (std::size_t j = 0; j < k_ff.ncols(); ++j) {
        const auto rows = k_ff.column_rows(j);
        const auto values = k_ff.column_values(j);
        for (std::size_t q = 0; q < rows.size(); ++q) {
            // Example with positions {2, 0, 1}: the stored entry at row 2, column 0 has a = 1 and
            // b = 2, and is pushed as (1, 2) and (2, 1). A diagonal entry is pushed once, since a
            // second copy would be a duplicate.
            const std::size_t a = ascending_position_[rows[q]], b = ascending_position_[j];
            // The stored lower triangle is the ascending upper one (BlockPartition::build_in_order),
            // and the ascending lower its mirror.
            entries.push_back({std::min(a, b), std::max(a, b), values[q]});
            if (a != b) entries.push_back({std::max(a, b), std::min(a, b), values[q]});
        }
    }
    auto ascending = assembly::sparse::from_triplets(nf, nf, entries);
    if (ascending) {
        entries = {};
        auto f = solver_->factorize(*ascending);
        if (!f) return FemError::from_solver_error(f.error(), dof_map_.dofs, free);
    }
    // Reached when the ascending matrix cannot be assembled or, against expectation, factorises.
    // The original error is then reported with its positions translated.
    return FemError::from_solver_error(in_ascending_order(in_order), dof_map_.dofs, free);
}

std::expected<const Factorization*, FemError> StaticProblem::factorization() const {
    // Concurrent first callers wait in call_once until one of them has stored the result, and
    // afterwards the cell is only read. The mutable analysis_ is changed only inside that call,
    // which is what lets this const method be shared between threads.
    FactorizationCell& cell = *cached_factorization_;
    std::call_once(cell.once, [&] {
        // The analysis of the build serves the first factorisation; a later one (after
        // release_factorization) analyses K_ff again, in the order of elimination already.
        if (!ascending_position_.empty() && !analysis_)
            if (auto again = CholeskyFactor::analyse_in_order(blocks_->k_ff, solver_->kernel))
                analysis_ = std::make_unique<CholeskyFactor>(std::move(*again));
        // Three cases: an ascending K_ff is ordered and analysed by the solver; one in elimination
        // order consumes the analysis; without an analysis, because analysing again failed, a
        // backend error stands in for the factor.
        std::expected<std::unique_ptr<Factorization>, SolverError> f =
            ascending_position_.empty() ? solver_->factorize_referencing(blocks_->k_ff)
            : analysis_ ? solver_->factorize_in_order_referencing(blocks_->k_ff, std::move(*analysis_))
                        : std::expected<std::unique_ptr<Factorization>, SolverError>(std::unexpected(
                              SolverError{SolverError::Backend{"symbolic factorization: OutOfMemory"}}));
        // The analysis has been moved from. Dropping the empty shell makes a later call, after
        // release_factorization, see null and analyse again instead of consuming it twice.
        analysis_.reset();
        if (f)
            cell.value = std::move(*f);
        else if (!ascending_position_.empty())
            cell.value = ascending_failure(f.error());
        else
            cell.value = FemError::from_solver_error(f.error(), dof_map_.dofs, partition_.free);
    });
    if (const auto* error = std::get_if<FemError>(&cell.value)) return std::unexpected(*error);
    // The pointer stays owned by the cell. It survives a move of the problem but dangles after
    // release_factorization or release_blocks.
    return std::get<std::unique_ptr<Factorization>>(cell.value).get();
}

void StaticProblem::release_blocks() {
    // The factor goes first because it refers to K_ff in the blocks emptied below. The
    // BlockPartition object itself stays allocated, so blocks() still has something to return.
    release_factorization();
    analysis_.reset();
    *blocks_ = BlockPartition{};
}

void StaticProblem::set_elements_aside() {
    elements_ = Elements();
    // The solve and its failures read only the dof list.
    dof_map_.index = DofIndex();
    elements_aside_ = true;
}

std::expected<void, FemError> StaticProblem::restore_elements(const Model& model) {
    if (!elements_aside_) return {};
    // The kept dof list and partition belong to the old revision, and elements of another one
    // could refer to dofs they do not have.
    if (model.revision() != revision_)
        return std::unexpected(FemError::ModelChanged{revision_, model.revision()});
    // On the heap this time: the factor is freed by now, and its memory, kept in the process,
    // takes the elements without faulting in new pages.
    auto elements =
        static_problem::build_elements_as<Elements>(model, memory::MappedAllocator<ElementData>(false));
    // On failure elements_aside_ stays set, so the call can be repeated.
    if (!elements) return std::unexpected(elements.error());
    elements_ = std::move(*elements);
    dof_map_.rebuild_index();
    elements_aside_ = false;
    return {};
}

// A fresh cell re-arms the once_flag and also forgets a kept failure. Pointers handed out by
// factorization() are invalid from here on.
void StaticProblem::release_factorization() { cached_factorization_ = std::make_unique<FactorizationCell>(); }

std::expected<void, FemError> StaticProblem::ensure_factorized() const {
    if (auto f = factorization(); !f) return std::unexpected(f.error());
    return {};
}

std::expected<CaseSolution, FemError> StaticProblem::solve_load_case(const Model& model,
                                                                     LoadCaseId load_case) const {
    // The factor first, so that the load vectors do not add to the peak of its build; its failure
    // still counts only after those of the loads.
    if (model.revision() == revision_) (void)factorization();
    // With another revision the factorisation was skipped, and this call reports ModelChanged.
    // Otherwise a factorisation failure waits in the cell until solve_free returns it.
    auto solution = case_loads(model, load_case);
    if (!solution) return std::unexpected(solution.error());
    if (auto solved = solve_free(*solution); !solved) return std::unexpected(solved.error());
    return recover(std::move(*solution));
}

std::expected<StaticProblem::FreeSolution, FemError> StaticProblem::case_loads(const Model& model,
                                                                               LoadCaseId load_case) const {
    if (model.revision() != revision_)
        return std::unexpected(FemError::ModelChanged{revision_, model.revision()});
    // Reads the elements and the dof map's index, so it has to run before set_elements_aside or
    // after restore_elements.
    auto loads = global::load_vector(model, load_case, elements_, dof_map_);
    if (!loads) return std::unexpected(loads.error());
    auto u_c = partition_.prescribed_displacements(model, load_case, dof_map_);
    if (!u_c) return std::unexpected(u_c.error());
    auto split = partition_.split_load_vector(std::move(loads->f), std::move(*u_c));
    if (!split) return std::unexpected(split.error());
    // Prescribed displacements act on the free dofs through K_fc, so the blocks are needed even
    // though nothing is solved yet.
    auto rhs = BlockPartition::effective_free_load(*blocks_, split->f_free, split->u_constrained);
    if (!rhs) return std::unexpected(rhs.error());
    return FreeSolution{std::move(loads->element_loads), std::move(*split), std::move(*rhs), {}};
}

std::expected<void, FemError> StaticProblem::solve_free(FreeSolution& solution) const {
    const auto factor = factorization();
    if (!factor) return std::unexpected(factor.error());
    // The right-hand side and the result both follow partition_.free, whichever order that has;
    // only an error needs translating to ascending positions.
    auto u_f = (*factor)->solve(solution.rhs);
    if (!u_f)
        return std::unexpected(
            FemError::from_solver_error(in_ascending_order(u_f.error()), dof_map_.dofs, ascending_free()));
    solution.u_free = std::move(*u_f);
    solution.rhs = {};
    return {};
}

// Needs the elements and the blocks but not the factor, so release_factorization and
// restore_elements may come between solve_free and this.
std::expected<CaseSolution, FemError> StaticProblem::recover(FreeSolution solution) const {
    return recovery::recover(dof_map_, elements_, std::move(solution.element_loads), partition_, *blocks_,
                             solution.split, solution.u_free);
}

}  // namespace qv
