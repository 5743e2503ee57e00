#include "files/windows/ProgramPrinter.h"

#include "platform/ApiIEPageSetup.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace quarnel::files {

namespace {

class QtDialogs final : public PrintDialogs {
public:
    bool PageSetup(QPrinter& printer, QWidget* owner) override {
        QPageSetupDialog dialog(&printer, owner);
        return dialog.exec() == QDialog::Accepted;
    }
    bool Print(QPrinter& printer, QWidget* owner) override {
        QPrintDialog dialog(&printer, owner);
        return dialog.exec() == QDialog::Accepted;
    }
    void PrintPreview(QPrinter& printer, QWidget* owner,
                      const std::function<void(QPrinter*)>& paint) override {
        QPrintPreviewDialog dialog(&printer, owner);
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, paint);
        dialog.exec();
    }
};

// The paper codes of the settings and Qt's page sizes.
struct Paper {
    int32_t code;
    QPageSize::PageSizeId id;
};
constexpr Paper Papers[] = {
    {PrintSettings::Letter, QPageSize::Letter}, {PrintSettings::Legal, QPageSize::Legal},
    {PrintSettings::A3, QPageSize::A3},         {PrintSettings::A4, QPageSize::A4},
    {PrintSettings::A5, QPageSize::A5},
};

int32_t PaperCode(const QPageSize& size) {
    for (const Paper& paper : Papers)
        if (paper.id == size.id()) return paper.code;
    return PrintSettings::OtherPaper;
}

class QtPrinterCatalogue final : public PrinterCatalogue {
public:
    std::vector<std::string> Names() const override {
        std::vector<std::string> names;
        for (const QString& name : QPrinterInfo::availablePrinterNames())
            names.push_back(name.toStdString());
        return names;
    }
    std::string DefaultName() const override {
        return QPrinterInfo::defaultPrinterName().toStdString();
    }
    void Paper(const std::string& name, int32_t& paper, int32_t& orientation) const override {
        const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(name));
        paper = info.isNull() ? PrintSettings::A4 : PaperCode(info.defaultPageSize());
        orientation = 1;
    }
};

} // namespace

std::unique_ptr<PrinterCatalogue> QtPrinters() {
    return std::make_unique<QtPrinterCatalogue>();
}

std::unique_ptr<PrintDialogs> QtPrintDialogs() {
    return std::make_unique<QtDialogs>();
}

void ApplySettings(const PrintSettings& settings, QPrinter& printer) {
    if (!settings.OutputFile.empty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(settings.OutputFile));
    } else {
        printer.setOutputFormat(QPrinter::NativeFormat);
        if (!settings.Printer.empty()) printer.setPrinterName(QString::fromStdString(settings.Printer));
    }
    for (const Paper& paper : Papers)
        if (paper.code == settings.PaperSize) printer.setPageSize(QPageSize(paper.id));
    printer.setPageOrientation(settings.Orientation == 2 ? QPageLayout::Landscape
                                                         : QPageLayout::Portrait);
    const platform::PageMargins& margins = platform::ProgramPageMargins();
    printer.setPageMargins(QMarginsF(margins.left, margins.top, margins.right, margins.bottom),
                           QPageLayout::Millimeter);
}

void TakeSettings(const QPrinter& printer, PrintSettings& settings) {
    if (printer.outputFormat() == QPrinter::NativeFormat) {
        settings.Printer = printer.printerName().toStdString();
        settings.OutputFile.clear();
    } else {
        settings.OutputFile = printer.outputFileName().toStdString();
    }
    const QPageLayout layout = printer.pageLayout();
    settings.PaperSize = PaperCode(layout.pageSize());
    settings.Orientation = layout.orientation() == QPageLayout::Landscape ? 2 : 1;
    const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
    platform::ProgramPageMargins() = {margins.bottom(), margins.left(), margins.top(), margins.right()};
}

} // namespace quarnel::files
