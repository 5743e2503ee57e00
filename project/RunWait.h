// The wait of a project's run for its solvers (the analysis of the building,
// the foundation slab), one turn at a time: the program's timer gives a turn
// every tick, and the window stays in use meanwhile.
//
// The run waits in steps, each for an answer file that its job.bat
// (StagedJob) removes when the stage that reads it has ended normally; then
// the step's continuation runs (the results report, the column loads, the
// merged foundation forces) and the next step waits. One turn adds 1 to the
// counter, which serves every step, and tests the file. The wait ends:
//   - when the last step's file has gone and its continuation has run;
//   - when the file has gone but job.bat left its failure mark for that
//     stage or one before it: the message names the stage, and no
//     continuation runs;
//   - when the counter has passed the limit with the file still there: the
//     message says the run did not finish and nothing was written;
//   - when the project it runs for is no longer open (closed, another one
//     opened), or the wait is given up: the message says so, and nothing is
//     written for the project that is gone.
//
// Only one run waits at a time, whichever kind: while one does, Refusal()
// gives the message that refuses another, which would rewrite the script
// and the answer files under the running solvers.
#pragma once

#include "files/AnalysisJob.h"
#include "project/StagedJob.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quarnel::project {

class RunWait {
public:
    // 2,000,000 turns of 10 ms: five and a half hours.
    static constexpr std::int64_t kTurnLimit = 2'000'000;

    struct Step {
        std::string File;           // the answer file waited for
        std::function<void()> Then; // run once it has gone; may be empty
    };

    // `run` names the run in its messages ("Анализът на системата ВНК на
    // проекта house.dvk"); `projectOpen` tells whether the project is still
    // the open one. The wait begins at once, as the one that waits.
    RunWait(std::string run, const StagedJob& job, files::RunFiles files, std::vector<Step> steps,
            std::function<bool()> projectOpen);
    // A wait destroyed while it waits ends as for a project no longer open
    // (the project's window has gone with its commands).
    ~RunWait();
    RunWait(const RunWait&) = delete;
    RunWait& operator=(const RunWait&) = delete;

    // The most turns, over every step.
    std::int64_t Limit = kTurnLimit;

    // One turn; false once the wait has ended (then it does nothing more).
    bool Turn();
    // Ends a wait that still waits with the message that it stopped.
    void GiveUp();

    bool Waiting() const { return waiting_; }
    std::int64_t Turns() const { return turns_; }

    // The message that refuses a second run while one waits; nothing when
    // none does.
    static std::optional<std::string> Refusal();

private:
    void End(const std::string& message);
    void ProjectGone();
    std::string FailureMessage(const FailedStage& failed) const;

    std::string run_;
    files::RunFiles files_;
    std::vector<Step> steps_;
    std::vector<int> stages_; // the stage that removes each step's file
    std::function<bool()> projectOpen_;
    std::size_t next_ = 0;
    std::int64_t turns_ = 0;
    bool waiting_ = true;
};

} // namespace quarnel::project
