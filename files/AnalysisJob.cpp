#include "files/AnalysisJob.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "files/DeckText.h"
#include "model/ErrorMessageText.h"
#include "platform/TextFileReader.h"
#include "platform/Utf8Text.h"

namespace quarnel::files {
namespace {

// The path with its last three characters replaced.
std::string WithEnding(const std::string& path, const std::string& ending) {
    const std::size_t chars = platform::Len(path);
    if (chars < 3) RaiseError(ErrorNumber::InvalidCall);
    return platform::Left(path, chars - 3) + ending;
}

// The items of a line read as delimited input: separated by commas, blanks
// or tabs.
std::vector<std::string> Items(const std::string& line) {
    std::vector<std::string> items;
    std::string item;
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
    lines.insert(lines.end(), static_cast<std::size_t>(std::max(perCaseAnswers, 0)), "");
    lines.push_back("n");
    return lines;
}

bool HasControlCharacter(const std::string& path) {
    for (unsigned char ch : path)
        if (ch < 0x20 || ch == 0x7F) return true;
    return false;
}

std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (char ch : text) {
        if (ch == '\'')
            quoted += "'\\''";
        else
            quoted += ch;
    }
    return quoted + "'";
}

std::string JobScript(const std::string& solver, const std::string& answerFile) {
    return ShellQuoted(solver) + " < " + ShellQuoted(answerFile) + "\n" +
           "status=$?\n"
           "if [ -t 0 ]; then printf '%s' 'Натиснете Enter за край . . . '; read -r _ || :; fi\n"
           "exit $status\n";
}

std::string ConsoleLine(std::string_view raw) {
    std::string line;
    for (const char ch : raw) {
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

std::string RunEndMessage(int exitCode, const std::string& stopLine) {
    if (exitCode == 0) return "Край на анализа (код 0).";
    std::string text = "Анализът спря (код " + std::to_string(exitCode) + ")";
    if (!stopLine.empty()) text += ": " + stopLine;
    if (std::string_view(".!?").find(text.back()) == std::string_view::npos) text += '.';
    return text + " Резултатите не са обновени.";
}

int32_t RouteTwoAnswers(int32_t cases, const std::string& caseLetters, int32_t eigenForms) {
    const auto has = [&](char letter) { return caseLetters.find(letter) != std::string::npos; };
    return (cases - 3) + (has('E') ? eigenForms + 1 : 0) + (has('W') ? 3 : 0) + (has('T') ? 1 : 0);
}

ProjectCases ReadProjectCases(const std::string& document) {
    const std::string project = WithEnding(document, "dvk");
    platform::TextFileReader file;
    if (!file.Open(project, platform::CodePage::Windows1251))
        RaiseError(ErrorNumber::FileNotFound, "File not found: " + project);
    std::vector<std::string> lines;
    for (int k = 0; k < 4; ++k) {
        auto line = file.ReadLine();
        if (!line) RaiseError(ErrorNumber::InputPastEndOfFile);
        lines.push_back(*line);
    }
    const auto values = Items(lines[3]);
    if (values.size() < 5) RaiseError(ErrorNumber::InputPastEndOfFile);
    double forms = 0;
    const int error = FileNumber(values[4], forms);
    if (error != 0 || forms < 0 || forms > kMostEigenForms || forms != std::floor(forms))
        RaiseError(error == ErrorNumber::Overflow ? error : ErrorNumber::TypeMismatch,
                   "Броят на формите \"" + values[4] + "\" не е цяло число от 0 до " +
                       std::to_string(kMostEigenForms) + " - ред 4 на " + project + ".");
    return {lines[2], static_cast<int32_t>(forms)};
}

ScriptCommand StartCommand(const std::string& script) {
    const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    bool terminal = false;
    if (display) {
        const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
        std::size_t from = 0;
        while (!terminal) {
            const std::size_t end = path.find(':', from);
            const std::string folder = path.substr(from, end - from);
            if (!folder.empty() && ::access((folder + "/x-terminal-emulator").c_str(), X_OK) == 0)
                terminal = true;
            if (end == std::string::npos) break;
            from = end + 1;
        }
    }
    if (terminal) return {{"x-terminal-emulator", "-e", "/bin/sh", script}, true};
    return {{"/bin/sh", script}, false};
}

} // namespace quarnel::files
