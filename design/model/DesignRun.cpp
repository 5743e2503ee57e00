/*
 * Drives one design run from the saved document to the finished HTML page. WriteDesignResults
 * saves the design data, reads the analysis listing into the model, adds shared column loads where
 * they apply, writes the page head and menu, and lets DesignCheck or SteelCheck write the element
 * blocks. The stage in the model decides between RC and steel throughout. Errors raised in the
 * steps, here or in the helpers, end in the Guard around the whole run, which then yields false.
 */
#include "design/model/DesignRun.h"

#include <filesystem>
#include <fstream>

#include "design/engines/clsSteel.h"
#include "design/model/DesignCheck.h"
#include "design/model/DesignDataFiles.h"
#include "design/model/MaxReinforcementFile.h"
#include "design/model/PageText.h"
#include "design/model/SteelCheck.h"
#include "files/CoverBlock.h"
#include "files/DocumentStore.h"
#include "files/HtmlPageFiles.h"
#include "files/ResultQueries.h"
#include "files/ResultsReader.h"
#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "model/HtmlText.h"
#include "platform/TextFileWriter.h"

namespace quarnel::design {

namespace {

namespace fs = std::filesystem;

// The listing read into the model; the file is closed on every way out.
bool ReadListing(clsFrame& frame, const std::string& listing) {
    Global::Message("Чете се файл с резултати '" + listing + "'...");
    // Binary mode hands the line ends to the reader unchanged.
    std::ifstream in(listing, std::ios::binary);
    if (!in) RaiseError(ErrorNumber::PathFileAccessError);
    return files::ReadPost(frame, in);
}

// The column loads a frame of a building project shares with the other
// vertical structures, when the project's run has written them.
void ReadSharedColumnLoads(clsFrame& frame, const std::string& document) {
    // The last three characters are replaced, so frame.dra gives frame.lvk; the document name must
    // end in a three-letter extension.
    const std::string loads = document.substr(0, document.size() - 3) + "lvk";
    std::error_code error;
    // A project run that has not written these loads is no error: the model keeps what the listing
    // gave it.
    if (!fs::is_regular_file(loads, error)) return;
    Global::Message("Четат се усилията за колони, общи с други ВНК...");
    std::ifstream in(loads, std::ios::binary);
    if (!in) RaiseError(ErrorNumber::PathFileAccessError);
    files::ReadColumnLoads(frame, in);
}

} // namespace

std::string DesignPageName(const std::string& document, int32_t job) {
    return Functions::CompanionFile(document, job == 2 ? 'a' : 'o') + ".html";
}

bool DocumentOnDisk(const std::string& document) {
    std::error_code error;
    // The name is compared first, so a file that happens to be called like the untitled document
    // does not count as saved.
    return document != files::DocumentStore::kUntitled && fs::is_regular_file(document, error);
}

void DesignHtmlHeader(platform::TextFileWriter& page, const clsFrame& frame,
                      const std::string& document, const std::string& heading,
                      const std::string& mediaDir, const std::string& styleFolder) {
    for (const std::string& line : files::PageHeadLines("Quarnel. Оразмеряване на елементите"))
        page.WriteLine(line);
    // Links carry only the folder's own name, not its full path, so the page and its media folder
    // can be moved together.
    const std::string folder = HtmlEscape(fs::path(mediaDir).filename().string());
    page.WriteLine("<link rel='StyleSheet' href='" + folder +
                   "/steel_print.css' type='text/css' media='print'>");
    page.WriteLine("<link rel='StyleSheet' href='" + folder +
                   "/steel_screen.css' type='text/css' media='screen'>");
    // The media folder must exist by now; WriteDesignResults creates it before calling this.
    files::CopyPageFile(styleFolder, "steel_screen.css", mediaDir);
    files::CopyPageFile(styleFolder, "steel_print.css", mediaDir);
    for (const char* line : {"</HEAD>", "<BODY>", "<div class= 'menu'>", "<br>", "<h5>МЕНЮ</h5>",
                             "<TABLE width='100%'>"})
        page.WriteLine(line);
    const std::string anchor = ElementAnchor;
    // The menu lists every element of the model, including those the run leaves out because of the
    // selection or section kind.
    for (int32_t n = 1; n <= frame.ElementCount(); ++n)
        page.WriteLine("<TR><TD><A HREF='#" + anchor + std::to_string(n) + "'>" + anchor + " " +
                       Printed(n) + "</a></TD></TR>");
    // The pagebody division stays open here for the element blocks; WriteDesignResults closes it
    // after the check.
    for (const char* line : {"</TABLE>", "</div>", "<DIV class='pagebody'>"})
        page.WriteLine(line);
    for (const std::string& line : files::CoverBlock(files::CoverFieldsOf(frame, document), heading))
        page.WriteLine(line);
}

bool WriteDesignResults(clsFrame& frame, const std::string& document,
                        const DesignRunRequest& request, const std::string& programFolder,
                        platform::Prompter& prompter) {
    // Returning false and raising an error both end the run with false; the early returns leave
    // the message to the step that stopped.
    return Guard([&] {
        const bool rc = frame.Job() == 2;
        // The result of the save is not looked at, so a design data file that cannot be written
        // does not stop the run.
        if (rc)
            mnuDesignSave_Click(frame, document);
        else
            mnuSteelSave_Click(frame, document);
        const std::string heading =
            std::string("Оразмеряване на ") + (rc ? "стоманобетонни" : "стоманени") + " елементи";
        Global::Message(heading + "...");
        // An untitled document has no place for its files, nor a listing.
        const bool onDisk = DocumentOnDisk(document);
        const std::string listing = Functions::CompanionFile(document, 'p');
        const std::string pageName = DesignPageName(document, frame.Job());
        const std::string media = pageName + "_files";
        // Made before the listing is looked for, so the folder may exist even when the run stops
        // for want of results.
        if (onDisk) fs::create_directories(media);
        std::error_code error;
        if (!onDisk || !fs::is_regular_file(listing, error)) {
            Global::Message("Не съществува файл '" + listing +
                            "'. Стартирайте анализ на конструкцията.");
            return false;
        }
        if (!ReadListing(frame, listing)) return false;
        // The shared loads are read after the listing and before the check, which works on the
        // model's results.
        if (frame.StructureType() == 3) ReadSharedColumnLoads(frame, document);

        platform::TextFileWriter page;
        if (!page.Open(pageName, platform::CodePage::Windows1251))
            RaiseError(ErrorNumber::PathFileAccessError);
        DesignHtmlHeader(page, frame, document, heading, media, programFolder + "/report");
        if (rc) {
            DesignCheck(frame, page, media, request.Selection, request.CombAll);
        } else {
            clsSteel check(prompter);
            check.TableFolder = programFolder;
            SteelCheck(frame, check, page, media, request.Selection, request.CombAll,
                       request.LocalBuck);
        }
        for (const char* line : {"</DIV>", "</BODY>", "</HTML>"})
            page.WriteLine(line);
        // A page that cannot be closed properly is treated as a failed run, and the maxima file is
        // then not written.
        if (!page.Close()) RaiseError(ErrorNumber::DiskFull);
        // Only the RC run has a further file to write.
        if (!rc) return true;
        const std::string maxima = Functions::CompanionFile(document, 'c');
        Global::Message("Записва се файл с максимална армировка '" + maxima + "'...");
        // This must follow DesignCheck, which leaves the largest reinforcement in the elements;
        // the run's result is now that of this save.
        return SaveReinfocemnt(frame, maxima);
    });
}

} // namespace quarnel::design
