// The joints of a model by the squares of a grid, for the merging of many
// points into the model (a mesh joined to it, the lines of a DXF drawing):
// for each point the joint that clsFrame::AddJoint would
// take within the merge radius (the first in table order within the radius
// in x and in y, the last snapped joint first when it lies exactly there),
// found among the joints of the nine squares round the point rather than
// among all. The squares are twice the radius wide, so that a joint within
// the radius never lies beyond the next square.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

class clsFrame;

namespace quarnel {

class JointGrid {
public:
    // Every joint of the model; radius in the model's units, above 0.
    JointGrid(const clsFrame& frame, float radius);

    // The joint for the point, as AddJoint with the radius finds it; 0 when
    // there is none. A point the grid cannot place (not finite, too far
    // out) is looked for in the whole table.
    std::int32_t Find(float x, float y) const;
    // A joint appended to the model at (x, y).
    void Add(std::int32_t joint, float x, float y);

private:
    struct Square {
        std::int64_t column = 0, row = 0;
    };
    bool Place(float x, float y, Square& square) const;
    static std::int64_t Key(std::int64_t column, std::int64_t row);
    bool Within(std::int32_t joint, float x, float y) const;

    const clsFrame& frame_;
    float radius_;
    double side_;
    // Each square's joints as a chain: the last one added to the square,
    // then through `earlier_` (by joint number) the one added before it, to 0.
    std::unordered_map<std::int64_t, std::int32_t> last_;
    std::vector<std::int32_t> earlier_;
    std::vector<std::int32_t> unplaced_; // joints the grid cannot place
};

} // namespace quarnel
