#pragma once

#include <QIconEngine>
#include <QImage>
#include <QString>

class QColor;

namespace quarnel::shell {

// Draws one of the program's SVG pictures at whatever size and pixel ratio a
// button asks for. The pictures draw their lines in one ink colour, which is
// replaced by the palette's button text when drawn, so that a picture reads
// on a light as well as on a dark toolbar; their other colours stay.
class PictureIconEngine : public QIconEngine {
public:
    // The ink colour the picture files are drawn in.
    static constexpr const char* Ink = "#2e3436";

    // `file` is the picture's SVG file (a resource path).
    explicit PictureIconEngine(QString file);

    // The picture drawn into an image of `pixels`, its ink in `ink`; a null
    // image when the file cannot be read as SVG.
    static QImage Render(const QString& file, QSize pixels, const QColor& ink);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
    bool isNull() override;

private:
    QString file_;
};

} // namespace quarnel::shell
