#include "solvers/common/SolverRun.h"

#include "solvers/common/ListingWriter.h"
#include "solvers/common/SolverCompanionName.h"
#include "solvers/common/SolverConsole.h"
#include "solvers/common/SolverDeck.h"
#include "solvers/common/SolverDeckReader.h"
#include "solvers/common/SolverModel.h"
#include "solvers/common/SolverProgram.h"
#include "solvers/common/SolverStop.h"

#include <filesystem>
#include <fstream>

namespace quarnel::solvers {

namespace {

constexpr int kNameWidth = 80;

std::string WithoutTrailingBlanks(std::string text) {
    const std::size_t end = text.find_last_not_of(" \t");
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

// The file-name dialogue, repeated until a confirmed name names a file.
std::string AskInputName(SolverConsole& console) {
    for (;;) {
        console.WriteLine();
        console.Write(" Имe нa фaйл c вxoдни дaнни: ");
        const std::string name = WithoutTrailingBlanks(console.ReadLine());
        std::string shown = name;
        if (shown.size() < kNameWidth) shown.resize(kNameWidth, ' ');
        console.Write(" Имe нa фaйл c вxoдни дaнни  " + shown + " ? д.");
        const std::string answer = console.ReadCharacter();
        if (answer != " " && !IsAcceptingAnswer(answer)) continue;
        std::error_code error;
        if (!std::filesystem::is_regular_file(name, error)) {
            console.WriteLine(" He cъщecтвувa фaйл " + name);
            continue;
        }
        return name;
    }
}

// One model: its files, its reading and its solution.
void RunModel(const SolverProgram& program, const SolverSteps& steps, SolverConsole& console) {
    const std::string name = AskInputName(console);
    const std::string listingName = SolverCompanionName(name, 'P');
    console.WriteLine(" Имe нa изxoдeн фaйл: " + listingName);
    std::ifstream deckFile(name, std::ios::binary);
    if (!deckFile) throw SolverStop("***** Входният файл не може да се отвори: " + name);
    SolverDeck deck(deckFile);
    std::ofstream listingFile(listingName, std::ios::binary | std::ios::trunc);
    if (!listingFile)
        throw SolverStop("***** Файлът с резултати не може да се създаде: " + listingName);
    ListingWriter listing(listingFile);

    SolverDeckReader reader(program, deck, console, listing);
    reader.OnRouteChosen(steps.routeChosen);
    SolverModel model = reader.ReadModel(name);
    reader.AskElementPrints(model, [&](int e) { steps.printElement(model, e, console); });
    reader.ReadLoadsAndSupports(model);
    steps.solve(model, console, listing);
    listingFile.flush();
    if (!listingFile)
        throw SolverStop("***** Грешка при запис на файла с резултати: " + listingName);
}

} // namespace

int RunSolver(const SolverProgram& program, const SolverSteps& steps, std::istream& in,
              std::ostream& out) {
    SolverConsole console(in, out);
    for (const std::string& line : program.banner)
        console.WriteLine("            " + line);
    try {
        for (;;) {
            RunModel(program, steps, console);
            if (program.severalModels) {
                console.WriteLine();
                console.WriteLine(" Paбoтaтa нa пpoгpaмaтa зaвъpши нopмaлнo.");
                console.Write(" Щe пpoдължитe ли c нoви дaнни? н.");
                if (IsAcceptingAnswer(console.ReadCharacter())) continue;
                console.WriteLine();
            }
            console.WriteLine(program.stopText);
            return 0;
        }
    } catch (const SolverStop& stop) {
        console.WriteLine();
        if (*stop.what() != '\0') console.WriteLine(stop.what());
        return 1;
    }
}

} // namespace quarnel::solvers
