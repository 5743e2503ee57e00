#include "files/DocumentStore.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "files/DocumentNames.h"
#include "files/SafeFile.h"
#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "platform/CompanionName.h"
#include "platform/ProgramFolder.h"

namespace quarnel::files {
namespace {

bool FileExists(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

std::string DefaultTemplate(int32_t kind) {
    const char* name = kind == 1 ? "template.dra" : kind == 2 ? "template.dsk" : "template.d00";
    const std::string path = platform::ProgramFolder() + "/template/" + name;
    return FileExists(path) ? path : std::string();
}

void Report(const std::string& text) {
    Global::Message(text);
}

} // namespace

std::string SaveFailureText(const ProgramError& error, const std::string& file) {
    const std::string folder = std::filesystem::path(file).parent_path().string();
    const std::string kept =
        ". Нищо не е загубено: документът остава отворен, а файлът на диска е какъвто беше.";
    const std::string elsewhere = kept + " Запишете документа в друга папка (SAVEAS).";
    std::string cause;
    switch (error.Number()) {
    case ErrorNumber::PermissionDenied:
        cause = "в папката " + folder + " не може да се записва (няма право на запис)" + elsewhere;
        break;
    case ErrorNumber::DiskFull:
        cause = "няма свободно място на диска" + elsewhere;
        break;
    case ErrorNumber::BadFileNameOrNumber:
    case ErrorNumber::FileNotFound:
    case ErrorNumber::DeviceIoError:
    case ErrorNumber::PathFileAccessError:
    case ErrorNumber::PathNotFound:
        cause = "папката " + folder + " не е достъпна за запис" + elsewhere;
        break;
    default: {
        // Not the disk: what could not be written, in the error's own words.
        std::string description = error.Description();
        while (!description.empty() && description.back() == '.')
            description.pop_back();
        cause = description + kept;
        break;
    }
    }
    return std::to_string(error.Number()) + ": Документът " + file + " не се записа: " + cause;
}

std::string FileDateText(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return {};
    std::tm local{};
    localtime_r(&info.st_mtime, &local);
    char text[64];
    std::strftime(text, sizeof text, "%d.%m.%Y %H:%M:%S", &local);
    return text;
}

DocumentStore::DocumentStore(DocumentContents& contents, DocumentWindow& window,
                             platform::Prompter& prompter)
    : TemplateFile(DefaultTemplate), contents_(contents), window_(window), prompter_(prompter) {}

bool DocumentStore::IsSavedOnDisk() const {
    return FileName != kUntitled && FileExists(FileName) &&
           DocumentNames::HasKindExtension(FileName, contents_.Frame().StructureType());
}

void DocumentStore::FileNew(int32_t kind) {
    Guard([&] {
        if (!FileOpen(std::to_string(kind))) {
            contents_.InitDocument();
            contents_.NewModel(kind);
        }
        Saved = true;
        FileName = kUntitled;
        window_.DocumentShown();
        Foundation = false;
    });
}

bool DocumentStore::FileOpen(const std::string& file) {
    return Guard([&] {
        std::string name = file;
        const bool isTemplate = name.size() == 1;
        if (isTemplate && name >= "1" && name <= "3") name = TemplateFile(name[0] - '0');
        bool ok = mFileOpen(name, !isTemplate);
        if (!ok && !name.empty()) {
            const std::optional<std::string> backup = platform::CompanionName(name, 'b');
            if (backup && *backup != name && FileExists(*backup)) {
                const std::string date = FileDateText(*backup);
                if (prompter_.Ask("Грешка при четене. Възстановяне от архивно копие " + date + "?",
                                  "Quarnel", platform::Prompter::Buttons::YesNo) ==
                        platform::Prompter::Answer::Yes &&
                    mFileOpen(*backup, true)) {
                    Report("Успешно възстяновяване на архив." + date);
                    ok = true;
                }
            }
        }
        if (!ok) return false;
        window_.BackUpEverything();
        // A template is shown by the new document that reads it, under its
        // own name: one activation for one new document.
        if (!isTemplate) {
            window_.AddFileToList(name);
            FileName = name;
            window_.DocumentShown();
        }
        Saved = true;
        window_.ZoomLimits();
        Foundation = false;
        if (!isTemplate) Report("Файл " + FileName + " прочетен успешно!");
        return true;
    });
}

bool DocumentStore::mFileOpen(const std::string& file, bool echo) {
    if (file.empty() || !FileExists(file)) {
        Report("Не съществува файл '" + file + "'.");
        return false;
    }
    try {
        if (echo) Report("Чете се файл " + file);
        contents_.Read(file, echo);
        clsFrame& frame = contents_.Frame();
        const std::string names = Functions::CompanionFile(file, 'n');
        if (frame.StructureType() == 2 && FileExists(names)) {
            std::ifstream in(names, std::ios::binary);
            frame.ReadJointNames(in);
        }
        if (Design) Design->ReadCompanions(frame, file);
        return true;
    } catch (...) {
        const ProgramError error = CurrentError();
        Report(std::to_string(error.Number()) + ": Грешка при отваряне на файл " + file + " (" +
               error.Description() + ")");
        return false;
    }
}

bool DocumentStore::FileSave(const std::string& file) {
    if (file.empty() || file == kUntitled) return false;
    if (!DocumentNames::HasKindExtension(file, contents_.Frame().StructureType())) {
        // Its backup, listing or answer file could be the document itself.
        std::string refusal;
        DocumentNames::ForSaveAs(file, contents_.Frame().StructureType(), refusal);
        Report(refusal.empty() ? "Файлът '" + file + "' не е записан: няма разширение." : refusal);
        return false;
    }
    const std::string copy = file + ".sav";
    try {
        // 1. The whole file into the copy, flushed to the disk.
        const std::string bytes = contents_.Compose();
        WriteWhole(copy, bytes);
        // 2. The backup: the old document, else the new copy of a first save.
        const std::string backup = Functions::CompanionFile(file, 'b');
        CopyWhole(FileExists(file) ? file : copy, backup);
        // 3. The copy in place of the document, in one step.
        ReplaceWith(copy, file);
    } catch (...) {
        const ProgramError error = CurrentError();
        std::remove(copy.c_str());
        Saved = false;
        Report(SaveFailureText(error, file));
        Report("Неуспешен запис на файл.");
        return false;
    }
    Saved = true;
    window_.AddFileToList(file);
    Report("Файл '" + file + "' записан.");
    clsFrame& frame = contents_.Frame();
    if (frame.StructureType() == 2) {
        const std::string names = Functions::CompanionFile(file, 'n');
        std::ostringstream text;
        frame.SaveJointNames(text);
        try {
            ReplaceWhole(names, text.str());
            Report("Файл '" + names + "' записан.");
        } catch (...) {
            Report(ErrorMessageText(CurrentError()));
        }
    }
    window_.DocumentSaved();
    return true;
}

void DocumentStore::Command_SAVE() {
    Guard([&] {
        if (!IsSavedOnDisk()) return Command_SAVEAS();
        const int32_t job = contents_.Frame().Job();
        if (job == 2 || job == 3) {
            if (Design && Design->SaveStage(contents_.Frame(), FileName, job) && ModelSaved)
                Saved = true;
            else if (!ModelSaved)
                Report("Промените в модела не са записани: излезте от оразмеряването (PREP) и "
                       "запишете файла.");
        } else
            FileSave(FileName);
    });
}

void DocumentStore::Command_SAVEAS() {
    Guard([&] {
        platform::Prompter::FileDialog dialog;
        dialog.overwritePrompt = true;
        const int32_t kind = contents_.Frame().StructureType();
        dialog.filter = kind == 1   ? "Рамка (*.dra)|*.dra"
                        : kind == 2 ? "Скара (*.ds?)|*.ds?"
                                    : "ВНК (*.d?\?)|*.d*";
        dialog.defaultExtension = DocumentNames::DefaultExtension(kind);
        dialog.title = "Save As...";
        if (!FileExists(FileName)) {
            dialog.initialPath = FileName + "." + dialog.defaultExtension;
            // A new document's bare name goes into the folder of its kind's
            // documents, not wherever the program was started.
            const std::string folder = NewDocumentFolder && FileName.find('/') == std::string::npos
                                           ? NewDocumentFolder()
                                           : std::string();
            if (!folder.empty()) dialog.initialPath = folder + "/" + dialog.initialPath;
        }
        const auto chosen = prompter_.SaveFileName(dialog);
        if (!chosen || chosen->empty()) return;
        std::string refusal;
        const std::optional<std::string> name = DocumentNames::ForSaveAs(*chosen, kind, refusal);
        if (!name) return Report(refusal);
        // The dialog asked about the name it gave; a file under the name with
        // the extension added is not replaced unasked.
        if (*name != *chosen && FileExists(*name) &&
            prompter_.Ask("Файлът '" + *name + "' съществува. Да бъде ли заменен?", "Save As...",
                          platform::Prompter::Buttons::YesNo) != platform::Prompter::Answer::Yes)
            return;
        FileName = *name;
        FileSave(FileName);
    });
}

} // namespace quarnel::files
