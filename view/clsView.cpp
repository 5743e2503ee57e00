// The view engine: transform, buffer, grid, fonts, colours, primitives,
// coordinate icon and painting. The input side is in clsViewInput.cpp.
#include "view/clsView.h"

#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "view/ImageClip.h"
#include "view/QtBrushes.h"
#include "view/ViewPicture.h"

#include <QGlyphRun>
#include <QGuiApplication>
#include <QPainter>
#include <QPaintEvent>
#include <QScreen>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>

namespace quarnel::view {

namespace {

constexpr double Pi = 3.14159265358979;

QPen ToQPen(const ViewPen& pen) {
    static constexpr Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                              Qt::DashDotLine, Qt::DashDotDotLine};
    QPen result(ToQColor(pen.colour), std::max(1, pen.width), styles[static_cast<int>(pen.style)],
                Qt::RoundCap, Qt::RoundJoin);
    return result;
}

// The pixel rows (or columns) of the grid nodes origin + step * i, i = 0 ..
// count, each to the nearest pixel, that fall inside 0 .. size - 1. Only the
// nodes inside the buffer are visited, so a dense grid over wide limits costs
// no more than the buffer has pixels.
std::vector<int> GridPositions(double origin, double step, long count, int size) {
    std::vector<int> positions;
    if (count < 0 || step == 0 || size <= 0) return positions;
    auto add = [&](long p) {
        if (p >= 0 && p < size && (positions.empty() || positions.back() != p))
            positions.push_back(static_cast<int>(p));
    };
    if (std::abs(step) < 1) {
        // Neighbouring nodes are less than a pixel apart: every pixel between
        // the first and the last node is hit.
        long first = Nearest(origin);
        long last = Nearest(origin + step * static_cast<double>(count));
        if (first > last) std::swap(first, last);
        for (long p = std::max(first, 0L); p <= std::min(last, static_cast<long>(size) - 1); ++p)
            add(p);
        return positions;
    }
    double lo = (-1 - origin) / step;
    double hi = (size - origin) / step;
    if (lo > hi) std::swap(lo, hi);
    const long from = std::max(0L, static_cast<long>(std::floor(lo)));
    const long to = std::min(count, static_cast<long>(std::ceil(hi)));
    for (long i = from; i <= to; ++i)
        add(Nearest(origin + step * static_cast<double>(i)));
    std::sort(positions.begin(), positions.end());
    return positions;
}

// Moves the pixels of the image by dx to the right and dy down in place;
// what is uncovered keeps its old pixels (the caller draws it again).
void MovePixels(QImage& image, int dx, int dy) {
    const int width = image.width(), height = image.height();
    if (std::abs(dx) >= width || std::abs(dy) >= height || (dx == 0 && dy == 0)) return;
    const auto pixel = static_cast<std::size_t>(image.depth() / 8);
    const std::size_t run = static_cast<std::size_t>(width - std::abs(dx)) * pixel;
    const std::size_t from = static_cast<std::size_t>(std::max(-dx, 0)) * pixel;
    const std::size_t to = static_cast<std::size_t>(std::max(dx, 0)) * pixel;
    uchar* const bits = image.bits();
    const auto stride = static_cast<std::size_t>(image.bytesPerLine());
    // Rows moved down are taken from the bottom up, rows moved up from the
    // top down, so that no row is overwritten before it has been read.
    const auto moveRow = [&](int y) {
        std::memmove(bits + static_cast<std::size_t>(y) * stride + to,
                     bits + static_cast<std::size_t>(y - dy) * stride + from, run);
    };
    if (dy > 0)
        for (int y = height - 1; y >= dy; --y)
            moveRow(y);
    else
        for (int y = 0; y < height + dy; ++y)
            moveRow(y);
}

} // namespace

const Boundary& clsView::ErrorBoundary() {
    static const Boundary boundary = Boundary::InClass("View");
    return boundary;
}

