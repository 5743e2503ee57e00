#include "solvers/common/BandRowKernels.h"

// This unit is compiled with -ffp-contract=off: a product is never fused
// with the subtraction that follows it, whatever the instruction set.

namespace quarnel::solvers {

namespace {

// Vectors of two and of four coefficients, and of as many column numbers.
using Lanes2 = double __attribute__((vector_size(2 * sizeof(double))));
using Counts2 = long long __attribute__((vector_size(2 * sizeof(long long))));
using Lanes4 = double __attribute__((vector_size(4 * sizeof(double))));
using Counts4 = long long __attribute__((vector_size(4 * sizeof(long long))));

// The row operations on vectors as wide as the vector registers of an
// instruction set: every member is inlined into the entry points below,
// which carry the instruction set.
template <class Lanes, class Counts> struct RowOperations {
    static constexpr int kLanes = sizeof(Lanes) / sizeof(double);

    // The terms of `terms` on the coefficients m < terms[0].count, which all
    // of them reach, a vector at a time; then, where the vectors may stay
    // inside the storage, the coefficients up to the last count a vector at
    // a time, each term kept only in the lanes it reaches (the other lanes
    // are written back as they were read); else one at a time.
    template <int Terms>
    [[gnu::always_inline]] static inline void SubtractGroup(double* target, const RowTerm* terms,
                                                            const double* storageEnd) {
        const int common = terms[0].count;
        const int last = terms[Terms - 1].count;
        double factor[Terms];
        const double* row[Terms];
        for (int t = 0; t < Terms; ++t) {
            factor[t] = terms[t].factor;
            row[t] = terms[t].row;
        }
        int m = 0;
        for (; m + kLanes <= common; m += kLanes) {
            Lanes sum;
            __builtin_memcpy(&sum, target + m, sizeof sum);
            for (int t = 0; t < Terms; ++t) {
                Lanes value;
                __builtin_memcpy(&value, row[t] + m, sizeof value);
                sum -= factor[t] * value;
            }
            __builtin_memcpy(target + m, &sum, sizeof sum);
        }
        if (m < last && storageEnd &&
            target + m + kLanes * ((last - m + kLanes - 1) / kLanes) <= storageEnd) {
            // A term whose count is at most m no longer reaches the vector at
            // m; one that reaches past it applies to all the lanes.
            Counts lane;
            for (int j = 0; j < kLanes; ++j)
                lane[j] = j;
            int reaching = 0;
            for (; m < last; m += kLanes) {
                while (terms[reaching].count <= m)
                    ++reaching;
                const Counts column = lane + m;
                Lanes sum;
                __builtin_memcpy(&sum, target + m, sizeof sum);
                for (int t = reaching; t < Terms; ++t) {
                    Lanes value;
                    __builtin_memcpy(&value, row[t] + m, sizeof value);
                    const Lanes reduced = sum - factor[t] * value;
                    sum = terms[t].count >= m + kLanes ? reduced
                                                       : (column < terms[t].count ? reduced : sum);
                }
                __builtin_memcpy(target + m, &sum, sizeof sum);
            }
            return;
        }
        for (; m < common; ++m) {
            double sum = target[m];
            for (int t = 0; t < Terms; ++t)
                sum -= factor[t] * row[t][m];
            target[m] = sum;
        }
        for (int t = 1; t < Terms; ++t)
            for (int j = common; j < terms[t].count; ++j)
                target[j] -= factor[t] * row[t][j];
    }

    // Groups of 8, 4, 2 and 1 terms in their order: a coefficient meets the
    // terms in the same order as one term after the other.
    [[gnu::always_inline]] static inline void
    SubtractTerms(double* target, const RowTerm* terms, int termCount, const double* storageEnd) {
        int t = 0;
        for (; t + 8 <= termCount; t += 8)
            SubtractGroup<8>(target, terms + t, storageEnd);
        if (t + 4 <= termCount) {
            SubtractGroup<4>(target, terms + t, storageEnd);
            t += 4;
        }
        if (t + 2 <= termCount) {
            SubtractGroup<2>(target, terms + t, storageEnd);
            t += 2;
        }
        if (t < termCount) SubtractGroup<1>(target, terms + t, storageEnd);
    }

    // Eight partial sums in 8 / kLanes vectors: vector v holds the sums of
    // the lanes v kLanes .. v kLanes + kLanes - 1.
    [[gnu::always_inline]] static inline double DotRow(const double* row, const double* x,
                                                        int count) {
        constexpr int kVectors = 8 / kLanes;
        Lanes sum[kVectors] = {};
        int m = 0;
        for (; m + 8 <= count; m += 8)
            for (int v = 0; v < kVectors; ++v) {
                Lanes a, b;
                __builtin_memcpy(&a, row + m + v * kLanes, sizeof a);
                __builtin_memcpy(&b, x + m + v * kLanes, sizeof b);
                sum[v] += a * b;
            }
        double p[8];
        __builtin_memcpy(p, sum, sizeof p);
        for (int k = 0; m < count; ++m, ++k)
            p[k] += row[m] * x[m];
        return ((p[0] + p[4]) + (p[2] + p[6])) + ((p[1] + p[5]) + (p[3] + p[7]));
    }

    [[gnu::always_inline]] static inline void DivideRow(double* quotient, const double* row,
                                                        double divisor, int count) {
        int m = 0;
        for (; m + kLanes <= count; m += kLanes) {
            Lanes value;
            __builtin_memcpy(&value, row + m, sizeof value);
            value /= divisor;
            __builtin_memcpy(quotient + m, &value, sizeof value);
        }
        for (; m < count; ++m)
            quotient[m] = row[m] / divisor;
    }
};

void SubtractTermsPortable(double* target, const RowTerm* terms, int termCount,
                           const double* storageEnd) {
    RowOperations<Lanes2, Counts2>::SubtractTerms(target, terms, termCount, storageEnd);
}

void DivideRowPortable(double* quotient, const double* row, double divisor, int count) {
    RowOperations<Lanes2, Counts2>::DivideRow(quotient, row, divisor, count);
}

double DotRowPortable(const double* row, const double* x, int count) {
    return RowOperations<Lanes2, Counts2>::DotRow(row, x, count);
}

constexpr BandRowKernels kPortable{"portable", SubtractTermsPortable, DivideRowPortable,
                                   DotRowPortable};

#if defined(__x86_64__) && defined(__GNUC__)
#define QUARNEL_BAND_AVX2 1

[[gnu::target("avx2")]] void SubtractTermsAvx2(double* target, const RowTerm* terms, int termCount,
                                               const double* storageEnd) {
    RowOperations<Lanes4, Counts4>::SubtractTerms(target, terms, termCount, storageEnd);
}

[[gnu::target("avx2")]] void DivideRowAvx2(double* quotient, const double* row, double divisor,
                                           int count) {
    RowOperations<Lanes4, Counts4>::DivideRow(quotient, row, divisor, count);
}

[[gnu::target("avx2")]] double DotRowAvx2(const double* row, const double* x, int count) {
    return RowOperations<Lanes4, Counts4>::DotRow(row, x, count);
}

constexpr BandRowKernels kAvx2{"avx2", SubtractTermsAvx2, DivideRowAvx2, DotRowAvx2};

bool HasAvx2() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}
#endif

} // namespace

std::vector<const BandRowKernels*> AvailableBandRowKernels() {
    std::vector<const BandRowKernels*> kernels{&kPortable};
#ifdef QUARNEL_BAND_AVX2
    if (HasAvx2()) kernels.push_back(&kAvx2);
#endif
    return kernels;
}

const BandRowKernels& ChosenBandRowKernels() {
    static const BandRowKernels& chosen = *AvailableBandRowKernels().back();
    return chosen;
}

} // namespace quarnel::solvers
