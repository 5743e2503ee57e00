// The design run of a document in a design stage, up to its last file: the
// stage's design data file saved, the results listing read (and, for a frame
// of a building project, the column loads it shares with other vertical
// structures), the design results page written with its head, menu and
// title block around the element blocks of the RC design or the steel
// check, and after an RC run the maximum-reinforcement file.
//
// Files, for a document frame.dra: the listing frame.pra; the page
// frame.ara.html (RC, stage 2) or frame.ora.html (steel, stage 3) with its
// media folder frame.ara.html_files, which receives the two style sheets
// and the section pictures; the maximum reinforcement frame.cra; the column
// loads frame.lvk.
//
// The anchor of element n on the page is "EЛEMEHT" and n: Latin E, M, H, T
// with the Cyrillic Л.
#pragma once

#include <cstdint>
#include <string>

class clsFrame;

namespace quarnel::platform {
class Prompter;
class TextFileWriter;
} // namespace quarnel::platform

namespace quarnel::design {

// The anchor word of the element blocks and of the page menu.
inline constexpr const char* ElementAnchor = "EЛEMEHT";

// The results page of the stage `job` (2 RC, any other the steel page).
std::string DesignPageName(const std::string& document, int32_t job);

// Whether the document is saved under a name of its own: it is not the
// untitled "Document" and its file exists.
bool DocumentOnDisk(const std::string& document);

// The head of the page (its title, the two style-sheet links into the media
// folder, both sheets copied there from `styleFolder`), the menu with one
// link per element 1 to the element count, and the start of the page body
// with the title block of the model under `heading`.
void DesignHtmlHeader(platform::TextFileWriter& page, const clsFrame& frame,
                      const std::string& document, const std::string& heading,
                      const std::string& mediaDir, const std::string& styleFolder);

// What a run is asked for (the design options dialog).
struct DesignRunRequest {
    bool CombAll = false;   // every combination, else only the governing ones
    bool Selection = false; // only the selected elements
    bool LocalBuck = false; // the steel check may accept loss of local stability
};

// The run of the model's stage (2 RC, else steel) over the document's
// files; `programFolder` holds the folder "report" with the style sheets
// and the steel check's tables; `prompter` answers the steel check. Every
// step is reported through Global::Message. True when the page was written
// whole (and after an RC run the "c" file); false after the message of what
// stopped it: no listing, a listing that cannot be read, a file that cannot
// be written. Every file it opened is closed again.
bool WriteDesignResults(clsFrame& frame, const std::string& document,
                        const DesignRunRequest& request, const std::string& programFolder,
                        platform::Prompter& prompter);

} // namespace quarnel::design
