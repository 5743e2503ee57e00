/*
 * Builds the opening lines and copies the support files that an HTML page of the program needs,
 * turning file system failures into the program's own numbered errors.
 */
#include "files/HtmlPageFiles.h"

#include <filesystem>

#include "model/ErrorMessageText.h"
#include "model/Global.h"

namespace quarnel::files {

namespace fs = std::filesystem;

// The title goes in unescaped, and the charset line obliges the caller to write the page in
// Windows-1251.
std::vector<std::string> PageHeadLines(std::string_view title) {
    return {
        "<!DOCTYPE HTML PUBLIC '-//W3C//DTD HTML 4.0 Transitional//EN'>",
        "<HTML>",
        "<HEAD>",
        "<meta http-equiv='Content-Type' content='text/html; charset=windows-1251'>",
        "<title>" + std::string(title) + "</title>",
    };
}

void CopyPageFile(const std::string& sourceFolder, const std::string& name,
                  const std::string& media) {
    const fs::path source = fs::path(sourceFolder) / name;
    // The error_code overloads return false instead of throwing, so a failure reaches the
    // RaiseError calls below.
    std::error_code error;
    if (!fs::is_regular_file(source, error)) {
        Global::Message("Липсва файлът '" + source.string() + "'.");
        RaiseError(ErrorNumber::FileNotFound);
    }
    if (!fs::copy_file(source, fs::path(media) / name, fs::copy_options::overwrite_existing,
                       error))
        RaiseError(ErrorNumber::PermissionDenied);
}

} // namespace quarnel::files
