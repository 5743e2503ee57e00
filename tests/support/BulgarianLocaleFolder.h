// The Bulgarian locale (decimal comma) made from the system's locale sources
// into a folder of the test's own, and the C library pointed at it through
// the environment: the next setlocale(LC_ALL, "") or Qt application object
// takes it. The locale is the whole process's. False when the locale could
// not be made.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace quarnel::testing {

inline bool MakeBulgarianLocale(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const std::string command =
        "localedef -i bg_BG -f UTF-8 '" + (folder / "bg_BG.UTF-8").string() + "'";
    if (std::system(command.c_str()) != 0) return false;
    setenv("LOCPATH", folder.c_str(), 1);
    setenv("LC_ALL", "bg_BG.UTF-8", 1);
    return true;
}

} // namespace quarnel::testing
