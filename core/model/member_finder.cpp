/*
 * Keeps a pointer to the caller's map and an iterator to the last member found, so the map must
 * outlive the finder and that entry must not be erased meanwhile.
 */
#include "core/model/member_finder.hpp"

namespace qv {

MemberFinder::MemberFinder(const std::map<MemberId, Member>& members)
    : members_(&members), last_(members.end()) {}

const Member* MemberFinder::find(MemberId id) {
    if (last_ != members_->end() && last_->first < id) {
        auto it = last_;
        // Tries at most four entries ahead; reaching the end or passing id leads to the full
        // search below.
        for (int step = 0; step < 4 && ++it != members_->end() && !(id < it->first); ++step) {
            if (it->first == id) {
                last_ = it;
                return &it->second;
            }
        }
    } else if (last_ != members_->end() && last_->first == id) {
        return &last_->second;
    }
    const auto it = members_->find(id);
    if (it == members_->end()) return nullptr;
    last_ = it;
    return &it->second;
}

}  // namespace qv
