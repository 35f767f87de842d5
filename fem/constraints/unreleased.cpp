/*
 * Assembles elastic and geometric stiffness with every released element end displacement kept as
 * an unknown of its own, numbered after the n global dofs. UnreleasedSystem::build comes first: it
 * lists these hinge unknowns element by element and extends the free list by them. For each
 * element a matrix A then expresses the local end displacements through global dofs and hinges,
 * and Aᵀ·k·A is added at A's columns. free_blocks fills both free-free matrices directly on a
 * shared pattern where the partition allows it, and otherwise sends entries through a
 * StiffnessSink. The same A recovers the end displacements from an extended solution vector.
 */
#include "fem/constraints/unreleased.hpp"

#include "core/assert.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>
#include <optional>
#include <type_traits>
#include <variant>

#include "fem/constraints/dof_lookup.hpp"
#include "fem/elements/element_data.hpp"
#include "fem/elements/releases.hpp"

namespace qv {
namespace {

// The hinge unknowns of one element: a contiguous run of the hinge list, found by bisection.
std::span<const HingeDof> hinges_of(const UnreleasedSystem& system, std::size_t index, std::size_t& first) {
    // Bisection is valid because UnreleasedSystem::build appends the hinges in ascending element
    // order. An element without hinges gives an empty run.
    const auto by_element = [](const HingeDof& h, std::size_t e) { return h.element < e; };
    const auto begin = std::lower_bound(system.hinges.begin(), system.hinges.end(), index, by_element);
    auto end = begin;
    while (end != system.hinges.end() && end->element == index) ++end;
    // The offset in the whole list fixes the unknowns' numbers: with n = 12 and a run starting at
    // 2, the element's hinges are the extended indices 12 + 2 = 14, 15 and so on.
    first = static_cast<std::size_t>(begin - system.hinges.begin());
    return {begin, end};
}

// Lookup: DofMap, or a DofLookup built from it (the same answers in constant time).
template <std::size_t N, class Lookup>
std::expected<ElementMap, FemError> map_with(const UnreleasedSystem& system, std::size_t index,
                                             const SmallMatrix<N, N>& t, const std::array<bool, N>& released,
                                             const std::array<DofRef, N>& dofs, const Lookup& map) {
    // Builds A so that the local end displacements are A times the values at `columns`. A kept row
    // is the matching row of the transformation; a released row holds a single 1 in its own hinge
    // column, which cuts that displacement loose from the node.
    std::size_t first = 0;
    const std::span<const HingeDof> own = hinges_of(system, index, first);

    // Node columns first, in slot order; each holds T[m][k] in the kept rows.
    std::array<std::size_t, N> slots{};
    // The number of node columns kept so far; slots[c] remembers which element dof column c came
    // from, since skipped dofs close up the columns.
    std::size_t count = 0;
    ElementMap out;
    out.columns.reserve(N + own.size());
    for (std::size_t k = 0; k < N; ++k) {
        bool needed = false;
        // A dof that acts only through released rows gets no column. This matters beyond saving
        // work: DofMap::build leaves out the Rz of a moment-released end, so when no other element
        // connects it, looking it up would fail with DofMissing.
        for (std::size_t m = 0; m < N && !needed; ++m) needed = !released[m] && t(m, k) != 0.0;
        if (!needed) continue;
        const auto g = map.find(dofs[k]);
        if (!g) return std::unexpected(FemError::DofMissing{dofs[k]});
        out.columns.push_back(*g);
        slots[count++] = k;
    }
    // Hinge columns follow in list order, with the numbers that with_extra_free gave them in the
    // free list.
    for (std::size_t h = 0; h < own.size(); ++h) out.columns.push_back(system.n + first + h);

    out.a = DenseMatrix(N, out.columns.size());
    for (std::size_t c = 0; c < count; ++c)
        for (std::size_t m = 0; m < N; ++m)
            if (!released[m]) out.a(m, c) = t(m, slots[c]);
    // `local` is the released row in element order. The loop above left that row without node
    // terms, so the 1 is its only entry.
    for (std::size_t h = 0; h < own.size(); ++h) out.a(own[h].local, count + h) = 1.0;
    return out;
}

// Aᵀ · k · A formed as (Aᵀ · k) · A, sums in ascending index order.
template <std::size_t N>
DenseMatrix congruence(const DenseMatrix& a, const SmallMatrix<N, N>& k) {
    // Precondition: a has N rows. The result is square in a's columns, so hinges and dropped dofs
    // change its size from one element to the next.
    const std::size_t c = a.cols;
    DenseMatrix atk(c, N);
    for (std::size_t i = 0; i < c; ++i)
        for (std::size_t j = 0; j < N; ++j) {
            double s = 0.0;
            for (std::size_t m = 0; m < N; ++m) s += a(m, i) * k(m, j);
            atk(i, j) = s;
        }
    DenseMatrix out(c, c);
    for (std::size_t i = 0; i < c; ++i)
        for (std::size_t j = 0; j < c; ++j) {
            double s = 0.0;
            for (std::size_t m = 0; m < N; ++m) s += atk(i, m) * a(m, j);
            out(i, j) = s;
        }
    return out;
}

// Local order is axial, transverse at the start, then the same at the end, so the axial spring
// EA/L couples slots 0 and 2. With ea = 200 and length = 4 the entries are 50 and −50.
Matrix4 truss_elastic(const TrussElement& t) {
    Matrix4 k;
    const double a = t.ea / t.length;
    k(0, 0) = a;
    k(2, 2) = a;
    k(0, 2) = -a;
    k(2, 0) = -a;
    return k;
}

// The axial force acts on the transverse slots 1 and 3. A positive n stiffens and a negative n
// softens: n = −10 with length 5 gives −2 on the diagonal and 2 off it.
Matrix4 truss_geometric(const TrussElement& t, double n) {
    Matrix4 k;
    const double g = n / t.length;
    k(1, 1) = g;
    k(3, 3) = g;
    k(1, 3) = -g;
    k(3, 1) = -g;
    return k;
}

// A truss passes no release flags, so all its rows stay tied to the nodes. Whatever is not a truss
// is taken to be a frame, without a check of the pointer; a third kind of element would need its
// own branch here.
template <class Lookup>
std::expected<ElementMap, FemError> element_map_with(const UnreleasedSystem& system, std::size_t index,
                                                     const ElementData& element, const Lookup& map) {
    if (const auto* t = element.get_if<ElementData::Truss>())
        return map_with<4>(system, index, t->element.transformation(), {}, t->dofs, map);
    const auto& f = *element.get_if<ElementData::Frame>();
    return map_with<6>(system, index, f.element.transformation(), release_flags(f.element.releases), f.dofs,
                       map);
}

// Recovers the end displacements as A·x. A hinge's own value appears in its released row, so the
// result shows the element's side of the hinge and not the node's.
template <class Lookup>
std::expected<Vector6, FemError> end_displacements_with(const UnreleasedSystem& system,
                                                        std::span<const ElementData> elements,
                                                        std::size_t index, const Lookup& map,
                                                        std::span<const double> extended) {
    // The length is checked before any column is used as an index, because the hinge columns reach
    // past the n global dofs.
    if (extended.size() != system.extended_size())
        return std::unexpected(FemError::DimensionMismatch{SizeCheck::ExtendedDisplacements,
                                                           system.extended_size(), extended.size()});
    if (index >= elements.size())
        return std::unexpected(FemError::DimensionMismatch{SizeCheck::ElementIndex, elements.size(), index});
    const ElementData& element = elements[index];
    auto m = element_map_with(system, index, element, map);
    if (!m) return std::unexpected(m.error());
    std::vector<double> u(m->a.rows, 0.0);
    for (std::size_t r = 0; r < m->a.rows; ++r) {
        double s = 0.0;
        for (std::size_t c = 0; c < m->a.cols; ++c) s += m->a(r, c) * extended[m->columns[c]];
        u[r] = s;
    }
    if (element.is<ElementData::Frame>()) return Vector6{u[0], u[1], u[2], u[3], u[4], u[5]};
    // A truss has four local displacements. They are spread over the six slots of a frame, with
    // zero for the two rotations.
    return Vector6{u[0], u[1], 0.0, u[2], u[3], 0.0};
}

// Element by element: the map, the unreleased local matrix chosen by `local`, then Aᵀ·k·A.
template <class Local>
std::expected<void, FemError> assemble(const UnreleasedSystem& system, std::span<const ElementData> elements,
                                       const DofMap& dof_map, StiffnessSink& sink, const Local& local) {
    // One table serves the whole loop, so its single pass over the map is paid once per assembly.
    const DofLookup map(dof_map);
    for (std::size_t e = 0; e < elements.size(); ++e) {
        auto m = element_map_with(system, e, elements[e], map);
        if (!m) return std::unexpected(m.error());
        const DenseMatrix ke = std::visit(
            [&](const auto& d) { return congruence(m->a, local(e, d.element)); }, elements[e].detail);
        // Zero entries are sent too, so the positions sent do not depend on whether a stiffness
        // term happens to vanish.
        for (std::size_t a = 0; a < ke.rows; ++a)
            for (std::size_t b = 0; b < ke.cols; ++b) sink.add(m->columns[a], m->columns[b], ke(a, b));
    }
    return {};
}

// The assembly loops read axial_forces by element number, so the two lists must have equal length.
// The values themselves are not looked at.
std::expected<void, FemError> check_axial_forces(std::span<const ElementData> elements,
                                                 std::span<const double> axial_forces) {
    if (axial_forces.size() != elements.size())
        return std::unexpected(
            FemError::DimensionMismatch{SizeCheck::AxialForceCount, elements.size(), axial_forces.size()});
    return {};
}

// Both branches return a DenseMatrix, as std::visit needs one result type; the choice is made at
// compile time because the two local matrices differ in size.
DenseMatrix elastic_matrix(const ElementMap& m, const ElementData& element) {
    return std::visit(
        [&](const auto& d) {
            if constexpr (std::is_same_v<std::decay_t<decltype(d.element)>, TrussElement>)
                return congruence(m.a, truss_elastic(d.element));
            else
                return congruence(m.a, d.element.elastic_stiffness());
        },
        element.detail);
}

// The counterpart of elastic_matrix for axial force n. Using the same A gives both matrices the
// same rows and columns.
DenseMatrix geometric_matrix(const ElementMap& m, const ElementData& element, double n) {
    return std::visit(
        [&](const auto& d) {
            if constexpr (std::is_same_v<std::decay_t<decltype(d.element)>, TrussElement>)
                return congruence(m.a, truss_geometric(d.element, n));
            else
                return congruence(m.a, d.element.geometric_stiffness(n));
        },
        element.detail);
}

// The free-free blocks of both matrices in compressed columns, on the pattern the entry lists
// would give: every pair of free columns of an element. Each stored value starts at −0 and
// receives its terms element after element, row by row, as the lists send them, so it is the
// same sum in the same order (−0 leaves the first term as it is); springs come last, as there.
class FreeAssembly {
public:
    using Result = std::expected<UnreleasedSystem::FreeBlocks, FemError>;

