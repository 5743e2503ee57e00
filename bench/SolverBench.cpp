// Timings of the band solver against reference LAPACK (dpbtrf, single
// thread) on the same assembled matrix, of the numerical solution and of the
// whole program runs of the largest models of the two solvers: `zup`'s
// grillage of 44 x 44 joints and `kif`'s frame of 16 bays and 29 rows of
// joints (493 joints, 78,435 band values of the 80,000). Sizes n = 10, 20,
// 30, 44 show the growth.
#include "bench/SolverBenchModels.h"
#include "solvers/common/LoadCaseSolution.h"
#include "solvers/common/SolverCompanionName.h"
#include "solvers/common/SolverRun.h"
#include "solvers/common/SolverSteps.h"
#include "solvers/common/StiffnessSystem.h"
#include "solvers/frame/KifProgram.h"
#include "solvers/grillage/ZupProgram.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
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
void FormFactorAndSolve(benchmark::State& state, const SolverModel& model) {
    for (auto _ : state) {
        StiffnessSystem system(model);
        system.Factor({});
        benchmark::DoNotOptimize(SolveLoadCase(model, system, model.loadCases[0]));
    }
}

void SolveGrid(benchmark::State& state) {
    FormFactorAndSolve(state, GridModel(static_cast<int>(state.range(0))));
}

void SolveStoreyFrame(benchmark::State& state) {
    FormFactorAndSolve(state, StoreyFrameModel(29, 16));
}

// A program run on the model's deck, from the banner to the end message,
// with the programs' own solution steps: dialogue, reading with its input
// echo, assembly, elimination and every case with its displacements,
// reactions and end forces written to the listing beside the deck. The
// answers are those the main program gives: the name and its confirmation,
// the third answer (zup's torsion factor, nothing for kif), no element
// matrices, the end forces of every case, no further model.
void ProgramRun(benchmark::State& state, const SolverProgram& program, const SolverModel& model,
                const std::string& extension, const std::string& thirdAnswer) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quarnel-bench-" + extension);
    std::filesystem::create_directories(folder);
    const std::filesystem::path deck = folder / ("model." + extension);
    std::ofstream(deck, std::ios::binary) << DeckText(model);
    std::string answers = deck.string() + "\n\n" + thirdAnswer + "\n\n";
    for (int c = 0; c < model.LoadCaseCount(); ++c)
        answers += "\n";
    answers += "n\n";
    const SolverSteps steps = SolutionSteps(program);
    for (auto _ : state) {
        std::istringstream in(answers);
        std::ostringstream out;
        if (RunSolver(program, steps, in, out) != 0) state.SkipWithError(out.str().c_str());
    }
    state.counters["listing bytes"] =
        static_cast<double>(std::filesystem::file_size(SolverCompanionName(deck.string(), 'P')));
    std::filesystem::remove_all(folder);
}

void ZupRunGrid(benchmark::State& state) {
    ProgramRun(state, ZupProgram(), GridModel(static_cast<int>(state.range(0))), "dsk", "1.00");
}

void KifRunStoreyFrame(benchmark::State& state) {
    ProgramRun(state, KifProgram(), StoreyFrameModel(29, 16), "dra", "");
}

} // namespace

BENCHMARK(BandFactorGrid)->Arg(10)->Arg(20)->Arg(30)->Arg(44)->Unit(benchmark::kMillisecond);
BENCHMARK(DpbtrfGrid)->Arg(10)->Arg(20)->Arg(30)->Arg(44)->Unit(benchmark::kMillisecond);
BENCHMARK(SolveGrid)->Arg(10)->Arg(20)->Arg(30)->Arg(44)->Unit(benchmark::kMillisecond);
BENCHMARK(SolveStoreyFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(ZupRunGrid)->Arg(10)->Arg(20)->Arg(30)->Arg(44)->Unit(benchmark::kMillisecond);
BENCHMARK(KifRunStoreyFrame)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
