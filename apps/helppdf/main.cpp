// helppdf: lays the user's guide out on A4 pages and writes them as a PDF,
// at build time, so that the help file ships without a binary in the
// sources. Usage: helppdf <guide.md> <help.pdf>
// The guide is the Markdown of the README up to the line
// "<!-- The help file ends here. -->" (the whole file without it); its pictures are read relative to
// the guide's folder and scaled down to the width of the page's text.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

#include <cstdio>
#include <vector>

namespace {

constexpr char kEndOfHelp[] = "<!-- The help file ends here. -->";
constexpr int kLayoutDpi = 96; // the unit of the document's layout

// Every picture of the document loaded and made no wider than `width`
// layout pixels. A picture that cannot be read is named and fails the build.
bool PlacePictures(QTextDocument& document, const QDir& folder, qreal width) {
    struct Picture {
        int position, length;
        QTextImageFormat format;
    };
    std::vector<Picture> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().isImageFormat())
                pictures.push_back({fragment.position(), fragment.length(),
                                    fragment.charFormat().toImageFormat()});
        }
    for (Picture& picture : pictures) {
        const QString name = picture.format.name();
        const QImage image(folder.filePath(name));
        if (image.isNull()) {
            std::fprintf(stderr, "helppdf: cannot read the picture %s\n", qPrintable(name));
            return false;
        }
        document.addResource(QTextDocument::ImageResource, QUrl(name), image);
        const qreal scale = image.width() > width ? width / image.width() : 1.0;
        picture.format.setWidth(image.width() * scale);
        picture.format.setHeight(image.height() * scale);
        QTextCursor cursor(&document);
        cursor.setPosition(picture.position);
        cursor.setPosition(picture.position + picture.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(picture.format);
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: helppdf <guide.md> <help.pdf>\n");
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "helppdf: cannot read %s\n", argv[1]);
        return 1;
    }
    QString guide = QString::fromUtf8(source.readAll());
    const qsizetype end = guide.indexOf(QLatin1String(kEndOfHelp));
    if (end >= 0) guide.truncate(end);

    QPdfWriter pdf(QString::fromLocal8Bit(argv[2]));
    pdf.setTitle("Quarnel: user's guide");
    pdf.setCreator("Quarnel");
    const QPageLayout page(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                           QMarginsF(20, 15, 15, 15), QPageLayout::Millimeter);
    pdf.setPageLayout(page);

    QTextDocument document;
    document.setMarkdown(guide);
    if (!PlacePictures(document, QFileInfo(source).absoluteDir(),
                       page.paintRectPixels(kLayoutDpi).width()))
        return 1;
    document.print(&pdf);
    return 0;
}
