// A coefficient table that could not be read: its error text, and whether
// that text was shown already for the file as it stands.
#pragma once

#include <string>

struct SteelTableFailure {
    std::string text;
    bool shown = false;
};