clsView::clsView(QWidget* parent) : QWidget(parent), beta_(Pi / 2) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (int i = 1; i <= 8; ++i)
        osnapModes_[i] = true;
    currentPrompt_ = "Команда:";

    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->size() : QSize(1024, 768);
    transform_.Layout(screenSize.width(), screenSize.height());
    transform_.Resize(width(), height());
    buffer_ = QImage(transform_.BufferWidth(), transform_.BufferHeight(), QImage::Format_RGB32);
    const QColor back = palette().color(QPalette::Window);
    backColor_ = Rgb(back.red(), back.green(), back.blue());
    fonts_.SetFace(font());
    ClearBuffer();
}

clsView::~clsView() {
    // A waiting input returns (without touching the view) once this is gone.
    WakeInput();
}

template <class Draw> void clsView::Paint(Draw&& draw) {
    if (activePainter_) {
        draw(*activePainter_);
        return;
    }
    // Drawn into the buffer: until the regeneration that drew it has ended,
    // the buffer holds no whole picture.
    pictureIntact_ = false;
    QPainter painter(&buffer_);
    ClipToImage(painter, buffer_);
    activePainter_ = &painter;
    ForgetPainterState();
    try {
        draw(painter);
    } catch (...) {
        activePainter_ = nullptr;
        throw;
    }
    activePainter_ = nullptr;
}

// ---- Regeneration ----------------------------------------------------------

void clsView::ClearBuffer() {
    if (picture_)
        picture_->Clear(ToQColor(backColor_));
    else
        buffer_.fill(ToQColor(backColor_));
}

void clsView::DrawGrid() {
    if (!GridOn || Mode3D || picture_ || GridStepX == 0 || GridStepY == 0) return;
    const float zoom = ZoomFactor();
    const double x0 = static_cast<double>(Nearest(LimitLeft * zoom - ScrLeft()));
    const double y0 = static_cast<double>(Nearest(ScrTop() - zoom * LimitTop));
    const long nx = Nearest((LimitRight - LimitLeft) / GridStepX);
    const long ny = Nearest((LimitTop - LimitBottom) / GridStepY);
    const double sx = zoom * GridStepX;
    const double sy = zoom * GridStepY;
    if (sx == 0 || sy == 0) return;
    const QRgb colour = ToQColor(gridColor_).rgb();
    const std::vector<int> columns = GridPositions(x0, sx, nx, buffer_.width());
    const std::vector<int> rows = GridPositions(y0, sy, ny, buffer_.height());
    for (int row : rows) {
        auto* line = reinterpret_cast<QRgb*>(buffer_.scanLine(row));
        for (int column : columns)
            line[column] = colour;
    }
}

void clsView::HoldRegen(bool hold) {
    regenHeld_ = hold;
    if (!hold && std::exchange(regenDue_, false)) Regen();
}

void clsView::Regen() {
    if (regenHeld_) {
        regenDue_ = true;
        return;
    }
    Guard(
        [&] {
            const bool sameBuffer = buffer_.width() == transform_.BufferWidth() &&
                                    buffer_.height() == transform_.BufferHeight();
            if (!picture_ && pictureIntact_ && sameBuffer && pictureMove_) {
                if (const std::optional<PictureMove> moved = pictureMove_()) {
                    RegenMoved(*moved);
                    return;
                }
            }
            ClearBuffer();
            DrawGrid();
            Paint([&](QPainter&) { events_.Redraw.Raise(); });
            if (picture_) return;
            pictureIntact_ = true;
            Redraw();
        },
        ErrorBoundary());
}

