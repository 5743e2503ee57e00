#pragma once

#include "solvers/common/ExchangeWriter.h"

#include <fstream>
#include <span>
#include <string>
#include <vector>

namespace quarnel::solvers::building {

// What the head of every frame's forces file announces: the kind NB (4 with
// the earthquake case, plus 2 with the wind case, plus 1 with the temperature
// case), the eigen forms NROOT with their directions THETA (radians), and the
// vertical-load states NVL.
struct VlsForcesHeader {
    int nb = 0;
    int nroot = 0;
    int nvl = 0;
    std::vector<double> theta;
};

// The forces file of one frame VNK, the ".F" exchange file that kif reads to
// finish the frame: a byte stream without record marks, little-endian, every
// real an 8-byte IEEE double. NB, NROOT and NVL one byte each, then the NROOT
// form directions, then one block per load block of the run's passes in their
// order (the forms, the x and y wind, the temperature, the vertical-load
// states): the frame's storey forces, storey 1 first, then the forces of its
// group-link unknowns.
class VlsForcesFile {
public:
    // The first pass of a run starts the file anew with its head.
    static VlsForcesFile Start(const std::string& project, int vnk, const VlsForcesHeader& header);
    // Every later pass appends its blocks.
    static VlsForcesFile Append(const std::string& project, int vnk);

    void Block(std::span<const double> storeyForces, std::span<const double> linkForces = {});
    // Closes the file; a failed write stops the run with a message naming it.
    void Close();

private:
    VlsForcesFile(const std::string& project, int vnk, int mode);

    ExchangeWriter Writer() { return ExchangeWriter(file_); }

    std::string name_;
    std::ofstream file_;
};

} // namespace quarnel::solvers::building
