#include "solvers/building/SolverMainBuilding.h"

#include "solvers/building/BuildingFileNames.h"
#include "solvers/building/BuildingRun.h"
#include "solvers/building/ReadModelBuilding.h"
#include "solvers/common/FieldNotation.h"
#include "solvers/common/ListingWriter.h"
#include "solvers/common/SolverCompanionName.h"
#include "solvers/common/SolverConsole.h"
#include "solvers/common/SolverDeck.h"
#include "solvers/common/SolverStop.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

namespace quarnel::solvers::building {

namespace {

constexpr std::size_t kNameWidth = 80;

bool IsFile(const std::string& name) {
    std::error_code error;
    return std::filesystem::is_regular_file(name, error);
}

std::string Padded(std::string name) {
    if (name.size() < kNameWidth) name.resize(kNameWidth, ' ');
    return name;
}

std::string Answer(SolverConsole& console) {
    std::optional<std::string> line = console.TryReadLine();
    if (!line)
        throw SolverStop("\n Входът свърши, без да е посочен съществуващ файл с входни данни.");
    return *line;
}

// A typed name without extension (one the name rule cannot use) gets ".DVK",
// or ".dvk" when only that file exists. Blanks after the name are dropped.
std::string WithProjectExtension(std::string typed) {
    typed.erase(typed.find_last_not_of(" \t") + 1);
    if (ReplaceExtensionFrom(typed, ".")) return typed;
    if (!IsFile(typed + ".DVK") && IsFile(typed + ".dvk")) return typed + ".dvk";
    return typed + ".DVK";
}

// The dialogue, repeated until a confirmed name names an existing file.
std::string AskProjectName(SolverConsole& console) {
    for (;;) {
        console.WriteLine();
        console.Write(" Фaил c вxoдни дaнни [.DVK]: ");
        const std::string name = WithProjectExtension(Answer(console));
        console.Write(" Фaйл c вxoдни дaнни       : " + Padded(name) + " ? y.");
        const std::string answer = FirstCharacter(Answer(console));
        if (answer.size() != 1 || std::string_view(" Yy1Dd").find(answer[0]) == std::string::npos)
            continue;
        if (IsFile(name)) return name;
        console.WriteLine(" Фaйл " + Padded(name) + " нe cъщecтвувa !");
    }
}

// A stop's message at the end of the listing, line by line, so that the
// listing tells why it ends where it does.
void WriteStop(FieldNotationWriter& listing, ListingWriter& writer, std::string_view message) {
    listing.Flush();
    for (std::size_t start = 0; start <= message.size();) {
        std::size_t end = message.find('\n', start);
        if (end == std::string_view::npos) end = message.size();
        writer.Write(ListingLine().Text(message.substr(start, end - start)));
        start = end + 1;
    }
}

void Zero(std::vector<double>& work, const WorkBlocks& blocks) {
    std::fill(work.begin(), work.begin() + static_cast<std::ptrdiff_t>(blocks.end), 0.0);
}

// The solution after the input, in its order.
void Solve(BuildingRun& run, const BuildingPhases& phases) {
    const BuildingModel& model = run.model;
    SolverConsole& console = run.console;
    phases.assembleSystemStiffness(run);
    if (model.nvl > 0) phases.buildVerticalLoadStates(run);
    if (model.tflag == 1) phases.buildTemperatureLoad(run);
    const GroupSizes groups = model.ngr > 0 ? phases.processGroups(run) : GroupSizes();
    const WorkBlocks blocks =
        WorkBlocks::Divide(model.nroot, model.nst, model.nvl, groups.m0, groups.m4);
    Zero(run.work, blocks);
    phases.stiffnessCentres(run);
    if (model.Earthquake())
        phases.seismicAnalysis(run, blocks.a.In(run.work), blocks.b.In(run.work));
    else
        phases.factoriseSystem(run);
    phases.printStiffnessCentres(run);

    // One load-case pass: the displacements of the case, then the final forces.
    auto pass = [&](int kase, std::span<double> displacements) {
        phases.caseDisplacements(run, kase, displacements);
        console.WriteLine("       ...Oкoнчaтeлни уcилия...");
        phases.finalForces(run, kase, blocks, displacements);
    };
    // KASE 1 earthquake, 2 wind, 3 temperature; without earthquake and wind
    // one temperature pass runs.
    for (int kase = model.etype == 3 ? 1 : model.etype;;) {
        if (kase >= 2) Zero(run.work, blocks); // the earthquake pass keeps the eigen solution
        if (kase == 0) kase = 3;
        pass(kase, blocks.b.In(run.work));
        if (kase == 3) break;
        if (model.etype == 3 && kase == 1)
            kase = 2;
        else if (model.tflag == 1)
            kase = 3;
        else
            break;
    }

    if (model.nvl == 0) return;
    console.WriteLine(" ...Bepтикaлeн тoвap...");
    const WorkBlock front{0, blocks.b.length};
    for (int s = 1; s <= model.nvl; ++s) {
        Zero(run.work, blocks);
        phases.readVerticalLoadState(run, s, front.In(run.work));
        console.WriteLine(" ...Cъcтoяниe " + std::string(s < 10 ? "0" : "") + std::to_string(s) +
                          "...");
        pass(s + 3, front.In(run.work));
    }
}

void Run(const std::vector<std::string>& arguments, const BuildingPhases& phases,
         SolverConsole& console) {
    std::string projectName = arguments.empty() ? std::string() : arguments[0];
    if (!IsFile(projectName)) projectName = AskProjectName(console);
    const std::string listingName = ListingName(projectName);
    console.WriteLine(" Изxoдeн фaйл              : " + listingName);

    std::ifstream projectFile(projectName, std::ios::binary);
    if (!projectFile) throw SolverStop(" Фaйл " + projectName + " не може да се отвори !");
    SolverDeck project(projectFile);
    project.SetMessageMark(" ");
    std::ofstream listingFile(listingName, std::ios::binary | std::ios::trunc);
    if (!listingFile) throw SolverStop(" Фaйл " + listingName + " не може да се създаде !");
    ListingWriter listingWriter(listingFile);
    FieldNotationWriter listing(listingWriter);
    console.WriteLine();
    console.WriteLine("    ...Bxoднa инфopмaция...");

    BuildingRun run(console, listing, project, projectName);
    // A step whose stop leaves its reason at the end of the listing too.
    const auto listed = [&](auto step) {
        try {
            step();
        } catch (const SolverStop& stop) {
            if (!stop.InListing()) WriteStop(listing, listingWriter, stop.what());
            throw;
        }
    };
    listed([&] { ReadModelBuilding(run); });
    // Without all its phases the run ends after the input echo, which is
    // then the whole listing.
    if (!phases.Complete())
        throw SolverStop(" Решението на сградата още не е налично в тази версия на mezor:"
                         " листингът съдържа само входната информация.");
    listed([&] { Solve(run, phases); });
    listingFile.flush();
    if (!listingFile) throw SolverStop(" Грешка при запис на файла " + listingName + " !");
}

} // namespace

int SolverMainBuilding(const std::vector<std::string>& arguments, const BuildingPhases& phases,
                       std::istream& in, std::ostream& out) {
    SolverConsole console(in, out);
    try {
        Run(arguments, phases, console);
    } catch (const SolverStop& stop) {
        if (*stop.what() != '\0') console.WriteLine(stop.what());
        return 1;
    }
    console.WriteLine("2010");
    return 0;
}

} // namespace quarnel::solvers::building
