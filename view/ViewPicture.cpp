#include "view/ViewPicture.h"

#include "view/ImageClip.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QSvgGenerator>
#include <QSvgRenderer>

namespace quarnel::view {

ViewPicture::ViewPicture(Kind kind, int width, int height)
    : kind_(kind), width_(width), height_(height) {}

ViewPicture::~ViewPicture() {
    if (painter_.isActive()) painter_.end();
}

std::unique_ptr<ViewPicture> ViewPicture::Bitmap(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    std::unique_ptr<ViewPicture> picture(new ViewPicture(Kind::Bitmap, width, height));
    picture->image_ = QImage(width, height, QImage::Format_RGB32);
    if (picture->image_.isNull()) return nullptr;
    picture->image_.fill(Qt::white);
    if (!picture->painter_.begin(&picture->image_)) return nullptr;
    ClipToImage(picture->painter_, picture->image_);
    return picture;
}

std::unique_ptr<ViewPicture> ViewPicture::Vector(int width, int height, int dotsPerInch) {
    if (width <= 0 || height <= 0 || dotsPerInch <= 0) return nullptr;
    std::unique_ptr<ViewPicture> picture(new ViewPicture(Kind::Vector, width, height));
    picture->generator_ = std::make_unique<QSvgGenerator>();
    QSvgGenerator& svg = *picture->generator_;
    picture->svg_.open(QIODevice::WriteOnly);
    svg.setOutputDevice(&picture->svg_);
    svg.setSize(QSize(width, height));
    svg.setViewBox(QRect(0, 0, width, height));
    svg.setResolution(dotsPerInch);
    svg.setTitle("Quarnel");
    svg.setDescription("Quarnel Temporary Metafile");
    if (!picture->painter_.begin(&svg)) return nullptr;
    picture->Clear(Qt::white);
    return picture;
}

void ViewPicture::Clear(const QColor& colour) {
    painter_.fillRect(QRect(0, 0, width_, height_), colour);
}

void ViewPicture::Finish() {
    if (painter_.isActive()) painter_.end();
    if (svg_.isOpen()) svg_.close();
}

bool ViewPicture::Save(const std::string& fileName) const {
    const QString name = QString::fromStdString(fileName);
    if (kind_ == Kind::Bitmap) return image_.save(name, "BMP");
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(svg_.data()) == svg_.data().size() &&
           file.flush();
}

void ViewPicture::PutOnClipboard() const {
    if (kind_ == Kind::Bitmap) {
        QGuiApplication::clipboard()->setImage(image_);
        return;
    }
    auto* data = new QMimeData;
    data->setData("image/svg+xml", svg_.data());
    data->setImageData(Rendered());
    QGuiApplication::clipboard()->setMimeData(data);
}

QImage ViewPicture::Rendered() const {
    QImage image(width_, height_, QImage::Format_RGB32);
    image.fill(Qt::white);
    QSvgRenderer renderer(svg_.data());
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

} // namespace quarnel::view
