// job.bat of a run of several solver passes (the analysis of a building
// project, the foundation slab): a /bin/sh script in a run folder of its own
// (files::RunFiles) that runs its stages in order, each only after the one
// before it ended with status 0.
//
// A stage runs its program with its arguments, its answer file on standard
// input; once it ended normally the script removes the answer file the stage
// is done with (the program waits for that file to go) and, where asked,
// waits for Enter (in place of "Pause", only in a terminal). When a stage
// fails, or the script is broken off (the terminal closed, Ctrl+C), the
// script writes the failure mark beside itself, naming the stage and its exit
// status, and removes every answer file that is still to be removed, so that
// whatever waits for them ends and finds the mark. Every path stands in
// single quotes, so no character of a folder or file name changes what the
// script does. At its end the script writes its status into the run's status
// file, as every job.bat does.
//
// The failure mark ("failed" in the run folder): the exit status, the stage's
// number (from 1) and its name, one a line; written whole under another name
// and then renamed.
#pragma once

#include "files/AnalysisJob.h"

#include <optional>
#include <string>
#include <vector>

namespace quarnel::files {
class ProgramStarter;
}

namespace quarnel::project {

struct JobStage {
    // How the messages name the stage: "kif, маршрут 1", "mezor" ...
    std::string Name;
    // The program and its arguments.
    std::vector<std::string> Command;
    // The answer file on standard input; empty: none.
    std::string Input;
    // The answer file removed once the stage ended normally; empty: none.
    std::string Removes;
    // Waits for Enter once the stage is done.
    bool Pause = false;
};

// The stage that failed, as the mark names it.
struct FailedStage {
    int ExitCode = 0;
    int Stage = 0; // from 1
    std::string Name;
};

class StagedJob {
public:
    explicit StagedJob(std::vector<JobStage> stages);

    const std::vector<JobStage>& Stages() const { return stages_; }
    // The number (from 1) of the stage that removes the file; 0 when none does.
    int StageRemoving(const std::string& file) const;

    // The text of job.bat for the run's files.
    std::string Script(const files::RunFiles& files) const;

    // Writes job.bat into a new run folder under the private folder and
    // starts it without waiting, in a terminal window of the title where
    // the desktop has one. Raises a ProgramError when the folder or the
    // script cannot be written or the script does not start.
    files::RunFiles Start(files::ProgramStarter& starter, const std::string& privateFolder,
                          const std::string& title) const;

    // The failure mark of the run; nothing while there is none.
    static std::string MarkFile(const files::RunFiles& files);
    static std::optional<FailedStage> Failure(const files::RunFiles& files);

private:
    std::vector<JobStage> stages_;
};

} // namespace quarnel::project
