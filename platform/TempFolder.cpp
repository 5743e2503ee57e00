#include "platform/TempFolder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace quarnel::platform {

namespace {

bool IsFolder(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(path, error);
}

} // namespace

std::string FindTempFolder(const EnvironmentReader& environment, const std::string& systemFolder) {
    for (const char* name : TempFolderVariables) {
        const std::optional<std::string> value = environment(name);
        if (value && IsFolder(*value)) return *value;
    }
    return IsFolder(systemFolder) ? systemFolder : std::string();
}

EnvironmentReader ProcessEnvironment() {
    return [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (value == nullptr) return std::nullopt;
        return std::string(value);
    };
}

std::string SystemTempFolder() {
    return P_tmpdir;
}

} // namespace quarnel::platform
