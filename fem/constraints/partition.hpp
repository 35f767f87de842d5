#pragma once
// Numbering of the degrees of freedom and their split by the supports.
//
// At a node whose support axes are turned by θ, the two translations inside the partitioned
// system are the components along the support axes x′, y′: Ux = c·u′x − s·u′y and
// Uy = s·u′x + c·u′y. Rotations are not affected.

#include <cstddef>
#include <expected>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "core/model/ids.hpp"
#include "fem/dof.hpp"
#include "fem/errors.hpp"
#include "fem/mapped_block.hpp"

namespace qv {

class Model;
struct ElementData;

// A sorted map of dofs to global indices in one array (the inverse of DofMap::dofs): entries
// are added in ascending order of their dofs (emplace_hint at end()), found by bisection.
class DofIndex {
public:
    using value_type = std::pair<DofRef, std::size_t>;
    using Entries = memory::MappedVector<value_type>;
    using iterator = Entries::iterator;
    using const_iterator = Entries::const_iterator;

    // With `mapped` (DofMap::build's), a large index has a mapping of its own, so that setting
    // it aside during a factorisation hands its memory back (mapped_block.hpp).
    DofIndex() : DofIndex(true) {}
    explicit DofIndex(bool mapped) : entries_(memory::MappedAllocator<value_type>(mapped)) {}

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void reserve(std::size_t n) { entries_.reserve(n); }
    void clear() { entries_.clear(); }

    // Precondition: hint is end() and dof comes after every dof held.
    iterator emplace_hint(const_iterator hint, const DofRef& dof, std::size_t i);
    const_iterator find(const DofRef& dof) const;
    std::size_t erase(const DofRef& dof);

    friend bool operator==(const DofIndex&, const DofIndex&) = default;

private:
    Entries entries_;
};

// The global numbering: exactly the degrees of freedom some element connects.
struct DofMap {
    std::vector<DofRef> dofs;  // strictly ascending; global index = position
    DofIndex index;            // inverse of dofs

    // Ux, Uy of both ends of every element, and Rz of every frame end whose moment is not
    // released; sorted, each once.
    static DofMap build(std::span<const ElementData> elements);

    // The index made again from dofs, exactly as build makes it, but on the heap.
    void rebuild_index();

    std::optional<std::size_t> find(const DofRef& dof) const;
    std::size_t size() const { return dofs.size(); }

    friend bool operator==(const DofMap&, const DofMap&) = default;
};

struct SpringRecord {
    std::size_t index = 0;   // global index of a free degree of freedom
    double stiffness = 0.0;  // N/m, or N·m/rad for Rz; any non-zero value, unchecked
    friend bool operator==(const SpringRecord&, const SpringRecord&) = default;
};

struct RotationRecord {
    std::size_t ux = 0;  // global indices of the node's translations
    std::size_t uy = 0;
    double cos = 1.0;  // of the support angle
    double sin = 0.0;
    friend bool operator==(const RotationRecord&, const RotationRecord&) = default;
};

// Load vector split into the free and constrained parts (support axes), with u_c handed back.
struct SplitLoad {
    std::vector<double> f_free;
    std::vector<double> f_constrained;
    std::vector<double> u_constrained;
};

struct DofPartition {
    std::vector<std::size_t> free;          // ascending; position = row in K_ff, F_f, u_f
    std::vector<std::size_t> constrained;   // ascending; position = row in K_cc, F_c, u_c
    std::vector<SpringRecord> springs;      // ascending by index
    std::vector<RotationRecord> rotations;  // one per node with turned support axes, ascending

    // Splits the map by the model's supports. Nodes reached by no element play no part.
    static DofPartition build(const Model& model, const DofMap& map);

    // A copy whose free list ends with count new indices n, n+1, ..., n = free + constrained.
    DofPartition with_extra_free(std::size_t count) const;

    // u_c of one load case, in the order of the constrained list. Fails with NotFound for a
    // missing case, and PrescribedDisplacementNotRestrained for a non-zero (or NaN) component
    // on a degree of freedom that is not rigidly restrained or not in the map.
    std::expected<std::vector<double>, FemError> prescribed_displacements(const Model& model,
                                                                          LoadCaseId load_case,
                                                                          const DofMap& map) const;

    // Checks the lengths (F first), turns F into support axes and gathers F_f and F_c.
    std::expected<SplitLoad, FemError> split_load_vector(std::vector<double> f,
                                                         std::vector<double> u_c) const;

    // A copy of a global vector with turned translations in support axes.
    // Precondition: v holds every index of the rotations records.
    std::vector<double> rotate_to_local(std::span<const double> v) const;
    // Turns a vector in partitioned axes back into global axes, in place. Same precondition.
    void rotate_to_global(std::span<double> v) const;

    friend bool operator==(const DofPartition&, const DofPartition&) = default;
};

}  // namespace qv
