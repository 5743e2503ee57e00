// Timings of the band solver against two LAPACKs on the same assembled
// matrices: reference LAPACK and OpenBLAS (its pthread build held to one
// thread), each loaded from its own files. `BandFactor` is timed against
// dpbtrf, `BandReduceBack` against dpbtrs with one load vector, on the n x n
// grillages (n = 10, 20, 30, 44; 44 is `zup`'s largest model) and on `kif`'s
// largest frame: 16 bays and 29 rows of joints (493 joints, 78,435 band
// values of the 80,000). Then the numerical solution and the whole program
// runs of those models. The tables at the end give the medians of five runs
// and the ratio of the band solver to OpenBLAS.
#include "bench/LapackLibrary.h"
#include "bench/RatioTable.h"
#include "bench/SolverBenchModels.h"
#include "solvers/common/LoadCaseSolution.h"
#include "solvers/common/SolverCompanionName.h"
#include "solvers/common/SolverRun.h"
#include "solvers/common/SolverSteps.h"
#include "solvers/common/StiffnessSystem.h"
#include "solvers/frame/KifProgram.h"
#include "solvers/grillage/ZupProgram.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

using namespace quarnel::solvers;
using quarnel::bench::LapackLibrary;
using quarnel::bench::RatioTable;

namespace {

constexpr int kRepetitions = 5;

const std::string kLibraries = QUARNEL_LIBRARY_DIR;

const LapackLibrary& ReferenceLapack() {
    static const LapackLibrary library(
        "reference", {kLibraries + "/blas/libblas.so.3", kLibraries + "/lapack/liblapack.so.3"});
    return library;
}

// OPENBLAS_NUM_THREADS is read as the library loads.
const LapackLibrary& OpenBlas() {
    static const LapackLibrary library = [] {
        setenv("OPENBLAS_NUM_THREADS", "1", 1);
        return LapackLibrary("OpenBLAS", {kLibraries + "/openblas-pthread/libopenblas.so.0"});
    }();
    return library;
}

struct BandCase {
    std::string name;
    std::string label;
    SolverModel model;
};

const std::vector<BandCase>& BandCases() {
    static const std::vector<BandCase> cases = [] {
        std::vector<BandCase> list;
        for (int n : {10, 20, 30, 44})
            list.push_back({"grillage" + std::to_string(n),
                            "grillage " + std::to_string(n) + " x " + std::to_string(n),
                            GridModel(n)});
        list.push_back({"frame16x29", "frame 16 bays x 29 rows", StoreyFrameModel(29, 16)});
        return list;
    }();
    return cases;
}

// The assembled system of a case, its band eliminated by BandFactor, and the
// matrix in LAPACK's upper band storage: column j holds rows j - kd .. j,
// element (i, j) at ab[kd + i - j + j * ldab].
struct AssembledCase {
    explicit AssembledCase(const SolverModel& model) : system(model), factored(system.band()) {
        const BandMatrix& band = system.band();
        n = band.equations();
        kd = band.halfBand() - 1;
        ldab = kd + 1;
        upper.assign(static_cast<std::size_t>(ldab) * n, 0.0);
        for (int i = 0; i < n; ++i)
            for (int j = i; j < i + band.RowLength(i); ++j)
                upper[static_cast<std::size_t>(kd + i - j) + static_cast<std::size_t>(j) * ldab] =
                    band(i, j);
        retained.assign(n, false);
        BandFactor(factored, retained);
        load.resize(n);
        for (int i = 0; i < n; ++i)
            load[i] = std::sin(0.7 * i) + 0.1;
    }

