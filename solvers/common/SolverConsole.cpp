#include "solvers/common/SolverConsole.h"

#include "solvers/common/SolverStop.h"

#include <array>
#include <cstdio>
#include <istream>
#include <ostream>

namespace quarnel::solvers {

void SolverConsole::Write(std::string_view utf8) {
    out_ << utf8;
    out_.flush();
}

void SolverConsole::WriteLine(std::string_view utf8) {
    out_ << utf8 << '\n';
    out_.flush();
}

std::optional<std::string> SolverConsole::TryReadLine() {
    std::string line;
    if (!std::getline(in_, line)) return std::nullopt;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

std::string SolverConsole::ReadLine() {
    std::optional<std::string> line = TryReadLine();
    if (!line) {
        WriteLine();
        throw SolverStop("***** Входните отговори свършиха: няма отговор на въпроса.");
    }
    return *line;
}

std::string SolverConsole::ReadCharacter() {
    return FirstCharacter(ReadLine());
}

bool SolverConsole::AskYesNo(int blanks, std::string_view question) {
    Write(std::string(static_cast<std::size_t>(blanks), ' '));
    Write(question);
    static constexpr std::array<std::string_view, 5> kNo = {"N", "n", "H", "н", "0"};
    const std::string answer = ReadCharacter();
    for (std::string_view no : kNo)
        if (answer == no) return false;
    return true;
}

void SolverConsole::Counter(int value) {
    char text[32];
    std::snprintf(text, sizeof text, "\b\b\b\b\b\b\b%4d...", value);
    Write(text);
}

std::string FirstCharacter(std::string_view line) {
    if (line.empty()) return " ";
    const auto lead = static_cast<unsigned char>(line[0]);
    std::size_t length = 1;
    if (lead >= 0xF0)
        length = 4;
    else if (lead >= 0xE0)
        length = 3;
    else if (lead >= 0xC0)
        length = 2;
    return std::string(line.substr(0, std::min(length, line.size())));
}

bool IsAcceptingAnswer(std::string_view character) {
    static constexpr std::array<std::string_view, 7> kYes = {"D", "d", "Д", "д", "Y", "y", "1"};
    for (std::string_view yes : kYes)
        if (character == yes) return true;
    return false;
}

} // namespace quarnel::solvers
