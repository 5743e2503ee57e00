#include "solvers/building/GroupUnknowns.h"

namespace quarnel::solvers::building {

std::vector<MemberUnknown> MemberUnknowns(const Group& group, const LinkList& list) {
    std::vector<MemberUnknown> unknowns;
    for (const MemberLink& entry : list) {
        const GroupLink& link = group.Link(entry.Link());
        for (int j = 1; j <= link.count; ++j)
            unknowns.push_back({link.first + j, entry.Sign()});
    }
    return unknowns;
}

} // namespace quarnel::solvers::building
