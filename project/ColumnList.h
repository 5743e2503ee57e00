// The named columns of a building project (ColumnEntry): every joint of a
// plate whose name in the plate's joint names (p.nsH, p.ns0 for the
// foundation) begins with the Latin capital "K", gathered over the plates
// into one list sorted by name, with the column's joint on each plate and
// its vertical force per plate and per result.
//
// Names are compared by their character codes (UTF-8 bytes, which keep the
// order of the letters' codes), so "K10" comes before "K2". A name that
// begins with a small "k" or the Cyrillic "К" names no column.
#pragma once

#include "project/PlateReactions.h"
#include "project/ProjectData.h"

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace quarnel::project {

struct ColumnEntry {
    std::string Name;
    // Per plate 0 .. the plate count: the column's joint on it, 0 when the
    // column has no joint there.
    std::vector<std::int32_t> Joint;
    // Per plate 0 .. the plate count, per result 0 .. the result count
    // (entry 0 unused): the column's force, in the project's force unit.
    std::vector<std::vector<float>> Value;
};

// Reads a joint-names file (one line per joint: its number in columns 1-5,
// its name from column 7) into the list: a column named there for the first
// time is inserted at its place in the order, with its joints and values
// for plates 0 .. `plates` and results 1 .. `results` zero; its joint on
// `plate` (0 .. `plates`) becomes the line's joint (a name given twice keeps
// the last joint). Raises 9 for a plate outside 0 .. `plates`.
void ReadColumnNames(std::istream& names, std::int32_t plate, std::int32_t plates,
                     std::int32_t results, std::vector<ColumnEntry>& columns);

// Takes the columns' forces out of the reactions of plate `plate` (entry
// k - 1 case k): for every column and user case k, the first record of case
// k at the column's joint on the plate gives the column's value there (its
// R3) and is marked taken (joint -1), so that no VNK gets it again. Then
// every combination m of the project gets, at result nCases + m, the sum of
// its factors of the user cases times their values; the building cases E,
// W, T do not enter.
void TakeColumnReactions(const ProjectData& data, std::int32_t plate, PlateCaseReactions& reactions,
                         std::vector<ColumnEntry>& columns);

} // namespace quarnel::project
