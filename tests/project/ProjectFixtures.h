// The hand-made project files of tests/data/project and small edits of them.
#pragma once

#include "files/SafeFile.h"

#include <string>
#include <vector>
#include "support/TestPaths.h"

namespace quarnel::project::testing {

inline std::string GoldenPath(const std::string& name) {
    return quarnel::testing::TestData() + "/project/" + name;
}

inline std::string Golden(const std::string& name) {
    return files::ReadWhole(GoldenPath(name));
}

// A file of tests/data/project-run: the hand-made files of a project's run.
inline std::string RunGolden(const std::string& name) {
    return files::ReadWhole(quarnel::testing::TestData() + "/project-run/" + name);
}

// The lines of a file's bytes (CR LF ends taken off).
inline std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) end = bytes.size();
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Lines joined with CR LF, each ended by one.
inline std::string Joined(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

} // namespace quarnel::project::testing
