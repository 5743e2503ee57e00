// Runs a solver program in-process on a deck in a private temporary folder,
// with the answers of an answer file, and hands back what it wrote.
#pragma once

#include "solvers/common/SolverModel.h"
#include "solvers/common/SolverProgram.h"
#include "solvers/common/SolverRun.h"

#include <filesystem>
#include <string>

namespace quarnel::solvers::testing {

struct SolverRunResult {
    int status = 0;
    std::string console;
    std::string listing; // empty when no listing was written
    std::filesystem::path deck;
};

// A fresh folder for one test, removed by the destructor.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);
// A fixture of tests/data/solvers.
std::filesystem::path Fixture(const std::string& name);

// Answers: every "{deck}" is replaced by the deck's file name (the program
// runs in the deck's folder); lines end in "\n".
SolverRunResult RunSolverOn(const SolverProgram& program, const SolverSteps& steps,
                            const std::filesystem::path& deck, std::string answers);

// The whole program (its own solution steps) on a copy of the fixture
// `fixture` of tests/data/solvers in a fresh folder.
SolverRunResult SolveFixture(const SolverProgram& program, const std::string& fixture,
                             const std::string& answers);

// Deck text written with CR LF line ends from lines given with "\n".
std::string WithCrLf(const std::string& text);

// Steps that only record the solution call.
SolverSteps NoSolution();

// Steps that record the elements whose matrix was asked for and the model
// handed to the solution.
struct Recorded {
    std::vector<int> printed;
    int solved = 0;
    SolverModel model;
};
SolverSteps Recording(Recorded& recorded);

} // namespace quarnel::solvers::testing
