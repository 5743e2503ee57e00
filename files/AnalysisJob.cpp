/*
 * Builds the texts a solver run needs, picks the command that starts it and reads back how it
 * ended. The answer file's lines and the sh script go out with their paths quoted; the result
 * comes back through two files in the run's folder, the status and the copied console output. The
 * status file marks the end, so ReadRunOutcome looks at it first and at the console only
 * afterwards. The functions keep no state between calls: what ties them together is the RunFiles
 * value passed along.
 */
#include "files/AnalysisJob.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdlib.h>
#include <unistd.h>

#include "files/DeckText.h"
#include "model/ErrorMessageText.h"
#include "platform/TextFileReader.h"
#include "platform/Utf8Text.h"

namespace quarnel::files {
namespace {

// The path with its last three characters replaced.
std::string WithEnding(const std::string& path, const std::string& ending) {
    // No dot is looked for: "/a/b.str" has 8 characters, keeps "/a/b." and becomes "/a/b.job".
    // With fewer than three characters the unsigned subtraction below would wrap, hence the error.
    const std::size_t chars = platform::Len(path);
    if (chars < 3) RaiseError(ErrorNumber::InvalidCall);
    return platform::Left(path, chars - 3) + ending;
}

// The items of a line read as delimited input: separated by commas, blanks
// or tabs.
std::vector<std::string> Items(const std::string& line) {
    std::vector<std::string> items;
    std::string item;
    // The added comma closes the last item. Neighbouring separators give no empty items, so "1,
    // 2,,3" gives three, and an index into the result counts only the values present.
    for (char ch : line + ",") {
        if (ch == ',' || ch == ' ' || ch == '\t') {
            if (!item.empty()) items.push_back(item);
            item.clear();
        } else {
            item += ch;
        }
    }
    return items;
}

} // namespace

std::string AnswerFileName(const std::string& document) {
    return WithEnding(document, "job");
}

std::vector<std::string> AnswerLines(const std::string& document, const std::string& third,
                                     int32_t perCaseAnswers) {
    std::vector<std::string> lines{document, "", third, ""};
    // RouteTwoAnswers can give a negative count for fewer than three cases; cast to size_t it
    // would ask for an enormous number of lines, so it is raised to 0 first.
    lines.insert(lines.end(), static_cast<std::size_t>(std::max(perCaseAnswers, 0)), "");
    lines.push_back("n");
    return lines;
}

bool HasControlCharacter(const std::string& path) {
    // Read as unsigned, the UTF-8 bytes of Cyrillic letters are 0x80 and above; as signed char
    // they would be negative and pass for control characters.
    for (unsigned char ch : path)
        if (ch < 0x20 || ch == 0x7F) return true;
    return false;
}

std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (char ch : text) {
        // Nothing can be escaped inside single quotes in sh, so a quote closes the string, adds an
        // escaped quote and opens it again: a'b becomes 'a'\''b'.
        if (ch == '\'')
            quoted += "'\\''";
        else
            quoted += ch;
    }
    return quoted + "'";
}

RunFiles NewRunFiles(const std::string& privateFolder) {
    // mkdtemp replaces the six X in place, so after the call this string holds the real folder
    // name. The other three paths are only names at this point.
    std::string folder = privateFolder + "/run-XXXXXX";
    if (::mkdtemp(folder.data()) == nullptr)
        RaiseError(ErrorNumber::PathNotFound, "Path not found: " + privateFolder);
    return {folder, folder + "/job.bat", folder + "/status", folder + "/console.txt"};
}

std::string JobScript(const std::string& solver, const std::string& answerFile,
                      const RunFiles& files) {
    // The solver's status goes through a file of its own because a pipeline in sh returns the
    // status of its last command, here tee.
    const std::string exit = ShellQuoted(files.folder + "/exit");
    // The traps come first, so that a signal during the run still leaves a status. An unreadable
    // exit file counts as status 1. The traps are removed once `ended` has written; otherwise
    // closing the window at the Enter prompt would replace the solver's status with 129.
    return StatusFunction(files) +
           "trap 'ended 129; exit 129' HUP\n"
           "trap 'ended 130; exit 130' INT\n"
           "trap 'ended 143; exit 143' TERM\n" +
           TerminalSizeLine() +
           "{ " + ShellQuoted(solver) + " < " + ShellQuoted(answerFile) + " 2>&1; echo $? > " +
           exit + "; } | tee " + ShellQuoted(files.console) + "\n"
           "status=$(cat " + exit + " 2>/dev/null) || status=1\n"
           "ended \"$status\"\n"
           "trap - HUP INT TERM\n" +
           PauseLine(kEndPrompt) +
           "exit \"$status\"\n";
}

