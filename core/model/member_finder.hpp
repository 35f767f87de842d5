#pragma once
// Finds members of a model by id, as `Model::member_by_id` does; quickest when asked in ascending
// order (loads listed member by member), as each search first looks a few members on from the
// last one found.

#include "core/model/entities.hpp"
#include "core/model/ids.hpp"

#include <map>

namespace qv {

class MemberFinder {
public:
    explicit MemberFinder(const std::map<MemberId, Member>& members);
    // The member, or null.
    const Member* find(MemberId id);

private:
    const std::map<MemberId, Member>* members_;
    std::map<MemberId, Member>::const_iterator last_;
};

}  // namespace qv
