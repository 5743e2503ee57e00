#include "report/ComposerStart.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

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

std::string MakeWorkFolder(const std::string& temporaryFolder) {
    const std::string shared =
        files::MakePrivateFolder(files::PrivateFolder(temporaryFolder) + "/Quarnel");
    std::string own = shared + "/composer-XXXXXX";
    if (::mkdtemp(own.data()) == nullptr)
        RaiseError(ErrorNumber::PathFileAccessError,
                   "Path/File access error: " + own + ": " + std::strerror(errno));
    return own;
}

} // namespace quarnel::report
