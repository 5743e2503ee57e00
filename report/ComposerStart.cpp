#include "report/ComposerStart.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>

#include <signal.h>
#include <unistd.h>

#include "files/ProgramFolders.h"
#include "model/ErrorMessageText.h"

namespace quarnel::report {

std::string CommandLineArgument(const std::vector<std::string>& arguments) {
    std::string line;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (i > 1) line += ' ';
        line += arguments[i];
    }
    return line;
}

namespace {

namespace fs = std::filesystem;

constexpr std::string_view WorkFolderPrefix = "composer-";
// The file in a work folder that names the composer it belongs to.
constexpr const char* OwnerFile = "/owner";
// A work folder without an owner, so old, is no composer's any more.
constexpr auto Unowned = std::chrono::hours(24);

// The composer of the folder still runs.
bool OwnerRuns(const fs::path& folder) {
    std::ifstream owner(folder.string() + OwnerFile);
    long id = 0;
    if (!(owner >> id)) {
        std::error_code error;
        const auto written = fs::last_write_time(folder, error);
        return !error && fs::file_time_type::clock::now() - written < Unowned;
    }
    return id > 0 && (::kill(static_cast<pid_t>(id), 0) == 0 || errno == EPERM);
}

// The work folders of composers that ended without removing theirs (by a
// signal, a crash, a power cut).
void RemoveStaleWorkFolders(const std::string& shared) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(shared, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(WorkFolderPrefix) || !entry.is_directory(error) || entry.is_symlink(error))
            continue;
        if (!OwnerRuns(entry.path())) fs::remove_all(entry.path(), error);
    }
}

} // namespace

std::string MakeWorkFolder(const std::string& temporaryFolder) {
    const std::string shared =
        files::MakePrivateFolder(files::PrivateFolder(temporaryFolder) + "/Quarnel");
    RemoveStaleWorkFolders(shared);
    std::string own = shared + "/" + std::string(WorkFolderPrefix) + "XXXXXX";
    if (::mkdtemp(own.data()) == nullptr)
        RaiseError(ErrorNumber::PathFileAccessError,
                   "Path/File access error: " + own + ": " + std::strerror(errno));
    std::ofstream(own + OwnerFile) << ::getpid() << '\n';
    return own;
}

} // namespace quarnel::report
