/*
 * Opens each VNK document that exists on disk, puts the project's titles, cases and combinations
 * into it and saves it, reusing one document object for the whole run.
 */
#include "project/VLSCasesWriter.h"

#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Global.h"
#include "project/ProjectDocumentNames.h"
#include "project/VLSFrameDocument.h"

#include <filesystem>
#include <string>

namespace quarnel::project {
namespace {

void TakeProjectCases(const ProjectData& data, int vnk, VLSFrameDocument& document) {
    document.SetTitles(data, vnk);
    document.Frame().SetCases(data.Cases);
    document.Frame().SetCombos(data.Combos);
    // The construction layer keeps cases and combinations of its own, so a document that has one
    // must be given both sets.
    if (const auto& mesher = document.Contents().mesher) {
        mesher->SetCases(data.Cases);
        mesher->SetCombos(data.Combos);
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
        VLSFrameDocument document(prompter_);
        bool all = true;
        for (int vnk = 1; vnk <= data.NVLS; ++vnk) {
            const std::string name = ProjectDocumentName(data.FileName, ProjectDocument::Vls, vnk);
            // Given an error code, is_regular_file returns false instead of throwing, so a missing
            // path simply leads on to the next number.
            std::error_code error;
            if (!std::filesystem::is_regular_file(name, error)) continue;
            if (!document.Open(name)) {
                all = false;
                continue;
            }
            TakeProjectCases(data, vnk, document);
            // Leaving here skips the line that clears the flag, while documents saved earlier in
            // the run keep the new cases.
            if (!document.Save(name)) return;
        }
        if (all) data.CasesChanged = false;
    });
}

} // namespace quarnel::project
