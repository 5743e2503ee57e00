#pragma once

// The base supports of a VNK frame with their reactions, as the foundation
// loading writes them beside the project (p + "l" + NN) and reads them back:
// per support joint J of the frame, in ascending order, a line of J (4
// columns), its X along the frame and the width of the column on it (11
// columns, 3 decimals, each); then per result case 1 .. n a line of the
// vertical reaction N = RY and the moment M = −RM (11 columns, 3 decimals,
// each). Lengths in the project's unit, N in its force unit (up positive),
// M in force times length.
//
// A base support is a joint that no storey link ties to a storey and that
// has, in some result case, a vertical or moment reaction.

#include "project/FrameGeometry.h"
#include "project/FrameReactions.h"

#include <string>
#include <string_view>
#include <vector>

namespace quarnel::project {

class VLSSupportFile {
public:
    struct Load {
        double N = 0, M = 0;
    };
    struct Support {
        std::int32_t Joint = 0;
        double X = 0, Width = 0;
        std::vector<Load> Loads; // per result case, entry k - 1 for case k
    };

    // The base supports of the frame under the reactions of its listing.
    static std::vector<Support> FromFrame(const FrameGeometry& frame,
                                          const FrameReactions& reactions);
    // The file's bytes.
    static std::string Write(const std::vector<Support>& supports);
    // The supports of the file's bytes, `cases` result cases each. Raises
    // 62 for a file that ends inside a support and 13 for a field that is no
    // number.
    static std::vector<Support> Read(std::string_view bytes, int cases);
};

} // namespace quarnel::project
