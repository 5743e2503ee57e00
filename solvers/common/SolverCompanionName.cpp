#include "solvers/common/SolverCompanionName.h"

#include "solvers/common/SolverConsole.h"
#include "solvers/common/SolverStop.h"

namespace quarnel::solvers {

namespace {

bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

char InCase(char letter, bool lower) {
    if (lower && IsUpper(letter)) return static_cast<char>(letter - 'A' + 'a');
    if (!lower && IsLower(letter)) return static_cast<char>(letter - 'a' + 'A');
    return letter;
}

} // namespace

std::optional<std::string> ReplaceExtensionFrom(const std::string& name, std::string_view ext) {
    const std::size_t slash = name.rfind('/');
    const std::size_t base = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot < base) return std::nullopt;
    std::string result = name.substr(0, dot);
    std::size_t at = dot; // the next character of the name to be written over
    std::optional<bool> lower;
    for (char placed : ext) {
        if (at < name.size()) {
            // A character of the name may be several bytes long.
            const std::string replaced = FirstCharacter(std::string_view(name).substr(at));
            at += replaced.size();
            if (IsLower(replaced[0]) || IsUpper(replaced[0])) lower = IsLower(replaced[0]);
            else if (replaced != ".") {
                result += placed;
                continue;
            }
        }
        result += lower ? InCase(placed, *lower) : placed;
    }
    if (at < name.size()) result += name.substr(at);
    return result;
}

std::string SolverCompanionName(const std::string& name, char letter) {
    std::optional<std::string> companion = ReplaceExtensionFrom(name, std::string(".") + letter);
    if (!companion) throw SolverStop("***** Heкopeктнo имe нa вxoдния фaйл!");
    return *companion;
}

} // namespace quarnel::solvers
