#include "files/CoverBlock.h"

#include <algorithm>
#include <filesystem>

#include "model/clsFrame.h"
#include "model/Functions.h"
#include "model/HtmlText.h"

namespace quarnel::files {

CoverFields CoverFieldsOf(const clsFrame& frame, const std::string& documentName) {
    CoverFields fields{
        frame.Obect, frame.Podobect, frame.Shifur,          frame.Zadacha, frame.Data,
        frame.KTK,   frame.Unit(),   frame.StructureType(), documentName,  {}};
    if (documentName.size() >= 3) {
        std::string listing = Functions::CompanionFile(documentName, 'p');
        std::error_code ignored;
        if (std::filesystem::is_regular_file(listing, ignored)) fields.Listing = std::move(listing);
    }
    return fields;
}

namespace {

// A table row of two labelled fields.
std::string FieldRow(std::string_view label1, const std::string& value1, std::string_view label2,
                     const std::string& value2) {
    return "<tr><td>" + std::string(label1) + "</td><td><b>" + HtmlEscape(value1) +
           "</b></td><td>" + std::string(label2) + "</td><td><b>" + HtmlEscape(value2) +
           "</b></td></tr>";
}

} // namespace

std::vector<std::string> CoverBlock(const CoverFields& fields, std::string_view heading) {
    std::vector<std::string> lines = {
        "<center><p>Програмна система Quarnel за строителни конструкции</p>",
        "<h1>ПPOГPAMHA CИCTEMA QUARNEL</h1>",
        "<p>CTATИKO-ДИНАМИЧЕСКО ИЗCЛEДBAHE HA PABHИHHИ PAMKИ",
        "ГPEДOCKAPИ, ЕТАЖНИ И ФУНДАМЕНТНИ ПЛОЧИ",
        "И НА CИCTEMИ OT BEPTИKAЛHИ HOCEЩИ KOHCTPУKЦИИ (BHK)</p>",
        "<HR><BR><h1>" + HtmlEscape(heading) + "</h1></center><BR>",
        "<table width=100%><colgroup span='4' width='25%'>",
        FieldRow("OБEKT:", fields.Obect, "ЗAДAЧA:", fields.Zadacha),
        FieldRow("ПOДOБEKT:", fields.Podobect, "CЬCTABИЛ / ДATA:", fields.Data),
        FieldRow("КОД / BЪЗЛOЖИTEЛ:", fields.Shifur, "ПPOBEPИЛ /TK:", fields.KTK),
        FieldRow("ДИMEHCИИ:", fields.Unit,
                 "BИД KOHCTPУKЦИЯ:", fields.StructureType == 2 ? "G R I D" : "F R A M E"),
        "<tr><td>ВХОДЕН ФАЙЛ:</td><td colspan='3'><b>" + HtmlEscape(fields.DocumentName) +
            "</b></td></tr>",
    };
    if (!fields.Listing.empty()) {
        std::string address = fields.Listing;
        std::replace(address.begin(), address.end(), '\\', '/');
        lines.push_back("<tr><td><a href='" + HtmlEscape(address) + "'>Файл с резултати</a></td>");
    }
    lines.push_back("</tr>");
    lines.push_back("</table>");
    return lines;
}

} // namespace quarnel::files