void clsView::RegenMoved(const PictureMove& moved) {
    exposed_.clear();
    for (const QRect& part : moved.redraw)
        if (const QRect inside = part & buffer_.rect(); !inside.isEmpty()) exposed_.push_back(inside);
    pictureIntact_ = false; // until the parts are in
    MovePixels(buffer_, moved.move.x(), moved.move.y());
    if (!exposed_.empty()) {
        if (scratch_.size() != buffer_.size() || scratch_.format() != buffer_.format())
            scratch_ = QImage(buffer_.size(), buffer_.format());
        {
            QPainter painter(&scratch_);
            ClipToImage(painter, scratch_);
            for (const QRect& strip : exposed_)
                painter.fillRect(strip, ToQColor(backColor_));
            activePainter_ = &painter;
            ForgetPainterState();
            try {
                events_.Redraw.Raise();
            } catch (...) {
                activePainter_ = nullptr;
                exposed_.clear();
                throw;
            }
            activePainter_ = nullptr;
        }
        QPainter painter(&buffer_);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& strip : exposed_)
            painter.drawImage(strip.topLeft(), scratch_, strip);
        exposed_.clear();
    }
    pictureIntact_ = true;
    Redraw();
}

void clsView::Redraw() {
    Guard(
        [&] {
            if (panMode_) return;
            // Tracks the pointer again, so that the cross-hair and the band
            // follow what the drawables offer to snap to now.
            MouseMove(-1, 0, pointer_.x, pointer_.y);
            update();
        },
        ErrorBoundary());
}

void clsView::Change() {
    Guard(
        [&] {
            if (Mode3D)
                events_.Change3D.Raise(ZoomFactor(), ScrLeft(), ScrTop(),
                                       static_cast<float>(alpha_), static_cast<float>(beta_));
            else
                events_.Change.Raise(ZoomFactor(), ScrLeft(), ScrTop());
        },
        ErrorBoundary());
}

// ---- Zoom and pan ----------------------------------------------------------

void clsView::pan(float dx, float dy) {
    transform_.Pan(dx, dy);
}

void clsView::ZoomDelta(float delta, bool center) {
    Guard(
        [&] {
            if (!transform_.ZoomDelta(delta, center, pointer_.x, pointer_.y)) return;
            RebuildFonts();
            Change();
            Regen();
        },
        ErrorBoundary());
}

void clsView::ZoomWindow(float x1, float y1, float x2, float y2, bool redraw) {
    Guard(
        [&] {
            if (!transform_.ZoomWindow(x1, y1, x2, y2, Capturing())) return;
            if (!picture_) RebuildFonts();
            if (redraw) {
                Change();
                Regen();
            }
        },
        ErrorBoundary());
}

void clsView::ZoomLimits() {
    ZoomWindow(LimitLeft, LimitBottom, LimitRight, LimitTop, true);
}

void clsView::Rotate3D(float alpha, float beta) {
    Guard(
        [&] {
            const double a0 = alpha_;
            const double b0 = beta_;
            const double a = alpha * Pi / 180;
            const double b = beta * Pi / 180;
            const double cx = (ExtentBack + ExtentFront) / 2.0;
            const double cy = (ExtentLeft + ExtentRight) / 2.0;
            const double cz = (ExtentBottom + ExtentTop) / 2.0;
            auto u = [&](double al) { return cx * std::cos(al) - cy * std::sin(al); };
            auto v = [&](double al, double be) {
                return (cx * std::sin(al) + cy * std::cos(al)) * std::sin(be) + cz * std::cos(be);
            };
            pan(static_cast<float>(-(u(a) - u(a0))), static_cast<float>(-(v(a, b) - v(a0, b0))));
            alpha_ = a;
            beta_ = b;
        },
        ErrorBoundary());
}

void clsView::GetDrawingArea(long& left, long& right, long& top, long& bottom) const {
    left = -Nearest(transform_.MarginX());
    right = transform_.BufferWidth();
    top = -Nearest(transform_.MarginY());
    bottom = transform_.BufferHeight();
}

// ---- Fonts and colours -----------------------------------------------------

void clsView::SetFontSize(float size) {
    Guard(
        [&] {
            fonts_.SetSize(size, ZoomFactor(), FontHeight, ZoomBase);
            painterFont_ = nullptr;
        },
        ErrorBoundary());
}

