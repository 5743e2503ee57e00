#pragma once

#include <stdexcept>
#include <string>

namespace quarnel::solvers {

// Thrown where a solver cannot go on: the text (UTF-8, beginning with
// "*****") is what the program prints on the console and into the listing
// before it ends with a non-zero exit status.
class SolverStop : public std::runtime_error {
public:
    explicit SolverStop(const std::string& message) : std::runtime_error(message) {}
};

} // namespace quarnel::solvers
