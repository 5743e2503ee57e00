#pragma once

#include <array>

namespace quarnel::solvers {

// The symmetric 6 x 6 stiffness matrix of one bar element, kept as its 21
// independent values in the order the scratch record and the assembly use:
//   0..5    (0,0) (0,1) (0,2) (1,1) (1,2) (2,2)   joint i with itself
//   6..11   (3,3) (3,4) (3,5) (4,4) (4,5) (5,5)   joint j with itself
//   12..20  (0,3) (0,4) (0,5) (1,3) ... (2,5)     joint i with joint j, by rows
// Rows and columns 0..2 are the three degrees of freedom of joint i, 3..5
// those of joint j. Entry (r, c) and (c, r) are one value.
class ElementMatrix {
public:
    static constexpr int kValues = 21;
    static constexpr int kSize = 6;

    double operator()(int r, int c) const { return values_[Index(r, c)]; }
    double& operator()(int r, int c) { return values_[Index(r, c)]; }

    std::array<double, kValues>& values() { return values_; }
    const std::array<double, kValues>& values() const { return values_; }

    // Position of entry (r, c) in the packed order above.
    static int Index(int r, int c);

private:
    std::array<double, kValues> values_{};
};

} // namespace quarnel::solvers