    // Empty where the entry lists must be used.
    static std::optional<Result> build(const UnreleasedSystem& system, std::span<const ElementData> elements,
                                       const DofMap& map, std::span<const double> axial_forces) {
        // An empty result sends free_blocks to the entry lists, while a Result that holds an error
        // is final. The steps depend on each other: columns, then pattern, then the spring check,
        // then values.
        FreeAssembly a;
        if (!a.usable(system.partition)) return std::nullopt;
        try {
            const DofLookup lookup(map);
            // Map errors are found before the axial forces are checked. The entry-list route has
            // the same order, since it finishes the elastic blocks before it looks at the forces,
            // so both routes report the same error first.
            if (auto r = a.gather_columns(system, elements, lookup); !r)
                return Result(std::unexpected(r.error()));
            if (auto c = check_axial_forces(elements, axial_forces); !c)
                return Result(std::unexpected(c.error()));
            for (std::size_t e = 0; e < elements.size(); ++e)
                if (!std::isfinite(axial_forces[e]))
                    return Result(std::unexpected(
                        FemError::Element{elements[e].member(),
                                          ElementError{ElementError::NonFiniteAxialForce{axial_forces[e]}}}));
            a.build_pattern();
            // A spring on a free dof that no element reaches has no stored diagonal to be added
            // to, so that case is left to the entry lists.
            if (!a.springs_on_pattern(system.partition)) return std::nullopt;
            if (auto r = a.add_values(system, elements, lookup, axial_forces); !r)
                return Result(std::unexpected(r.error()));
            return a.finish();
        } catch (const std::bad_alloc&) {
            return Result(
                std::unexpected(FemError::SparseAssembly{FemError::SparseAssembly::Kind::OutOfMemory}));
        }
    }

private:
    static constexpr std::size_t none = static_cast<std::size_t>(-1);

