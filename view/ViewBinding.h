// An object bound to a view: its handlers answer the view's events for as
// long as the binding lives, and the binding lends it the view's input
// services. Binding again (a new ViewBinding) puts the object's handlers
// last, after those of the objects bound meanwhile. The binding may outlive
// its view; it then does nothing.
#pragma once

#include "view/ViewEvent.h"
#include "view/ViewEventHandler.h"
#include "view/ViewInput.h"

#include <QPointer>

#include <vector>

namespace quarnel::view {

class clsView;

class ViewBinding final : public ViewInput {
public:
    ViewBinding(clsView& view, ViewEventHandler& handler);
    ViewBinding(const ViewBinding&) = delete;
    ViewBinding& operator=(const ViewBinding&) = delete;

    PlaneVector Anchor() const override;
    bool LineMode() const override;
    bool ShiftMode() const override;
    std::uint8_t IsOverSelected() const override;
    void SetIsOverSelected(std::uint8_t code) override;
    void Snapped(float x, float y, const std::string& text) override;
    bool NearTo(float a, float b, bool vertical, float& osDist) override;
    bool Stretch(float& x, float& y, const std::string& prompt) override;
    void Band(const std::vector<PlaneVector>& points) override;
    void Regenerate() override;

private:
    QPointer<clsView> view_;
    std::vector<ViewConnection> connections_;
};

} // namespace quarnel::view
