#pragma once

// The members of every VNK on every floor plate, as the frame-model
// generator took them from the plates' construction layers in this program
// run: kept for the links generator, which moves a storey joint to the
// storey of a neighbouring plate where the VNK has no members on its own
// plate. Opening a project empties them.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace quarnel::project {

// One member of a VNK on a plate, as the construction layer gives it:
// kind 2 beam, 3 column, 4 wall; x, y the position in metres (a beam's or
// wall's midpoint, a column's point); b, h its section (a wall: thickness
// and length); angle in radians (a beam's or wall's direction, a column's
// own angle); length (a beam's or wall's length, a column's h).
struct VLSMember {
    std::uint8_t Kind = 0;
    float X = 0, Y = 0, B = 0, H = 0, Angle = 0, Length = 0;
};

class VLSOutlines {
public:
    // Forgets every member: no generator has run for the open project.
    void Clear();
    // The members of VNK `vnk` (1 ..) on plate `plate` (1 .. 15), replacing
    // those stored before.
    void Store(int vnk, int plate, std::vector<VLSMember> members);
    // The members stored for the VNK on the plate; none when not stored.
    const std::vector<VLSMember>& Members(int vnk, int plate) const;
    // Whether the VNK has members on the plate.
    bool HasMembers(int vnk, int plate) const;
    // Whether any members of the VNK were stored in this run.
    bool Stored(int vnk) const;
    bool Empty() const { return members_.empty(); }

private:
    std::map<std::pair<int, int>, std::vector<VLSMember>> members_;
};

} // namespace quarnel::project
