#include "files/ProgramFolders.h"

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "model/ErrorMessageText.h"

namespace quarnel::files {

std::string MakePrivateFolder(const std::string& folder) {
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        RaiseError(ErrorNumber::PathNotFound, "Path not found: " + folder);
    struct stat info {};
    const bool ours = ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
                      info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
    if (!ours) RaiseError(ErrorNumber::PermissionDenied, "Permission denied: " + folder);
    return folder;
}

std::string PrivateFolder(const std::string& temporaryFolder) {
    return MakePrivateFolder(
        (std::filesystem::path(temporaryFolder) / ("quarnel-" + std::to_string(::getuid())))
            .string());
}

} // namespace quarnel::files
