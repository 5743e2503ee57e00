#include "platform/UserDataFolder.h"

#include <filesystem>

namespace quarnel::platform {

std::string UserDataFolder(const EnvironmentReader& environment) {
    namespace fs = std::filesystem;
    if (const auto data = environment("XDG_DATA_HOME"); data && !data->empty())
        return (fs::path(*data) / "quarnel").string();
    if (const auto home = environment("HOME"); home && !home->empty())
        return (fs::path(*home) / ".local" / "share" / "quarnel").string();
    return {};
}

} // namespace quarnel::platform
