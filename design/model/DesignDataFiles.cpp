/*
 * Ties a document name to its two design data files through two shared helpers, one for saving and
 * one for reading, which receive the RC or steel functions as pointers. Both helpers work out the
 * companion's path first and give up quietly, with false or Missing, when there is none. The
 * public functions and the DesignDataFiles class only pick the letter and the function pair from
 * the stage.
 */
#include "design/model/DesignDataFiles.h"

#include <filesystem>
#include <optional>

#include "design/model/RcDesignDataFile.h"
#include "design/model/SteelDesignDataFile.h"
#include "files/DeckText.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"

namespace quarnel::design {

namespace {

using Save = bool (*)(const clsFrame&, const std::string&);
using ReadFile = bool (*)(clsFrame&, files::DeckReader&);
using ReadBuiltIn = bool (*)(clsFrame&);

bool SaveCompanion(const clsFrame& frame, const std::string& document, char letter, Save save) {
    if (document.empty() || document == files::DocumentStore::kUntitled) return false;
    // Wrapping the path in an optional lets a failure caught by Guard come back as an empty value,
    // distinct from a real path.
    const std::optional<std::string> path =
        Guard([&] { return std::optional(Functions::CompanionFile(document, letter)); });
    if (!path) return false;
    Global::Message("Запис на файл с данни за оразмеряване: '" + *path + "'...");
    return save(frame, *path);
}

// Reads the companion when it exists; a file that cannot be read leaves the
// built-in data in the model.
CompanionRead ReadCompanion(clsFrame& frame, const std::string& document, char letter, ReadFile read,
                   ReadBuiltIn builtIn) {
    const std::optional<std::string> path =
        Guard([&] { return std::optional(Functions::CompanionFile(document, letter)); });
    // With an error_code, a path that cannot be examined counts as no file instead of throwing.
    std::error_code error;
    if (!path || !std::filesystem::is_regular_file(*path, error)) return CompanionRead::Missing;
    Global::Message("Чете се файл с данни за оразмеряване: '" + *path + "'...");
    // Opening and parsing share one Guard, so a file that cannot be opened ends in the same
    // fallback as one with bad contents.
    const bool good = Guard([&] {
        files::DeckReader file = files::DeckReader::FromFile(*path);
        return read(frame, file);
    });
    if (good) {
        Global::Message("Край на четене на файл.");
        return CompanionRead::Read;
    }
    Global::Message("Файлът е повреден или не е актуален. Зададени са стойности по подразбиране.");
    // This call stands outside Guard, so a failure in it passes on to the caller.
    builtIn(frame);
    return CompanionRead::Damaged;
}

} // namespace

bool mnuDesignSave_Click(const clsFrame& frame, const std::string& document) {
    return SaveCompanion(frame, document, 'm', SaveDesign);
}

bool mnuSteelSave_Click(const clsFrame& frame, const std::string& document) {
    return SaveCompanion(frame, document, 'y', SaveSteel);
}

CompanionRead ReadStageCompanion(clsFrame& frame, const std::string& document, int32_t job) {
    // The same name is passed twice on purpose: the parameter types select the overload that takes
    // a reader first, then the one that fills in built-in data.
    if (job == 2) return ReadCompanion(frame, document, 'm', ReadDesign, ReadDesign);
    return ReadCompanion(frame, document, 'y', ReadSteel, ReadSteel);
}

void ReadDesignCompanions(clsFrame& frame, const std::string& document) {
    // The result is ignored, so a missing RC file does not keep the steel file from being read.
    ReadStageCompanion(frame, document, 2);
    ReadStageCompanion(frame, document, 3);
}

void DesignDataFiles::ReadCompanions(clsFrame& frame, const std::string& file) {
    ReadDesignCompanions(frame, file);
}

bool DesignDataFiles::SaveStage(const clsFrame& frame, const std::string& file, int32_t job) {
    if (job == 2) return mnuDesignSave_Click(frame, file);
    if (job == 3) return mnuSteelSave_Click(frame, file);
    return false;
}

} // namespace quarnel::design