std::string StatusFunction(const RunFiles& files) {
    // The status is written whole under another name and then renamed, so
    // that the program never reads half of it.
    const std::string status = ShellQuoted(files.status);
    // The second name lies in the same folder, so mv is a plain rename, and && keeps a failed
    // write from being moved into place.
    const std::string pending = ShellQuoted(files.status + ".new");
    return "ended() { printf '%s\\n' \"$1\" > " + pending + " && mv -f " + pending + " " +
           status + "; }\n";
}

std::string TerminalSizeLine() {
    // The sequence takes lines before columns: ESC[8;32;80t. The test on descriptor 1 keeps it out
    // of the output of a background run.
    return "if [ -t 1 ]; then printf '\\033[8;" + std::to_string(kTerminalLines) + ";" +
           std::to_string(kTerminalColumns) + "t'; fi\n";
}

std::string PauseLine(const std::string& prompt) {
    return "if [ -t 0 ]; then printf '%s' " + ShellQuoted(prompt) + "; read -r _ || :; fi\n";
}

std::string ConsoleLine(std::string_view raw) {
    std::string line;
    for (const char ch : raw) {
        // "Step 1", a backspace and "2" give "Step 2". A backspace on an empty line does nothing.
        if (ch == '\b') {
            // Back over one UTF-8 character: its continuation bytes and its lead.
            while (!line.empty() && (static_cast<unsigned char>(line.back()) & 0xC0) == 0x80)
                line.pop_back();
            if (!line.empty()) line.pop_back();
        } else if (ch != '\r') {
            line += ch;
        }
    }
    return platform::Trim(line);
}

bool IsStopLine(std::string_view line) {
    return line.starts_with("*****");
}

std::optional<RunOutcome> ReadRunOutcome(const RunFiles& files) {
    std::ifstream status(files.status);
    int code = 0;
    // A missing file and one without a number both read as "not ended yet", so a caller can simply
    // ask again later.
    if (!(status >> code)) return std::nullopt;
    RunOutcome outcome{code, {}};
    // A console file that cannot be opened only leaves the stop line empty; the exit code is still
    // reported. Each stop line replaces the one before, so the last one stays.
    std::ifstream console(files.console, std::ios::binary);
    for (std::string raw; std::getline(console, raw);) {
        const std::string line = ConsoleLine(raw);
        if (IsStopLine(line)) outcome.stopLine = line;
    }
    return outcome;
}

std::string StopReason(const RunOutcome& outcome) {
    // Codes 129 to 192 are read as signals, so 137 gives signal 9; 128 itself and 193 upwards are
    // shown as plain codes. The stop line is added only to a plain code.
    if (outcome.exitCode < 0) return "прекъсна";
    // sh reports a program ended by signal n as 128 + n.
    if (outcome.exitCode > 128 && outcome.exitCode < 128 + 65)
        return "прекъсна (сигнал " + std::to_string(outcome.exitCode - 128) + ")";
    std::string text = "спря (код " + std::to_string(outcome.exitCode) + ")";
    if (!outcome.stopLine.empty()) text += ": " + outcome.stopLine;
    return text;
}

namespace {

// The text as a sentence: a full stop after it unless it ends in one, a "!"
// or a "?".
std::string Closed(std::string text) {
    if (text.empty() || std::string_view(".!?").find(text.back()) == std::string_view::npos)
        text += '.';
    return text;
}

} // namespace

std::string RunEndMessage(const RunOutcome& outcome) {
    if (outcome.Normal()) return "Край на анализа (код 0).";
    return Closed("Анализът " + StopReason(outcome)) + " Резултатите не са обновени.";
}

std::string NotReadMessage(const RunOutcome& outcome) {
    return Closed("Резултатите не са прочетени: анализът " + StopReason(outcome));
}

