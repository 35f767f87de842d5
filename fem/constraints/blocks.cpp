#include "fem/constraints/blocks.hpp"

#include "core/assert.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <new>
#include <optional>

#include "fem/constraints/block_position.hpp"
#include "fem/constraints/dof_lookup.hpp"
#include "fem/elements/element_data.hpp"
#include "fem/mapped_block.hpp"

namespace qv {
namespace {

using Position = BlockPosition;

class BlockSink final : public StiffnessSink {
public:
    explicit BlockSink(const DofPartition& p) : positions_(p.free.size() + p.constrained.size()) {
        for (std::size_t k = 0; k < p.free.size(); ++k) positions_.at(p.free[k]) = {false, k};
        for (std::size_t k = 0; k < p.constrained.size(); ++k) positions_.at(p.constrained[k]) = {true, k};
    }

    void add(std::size_t row, std::size_t column, double value) override {
        QV_ASSERT(row < positions_.size() && column < positions_.size(), "an entry inside the partition");
        const Position& r = positions_[row];
        const Position& c = positions_[column];
        lists[r.constrained * 2 + c.constrained].push_back({r.index, c.index, value});
    }

    std::vector<Triplet> lists[4];  // ff, fc, cf, cc
    const std::vector<Position>& positions() const { return positions_; }

private:
    std::vector<Position> positions_;
};

// u_global[g] = αi·u′[i] + αj·u′[j] for a translation of a node with turned support axes.
struct RotationTerms {
    std::size_t i, j;
    double alpha_i, alpha_j;
};

class RotatingSink final : public StiffnessSink {
public:
    RotatingSink(BlockSink& inner, const DofPartition& p)
        : inner_(inner), table_(p.free.size() + p.constrained.size()) {
        for (const RotationRecord& r : p.rotations) {
            table_.at(r.ux) = RotationTerms{r.ux, r.uy, r.cos, -r.sin};
            table_.at(r.uy) = RotationTerms{r.ux, r.uy, r.sin, r.cos};
        }
    }

    void add(std::size_t row, std::size_t column, double value) override {
        const std::optional<RotationTerms>& tr = table_.at(row);
        const std::optional<RotationTerms>& tc = table_.at(column);
        if (!tr && !tc) return inner_.add(row, column, value);
        const Term rows[2] = {tr ? Term{tr->i, tr->alpha_i} : Term{row, 1.0},
                              tr ? Term{tr->j, tr->alpha_j} : Term{}};
        const Term cols[2] = {tc ? Term{tc->i, tc->alpha_i} : Term{column, 1.0},
                              tc ? Term{tc->j, tc->alpha_j} : Term{}};
        for (std::size_t a = 0; a < (tr ? 2u : 1u); ++a)
            for (std::size_t b = 0; b < (tc ? 2u : 1u); ++b)
                inner_.add(rows[a].index, cols[b].index, rows[a].alpha * cols[b].alpha * value);
    }

private:
    struct Term {
        std::size_t index = 0;
        double alpha = 0.0;
    };
    BlockSink& inner_;
    std::vector<std::optional<RotationTerms>> table_;
};

template <std::size_t N>
std::expected<std::array<std::optional<std::size_t>, N>, FemError> look_up(const std::array<DofRef, N>& dofs,
                                                                           const DofLookup& map,
                                                                           std::array<bool, N> needed) {
    std::array<std::optional<std::size_t>, N> g{};
    for (std::size_t k = 0; k < N; ++k) {
        if (!needed[k]) continue;
        g[k] = map.find(dofs[k]);
        if (!g[k]) return std::unexpected(FemError::DofMissing{dofs[k]});
    }
    return g;
}

// The elastic blocks straight into compressed columns, without entry lists: the pattern of
// each column from the elements that meet at its dof, then every element matrix added in place,
// element after element and row by row, as assemble_stiffness sends it to a sink. A stored value
// is so the same sum of the same terms in the same order as on the sink path (values start at
// −0, which leaves the first term as it is). Empty when the input is outside what this path
// handles: turned support axes, or a partition that is not a permutation of the map's indices.
// The assembly's own tables, per dof and per element, are freed with it, before the factor of
// K_ff is built: on mappings of their own they leave no holes in the heap below it.
template <class T>
using Scratch = memory::MappedVector<T>;

class DirectAssembly {
public:
    // With places, where each value went is written there (left empty when it does not fit).
    static std::optional<std::expected<BlockPartition, FemError>> build(
        std::span<const ElementData> elements, const DofMap& map, const DofPartition& partition,
        BlockPartition::EntryPlaces* places = nullptr) {
        DirectAssembly a(partition);
        if (!a.usable(partition)) return std::nullopt;
        try {
            if (auto r = a.gather_element_dofs(elements, map); !r) {
                if (r.error()) return std::expected<BlockPartition, FemError>(std::unexpected(*r.error()));
                return std::nullopt;
            }
            a.build_pattern(partition);
            if (places != nullptr && a.locate_places(partition, places->slots)) {
                a.add_values_at(elements, partition, places->slots);
                places->element_dofs.assign(a.dofs_.begin(), a.dofs_.end());
            } else {
                if (places != nullptr) *places = {};
                a.add_values(elements, partition);
            }
            return a.finish();
        } catch (const std::bad_alloc&) {
            return std::expected<BlockPartition, FemError>(
                std::unexpected(FemError::SparseAssembly{FemError::SparseAssembly::Kind::OutOfMemory}));
        }
    }

