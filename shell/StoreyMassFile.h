#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quarnel::shell {

// The weighted sums of a storey as the construction layer gives them: the
// weight Q, the first moments Sx = Σ w·y and Sy = Σ w·x, the second moments
// Ix = Σ w·y², Iy = Σ w·x² and the product Ixy = Σ w·x·y, all about the
// plan's axes (origin 0, 0; metres; the model's force unit).
struct StoreySums {
    double Q = 0, Sx = 0, Sy = 0, Ix = 0, Iy = 0, Ixy = 0;
};

// What the storey mass report derives from them: the centre of the weight
// (XC, YC; 0, 0 for a weight of magnitude 1e-20 or less), the moments about
// it, the principal moments I1 ≥ I2 and the direction Alpha (radians) that
// the report gives for I1.
struct StoreyMass {
    double XC = 0, YC = 0, Ixc = 0, Iyc = 0, Ixyc = 0, I1 = 0, I2 = 0, Alpha = 0;
};
StoreyMass DeriveStoreyMass(const StoreySums& sums);

// The lines of the storey mass report of the document at `documentPath`
// (UTF-8): the title block, the data file, the layer with its load source
// (the given weights for combination 0, else the combination's number),
// then fourteen value lines, each ending in its value in 10 characters with
// 2 decimals. The building project reads the line holding "I1   =" and the
// five after it: I1, I2, alpha, XC, YC, Q.
std::vector<std::string> StoreyMassLines(const std::string& documentPath,
                                         const StoreySums& sums, std::int32_t massCombo);
// The lines are written by files::WriteWeightedReport.

} // namespace quarnel::shell
