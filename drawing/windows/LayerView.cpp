#include "drawing/windows/LayerView.h"

#include "shell/ShellServices.h"

namespace quarnel::drawing {

LayerView::LayerView(view::clsView& view, clsLayer& layer)
    : polygons_(view, layer.Polygons), polylines_(view, layer.Polylines) {}

void InstallDrawingLayers(shell::ShellServices& services) {
    InstallDocumentLayers();
    clsLayer::BindView = [](view::clsView& view, clsLayer& layer) {
        return std::make_unique<LayerView>(view, layer);
    };
    services.newDrawingLayer = [] { return clsLayer::NewDocumentLayer(); };
}

} // namespace quarnel::drawing
