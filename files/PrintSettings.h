// The one set of print settings of the program: what the preview window
// prints with. The report sets the paper of its page size before it is
// shown; the page-setup dialog of the preview changes it. The margins are
// the program's page setup (platform/ApiIEPageSetup.h); no page header or
// footer is ever printed.
#pragma once

#include <cstdint>
#include <string>

namespace quarnel::files {

struct PrintSettings {
    // The printer's name; empty for the system's default printer.
    std::string Printer;
    // A file to print into instead (PDF); empty for the printer.
    std::string OutputFile;
    // The paper by its Windows paper code; OtherPaper for any paper
    // without one here, which leaves the printer's paper as it is.
    static constexpr int32_t Letter = 1, Legal = 5, A3 = 8, A4 = 9, A5 = 11, OtherPaper = 256;
    int32_t PaperSize = A4;
    // 1 portrait, 2 landscape.
    int32_t Orientation = 1;
};

// The program's print settings.
PrintSettings& ProgramPrintSettings();

} // namespace quarnel::files
