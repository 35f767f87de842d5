#include "fem/second_order.hpp"

#include <map>
#include <optional>

#include "fem/assembly/element_loads.hpp"
#include "fem/member_loads.hpp"

namespace qv::second_order {

std::expected<std::vector<double>, FemError> prepare_members(std::span<const ElementData> elements,
                                                             const CaseSolution& solution) {
  const GroupedElementLoads loads = element_loads::group_by_member(solution.element_loads);
  const std::span<const ElementEndForces> records = solution.element_results;
  // mean_axial_force takes the member's first record; finding it once per member keeps large
  // models linear-logarithmic instead of searching the whole list for every element.
  std::map<MemberId, std::size_t> first_record;
  for (std::size_t i = 0; i < records.size(); ++i) first_record.try_emplace(records[i].member, i);

  std::vector<double> axial_forces;
  axial_forces.reserve(elements.size());
  for (const ElementData& element : elements) {
    const auto found = first_record.find(element.member());
    const std::span<const ElementEndForces> own =
        found == first_record.end() ? std::span<const ElementEndForces>{} : records.subspan(found->second, 1);
    auto n = member_loads::mean_axial_force(element, own, loads);
    if (!n) return std::unexpected(n.error());
    axial_forces.push_back(*n);
  }
  return axial_forces;
}

}  // namespace qv::second_order
