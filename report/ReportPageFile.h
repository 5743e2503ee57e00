// The page file of the report composer: one page block of a report
// template, nothing before or after it, in Windows-1251 with CR LF.
//
//   <IMAGE>
//    <page number>
//   <TITLE> ... </TITLE>             the heading, one line per line
//   <SELECT> ALL | NONE | criteria </SELECT>       when the selection box is checked
//   <JOINTS> n </JOINTS>  <ELEMENTS> n </ELEMENTS> when a label kind is chosen
//   <LOADS> ... </LOADS>             on form, or the off form with case 0
//   <SYMBOLS> s </SYMBOLS>  <FONT> n </FONT>
//   <RESULTS> kind ... </RESULTS>  or  <REINFORCEMENT> kind ... </REINFORCEMENT>
//   </IMAGE>
//
// Numbers are written either plain (the digits alone) or in print form (a
// blank or the minus sign, the digits, a blank); a check-box state is 0 or 1
// in print form; the fractional largest ordinate takes the decimal separator
// of the user's regional settings, handed in by the caller. Readers accept a
// point or a comma, and blanks around numbers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/ErrorMessageText.h"
#include "report/ReportPage.h"

namespace quarnel::report {

// The message of a page refused for a negative symbol scale or results row.
inline constexpr std::string_view RefusedPageMessage = "Недопустима стойност: <0";

// The page block's bytes, or nullopt when the page is refused (a negative
// symbol scale or results row). Raises 13 for a symbol scale that is no
// number and 6 for a results row beyond the range of a whole number.
std::optional<std::string> PageBlock(const ReportPage& page, long pageNumber,
                                     char decimalSeparator);

// Writes the page block in place of the page file: the block goes whole
// into `pageFile` + ".sav" first, which is then renamed over the page file.
// False when the page is refused. A refusal, and every failure (raised as a
// ProgramError, see files/SafeFile.h), leaves the page file as it was.
bool WritePageFile(const std::string& pageFile, const ReportPage& page, long pageNumber,
                   char decimalSeparator);

// What reading a page block met: the messages of values out of range, in
// the order met, and the failure that ended the reading early, if any.
struct PageReading {
    std::vector<std::string> messages;
    std::optional<ProgramError> failure;
};

// Reads a page block into the page, over what it holds; a box or list whose
// line is missing keeps its state. Numbers turned back into text take the
// decimal separator given. After a failure the page keeps what was read.
PageReading ReadPageBlock(std::string_view bytes, ReportPage& page, char decimalSeparator);
// The same from a file; a missing file is a failure (53).
PageReading ReadPageFile(const std::string& pageFile, ReportPage& page, char decimalSeparator);

} // namespace quarnel::report
