// clsFrame: the renumbering of the joints for a narrow band of the stiffness
// matrix (a breadth-first numbering from a corner joint) and the band
// profile of a numbering.
//
// The members here have no error handler of their own: a failure goes to
// the caller's. ApplyJointNumbers checks that the numbering gives every
// row exactly once before it changes anything.
#include <algorithm>
#include <cmath>
#include <limits>

#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Global.h"

void clsFrame::OptimiseMeshStart(LongList& BW) {
    IndexJointNeighbours();
    ResetJointNumbers();
    BandWidth(BW);
}

void clsFrame::OptimiseMeshEnd(LongList& BW, int32_t joint, bool left, bool bottom) {
    const int32_t n = Rows(JointTable);
    if (joint <= 0 || joint > n) joint = FindCornerJoint(left, bottom);
    DeSelectAll();
    IndexJointNeighbours();
    NumberJointsFrom(joint);
    BandWidth(BW);
    ApplyJointNumbers();
    ForgetBackUpWithoutJoints();
    JointIndex.assign(1, JointIndexRecord{});
}

void clsFrame::BandWidth(LongList& BW) const {
    const int32_t n = Rows(JointIndex);
    BW.assign(static_cast<size_t>(n) + 1, 0);
    for (int32_t j = 1; j <= n; ++j) {
        quarnel::Global::KeepAlive();
        const JointIndexRecord& r = JointIndex[j];
        const int32_t k = r.Number;
        if (k < 1 || k > n) quarnel::RaiseError(quarnel::ErrorNumber::SubscriptOutOfRange);
        int32_t reach = 0; // how far the highest-numbered neighbour lies above k
        for (size_t m = 1; m < r.List.size(); ++m) {
            const int32_t neighbour = r.List[m];
            if (neighbour < 1 || neighbour > n) continue;
            reach = std::max(reach, JointIndex[neighbour].Number - k);
        }
        BW[k] = 1 + reach;
    }
}

int32_t clsFrame::FindCornerJoint(bool left, bool bottom) const {
    const int32_t n = Rows(JointTable);
    if (n == 0) return 0;
    float cx = JointTable[1].X, cy = JointTable[1].Y;
    for (int32_t j = 2; j <= n; ++j) {
        const JointRecord& p = JointTable[j];
        cx = left ? std::min(cx, p.X) : std::max(cx, p.X);
        cy = bottom ? std::min(cy, p.Y) : std::max(cy, p.Y);
    }
    int32_t corner = 0;
    double nearest = std::numeric_limits<double>::infinity();
    for (int32_t j = 1; j <= n; ++j) {
        const JointRecord& p = JointTable[j];
        const double d = std::fabs(double(p.X) - cx) + std::fabs(double(p.Y) - cy);
        if (d < nearest) {
            nearest = d;
            corner = j;
        }
    }
    return corner;
}

void clsFrame::ResetJointNumbers() {
    for (int32_t j = 1; j <= Rows(JointIndex); ++j)
        JointIndex[j].Number = j;
}

void clsFrame::NumberJointsFrom(int32_t start) {
    const int32_t n = Rows(JointIndex);
    for (JointIndexRecord& r : JointIndex)
        r.Number = 0;
    if (n == 0) return;
    if (start < 1 || start > n) quarnel::RaiseError(quarnel::ErrorNumber::SubscriptOutOfRange);
    JointIndex[start].Number = 1;
    std::vector<int32_t> front{start}, next;
    int32_t k = 2;
    int32_t unnumbered = 1; // no joint before this row is still without a number
    for (;;) {
        quarnel::Global::KeepAlive();
        if (front.empty()) {
            if (k > n) break;
            // A part of the model not joined to what is numbered so far starts
            // at its first joint in table order.
            while (JointIndex[unnumbered].Number != 0)
                ++unnumbered;
            JointIndex[unnumbered].Number = k++;
            front.push_back(unnumbered);
        }
        next.clear();
        for (const int32_t j : front) {
            const LongList& list = JointIndex[j].List;
            for (size_t m = 1; m < list.size(); ++m) {
                const int32_t neighbour = list[m];
                if (neighbour < 1 || neighbour > n || JointIndex[neighbour].Number != 0) continue;
                JointIndex[neighbour].Number = k++;
                next.push_back(neighbour);
            }
        }
        front.swap(next);
    }
}

void clsFrame::ApplyJointNumbers() {
    const int32_t n = Rows(JointTable);
    if (Rows(JointIndex) != n) quarnel::RaiseError(quarnel::ErrorNumber::InvalidCall);
    // number[j]: the new row of joint j; every row must be taken exactly once.
    // joint[k]: the joint that becomes row k.
    std::vector<int32_t> number(static_cast<size_t>(n) + 1, 0), joint(number);
    for (int32_t j = 1; j <= n; ++j) {
        const int32_t k = JointIndex[j].Number;
        if (k < 1 || k > n || joint[k] != 0) quarnel::RaiseError(quarnel::ErrorNumber::InvalidCall);
        joint[k] = j;
        number[j] = k;
    }
    auto renumber = [&number, n](int32_t& j) {
        if (j >= 1 && j <= n) j = number[j];
    };

    // Row 0 unused, as a new table has it; each record moved once.
    std::vector<JointRecord> joints;
    joints.reserve(JointTable.size());
    joints.emplace_back();
    for (int32_t k = 1; k <= n; ++k) {
        joints.push_back(std::move(JointTable[joint[k]]));
        joints.back().Id = k;
    }
    ForEachJointReference(renumber);
    // The support reactions read from a listing stay with their joints.
    for (size_t r = 1; r < Reactions.size(); ++r)
        renumber(Reactions[r].Joint);
    renumber(SnapJoint);
    JointTable = std::move(joints);
}