    // build with the free list in the order `ordering` gives for the pattern of K_ff: the
    // pattern in ascending order first, then the blocks renumbered from it (no second pass over
    // the elements for the free columns). Empty where build does not apply, fails, or no order
    // comes; `partition` is then unchanged.
    static std::optional<std::expected<BlockPartition, FemError>> build_in_order(
        std::span<const ElementData> elements, const DofMap& map, DofPartition& partition,
        const BlockPartition::FreeOrdering& ordering) {
        DirectAssembly a(partition);
        if (!a.usable(partition)) return std::nullopt;
        try {
            if (!a.gather_element_dofs(elements, map)) return std::nullopt;
            a.pattern_only_ = true;
            a.build_pattern(partition);
            a.pattern_only_ = false;
            BlockPartition::Pattern ascending{std::move(a.blocks_[0].starts), std::move(a.blocks_[0].rows)};
            a.blocks_[0] = Block{};
            const auto order = ordering(ascending);
            if (!order || !a.reorder_free(partition, *order)) return std::nullopt;
            a.in_order_ = true;
            a.build_pattern_in_order(partition, std::move(ascending), *order);
            a.add_values(elements, partition);
            auto blocks = a.finish();
            if (!blocks) return std::nullopt;
            std::vector<std::size_t> free(order->size());
            for (std::size_t k = 0; k < free.size(); ++k) free[k] = partition.free[(*order)[k]];
            partition.free = std::move(free);
            return std::expected<BlockPartition, FemError>(std::move(*blocks));
        } catch (const std::bad_alloc&) {
            return std::nullopt;
        }
    }

    // build over the pattern of `previous`: empty (and `previous` partly taken) when it is not
    // the pattern build would make, that is when an entry is missing or one is never added to.
    static std::optional<std::expected<BlockPartition, FemError>> refill(
        std::span<const ElementData> elements, const DofMap& map, const DofPartition& partition,
        BlockPartition& previous) {
        DirectAssembly a(partition);
        if (!a.usable(partition)) return std::nullopt;
        try {
            if (auto r = a.gather_element_dofs(elements, map); !r) {
                if (r.error()) return std::expected<BlockPartition, FemError>(std::unexpected(*r.error()));
                return std::nullopt;
            }
            const std::size_t sizes[4][2] = {{a.nf_, a.nf_}, {a.nf_, a.nc_}, {a.nc_, a.nf_}, {a.nc_, a.nc_}};
            SparseMatrix* sources[4] = {&previous.k_ff, &previous.k_fc, &previous.k_cf, &previous.k_cc};
            for (std::size_t b = 0; b < 4; ++b) {
                if (sources[b]->nrows() != sizes[b][0] || sources[b]->ncols() != sizes[b][1])
                    return std::nullopt;
                assembly::sparse::CompressedArrays arrays = assembly::sparse::release(std::move(*sources[b]));
                Block& bl = a.blocks_[b];
                bl.nrows = arrays.nrows;
                bl.ncols = arrays.ncols;
                bl.starts = std::move(arrays.col_starts);
                bl.rows = std::move(arrays.rows);
                bl.values = std::move(arrays.values);
                std::fill(bl.values.begin(), bl.values.end(), -0.0);
                bl.touched.assign(bl.values.size(), 0);
            }
            a.checking_ = true;
            a.add_values(elements, partition);
            if (a.missing_) return std::nullopt;
            for (const Block& bl : a.blocks_)
                if (std::find(bl.touched.begin(), bl.touched.end(), 0) != bl.touched.end())
                    return std::nullopt;
            return a.finish();
        } catch (const std::bad_alloc&) {
            return std::expected<BlockPartition, FemError>(
                std::unexpected(FemError::SparseAssembly{FemError::SparseAssembly::Kind::OutOfMemory}));
        }
    }

private:
    static constexpr std::size_t none = DofLookup::none;

    struct Block {
        std::size_t nrows = 0, ncols = 0;
        std::vector<std::size_t> starts, rows;
        std::vector<double> values;
        std::vector<std::uint8_t> touched;  // refill only: which entries received a value
    };

    explicit DirectAssembly(const DofPartition& p)
        : n_(p.free.size() + p.constrained.size()), nf_(p.free.size()), nc_(p.constrained.size()) {}

