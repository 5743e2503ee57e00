#include "project/VLSCasesWriter.h"

#include "files/DeckDocument.h"
#include "files/DocumentStore.h"
#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Global.h"
#include "project/ProjectDocumentNames.h"

#include <filesystem>
#include <string>

namespace quarnel::project {
namespace {

// The document store's window duties: none, no window shows the documents.
class NoWindow final : public files::DocumentWindow {
public:
    void AddFileToList(const std::string&) override {}
    void DocumentShown() override {}
    void DocumentSaved() override {}
    void BackUpEverything() override {}
    void ZoomLimits() override {}
};

void TakeProjectCases(const ProjectData& data, int vnk, files::DeckDocument& document) {
    clsFrame& frame = document.Frame();
    frame.Obect = data.Obect;
    frame.Podobect = data.Podobect;
    frame.Shifur = data.Shifur;
    frame.Data = data.Data;
    frame.KTK = data.KTK;
    frame.Zadacha = "ВНК " + std::to_string(vnk);
    frame.Units = data.Units;
    frame.SetCases(data.Cases);
    frame.SetCombos(data.Combos);
    if (document.mesher) {
        document.mesher->SetCases(data.Cases);
        document.mesher->SetCombos(data.Combos);
    }
}

} // namespace

VLSCasesWriter::VLSCasesWriter(platform::Prompter& prompter) : prompter_(prompter) {}

void VLSCasesWriter::WriteCasesToVLSFiles(ProjectData& data) {
    Guard([&] {
        Global::Message("   Запис на товарни състояния и комбинации в отделните ВНК файлове...");
        if (ReleaseDocuments && !ReleaseDocuments()) {
            Global::Message("Товарните състояния не са записани в отделните ВНК файлове.");
            return;
        }
        files::DeckDocument document;
        NoWindow window;
        files::DocumentStore store(document, window, prompter_);
        bool all = true;
        for (int vnk = 1; vnk <= data.NVLS; ++vnk) {
            const std::string name = ProjectDocumentName(data.FileName, ProjectDocument::Vls, vnk);
            std::error_code error;
            if (!std::filesystem::is_regular_file(name, error)) continue;
            if (!store.mFileOpen(name, false)) {
                all = false;
                continue;
            }
            TakeProjectCases(data, vnk, document);
            if (!store.FileSave(name)) return;
        }
        if (all) data.CasesChanged = false;
    });
}

} // namespace quarnel::project
