#pragma once

#include <string>
#include <vector>

namespace quarnel::solvers {

struct StoreysAndGroupLinks;

// The storey records that route 1 wrote for route 2 ("S" beside the deck):
// per storey in contact, in the order of the deck, the shares of its joints
// in the storey's horizontal force (adding to 1). Read whole before the
// first case; a file that is missing or whose records are not the deck's
// storeys (storey number, joint count, equations, size), or whose shares of
// a storey do not add to 1, stops the run (SolverStop) with a "*****"
// message naming the file.
struct VlsStateFile {
    VlsStateFile(const std::string& file, const StoreysAndGroupLinks& data);

    std::vector<std::vector<double>> shares; // per storey record, per joint
};

} // namespace quarnel::solvers