void clsView::SetBackColor(Colour colour) {
    backColor_ = colour;
    pictureIntact_ = false;
}

// ---- Drawing primitives ----------------------------------------------------

namespace {

QPointF BufferPixel(const ViewTransform& t, float x, float y) {
    return QPointF(static_cast<double>(Nearest(t.BufferX(x))),
                   static_cast<double>(Nearest(t.BufferY(y))));
}

// The points in buffer pixels, into `polygon` (whose room is kept from one
// shape to the next).
const QPolygonF& BufferPolygon(const ViewTransform& t, const std::vector<WorldPoint>& points,
                               QPolygonF& polygon) {
    polygon.clear();
    for (const WorldPoint& p : points)
        polygon << BufferPixel(t, p.x, p.y);
    return polygon;
}

} // namespace

void clsView::UsePen(QPainter& painter, const ViewPen& pen) {
    if (painterPen_ && painterPen_->colour == pen.colour && painterPen_->width == pen.width &&
        painterPen_->style == pen.style)
        return;
    painter.setPen(ToQPen(pen));
    painterPen_ = pen;
    painterTextPen_.reset();
}

void clsView::UseTextPen(QPainter& painter, Colour colour) {
    if (painterTextPen_ == colour) return;
    painter.setPen(ToQColor(colour));
    painterTextPen_ = colour;
    painterPen_.reset();
}

void clsView::UseBrush(QPainter& painter, const ViewBrush& brush) {
    if (painterBrush_ && painterBrush_->colour == brush.colour &&
        painterBrush_->style == brush.style && painterBrush_->hatch == brush.hatch)
        return;
    painter.setBrush(ToQBrush(brush));
    painterBrush_ = brush;
}

template <class Draw>
void clsView::DrawShape(const ViewPen& pen, const ViewBrush& brush, Draw&& draw) {
    Guard(
        [&] {
            Paint([&](QPainter& p) {
                UsePen(p, pen);
                UseBrush(p, brush);
                draw(p);
            });
        },
        ErrorBoundary());
}

void clsView::DrawLine(float x1, float y1, float x2, float y2, const ViewPen& pen) {
    DrawShape(pen, {}, [&](QPainter& p) {
        p.drawLine(BufferPixel(transform_, x1, y1), BufferPixel(transform_, x2, y2));
    });
}

void clsView::DrawPolyline(const std::vector<WorldPoint>& points, const ViewPen& pen) {
    DrawShape(pen, {},
              [&](QPainter& p) { p.drawPolyline(BufferPolygon(transform_, points, polygon_)); });
}

void clsView::DrawPolygon(const std::vector<WorldPoint>& points, const ViewPen& pen,
                          const ViewBrush& brush) {
    DrawShape(pen, brush,
              [&](QPainter& p) { p.drawPolygon(BufferPolygon(transform_, points, polygon_)); });
}

void clsView::DrawCircle(float cx, float cy, float radius, const ViewPen& pen,
                         const ViewBrush& brush) {
    DrawShape(pen, brush, [&](QPainter& p) {
        const double r = static_cast<double>(Nearest(std::abs(radius) * ZoomFactor()));
        p.drawEllipse(BufferPixel(transform_, cx, cy), r, r);
    });
}

