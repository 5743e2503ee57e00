// The printer of the program's print settings (files/PrintSettings.h) as Qt
// prints with it, and the dialogs that set it up.
#pragma once

#include "files/PrintSettings.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPrinter;
class QWidget;

namespace quarnel::files {

// The dialogs of the print commands; the program's are Qt's own.
class PrintDialogs {
public:
    virtual ~PrintDialogs() = default;
    // False when the user cancels.
    virtual bool PageSetup(QPrinter& printer, QWidget* owner) = 0;
    virtual bool Print(QPrinter& printer, QWidget* owner) = 0;
    // Shows the pages that `paint` prints.
    virtual void PrintPreview(QPrinter& printer, QWidget* owner,
                              const std::function<void(QPrinter*)>& paint) = 0;
};

// The printers installed.
class PrinterCatalogue {
public:
    virtual ~PrinterCatalogue() = default;
    virtual std::vector<std::string> Names() const = 0;
    // The system's default printer; empty when there is none.
    virtual std::string DefaultName() const = 0;
    // The paper (PrintSettings paper code) and orientation (1 portrait, 2
    // landscape) a printer starts with.
    virtual void Paper(const std::string& name, int32_t& paper, int32_t& orientation) const = 0;
};

// The printers Qt finds.
std::unique_ptr<PrinterCatalogue> QtPrinters();

// Qt's page setup, print and print preview dialogs.
std::unique_ptr<PrintDialogs> QtPrintDialogs();

// The settings and the program's page margins into the printer.
void ApplySettings(const PrintSettings& settings, QPrinter& printer);
// The printer's printer or file, paper, orientation and margins back into
// the settings and the program's page margins.
void TakeSettings(const QPrinter& printer, PrintSettings& settings);

} // namespace quarnel::files
