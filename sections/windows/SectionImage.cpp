#include "sections/windows/SectionImage.h"

#include <cmath>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPolygon>
#include <QScreen>

namespace quarnel::sections {

namespace {

constexpr double kFontPoints = 6.75;
constexpr double kTwipsPerInch = 1440;
constexpr double kInchesPerMetre = 1 / 0.0254;

QColor ToQt(view::Colour c) {
    return QColor(view::RedOf(c), view::GreenOf(c), view::BlueOf(c));
}

Qt::PenStyle ToQt(view::PenStyle style) {
    switch (style) {
    case view::PenStyle::Dash: return Qt::DashLine;
    case view::PenStyle::Dot: return Qt::DotLine;
    case view::PenStyle::DashDot: return Qt::DashDotLine;
    case view::PenStyle::DashDotDot: return Qt::DashDotDotLine;
    case view::PenStyle::Solid: break;
    }
    return Qt::SolidLine;
}

QImage NewImage(int width, int height) {
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(std::lround(SectionImage::ScreenDpi() * kInchesPerMetre));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    return image;
}

} // namespace

SectionImage::SectionImage(int width, int height)
    : image_(NewImage(width, height)), pen_(Qt::black), brush_(Qt::gray, Qt::SolidPattern),
      font_(QFontDatabase::systemFont(QFontDatabase::GeneralFont)) {
    font_.setPointSizeF(kFontPoints);
}

SectionImage SectionImage::FromTwips(int width, int height) {
    return SectionImage(TwipsToPixels(width), TwipsToPixels(height));
}

int SectionImage::TwipsToPixels(int twips) {
    return static_cast<int>(std::lround(twips * ScreenDpi() / kTwipsPerInch));
}

double SectionImage::ScreenDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}

void SectionImage::Resize(int width, int height) {
    image_ = NewImage(width, height);
}

void SectionImage::Clear() {
    image_.fill(Qt::white);
}

view::Colour SectionImage::ShadowColour() const {
    const QColor c = QGuiApplication::palette().color(QPalette::Active, QPalette::Dark);
    return view::Rgb(c.red(), c.green(), c.blue());
}

void SectionImage::SetPen(const view::ViewPen& pen) {
    pen_ = QPen(ToQt(pen.colour), std::max(pen.width, 1), ToQt(pen.style), Qt::FlatCap,
                Qt::MiterJoin);
}

void SectionImage::SetFill(const view::ViewBrush& fill) {
    brush_ = fill.style == view::BrushStyle::Solid ? QBrush(ToQt(fill.colour), Qt::SolidPattern)
                                                   : QBrush(Qt::NoBrush);
}

void SectionImage::Polygon(const std::vector<ScreenPoint>& points) {
    QPolygon polygon;
    for (const ScreenPoint& p : points) polygon << QPoint(p.x, p.y);
    QPainter painter(&image_);
    painter.setPen(pen_);
    painter.setBrush(brush_);
    // Smoothed, so that a small arrowhead reads as a triangle; its corners
    // on the pixels' middles, so that a straight 1-pixel edge stays one
    // sharp pixel wide.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(0.5, 0.5);
    painter.drawPolygon(polygon, Qt::OddEvenFill);
}

void SectionImage::Line(ScreenPoint from, ScreenPoint to) {
    QPainter painter(&image_);
    painter.setPen(pen_);
    painter.drawLine(from.x, from.y, to.x, to.y);
}

void SectionImage::Circle(ScreenPoint centre, double radius) {
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen_);
    painter.setBrush(brush_);
    painter.drawEllipse(QPointF(centre.x, centre.y), radius, radius);
}

TextSize SectionImage::MeasureText(const std::string& text) const {
    const QFontMetrics metrics(font_, &image_);
    return {metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height()};
}

void SectionImage::Print(ScreenPoint topLeft, const std::string& text, bool opaque) {
    const QString line = QString::fromStdString(text);
    QPainter painter(&image_);
    painter.setFont(font_);
    const QFontMetrics metrics(font_, &image_);
    const QRect box(topLeft.x, topLeft.y, metrics.horizontalAdvance(line), metrics.height());
    if (opaque) painter.fillRect(box, Qt::white);
    painter.setPen(pen_.color());
    painter.drawText(QPoint(topLeft.x, topLeft.y + metrics.ascent()), line);
}

} // namespace quarnel::sections
