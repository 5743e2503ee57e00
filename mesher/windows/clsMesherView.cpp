#include "mesher/windows/clsMesherView.h"

#include "view/clsView.h"

namespace quarnel::mesher {

void clsMesherView::Viewer(view::clsView& view) {
    change_ = view.Events().Change.Subscribe(
        [this](float zoomFactor, float left, float top) { View_Change(zoomFactor, left, top); });
    SetBackColor(view.BackColor());
    View_Change(view.ZoomFactor(), view.ScrLeft(), view.ScrTop());
}

} // namespace quarnel::mesher