    // Free position of every extended index (none when constrained); false unless the partition
    // is a permutation of 0 … n + m − 1 without turned axes.
    bool usable(const DofPartition& p) {
        // Values are added here without any turn into support axes, so a partition with turned
        // axes cannot take this path.
        if (!p.rotations.empty()) return false;
        const std::size_t total = p.free.size() + p.constrained.size();
        nf_ = p.free.size();
        free_position_.assign(total, none);
        std::vector<bool> seen(total, false);
        for (const std::span<const std::size_t> list : {std::span(p.free), std::span(p.constrained)})
            for (std::size_t g : list) {
                // As many entries as `total`, all distinct and all below it, can only be a
                // permutation. Free {0, 2} with constrained {1} passes; free {0, 3} fails because
                // 3 is not below 3, and a repeated index fails on `seen`.
                if (g >= total || seen[g]) return false;
                seen[g] = true;
            }
        for (std::size_t k = 0; k < p.free.size(); ++k) free_position_[p.free[k]] = k;
        return true;
    }

    // The free positions of each element's map columns (none for constrained ones), flat; the
    // first map error, as the entry-list assembly meets it.
    std::expected<void, FemError> gather_columns(const UnreleasedSystem& system,
                                                 std::span<const ElementData> elements,
                                                 const DofLookup& lookup) {
        // Element e owns the range from column_starts_[e] up to column_starts_[e + 1] in columns_;
        // the extra last entry closes the range of the final element.
        column_starts_.assign(elements.size() + 1, 0);
        // Six node columns for each element plus one column for each hinge is an upper bound, so
        // the appends below do not reallocate.
        columns_.reserve(6 * elements.size() + system.hinges.size());
        for (std::size_t e = 0; e < elements.size(); ++e) {
            auto m = element_map_with(system, e, elements[e], lookup);
            if (!m) return std::unexpected(m.error());
            for (std::size_t c : m->columns) columns_.push_back(free_position_.at(c));
            column_starts_[e + 1] = columns_.size();
        }
        return {};
    }

