/*
 * Takes a document from the RUN command to a started solver script and remembers, by document
 * name, how its run stands. Command_RUN saves, checks the model, asks about the findings, saves
 * again and then either leaves the work to SolveFoundation or calls WriteJob, which asks for the
 * third answer and writes the answer file and then the script that reads it. The end callback
 * later fills the entry of runs_ that WriteJob opened, and Command_RUN and PostRefusal decide by
 * that entry. Errors raised in Command_RUN and WriteJob are caught there and shown as messages.
 */
#include "files/AnalysisRun.h"

#include <filesystem>

#include "files/ProgramFolders.h"
#include "files/SafeFile.h"
#include "model/clsFrame.h"
#include "model/clsFrameCheck.h"
#include "model/ErrLog.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "platform/ProgramFolder.h"
#include "platform/Utf8Text.h"

namespace quarnel::files {
namespace {

// The last line gets its line feed too, so the final "n" reaches the solver as a complete line.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    return text;
}

} // namespace

AnalysisRun::AnalysisRun(DocumentStore& document, DocumentContents& contents,
                         platform::Prompter& prompter, ProgramStarter& starter)
    : SolverFolder(platform::ProgramFolder()), document_(document), contents_(contents),
      prompter_(prompter), starter_(starter) {}

bool GoOnDespiteFindings(platform::Prompter& prompter, int32_t severity,
                         const std::string& what) {
    // A log that gives no count is treated as one without findings. The caller's text starts with
    // a blank and follows the number directly: 2 and " грешки." give "Има 2 грешки. Да продължа
    // ли? (OK)".
    const int32_t count = ErrLog::LogCount(severity).value_or(0);
    if (count <= 0) return true;
    if (prompter.Ask("Има " + std::to_string(count) + what + " Да продължа ли? (OK)", "Анализ",
                      platform::Prompter::Buttons::OkCancel) == platform::Prompter::Answer::Ok)
        return true;
    ErrLog::LogShow();
    return false;
}

std::optional<std::string> AnalysisRun::PostRefusal(const std::string& document) const {
    // An entry has three states: absent when this program has not run the document, empty while
    // the run goes on, and filled with the outcome afterwards. Only an empty entry or an outcome
    // other than 0 refuses.
    const auto run = runs_->find(document);
    if (run == runs_->end()) return std::nullopt;
    if (!run->second)
        return "Анализът на " + document + " още не е завършил: резултатите се четат след края му.";
    if (run->second->Normal()) return std::nullopt;
    return NotReadMessage(*run->second);
}

void AnalysisRun::Command_RUN() {
    // Only an empty entry blocks a new run; a finished one does not, however it ended. The test
    // stands before LogStart, so a refusal leaves the log as it was.
    if (const auto run = runs_->find(document_.FileName); run != runs_->end() && !run->second) {
        Global::Message("Анализът на " + document_.FileName +
                        " още не е завършил: нов анализ може да започне след края му.");
        return;
    }
    try {
        ErrLog::LogStart();
        if (document_.IsSavedOnDisk()) {
            // A failed save was reported with its error; nothing is run on
            // the file that is not the document.
            if (!document_.FileSave(document_.FileName)) {
                Global::Message("0: Неуспешно стартиране на анализ.");
                return;
            }
        } else {
            // No result is looked at here; a cancelled or failed first save shows up in the test
            // after the second save.
            document_.Command_SAVEAS();
        }
        clsFrame& frame = contents_.Frame();
        // The automatic sections and loads are refreshed before the check, so that ErrorCheck sees
        // the model that will be solved.
        if (frame.StructureType() == 2 && AutoLoadsSections) AutoLoadsSections();
        ErrorCheck(frame);
        ErrLog::LogWrite();
        if (!GoOnDespiteFindings(prompter_, 3, " грешки.") ||
            !GoOnDespiteFindings(prompter_, 2, " възможни грешки."))
            return;
        // The solver gets the path of the file, not the model in memory, so whatever
        // AutoLoadsSections changed since the first save must be on disk before the job is
        // written.
        document_.Command_SAVE();
        if (!document_.IsSavedOnDisk() || !document_.Saved) {
            Global::Message("0: Неуспешно стартиране на анализ.");
            return;
        }
        Global::Message("Запис на файл " + document_.FileName + "...");
        // The callback is tested before the call because an empty std::function throws. When it
        // returns true it has taken the slab over and no job is written; false falls through to
        // the ordinary run.
        if (document_.Foundation && SolveFoundation && SolveFoundation()) return;
        WriteJob();
    } catch (...) {
        Global::Message(std::to_string(CurrentError().Number()) +
                        ": Неуспешно стартиране на анализ.");
    }
}

