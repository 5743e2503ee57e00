#pragma once

#include "solvers/common/SolverModel.h"
#include "solvers/frame/GroupLinkForceRecord.h"

#include <vector>

namespace quarnel::solvers {

class ListingWriter;

// The combined vertical forces of the group-link joints of a building frame
// in route 2, printed after the combined element forces: per link and per
// combination the rows of one branch, chosen as for the elements. A row of
// coefficients (`combinations`, one per combination) holds the earthquake
// CE, the wind CW and the temperature CT, then one coefficient per load case
// (`loadCases` of them). With S(j) = Σ coefficient(c)·V(c) over the load
// cases of joint j's record:
//   CE ≠ 0          S ± CE·V(XY), S ± CE·V(KK)   "E+ XY" "E+ KK" "E- XY" "E- KK"
//   else CW ≠ 0     S ± CW·V(wind)               "W+" "W-"
//   else CT ≠ 0     S ± CT·V(temperature)        "T+" "T-"
//   else            S                            (no method text)
// The combined forces act against the joints: each is printed with its sign
// changed, nine joints a line, continuation lines under the first value.
// `records` holds one record per joint of `links`, link after link.
void GroupLinkCombinations(const std::vector<GroupLink>& links,
                           const std::vector<std::vector<double>>& combinations, int loadCases,
                           const std::vector<GroupLinkForceRecord>& records,
                           ListingWriter& listing);

} // namespace quarnel::solvers
