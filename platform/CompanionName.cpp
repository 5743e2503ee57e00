#include "platform/CompanionName.h"

#include "platform/Utf8Text.h"

namespace quarnel::platform {

namespace {

char ToUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::optional<std::string> CompanionName(std::string_view path, char letter) {
    const std::size_t length = Len(path);
    // A name shorter than an extension, or whose last three characters reach
    // into its folder, has no companion: it would lie outside the folder.
    if (length < 3 || Right(path, 3).find('/') != std::string::npos) return std::nullopt;
    const std::string replaced = Mid(path, length - 2, 1);
    const bool upper = replaced.size() == 1 && replaced[0] >= 'A' && replaced[0] <= 'Z';
    return Left(path, length - 3) + (upper ? ToUpper(letter) : ToLower(letter)) + Right(path, 2);
}

} // namespace quarnel::platform
