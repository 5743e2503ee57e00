/*
 * Runs a solver inside the test process and gathers what it writes. SolveFixture copies a fixture
 * into a fresh folder and hands it to RunSolverOn, which feeds the answers in as a string stream,
 * captures the console and reads the listing from beside the deck. The working folder belongs to
 * the whole process and changes during a run, so two runs must not overlap in threads.
 */
#include "solvers/SolverTestRun.h"

#include "solvers/common/SolverSteps.h"

#include <atomic>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>
#include "support/TestPaths.h"

namespace quarnel::solvers::testing {

// The process number keeps test programs running side by side apart, and the counter keeps the
// folders within one program apart.
TemporaryFolder::TemporaryFolder() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("quarnel-solver-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all reports a failure there instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

// A file that cannot be opened reads as an empty string, which is how a missing listing shows in
// the result.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::filesystem::path Fixture(const std::string& name) {
    return std::filesystem::path(quarnel::testing::TestData()) / "solvers" / name;
}

SolverRunResult RunSolverOn(const SolverProgram& program, const SolverSteps& steps,
                            const std::filesystem::path& deck, std::string answers) {
    for (std::size_t at = answers.find("{deck}"); at != std::string::npos;
         at = answers.find("{deck}"))
        answers.replace(at, 6, deck.filename().string());
    std::istringstream in(answers);
    std::ostringstream out;
    SolverRunResult result;
    // The program runs in the deck's folder, so that "{deck}" may be a bare
    // file name and the listing shows a stable input name.
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::absolute(deck).parent_path());
    result.status = RunSolver(program, steps, in, out);
    // The old folder comes back before the listing's path is formed, so a relative deck path is
    // resolved from the same folder as before the run.
    std::filesystem::current_path(previous);
    result.console = out.str();
    result.deck = deck;
    std::filesystem::path listing = std::filesystem::absolute(deck);
    std::string extension = listing.extension().string();
    // The listing's name is the deck's with the first letter of the extension changed in the same
    // case: house.d01 gives house.p01 and HOUSE.D01 gives HOUSE.P01. A deck without an extension
    // leaves the listing empty.
    if (extension.size() > 1) {
        extension[1] = extension[1] >= 'a' ? 'p' : 'P';
        listing.replace_extension(extension);
        result.listing = ReadBytes(listing);
    }
    return result;
}

SolverRunResult SolveFixture(const SolverProgram& program, const std::string& fixture,
                             const std::string& answers) {
    // The folder goes when this function returns; the listing is already in memory by then, but
    // the deck path in the result names a removed file.
    const TemporaryFolder folder;
    const auto deck = folder.path() / std::filesystem::path(fixture).filename();
    std::filesystem::copy_file(Fixture(fixture), deck);
    return RunSolverOn(program, SolutionSteps(program), deck, answers);
}

std::string WithCrLf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

SolverSteps NoSolution() {
    return {[](const SolverModel&, int, SolverConsole&) {},
            [](const SolverModel&, SolverConsole&, ListingWriter&) {}};
}

// The steps hold a reference, so recorded must outlive them. The model is overwritten by each
// solution call, while solved counts the calls.
SolverSteps Recording(Recorded& recorded) {
    return {
        [&recorded](const SolverModel&, int e, SolverConsole&) { recorded.printed.push_back(e); },
        [&recorded](const SolverModel& model, SolverConsole&, ListingWriter&) {
            ++recorded.solved;
            recorded.model = model;
        }};
}

} // namespace quarnel::solvers::testing
