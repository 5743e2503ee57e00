/*
 * Loads the foundation slab and starts its solvers. SolveFoundation first passes its refusals,
 * then prepares the job, starts it and returns while the solvers are still working. What remains,
 * merging the forces, is handed to the timer's wait as a step tied to the last answer file.
 */
#include "project/windows/FoundationAnalysis.h"

#include "files/ProgramFolders.h"
#include "model/ErrorMessageText.h"
#include "model/Global.h"
#include "platform/ProgramFolder.h"
#include "project/FoundationLoading.h"
#include "project/FoundationRun.h"
#include "project/ProjectDocumentNames.h"
#include "project/windows/frmPirun.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/Global.h"
#include "shell/ProcessStarter.h"
#include "shell/ShellServices.h"

namespace quarnel::project {

FoundationAnalysis::FoundationAnalysis(frmPirun& window, shell::frmMain& main,
                                       platform::Prompter& prompter)
    : window_(window), main_(main), prompter_(prompter) {}

FoundationAnalysis::~FoundationAnalysis() = default;

void FoundationAnalysis::LoadFoundation() {
    if (!main_.Document().CloseDocument()) return;
    FoundationLoading(window_.Data(), prompter_).Run();
}

void FoundationAnalysis::SolveFoundation() {
    if (const auto refusal = RunWait::Refusal()) {
        Global::Message(*refusal);
        return;
    }
    const ProjectData& data = window_.Data();
    // The run works from the project's file name, so a project that has not been saved under one
    // is turned away with a message.
    if (!HasProjectExtension(data.FileName)) {
        Global::Message("'" + data.FileName + "' не е записан. Запишете и стартирайте анализ.");
        return;
    }
    const std::optional<FoundationRun::Answers> answers =
        FoundationRun::Ask(prompter_, data.EarthquakeOn);
    // Nothing has been prepared or started yet, so leaving here has nothing to undo.
    if (!answers) return;
    try {
        const std::string folder = main_.Services().solverFolder.empty()
                                       ? platform::ProgramFolder()
                                       : main_.Services().solverFolder;
        if (Global::TempDir.empty()) {
            Global::Message("Грешка при определяне на директория за временни файлове.");
            return;
        }
        // Shared, because the step given to the wait below calls Combine long after this method
        // has returned and must keep the run alive until then.
        auto run = std::make_shared<FoundationRun>(data.FileName, folder);
        const StagedJob job = run->Prepare(*answers);
        files::ProgramStarter* starter = main_.Services().starter;
        if (starter == nullptr) {
            // Made only when the main window offers no starter, and kept in the member so that it
            // outlives this method and serves later runs.
            if (!ownStarter_) ownStarter_ = std::make_unique<shell::ProcessStarter>();
            starter = ownStarter_.get();
        }
        Global::Message("Решение на фундаментна конструкция...");
        // Prepare has to come before this, since it yields the job that is started here, in a
        // private folder under the temporary one.
        const files::RunFiles files = job.Start(*starter, files::PrivateFolder(Global::TempDir),
                                                files::TerminalTitle(run->Document(), "zup"));
        // Assigning destroys the wait of the run before, which is why the refusal at the top has
        // to come first.
        wait_ = TimerWait::ForProject(
            window_, "Анализът на фундамента на проекта " + data.FileName, job, files,
            {{run->LastAnswerFile(), [run] { run->Combine(); }}}, TurnLimit);
    } catch (...) {
        // Covers failures up to the start of the wait; Combine runs later, outside this try block.
        Global::Message(std::to_string(CurrentError().Number()) +
                        ": Неочаквана грешка при стартиране на анализ фундамент.");
    }
}

} // namespace quarnel::project
