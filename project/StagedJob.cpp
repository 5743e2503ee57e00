/*
 * Turns a list of stages into one shell script and starts it. The script keeps the current stage
 * in the shell variables stage and name, so its failure handler can tell where it was, whether a
 * program failed or a signal came. Start makes the run folder, writes the script there and
 * launches it; Failure later reads back the three lines that the handler wrote.
 */
#include "project/StagedJob.h"

#include "files/SafeFile.h"
#include "model/ErrorMessageText.h"

#include <fstream>

namespace quarnel::project {
namespace {

using files::ShellQuoted;

// Quotes word by word, so an argument with a space in it reaches the program as one argument.
std::string Quoted(const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& word : words)
        line += (line.empty() ? "" : " ") + ShellQuoted(word);
    return line;
}

} // namespace

StagedJob::StagedJob(std::vector<JobStage> stages) : stages_(std::move(stages)) {}

// A stage that removes nothing holds an empty name, so an empty file must not match it. The first
// stage that removes the file wins, and index 0 is reported as stage 1.
int StagedJob::StageRemoving(const std::string& file) const {
    for (std::size_t s = 0; s < stages_.size(); ++s)
        if (!file.empty() && stages_[s].Removes == file) return static_cast<int>(s) + 1;
    return 0;
}

std::string StagedJob::MarkFile(const files::RunFiles& files) {
    return files.folder + "/failed";
}

std::string StagedJob::Script(const files::RunFiles& files) const {
    const std::string mark = ShellQuoted(MarkFile(files));
    // The rename puts the mark in place in one step, so Failure cannot read it half written.
    const std::string pending = ShellQuoted(MarkFile(files) + ".new");
    std::string script = files::StatusFunction(files) + "stage=0 name=''\n";
    // The mark first, then the answer files still to go: whoever waits for
    // one of them finds the mark once it has gone.
    script += "failed() {\n"
              "printf '%s\\n' \"$1\" \"$stage\" \"$name\" > " +
              pending + " && mv -f " + pending + " " + mark + "\n";
    // Only files of the current stage and later ones go: a failure in stage 2 of 3 removes those
    // of stages 2 and 3, stage 1 having removed its own. While stage is still 0, before the first
    // one begins, all of them go.
    for (std::size_t s = 0; s < stages_.size(); ++s)
        if (!stages_[s].Removes.empty())
            script += "if [ \"$stage\" -le " + std::to_string(s + 1) + " ]; then rm -f -- " +
                      ShellQuoted(stages_[s].Removes) + "; fi\n";
    // In stop the traps are cleared before the pause: a window closed at the prompt would
    // otherwise run failed again and replace the program's exit status in the mark with 129.
    script += "ended \"$1\"\n"
              "}\n"
              "stop() {\n"
              "failed \"$1\"\n"
              "trap - HUP INT TERM\n" +
              files::PauseLine(files::kEndPrompt) +
              "exit \"$1\"\n"
              "}\n"
              "trap 'failed 129; exit 129' HUP\n"
              "trap 'failed 130; exit 130' INT\n"
              "trap 'failed 143; exit 143' TERM\n" +
              files::TerminalSizeLine();
    for (std::size_t s = 0; s < stages_.size(); ++s) {
        const JobStage& stage = stages_[s];
        script += "stage=" + std::to_string(s + 1) + " name=" + ShellQuoted(stage.Name) + "\n";
        // The pause of the stage before: a window closed during it breaks
        // off this stage, which has not run.
        if (s > 0 && stages_[s - 1].Pause) script += files::PauseLine(files::kGoOnPrompt);
        // A stage without input reads end of file at once instead of waiting on the terminal. The
        // exit status goes to stop, which never returns to the next stage.
        script += Quoted(stage.Command) + " < " +
                  (stage.Input.empty() ? std::string("/dev/null") : ShellQuoted(stage.Input)) +
                  " || stop $?\n";
        if (!stage.Removes.empty()) script += "rm -f -- " + ShellQuoted(stage.Removes) + "\n";
    }
    // The status is written before the last pause, so it does not depend on Enter being pressed,
    // and with the traps cleared a window closed at that prompt leaves no failure mark for a
    // finished run.
    script += "ended 0\n"
              "trap - HUP INT TERM\n";
    if (!stages_.empty() && stages_.back().Pause) script += files::PauseLine(files::kEndPrompt);
    return script + "exit 0\n";
}

files::RunFiles StagedJob::Start(files::ProgramStarter& starter, const std::string& privateFolder,
                                 const std::string& title) const {
    const files::RunFiles run = files::NewRunFiles(privateFolder);
    files::ReplaceWhole(run.script, Script(run));
    // The script's end is the status file; the waits watch the answer files.
    if (!starter.Start(files::StartCommand(run, title), [](const files::RunOutcome&) {}))
        RaiseError(ErrorNumber::FileNotFound, "Скриптът " + run.script + " не може да стартира.");
    return run;
}

std::optional<FailedStage> StagedJob::Failure(const files::RunFiles& files) {
    std::ifstream mark(MarkFile(files));
    FailedStage failed;
    // A mark that does not exist fails here too, so no separate test is needed.
    if (!(mark >> failed.ExitCode >> failed.Stage)) return std::nullopt;
    // Skips the line end after the stage number; without it getline would return an empty name.
    // The name is read as a whole line because it may hold spaces.
    mark.ignore(1);
    std::getline(mark, failed.Name);
    return failed;
}

} // namespace quarnel::project