void AnalysisRun::CheckModel() {
    Guard([&] {
        // This is the same check as in RUN, but it neither saves nor asks anything. LogStart has
        // to come before the headings and LogWrite before the log is shown.
        ErrLog::LogStart();
        ErrLog::LogHeading("");
        ErrLog::LogHeading("Файл: " + document_.FileName);
        ErrLog::LogHeading("");
        ErrorCheck(contents_.Frame());
        ErrLog::LogWrite();
        ErrLog::LogShow();
    });
}

bool AnalysisRun::ThirdAnswer(std::string& line, int32_t& answers) {
    clsFrame& frame = contents_.Frame();
    // This count stands for structure types other than 3; route 1 replaces it with 1 and route 2
    // with a computed number. For types other than 2 and 3 the line stays empty.
    answers = Rows(frame.CaseNames);
    line.clear();
    if (frame.StructureType() == 2) {
        // The solver takes 0 to 1 only; any other value is asked again here.
        for (;;) {
            const auto typed = prompter_.Input(
                "Коефициент за корекция на коравината на усукване:", "Quarnel", "1");
            // Cancel and a blank entry both end the run. A number outside the range, such as 1.5,
            // brings the question back; 0.8 is written as "0.80".
            if (!typed || platform::Trim(*typed).empty()) return false;
            const double value = Guard([&] { return Functions::NumVal(*typed); });
            if (value >= 0 && value <= 1) {
                line = Functions::FormatFixed(value, 4, 2);
                return true;
            }
        }
    }
    if (frame.StructureType() == 3) {
        const auto typed = prompter_.Input(
            "Изберете маршрут: (<1> - матрица на коравина, <2> - окончателни резултати.", "Quarnel",
            "1");
        // A cancelled question becomes an empty route and ends the run like any answer other than
        // 1 or 2.
        const std::string route = typed ? platform::Trim(*typed) : std::string();
        if (route == "1") {
            line = "1";
            answers = 1;
            return true;
        }
        if (route != "2") return false;
        const std::string projectFile = ProjectFileName(document_.FileName);
        // Tested here so that the message can name the project file; the error ReadProjectCases
        // raises would reach the user only as a number from the catch in WriteJob.
        if (!std::filesystem::is_regular_file(projectFile)) {
            Global::Message(std::to_string(ErrorNumber::FileNotFound) +
                            ": Не е намерен файлът на проекта " + projectFile +
                            " (маршрут 2 чете от него товарните състояния на сградата). "
                            "Неуспешно решение.");
            return false;
        }
        const ProjectCases project = ReadProjectCases(document_.FileName);
        line = "2";
        // `answers` goes in as the number of cases of the frame and comes out as the number of
        // empty lines to write.
        answers = RouteTwoAnswers(answers, project.caseLetters, project.eigenForms);
    }
    return true;
}

bool AnalysisRun::WriteJob() {
    try {
        Global::Message("Запис на файл с инструкции...");
        const std::string& document = document_.FileName;
        // The path becomes one line of the answer file, and a line break in it would shift every
        // later answer, so this is tested before anything is written.
        if (HasControlCharacter(document)) {
            Global::Message("Името на файла съдържа непозволен знак (нов ред или управляващ "
                            "знак): анализът не е стартиран.");
            return false;
        }
        std::string third;
        int32_t answers = 0;
        if (!ThirdAnswer(third, answers)) return false;
        const std::string answerFile = AnswerFileName(document);
        ReplaceWhole(answerFile, Lines(AnswerLines(document, third, answers)));
        const std::string temp = TempFolder();
        if (temp.empty()) {
            Global::Message("Грешка при определяне на директория за временни файлове.");
            return false;
        }
        const std::string solver =
            SolverFolder + (contents_.Frame().StructureType() == 2 ? "/zup" : "/kif");
        const RunFiles files = NewRunFiles(PrivateFolder(temp));
        script_ = files.script;
        ReplaceWhole(script_, JobScript(solver, answerFile, files));
        Global::Message("Начало анализ...");
        (*runs_)[document] = std::nullopt;
        // The callback holds copies and a weak pointer, not `this`, since it may run after this
        // object has gone; then the outcome is not recorded but the message still appears.
        const std::weak_ptr<Runs> runs = runs_;
        const auto ended = [runs, document](const RunOutcome& outcome) {
            if (const auto alive = runs.lock()) (*alive)[document] = outcome;
            Global::Message(RunEndMessage(outcome));
        };
        if (!starter_.Start(StartCommand(files, TerminalTitle(document, solver)), ended)) {
            // Without this the entry would stay empty, and the document would count as still
            // running, blocking new runs and the reading of results. The error raised next is
            // turned into a message by the catch below.
            runs_->erase(document);
            RaiseError(ErrorNumber::FileNotFound);
        }
        return true;
    } catch (...) {
        Global::Message(std::to_string(CurrentError().Number()) + ": Неуспешно решение.");
        return false;
    }
}

} // namespace quarnel::files
