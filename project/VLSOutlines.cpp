/*
 * Keeps the member lists in one map ordered by VNK and then by plate; a list without members is
 * never kept, so a key being there already answers whether there are members.
 */
#include "project/VLSOutlines.h"

namespace quarnel::project {

void VLSOutlines::Clear() {
    members_.clear();
}

void VLSOutlines::Store(int vnk, int plate, std::vector<VLSMember> members) {
    if (members.empty())
        members_.erase({vnk, plate});
    else
        members_[{vnk, plate}] = std::move(members);
}

const std::vector<VLSMember>& VLSOutlines::Members(int vnk, int plate) const {
    static const std::vector<VLSMember> none;
    const auto found = members_.find({vnk, plate});
    return found == members_.end() ? none : found->second;
}

bool VLSOutlines::HasMembers(int vnk, int plate) const {
    return members_.count({vnk, plate}) != 0;
}

bool VLSOutlines::Stored(int vnk) const {
    // Plates count from 1, so the first key at or after {vnk, 0} belongs to this VNK or to a later
    // one.
    const auto first = members_.lower_bound({vnk, 0});
    return first != members_.end() && first->first.first == vnk;
}

} // namespace quarnel::project