void clsView::DrawText(float x, float y, const std::string& text, int font,
                       const ViewTextStyle& style) {
    Guard(
        [&] {
            const ViewFont* f = Font(font);
            if (!f) return;
            Paint([&](QPainter& p) {
                // Drawn one by one in their thousands: a text of printable
                // ASCII characters that the face has is drawn as its glyphs
                // side by side (numbers and labels need no shaping), any
                // other through the painter's text layout; the painter's font
                // and transform change only when they must.
                constexpr std::size_t Longest = 96;
                std::array<quint32, Longest> glyphs;
                std::array<QPointF, Longest> positions;
                bool plain = !text.empty() && text.size() <= Longest;
                qreal run = 0;
                for (std::size_t k = 0; plain && k < text.size(); ++k) {
                    const auto c = static_cast<unsigned char>(text[k]);
                    plain = c < 128 && f->glyph[c] != 0;
                    if (!plain) break;
                    glyphs[k] = f->glyph[c];
                    positions[k] = QPointF(run, 0);
                    run += f->advance[c];
                }
                const QFontMetrics& metrics = f->metrics;
                const QString s = plain ? QString() : QString::fromStdString(text);
                const int w = plain ? static_cast<int>(std::ceil(run))
                              : style.align != TextAlign::Left || style.opaque
                                  ? metrics.horizontalAdvance(s)
                                  : 0;
                const int left = style.align == TextAlign::Left     ? 0
                                 : style.align == TextAlign::Centre ? -w / 2
                                                                    : -w;
                if (!plain && painterFont_ != f) {
                    p.setFont(f->face);
                    painterFont_ = f;
                }
                // A horizontal text on an untransformed painter is placed by
                // its co-ordinates (whole pixels); a turned one turns the
                // painter about its point.
                const QPointF at = BufferPixel(transform_, x, y);
                const bool turned = f->escapement != 0 || !p.transform().isIdentity();
                const QTransform before = turned ? p.transform() : QTransform();
                const QPoint origin = turned ? QPoint() : at.toPoint();
                if (turned) {
                    p.translate(at);
                    if (f->escapement != 0) p.rotate(-f->escapement / 10.0);
                }
                if (style.opaque)
                    p.fillRect(QRect(origin.x() + left, origin.y(), w, metrics.height()),
                               ToQColor(style.background));
                UseTextPen(p, style.colour);
                if (plain) {
                    QGlyphRun glyphRun;
                    glyphRun.setRawFont(f->raw);
                    glyphRun.setRawData(glyphs.data(), positions.data(),
                                        static_cast<int>(text.size()));
                    p.drawGlyphRun(QPointF(origin.x() + left, origin.y() + metrics.ascent()),
                                   glyphRun);
                } else {
                    p.drawText(origin.x() + left, origin.y() + metrics.ascent(), s);
                }
                if (turned) p.setTransform(before);
            });
        },
        ErrorBoundary());
}

// ---- Painting the window ---------------------------------------------------

QPointF clsView::WindowPoint(WorldPoint p) const {
    return QPointF(transform_.BufferX(p.x) - static_cast<double>(Nearest(transform_.MarginX())),
                   transform_.BufferY(p.y) - static_cast<double>(Nearest(transform_.MarginY())));
}

QPoint clsView::WindowPixel(float x, float y) const {
    const QPointF p = WindowPoint({x, y});
    return QPoint(static_cast<int>(Nearest(p.x())), static_cast<int>(Nearest(p.y())));
}

void clsView::resizeEvent(QResizeEvent* event) {
    transform_.Resize(width(), height());
    QWidget::resizeEvent(event);
}

void clsView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPoint margin(static_cast<int>(Nearest(transform_.MarginX())),
                        static_cast<int>(Nearest(transform_.MarginY())));
    if (panMode_) {
        painter.fillRect(rect(), ToQColor(backColor_));
        painter.drawImage(panOffset_ - margin, buffer_);
        return;
    }
    painter.drawImage(-margin, buffer_);
    PaintOverlays(painter);
}

