#pragma once

#include "solvers/common/SolverModel.h"

#include <vector>

namespace quarnel::solvers {

class ListingWriter;

// The storeys and group links of a building frame as the building-frame
// routes work with them, built from the deck's block (SolverModel::storeys
// and groupLinks, which the deck reader has checked: storeys in ascending
// order, numbered 1..127, each joint in one storey only; link numbers
// 1..127).
//
// Equation numbers here are 1-based as in the exchange files: joint j owns
// 3j-2 (U), 3j-1 (V), 3j (PHI). A storey ties the horizontal equation 3j-2
// of each of its joints.
struct StoreysAndGroupLinks {
    explicit StoreysAndGroupLinks(const SolverModel& model);

    // One record of the storey work file: the storey number and the
    // horizontal equations of its joints in the order of the deck.
    struct StoreyRecord {
        int storey = 0;
        std::vector<int> equations;
    };
    std::vector<StoreyRecord> storeys; // StoreysInContact records, in deck order
    int topStorey = 1;                 // TopStorey: the highest storey number, at least 1

    std::vector<GroupLink> groupLinks; // GroupLinkNumber, GroupLinkX, the joints
    int groupLinkJointTotal = 0;       // GroupLinkJointTotal

    // One entry per joint of all links together, link after link, joints in
    // their order: the joint before it in the same link (0 for the first),
    // the joint, and the 1-based position of its link in the block.
    std::vector<int> linkPrevJoint;
    std::vector<int> linkJoint;
    std::vector<int> linkIndex;

    // X of the link of entry m (0-based).
    double LinkX(std::size_t m) const;

    // The 0-based horizontal equations of every storey joint, which route 1
    // retains from the elimination.
    std::vector<int> RetainedStoreyEquations() const;
};

// The echo of the block in the listing: the storeys in contact with their
// joints and, when there are any, the group links with X and their joints.
void PrintStoreysAndGroupLinks(const StoreysAndGroupLinks& data, ListingWriter& listing);

} // namespace quarnel::solvers
