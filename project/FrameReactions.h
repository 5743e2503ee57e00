#pragma once

// The support reactions of a VNK frame as kif route 2 prints them in the
// frame's result listing, per result case: the building cases first (the
// earthquake forms, the two wind cases, the temperature), then the frame's
// own cases. Forces in the force unit of the project, moments in force times
// length; RX along the frame, RY vertical (up positive), RM in the frame's
// plane, as the listing gives them.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quarnel::project {

struct FrameReactions {
    // Per result case (entry k - 1 for case k), per joint (entry j - 1):
    // RX, RY, RM.
    std::vector<std::vector<std::array<float, 3>>> Values;
    // The case names as the listing heads the cases, one per result case.
    std::vector<std::string> Names;
    // The case count of the listing's count line (0 until it is read).
    std::int32_t ListedCases = 0;

    // `cases` result cases of `joints` joints, every reaction 0, no name.
    void Size(int cases, int joints);
};

// Reads the listing (its bytes): the count line holding "TOBAPH" gives the
// case count, each later line holding "CTO" heads the next case, and each
// line holding `header` starts a reaction table of the current case (after
// one more line, up to an empty line), whose lines hold one reaction group
// in columns 15 to 50 and further groups of 39 columns from column 51. A
// case beyond the table's size is read but not stored. Reading ends after
// the reaction table of the last case of the count line. Returns the number
// of reaction groups read for case 1.
//
// A case name is the text after the first Latin "C" of its heading and the
// nine characters after it, in the reading of old listings (the DOS page or
// Windows-1251), with every "Nш " made "№", trailing blanks dropped.
//
// Raises 13 for a reaction that is not a number and 9 for a joint that the
// frame does not have.
int ReadFrameReactions(std::string_view listing, const std::string& header, FrameReactions& table);

} // namespace quarnel::project
