// Timings of the band solver against reference LAPACK (dpbtrf, single
// thread) on the same assembled matrix, and of the numerical solution of the
// largest models of the two solvers: `zup`'s grillage of 44 x 44 joints and
// `kif`'s frame of 16 bays and 29 rows of joints (493 joints, 78,435 band
// values of the 80,000). Sizes n = 10, 20, 30, 44 show the growth.
#include "bench/SolverBenchModels.h"
#include "solvers/common/FixedEndForces.h"
#include "solvers/common/StiffnessSystem.h"

#include <benchmark/benchmark.h>

#include <vector>

extern "C" void dpbtrf_(const char* uplo, const int* n, const int* kd, double* ab, const int* ldab,
                        int* info);

using namespace quarnel::solvers;

namespace {

void BandFactorGrid(benchmark::State& state) {
    const StiffnessSystem system(GridModel(static_cast<int>(state.range(0))));
    const std::vector<bool> retained(system.band().equations(), false);
    for (auto _ : state) {
        state.PauseTiming();
        BandMatrix band = system.band();
        state.ResumeTiming();
        benchmark::DoNotOptimize(BandFactor(band, retained));
    }
    state.counters["equations"] = system.band().equations();
    state.counters["halfband"] = system.band().halfBand();
}

// The same matrix in LAPACK's upper band storage: column j holds rows
// j - kd .. j, element (i, j) at ab[kd + i - j + j * ldab].
void DpbtrfGrid(benchmark::State& state) {
    const StiffnessSystem system(GridModel(static_cast<int>(state.range(0))));
    const BandMatrix& band = system.band();
    const int n = band.equations(), kd = band.halfBand() - 1, ldab = kd + 1;
    std::vector<double> ab(static_cast<std::size_t>(ldab) * n, 0.0);
    for (int i = 0; i < n; ++i)
        for (int j = i; j < i + band.RowLength(i); ++j)
            ab[static_cast<std::size_t>(kd + i - j) + static_cast<std::size_t>(j) * ldab] =
                band(i, j);
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<double> work = ab;
        state.ResumeTiming();
        int info = 0;
        dpbtrf_("U", &n, &kd, work.data(), &ldab, &info);
        if (info != 0) state.SkipWithError("dpbtrf failed");
        benchmark::DoNotOptimize(work.data());
    }
}

// Forming, assembling and eliminating the model, then one load case.
void SolveModel(benchmark::State& state, const SolverModel& model) {
    for (auto _ : state) {
        StiffnessSystem system(model);
        system.Factor({});
        std::vector<double> rhs(model.EquationCount(), 0.0), prescribed(rhs.size(), 0.0);
        std::vector<EndForces> fixedEnd(model.ElementCount());
        AddCaseLoads(model, system.elements(), model.loadCases[0], rhs, fixedEnd);
        system.Solve(rhs, prescribed);
        benchmark::DoNotOptimize(rhs.data());
    }
}

void SolveGrid(benchmark::State& state) {
    SolveModel(state, GridModel(static_cast<int>(state.range(0))));
}

void SolveStoreyFrame(benchmark::State& state) {
    SolveModel(state, StoreyFrameModel(29, 16));
}

} // namespace

BENCHMARK(BandFactorGrid)->Arg(10)->Arg(20)->Arg(30)->Arg(44)->Unit(benchmark::kMillisecond);
BENCHMARK(DpbtrfGrid)->Arg(10)->Arg(20)->Arg(30)->Arg(44)->Unit(benchmark::kMillisecond);
BENCHMARK(SolveGrid)->Arg(10)->Arg(20)->Arg(30)->Arg(44)->Unit(benchmark::kMillisecond);
BENCHMARK(SolveStoreyFrame)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
