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

    // The four partial sums of a row in 4 / kLanes vectors: vector q holds
    // p(q kLanes) .. p(q kLanes + kLanes - 1). Rows summed together: their
    // sums fill half of the vector registers.
    static constexpr int kParts = 4 / kLanes;
    static constexpr int kDotGroup = kLanes == 4 ? 8 : 4;

    // The products of the columns m .. m + 3 of every row into its partial
    // sums, x read once for all of them.
    template <int Rows>
    [[gnu::always_inline]] static inline void
    DotStep(Lanes (&sum)[Rows][kParts], const double* const* rows, const double* x, int m) {
        for (int q = 0; q < kParts; ++q) {
            Lanes column;
            __builtin_memcpy(&column, x + m + q * kLanes, sizeof column);
            for (int b = 0; b < Rows; ++b) {
                Lanes value;
                __builtin_memcpy(&value, rows[b] + m + q * kLanes, sizeof value);
                sum[b][q] += value * column;
            }
        }
    }

    // The products of the columns m .. m + 3 of every row that reaches past
    // m into its partial sums; the lanes past a row's count keep theirs.
    template <int Rows>
    [[gnu::always_inline]] static inline void
    DotEdgeStep(Lanes (&sum)[Rows][kParts], const double* const* rows, const int* counts,
                const double* x, int m) {
        Counts lane;
        for (int j = 0; j < kLanes; ++j)
            lane[j] = j;
        for (int q = 0; q < kParts; ++q) {
            Lanes column;
            __builtin_memcpy(&column, x + m + q * kLanes, sizeof column);
            const Counts at = lane + (m + q * kLanes);
            for (int b = 0; b < Rows; ++b) {
                if (m >= counts[b]) continue;
                Lanes value;
                __builtin_memcpy(&value, rows[b] + m + q * kLanes, sizeof value);
                const Lanes reduced = sum[b][q] + value * column;
                sum[b][q] = at < counts[b] ? reduced : sum[b][q];
            }
        }
    }

    // The same sums lane by lane, where a row or x ends before the last
    // column of the vectors.
    template <int Rows>
    [[gnu::always_inline]] static inline void
    DotRowsByLane(const double* const* rows, const int* counts, const double* x, double* sums) {
        for (int b = 0; b < Rows; ++b) {
            double p[4] = {};
            for (int m = counts[b] - 1; m >= 0; --m)
                p[m % 4] += rows[b][m] * x[m];
            sums[b] = (p[0] + p[2]) + (p[1] + p[3]);
        }
    }

    // The sums of Rows rows: the steps of four columns from the highest
    // down; above the shortest row's last whole step, each row where it
    // reaches.
    template <int Rows>
    [[gnu::always_inline]] static inline void
    DotRowsGroup(const double* const* rows, const int* counts, const double* x, int xCount,
                 const double* storageEnd, double* sums) {
        const int steps = (counts[Rows - 1] + 3) / 4;
        bool readable = 4 * steps <= xCount;
        for (int b = 0; b < Rows; ++b)
            readable = readable && (counts[b] == 0 || storageEnd - rows[b] >= 4 * steps);
        if (!readable) {
            DotRowsByLane<Rows>(rows, counts, x, sums);
            return;
        }
        Lanes sum[Rows][kParts] = {};
        const int whole = counts[0] / 4;
        for (int v = steps - 1; v >= whole; --v)
            DotEdgeStep<Rows>(sum, rows, counts, x, 4 * v);
        for (int v = whole - 1; v >= 0; --v)
            DotStep<Rows>(sum, rows, x, 4 * v);
        for (int b = 0; b < Rows; ++b) {
            double p[4];
            __builtin_memcpy(p, sum[b], sizeof p);
            sums[b] = (p[0] + p[2]) + (p[1] + p[3]);
        }
    }

    // Groups of kDotGroup, 4, 2 and 1 rows.
    [[gnu::always_inline]] static inline void DotRows(const double* const* rows, const int* counts,
                                                      int rowCount, const double* x, int xCount,
                                                      const double* storageEnd, double* sums) {
        int b = 0;
        for (; b + kDotGroup <= rowCount; b += kDotGroup)
            DotRowsGroup<kDotGroup>(rows + b, counts + b, x, xCount, storageEnd, sums + b);
        if (b + 4 <= rowCount) {
            DotRowsGroup<4>(rows + b, counts + b, x, xCount, storageEnd, sums + b);
            b += 4;
        }
        if (b + 2 <= rowCount) {
            DotRowsGroup<2>(rows + b, counts + b, x, xCount, storageEnd, sums + b);
            b += 2;
        }
        if (b < rowCount) DotRowsGroup<1>(rows + b, counts + b, x, xCount, storageEnd, sums + b);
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

void DotRowsPortable(const double* const* rows, const int* counts, int rowCount, const double* x,
                     int xCount, const double* storageEnd, double* sums) {
    RowOperations<Lanes2, Counts2>::DotRows(rows, counts, rowCount, x, xCount, storageEnd, sums);
}

constexpr BandRowKernels kPortable{"portable", SubtractTermsPortable, DivideRowPortable,
                                   DotRowsPortable};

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

[[gnu::target("avx2")]] void DotRowsAvx2(const double* const* rows, const int* counts, int rowCount,
                                         const double* x, int xCount, const double* storageEnd,
                                         double* sums) {
    RowOperations<Lanes4, Counts4>::DotRows(rows, counts, rowCount, x, xCount, storageEnd, sums);
}

constexpr BandRowKernels kAvx2{"avx2", SubtractTermsAvx2, DivideRowAvx2, DotRowsAvx2};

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
