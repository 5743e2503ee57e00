#include "drawing/windows/LayerView.h"

#include "shell/ShellServices.h"
#include "view/clsView.h"

#include <QGuiApplication>

namespace quarnel::drawing {

LayerView::LayerView(view::clsView& view, clsLayer& layer)
    : selecting_(view.Events().MouseDownSelect.Subscribe(
          [&layer](bool&, int, int, float, float) { layer.View_MouseDownSelect(); })),
      polygons_(view, layer.Polygons), polylines_(view, layer.Polylines),
      circles_(view, layer.Circles), points_(view, layer.Points), texts_(view, layer.Texts) {}

void LayerView::Busy(bool on) {
    if (on)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

void InstallDrawingLayers(shell::ShellServices& services) {
    InstallDocumentLayers();
    clsLayer::BindView = [](view::clsView& view, clsLayer& layer) {
        return std::make_unique<LayerView>(view, layer);
    };
    services.newDrawingLayer = [] { return clsLayer::NewDocumentLayer(); };
}

} // namespace quarnel::drawing
