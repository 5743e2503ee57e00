#pragma once

// A check of the foundation commands that ends the command: its text is the
// status line the user reads, without an error number, and nothing of the
// foundation document has been changed when it is raised.

#include <stdexcept>

namespace quarnel::project {

class FoundationStop : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace quarnel::project
