#include "files/DocumentNames.h"

#include <cctype>

namespace quarnel::files {

namespace {

// The extension of the name's last part, without its dot; nullopt when that
// part has none (no dot, or only a leading one as in ".profile").
std::optional<std::string> Extension(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t base = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || dot <= base) return std::nullopt;
    std::string extension = path.substr(dot + 1);
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool OfKind(const std::string& e, int32_t kind) {
    if (e.size() != 3 || e[0] != 'd') return false;
    switch (kind) {
    case 1:
        return e == "dra";
    case 2:
        return e[1] == 's' && (std::isalnum(static_cast<unsigned char>(e[2])) != 0);
    case 3:
        return IsDigit(e[1]) && IsDigit(e[2]);
    default:
        return OfKind(e, 1) || OfKind(e, 2) || OfKind(e, 3);
    }
}

std::string KindRule(int32_t kind) {
    switch (kind) {
    case 2:
        return "скара или плоча се записва с разширение .dsk или .ds и още една буква или цифра";
    case 3:
        return "рамка на ВНК се записва с разширение .d и две цифри (.d00)";
    default:
        return "рамка се записва с разширение .dra";
    }
}

} // namespace

std::string DocumentNames::DefaultExtension(int32_t kind) {
    return kind == 2 ? "dsk" : kind == 3 ? "d00" : "dra";
}

bool DocumentNames::HasKindExtension(const std::string& path, int32_t kind) {
    const std::optional<std::string> extension = Extension(path);
    return extension && OfKind(*extension, kind);
}

std::optional<std::string> DocumentNames::ForSaveAs(const std::string& chosen, int32_t kind,
                                                    std::string& refusal) {
    refusal.clear();
    const std::optional<std::string> extension = Extension(chosen);
    if (!extension || extension->empty()) {
        const std::string stem =
            extension ? chosen.substr(0, chosen.size() - 1) : chosen; // "frame." is "frame"
        return stem + "." + DefaultExtension(kind);
    }
    if (OfKind(*extension, kind)) return chosen;
    refusal = "Файлът '" + chosen + "' не е записан: " + KindRule(kind) + ".";
    return std::nullopt;
}

} // namespace quarnel::files
