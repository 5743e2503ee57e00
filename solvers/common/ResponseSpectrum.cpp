#include "solvers/common/ResponseSpectrum.h"

#include <cmath>

namespace quarnel::solvers {

double ResponseSpectrum::DynamicCoefficient(double t) const {
    if (t <= 1.0E-10) return beta0;
    if (t < t1) return beta0 + (betaMax - beta0) / t1 * t;
    double beta = a / (std::pow(t, n) + c);
    if (beta > betaMax) beta = betaMax;
    if (beta < betaMin) beta = betaMin;
    return beta;
}

} // namespace quarnel::solvers
