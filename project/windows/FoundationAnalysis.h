#pragma once

// The foundation commands of a project window: the slab loaded from the VNK
// (FoundationLoading) and solved in its two variants with the merged forces
// (FoundationRun), the solvers' end waited for by the window's timer.

#include "project/BuildingCommands.h"
#include "project/windows/TimerWait.h"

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

class FoundationAnalysis final : public FoundationCommands {
public:
    FoundationAnalysis(frmPirun& window, shell::frmMain& main, platform::Prompter& prompter);
    ~FoundationAnalysis() override;

    // The document window is emptied first (with its own question), so that
    // the slab it may hold is not saved over the new one.
    void LoadFoundation() override;
    // Starts the two zup runs; refused while another run of a project waits.
    void SolveFoundation() override;

    // The wait of the run started last; null before the first.
    TimerWait* Wait() const { return wait_.get(); }

    // 2,000,000 turns, counted from 3.
    static constexpr std::int64_t kTurnLimit = RunWait::kTurnLimit - 3;
    std::int64_t TurnLimit = kTurnLimit;

private:
    frmPirun& window_;
    shell::frmMain& main_;
    platform::Prompter& prompter_;
    std::unique_ptr<files::ProgramStarter> ownStarter_;
    std::unique_ptr<TimerWait> wait_;
};

} // namespace quarnel::project
