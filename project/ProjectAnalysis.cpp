#include "project/ProjectAnalysis.h"

#include "files/AnalysisRun.h"
#include "files/DeckText.h"
#include "files/ProgramFolders.h"
#include "files/SafeFile.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "platform/ProgramFolder.h"
#include "platform/TempFolder.h"
#include "project/ProjectCheck.h"
#include "project/ProjectDocumentNames.h"
#include "project/ProjectStore.h"

#include <cmath>

namespace quarnel::project {
namespace {

std::string Vls(const ProjectData& data, std::int32_t i) {
    return ProjectDocumentName(data.FileName, ProjectDocument::Vls, i);
}

// The answers of a frame's block before its route's own: the document, the
// confirmation, the route, the element whose matrix is printed (none).
std::string BlockOpening(const std::string& document, const char* route) {
    return document + "\n\n" + route + "\n\n";
}

// The load cases of a VNK document itself (without E, W and T): columns
// 31-35 of its counts line, the ninth.
std::int32_t DocumentCases(const std::string& document) {
    files::DeckReader deck = files::DeckReader::FromFile(document);
    for (int line = 1; line < 9; ++line)
        deck.SkipLine();
    const double cases = Functions::NumValMid(deck.NextLine(), 31, 5);
    if (cases < 0 || cases != std::floor(cases) || cases > 9999)
        RaiseError(ErrorNumber::TypeMismatch,
                   "Невалиден брой товарни състояния на ред 9 на " + document);
    return static_cast<std::int32_t>(cases);
}

} // namespace

ProjectAnalysis::ProjectAnalysis(ProjectData& data, ProjectStore& store,
                                 platform::Prompter& prompter, files::ProgramStarter& starter)
    : ProgramFolder(platform::ProgramFolder()), TempFolder([] {
          return platform::FindTempFolder(platform::ProcessEnvironment(),
                                          platform::SystemTempFolder());
      }),
      data_(data), store_(store), prompter_(prompter), starter_(starter) {}

std::string ProjectAnalysis::RouteFile(int route) const {
    // A name the companions cannot be formed from is refused with 5 alone.
    if (!HasProjectExtension(data_.FileName)) RaiseError(ErrorNumber::InvalidCall);
    return ProjectCompanionName(data_.FileName, std::to_string(route));
}

std::string ProjectAnalysis::ClosingLine(std::int32_t i) const {
    return i < data_.NVLS ? "y" : " " + std::to_string(data_.NVLS) + " ";
}

std::string ProjectAnalysis::RouteOneLines() const {
    std::string text;
    for (std::int32_t i = 1; i <= data_.NVLS; ++i)
        text += BlockOpening(Vls(data_, i), "1") + ClosingLine(i) + "\n";
    return text;
}

std::string ProjectAnalysis::RouteTwoLines() const {
    const std::string letters = std::string(data_.EarthquakeOn ? "E" : "") +
                                (data_.WindOn ? "W" : "") + (data_.TemperatureOn ? "T" : "");
    std::string text;
    for (std::int32_t i = 1; i <= data_.NVLS; ++i) {
        // RouteTwoAnswers counts the cases of a frame's model, which holds
        // E, W and T before the document's own.
        const std::int32_t answers =
            files::RouteTwoAnswers(DocumentCases(Vls(data_, i)) + 3, letters, data_.Modes);
        text += BlockOpening(Vls(data_, i), "2") +
                std::string(static_cast<std::size_t>(std::max(answers, 0)), '\n') + ClosingLine(i) +
                "\n";
    }
    return text;
}

bool ProjectAnalysis::WriteCommandFiles() {
    try {
        // Each file is written whole or not at all.
        files::ReplaceWhole(RouteFile(1), RouteOneLines());
        files::ReplaceWhole(RouteFile(2), RouteTwoLines());
        return true;
    } catch (...) {
        Global::Message(std::to_string(CurrentError().Number()) +
                        ": Грешка при създаване на командни файлове в 'Project'. " +
                        CurrentError().Description());
        return false;
    }
}

StagedJob ProjectAnalysis::Job(int mode) const {
    const std::string kif = ProgramFolder + "/kif";
    const std::string one = RouteFile(1), two = RouteFile(2);
    const JobStage routeOne{"kif, маршрут 1", {kif}, one, "", mode == 1};
    const JobStage mezor{
        "mezor", {ProgramFolder + "/mezor", data_.FileName, "1"}, "", one, mode == 1};
    const JobStage routeTwo{"kif, маршрут 2", {kif}, two, two, mode == 2};
    switch (mode) {
    case 0:
        return StagedJob({routeOne, mezor, routeTwo});
    case 1:
        return StagedJob({routeOne, mezor});
    case 2:
        return StagedJob({routeTwo});
    }
    RaiseError(ErrorNumber::InvalidCall);
}

std::vector<RunWait::Step> ProjectAnalysis::Steps(int mode) const {
    const auto then = [](const std::function<void()>& continuation, const char* end) {
        return [continuation, end] {
            if (continuation) continuation();
            if (end) Global::Message(end);
        };
    };
    switch (mode) {
    case 0:
        return {{RouteFile(1), then(ReadResultsFile, nullptr)},
                {RouteFile(2), then(WriteColumnLoadsFile, "Край на анализа на системата ВНК.")}};
    case 1:
        // No continuation; the wait keeps a second run from rewriting the
        // files under the solvers and tells of a failed pass.
        return {{RouteFile(1), then(nullptr, "Край на анализа на системата.")}};
    default:
        return {{RouteFile(2), then(WriteColumnLoadsFile, "Край на анализа на отделните ВНК.")}};
    }
}

bool ProjectAnalysis::CheckProject(bool readPlates) {
    return ProjectCheck(data_).Run(readPlates);
}

void ProjectAnalysis::RunAnalysis(int mode) {
    if (const auto refusal = RunWait::Refusal()) return Global::Message(*refusal);
    try {
        if (mode < 0 || mode > 2) RaiseError(ErrorNumber::InvalidCall);
        if (files::HasControlCharacter(data_.FileName))
            return Global::Message("Името на проекта съдържа непозволен знак (нов ред или "
                                   "управляващ знак): анализът не е стартиран.");
        // A check that could not run to its end has said why.
        if (!CheckProject(false)) return;
        if (!files::GoOnDespiteFindings(prompter_, 3, " грешки.") ||
            !files::GoOnDespiteFindings(prompter_, 2, " възможни грешки."))
            return;
        Global::Message("Записват се всички ВНК файлове...");
        if (!UnloadDocument())
            return Global::Message("Анализът не е стартиран: документът остава отворен.");
        // mezor reads the project file: it must hold what the user sees.
        if (!store_.FileSave(data_.FileName))
            return Global::Message("Анализът не е стартиран: проектът не е записан.");
        Global::Message("Начало анализ на системата ВНК...");
        if (!WriteCommandFiles()) return;
        const std::string temp = TempFolder();
        if (temp.empty())
            return Global::Message("Грешка при определяне на директория за временни файлове.");
        const StagedJob job = Job(mode);
        const files::RunFiles run = job.Start(starter_, files::PrivateFolder(temp),
                                              files::TerminalTitle(data_.FileName, "mezor"));
        if (Wait) Wait(job, run, Steps(mode));
    } catch (...) {
        Global::Message(std::to_string(CurrentError().Number()) +
                        ": Неочаквана грешка при решение на системата ВНК.");
    }
}

} // namespace quarnel::project
