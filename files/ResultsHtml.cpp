#include "files/ResultsHtml.h"

#include <filesystem>

#include "files/CoverBlock.h"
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

namespace {

// Copies a style sheet of the program into the page's folder, replacing an
// older copy.
void CopyStyleSheet(const std::string& name, const fs::path& media) {
    const fs::path source =
        fs::path(ResultsHtml::StyleFolder.empty() ? platform::ProgramFolder() + "/report"
                                                  : ResultsHtml::StyleFolder) /
        name;
    if (!fs::is_regular_file(source)) {
        Global::Message("Липсва стиловият файл '" + source.string() + "'.");
        RaiseError(ErrorNumber::FileNotFound);
    }
    fs::copy_file(source, media / name, fs::copy_options::overwrite_existing);
}

} // namespace

void ResultsHtml::Write(clsFrame& frame, const std::string& documentName,
                        const std::string& listing) {
    const std::string pageName = PageName(listing);
    const fs::path media = pageName + "_files";
    fs::create_directories(media);
    const std::string folder = HtmlEscape(media.filename().string());

    platform::TextFileWriter page;
    if (!page.Open(pageName, platform::CodePage::Windows1251))
        RaiseError(ErrorNumber::PathFileAccessError);
    page.WriteLine("<!DOCTYPE HTML PUBLIC '-//W3C//DTD HTML 4.0 Transitional//EN'>");
    page.WriteLine("<HTML>");
    page.WriteLine("<HEAD>");
    page.WriteLine("<meta http-equiv='Content-Type' content='text/html; charset=windows-1251'>");
    page.WriteLine("<title>Изчислителна записка</title>");
    page.WriteLine("<link rel='StyleSheet' href='" + folder +
                   "/report_print.css' type='text/css' media='print'>");
    page.WriteLine("<link rel='StyleSheet' href='" + folder +
                   "/report_screen.css' type='text/css' media='screen'>");
    CopyStyleSheet("report_screen.css", media);
    CopyStyleSheet("report_print.css", media);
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
}

} // namespace quarnel::files
