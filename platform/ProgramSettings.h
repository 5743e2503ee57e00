// The per-user settings the program keeps between runs: text values by
// section and key, in the user's own settings file of the application
// "Quarnel" (an INI file under the desktop's configuration folder).
#pragma once

#include <string>

namespace quarnel::platform {

class ProgramSettings {
public:
    // The value of the key in the section; `fallback` when it is missing,
    // empty or cannot be read.
    static std::string Read(const std::string& section, const std::string& key,
                            const std::string& fallback = std::string());
    // Stores the value (an empty one too) and writes the file.
    static void Write(const std::string& section, const std::string& key,
                      const std::string& value);
    // Keeps the settings file in the folder from now on, in place of the
    // user's configuration folder: for tests, which must never touch the
    // user's own settings.
    static void UseFolder(const std::string& folder);
};

} // namespace quarnel::platform