    // In the order of the element's map columns, constrained ones included as none, so position a
    // here matches row a of the element matrix in add_values.
    std::span<const std::size_t> columns_of(std::size_t e) const {
        return std::span(columns_).subspan(column_starts_[e], column_starts_[e + 1] - column_starts_[e]);
    }

    // Column j of the pattern is the union of the free columns of the elements that contain j. The
    // elements at each column are listed first; then the rows are counted in one pass and written
    // in a second, so the arrays get their exact size.
    void build_pattern() {
        const std::size_t elements = column_starts_.size() - 1;
        std::vector<std::size_t> incident_starts(nf_ + 1, 0);
        // Counting one place ahead lets the running sum turn counts into starts: 2, 1 and 3
        // elements give the starts 0, 2, 3, 6.
        for (std::size_t c : columns_)
            if (c != none) ++incident_starts[c + 1];
        for (std::size_t j = 0; j < nf_; ++j) incident_starts[j + 1] += incident_starts[j];
        std::vector<std::size_t> incident(incident_starts[nf_]);
        {
            // A copy serves as the write cursor for each column, because incident_starts itself is
            // still needed to delimit the lists.
            std::vector<std::size_t> next(incident_starts.begin(), incident_starts.end() - 1);
            for (std::size_t e = 0; e < elements; ++e)
                for (std::size_t c : columns_of(e))
                    if (c != none) incident[next[c]++] = e;
        }
        // mark[r] is the last column that recorded row r. Comparing it with j removes duplicates
        // between neighbouring elements without clearing the array for each column.
        std::vector<std::size_t> mark(nf_, none);
        auto for_each_row = [&](std::size_t j, auto&& visit) {
            for (std::size_t p = incident_starts[j]; p < incident_starts[j + 1]; ++p)
                for (std::size_t r : columns_of(incident[p]))
                    if (r != none && mark[r] != j) {
                        mark[r] = j;
                        visit(r);
                    }
        };
        starts_.assign(nf_ + 1, 0);
        for (std::size_t j = 0; j < nf_; ++j) for_each_row(j, [&](std::size_t) { ++starts_[j + 1]; });
        for (std::size_t j = 0; j < nf_; ++j) starts_[j + 1] += starts_[j];
        const std::size_t nnz = starts_[nf_];
        rows_.resize(nnz);
        // After counting, mark still holds column numbers of the first pass. Without this reset
        // the second pass could take a row as already seen and leave it out.
        std::fill(mark.begin(), mark.end(), none);
        for (std::size_t j = 0; j < nf_; ++j) {
            std::size_t fill = starts_[j];
            for_each_row(j, [&](std::size_t r) { rows_[fill++] = r; });
            // Rows arrive in element order, but slot bisects within a column and so needs them
            // ascending.
            std::sort(rows_.begin() + static_cast<std::ptrdiff_t>(starts_[j]),
                      rows_.begin() + static_cast<std::ptrdiff_t>(starts_[j + 1]));
        }
    }

