// The column loads file p.lvk of a building project: the end forces of the
// columns of every VNK frame, gathered storey by storey at their positions in
// the building plan and added up where the columns of several frames meet,
// so that each frame's results can take the whole column's axial force.
//
// A frame's column end at x along the frame stands in plan at
//   X = Xv + x·cos a,  Y = Yv + x·sin a,
// (Xv, Yv) the frame's origin and a its plan angle. It joins the first
// position of its storey that lies less than the tolerance away in X and in
// Y, else it starts a new one. Per position, side (0 the lower end of the
// column below the floor, 1 its upper end) and result case the file holds
// five sums: N, M·cos a, M·sin a, Q·cos a, Q·sin a, in the project's force
// and length units. Column ends tied to no storey are left out.
//
// The file, Windows text: the storey count as a printed number; the
// foundation level (10 wide, 3 decimals); per storey its position count,
// then per position a line of X, Y and the level of the storey's floor
// (10.3 each) with the result-case count in 5 columns, and one line per
// result case of the ten sums of both sides (10.3 each).
#pragma once

#include "files/ResultQueries.h"
#include "project/ProjectData.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quarnel::project {

// The number of result cases of every frame of the project: the user load
// cases, the eigen forms with the earthquake, 2 with the wind, 1 with the
// temperature, and per combination 6 when it holds the earthquake, else 3
// when it holds the wind, else 1.
std::int32_t ResultCaseCount(const ProjectData& data);

class ColumnLoadsFile {
public:
    // The five sums of one side of a position for one result case.
    using Sums = std::array<float, 5>;
    struct Position {
        float X = 0, Y = 0;
        // [side][result case 1..n], entry 0 unused.
        std::array<std::vector<Sums>, 2> Cases;
    };

    ColumnLoadsFile(const ProjectData& data, float tolerance);

    // The column ends of one frame whose origin stands at (x, y) in plan,
    // turned by `angle` degrees. Raises 9 when a column end holds fewer
    // result cases than the project's count (a listing of other data).
    void Add(const std::vector<files::ColumnEnd>& ends, float x, float y, float angle);

    // Positions of storey s (1..storeys), in the order found.
    const std::vector<Position>& Storey(std::int32_t s) const { return storeys_.at(s); }
    std::int32_t Cases() const { return cases_; }

    // The file's text.
    std::string Text() const;

    // Reads every VNK frame p.dNN with its listing p.pNN and writes p.lvk.
    // Any failure raises (the old p.lvk is removed first, so that no column
    // loads of an earlier run stay to be read with the new results).
    static void Write(const ProjectData& data, float tolerance);

private:
    const ProjectData& data_;
    float tolerance_;
    std::int32_t cases_;
    std::vector<std::vector<Position>> storeys_; // 0..NStoreys
};

} // namespace quarnel::project
