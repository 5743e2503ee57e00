// Binds a drawing layer to a 2-D view: each collection that has its view side
// draws into the view's back buffer and answers the view's events for as
// long as the binding lives.
#pragma once

#include "drawing/clsLayer.h"
#include "drawing/windows/ViewSurface.h"

namespace quarnel::shell {
struct ShellServices;
}

namespace quarnel::drawing {

class LayerView final : public LayerViewBinding {
public:
    LayerView(view::clsView& view, clsLayer& layer);

private:
    ViewSurface polygons_, polylines_;
};

// The drawing layers of the program: the document file's and the document
// window's layers are clsLayer, bound to the view through LayerView.
void InstallDrawingLayers(shell::ShellServices& services);

} // namespace quarnel::drawing
