#include "fem/constraints/blocks.hpp"

#include <cassert>
#include <optional>

#include "fem/constraints/dof_lookup.hpp"
#include "fem/elements/element_data.hpp"

namespace qv {
namespace {

struct Position {
  bool constrained = false;
  std::size_t index = 0;
};

class BlockSink final : public StiffnessSink {
 public:
  explicit BlockSink(const DofPartition& p) : positions_(p.free.size() + p.constrained.size()) {
    for (std::size_t k = 0; k < p.free.size(); ++k) positions_.at(p.free[k]) = {false, k};
    for (std::size_t k = 0; k < p.constrained.size(); ++k) positions_.at(p.constrained[k]) = {true, k};
  }

  void add(std::size_t row, std::size_t column, double value) override {
    assert(row < positions_.size() && column < positions_.size());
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
    const Term rows[2] = {tr ? Term{tr->i, tr->alpha_i} : Term{row, 1.0}, tr ? Term{tr->j, tr->alpha_j} : Term{}};
    const Term cols[2] = {tc ? Term{tc->i, tc->alpha_i} : Term{column, 1.0}, tc ? Term{tc->j, tc->alpha_j} : Term{}};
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
std::expected<std::array<std::optional<std::size_t>, N>, FemError> look_up(
    const std::array<DofRef, N>& dofs, const DofLookup& map, std::array<bool, N> needed) {
  std::array<std::optional<std::size_t>, N> g{};
  for (std::size_t k = 0; k < N; ++k) {
    if (!needed[k]) continue;
    g[k] = map.find(dofs[k]);
    if (!g[k]) return std::unexpected(FemError::DofMissing{dofs[k]});
  }
  return g;
}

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

std::expected<BlockPartition, FemError> BlockPartition::build(std::span<const ElementData> elements,
                                                              const DofMap& map,
                                                              const DofPartition& partition) {
  const std::size_t n = partition.free.size() + partition.constrained.size();
  if (n != map.size())
    return std::unexpected(FemError::DimensionMismatch{"partition size", map.size(), n});
  return build_with(
      partition,
      [&](StiffnessSink& sink) { return ElementData::assemble_stiffness(elements, map, sink); },
      true, 36 * elements.size());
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
    return std::unexpected(FemError::DimensionMismatch{"free load vector F_f", nf, f_free.size()});
  auto r = assembly::sparse::multiply(blocks.k_fc, u_c);
  if (!r) return std::unexpected(r.error());
  std::vector<double> out(f_free.begin(), f_free.end());
  for (std::size_t i = 0; i < nf; ++i) out[i] -= (*r)[i];
  return out;
}

}  // namespace qv
