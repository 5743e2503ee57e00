// The project file of a building (".dvk") as the programs read it now: the
// main program's reading of its case letters and count of eigen forms for
// the answers of route 2, and mezor's whole run over it (the model input and
// its echo, the storey system, the loads, the seismic analysis and the
// passes of the load cases), its listing beside it. The main program takes
// a count the solution takes or refuses the file with its line; mezor ends
// normally or stops with its message; no sanitizer report, no hang.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "files/AnalysisJob.h"
#include "model/ErrorMessageText.h"
#include "solvers/building/BuildingModel.h"
#include "solvers/building/SolveGroupLinks.h"
#include "solvers/building/SolverMainBuilding.h"
#include "solvers/building/StaticCasePhases.h"
#include "solvers/building/StoreySystemPhases.h"

namespace {

using namespace quarnel;
namespace fs = std::filesystem;

[[noreturn]] void Fault(const std::string& what) {
    std::fprintf(stderr, "project failure: %s\n", what.c_str());
    std::abort();
}

void AnswersOfRouteTwo(const std::string& document) {
    try {
        const files::ProjectCases project = files::ReadProjectCases(document);
        if (project.eigenForms < 0 || project.eigenForms > solvers::building::kMaxForms)
            Fault("a count of forms the solution does not take");
        files::AnswerLines(document, "2", files::RouteTwoAnswers(20, project.caseLetters,
                                                                 project.eigenForms));
    } catch (const ProgramError& refused) {
        if (refused.Description().empty()) Fault("refused without a message");
    }
}

void Mezor(const std::string& project) {
    using namespace quarnel::solvers::building;
    static const BuildingPhases phases = [] {
        BuildingPhases all;
        AddStoreySystemPhases(all);
        AddStaticCasePhases(all);
        AddGroupPhases(all);
        return all;
    }();
    std::istringstream in;
    std::ostringstream out;
    const int status = SolverMainBuilding({project}, phases, in, out);
    if (status != 0 && status != 1) Fault("an exit status of " + std::to_string(status));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path folder = fs::absolute("fuzz_project");
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string project = (folder / "building.dvk").string();
    std::ofstream(project, std::ios::binary).write(reinterpret_cast<const char*>(data),
                                                   static_cast<std::streamsize>(size));
    AnswersOfRouteTwo((folder / "building.d00").string());
    Mezor(project);
    return 0;
}