    bool usable(const DofPartition& p) {
        if (!p.rotations.empty()) return false;
        positions_.assign(n_, Position{});
        std::vector<bool> seen(n_, false);
        auto place = [&](std::span<const std::size_t> list, bool constrained) {
            for (std::size_t k = 0; k < list.size(); ++k) {
                const std::size_t g = list[k];
                if (g >= n_ || seen[g]) return false;
                seen[g] = true;
                positions_[g] = {constrained, k};
            }
            return true;
        };
        if (!place(p.free, false) || !place(p.constrained, true)) return false;
        spring_at_.assign(n_, false);
        for (const SpringRecord& s : p.springs) {
            if (s.index >= n_) return false;
            if (!positions_[s.index].constrained) spring_at_[s.index] = true;
        }
        return true;
    }

    // Global indices of each element's dofs (none for the Rz of a moment-released end). The
    // error is the first missing dof, as assemble_stiffness reports it; empty error: an index
    // beyond the partition, left to the sink path.
    std::expected<void, std::optional<FemError>> gather_element_dofs(std::span<const ElementData> elements,
                                                                     const DofMap& map) {
        const DofLookup lookup(map);
        dofs_.resize(elements.size());
        for (std::size_t e = 0; e < elements.size(); ++e) {
            std::array<std::size_t, 6>& g = dofs_[e];
            g.fill(none);
            auto take = [&](std::span<const DofRef> refs,
                            std::span<const bool> needed) -> std::expected<void, std::optional<FemError>> {
                for (std::size_t k = 0; k < refs.size(); ++k) {
                    if (!needed[k]) continue;
                    g[k] = lookup.index(refs[k]);
                    if (g[k] == none) return std::unexpected(FemError::DofMissing{refs[k]});
                    if (g[k] >= n_) return std::unexpected(std::nullopt);
                }
                return {};
            };
            std::expected<void, std::optional<FemError>> r;
            if (const auto* t = elements[e].get_if<ElementData::Truss>()) {
                const bool needed[4] = {true, true, true, true};
                r = take(t->dofs, needed);
            } else if (const auto* f = elements[e].get_if<ElementData::Frame>()) {
                const EndReleases& rel = f->element.releases;
                const bool needed[6] = {true, true, !rel.start.moment, true, true, !rel.end.moment};
                r = take(f->dofs, needed);
            }
            if (!r) return r;
        }
        return {};
    }

    // Block of a (row, column) pair of positions: ff, fc, cf, cc.
    static std::size_t block_of(const Position& r, const Position& c) {
        return r.constrained * 2 + c.constrained;
    }

    // Calls visit(row dof) once for every dof coupled to dof g: the dofs of the elements that
    // connect g, and g itself when a spring sits on it.
    template <class Visit>
    void for_each_coupled(std::size_t g, Scratch<std::size_t>& mark, Visit&& visit) const {
        for (std::size_t p = incident_starts_[g]; p < incident_starts_[g + 1]; ++p)
            for (std::size_t r : dofs_[incident_[p]])
                if (r != none && mark[r] != g) {
                    mark[r] = g;
                    visit(r);
                }
        if (spring_at_[g] && mark[g] != g) {
            mark[g] = g;
            visit(g);
        }
    }

    void build_pattern(const DofPartition& p) {
        build_incidence();
        const std::size_t sizes[4][2] = {{nf_, nf_}, {nf_, nc_}, {nc_, nf_}, {nc_, nc_}};
        for (std::size_t b = 0; b < 4; ++b) {
            blocks_[b].nrows = sizes[b][0];
            blocks_[b].ncols = sizes[b][1];
            blocks_[b].starts.assign(sizes[b][1] + 1, 0);
        }
        Scratch<std::size_t> mark(n_, none);
        const std::span<const std::size_t> columns[2] = {p.free, p.constrained};
        for (std::size_t side = 0; side < 2; ++side) {
            if (pattern_only_ && side == 1) break;
            for (std::size_t j = 0; j < columns[side].size(); ++j)
                for_each_coupled(columns[side][j], mark, [&](std::size_t r) {
                    if (pattern_only_ && !kept_in_pattern(positions_[r], j)) return;
                    ++blocks_[positions_[r].constrained * 2 + side].starts[j + 1];
                });
        }
        for (Block& b : blocks_) {
            for (std::size_t j = 0; j < b.ncols; ++j) b.starts[j + 1] += b.starts[j];
            if (pattern_only_ && &b != &blocks_[0]) continue;
            allocate(b, !pattern_only_);
        }
        for (std::size_t side = 0; side < 2; ++side) {
            if (pattern_only_ && side == 1) break;
            std::fill(mark.begin(), mark.end(), none);
            fill_rows(side, columns[side], mark, [&](std::size_t row, const Position& column) {
                return !pattern_only_ || (!column.constrained && row <= column.index);
            });
        }
        for (Block& b : blocks_)
            if (!pattern_only_ || &b == &blocks_[0]) restore_starts(b);
    }

    // The rows and (with_values) the −0 values of a block whose column starts are summed.
    static void allocate(Block& b, bool with_values) {
        const std::size_t nnz = b.starts[b.ncols];
        b.rows.resize(nnz);
        if (!with_values) return;
        b.values.assign(nnz, -0.0);
    }

