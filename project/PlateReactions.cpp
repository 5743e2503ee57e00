/*
 * Walks down the reactions file line by line, each count it reads setting how many records follow,
 * so every line must be consumed in order. The coefficient scales forces and moments as they are
 * read, while coordinates and direction cosines stay as they stand in the file.
 */
#include "project/PlateReactions.h"

#include "model/Functions.h"
#include "project/ProjectTextFile.h"

#include <algorithm>
#include <string>

namespace quarnel::project {
namespace {

float Value(const std::string& line, long start, long length) {
    return static_cast<float>(Functions::NumValMid(line, start, length));
}

// A negative count becomes 0, so it sizes nothing and its loop does not run.
std::int32_t Count(const std::string& line) {
    return std::max(WholeValue(Functions::NumVal(line)), 0);
}

} // namespace

PlateCaseReactions ReadPlateReactions(std::istream& in, std::int32_t cases, float coefficient) {
    ProjectTextFile file(in);
    // A file with 7 cases read for 4 gives 4; negative `cases` gives an empty result.
    const std::int32_t count = std::min(Count(file.Line()), std::max(cases, 0));
    PlateCaseReactions reactions(count);
    for (std::vector<PlateReaction>& records : reactions) {
        file.Line(); // the case's name
        const std::int32_t joints = Count(file.Line());
        for (std::int32_t j = 0; j < joints; ++j) {
            PlateReaction& r = records.emplace_back();
            std::string line = file.Line();
            // Columns count from 1: the joint stands in 1-5, X in 6-15 and Y in 16-25.
            r.Joint = WholeValue(Functions::NumValMid(line, 1, 5));
            r.X = Value(line, 6, 10);
            r.Y = Value(line, 16, 10);
            line = file.Line();
            r.R1 = Value(line, 1, 10) * coefficient;
            r.R2 = Value(line, 11, 10) * coefficient;
            r.R3 = Value(line, 21, 10) * coefficient;
            const std::int32_t edges = Count(file.Line());
            for (std::int32_t k = 0; k < edges; ++k) {
                EdgeShear& edge = r.Edges.emplace_back();
                line = file.Line();
                edge.V = Value(line, 1, 10) * coefficient;
                edge.Cx = Value(line, 11, 10);
                edge.Cy = Value(line, 21, 10);
            }
        }
    }
    return reactions;
}

} // namespace quarnel::project
