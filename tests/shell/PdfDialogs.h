// Print dialogs that print into a PDF file without asking and record the
// page layout the printer had.
#pragma once

#include "files/windows/ProgramPrinter.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPrinter>

#include <string>

namespace quarnel::testing {

class PdfDialogs final : public files::PrintDialogs {
public:
    explicit PdfDialogs(std::string pdf) : pdf_(std::move(pdf)) {}
    QMarginsF margins;
    QPageSize::PageSizeId paper = QPageSize::Custom;
    bool PageSetup(QPrinter&, QWidget*) override { return true; }
    bool Print(QPrinter& printer, QWidget*) override {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf_));
        margins = printer.pageLayout().margins(QPageLayout::Millimeter);
        paper = printer.pageLayout().pageSize().id();
        return true;
    }
    void PrintPreview(QPrinter&, QWidget*, const std::function<void(QPrinter*)>&) override {}

private:
    std::string pdf_;
};

} // namespace quarnel::testing