    // build_in_order's first pass keeps the upper triangle of K_ff alone: all the ordering reads.
    static bool kept_in_pattern(const Position& row, std::size_t column) {
        return !row.constrained && row.index <= column;
    }

    // The rows of the blocks of one row side (0 free, 1 constrained), row after row: `rows` holds
    // the side's dofs in the order of their positions, and each hands its position to the
    // columns of the dofs coupled to it that keep(row position, column position) accepts, so the
    // rows of every column come ascending without sorting (coupling is symmetric). The blocks'
    // summed column starts serve as the columns' cursors: restore_starts puts them back.
    template <class Keep>
    void fill_rows(std::size_t side, std::span<const std::size_t> rows, Scratch<std::size_t>& mark,
                   Keep&& keep) {
        for (std::size_t i = 0; i < rows.size(); ++i)
            for_each_coupled(rows[i], mark, [&](std::size_t c) {
                const Position& pc = positions_[c];
                if (!keep(i, pc)) return;
                Block& b = blocks_[side * 2 + pc.constrained];
                b.rows[b.starts[pc.index]++] = i;
            });
    }

    // The rows of K_fc and K_cc column by column, each column's put in order (the constrained
    // columns are few).
    void fill_constrained_columns(std::span<const std::size_t> columns, Scratch<std::size_t>& mark) {
        for (std::size_t j = 0; j < columns.size(); ++j) {
            std::size_t fill[2] = {blocks_[1].starts[j], blocks_[3].starts[j]};
            for_each_coupled(columns[j], mark, [&](std::size_t r) {
                const Position& pr = positions_[r];
                blocks_[pr.constrained * 2 + 1].rows[fill[pr.constrained]++] = pr.index;
            });
            for (std::size_t b : {1, 3}) {
                std::size_t* first = blocks_[b].rows.data() + blocks_[b].starts[j];
                std::size_t* last = blocks_[b].rows.data() + blocks_[b].starts[j + 1];
                std::sort(first, last);
            }
        }
    }

    static void insertion_sort(std::size_t* first, std::size_t* last) {
        for (std::size_t* i = first + 1; i < last; ++i) {
            const std::size_t v = *i;
            std::size_t* m = i;
            for (; m > first && m[-1] > v; --m) *m = m[-1];
            *m = v;
        }
    }

    // [first, last) in order, when it holds two ascending runs of distinct values one after
    // the other: the first (short) run is merged from a copy.
    static void merge_runs(std::size_t* first, std::size_t* last) {
        std::size_t* mid = first + 1;
        while (mid < last && mid[-1] < mid[0]) ++mid;
        if (mid >= last) return;
        constexpr std::ptrdiff_t kept = 32;
        if (mid - first > kept) return insertion_sort(first, last);
        std::size_t run[kept];
        const std::size_t* end = std::copy(first, mid, run);
        const std::size_t* a = run;
        std::size_t* out = first;
        while (a < end && mid < last) *out++ = *a < *mid ? *a++ : *mid++;
        std::copy(a, end, out);
    }

    // The column starts of a block filled by fill_rows: each cursor ends at the next column's
    // start.
    static void restore_starts(Block& b) {
        for (std::size_t j = b.ncols; j > 0; --j) b.starts[j] = b.starts[j - 1];
        b.starts[0] = 0;
    }

    // The free dofs renumbered: order[k] is the ascending position of the k-th. False when order
    // is not a permutation of the free positions.
    bool reorder_free(const DofPartition& p, std::span<const std::size_t> order) {
        if (order.size() != nf_) return false;
        std::vector<bool> seen(nf_, false);
        for (std::size_t k = 0; k < nf_; ++k) {
            if (order[k] >= nf_ || seen[order[k]]) return false;
            seen[order[k]] = true;
            positions_[p.free[order[k]]].index = k;
        }
        return true;
    }

