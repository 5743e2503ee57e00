#include "view/ViewBinding.h"

#include "view/clsView.h"

namespace quarnel::view {

ViewBinding::ViewBinding(clsView& view, ViewEventHandler& handler) : view_(&view) {
    clsViewEvents& events = view.Events();
    connections_.push_back(events.Change.Subscribe(
        [&handler](float zoom, float left, float top) { handler.View_Change(zoom, left, top); }));
    connections_.push_back(events.Redraw.Subscribe([&handler] { handler.View_Redraw(); }));
    connections_.push_back(events.Cancel.Subscribe([&handler] { handler.View_Cancel(); }));
    connections_.push_back(
        events.Osnap.Subscribe([&handler](float x, float y, OsnapModes& mode, float& osDist) {
            handler.View_Osnap(x, y, mode, osDist);
        }));
    connections_.push_back(events.MouseDownReady.Subscribe(
        [&handler](bool& cancel, float x, float y) { handler.View_MouseDownReady(cancel, x, y); }));
    connections_.push_back(events.MouseMoveReady.Subscribe(
        [&handler](int button, float x, float y) { handler.View_MouseMoveReady(button, x, y); }));
    connections_.push_back(events.MouseDownSelect.Subscribe(
        [&handler](bool& success, int button, int shift, float x, float y) {
            handler.View_MouseDownSelect(success, button, shift, x, y);
        }));
    connections_.push_back(events.MouseDownWindow.Subscribe(
        [&handler](int button, int shift, float x1, float y1, float x2, float y2) {
            handler.View_MouseDownWindow(button, shift, x1, y1, x2, y2);
        }));
}

PlaneVector ViewBinding::Anchor() const {
    return view_ ? PlaneVector{view_->OLDX(), view_->OLDY()} : PlaneVector{};
}

bool ViewBinding::LineMode() const {
    return view_ && view_->LineMode();
}

bool ViewBinding::ShiftMode() const {
    return view_ && view_->ShiftMode();
}

std::uint8_t ViewBinding::IsOverSelected() const {
    return view_ ? view_->IsOverSelected : 0;
}

void ViewBinding::SetIsOverSelected(std::uint8_t code) {
    if (view_) view_->IsOverSelected = code;
}

void ViewBinding::Snapped(float x, float y, const std::string& text) {
    if (view_) view_->Snapped(x, y, text);
}

bool ViewBinding::NearTo(float a, float b, bool vertical, float& osDist) {
    return view_ && view_->NearTo(a, b, vertical, osDist);
}

bool ViewBinding::Stretch(float& x, float& y, const std::string& prompt) {
    return view_ && view_->GetLine2(x, y, true, prompt, -1);
}

void ViewBinding::Band(const std::vector<PlaneVector>& points) {
    if (!view_) return;
    std::vector<WorldPoint> band;
    band.reserve(points.size());
    for (const PlaneVector& p : points)
        band.push_back({p.x, p.y});
    view_->SetOverlayPolyline(std::move(band));
}

void ViewBinding::Regenerate() {
    if (!view_) return;
    view_->Change();
    view_->Regen();
}

} // namespace quarnel::view
