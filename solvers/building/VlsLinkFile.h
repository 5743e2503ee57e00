#pragma once

#include "solvers/common/ExchangeReader.h"

namespace quarnel::solvers::building {

struct BuildingRun;
struct Group;

// The ".V" exchange file of a frame VNK in a group, as kif's route 1 writes
// it: a byte stream without record marks, little-endian, reals 8-byte IEEE
// doubles. The storey count NST (signed byte), the frame's link unknowns NR
// (signed 16-bit), its link count NL and the NL link numbers (signed bytes);
// then, for a frame of n storeys, with the unknowns in the frame's order (its
// links in ascending number, each with its unknowns in order):
//   - the storey block, storey after storey, NR values each: the
//     displacements at the unknowns for a unit displacement of that storey,
//     with the sign kif gives them, the other storeys held;
//   - the flexibility columns: for each unknown u, f(u, u), f(u-1, u) ...
//     f(1, u), the displacements at the unknowns for a unit pair of forces
//     in unknown u, every storey held;
//   - per vertical-load state the displacements at the unknowns under its
//     loads, every storey held.
// Lengths and forces are the project's; the group's matrix multiplies them
// by the modulus of elasticity.
// A frame whose exchange file holds `file` link unknowns where the project's
// links give it `project` stops the run with a message naming the VNK.
void CheckLinkUnknowns(int vnk, int project, int file);

class VlsLinkFile {
public:
    // Opens the file of frame `vnk` of `group` and checks its head against the project:
    // its storey and link counts, its link numbers in ascending order (the
    // list of the link mismatch message otherwise) and its unknowns. A
    // missing file, a mismatch and a file that ends early stop the run.
    VlsLinkFile(const BuildingRun& run, const Group& group, int vnk);

    int Unknowns() const { return nr_; }
    int Storeys() const { return nst_; }

    double Real() { return file_.Real(); }
    void Skip(long long count);

    void SkipStoreyBlock() { Skip(1LL * nst_ * nr_); }
    void SkipFlexibility() { Skip(1LL * nr_ * (nr_ + 1) / 2); }

private:
    ExchangeReader file_;
    int nst_ = 0;
    int nr_ = 0;
};

} // namespace quarnel::solvers::building