    StiffnessSystem system;
    BandMatrix factored;
    std::vector<bool> retained;
    std::vector<double> upper, load;
    int n = 0, kd = 0, ldab = 0;
};

const AssembledCase& Assembled(const BandCase& c) {
    static std::map<std::string, std::unique_ptr<AssembledCase>> cache;
    auto& entry = cache[c.name];
    if (!entry) entry = std::make_unique<AssembledCase>(c.model);
    return *entry;
}

void TimeBandFactor(benchmark::State& state, const BandCase& c) {
    const AssembledCase& a = Assembled(c);
    for (auto _ : state) {
        state.PauseTiming();
        BandMatrix band = a.system.band();
        state.ResumeTiming();
        benchmark::DoNotOptimize(BandFactor(band, a.retained));
    }
    state.counters["equations"] = a.n;
    state.counters["halfband"] = a.kd + 1;
}

// The square of each diagonal of the Cholesky factor is the pivot of the
// elimination: both factorised the same matrix.
bool SamePivots(const AssembledCase& a, const std::vector<double>& cholesky) {
    for (int i = 0; i < a.n; ++i) {
        const double u =
            cholesky[static_cast<std::size_t>(a.kd) + static_cast<std::size_t>(i) * a.ldab];
        const double pivot = a.factored(i, i);
        if (!(std::abs(u * u - pivot) <= 1e-9 * std::abs(pivot))) return false;
    }
    return true;
}

// A benchmark of a library that could not be loaded says why.
bool Loaded(benchmark::State& state, const LapackLibrary& lapack) {
    if (!lapack.loaded()) state.SkipWithError(lapack.error().c_str());
    return lapack.loaded();
}

void TimeDpbtrf(benchmark::State& state, const BandCase& c, const LapackLibrary* library) {
    const LapackLibrary& lapack = *library;
    if (!Loaded(state, lapack)) return;
    const AssembledCase& a = Assembled(c);
    std::vector<double> work;
    for (auto _ : state) {
        state.PauseTiming();
        work = a.upper;
        state.ResumeTiming();
        int info = 0;
        lapack.dpbtrf()("U", &a.n, &a.kd, work.data(), &a.ldab, &info, 1);
        if (info != 0) state.SkipWithError("dpbtrf failed");
        benchmark::DoNotOptimize(work.data());
    }
    if (!SamePivots(a, work)) state.SkipWithError("dpbtrf and BandFactor disagree");
}

void TimeBandReduceBack(benchmark::State& state, const BandCase& c) {
    const AssembledCase& a = Assembled(c);
    std::vector<double> rhs, prescribed(a.n, 0.0);
    for (auto _ : state) {
        state.PauseTiming();
        rhs = a.load;
        state.ResumeTiming();
        BandReduceBack(a.factored, rhs, prescribed, a.retained);
        benchmark::DoNotOptimize(rhs.data());
    }
}

void TimeDpbtrs(benchmark::State& state, const BandCase& c, const LapackLibrary* library) {
    const LapackLibrary& lapack = *library;
    if (!Loaded(state, lapack)) return;
    const AssembledCase& a = Assembled(c);
    std::vector<double> factor = a.upper, rhs;
    int info = 0;
    const int one = 1;
    lapack.dpbtrf()("U", &a.n, &a.kd, factor.data(), &a.ldab, &info, 1);
    for (auto _ : state) {
        state.PauseTiming();
        rhs = a.load;
        state.ResumeTiming();
        lapack.dpbtrs()("U", &a.n, &a.kd, &one, factor.data(), &a.ldab, rhs.data(), &a.n, &info, 1);
        benchmark::DoNotOptimize(rhs.data());
    }
    if (info != 0) state.SkipWithError("dpbtrs failed");
}

// Forming, assembling and eliminating the model, then one load case.
void FormFactorAndSolve(benchmark::State& state, const SolverModel& model) {
    for (auto _ : state) {
        StiffnessSystem system(model);
        system.Factor({});
        benchmark::DoNotOptimize(SolveLoadCase(model, system, model.loadCases[0]));
    }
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

// Every benchmark in milliseconds, five times, its statistics shown.
benchmark::internal::Benchmark* Register(const std::string& name, auto&&... timing) {
    return benchmark::RegisterBenchmark(name.c_str(), timing...)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(kRepetitions)
        ->ReportAggregatesOnly(true);
}

std::vector<RatioTable::Comparison> RegisterBenchmarks() {
    const std::vector<const LapackLibrary*> libraries = {&ReferenceLapack(), &OpenBlas()};
    RatioTable::Comparison factor{"Elimination of the band", {"BandFactor"}, {}};
    RatioTable::Comparison solve{"One load vector", {"BandReduceBack"}, {}};
    for (const LapackLibrary* lapack : libraries) {
        factor.families.push_back("dpbtrf " + lapack->name());
        solve.families.push_back("dpbtrs " + lapack->name());
    }
    for (const BandCase& c : BandCases()) {
        factor.cases.push_back({c.name, c.label});
        solve.cases.push_back({c.name, c.label});
        Register("BandFactor/" + c.name, TimeBandFactor, c);
        for (std::size_t l = 0; l < libraries.size(); ++l)
            Register(factor.families[l + 1] + "/" + c.name, TimeDpbtrf, c, libraries[l]);
    }
    for (const BandCase& c : BandCases()) {
        Register("BandReduceBack/" + c.name, TimeBandReduceBack, c);
        for (std::size_t l = 0; l < libraries.size(); ++l)
            Register(solve.families[l + 1] + "/" + c.name, TimeDpbtrs, c, libraries[l]);
    }
    for (const BandCase& c : BandCases())
        Register("form, factor and solve/" + c.name, FormFactorAndSolve, c.model);
    for (const BandCase& c : BandCases()) {
        const bool frame = c.model.IsFrame();
        Register(std::string(frame ? "kif" : "zup") + " run/" + c.name, ProgramRun,
                 frame ? KifProgram() : ZupProgram(), c.model, frame ? "dra" : "dsk",
                 frame ? "" : "1.00");
    }
    return {factor, solve};
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    for (const LapackLibrary* lapack : {&ReferenceLapack(), &OpenBlas()}) {
        benchmark::AddCustomContext(lapack->name() + " dpbtrf",
                                    lapack->loaded() ? lapack->FileOf("dpbtrf_") : lapack->error());
        if (lapack->loaded())
            benchmark::AddCustomContext(lapack->name() + " dsyrk", lapack->FileOf("dsyrk_"));
    }
    if (auto threads = reinterpret_cast<int (*)()>(OpenBlas().Symbol("openblas_get_num_threads")))
        benchmark::AddCustomContext("OpenBLAS threads", std::to_string(threads()));
    benchmark::AddCustomContext("BandFactor kernels", ChosenBandRowKernels().name);
    RatioTable table(RegisterBenchmarks());
    benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
    return 0;
}
