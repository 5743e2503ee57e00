// The results page of an analysed model (ResultsHtml): the listing's full
// name followed by ".html", Windows-1251 HTML 4.0 with CR LF lines. Beside it
// the folder of the page's name followed by "_files" (made when missing,
// reused otherwise) holds the two style sheets, copied from the folder
// "report" of the program, and the pictures of the steel sections; the page
// links to them by the folder's own name.
//
// The page holds the title block (CoverBlock) and the body (PrintPostHtml).
#pragma once

#include <string>

class clsFrame;

namespace quarnel::files {

struct ResultsHtml {
    // The folder of the style sheets "report_screen.css" and
    // "report_print.css"; empty: "report" in the program's folder.
    static std::string StyleFolder;

    // The page of a listing: its full name followed by ".html".
    static std::string PageName(const std::string& listing);

    // Writes the page of the listing of the document. Raises a ProgramError
    // when the page or its folder cannot be written or a style sheet is
    // missing (53, after a status line naming it), and leaves no page then;
    // a failure inside the body is reported there, and the page is still
    // closed.
    static void Write(clsFrame& frame, const std::string& documentName, const std::string& listing);
};

} // namespace quarnel::files
