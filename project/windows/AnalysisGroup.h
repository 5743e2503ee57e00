#pragma once

// The analysis commands of a project window: the three runs of the building
// ("Run", "Анализ на &системата", "Анализ на отделните &ВНК") and the
// project check ("Проверка за грешки", "RunCheck"). The run's waits go on
// the window's timer; after them the results commands of the build (when it
// has them) write the results report and the column loads file.

#include "project/BuildingCommands.h"
#include "project/ProjectAnalysis.h"
#include "project/windows/TimerWait.h"

#include <cstdint>
#include <memory>

namespace quarnel::files {
class ProgramStarter;
}

namespace quarnel::platform {
class Prompter;
}

namespace quarnel::shell {
class frmMain;
}

namespace quarnel::project {

class frmPirun;

class AnalysisGroup final : public AnalysisCommands {
public:
    // `main` may be null (no document window to empty); a null `starter`
    // takes the main window's, else the program's own.
    AnalysisGroup(frmPirun& window, shell::frmMain* main, platform::Prompter& prompter,
                  files::ProgramStarter* starter = nullptr);
    ~AnalysisGroup() override;

    void RunAnalysis(int mode) override;
    void CheckProject() override;

    ProjectAnalysis Analysis;
    // The most turns of a run's waits.
    std::int64_t TurnLimit = RunWait::kTurnLimit;
    // The wait of the last run; null before the first.
    const TimerWait* Wait() const { return wait_.get(); }

private:
    std::unique_ptr<TimerWait> wait_;
};

} // namespace quarnel::project
