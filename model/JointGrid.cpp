#include "model/JointGrid.h"

#include "model/clsFrame.h"

#include <algorithm>
#include <cmath>

namespace quarnel {

namespace {

// Squares further out than this are not numbered; their joints are kept in
// a list of their own (no model of a building lies there).
constexpr double kFarthestSquare = 1e15;

} // namespace

JointGrid::JointGrid(const clsFrame& frame, float radius)
    : frame_(frame), radius_(radius), side_(2.0 * radius) {
    last_.reserve(static_cast<std::size_t>(frame.JointCount()));
    earlier_.reserve(static_cast<std::size_t>(frame.JointCount()) + 1);
    for (std::int32_t k = 1; k <= frame.JointCount(); ++k)
        Add(k, frame.JointTable[static_cast<std::size_t>(k)].X,
            frame.JointTable[static_cast<std::size_t>(k)].Y);
}

bool JointGrid::Place(float x, float y, Square& square) const {
    const double column = std::floor(x / side_), row = std::floor(y / side_);
    if (!(std::fabs(column) < kFarthestSquare && std::fabs(row) < kFarthestSquare)) return false;
    square = {static_cast<std::int64_t>(column), static_cast<std::int64_t>(row)};
    return true;
}

std::int64_t JointGrid::Key(std::int64_t column, std::int64_t row) {
    // Wrapping unsigned arithmetic: a clash of keys only puts more joints
    // into one list, each still tested.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(column) * 2654435761ULL +
                                     static_cast<std::uint64_t>(row));
}

bool JointGrid::Within(std::int32_t joint, float x, float y) const {
    const JointRecord& p = frame_.JointTable[static_cast<std::size_t>(joint)];
    return std::fabs(p.X - x) <= radius_ && std::fabs(p.Y - y) <= radius_;
}

void JointGrid::Add(std::int32_t joint, float x, float y) {
    Square square;
    if (!Place(x, y, square)) {
        unplaced_.push_back(joint);
        return;
    }
    if (earlier_.size() <= static_cast<std::size_t>(joint))
        earlier_.resize(static_cast<std::size_t>(joint) + 1, 0);
    const auto [last, first] = last_.try_emplace(Key(square.column, square.row), joint);
    if (first) return;
    earlier_[static_cast<std::size_t>(joint)] = last->second;
    last->second = joint;
}

std::int32_t JointGrid::Find(float x, float y) const {
    const std::int32_t snapped = frame_.SnapJoint;
    if (snapped > 0 && snapped <= frame_.JointCount()) {
        const JointRecord& p = frame_.JointTable[static_cast<std::size_t>(snapped)];
        if (p.X == x && p.Y == y) return snapped;
    }
    Square square;
    if (!Place(x, y, square)) {
        for (std::int32_t k = 1; k <= frame_.JointCount(); ++k)
            if (Within(k, x, y)) return k;
        return 0;
    }
    std::int32_t first = 0;
    const auto consider = [&](std::int32_t k) {
        if ((first == 0 || k < first) && Within(k, x, y)) first = k;
    };
    for (std::int64_t dc = -1; dc <= 1; ++dc)
        for (std::int64_t dr = -1; dr <= 1; ++dr)
            if (const auto found = last_.find(Key(square.column + dc, square.row + dr));
                found != last_.end())
                for (std::int32_t k = found->second; k != 0;
                     k = earlier_[static_cast<std::size_t>(k)])
                    consider(k);
    for (const std::int32_t k : unplaced_)
        consider(k);
    return first;
}

} // namespace quarnel
