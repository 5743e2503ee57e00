// The body of the results page: the input data of the analysed model (joints,
// materials, sections, rigid zones, plate areas and beams, elements,
// supports, building-frame links, the loads of every case, the combination
// factors) and, for every result row, the joint displacements, the support
// reactions and the element end forces.
//
// Values are written in the model's units as stored (displacements in m and
// rad, forces in kN and kNm for the kN, m units), each with its number mask
// (clsFrame::FormatHtmlCell); whole numbers in heading cells as the platform's
// numeric print writes them: a blank or the minus sign before the digits and
// a blank after them. Every text of the document (case and row names,
// section captions) is written HTML-escaped.
#pragma once

#include <string>

class clsFrame;

namespace quarnel::platform {
class TextFileWriter;
}

namespace quarnel::files {

// Writes the body into the open page; `mediaFolder` is the page's folder
// (full path), where the section pictures go and which the page links to by
// its own name. Nothing is written for a model without joints or elements.
// A failure stops the body where it happened and is reported through
// Global::Message; what was written stays, so the caller can close the page.
void PrintPostHtml(clsFrame& frame, platform::TextFileWriter& page, const std::string& mediaFolder);

} // namespace quarnel::files