void clsView::PaintOverlays(QPainter& painter) const {
    PaintWCSIcon(painter);
    // The transient figures invert what lies under them, as they always
    // stand out against the model and the background.
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(Qt::NoBrush);
    PaintOsnapMarker(painter);
    PaintCursor(painter);
    PaintBand(painter);
    if (!overlay_.empty()) {
        QPolygonF polyline;
        for (const WorldPoint& p : overlay_) {
            const QPointF w = WindowPoint(p);
            polyline << QPointF(static_cast<double>(Nearest(w.x())),
                                static_cast<double>(Nearest(w.y())));
        }
        painter.drawPolyline(polyline);
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void clsView::SetOverlayPolyline(std::vector<WorldPoint> points) {
    overlay_ = std::move(points);
    update();
}

void clsView::PaintCursor(QPainter& painter) const {
    if (Mode3D || type_ == 5 || type_ == 9) return;
    const QPointF c = WindowPoint(cross_);
    const double x = static_cast<double>(Nearest(c.x()));
    const double y = static_cast<double>(Nearest(c.y()));
    if (type_ != 0 || cancelMode_ != 0) {
        painter.drawLine(QPointF(0, y), QPointF(width(), y));
        painter.drawLine(QPointF(x, 0), QPointF(x, height()));
    }
    if (type_ == 0) painter.drawRect(QRectF(x - 4, y - 4, 8, 8));
}

void clsView::PaintOsnapMarker(QPainter& painter) const {
    if (!OSnapOn || !snapHit_) return;
    const QPointF c = WindowPoint(tracked_);
    const double x = static_cast<double>(Nearest(c.x()));
    const double y = static_cast<double>(Nearest(c.y()));
    painter.drawLine(QPointF(x - 12, y - 12), QPointF(x + 12, y + 12));
    painter.drawLine(QPointF(x - 12, y + 12), QPointF(x + 12, y - 12));
}

void clsView::PaintBand(QPainter& painter) const {
    const QPointF a = WindowPoint(last_);
    const QPointF b = WindowPoint(bandEnd_);
    const QPointF from(static_cast<double>(Nearest(a.x())), static_cast<double>(Nearest(a.y())));
    const QPointF to(static_cast<double>(Nearest(b.x())), static_cast<double>(Nearest(b.y())));
    switch (type_) {
    case 3:
        painter.drawLine(from, to);
        break;
    case 9:
        if (last_.x > bandEnd_.x) painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        [[fallthrough]];
    case 5:
        painter.drawRect(QRectF(from, to).normalized());
        break;
    case 7: {
        const double r =
            static_cast<double>(Nearest(std::hypot(to.x() - from.x(), to.y() - from.y())));
        painter.drawEllipse(from, r, r);
        break;
    }
    default:
        break;
    }
}

void clsView::PaintWCSIcon(QPainter& painter) const {
    if (!WCSOn) return;
    const float zoom = ZoomFactor();
    double ox = -transform_.ScaleLeft() * zoom;
    double oy = transform_.ScaleTop() * zoom;
    if (!Perspective) {
        const bool atOrigin =
            WCSFollow && ox >= 15 && ox <= width() - 65 && oy >= 65 && oy <= height() - 15;
        if (!atOrigin) {
            ox = 60;
            oy = -transform_.ScaleHeight() * zoom - 60;
        }
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QPen(ToQColor(wcsColor_), 1));
    painter.setBrush(ToQColor(wcsColor_));
    PaintAxisArrow(painter, 'X', ox, oy);
    PaintAxisArrow(painter, 'Y', ox, oy);
    if (Mode3D) PaintAxisArrow(painter, 'Z', ox, oy);
}

void clsView::PaintAxisArrow(QPainter& painter, char axis, double ox, double oy) const {
    // The arrow in pixels along its axis: shaft 50 long, head 10 long, 8 wide.
    static constexpr double shape[5][2] = {{0, 0}, {50, 0}, {40, -4}, {40, 4}, {50, 0}};
    const double a = alpha_;
    const double b = beta_;
    const float zoom = ZoomFactor();
    QPolygon polygon;
    for (const auto& point : shape) {
        const double sx = point[0];
        const double sy = point[1];
        double u;
        double v;
        double d;
        if (axis == 'X' || axis == 'Y') {
            const double p = axis == 'X' ? sx : sy;
            const double q = axis == 'X' ? sy : sx;
            u = p * std::cos(a) - q * std::sin(a);
            const double w = p * std::sin(a) + q * std::cos(a);
            v = w * std::sin(b);
            d = w * std::cos(b);
        } else {
            const double t = sy * std::cos(a + Pi / 4);
            u = -sy * std::sin(a + Pi / 4);
            v = sx * std::cos(b) + t * std::sin(b);
            d = t * std::cos(b) - sx * std::sin(b);
        }
        if (Perspective) {
            const double c = CamScr * zoom;
            const double cx = CamX * zoom;
            const double cy = CamY * zoom;
            const double cz = CamZ * zoom;
            const double m = d > cy ? (c - cy) / (d - cy) : 1;
            u = cx + m * (u - cx);
            v = cz + m * (v - cz);
        }
        polygon << QPoint(static_cast<int>(Nearest(u + ox)), static_cast<int>(Nearest(oy - v)));
    }
    painter.drawPolygon(polygon);
    const QPoint first = polygon[0];
    const QPoint tip = polygon[4];
    const double theta = Functions::Angle(first.x(), first.y(), tip.x(), tip.y());
    const int lx = static_cast<int>(Nearest(std::cos(theta) * 10 + tip.x() - 4));
    const int ly = static_cast<int>(Nearest(std::sin(theta) * 10 + tip.y() - 5));
    const QFontMetrics metrics(font());
    painter.setFont(font());
    painter.drawText(lx, ly + metrics.ascent(), QString(QChar(axis)));
}

// ---- Pictures --------------------------------------------------------------

namespace {

// Ends the capture when the save leaves, however it leaves.
template <class End> struct AtExit {
    End end;
    ~AtExit() { end(); }
};
template <class End> AtExit(End) -> AtExit<End>;

} // namespace

bool clsView::StartPicture(std::unique_ptr<ViewPicture> picture) {
    if (picture_ || activePainter_) {
        Global::Message("Стоп! Започнатата картина на изгледа още не е записана.");
        return false;
    }
    if (!picture) return false;
    picture_ = std::move(picture);
    pictureIntact_ = false; // the screen is drawn anew after the picture
    pictureBackColor_ = backColor_;
    screenTransform_ = transform_;
    backColor_ = Rgb(255, 255, 255);
    transform_.Resize(picture_->Width(), picture_->Height());
    activePainter_ = &picture_->Painter();
    ForgetPainterState();
    return true;
}

void clsView::EndPicture() {
    activePainter_ = nullptr;
    ForgetPainterState();
    picture_.reset();
    backColor_ = pictureBackColor_;
    transform_ = screenTransform_;
    transform_.Resize(width(), height());
    Change();
}

void clsView::AbandonPicture() {
    if (picture_) EndPicture();
}

bool clsView::StartBitMap(int width, int height) {
    return Guard([&] { return StartPicture(ViewPicture::Bitmap(width, height)); }, ErrorBoundary());
}

long clsView::StartMetaFile(int width, int height) {
    return Guard(
        [&] { return StartPicture(ViewPicture::Vector(width, height, logicalDpiX())) ? 1L : 0L; },
        ErrorBoundary());
}

bool clsView::SaveBitMap(const std::string& fileName) {
    return SavePicture(false, fileName);
}

bool clsView::SaveMetaFile(const std::string& fileName) {
    return SavePicture(true, fileName);
}

bool clsView::SavePicture(bool vector, const std::string& fileName) {
    const auto kind = vector ? ViewPicture::Kind::Vector : ViewPicture::Kind::Bitmap;
    if (!picture_ || picture_->Type() != kind) return false;
    AtExit ending{[this] { EndPicture(); }};
    return Guard(
        [&] {
            picture_->Finish();
            if (fileName.empty())
                picture_->PutOnClipboard();
            else if (!picture_->Save(fileName))
                RaiseError(ErrorNumber::PathFileAccessError);
            return true;
        },
        ErrorBoundary());
}

} // namespace quarnel::view
