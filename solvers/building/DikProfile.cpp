/*
 * Lays out the column storage of a group's link matrix from the links' shared VNK, and stops the
 * run when that storage is too large.
 */
#include "solvers/building/DikProfile.h"

#include "solvers/common/FieldNotation.h"
#include "solvers/common/SolverStop.h"

namespace quarnel::solvers::building {

std::vector<long long> DikProfile(const std::vector<GroupLink>& links) {
    std::vector<long long> pointers{1};
    for (std::size_t k = 0; k < links.size(); ++k) {
        long long above = 0; // the unknowns of the links from the first sharing one to k-1
        for (std::size_t m = 0; m < k; ++m)
            if (links[m].SharesVnk(links[k])) {
                above = links[k].first - links[m].first;
                break;
            }
        // Each column is one term longer than the one before it in the same link. Two links with 2
        // and 3 unknowns sharing a VNK give 1, 2, 4, 7, 11, 16, so 15 terms; without a shared VNK
        // the last address is 10.
        for (int j = 1; j <= links[k].count; ++j)
            pointers.push_back(pointers.back() + j + above);
    }
    return pointers;
}

void CheckDikSize(const std::vector<long long>& pointers, int group) {
    if (pointers.back() - 1 > kMaxDikValues)
        throw SolverStop("  Бpoй eлeмeнти нa DIK-мaтpицaтa нaдвишaвa 1000000!!!\n"
                         "  Haмaлeтe бpoя нa гpупoвитe вpъзки в гpупa " +
                         NotationInteger(group, 2) + " !");
}

} // namespace quarnel::solvers::building