    // The pattern of the blocks after reorder_free: K_ff renumbered from its ascending pattern
    // (taking the columns in the new order leaves the rows of every column ascending), K_fc and
    // K_cc from the constrained columns, K_cf as the transpose of K_fc.
    void build_pattern_in_order(const DofPartition& p, BlockPartition::Pattern ascending,
                                std::span<const std::size_t> order) {
        const std::size_t sizes[4][2] = {{nf_, nf_}, {nf_, nc_}, {nc_, nf_}, {nc_, nc_}};
        for (std::size_t b = 0; b < 4; ++b) {
            blocks_[b].nrows = sizes[b][0];
            blocks_[b].ncols = sizes[b][1];
            blocks_[b].starts.assign(sizes[b][1] + 1, 0);
        }
        // Only the lower triangle of K_ff: each entry of the ascending upper triangle lands at
        // (larger, smaller) of its two renumbered indices.
        Block& ff = blocks_[0];
        const auto& starts = ascending.col_starts;
        const auto renumbered = [&](std::size_t q) { return positions_[p.free[ascending.rows[q]]].index; };
        for (std::size_t k = 0; k < nf_; ++k)
            for (std::size_t q = starts[order[k]]; q < starts[order[k] + 1]; ++q)
                ++ff.starts[std::min(renumbered(q), k) + 1];
        for (std::size_t k = 0; k < nf_; ++k) ff.starts[k + 1] += ff.starts[k];
        allocate(ff, false);
        {
            std::vector<std::size_t> fill(ff.starts.begin(), ff.starts.end() - 1);
            for (std::size_t k = 0; k < nf_; ++k) {
                for (std::size_t q = starts[order[k]]; q < starts[order[k] + 1]; ++q) {
                    const std::size_t c = renumbered(q);
                    ff.rows[fill[std::min(c, k)]++] = std::max(c, k);
                }
                // Column k's own rows are all in (those of the later columns come after them,
                // ascending as the columns come): put them in order.
                insertion_sort(ff.rows.data() + ff.starts[k], ff.rows.data() + fill[k]);
            }
            for (std::size_t j = 0; j < nf_; ++j)
                merge_runs(ff.rows.data() + ff.starts[j], ff.rows.data() + ff.starts[j + 1]);
        }
        // The ascending pattern freed before the values are allocated, which can take its memory.
        ascending = {};
        ff.values.assign(ff.rows.size(), -0.0);

        Scratch<std::size_t> mark(n_, none);
        for (std::size_t j = 0; j < nc_; ++j)
            for_each_coupled(p.constrained[j], mark, [&](std::size_t r) {
                ++blocks_[positions_[r].constrained * 2 + 1].starts[j + 1];
            });
        for (std::size_t b : {1, 3}) {
            for (std::size_t j = 0; j < nc_; ++j) blocks_[b].starts[j + 1] += blocks_[b].starts[j];
            allocate(blocks_[b], true);
        }
        std::fill(mark.begin(), mark.end(), none);
        fill_constrained_columns(p.constrained, mark);

        Block& fc = blocks_[1];
        Block& cf = blocks_[2];
        for (std::size_t r : fc.rows) ++cf.starts[r + 1];
        for (std::size_t j = 0; j < nf_; ++j) cf.starts[j + 1] += cf.starts[j];
        allocate(cf, true);
        std::vector<std::size_t> fill(cf.starts.begin(), cf.starts.end() - 1);
        for (std::size_t k = 0; k < nc_; ++k)
            for (std::size_t q = fc.starts[k]; q < fc.starts[k + 1]; ++q) cf.rows[fill[fc.rows[q]]++] = k;
    }

    void build_incidence() {
        incident_starts_.assign(n_ + 1, 0);
        for (const auto& g : dofs_)
            for (std::size_t d : g)
                if (d != none) ++incident_starts_[d + 1];
        for (std::size_t i = 0; i < n_; ++i) incident_starts_[i + 1] += incident_starts_[i];
        incident_.resize(incident_starts_[n_]);
        {
            std::vector<std::size_t> next(incident_starts_.begin(), incident_starts_.end() - 1);
            for (std::size_t e = 0; e < dofs_.size(); ++e)
                for (std::size_t d : dofs_[e])
                    if (d != none) incident_[next[d]++] = e;
        }
    }

    void add(std::size_t row, std::size_t column, double value) {
        const Position* r = &positions_[row];
        const Position* c = &positions_[column];
        // In order: a value of K_ff's upper triangle in ascending dof order goes to the lower
        // triangle of the reordered block, the one stored and read by the factor; one of the
        // lower triangle is its mirror and is not kept.
        if (in_order_ && !r->constrained && !c->constrained) {
            if (row > column) return;
            if (r->index < c->index) std::swap(r, c);
        }
        add_at(*r, *c, value);
    }

    void add_at(const Position& r, const Position& c, double value) {
        Block& b = blocks_[block_of(r, c)];
        const auto first = b.rows.begin() + static_cast<std::ptrdiff_t>(b.starts[c.index]);
        const auto last = b.rows.begin() + static_cast<std::ptrdiff_t>(b.starts[c.index + 1]);
        const auto it = std::lower_bound(first, last, r.index);
        if (checking_) {
            if (it == last || *it != r.index) {
                missing_ = true;
                return;
            }
            b.touched[static_cast<std::size_t>(it - b.rows.begin())] = 1;
        }
        QV_ASSERT(it != last && *it == r.index, "an entry inside the element pattern");
        b.values[static_cast<std::size_t>(it - b.rows.begin())] += value;
    }

    static constexpr unsigned kSlotShift = BlockPartition::EntryPlaces::block_shift;
    static constexpr std::uint32_t kSlotMask = (std::uint32_t{1} << kSlotShift) - 1;

