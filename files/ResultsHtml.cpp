#include "files/ResultsHtml.h"

#include <filesystem>

#include "files/CoverBlock.h"
#include "files/HtmlPageFiles.h"
#include "files/PrintPostHtml.h"
#include "model/ErrorMessageText.h"
#include "model/Global.h"
#include "model/HtmlText.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFileWriter.h"

namespace quarnel::files {

namespace fs = std::filesystem;

std::string ResultsHtml::StyleFolder;

std::string ResultsHtml::PageName(const std::string& listing) {
    return listing + ".html";
}

void ResultsHtml::Write(clsFrame& frame, const std::string& documentName,
                        const std::string& listing) {
    const std::string pageName = PageName(listing);
    const fs::path media = pageName + "_files";
    fs::create_directories(media);
    const std::string folder = HtmlEscape(media.filename().string());

    platform::TextFileWriter page;
    if (!page.Open(pageName, platform::CodePage::Windows1251))
        RaiseError(ErrorNumber::PathFileAccessError);
    try {
        for (const std::string& line : PageHeadLines("Изчислителна записка"))
            page.WriteLine(line);
        page.WriteLine("<link rel='StyleSheet' href='" + folder +
                       "/report_print.css' type='text/css' media='print'>");
        page.WriteLine("<link rel='StyleSheet' href='" + folder +
                       "/report_screen.css' type='text/css' media='screen'>");
        const std::string styles =
            StyleFolder.empty() ? platform::ProgramFolder() + "/report" : StyleFolder;
        CopyPageFile(styles, "report_screen.css", media.string());
        CopyPageFile(styles, "report_print.css", media.string());
        page.WriteLine("</HEAD><BODY>");
        page.WriteLine("<DIV class='pagebody'>");
        for (const std::string& line :
             CoverBlock(CoverFieldsOf(frame, documentName), "Изчислитална записка"))
            page.WriteLine(line);
        PrintPostHtml(frame, page, media.string());
        page.WriteLine("</DIV>");
        page.WriteLine("</BODY>");
        page.WriteLine("</HTML>");
        if (!page.Close()) RaiseError(ErrorNumber::DiskFull);
    } catch (...) {
        // No cut page stays beside the listing to be shown or printed.
        page.Close();
        std::error_code error;
        fs::remove(pageName, error);
        throw;
    }
}

} // namespace quarnel::files
