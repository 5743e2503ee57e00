// Binds a drawing layer to a 2-D view: its five collections draw into the
// view's back buffer and answer the view's events for as long as the binding
// lives, and every selecting click of the view reaches the layer first (the
// undo copy of a selection).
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
    // The wait pointer over the application while on.
    void Busy(bool on) override;

private:
    view::ViewConnection selecting_;
    ViewSurface polygons_, polylines_, circles_, points_, texts_;
};

// The drawing layers of the program: the document file's and the document
// window's layers are clsLayer, bound to the view through LayerView.
void InstallDrawingLayers(shell::ShellServices& services);

} // namespace quarnel::drawing
