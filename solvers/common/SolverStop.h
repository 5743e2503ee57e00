#pragma once

#include <stdexcept>
#include <string>

namespace quarnel::solvers {

// A solver that cannot go on stops the whole program: the routine that finds
// the fault throws SolverStop with its console message (UTF-8, beginning with
// "*****", or empty for a stop without further text); the program's main
// writes the message and ends with a non-zero exit status. What was written
// to the listing so far stays there. `inListing` tells that the routine has
// already printed the message into the listing (mezor writes every other
// stop's message there too).
class SolverStop : public std::runtime_error {
public:
    explicit SolverStop(const std::string& message, bool inListing = false)
        : std::runtime_error(message), inListing_(inListing) {}

    bool InListing() const { return inListing_; }

private:
    bool inListing_;
};

} // namespace quarnel::solvers