    // The position found is valid for rows_, ke_ and kg_ alike. With starts_ = {0, 2, 4} and rows_
    // = {0, 1, 0, 1}, row 1 of column 1 is at position 3. A pair outside the pattern gives none.
    std::size_t slot(std::size_t row, std::size_t column) const {
        const auto first = rows_.begin() + static_cast<std::ptrdiff_t>(starts_[column]);
        const auto last = rows_.begin() + static_cast<std::ptrdiff_t>(starts_[column + 1]);
        const auto it = std::lower_bound(first, last, row);
        return it != last && *it == row ? static_cast<std::size_t>(it - rows_.begin()) : none;
    }

    // Springs at constrained positions are passed over, as add_values ignores them. An index
    // beyond the partition also counts as not on the pattern.
    bool springs_on_pattern(const DofPartition& p) const {
        for (const SpringRecord& s : p.springs) {
            if (s.index >= free_position_.size()) return false;
            const std::size_t f = free_position_[s.index];
            if (f != none && slot(f, f) == none) return false;
        }
        return true;
    }

    std::expected<void, FemError> add_values(const UnreleasedSystem& system,
                                             std::span<const ElementData> elements, const DofLookup& lookup,
                                             std::span<const double> axial_forces) {
        ke_.assign(rows_.size(), -0.0);
        kg_.assign(rows_.size(), -0.0);
        for (std::size_t e = 0; e < elements.size(); ++e) {
            // The map is formed a second time because gather_columns kept only its columns, not
            // the matrix A.
            auto m = element_map_with(system, e, elements[e], lookup);
            if (!m) return std::unexpected(m.error());
            const DenseMatrix ke = elastic_matrix(*m, elements[e]);
            const DenseMatrix kg = geometric_matrix(*m, elements[e], axial_forces[e]);
            const std::span<const std::size_t> columns = columns_of(e);
            for (std::size_t a = 0; a < columns.size(); ++a) {
                // Terms in constrained rows or columns belong to the other three blocks, which
                // this path does not form.
                if (columns[a] == none) continue;
                for (std::size_t b = 0; b < columns.size(); ++b) {
                    if (columns[b] == none) continue;
                    const std::size_t s = slot(columns[a], columns[b]);
                    QV_ASSERT(s != none, "an entry inside the element pattern");
                    ke_[s] += ke(a, b);
                    kg_[s] += kg(a, b);
                }
            }
        }
        // Springs enter the elastic matrix only. The diagonal is known to be stored, because
        // springs_on_pattern has passed before this runs.
        for (const SpringRecord& s : system.partition.springs) {
            const std::size_t f = free_position_[s.index];
            if (f != none) ke_[slot(f, f)] += s.stiffness;
        }
        return {};
    }

    Result finish() {
        // The pattern is copied for the first matrix and moved into the second, so this call
        // empties the object and must come last.
        auto ke = assembly::sparse::from_compressed(nf_, nf_, std::vector(starts_), std::vector(rows_),
                                                    std::move(ke_));
        if (!ke) return std::unexpected(ke.error());
        auto kg =
            assembly::sparse::from_compressed(nf_, nf_, std::move(starts_), std::move(rows_), std::move(kg_));
        if (!kg) return std::unexpected(kg.error());
        return UnreleasedSystem::FreeBlocks{std::move(*ke), std::move(*kg)};
    }

