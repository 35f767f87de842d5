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
#include "fem/recovery.hpp"

namespace qv {

class Model;
class LinearSolver;
class Factorization;

class StaticProblem {
public:
    // Elements of every member in ascending id, the dof map, the partition and the blocks.
    // Does not factorise. Fails on the first member that cannot become an element.
    static std::expected<StaticProblem, FemError> build(const Model& model);

    // The factorisation of K_ff, computed on first need and kept; a failure is kept too and
    // handed out again (as a copy) on every later call. Safe to call from two threads.
    std::expected<const Factorization*, FemError> factorization() const;
    std::expected<void, FemError> ensure_factorized() const;
    // ensure_factorized with the element data and the dof map's index freed while the factor is
    // built (they are most of the memory besides it), then built again from the model, so that
    // the problem is as before. Fails with ModelChanged for another revision of the model, else
    // as ensure_factorized. Not while another thread uses the problem.
    std::expected<void, FemError> factorize_lean(const Model& model);
    // Frees the kept factorisation (the largest block of memory of an analysis) once no more
    // solves are due; a later call of factorization computes it again. Not while another thread
    // uses the problem.
    void release_factorization();

    // One load case on the model the problem was built from (same revision, else ModelChanged).
    std::expected<CaseSolution, FemError> solve_load_case(const Model& model, LoadCaseId load_case) const;

    // solve_load_case in two steps, so that the factor can be freed before the recovery: the free
    // displacements with the loads they solve, then the complete solution from them. Together
    // they give what solve_load_case gives, and fail as it fails.
    struct FreeSolution {
        std::vector<ElementLoad> element_loads;
        SplitLoad split;
        std::vector<double> u_free;
    };
    std::expected<FreeSolution, FemError> solve_free(const Model& model, LoadCaseId load_case) const;
    // Needs no factorisation. Consumes the solution's loads.
    std::expected<CaseSolution, FemError> recover(FreeSolution solution) const;

    const DofMap& dof_map() const { return dof_map_; }
    const std::vector<ElementData>& elements() const { return elements_; }
    const DofPartition& partition() const { return partition_; }
    const BlockPartition& blocks() const { return *blocks_; }
    std::uint64_t revision() const { return revision_; }

    StaticProblem(StaticProblem&&) noexcept;
    StaticProblem& operator=(StaticProblem&&) noexcept;
    ~StaticProblem();

private:
    struct FactorizationCell;
    StaticProblem();

    DofMap dof_map_;
    std::vector<ElementData> elements_;
    DofPartition partition_;
    // On the heap, so that its address survives moves of the problem: the factorisation reads
    // K_ff from here instead of keeping a copy.
    std::unique_ptr<BlockPartition> blocks_;
    std::unique_ptr<LinearSolver> solver_;
    std::uint64_t revision_ = 0;
    std::unique_ptr<FactorizationCell> cached_factorization_;
};

namespace static_problem {

// The element of every member in ascending id (truss for an axial bar, frame otherwise), one
// section stiffness per material and section. Fails on the first member that cannot become one.
std::expected<std::vector<ElementData>, FemError> build_elements(const Model& model);

}  // namespace static_problem
}  // namespace qv