    // The place of every value add_values adds, in its order (EntryPlaces::slots), found column by
    // column: the rows of a column are marked with their places, then every element that meets the
    // column's dof reads its rows' places. False, with `slots` left to the caller, when a block
    // stores too many values for a place to hold.
    bool locate_places(const DofPartition& p, decltype(BlockPartition::EntryPlaces::slots)& slots) {
        for (const Block& b : blocks_)
            if (b.rows.size() > std::size_t{kSlotMask} + 1) return false;
        // Per element: its first slot, each dof's rank among the element's used dofs, and
        // (last) their number.
        Scratch<std::size_t> first(dofs_.size() + 1, 0);
        Scratch<std::array<std::uint8_t, 7>> rank(dofs_.size());
        for (std::size_t e = 0; e < dofs_.size(); ++e) {
            std::uint8_t used = 0;
            for (std::size_t a = 0; a < 6; ++a) rank[e][a] = dofs_[e][a] != none ? used++ : 0;
            rank[e][6] = used;
            first[e + 1] = first[e] + std::size_t{used} * used;
        }
        std::size_t springs = 0;
        for (const SpringRecord& s : p.springs)
            if (!positions_[s.index].constrained) ++springs;
        slots.resize(first[dofs_.size()] + springs);

        Scratch<std::uint32_t> place(n_, 0);
        Scratch<std::size_t> mark(n_, none);
        const std::span<const std::size_t> lists[2] = {p.free, p.constrained};
        for (std::size_t side = 0; side < 2; ++side)
            for (std::size_t j = 0; j < lists[side].size(); ++j) {
                const std::size_t column = lists[side][j];
                for (std::size_t kind = 0; kind < 2; ++kind) {
                    const std::size_t block = kind * 2 + side;
                    const Block& b = blocks_[block];
                    for (std::size_t q = b.starts[j]; q < b.starts[j + 1]; ++q) {
                        const std::size_t row = lists[kind][b.rows[q]];
                        place[row] = static_cast<std::uint32_t>(block << kSlotShift | q);
                        mark[row] = column;
                    }
                }
                for (std::size_t i = incident_starts_[column]; i < incident_starts_[column + 1]; ++i) {
                    const std::size_t e = incident_[i];
                    const std::array<std::size_t, 6>& g = dofs_[e];
                    const std::array<std::uint8_t, 7>& r = rank[e];
                    for (std::size_t b = 0; b < 6; ++b) {
                        if (g[b] != column) continue;
                        // Row a of column b: slot first + rank(a) · used + rank(b).
                        std::uint32_t* out = slots.data() + first[e] + r[b];
                        for (std::size_t a = 0; a < 6; ++a) {
                            if (g[a] == none) continue;
                            QV_ASSERT(mark[g[a]] == column, "an entry inside the element pattern");
                            out[std::size_t{r[a]} * r[6]] = place[g[a]];
                        }
                    }
                }
            }
        std::uint32_t* spring_slot = slots.data() + first[dofs_.size()];
        for (const SpringRecord& s : p.springs) {
            const Position& d = positions_[s.index];
            if (d.constrained) continue;
            const Block& b = blocks_[0];
            const auto begin = b.rows.begin() + static_cast<std::ptrdiff_t>(b.starts[d.index]);
            const auto end = b.rows.begin() + static_cast<std::ptrdiff_t>(b.starts[d.index + 1]);
            const auto it = std::lower_bound(begin, end, d.index);
            QV_ASSERT(it != end && *it == d.index, "a spring on the diagonal of the pattern");
            *spring_slot++ = static_cast<std::uint32_t>(it - b.rows.begin());
        }
        return true;
    }

    // add_values through the places locate_places found: the same sums in the same order.
    void add_values_at(std::span<const ElementData> elements, const DofPartition& p,
                       std::span<const std::uint32_t> slots) {
        double* values[4];
        for (std::size_t b = 0; b < 4; ++b) values[b] = blocks_[b].values.data();
        const std::uint32_t* slot = slots.data();
        const auto add = [&](double v) {
            values[*slot >> kSlotShift][*slot & kSlotMask] += v;
            ++slot;
        };
        for (std::size_t e = 0; e < elements.size(); ++e) {
            const std::array<std::size_t, 6>& g = dofs_[e];
            if (const auto* t = elements[e].get_if<ElementData::Truss>()) {
                const Matrix4 k = t->element.global_stiffness();
                for (std::size_t a = 0; a < 4; ++a)
                    for (std::size_t b = 0; b < 4; ++b) add(k(a, b));
            } else if (const auto* f = elements[e].get_if<ElementData::Frame>()) {
                const Matrix6 k = f->element.global_stiffness();
                for (std::size_t a = 0; a < 6; ++a) {
                    if (g[a] == none) continue;
                    for (std::size_t b = 0; b < 6; ++b)
                        if (g[b] != none) add(k(a, b));
                }
            }
        }
        for (const SpringRecord& s : p.springs)
            if (!positions_[s.index].constrained) add(s.stiffness);
    }

