// A printed PDF file read back with the tools of poppler-utils (pdfinfo,
// pdfimages, pdftotext, pdftoppm): what a reader other than Qt finds in it.
// The pictures of its pages are kept in the build folder's "print-pages"
// to be looked at.
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <vector>
#include "support/TestPaths.h"

namespace quarnel::testing {

// The standard output of a tool of poppler-utils; empty, with a warning,
// when it cannot run or fails.
inline QString PopplerOutput(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(tool), process.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// An image drawn on a page: its pixels and its resolution on the paper.
struct PdfImage {
    int page = 0;
    int width = 0, height = 0;
    double xPpi = 0, yPpi = 0;
    double WidthMm() const { return width / xPpi * 25.4; }
    double HeightMm() const { return height / yPpi * 25.4; }
};

// Every image of the file, page by page ("pdfimages -list"; the masks of
// transparent pictures left out).
inline std::vector<PdfImage> PdfImages(const QString& pdf) {
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    std::vector<PdfImage> images;
    const QStringList lines = PopplerOutput("pdfimages", {"-list", pdf}).split('\n');
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList f = lines[i].split(' ', Qt::SkipEmptyParts);
        if (f.size() < 14 || f[2] != "image") continue;
        images.push_back({f[0].toInt(), f[3].toInt(), f[4].toInt(), f[12].toDouble(),
                          f[13].toDouble()});
    }
    return images;
}

// The text of every page ("pdftotext -layout"), in page order.
inline QStringList PdfPageTexts(const QString& pdf) {
    QStringList pages = PopplerOutput("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"}).split('\f');
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// The number of pages and the size of the first one in points ("pdfinfo").
struct PdfInfo {
    int pages = 0;
    QSizeF size;
};
inline PdfInfo ReadPdfInfo(const QString& pdf) {
    const QString info = PopplerOutput("pdfinfo", {pdf});
    PdfInfo result;
    result.pages = QRegularExpression("Pages:\\s+(\\d+)").match(info).captured(1).toInt();
    const QRegularExpressionMatch size =
        QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+) pts").match(info);
    result.size = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    return result;
}

// Page `page` (from 1) drawn at `dpi` ("pdftoppm"), kept in the folder of
// the pages' pictures as `name`-`page`.png.
inline QImage PdfPagePicture(const QString& pdf, int page, int dpi, const QString& name) {
    const QDir folder(QString::fromStdString(quarnel::testing::PrintPages()));
    folder.mkpath(".");
    const QString base = folder.filePath(QString("%1-%2").arg(name).arg(page));
    PopplerOutput("pdftoppm", {"-png", "-r", QString::number(dpi), "-f", QString::number(page),
                               "-l", QString::number(page), "-singlefile", pdf, base});
    return QImage(base + ".png");
}

// The box of everything not white on a page's picture, in millimetres from
// the page's top left corner.
inline QRectF InkBoxMm(const QImage& picture, int dpi) {
    int left = picture.width(), top = picture.height(), right = -1, bottom = -1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 200) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    const double mm = 25.4 / dpi;
    return QRectF(QPointF(left * mm, top * mm), QPointF((right + 1) * mm, (bottom + 1) * mm));
}

} // namespace quarnel::testing
