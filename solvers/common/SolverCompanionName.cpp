#include "solvers/common/SolverCompanionName.h"

#include "solvers/common/SolverConsole.h"
#include "solvers/common/SolverStop.h"

#include <cctype>

namespace quarnel::solvers {

std::string SolverCompanionName(const std::string& name, char letter) {
    const std::size_t slash = name.rfind('/');
    const std::size_t base = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot < base)
        throw SolverStop("***** Heкopeктнo имe нa вxoдния фaйл!");
    std::string companion = name;
    if (dot + 1 == name.size()) return companion + letter;
    const auto replaced = static_cast<unsigned char>(name[dot + 1]);
    const auto given = static_cast<unsigned char>(letter);
    char placed = letter;
    if (std::islower(replaced))
        placed = static_cast<char>(std::tolower(given));
    else if (std::isupper(replaced))
        placed = static_cast<char>(std::toupper(given));
    // The first character of the extension may be several bytes long.
    companion.replace(dot + 1, FirstCharacter(name.substr(dot + 1)).size(), 1, placed);
    return companion;
}

} // namespace quarnel::solvers
