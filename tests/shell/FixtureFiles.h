// The document files of tests/data/files and the lines of a file, for the
// shell's tests that open, insert and save documents.
#pragma once

#include <fstream>
#include <string>
#include <vector>
#include "support/TestPaths.h"

namespace quarnel::testing {

inline std::string DocumentFixture(const char* name) {
    return quarnel::testing::TestData() + "/files/" + name;
}

// The lines as they stand, a CR before the line end kept.
inline std::vector<std::string> FileLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace quarnel::testing
