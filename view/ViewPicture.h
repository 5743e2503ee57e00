// A picture the view draws into in place of its buffer: a bitmap (QImage,
// white) or a vector picture (SVG written into memory). One painter stays
// open on it for the whole capture, since an SVG is one document from the
// painter's begin to its end.
//
// The vector picture has the physical size of its W × H pixels on the
// screen: its width and height in millimetres are the pixels at the screen's
// logical resolution.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>

#include <memory>
#include <string>

class QSvgGenerator;

namespace quarnel::view {

class ViewPicture {
public:
    enum class Kind { Bitmap, Vector };

    // Nullptr when the picture cannot be made (a size of no pixels, no memory).
    static std::unique_ptr<ViewPicture> Bitmap(int width, int height);
    static std::unique_ptr<ViewPicture> Vector(int width, int height, int dotsPerInch);
    ~ViewPicture();

    Kind Type() const { return kind_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    QPainter& Painter() { return painter_; }
    // Fills the whole picture.
    void Clear(const QColor& colour);

    // Ends the drawing; afterwards the picture is only saved or copied.
    void Finish();
    // A bitmap as a BMP file, a vector picture as an SVG file; false when
    // the file cannot be written.
    bool Save(const std::string& fileName) const;
    // On the clipboard: a bitmap as an image, a vector picture as
    // "image/svg+xml" with a bitmap of it beside.
    void PutOnClipboard() const;
    const QImage& Image() const { return image_; }

private:
    ViewPicture(Kind kind, int width, int height);
    // The vector picture drawn into a bitmap of its pixel size.
    QImage Rendered() const;

    Kind kind_;
    int width_, height_;
    QImage image_;
    QBuffer svg_;
    std::unique_ptr<QSvgGenerator> generator_;
    QPainter painter_;
};

} // namespace quarnel::view
