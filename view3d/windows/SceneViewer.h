// Binds a 3-D scene to the view that shows it: the scene projects itself
// whenever the view's zoom, position or angles change and draws itself into
// the view's back buffer whenever the view regenerates it, through the
// view's pixel drawing; after a pan by whole pixels the view moves the last
// picture and the scene draws only what came into view.
#pragma once

#include "view/ViewEvent.h"
#include "view3d/cls3D.h"

namespace quarnel::view {
class clsView;
}

namespace quarnel::view3d {

class SceneViewer {
public:
    SceneViewer(cls3D& scene, view::clsView& view);
    ~SceneViewer();
    SceneViewer(const SceneViewer&) = delete;
    SceneViewer& operator=(const SceneViewer&) = delete;

private:
    // What the scene reads of the view now.
    SceneView Read() const;
    void Change3D(float zoom, float left, float top, float alpha, float beta);
    void Redraw();

    cls3D& scene_;
    view::clsView& view_;
    view::ViewConnection change_, redraw_;
};

} // namespace quarnel::view3d
