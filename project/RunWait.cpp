/*
 * Follows a staged run by polling: each Turn checks whether the current step's file has
 * disappeared, which marks that step as finished, and then runs its continuation. One file-wide
 * pointer names the waiting run, so a second one is refused until End clears it.
 */
#include "project/RunWait.h"

#include "model/ErrorMessageText.h"
#include "model/Global.h"

#include <filesystem>

namespace quarnel::project {
namespace {

// The run that waits now.
RunWait* waiting = nullptr;

// A file that cannot be examined counts as still present, so an access error prolongs the wait
// instead of passing for a finished step.
bool Exists(const std::string& file) {
    std::error_code error;
    return std::filesystem::exists(file, error) || error;
}

} // namespace

RunWait::RunWait(std::string run, const StagedJob& job, files::RunFiles files,
                 std::vector<Step> steps, std::function<bool()> projectOpen)
    : run_(std::move(run)), files_(std::move(files)), steps_(std::move(steps)),
      projectOpen_(std::move(projectOpen)) {
    if (waiting) RaiseError(ErrorNumber::InvalidCall, *Refusal());
    for (const Step& step : steps_)
        stages_.push_back(job.StageRemoving(step.File));
    // Registered only after the stages are looked up: if a lookup throws, no pointer to a
    // half-built object remains.
    waiting = this;
    if (steps_.empty()) End("");
}

RunWait::~RunWait() {
    if (waiting_) ProjectGone();
}

std::optional<std::string> RunWait::Refusal() {
    if (!waiting) return std::nullopt;
    return waiting->run_ + " още не е завършил: нов анализ може да започне след края му.";
}

void RunWait::End(const std::string& message) {
    waiting_ = false;
    if (waiting == this) waiting = nullptr;
    if (!message.empty()) Global::Message(message);
}

void RunWait::GiveUp() {
    if (waiting_) End(run_ + ": чакането на решението спря. Нищо не е записано.");
}

void RunWait::ProjectGone() {
    End(run_ + ": проектът вече не е отворен и чакането на решението спря. Нищо не е записано.");
}

std::string RunWait::FailureMessage(const FailedStage& failed) const {
    return run_ + " не завърши: " + failed.Name + " " +
           files::StopReason(files::RunOutcome{failed.ExitCode, {}}) +
           ". Резултатите не са обработени.";
}

bool RunWait::Turn() {
    if (!waiting_) return false;
    if (projectOpen_ && !projectOpen_()) {
        ProjectGone();
        return false;
    }
    ++turns_;
    if (!Exists(steps_[next_].File)) {
        const std::optional<FailedStage> failed = StagedJob::Failure(files_);
        // A later stage's failure does not undo what this one finished.
        if (failed && (stages_[next_] == 0 || failed->Stage <= stages_[next_])) {
            End(FailureMessage(*failed));
            return false;
        }
        // Taken before next_ moves on, since the index then names the following step.
        const std::function<void()> then = steps_[next_].Then;
        // The last continuation runs once the run no longer waits.
        if (++next_ == steps_.size()) End("");
        if (then) Guard(then, Boundary::InClass("RunWait"));
        return waiting_;
    }
    // The count runs over all steps together and is not reset between them. A file that is gone on
    // the last turn is still handled above.
    if (turns_ > Limit) {
        End(run_ + " не завърши в отреденото време (" + std::to_string(Limit) +
            " проверки): нищо не е записано.");
        return false;
    }
    return true;
}

} // namespace quarnel::project
