#pragma once

namespace quarnel::solvers {

// The design response spectrum of a building project's earthquake case, as
// the project gives it: the dynamic coefficient beta (no unit) of a form is
// beta0 at the period t = 0, rises on a straight line to betaMax at t1
// (seconds), and beyond t1 is a / (t^n + c), cut to betaMax and then raised
// to betaMin.
struct ResponseSpectrum {
    double beta0 = 0, betaMin = 0, betaMax = 0, t1 = 0, a = 0, n = 0, c = 0;

    // beta of the period t in seconds.
    double DynamicCoefficient(double t) const;
};

} // namespace quarnel::solvers
