#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace quarnel::solvers {

// The console side of a solver run: prompts and progress texts go to the
// terminal as UTF-8, answers come one line each from standard input (CR LF or
// LF line ends). A question that reads one character takes the first
// character of its line (one UTF-8 character; an empty line reads as a blank).
class SolverConsole {
public:
    SolverConsole(std::istream& in, std::ostream& out) : in_(in), out_(out) {}

    // Writes a text without a line end.
    void Write(std::string_view utf8);
    // Writes a text and ends the line.
    void WriteLine(std::string_view utf8 = {});

    // Reads the next answer line without its line end. The end of standard
    // input while a question waits stops the program (SolverStop).
    std::string ReadLine();
    // The next answer line, or std::nullopt at the end of standard input.
    std::optional<std::string> TryReadLine();
    // Reads the first character of the next answer line.
    std::string ReadCharacter();

    // Writes `blanks` blanks and the question without a line end and reads one
    // character: false for "N", "n", "H", "н" and "0", true for anything else
    // (a blank included).
    bool AskYesNo(int blanks, std::string_view question);

    // The progress counter that rewrites itself behind a text such as
    // "...Eлeмeнт     ...": 7 backspaces, the number in 4 columns and "...".
    void Counter(int value);

    std::ostream& out() { return out_; }

private:
    std::istream& in_;
    std::ostream& out_;
};

// The first character of a line (a blank for an empty line), one UTF-8
// character of one to four bytes.
std::string FirstCharacter(std::string_view line);

// True for the answers that accept: "D", "d", "Д", "д", "Y", "y", "1".
bool IsAcceptingAnswer(std::string_view character);

} // namespace quarnel::solvers
