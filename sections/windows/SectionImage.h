// The section picture on a Qt image: white, in the system's UI font at
// 6.75 pt, drawn without smoothing so that every pixel lands where the
// drawing puts it. The section editor shows it; the report writers save it.
#pragma once

#include <QFont>
#include <QImage>
#include <QPen>
#include <QBrush>

#include "sections/SectionPicture.h"

namespace quarnel::sections {

class SectionImage final : public SectionPicture {
public:
    SectionImage(int width, int height);
    // A size in twips at the screen's logical resolution.
    static SectionImage FromTwips(int width, int height);
    // The section editor's picture area, 2500 × 3000 twips, in which the
    // report writers draw too.
    static SectionImage EditorPicture() { return FromTwips(2500, 3000); }

    const QImage& Image() const { return image_; }
    // A new size; the picture is cleared.
    void Resize(int width, int height);

    int ScaleWidth() const override { return image_.width(); }
    int ScaleHeight() const override { return image_.height(); }
    void Clear() override;
    view::Colour ShadowColour() const override;
    void SetPen(const view::ViewPen& pen) override;
    void SetFill(const view::ViewBrush& fill) override;
    void Polygon(const std::vector<ScreenPoint>& points) override;
    void Line(ScreenPoint from, ScreenPoint to) override;
    void Circle(ScreenPoint centre, double radius) override;
    TextSize MeasureText(const std::string& text) const override;
    void Print(ScreenPoint topLeft, const std::string& text, bool opaque) override;

    // The screen's logical dots per inch (96 without a screen).
    static double ScreenDpi();
    // A length in twips (1/1440 inch) in pixels at that resolution.
    static int TwipsToPixels(int twips);

private:
    QImage image_;
    QPen pen_;
    QBrush brush_;
    QFont font_;
};

} // namespace quarnel::sections
