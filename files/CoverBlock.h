// The title block of the calculation pages: the program's heading, the
// page's own heading and the table of the model's title fields, with a link
// to the result listing when one lies beside the document. The results page,
// the calculation report and the design results pages write it alike.
//
// Every field comes from the document or the file system, so each is written
// HTML-escaped; the link's address is quoted, with "/" separators.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class clsFrame;

namespace quarnel::files {

struct CoverFields {
    std::string Obect, Podobect, Shifur, Zadacha, Data, KTK; // the model's title lines
    std::string Unit;                                        // "kN, m, °C" and the like
    int32_t StructureType = 1;                               // 2 grillage or plate, else a frame
    std::string DocumentName;                                // the document's full path
    std::string Listing; // the result listing's full path; empty: no link
};

// The fields of the model and its document; Listing is the document's "p"
// companion when that file exists.
CoverFields CoverFieldsOf(const clsFrame& frame, const std::string& documentName);

// The lines of the title block under the heading.
std::vector<std::string> CoverBlock(const CoverFields& fields, std::string_view heading);

} // namespace quarnel::files
