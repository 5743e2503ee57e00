#include "files/windows/PreviewPictures.h"

#include <QImage>
#include <QImageReader>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

namespace quarnel::files {

QSizeF PreviewPictures::ShownSize(QSizeF own, QSizeF given, PreviewPage::ImageShare share,
                                  bool inCell, QSizeF box) {
    QSizeF size = own;
    if (given.width() > 0 && given.height() > 0)
        size = given;
    else if (given.width() > 0)
        size = QSizeF(given.width(), own.height() * given.width() / own.width());
    else if (given.height() > 0)
        size = QSizeF(own.width() * given.height() / own.height(), given.height());
    else if (share.share > 0 && !inCell)
        size = own.scaled(box * share.share, Qt::KeepAspectRatio);
    if (size.width() > box.width() || size.height() > box.height())
        size = size.scaled(box, Qt::KeepAspectRatio);
    return size;
}

QImage PreviewPictures::Read(const QString& file, QSizeF pixels) {
    QImageReader reader(file);
    const QByteArray format = reader.format();
    if (format == "svg" || format == "svgz") reader.setScaledSize(pixels.toSize());
    return reader.read();
}

void PreviewPictures::Place(QTextDocument& document, const PreviewPage& page, QSizeF box) {
    pictures_.clear();
    const QUrl folder = QUrl::fromLocalFile(QString::fromStdString(page.folder));
    struct Found {
        int position;
        QTextImageFormat format;
    };
    std::vector<Found> found;
    std::size_t index = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat()) continue;
            // Pictures of one format side by side share a fragment.
            for (int i = 0; i < fragment.length(); ++i) {
                const std::size_t k = index++;
                QTextImageFormat format = fragment.charFormat().toImageFormat();
                const QString file = folder.resolved(QUrl(format.name())).toLocalFile();
                const QSize own = QImageReader(file).size();
                if (own.isEmpty()) continue;
                const int position = fragment.position() + i;
                QTextCursor cursor(&document);
                cursor.setPosition(position);
                const PreviewPage::ImageShare share =
                    k < page.images.size() ? page.images[k] : PreviewPage::ImageShare{};
                const QSizeF size =
                    ShownSize(QSizeF(own), QSizeF(format.width(), format.height()), share,
                              cursor.currentTable() != nullptr, box);
                const Picture picture{QUrl(QString("preview-picture:%1").arg(k)), file, size};
                format.setName(picture.resource.toString());
                format.setWidth(size.width());
                format.setHeight(size.height());
                found.push_back({position, format});
                pictures_.push_back(picture);
            }
        }
    for (const Found& picture : found) {
        QTextCursor cursor(&document);
        cursor.setPosition(picture.position);
        cursor.setPosition(picture.position + 1, QTextCursor::KeepAnchor);
        cursor.setCharFormat(picture.format);
    }
}

void PreviewPictures::ForScreen(QTextDocument& document, double pixelRatio) const {
    for (const Picture& picture : pictures_) {
        const QSize pixels = (picture.size * pixelRatio).toSize().expandedTo(QSize(1, 1));
        QImage image = Read(picture.file, QSizeF(pixels));
        if (image.size() != pixels)
            image = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        document.addResource(QTextDocument::ImageResource, picture.resource, image);
    }
}

void PreviewPictures::ForPrinting(QTextDocument& document, double pixelRatio) const {
    for (const Picture& picture : pictures_)
        document.addResource(QTextDocument::ImageResource, picture.resource,
                             Read(picture.file, picture.size * pixelRatio));
}

} // namespace quarnel::files
