// A built 3-D scene shown in a view of its own, offscreen, for the tests and
// the timings of the 3-D view: the view in 3-D mode on black, bound to the
// scene, seen from alpha 30, beta 20 and fitted to the scene's extents.
#pragma once

#include "view/clsView.h"
#include "view3d/cls3D.h"
#include "view3d/windows/SceneViewer.h"

#include <QApplication>

#include <memory>

namespace quarnel::testing {

struct SceneInView {
    view3d::cls3D scene;
    view::clsView view;
    std::unique_ptr<view3d::SceneViewer> viewer;

    // Shows the scene, which the caller has filled and built, in a view of
    // width x height.
    void Show(int width, int height) {
        view.Mode3D = true;
        view.SetBackColor(0);
        view.SetFontSize(8);
        view.resize(width, height);
        view.show();
        QApplication::processEvents();
        viewer = std::make_unique<view3d::SceneViewer>(scene, view);
        view3d::ViewExtents extents;
        scene.Extents(extents);
        view.ExtentBack = extents.ExtentBack;
        view.ExtentFront = extents.ExtentFront;
        view.ExtentLeft = extents.ExtentLeft;
        view.ExtentRight = extents.ExtentRight;
        view.ExtentBottom = extents.ExtentBottom;
        view.ExtentTop = extents.ExtentTop;
        view.Rotate3D(30, 20);
        view.Change();
        view.ZoomLimits();
    }
};

} // namespace quarnel::testing
