/*
 * Combines the forces of one wall storey over several load blocks by the square root of the sum of
 * squares. The combination is made on the edge stresses, and the result is then split back into a
 * moment and a normal force for each edge, which fill the printed row together with Q. Labels
 * other than KK also get the signed stresses of the first two blocks with their resultant and
 * angle. The link values are combined separately and only returned.
 */
#include "solvers/building/CombineWallStresses.h"

#include "solvers/common/FieldNotation.h"

#include <cmath>
#include <string>

namespace quarnel::solvers::building {

namespace {

using Value = FieldNotationWriter::Value;

// At or below this combined stress the ratios are set to 0, which avoids dividing by zero.
constexpr double kNoStress = 1.0E-6;
constexpr double kNoDirection = 1.0E-7;

// Order: lower plus, lower minus, upper plus, upper minus. With n = 100, a = 2, lower = 30 and w =
// 0.5 the first two are 50 + 60 = 110 and 50 - 60 = -10. Both w and a must be nonzero.
std::array<double, 4> EdgeStresses(const WallStoreyForces& f, double w, double a) {
    return {f.n / a + f.lower / w, f.n / a - f.lower / w, f.n / a + f.upper / w,
            f.n / a - f.upper / w};
}

std::vector<Value> Values(std::initializer_list<double> numbers) {
    return {numbers.begin(), numbers.end()};
}

} // namespace

double StressAngle(double sx, double sy) {
    if (std::abs(sx) < kNoDirection) {
        if (std::abs(sy) < kNoDirection) return 0;
        return sx * sy < 0 ? -90 : 90;
    }
    const double angle = std::atan(sy / sx) * 45 / std::atan(1.0);
    if (sx > 0) return angle;
    // The arctangent cannot tell opposite directions apart, so a negative sx shifts the angle by
    // half a turn: (-1, -1) gives 45 - 180 = -135 and (-1, 1) gives -45 + 180 = 135.
    return sy < 0 ? angle - 180 : angle + 180;
}

WallCombination CombineWallStresses(FieldNotationWriter& listing, int storey,
                                    std::string_view label,
                                    std::span<const WallStoreyForces> blocks,
                                    std::span<const std::vector<double>> links, double w,
                                    double a) {
    WallCombination c;
    std::vector<std::array<double, 4>> e;
    std::array<double, 4> s{};
    double q = 0;
    for (const WallStoreyForces& block : blocks) {
        e.push_back(EdgeStresses(block, w, a));
        for (std::size_t i = 0; i < 4; ++i)
            s[i] += e.back()[i] * e.back()[i];
        q += block.q * block.q;
    }
    for (double& value : s)
        value = std::sqrt(value);
    c.slots[4] = c.slots[9] = std::sqrt(q);
    // The M and N of each edge in the proportion of each block's stress.
    constexpr std::size_t kMoment[4] = {0, 2, 5, 7};
    for (std::size_t b = 0; b < blocks.size(); ++b)
        for (std::size_t i = 0; i < 4; ++i) {
            // Block stresses 30 and 40 combine to 50 and give the ratios 0.6 and 0.8. The M and N
            // weighted this way reproduce the combined stress, as 0.6 * 30 + 0.8 * 40 = 50.
            const double ratio = s[i] <= kNoStress ? 0.0 : e[b][i] / s[i];
            const double m = i < 2 ? blocks[b].lower : blocks[b].upper;
            c.slots[kMoment[i]] += ratio * m;
            c.slots[kMoment[i] + 1] += ratio * blocks[b].n;
        }
    const std::vector<Value> slots(c.slots.begin(), c.slots.end());
    const std::string row = "8X 5F9.1 8X 5F9.1";
    if (label == "KK") {
        std::vector<Value> values{static_cast<long long>(storey)};
        values.insert(values.end(), slots.begin(), slots.end());
        listing.Print(R"(1X I4 2X " KK " )" + row, values);
    } else {
        // Here k = 0 is the plus edge and k = 1 the minus edge, each averaged over the lower and
        // upper section. Blocks 0 and 1 serve as the x and y components, so this branch needs at
        // least two blocks.
        for (std::size_t k = 0; k < 2; ++k) {
            c.sx[k] = (e[0][k] + e[0][k + 2]) / 2;
            c.sy[k] = (e[1][k] + e[1][k + 2]) / 2;
            c.resultant[k] = std::sqrt(c.sx[k] * c.sx[k] + c.sy[k] * c.sy[k]);
            c.angle[k] = StressAngle(c.sx[k], c.sy[k]);
        }
        if (label == "XY") {
            listing.Print(R"(7X " XY " )" + row, slots);
        } else {
            std::vector<Value> values{static_cast<long long>(storey)};
            values.insert(values.end(), slots.begin(), slots.end());
            listing.Print(R"(1X I4 2X " XY " )" + row, values);
        }
        listing.Print(R"(5X "SigX/SigY" 5X 4F9.1 17X 4F9.1)",
                      Values({e[0][0], e[1][0], e[0][1], e[1][1], e[0][2], e[1][2], e[0][3],
                              e[1][3]}));
        listing.Print(R"(3X "Sig-SR/Theta" 4X 4F9.1)",
                      Values({c.resultant[0], c.angle[0], c.resultant[1], c.angle[1]}));
    }
    if (!links.empty())
        for (std::size_t l = 0; l < links.front().size(); ++l) {
            // The first block sets the number of links, so every other block must hold at least as
            // many values.
            double sum = 0;
            for (const std::vector<double>& block : links)
                sum += block[l] * block[l];
            c.links.push_back(std::sqrt(sum));
        }
    return c;
}

} // namespace quarnel::solvers::building
