#include "files/SafeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "model/ErrorMessageText.h"

namespace quarnel::files {
namespace {

[[noreturn]] void RaiseSystem(const std::string& path, int error) {
    const int number = error == ENOSPC ? ErrorNumber::DiskFull
                       : error == EACCES || error == EPERM || error == EROFS
                           ? ErrorNumber::PermissionDenied
                           : ErrorNumber::PathFileAccessError;
    RaiseError(number, std::string(ClassicDescription(number)) + ": " + path + " (" +
                           std::strerror(error) + ")");
}

// The folder part of a path ("." for a bare name).
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Flushes the folder's entries, so that a rename done in it survives a crash.
void SyncFolder(const std::string& path) {
    const int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY);
    if (folder < 0) return; // the rename is done; only its durability is not proven
    ::fsync(folder);
    ::close(folder);
}

} // namespace

void WriteWhole(const std::string& path, std::string_view bytes) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) RaiseSystem(path, errno);
    int error = 0;
    for (std::size_t done = 0; done < bytes.size() && error == 0;) {
        const ssize_t n = ::write(file, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            error = n < 0 ? errno : ENOSPC;
        else
            done += static_cast<std::size_t>(n);
    }
    if (error == 0 && ::fsync(file) != 0 && errno != EINVAL) error = errno;
    if (::close(file) != 0 && error == 0) error = errno;
    if (error != 0) {
        std::remove(path.c_str());
        RaiseSystem(path, error);
    }
}

void ReplaceWith(const std::string& written, const std::string& target) {
    if (std::rename(written.c_str(), target.c_str()) != 0) RaiseSystem(target, errno);
    SyncFolder(target);
}

void CopyWhole(const std::string& source, const std::string& target) {
    const std::string copy = target + ".tmp";
    WriteWhole(copy, ReadWhole(source));
    try {
        ReplaceWith(copy, target);
    } catch (...) {
        std::remove(copy.c_str());
        throw;
    }
}

void ReplaceWhole(const std::string& path, std::string_view bytes) {
    const std::string copy = path + ".sav";
    WriteWhole(copy, bytes);
    try {
        ReplaceWith(copy, path);
    } catch (...) {
        std::remove(copy.c_str());
        throw;
    }
}

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) RaiseError(ErrorNumber::FileNotFound, "File not found: " + path);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) RaiseSystem(path, EIO);
    return bytes;
}

} // namespace quarnel::files
