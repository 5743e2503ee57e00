/*
 * Loads a project into data shared with the window and writes it back through temporary files.
 * Opening tries the file itself and then, if the user agrees, its backup; both attempts take the
 * same reading path, which swaps in the parsed data and refills the pages. The restored_ mark
 * links opening to saving: an open from the backup sets it, and the next successful save clears
 * it. Errors in reading, or in saving before the project file is replaced, turn into a message and
 * a false result.
 */
#include "project/ProjectStore.h"

#include "files/DocumentStore.h"
#include "files/SafeFile.h"
#include "model/ErrorMessageText.h"
#include "model/Global.h"
#include "platform/Prompter.h"
#include "project/ProjectDocumentNames.h"
#include "project/ProjectFile.h"

#include <cstdio>
#include <filesystem>

namespace quarnel::project {
namespace {

// The error_code overload does not throw for a path that cannot be examined; such a path, like a
// folder, counts as absent.
bool FileExists(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

void Report(const std::string& text) {
    Global::Message(text);
}

// "<number>: <what> <file> (<cause>)", shown also in the error box.
void ReportFailure(const char* what, const std::string& file) {
    const ProgramError error = CurrentError();
    Report(std::to_string(error.Number()) + ": " + what + file + " (" + error.Description() + ")");
}

} // namespace

ProjectSaveSteps::ProjectSaveSteps()
    : WriteWhole(files::WriteWhole), ReplaceWith(files::ReplaceWith) {}

ProjectStore::ProjectStore(ProjectData& data, ProjectWindowHooks& window,
                           platform::Prompter& prompter)
    : data_(data), window_(window), prompter_(prompter) {}

bool ProjectStore::ReadProject(const std::string& file) {
    if (file.empty()) return false;
    if (!FileExists(file)) {
        Report("Не е намерен файл " + file + ".");
        return false;
    }
    Report("Четене на файл " + file + ".");
    try {
        ProjectData read;
        ParseProject(files::ReadWhole(file), read, Report);
        read.FileName = file;
        data_ = std::move(read);
    } catch (...) {
        ReportFailure("Грешка при четене ", file);
        return false;
    }
    window_.FillAllPages();
    return true;
}

bool ProjectStore::FileOpen(const std::string& file) {
    return Guard([&] {
        bool read = ReadProject(file);
        std::string restored;
        // A missing file arrives here too, so a project whose own file is gone can still be
        // brought back from its backup.
        if (!read && HasProjectExtension(file)) {
            const std::string backup = ProjectDocumentName(file, ProjectDocument::Backup);
            if (FileExists(backup)) {
                const std::string date = files::FileDateText(backup);
                if (prompter_.Ask("Грешка при четене. Възстановяне от архивно копие " + date + "?",
                                  "Quarnel", platform::Prompter::Buttons::YesNo) ==
                        platform::Prompter::Answer::Yes &&
                    ReadProject(backup)) {
                    Report("Успешно възстяновяване на архив." + date);
                    restored = file;
                    read = true;
                }
            }
        }
        if (!read) return false;
        // An ordinary read stores an empty string here, dropping the mark of a project restored
        // earlier. When both reads fail, the return above leaves the mark with the project that is
        // still open.
        restored_ = restored;
        data_.Saved = true;
        data_.CasesChanged = false;
        if (Outlines) Outlines->Clear();
        // After a restore ReadProject has left the backup's name in the data; without this the
        // next save would take the wrong name from it.
        data_.FileName = file;
        window_.AddFileToList(file);
        window_.SetCaption(file + " - Проект");
        Report("Край четене на файл.");
        return true;
    });
}

bool ProjectStore::FileSave(const std::string& file) {
    data_.FileName = file;
    if (file.empty()) return false;
    const std::string copy = file + ".sav";
    std::string backup, backupCopy;
    try {
        window_.CommitTables();
        DropIncompleteGroup(data_);
        Report("Запис на файл " + file + ".");
        const std::string bytes = ComposeProject(data_, Report);
        backup = ProjectDocumentName(file, ProjectDocument::Backup);
        // 1. The whole file into the copy, flushed to the disk.
        Steps.WriteWhole(copy, bytes);
        // 2. The next backup beside it: the old project, else (a first save)
        //    the new one. A project restored from its backup keeps that.
        if (restored_ != file || !FileExists(backup)) {
            // A non-empty name means that a new backup is pending, which the cleanup and step 4
            // test. It is set before the write so that a half-written copy is removed too.
            backupCopy = backup + ".tmp";
            Steps.WriteWhole(backupCopy, FileExists(file) ? files::ReadWhole(file) : bytes);
        }
        // 3. The copy in place of the project, in one step.
        Steps.ReplaceWith(copy, file);
    } catch (...) {
        ReportFailure("Грешка при запис на ", file);
        std::remove(copy.c_str());
        if (!backupCopy.empty()) std::remove(backupCopy.c_str());
        Report("Неуспешен запис на файл.");
        return false;
    }
    // 4. The backup renewed; the project is saved whatever happens here.
    if (!backupCopy.empty()) {
        try {
            Steps.ReplaceWith(backupCopy, backup);
        } catch (...) {
            ReportFailure("Грешка при запис на ", backup);
            std::remove(backupCopy.c_str());
        }
    }
    // The project file is whole again, so later saves may renew the backup.
    restored_.clear();
    if (data_.CasesChanged && Generators) Generators->WriteCasesToVLSFiles(data_);
    data_.Saved = true;
    window_.AddFileToList(file);
    window_.SetCaption(file + " - Проект");
    Report("Край запис на файл.");
    return true;
}

} // namespace quarnel::project
