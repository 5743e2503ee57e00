#include "mesher/windows/clsMesherView.h"

#include "files/DocumentFile.h"
#include "shell/ShellServices.h"
#include "view/clsView.h"
#include "view/PixelCanvas.h"
#include "view/ViewFontSet.h"

namespace quarnel::mesher {

namespace {

view::PixelCanvas::Pixel PixelOf(PixelPoint p) {
    return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

std::vector<view::PixelCanvas::Pixel> PixelsOf(const std::vector<PixelPoint>& points) {
    std::vector<view::PixelCanvas::Pixel> pixels;
    pixels.reserve(points.size());
    for (const PixelPoint& p : points)
        pixels.push_back(PixelOf(p));
    return pixels;
}

} // namespace

clsMesherView::clsMesherView(platform::Prompter& prompter) : clsMesher(prompter) {}

clsMesherView::~clsMesherView() {
    SetPainter(nullptr);
    SetInput(nullptr);
}

void clsMesherView::Viewer(view::clsView& view) {
    binding_.reset();
    view_ = &view;
    binding_.emplace(view, *this);
    SetPainter(this);
    SetInput(&*binding_);
    SetBackColor(view.BackColor());
    InitColors();
    View_Change(view.ZoomFactor(), view.ScrLeft(), view.ScrTop());
}

// ---- Painting -------------------------------------------------------------------

void clsMesherView::DrawElement(std::int32_t row, bool withGrips) {
    if (!view_) return;
    const ElementFigure figure = Figure(row, withGrips);
    view::PixelCanvas canvas(*view_);
    if (figure.Outline.size() > 1) {
        if (figure.Filled)
            canvas.Polygon(PixelsOf(figure.Outline), figure.Pen, figure.Brush);
        else
            canvas.Polyline(PixelsOf(figure.Outline), figure.Pen);
    }
    for (const std::int32_t point : figure.Grips)
        DrawGrip(point);
    for (const PixelPoint at : figure.TextAnchors)
        canvas.Text(PixelOf(at), figure.Text, view::ViewFontSet::Horizontal, view::TextAlign::Left,
                    view::PixelCanvas::Baseline::Bottom, figure.TextColour);
}

void clsMesherView::DrawGrip(std::int32_t point) {
    if (!view_) return;
    const GripFigure grip = Grip(point);
    view::PixelCanvas(*view_).Polygon(PixelsOf({grip.Corners.begin(), grip.Corners.end()}),
                                      grip.Pen, grip.Brush);
}

void clsMesherView::Regen() {
    if (view_) view_->Regen();
}

void InstallConstructionLayer(shell::ShellServices& services, platform::Prompter& prompter) {
    const auto newLayer = [&prompter] { return std::make_unique<clsMesherView>(prompter); };
    services.newConstructionLayer = newLayer;
    files::DocumentFile::MesherFactory = newLayer;
}

} // namespace quarnel::mesher
