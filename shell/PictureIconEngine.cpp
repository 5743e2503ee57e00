#include "shell/PictureIconEngine.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace quarnel::shell {

namespace {

// How much of a disabled button's picture shows through.
constexpr qreal DisabledOpacity = 0.35;

} // namespace

PictureIconEngine::PictureIconEngine(QString file) : file_(std::move(file)) {}

QImage PictureIconEngine::Render(const QString& file, QSize pixels, const QColor& ink) {
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly)) return {};
    QByteArray svg = source.readAll();
    svg.replace(Ink, ink.name(QColor::HexRgb).toLatin1());
    QSvgRenderer renderer(svg);
    if (!renderer.isValid() || pixels.isEmpty()) return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return image;
}

QPixmap PictureIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) {
    const QColor ink = QGuiApplication::palette().color(QPalette::Active, QPalette::ButtonText);
    const bool disabled = mode == QIcon::Disabled;
    const QString cacheKey = QStringLiteral("quarnel-picture:%1:%2x%3:%4:%5")
                                 .arg(file_)
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(disabled)
                                 .arg(ink.rgba());
    QPixmap cached;
    if (QPixmapCache::find(cacheKey, &cached)) return cached;
    QImage image = Render(file_, size, ink);
    if (image.isNull()) return {};
    if (disabled) {
        QImage faded(image.size(), QImage::Format_ARGB32_Premultiplied);
        faded.fill(Qt::transparent);
        QPainter painter(&faded);
        painter.setOpacity(DisabledOpacity);
        painter.drawImage(0, 0, image);
        painter.end();
        image = faded;
    }
    cached = QPixmap::fromImage(image);
    QPixmapCache::insert(cacheKey, cached);
    return cached;
}

void PictureIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                              QIcon::State state) {
    const qreal ratio = painter->device()->devicePixelRatioF();
    QPixmap picture = pixmap(rect.size() * ratio, mode, state);
    picture.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect, picture);
}

QSize PictureIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    return size;
}

QIconEngine* PictureIconEngine::clone() const {
    return new PictureIconEngine(file_);
}

QString PictureIconEngine::key() const {
    return QStringLiteral("QuarnelPicture");
}

bool PictureIconEngine::isNull() {
    return !QFile::exists(file_);
}

} // namespace quarnel::shell
