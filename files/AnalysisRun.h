// The command RUN: saves the document, runs the model check and lets the
// user stop on its findings, saves again, writes the answer file beside the
// document and job.bat in a run folder of its own in the user's private
// temporary folder, and starts the script. It does not wait for the solver:
// the end of the run comes later, as a message that the analysis ended
// normally or stopped (with the solver's stop message). A document whose
// run has not ended is not run again, and its results are not read until
// the run has ended normally.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "files/AnalysisJob.h"
#include "files/DocumentStore.h"
#include "platform/Prompter.h"
#include "platform/TempFolder.h"

namespace quarnel::files {

// Asks, when the model check's log holds findings of the severity (3 errors,
// 2 possible errors), whether to run anyway ("Има " + count + what + " Да
// продължа ли? (OK)"); false, with the log shown, when the user stops.
bool GoOnDespiteFindings(platform::Prompter& prompter, int32_t severity, const std::string& what);

class AnalysisRun {
public:
    AnalysisRun(DocumentStore& document, DocumentContents& contents, platform::Prompter& prompter,
                ProgramStarter& starter);

    // The folder of kif and zup; by default the folder of the running program.
    std::string SolverFolder;
    // The temporary folder: by default TMP, else TEMP, else TMPDIR, else the
    // system's (platform::FindTempFolder over this process's environment).
    std::function<std::string()> TempFolder = [] {
        return platform::FindTempFolder(platform::ProcessEnvironment(),
                                        platform::SystemTempFolder());
    };
    // Refreshes the automatic plate sections and loads of a grillage.
    std::function<void()> AutoLoadsSections;
    // Hands the foundation slab of a building project to its project window;
    // false when that cannot take it, and the slab runs as any grillage.
    std::function<bool()> SolveFoundation;

    void Command_RUN();
    // The Errors menu item: the check of the open document into the log,
    // headed by the file's name, shown in the preview window.
    void CheckModel();
    // Writes the answer file and job.bat and starts the script; false when
    // nothing was started.
    bool WriteJob();

    // Where the last job.bat was written.
    const std::string& ScriptFile() const { return script_; }

    // Why the results of the document may not be read now: its run has not
    // ended, or its last run of this program did not end normally. Nothing
    // when they may.
    std::optional<std::string> PostRefusal(const std::string& document) const;

private:
    // The third answer line and the number of per-case answers; false when
    // the user ended the run.
    bool ThirdAnswer(std::string& line, int32_t& answers);

    DocumentStore& document_;
    DocumentContents& contents_;
    platform::Prompter& prompter_;
    ProgramStarter& starter_;
    std::string script_;
    // The runs started by this program, by document: nothing while a run
    // goes on, then how it ended. Shared with the starter's end calls, which
    // may come after this object has gone.
    using Runs = std::map<std::string, std::optional<RunOutcome>>;
    std::shared_ptr<Runs> runs_ = std::make_shared<Runs>();
};

} // namespace quarnel::files
