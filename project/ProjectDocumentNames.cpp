/*
 * Derives the names of a project's documents by exchanging the three-character extension of its
 * path, and settles the name for a save under a new one. The derived names come out of
 * WithExtension, which raises InvalidCall for a path that HasProjectExtension rejects. Plate and
 * VNK numbers pass CheckRange first, which keeps their extensions at three characters.
 */
#include "project/ProjectDocumentNames.h"

#include "model/ErrorMessageText.h"

namespace quarnel::project {
namespace {

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool IsNameCharacter(char c) {
    return IsUpper(c) || IsLower(c) || (c >= '0' && c <= '9');
}

// Writes `extension` in place of the three characters after the path's last
// dot, each letter in the case of the letter it replaces (letters after the
// third in the case of the third).
std::string WithExtension(std::string_view project, std::string_view extension) {
    const std::size_t n = project.size();
    // Must come before the substr and the indexing below: for a path shorter than 3 characters n -
    // 3 would wrap around.
    if (!HasProjectExtension(project))
        RaiseError(ErrorNumber::InvalidCall,
                   "Името на проекта трябва да завършва с разширение от три знака: " +
                       std::string(project));
    std::string name(project.substr(0, n - 3));
    for (std::size_t k = 0; k < extension.size(); ++k) {
        char c = extension[k];
        // P.DVK with ds3 gives P.DS3. Where the replaced character is a digit neither case test
        // holds, and the letter stays as it was passed.
        const char replaced = project[n - 3 + (k < 3 ? k : 2)];
        if (IsUpper(replaced) && IsLower(c)) c = static_cast<char>(c - 'a' + 'A');
        if (IsLower(replaced) && IsUpper(c)) c = static_cast<char>(c - 'A' + 'a');
        name += c;
    }
    return name;
}

void CheckRange(std::int32_t number, std::int32_t last, const char* what) {
    if (number < 1 || number > last)
        RaiseError(ErrorNumber::InvalidCall, std::string(what) + " " + std::to_string(number) +
                                                 " е извън 1 до " + std::to_string(last));
}

} // namespace

bool HasProjectExtension(std::string_view project) {
    const std::size_t n = project.size();
    return n >= 4 && project[n - 4] == '.' && IsNameCharacter(project[n - 3]) &&
           IsNameCharacter(project[n - 2]) && IsNameCharacter(project[n - 1]);
}

std::string ProjectDocumentName(std::string_view project, ProjectDocument kind,
                                std::int32_t number) {
    switch (kind) {
    case ProjectDocument::Backup: {
        const std::size_t n = project.size();
        // Keeps the last two characters, so p.dvk gives p.bvk and p.d07 gives p.b07. The fallback
        // for n < 3 avoids a wrapped substr position; WithExtension then refuses such a short
        // name.
        return WithExtension(project, n < 3 ? "bvk"
                                            : "b" + std::string(project.substr(n - 2)));
    }
    case ProjectDocument::Foundation:
        return WithExtension(project, "ds0");
    case ProjectDocument::Plate:
        CheckRange(number, 15, "Плоча");
        // The range test above keeps the index inside the 16 digits: plate 9 gives ds9, 10 gives
        // dsa and 15 gives dsf.
        return WithExtension(project, std::string("ds") + "0123456789abcdef"[number]);
    case ProjectDocument::Vls:
        CheckRange(number, 99, "ВНК");
        // The padding makes two digits of each number: 7 gives d07, 42 gives d42.
        return WithExtension(project, "d" + std::string(number < 10 ? "0" : "") +
                                          std::to_string(number));
    }
    RaiseError(ErrorNumber::InvalidCall);
}

std::string ProjectCompanionName(std::string_view project, std::string_view extension) {
    if (extension.empty()) RaiseError(ErrorNumber::InvalidCall);
    return WithExtension(project, extension);
}

std::optional<std::string> ProjectNameForSaveAs(const std::string& chosen, std::string& refusal) {
    refusal.clear();
    const std::size_t slash = chosen.find_last_of('/');
    const std::size_t dot = chosen.find_last_of('.');
    // A dot before the last slash belongs to a folder: /a.b/tower has no extension and becomes
    // /a.b/tower.dvk.
    const bool hasDot = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    if (!hasDot || dot + 1 == chosen.size())
        return (hasDot ? chosen.substr(0, dot) : chosen) + ".dvk"; // "tower." is "tower"
    std::string extension = chosen.substr(dot + 1);
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    // The comparison uses the lowered copy, but the path is returned as chosen, so tower.DVK keeps
    // its capitals.
    if (extension == "dvk") return chosen;
    refusal = "Файлът '" + chosen + "' не е записан: проект се записва с разширение .dvk.";
    return std::nullopt;
}

} // namespace quarnel::project
