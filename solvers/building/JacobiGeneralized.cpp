#include "solvers/building/JacobiGeneralized.h"

#include "solvers/common/FieldNotation.h"
#include "solvers/common/SolverConsole.h"

#include <cmath>
#include <cstdio>

namespace quarnel::solvers::building {

namespace {

constexpr const char* kNotPositiveDefinite =
    R"("***ERROR SOLUTION STOP /        MATRICES NOT POSITIVE DEFINITE/" "II=")";

// 1-based access to a row-packed symmetric matrix.
class RowPacked {
public:
    RowPacked(std::span<double> terms, int n) : terms_(terms), n_(n) {}
    double& operator()(int j, int l) const {
        if (j > l) std::swap(j, l);
        return terms_[static_cast<std::size_t>(RowPackedPosition(j, l, n_) - 1)];
    }

private:
    std::span<double> terms_;
    int n_;
};

// The eigenvalue estimates A(i,i) / B(i,i); a diagonal term that is not
// positive stops the run.
void DiagonalRatios(const RowPacked& a, const RowPacked& b, std::span<double> lambda, int n,
                    FieldNotationWriter& listing) {
    for (int i = 1; i <= n; ++i) {
        const double aii = a(i, i), bii = b(i, i);
        if (!(aii > 0) || !(bii > 0)) {
            ListingStop(listing,
                        std::string(kNotPositiveDefinite) + R"( I4 "A(II)=" E20.12 "B(II)=" E20.12)",
                        {static_cast<long long>(RowPackedPosition(i, i, n)), aii, bii});
        }
        lambda[static_cast<std::size_t>(i - 1)] = aii / bii;
    }
}

double Coupling(const RowPacked& m, int j, int l) {
    return m(j, l) * m(j, l) / (m(j, j) * m(l, l));
}

// The rotation that nulls the pair (j, l) of A and of B at once, applied to
// both and to the eigenvectors z (n x n, column-major).
void Rotate(const RowPacked& a, const RowPacked& b, std::span<double> z, int n, int j, int l,
            FieldNotationWriter& listing) {
    const double uL = a(l, l) * b(j, l) - b(l, l) * a(j, l);
    const double uJ = a(j, j) * b(j, l) - b(j, j) * a(j, l);
    const double uB = a(j, j) * b(l, l) - a(l, l) * b(j, j);
    const double c = (uB * uB + 4 * uL * uJ) * 0.25;
    if (c < 0) {
        ListingStop(listing, kNotPositiveDefinite, {}, "1000");
    }
    const double d1 = uB / 2 + std::sqrt(c), d2 = uB / 2 - std::sqrt(c);
    const double den = std::abs(d2) > std::abs(d1) ? d2 : d1;
    double alpha = 0, zeta = 0;
    if (den == 0) {
        zeta = -a(j, l) / a(l, l);
    } else {
        alpha = uL / den;
        zeta = -uJ / den;
    }
    for (const RowPacked* m : {&a, &b}) {
        const RowPacked& x = *m;
        for (int i = 1; i <= n; ++i) {
            if (i == j || i == l) continue;
            const double xj = x(i, j), xl = x(i, l);
            x(i, j) = xj + zeta * xl;
            x(i, l) = xl + alpha * xj;
        }
        const double jj = x(j, j), ll = x(l, l), jl = x(j, l);
        x(l, l) = ll + 2 * alpha * jl + alpha * alpha * jj;
        x(j, j) = jj + 2 * zeta * jl + zeta * zeta * ll;
        x(j, l) = 0;
    }
    for (int i = 0; i < n; ++i) {
        double& zj = z[static_cast<std::size_t>((j - 1) * n + i)];
        double& zl = z[static_cast<std::size_t>((l - 1) * n + i)];
        const double oldJ = zj;
        zj = oldJ + zeta * zl;
        zl = zl + alpha * oldJ;
    }
}

} // namespace

void JacobiGeneralized(std::span<double> aTerms, std::span<double> bTerms, std::span<double> z,
                       std::span<double> lambda, std::span<double> work, int n, double tolerance,
                       int maxSweeps, FieldNotationWriter& listing, SolverConsole& console) {
    const RowPacked a(aTerms, n), b(bTerms, n);
    const auto at = [](std::span<double> v, int i) -> double& {
        return v[static_cast<std::size_t>(i - 1)];
    };
    DiagonalRatios(a, b, lambda, n, listing);
    for (int i = 1; i <= n; ++i)
        at(work, i) = at(lambda, i);
    for (int c = 0; c < n; ++c)
        for (int i = 0; i < n; ++i)
            z[static_cast<std::size_t>(c * n + i)] = i == c ? 1.0 : 0.0;

    console.Write("            ...Teкущa итepaция пo Якoби   ...");
    for (int s = 1; s <= maxSweeps; ++s) {
        char count[24]; // six backspaces, an int of up to 11 characters, "..."
        std::snprintf(count, sizeof count, "\b\b\b\b\b\b%3d...", s);
        console.Write(count);
        const double threshold = std::pow(std::pow(0.01, s), 2);
        for (int j = 1; j < n; ++j)
            for (int l = j + 1; l <= n; ++l)
                if (Coupling(a, j, l) >= threshold || Coupling(b, j, l) >= threshold)
                    Rotate(a, b, z, n, j, l, listing);
        DiagonalRatios(a, b, lambda, n, listing);

        bool converged = true;
        for (int i = 1; i <= n && converged; ++i)
            converged = std::abs(at(lambda, i) - at(work, i)) <= tolerance * at(work, i);
        const double bound = tolerance * tolerance;
        for (int j = 1; j < n && converged; ++j)
            for (int l = j + 1; l <= n && converged; ++l)
                converged = Coupling(a, j, l) < bound && Coupling(b, j, l) < bound;
        if (converged) break;
        for (int i = 1; i <= n; ++i)
            at(work, i) = at(lambda, i);
    }
    console.WriteLine();
    for (int c = 1; c <= n; ++c) {
        const double scale = std::sqrt(b(c, c));
        for (int i = 0; i < n; ++i)
            z[static_cast<std::size_t>((c - 1) * n + i)] /= scale;
    }
}

} // namespace quarnel::solvers::building
