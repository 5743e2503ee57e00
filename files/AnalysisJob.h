// The files of an analysis run: the answer file that feeds a solver's console
// dialogue, and job.bat, the script that runs the solver on it.
//
// SolverAnswerFile: one answer a line (UTF-8, LF), beside the document, named
// as the document with its last three characters replaced by "job": the
// document's full path, an empty line, the third answer (torsion coefficient
// "0.80", route "1" or "2", or empty for a plane frame), an empty line, one
// empty line per per-case question and "n". The path is written whole; the
// solvers read the whole line.
//
// job.bat: a script for /bin/sh in a folder of its own for each run (see
// RunFiles), so that two runs at once, of one program or of two, never run
// each other's model. It runs the solver on the answer file; the solver's
// path, the answer file and the run's files each stand in single quotes (a
// quote inside as '\''), so no character of a folder or file name changes
// what the script does. The solver's console output goes to the terminal (or
// the program) and into the run's console file. When the solver has ended,
// the script writes its exit status into the run's status file (128 + n
// after signal n; 129 when the terminal window is closed under it), which is
// how the program learns the end whichever way the script was started. In
// place of "Pause" it then waits for Enter, but only in a terminal (a run in
// the background has no one to press it), and ends with the solver's own
// exit status.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarnel::files {

// The answer file of a document.
std::string AnswerFileName(const std::string& document);

// The lines of the answer file.
std::vector<std::string> AnswerLines(const std::string& document, const std::string& third,
                                     int32_t perCaseAnswers);

// True when the path holds a line break or another control character, which
// no line of the answer file can carry.
bool HasControlCharacter(const std::string& path);

// The text in single quotes for /bin/sh.
std::string ShellQuoted(const std::string& text);

// The files of one run: its own folder (mode 0700) in the user's private
// folder, job.bat in it, the status file job.bat writes at the solver's end
// and the solver's console output.
struct RunFiles {
    std::string folder;
    std::string script;
    std::string status;
    std::string console;
};

// A new run folder under the private folder (made by PrivateFolder). Raises a
// ProgramError when it cannot be made.
RunFiles NewRunFiles(const std::string& privateFolder);

// The text of job.bat of the run.
std::string JobScript(const std::string& solver, const std::string& answerFile,
                      const RunFiles& files);

// The pieces of job.bat that every run's script has: the shell function
// `ended STATUS`, which writes the status into the run's status file (whole,
// under another name first, then renamed); the line that gives a terminal
// window the solvers' console size; and the line in place of "Pause", which
// shows the prompt and waits for Enter in a terminal and goes on at once in
// the background.
std::string StatusFunction(const RunFiles& files);
std::string TerminalSizeLine();
std::string PauseLine(const std::string& prompt);
inline constexpr const char* kEndPrompt = "Натиснете Enter за край . . . ";
inline constexpr const char* kGoOnPrompt = "Натиснете Enter за продължение . . . ";

// The number of per-case answers of route 2 of a building frame: one per
// static case (the cases but the three building cases E, W, T), M + 1 with
// the earthquake case, 3 with wind, 1 with temperature; a case is present
// when its letter stands in the project's line of case letters.
int32_t RouteTwoAnswers(int32_t cases, const std::string& caseLetters, int32_t eigenForms);

// Reads the project file of a building frame (the document with "dvk" in
// place of its last three characters): the third line (case letters) and the
// number of eigen forms, the fifth value of the fourth line, a whole number
// from 0 to kMostEigenForms. Raises a ProgramError when the file cannot be
// read, ends early or gives a count of forms that is no such number.
inline constexpr int32_t kMostEigenForms = 18; // the most a building solution takes
struct ProjectCases {
    std::string caseLetters;
    int32_t eigenForms = 0;
};
ProjectCases ReadProjectCases(const std::string& document);

// The project file of a building frame.
std::string ProjectFileName(const std::string& document);

// The program line that starts job.bat of the run: in a terminal window
// when the desktop has one and a display is open (x-terminal-emulator -T
// <title> -e /bin/sh <script>; an emulator known to take -geometry is also
// given the size of the solvers' console), else /bin/sh <script> in the
// background.
struct ScriptCommand {
    std::vector<std::string> arguments; // program first
    bool inTerminal = false;
    RunFiles files;
};
ScriptCommand StartCommand(const RunFiles& files, const std::string& title);

// The columns and lines of the terminal window: the solvers' banner, 70
// characters wide, with room beside it.
inline constexpr int kTerminalColumns = 80;
inline constexpr int kTerminalLines = 32;

// The title of the terminal window of a document's run: its file name and
// the solver's.
std::string TerminalTitle(const std::string& document, const std::string& solver);

// One line of a solver's console output as the message list shows it: each
// backspace takes back the character before it (the progress counter
// rewrites itself so); carriage returns and the blanks at both ends are
// dropped.
std::string ConsoleLine(std::string_view raw);

// Whether a console line is a solver's stop message ("*****" in front).
bool IsStopLine(std::string_view line);

// How a run ended: the solver's exit status (128 + n after signal n, -1
// when the script itself was broken off) and the last stop message of its
// console, if it gave one.
struct RunOutcome {
    int exitCode = 0;
    std::string stopLine;

    bool Normal() const { return exitCode == 0; }
};

// The run's end once job.bat has written the status file; nothing before.
std::optional<RunOutcome> ReadRunOutcome(const RunFiles& files);

// Why a run did not end normally, as a part of a sentence: "спря (код 1):
// ***** ..." after a stop, "прекъсна (сигнал 9)" after a signal.
std::string StopReason(const RunOutcome& outcome);

// The message of a run's end: "Край на анализа (код 0)." after a normal end;
// otherwise that the analysis stopped, with the solver's stop message when
// it gave one, or was broken off by a signal, and that the results were not
// renewed.
std::string RunEndMessage(const RunOutcome& outcome);

// Why POST does not read the results of a run that did not end normally:
// "Резултатите не са прочетени: анализът спря (код 1): ***** ...".
std::string NotReadMessage(const RunOutcome& outcome);

// Starts the run's script without waiting for it; the shell implements it
// with QProcess (in the background, the output goes to the message list).
class ProgramStarter {
public:
    using Ended = std::function<void(const RunOutcome&)>;
    virtual ~ProgramStarter() = default;
    // False when the program could not be started; else `ended` is called
    // once, later, with how the run ended.
    virtual bool Start(const ScriptCommand& command, Ended ended) = 0;
};

} // namespace quarnel::files
