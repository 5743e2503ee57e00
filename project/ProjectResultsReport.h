// The calculation report of an analysed building project: the title block,
// the project's input data and the results of the seismic analysis read from
// the building solver's listing p.pvk, written as the Windows-1251 HTML page
// p.pvk.html beside it, with the folder p.pvk.html_files that holds the two
// style sheets of the program's "report" folder.
//
// The listing is read by position: the results heading (the first line that
// holds the bytes "PE" and the Windows-1251 "З") and each VNK's drift table
// (a line holding "ВНК    ЕТА") are searched; everything else is found by
// counting lines and taking fixed columns, for the project's storey count S
// and number of eigen forms F. The listing is taken as its own bytes: a
// cell copied from it comes out on the page byte for byte, and every text of
// the project or the listing is escaped, so none of them can make markup.
//
// Failure rules: a listing that ends inside the fixed line counts raises 62
// (what was written stays in the page); one that ends among the VNK drift
// tables ends them silently; a page or folder that cannot be written raises
// 75, a missing style sheet 53.
#pragma once

#include "project/ProjectData.h"

#include <string>

namespace quarnel::platform {
class TextFileReader;
class TextFileWriter;
} // namespace quarnel::platform

namespace quarnel::project {

class ProjectResultsReport {
public:
    explicit ProjectResultsReport(const ProjectData& data);

    // The heading of the report and of its title block.
    static const char* const Heading;

    // The page of a listing: its full name followed by ".html".
    static std::string PageName(const std::string& listing);

    // "&Чети файл с резултати(*.pvk)": the report of the project's listing
    // written, the style sheets taken from `styleFolder`. Returns the page
    // to show; empty, after the message, when the project is not saved, its
    // listing is missing or the page could not be written. A listing older
    // than the project is reported as such and read all the same.
    std::string ReadResultsFile(const std::string& styleFolder) const;

    // The whole page of the listing, the style sheets copied from
    // `styleFolder` into its folder.
    void Write(const std::string& listing, const std::string& styleFolder) const;

    // The three parts of the page.
    void WriteTitleHtml(platform::TextFileWriter& page, const std::string& heading) const;
    void WriteInputDataHtml(platform::TextFileWriter& page) const;
    void WriteResultsHtml(platform::TextFileWriter& page, platform::TextFileReader& listing) const;

private:
    void WriteLoadCases(platform::TextFileWriter& page) const;
    void WriteStoreys(platform::TextFileWriter& page) const;
    void WriteVLSAndGroups(platform::TextFileWriter& page) const;
    void WriteWindAndTemperature(platform::TextFileWriter& page) const;

    const ProjectData& data_;
};

} // namespace quarnel::project
