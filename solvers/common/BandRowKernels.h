#pragma once

#include <vector>

namespace quarnel::solvers {

// One term of a row update: `count` coefficients of `row` times `factor`.
struct RowTerm {
    double factor;
    const double* row;
    int count;
};

// The row operations of the band elimination and solution, each compiled
// for several vector units of the processor. Every one does exactly the
// arithmetic it states: each product rounded on its own, then added or
// subtracted (no fused multiply-add), in the order given below. The results
// are therefore the same bits on every processor and with every set of
// kernels.
struct BandRowKernels {
    // The instruction set the kernels are compiled for ("portable", "avx2").
    const char* name;
    // target[m] -= terms[t].factor * terms[t].row[m] for m < terms[t].count,
    // for t = 0 .. termCount - 1 in that order at every m. Counts do not
    // decrease from one term to the next; no row overlaps `target`. When the
    // rows lie before the target in one storage that ends at `storageEnd`,
    // the kernel may read past their ends up to there and write values back
    // unchanged; a null `storageEnd` keeps it within the terms' counts.
    void (*subtractTerms)(double* target, const RowTerm* terms, int termCount,
                          const double* storageEnd);
    // quotient[m] = row[m] / divisor for m < count.
    void (*divideRow)(double* quotient, const double* row, double divisor, int count);
    // The sums of several rows' products with one vector x: sums[b] is the
    // sum of rows[b][m] * x[m] for m < counts[b], b < rowCount, taken in
    // four partial sums: p(k), from +0, takes the products of m = k, k + 4,
    // k + 8 ... from the highest m down to m = k, and sums[b] = (p(0) +
    // p(2)) + (p(1) + p(3)). Neither the number of rows nor the instruction
    // set changes this order. Counts do not
    // decrease from one row to the next; a row of count 0 is not read. The
    // kernel may read a row past its count up to `storageEnd` (the end of
    // the storage that holds the rows) and x up to xCount values.
    void (*dotRows)(const double* const* rows, const int* counts, int rowCount, const double* x,
                    int xCount, const double* storageEnd, double* sums);
};

// The kernels of the widest vector unit that the running processor has,
// chosen on the first call.
const BandRowKernels& ChosenBandRowKernels();

// Every set of kernels the running processor can execute, the portable one
// first.
std::vector<const BandRowKernels*> AvailableBandRowKernels();

} // namespace quarnel::solvers
