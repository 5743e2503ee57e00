// The page setup the program's HTML pages are printed with: no page header
// or footer, and the margins the report's page layout needs. The report
// writes it before it is shown; the preview window prints with it and its
// page-setup dialog changes it.
#pragma once

#include <functional>
#include <string>

namespace quarnel::platform {

// Margins in millimetres.
struct PageMargins {
    double bottom = 15, left = 20, top = 15, right = 15;
};

// The page setup as a browser keeps it: texts, the margins in inches with
// five decimals and a decimal point whatever the user's locale.
struct IEPageSetupValues {
    std::string footer, header; // always empty
    std::string margin_bottom, margin_left, margin_top, margin_right;
};

// The program's one page setup.
PageMargins& ProgramPageMargins();

// The texts of margins given in millimetres.
IEPageSetupValues PageSetupValues(const PageMargins& margins);

// Sets the program's page setup to the margins (millimetres, in this order).
// A margin that is negative or no number changes nothing and is reported
// through `report`.
void apiIEPageSetup(float bottom, float left, float top, float right,
                    const std::function<void(const std::string&)>& report);

} // namespace quarnel::platform