int32_t RouteTwoAnswers(int32_t cases, const std::string& caseLetters, int32_t eigenForms) {
    const auto has = [&](char letter) { return caseLetters.find(letter) != std::string::npos; };
    // The three building cases are taken off whether or not their letters are present. With 6
    // cases, letters "EWT" and 5 forms: 3 + 6 + 3 + 1 = 13 answers; with no letters, 3.
    return (cases - 3) + (has('E') ? eigenForms + 1 : 0) + (has('W') ? 3 : 0) + (has('T') ? 1 : 0);
}

ProjectCases ReadProjectCases(const std::string& document) {
    const std::string project = ProjectFileName(document);
    platform::TextFileReader file;
    if (!file.Open(project, platform::CodePage::Windows1251))
        RaiseError(ErrorNumber::FileNotFound, "File not found: " + project);
    std::vector<std::string> lines;
    for (int k = 0; k < 4; ++k) {
        auto line = file.ReadLine();
        if (!line) RaiseError(ErrorNumber::InputPastEndOfFile);
        lines.push_back(*line);
    }
    // Since Items drops empty fields, values[4] is the fifth value actually written on the line.
    const auto values = Items(lines[3]);
    if (values.size() < 5) RaiseError(ErrorNumber::InputPastEndOfFile);
    double forms = 0;
    const int error = FileNumber(values[4], forms);
    // The range and whole-number tests come before the cast to int32_t: "12" passes, "2.5" and
    // "19" do not. An overflow keeps its own error number; the other failures become a type
    // mismatch.
    if (error != 0 || forms < 0 || forms > kMostEigenForms || forms != std::floor(forms))
        RaiseError(error == ErrorNumber::Overflow ? error : ErrorNumber::TypeMismatch,
                   "Броят на формите \"" + values[4] + "\" не е цяло число от 0 до " +
                       std::to_string(kMostEigenForms) + " - ред 4 на " + project + ".");
    return {lines[2], static_cast<int32_t>(forms)};
}

std::string ProjectFileName(const std::string& document) {
    return WithEnding(document, "dvk");
}

std::string TerminalTitle(const std::string& document, const std::string& solver) {
    return std::filesystem::path(document).filename().string() + " - " +
           std::filesystem::path(solver).filename().string();
}

namespace {

// The terminal emulator of the desktop on the PATH, when a display is open.
std::optional<std::filesystem::path> TerminalEmulator() {
    // Without a display no terminal window could open, so the PATH is not even searched.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return std::nullopt;
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    for (std::size_t from = 0;;) {
        const std::size_t end = path.find(':', from);
        // For the last entry `end` is npos and substr takes the rest of the string. Empty entries,
        // which a shell reads as the current folder, are passed over below.
        const std::string folder = path.substr(from, end - from);
        const std::string program = folder + "/x-terminal-emulator";
        if (!folder.empty() && ::access(program.c_str(), X_OK) == 0) return program;
        if (end == std::string::npos) return std::nullopt;
        from = end + 1;
    }
}

// Whether the emulator (x-terminal-emulator is a link to it) takes the
// window's size as -geometry COLUMNSxLINES: the xterm and rxvt families.
bool TakesGeometry(const std::filesystem::path& emulator) {
    std::error_code error;
    // canonical follows the whole chain of links, so the name compared is that of the real
    // program. If it fails, the emulator is treated as unknown and started without a size.
    const std::string name = std::filesystem::canonical(emulator, error).filename().string();
    if (error) return false;
    for (const char* known : {"xterm", "uxterm", "lxterm", "koi8rxterm", "rxvt", "urxvt",
                              "rxvt-unicode", "aterm", "Eterm", "mlterm"})
        if (name == known) return true;
    return false;
}

} // namespace

ScriptCommand StartCommand(const RunFiles& files, const std::string& title) {
    const std::optional<std::filesystem::path> emulator = TerminalEmulator();
    if (!emulator) return {{"/bin/sh", files.script}, false, files};
    std::vector<std::string> arguments{"x-terminal-emulator", "-T", title};
    if (TakesGeometry(*emulator)) {
        // The size has to stand before -e, because xterm takes everything after -e as the command
        // to run.
        arguments.push_back("-geometry");
        arguments.push_back(std::to_string(kTerminalColumns) + "x" +
                            std::to_string(kTerminalLines));
    }
    arguments.insert(arguments.end(), {"-e", "/bin/sh", files.script});
    return {arguments, true, files};
}

} // namespace quarnel::files
