#pragma once
// The assembled first-order problem of one model: elements, dof numbering and partition,
// stiffness blocks and the solver, built for one model revision.

#include <cstdint>
#include <expected>
#include <memory>
#include <vector>

#include "core/model/ids.hpp"
#include "fem/constraints/blocks.hpp"
#include "fem/constraints/partition.hpp"
#include "fem/elements/element_data.hpp"
#include "fem/errors.hpp"
#include "fem/mapped_block.hpp"
#include "fem/recovery.hpp"

namespace qv {

class Model;
class SparseCholeskySolver;
class CholeskyFactor;
class Factorization;

class StaticProblem {
public:
    // First built on a mapping of its own once large, so that setting it aside hands its memory
    // back instead of leaving a hole in the heap below the factor.
    using Elements = std::vector<ElementData, memory::MappedAllocator<ElementData>>;

    // Elements of every member in ascending id, the dof map, the partition and the blocks.
    // Does not factorise. Fails on the first member that cannot become an element.
    static std::expected<StaticProblem, FemError> build(const Model& model);
    // build with the free list in the order the factorisation eliminates the dofs, K_ff laid out
    // for it (BlockPartition::build_in_order), so that the factor is built from K_ff in place,
    // without a copy. Displacements, reactions and forces are bit for bit those of build, and so
    // are the failures; only the rounding of the residuals differs. Where the direct assembly does
    // not apply, build.
    static std::expected<StaticProblem, FemError> build_in_order(const Model& model);

    // The factorisation of K_ff, computed on first need and kept; a failure is kept too and
    // handed out again (as a copy) on every later call. Safe to call from two threads.
    std::expected<const Factorization*, FemError> factorization() const;
    std::expected<void, FemError> ensure_factorized() const;
    // Frees the kept factorisation (the largest block of memory of an analysis) once no more
    // solves are due; a later call of factorization computes it again. Not while another thread
    // uses the problem.
    void release_factorization();

    // Frees the stiffness blocks once no more solves or recoveries are due (blocks() is then
    // empty); the elements, the dof map and the partition stay. Not while another thread uses the
    // problem.
    void release_blocks();

    // Frees the element data (elements() is then empty) and the dof map's index (dof_map().dofs
    // stays) until restore_elements, so that they do not add to the memory of the
    // factorisation: between case_loads and recover. Not while another thread uses the problem.
    void set_elements_aside();
    // The element data and the dof map's index built again, the elements from the model the
    // problem was built from (ModelChanged for another revision); nothing to do when they were
    // not set aside.
    std::expected<void, FemError> restore_elements(const Model& model);

    // One load case on the model the problem was built from (same revision, else ModelChanged).
    std::expected<CaseSolution, FemError> solve_load_case(const Model& model, LoadCaseId load_case) const;

    // solve_load_case in three steps, so that the factorisation can be freed before the
    // recovery: the loads of the case (from the element data), its free displacements (from the
    // factorisation), then the complete solution (from the element data). Together they give
    // what solve_load_case gives, and fail as it fails, in that order.
    struct FreeSolution {
        std::vector<ElementLoad> element_loads;
        SplitLoad split;
        std::vector<double> rhs;     // F_f − K_fc·u_c
        std::vector<double> u_free;  // empty until solve_free
    };
    std::expected<FreeSolution, FemError> case_loads(const Model& model, LoadCaseId load_case) const;
    std::expected<void, FemError> solve_free(FreeSolution& solution) const;
    // Consumes the solution's loads.
    std::expected<CaseSolution, FemError> recover(FreeSolution solution) const;

    const DofMap& dof_map() const { return dof_map_; }
    const Elements& elements() const { return elements_; }
    const DofPartition& partition() const { return partition_; }
    const BlockPartition& blocks() const { return *blocks_; }
    std::uint64_t revision() const { return revision_; }

    StaticProblem(StaticProblem&&) noexcept;
    StaticProblem& operator=(StaticProblem&&) noexcept;
    ~StaticProblem();

private:
    // The elements, dof map, partition and solver of the model, without the stiffness blocks.
    static std::expected<StaticProblem, FemError> without_blocks(const Model& model);
    // The stiffness blocks in ascending order of the free list.
    std::expected<void, FemError> build_blocks();
    struct FactorizationCell;
    StaticProblem();
    // The free list in ascending order (partition_.free unless build_in_order reordered it).
    std::vector<std::size_t> ascending_free() const;
    // A solver error about positions of K_ff as the ascending free list numbers them.
    SolverError in_ascending_order(SolverError error) const;
    // The failure of the factorisation of K_ff in ascending order (build_in_order).
    FemError ascending_failure(const SolverError& in_order) const;

    DofMap dof_map_;
    Elements elements_;
    DofPartition partition_;
    // On the heap, so that its address survives moves of the problem: the factorisation reads
    // K_ff from here instead of keeping a copy.
    std::unique_ptr<BlockPartition> blocks_;
    std::unique_ptr<SparseCholeskySolver> solver_;
    // build_in_order: the position of each free dof in the ascending free list, else empty.
    std::vector<std::size_t> ascending_position_;
    // build_in_order: the ordering and symbolic analysis of K_ff, until the factorisation.
    mutable std::unique_ptr<CholeskyFactor> analysis_;
    std::uint64_t revision_ = 0;
    bool elements_aside_ = false;
    std::unique_ptr<FactorizationCell> cached_factorization_;
};

namespace static_problem {

// The element of every member in ascending id (truss for an axial bar, frame otherwise), one
// section stiffness per material and section. Fails on the first member that cannot become one.
std::expected<std::vector<ElementData>, FemError> build_elements(const Model& model);

}  // namespace static_problem
}  // namespace qv
