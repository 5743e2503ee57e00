#include "platform/ReportFolder.h"

#include "platform/UserDataFolder.h"

#include <filesystem>
#include <system_error>

namespace quarnel::platform {

namespace fs = std::filesystem;

namespace {

// Copies the templates of `shipped` into `folder`; a template that cannot be
// copied is left out, the others still come.
void Seed(const fs::path& folder, const fs::path& shipped) {
    std::error_code error;
    for (fs::directory_iterator entry(shipped, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code entryError;
        if (entry->path().extension() == ".rpt" && entry->is_regular_file(entryError))
            fs::copy_file(entry->path(), folder / entry->path().filename(), entryError);
    }
}

} // namespace

std::string ReportFolder(const EnvironmentReader& environment, const std::string& shippedFolder) {
    const fs::path data = UserDataFolder(environment);
    if (data.empty()) return shippedFolder;
    const fs::path folder = data / ShippedReportFolderName;
    std::error_code error;
    if (fs::is_directory(folder, error)) return folder.string();
    if (!fs::create_directories(folder, error)) return shippedFolder;
    Seed(folder, shippedFolder);
    return folder.string();
}

} // namespace quarnel::platform
