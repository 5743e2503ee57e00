// The pictures of the page the preview window shows, each at the size the
// page gives it.
//
// - A picture sized in per cent takes that share of the printed page's
//   picture box (PreviewPage::ImageShare), its proportions kept; inside a
//   table cell the share is of the cell, which takes its width from the
//   picture, so the picture keeps its own size there, as a web browser
//   shows it. A picture with sizes of its own keeps them, one size given
//   keeps the proportions. No picture is larger than the box: a larger one
//   is scaled down to fit it, so that it never takes a page of its own or
//   leaves the rest of its table row beyond the page.
// - On screen each picture is drawn from a copy scaled with smoothing to
//   the size shown, so that a line one pixel wide in a large drawing stays
//   visible.
// - Printed, each picture is drawn from its file at its full resolution, a
//   vector picture (SVG) at the resolution of the print.
//
// A picture whose file cannot be read is left to the viewer, which shows it
// as missing.
#pragma once

#include "files/PreviewPage.h"

#include <QSizeF>
#include <QString>
#include <QUrl>

#include <vector>

class QImage;
class QTextDocument;

namespace quarnel::files {

class PreviewPictures {
public:
    // Sizes every picture of `document`, just filled with `page`, into
    // `box` (the viewer's pixels) and names it by its place in the page.
    void Place(QTextDocument& document, const PreviewPage& page, QSizeF box);
    // Gives the placed pictures their copies for a screen of `pixelRatio`
    // device pixels per viewer pixel.
    void ForScreen(QTextDocument& document, double pixelRatio) const;
    // Gives the placed pictures, about to be printed, their full
    // resolution; a vector picture is drawn at `pixelRatio` pixels of the
    // print per viewer pixel.
    void ForPrinting(QTextDocument& document, double pixelRatio) const;

    // The shown size of a picture of its own size `own` and the format's
    // sizes, or the page's share, in a box.
    static QSizeF ShownSize(QSizeF own, QSizeF given, PreviewPage::ImageShare share, bool inCell,
                            QSizeF box);

private:
    struct Picture {
        QUrl resource; // the name the document knows the picture by
        QString file;
        QSizeF size; // shown, in the viewer's pixels
    };
    // The picture's file read at `pixels` (a vector picture drawn at that
    // size, a bitmap as it is).
    static QImage Read(const QString& file, QSizeF pixels);

    std::vector<Picture> pictures_;
};

} // namespace quarnel::files
