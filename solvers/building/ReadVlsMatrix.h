#pragma once

#include "solvers/common/ExchangeReader.h"

#include <string>
#include <vector>

namespace quarnel::solvers::building {

// What the header of a frame's matrix file gives, and the file itself,
// positioned after the matrix for the callers that read on (the link vectors,
// then the vertical-load blocks) or close it.
struct VlsMatrixFile {
    int nx = 0;     // the frame's group-link unknowns
    int states = 0; // its vertical-load states
    ExchangeReader file;
};

// Reads the ".K" exchange file of frame VNK j: the storey count (1 byte), the
// link unknowns NX (2 bytes), the vertical-load states (1 byte) and the
// n(n+1)/2 reals of the packed condensed matrix into a[0..]. `storeys` is the
// frame's storey count in the project; `a` must have room for the matrix. A missing
// file, another storey count, more states than the solver holds and a file
// that ends early stop the run with a message naming the file or the VNK.
VlsMatrixFile ReadVlsMatrix(const std::string& project, int vnk, int storeys,
                            std::vector<double>& a);

} // namespace quarnel::solvers::building
