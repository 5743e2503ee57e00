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
// job.bat: a script for /bin/sh. Its first line runs the solver on the answer
// file; the solver's path and the answer file each stand in single quotes (a
// quote inside as '\''), so no character of a folder or file name changes
// what the script does. In place of "Pause" it then waits for Enter, but only
// in a terminal (a run in the background has no one to press it), and ends
// with the solver's own exit status, so that a stopped solver is not taken
// for a finished one. It lies in the user's private folder under the
// temporary folder (mode 0700).
#pragma once

#include <cstdint>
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

// The text of job.bat.
std::string JobScript(const std::string& solver, const std::string& answerFile);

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

// The program line that starts job.bat: in a terminal window
// (x-terminal-emulator -e /bin/sh <script>) when the desktop has one and a
// display is open, else /bin/sh <script> in the background.
struct ScriptCommand {
    std::vector<std::string> arguments; // program first
    bool inTerminal = false;
};
ScriptCommand StartCommand(const std::string& script);

// One line of a solver's console output as the message list shows it: each
// backspace takes back the character before it (the progress counter
// rewrites itself so); carriage returns and the blanks at both ends are
// dropped.
std::string ConsoleLine(std::string_view raw);

// Whether a console line is a solver's stop message ("*****" in front).
bool IsStopLine(std::string_view line);

// The message of a run's end: "Край на анализа (код 0)." after a normal end;
// after any other status that the analysis stopped, with the solver's stop
// message when it gave one, and that the results were not renewed.
std::string RunEndMessage(int exitCode, const std::string& stopLine);

// Starts a program without waiting for it; the shell implements it with
// QProcess (in the background, the output goes to the message list).
class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // False when the program could not be started.
    virtual bool Start(const ScriptCommand& command) = 0;
};

} // namespace quarnel::files
