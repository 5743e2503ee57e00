#include "project/windows/AnalysisGroup.h"

#include "model/ErrLog.h"
#include "project/windows/frmPirun.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/ProcessStarter.h"

#include <QCoreApplication>

namespace quarnel::project {
namespace {

// The starter of the main window, else the program's own, which lives as
// long as the program: a run goes on when its project's window has gone.
files::ProgramStarter& Starter(shell::frmMain* main) {
    if (main && main->Services().starter) return *main->Services().starter;
    static shell::ProcessStarter* own = new shell::ProcessStarter(QCoreApplication::instance());
    return *own;
}

} // namespace

AnalysisGroup::AnalysisGroup(frmPirun& window, shell::frmMain* main, platform::Prompter& prompter,
                             files::ProgramStarter* starter)
    : Analysis(window.Data(), window.Store(), prompter, starter ? *starter : Starter(main)) {
    if (main && !main->Services().solverFolder.empty())
        Analysis.ProgramFolder = main->Services().solverFolder;
    if (main) Analysis.UnloadDocument = [main] { return main->Document().CloseDocument(); };
    // The results commands are looked up when the wait gets there: a build
    // without them writes neither.
    Analysis.ReadResultsFile = [&window] {
        if (ResultsCommands* results = window.Building().Results) results->ReadResultsFile();
    };
    Analysis.WriteColumnLoadsFile = [&window] {
        if (ResultsCommands* results = window.Building().Results) results->WriteColumnLoadsFile();
    };
    Analysis.Wait = [this, &window](const StagedJob& job, const files::RunFiles& run,
                                    std::vector<RunWait::Step> steps) {
        wait_ = TimerWait::ForProject(window, "Анализът на проекта " + window.Data().FileName, job,
                                      run, std::move(steps), TurnLimit);
    };
}

AnalysisGroup::~AnalysisGroup() = default;

void AnalysisGroup::RunAnalysis(int mode) {
    Analysis.RunAnalysis(mode);
}

void AnalysisGroup::CheckProject() {
    if (Analysis.CheckProject(true)) ErrLog::LogShow();
}

} // namespace quarnel::project