    std::size_t nf_ = 0;
    // Indexed by extended index, hinges included; none marks a constrained one.
    std::vector<std::size_t> free_position_;
    // Free positions of the element columns, stored element after element, with the start of each
    // element's range.
    std::vector<std::size_t> column_starts_, columns_;
    // Column starts and row numbers of the one pattern that both matrices share.
    std::vector<std::size_t> starts_, rows_;
    // Elastic and geometric values, parallel to rows_.
    std::vector<double> ke_, kg_;
};

}  // namespace

// Requires the partition to cover the map exactly: the hinge numbers start at n, and a partition
// of another size would make them clash with global indices or leave a gap.
std::expected<UnreleasedSystem, FemError> UnreleasedSystem::build(std::span<const ElementData> elements,
                                                                  const DofMap& map,
                                                                  const DofPartition& partition) {
    const std::size_t covered = partition.free.size() + partition.constrained.size();
    if (covered != map.size())
        return std::unexpected(FemError::DimensionMismatch{SizeCheck::PartitionSize, map.size(), covered});
    UnreleasedSystem s;
    s.n = map.size();
    for (std::size_t e = 0; e < elements.size(); ++e) {
        const auto* f = elements[e].get_if<ElementData::Frame>();
        if (!f) continue;
        const std::array<bool, 6> flags = release_flags(f->element.releases);
        // The two loops order the hinges by element and then by local slot. If element 0 has slots
        // 2 and 5 released and element 4 slot 2, the list is {0, 2}, {0, 5}, {4, 2}, and with n =
        // 15 these are the unknowns 15, 16 and 17.
        for (std::size_t j = 0; j < 6; ++j)
            if (flags[j]) s.hinges.push_back({e, j});
    }
    // Hinge unknowns are appended to the free list, so no support ever holds them.
    s.partition = partition.with_extra_free(s.hinges.size());
    return s;
}

std::expected<ElementMap, FemError> UnreleasedSystem::element_map(const UnreleasedSystem& system,
                                                                  std::size_t index,
                                                                  const ElementData& element,
                                                                  const DofMap& map) {
    // Uses the DofMap itself, which bisects for each dof; for a single element that costs less
    // than building a DofLookup from the whole index.
    return element_map_with(system, index, element, map);
}

// Sends element terms only. Springs are not part of it; elastic_blocks has build_with add them.
std::expected<void, FemError> UnreleasedSystem::assemble_elastic(const UnreleasedSystem& system,
                                                                 std::span<const ElementData> elements,
                                                                 const DofMap& map, StiffnessSink& sink) {
    const auto local = [](std::size_t, const auto& element) {
        if constexpr (std::is_same_v<std::decay_t<decltype(element)>, TrussElement>)
            return truss_elastic(element);
        else
            return element.elastic_stiffness();
    };
    return assemble(system, elements, map, sink, local);
}

// Checks the number of axial forces but not their values; geometric_blocks tests that each is
// finite before its assembly starts.
std::expected<void, FemError> UnreleasedSystem::assemble_geometric(const UnreleasedSystem& system,
                                                                   std::span<const ElementData> elements,
                                                                   const DofMap& map, StiffnessSink& sink,
                                                                   std::span<const double> axial_forces) {
    if (auto c = check_axial_forces(elements, axial_forces); !c) return c;
    const auto local = [&](std::size_t e, const auto& element) {
        if constexpr (std::is_same_v<std::decay_t<decltype(element)>, TrussElement>)
            return truss_geometric(element, axial_forces[e]);
        else
            return element.geometric_stiffness(axial_forces[e]);
    };
    return assemble(system, elements, map, sink, local);
}

std::expected<BlockPartition, FemError> UnreleasedSystem::elastic_blocks(
    const UnreleasedSystem& system, std::span<const ElementData> elements, const DofMap& map) {
    // `true` adds the springs to K_ff. The 36 is the 6 × 6 of a frame without extra columns; a
    // truss sends at most 16 and a frame may send more when hinges add columns, which is
    // acceptable because the count is only a hint.
    return BlockPartition::build_with(
        system.partition, [&](StiffnessSink& sink) { return assemble_elastic(system, elements, map, sink); },
        true, 36 * elements.size());
}

std::expected<BlockPartition, FemError> UnreleasedSystem::geometric_blocks(
    const UnreleasedSystem& system, std::span<const ElementData> elements, const DofMap& map,
    std::span<const double> axial_forces) {
    if (auto c = check_axial_forces(elements, axial_forces); !c) return std::unexpected(c.error());
    // A non-finite force is reported with the member it belongs to, before it can spread through
    // the sums.
    for (std::size_t e = 0; e < elements.size(); ++e)
        if (!std::isfinite(axial_forces[e]))
            return std::unexpected(FemError::Element{
                elements[e].member(), ElementError{ElementError::NonFiniteAxialForce{axial_forces[e]}}});
    // `false` keeps the springs out: they are already in the elastic matrix and do not depend on
    // the axial force.
    return BlockPartition::build_with(
        system.partition,
        [&](StiffnessSink& sink) { return assemble_geometric(system, elements, map, sink, axial_forces); },
        false, 36 * elements.size());
}

std::expected<UnreleasedSystem::FreeBlocks, FemError> UnreleasedSystem::free_blocks(
    const UnreleasedSystem& system, std::span<const ElementData> elements, const DofMap& map,
    std::span<const double> axial_forces) {
    // An error from the direct path is returned as it is; only an empty result goes on to the
    // entry lists.
    if (auto direct = FreeAssembly::build(system, elements, map, axial_forces)) return std::move(*direct);
    auto elastic = elastic_blocks(system, elements, map);
    if (!elastic) return std::unexpected(elastic.error());
    auto geometric = geometric_blocks(system, elements, map, axial_forces);
    if (!geometric) return std::unexpected(geometric.error());
    // The fallback forms all four blocks of each matrix and keeps just the free-free ones.
    return FreeBlocks{std::move(elastic->k_ff), std::move(geometric->k_ff)};
}

std::expected<Vector6, FemError> UnreleasedSystem::element_end_displacements(
    const UnreleasedSystem& system, std::span<const ElementData> elements, std::size_t index,
    const DofMap& map, std::span<const double> extended) {
    return end_displacements_with(system, elements, index, map, extended);
}

// For loops over many elements: the caller builds the DofLookup once and passes it to each call.
std::expected<Vector6, FemError> UnreleasedSystem::element_end_displacements(
    const UnreleasedSystem& system, std::span<const ElementData> elements, std::size_t index,
    const DofLookup& map, std::span<const double> extended) {
    return end_displacements_with(system, elements, index, map, extended);
}

// Handles several extended vectors for one element and forms its map only once, as A does not
// depend on the displacements.
std::expected<void, FemError> UnreleasedSystem::element_end_displacements(
    const UnreleasedSystem& system, std::span<const ElementData> elements, std::size_t index,
    const DofLookup& map, std::span<const std::span<const double>> extended, std::span<Vector6> out) {
    QV_ASSERT(out.size() == extended.size(), "one result per extended vector");
    // All lengths are checked before the first result is written, so `out` is untouched whenever
    // an error is returned.
    for (const std::span<const double> x : extended)
        if (x.size() != system.extended_size())
            return std::unexpected(FemError::DimensionMismatch{SizeCheck::ExtendedDisplacements,
                                                               system.extended_size(), x.size()});
    // With no vectors the call succeeds before the element index is checked.
    if (extended.empty()) return {};
    if (index >= elements.size())
        return std::unexpected(FemError::DimensionMismatch{SizeCheck::ElementIndex, elements.size(), index});
    const ElementData& element = elements[index];
    auto m = element_map_with(system, index, element, map);
    if (!m) return std::unexpected(m.error());
    const bool frame = element.is<ElementData::Frame>();
    // One buffer serves all vectors; each pass overwrites every entry, so nothing carries over
    // from the vector before.
    std::vector<double> u(m->a.rows, 0.0);
    for (std::size_t v = 0; v < extended.size(); ++v) {
        for (std::size_t r = 0; r < m->a.rows; ++r) {
            double s = 0.0;
            for (std::size_t c = 0; c < m->a.cols; ++c) s += m->a(r, c) * extended[v][m->columns[c]];
            u[r] = s;
        }
        out[v] =
            frame ? Vector6{u[0], u[1], u[2], u[3], u[4], u[5]} : Vector6{u[0], u[1], 0.0, u[2], u[3], 0.0};
    }
    return {};
}

}  // namespace qv
