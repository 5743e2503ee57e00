#pragma once

#include <cstdlib>
#include <vector>

namespace quarnel::solvers::building {

// Capacities of a group, tested when the group is read.
constexpr int kMaxGroupLinks = 100;       // links in one group
constexpr int kMaxLinksOnVnk = 20;        // group links at one VNK
constexpr int kMaxLinksOnWall = 10;       // group links at one shear wall: its results table
constexpr int kMaxListedX = 200;          // entries of the explicit X lists of a group
constexpr int kMaxGroupUnknowns = 5'000;  // link unknowns X of one group
constexpr long long kMaxDikValues = 1'000'000; // stored terms of a group's flexibility matrix
constexpr int kGroupWork = 15'000;        // values of the group work area

// One group link: a connecting member between two VNK (its "I" and its "II"
// VNK) cut by the force method. Its `count` unknowns X, the forces it
// transmits, are the group unknowns first+1 .. first+count.
struct GroupLink {
    int vnk1 = 0, vnk2 = 0;
    double d1 = 0, d2 = 0; // distances of its point of action from VNK I and II
    double c = -1;         // its spring stiffness; -1: rigid, no spring
    int lnx = 0;           // its X count as read; negative: that many numbers are listed
    std::vector<int> listed;
    int first = 0; // the unknowns of the links before it in the group
    int count = 0; // |lnx|

    bool Joins(int vnk) const { return vnk1 == vnk || vnk2 == vnk; }
    bool SharesVnk(const GroupLink& other) const {
        return Joins(other.vnk1) || Joins(other.vnk2);
    }
};

// An entry of a VNK's link list: +L when the VNK is the I VNK of link L, -L
// when it is its II VNK, with the link's distance from the VNK.
struct MemberLink {
    int signedLink = 0;
    double distance = 0;

    int Link() const { return std::abs(signedLink); }
    double Sign() const { return signedLink > 0 ? 1.0 : -1.0; }
};
using LinkList = std::vector<MemberLink>; // links of one VNK in ascending number

// One group of VNK tied by its links, and the link forces X of the states
// that the building solution needs. The unknowns X are in the force units of
// the project: the frames' exchange files give flexibilities and
// displacements, which the group's matrix carries multiplied by the modulus
// of elasticity.
struct Group {
    int number = 0;
    std::vector<GroupLink> links; // link L at [L-1]
    std::vector<int> members;     // VNK in order of first appearance in the links
    int nstg = 1;                 // largest storey count of the members
    int maxl = 0;                 // largest number of links at one member
    int neq = 0;                  // unknowns of the group

    // The X of every state, neq values each in unknown order: for every
    // storey st = 1..nstg the unit displacement of storey st along x, along
    // y and its unit rotation; then with the temperature case its state; then
    // every vertical-load state in order.
    std::vector<std::vector<double>> x;

    const GroupLink& Link(int l) const { return links[static_cast<std::size_t>(l - 1)]; }
};

} // namespace quarnel::solvers::building