    // The stored values of an element's n × n matrix: at[a][b] receives k(a, b). The element's
    // rows of each column are found in one forward sweep over the column (both are ascending),
    // not searched for one by one. Precondition: every entry is in the pattern (not refill).
    template <std::size_t N>
    void locate(const std::array<std::size_t, 6>& g, double* (&at)[N][N]) {
        Position pos[N];
        std::size_t order[N];
        const std::size_t count = order_element_rows(g, N, positions_.data(), pos, order);
        for (std::size_t b = 0; b < N; ++b) {
            if (g[b] == none) continue;
            const Position& c = pos[b];
            std::size_t k = 0;
            for (std::size_t kind = 0; kind < 2 && k < count; ++kind) {
                Block& blk = blocks_[kind * 2 + c.constrained];
                const std::size_t* rows = blk.rows.data();
                std::size_t q = blk.starts[c.index];
                const std::size_t end = blk.starts[c.index + 1];
                // In order, K_ff keeps the lower triangle alone: of two free dofs, the entry of
                // the ascending upper triangle (the row with the smaller dof) lands at the larger
                // renumbered index in the column of the smaller, and its mirror nowhere, as add
                // places them.
                const bool lower_only = in_order_ && kind == 0 && !c.constrained;
                for (; k < count && pos[order[k]].constrained == (kind == 1); ++k) {
                    const std::size_t a = order[k];
                    const std::size_t want = pos[a].index;
                    if (lower_only && want < c.index) continue;
                    while (q < end && rows[q] < want) ++q;
                    QV_ASSERT(q < end && rows[q] == want, "an entry inside the element pattern");
                    if (lower_only && g[a] > g[b])
                        at[b][a] = blk.values.data() + q;
                    else
                        at[a][b] = blk.values.data() + q;
                }
            }
        }
    }

    template <std::size_t N, class Matrix>
    void add_element(const std::array<std::size_t, 6>& g, const Matrix& k) {
        if (checking_) {
            for (std::size_t a = 0; a < N; ++a) {
                if (g[a] == none) continue;
                for (std::size_t b = 0; b < N; ++b)
                    if (g[b] != none) add(g[a], g[b], k(a, b));
            }
            return;
        }
        double* at[N][N] = {};
        locate<N>(g, at);
        for (std::size_t a = 0; a < N; ++a) {
            if (g[a] == none) continue;
            for (std::size_t b = 0; b < N; ++b)
                if (g[b] != none && at[a][b] != nullptr) *at[a][b] += k(a, b);
        }
    }

    void add_values(std::span<const ElementData> elements, const DofPartition& p) {
        for (std::size_t e = 0; e < elements.size(); ++e) {
            const std::array<std::size_t, 6>& g = dofs_[e];
            if (const auto* t = elements[e].get_if<ElementData::Truss>())
                add_element<4>(g, t->element.global_stiffness());
            else if (const auto* f = elements[e].get_if<ElementData::Frame>())
                add_element<6>(g, f->element.global_stiffness());
        }
        for (const SpringRecord& s : p.springs)
            if (!positions_[s.index].constrained) add(s.index, s.index, s.stiffness);
    }

    std::expected<BlockPartition, FemError> finish() {
        BlockPartition out;
        SparseMatrix* targets[4] = {&out.k_ff, &out.k_fc, &out.k_cf, &out.k_cc};
        for (std::size_t b = 0; b < 4; ++b) {
            Block& bl = blocks_[b];
            auto m = in_order_ && b == 0
                         ? assembly::sparse::from_lower_triangle(bl.nrows, std::move(bl.starts),
                                                                 std::move(bl.rows), std::move(bl.values))
                         : assembly::sparse::from_compressed(bl.nrows, bl.ncols, std::move(bl.starts),
                                                             std::move(bl.rows), std::move(bl.values));
            if (!m) return std::unexpected(m.error());
            *targets[b] = std::move(*m);
        }
        return out;
    }

    std::size_t n_, nf_, nc_;
    Scratch<Position> positions_;
    std::vector<bool> spring_at_;
    Scratch<std::array<std::size_t, 6>> dofs_;
    Scratch<std::size_t> incident_starts_, incident_;
    Block blocks_[4];
    bool checking_ = false;      // refill: entries are looked for, not assumed
    bool in_order_ = false;      // build_in_order
    bool pattern_only_ = false;  // build_in_order's first pass: the rows of K_ff, no values
    bool missing_ = false;
};

}  // namespace

std::expected<void, FemError> ElementData::assemble_stiffness(std::span<const ElementData> elements,
                                                              const DofMap& dof_map, StiffnessSink& sink) {
    const DofLookup map(dof_map);
    for (const ElementData& e : elements) {
        if (const auto* t = e.get_if<Truss>()) {
            const auto g = look_up<4>(t->dofs, map, {true, true, true, true});
            if (!g) return std::unexpected(g.error());
            const Matrix4 k = t->element.global_stiffness();
            for (std::size_t a = 0; a < 4; ++a)
                for (std::size_t b = 0; b < 4; ++b) sink.add(*(*g)[a], *(*g)[b], k(a, b));
        } else if (const auto* f = e.get_if<Frame>()) {
            const EndReleases& r = f->element.releases;
            const auto g = look_up<6>(f->dofs, map, {true, true, !r.start.moment, true, true, !r.end.moment});
            if (!g) return std::unexpected(g.error());
            const Matrix6 k = f->element.global_stiffness();
            for (std::size_t a = 0; a < 6; ++a) {
                if (!(*g)[a]) continue;
                for (std::size_t b = 0; b < 6; ++b)
                    if ((*g)[b]) sink.add(*(*g)[a], *(*g)[b], k(a, b));
            }
        }
    }
    return {};
}

namespace {

// BlockPartition::build, with the places of the direct path in `places` when it is given.
std::expected<BlockPartition, FemError> build_blocks(std::span<const ElementData> elements, const DofMap& map,
                                                     const DofPartition& partition,
                                                     BlockPartition::EntryPlaces* places) {
    const std::size_t n = partition.free.size() + partition.constrained.size();
    if (n != map.size())
        return std::unexpected(FemError::DimensionMismatch{SizeCheck::PartitionSize, map.size(), n});
    if (auto direct = DirectAssembly::build(elements, map, partition, places)) {
        if (!*direct && places != nullptr) *places = {};
        return std::move(*direct);
    }
    if (places != nullptr) *places = {};
    return BlockPartition::build_with(
        partition, [&](StiffnessSink& sink) { return ElementData::assemble_stiffness(elements, map, sink); },
        true, 36 * elements.size());
}

}  // namespace

std::expected<BlockPartition, FemError> BlockPartition::build(std::span<const ElementData> elements,
                                                              const DofMap& map,
                                                              const DofPartition& partition) {
    return build_blocks(elements, map, partition, nullptr);
}

std::expected<BlockPartition, FemError> BlockPartition::build(std::span<const ElementData> elements,
                                                              const DofMap& map,
                                                              const DofPartition& partition,
                                                              EntryPlaces& places) {
    places = {};
    return build_blocks(elements, map, partition, &places);
}

std::optional<std::expected<BlockPartition, FemError>> BlockPartition::build_in_order(
    std::span<const ElementData> elements, const DofMap& map, DofPartition& partition,
    const FreeOrdering& ordering) {
    if (partition.free.size() + partition.constrained.size() != map.size()) return std::nullopt;
    return DirectAssembly::build_in_order(elements, map, partition, ordering);
}

std::expected<BlockPartition, FemError> BlockPartition::rebuild(std::span<const ElementData> elements,
                                                                const DofMap& map,
                                                                const DofPartition& partition,
                                                                BlockPartition previous) {
    const std::size_t n = partition.free.size() + partition.constrained.size();
    if (n == map.size())
        if (auto refilled = DirectAssembly::refill(elements, map, partition, previous))
            return std::move(*refilled);
    previous = BlockPartition{};
    return build(elements, map, partition);
}

std::expected<BlockPartition, FemError> BlockPartition::build_with(const DofPartition& partition,
                                                                   const AssemblyRoutine& assemble,
                                                                   bool add_springs,
                                                                   std::size_t expected_entries) {
    BlockSink blocks(partition);
    // Most entries couple free degrees of freedom; growing the lists is the costly part.
    blocks.lists[0].reserve(expected_entries);
    std::optional<RotatingSink> rotating;
    if (!partition.rotations.empty()) rotating.emplace(blocks, partition);
    StiffnessSink& sink = rotating ? static_cast<StiffnessSink&>(*rotating) : blocks;
    if (auto r = assemble(sink); !r) return std::unexpected(r.error());

    if (add_springs) {
        for (const SpringRecord& s : partition.springs) {
            const Position& p = blocks.positions().at(s.index);
            if (!p.constrained) blocks.lists[0].push_back({p.index, p.index, s.stiffness});
        }
    }

    const std::size_t nf = partition.free.size();
    const std::size_t nc = partition.constrained.size();
    BlockPartition out;
    const struct {
        SparseMatrix* target;
        std::size_t rows, cols;
    } order[4] = {{&out.k_ff, nf, nf}, {&out.k_fc, nf, nc}, {&out.k_cf, nc, nf}, {&out.k_cc, nc, nc}};
    for (std::size_t b = 0; b < 4; ++b) {
        auto m = assembly::sparse::from_triplets(order[b].rows, order[b].cols, blocks.lists[b]);
        if (!m) return std::unexpected(m.error());
        *order[b].target = std::move(*m);
    }
    return out;
}

std::expected<std::vector<double>, FemError> BlockPartition::effective_free_load(
    const BlockPartition& blocks, std::span<const double> f_free, std::span<const double> u_c) {
    const std::size_t nf = blocks.k_fc.nrows();
    if (f_free.size() != nf)
        return std::unexpected(FemError::DimensionMismatch{SizeCheck::FreeLoads, nf, f_free.size()});
    auto r = assembly::sparse::multiply(blocks.k_fc, u_c);
    if (!r) return std::unexpected(r.error());
    std::vector<double> out(f_free.begin(), f_free.end());
    for (std::size_t i = 0; i < nf; ++i) out[i] -= (*r)[i];
    return out;
}

}  // namespace qv
