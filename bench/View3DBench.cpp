// Timing of the 3-D view: a synthetic building of 20 storeys, 100 solids a
// storey (2,000 in all: an L-shaped and a rectangular floor plate 0.2 m
// thick, 24 columns 0.4 × 0.4 m, 38 beams 0.3 × 0.5 m and 36 walls 0.2 m
// thick on a plan of 5 × 3 bays of 5 m × 4 m, storeys 3 m high), shaded with
// hidden surfaces in a 1920 × 1080 view on an offscreen screen of that size.
// Timed: building the faces and the depth-sorting tree (CreateScene), a
// rotation frame (the view turned: rotate, light and project every vertex,
// draw the tree back to front) and a pan frame (the screen points shifted,
// the tree drawn again).
#include "bench/BufferPicture.h"
#include "bench/OffscreenScreen.h"
#include "support/SyntheticBuilding.h"
#include "view/clsView.h"
#include "view3d/cls3D.h"
#include "view3d/windows/SceneViewer.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>

using quarnel::view::clsView;
using quarnel::view3d::cls3D;

namespace {

std::size_t FaceCount(const cls3D& scene) {
    std::size_t faces = 0;
    for (const auto& node : scene.Nodes())
        faces += node.Faces.size();
    return faces;
}

void CreateScene(benchmark::State& state) {
    std::size_t faces = 0;
    std::int32_t solids = 0;
    for (auto _ : state) {
        state.PauseTiming();
        cls3D scene;
        scene.Seed(1);
        quarnel::testing::FillBuilding(scene, {});
        state.ResumeTiming();
        scene.CreateScene();
        faces = FaceCount(scene);
        solids = scene.Count();
    }
    state.counters["solids"] = solids;
    state.counters["faces"] = static_cast<double>(faces);
}
BENCHMARK(CreateScene)->Unit(benchmark::kMillisecond);

// The scene in its view, seen from alpha 30, beta 20 and fitted.
struct ShownBuilding {
    cls3D scene;
    clsView view;
    std::unique_ptr<quarnel::view3d::SceneViewer> viewer;

    ShownBuilding() {
        scene.Seed(1);
        quarnel::testing::FillBuilding(scene, {});
        scene.CreateScene();
        view.Mode3D = true;
        view.SetBackColor(0);
        view.SetFontSize(8);
        view.resize(1920, 1080);
        view.show();
        QApplication::processEvents();
        viewer = std::make_unique<quarnel::view3d::SceneViewer>(scene, view);
        quarnel::view3d::ViewExtents extents;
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

// Argument: 0 shaded, 1 shaded and outlined.
void RotationFrame(benchmark::State& state) {
    ShownBuilding b;
    b.scene.SetOutline(state.range(0) == 1);
    float alpha = 30;
    for (auto _ : state) {
        alpha = alpha == 30 ? 32 : 30;
        b.view.Rotate3D(alpha, 20);
        b.view.Change();
        b.view.Regen();
    }
    // The picture: the view turned to alpha 32 from 30.
    if (alpha != 32) {
        b.view.Rotate3D(32, 20);
        b.view.Change();
        b.view.Regen();
    }
    quarnel::bench::SaveOrCompareBuffer(state, b.view.Buffer(),
                                        "rotation-" + QString::number(state.range(0)));
    state.counters["faces"] = static_cast<double>(FaceCount(b.scene));
}
BENCHMARK(RotationFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void PanFrame(benchmark::State& state) {
    ShownBuilding b;
    float step = 1;
    for (auto _ : state) {
        step = -step;
        b.view.pan(step, 0);
        b.view.Change();
        b.view.Regen();
    }
    // The picture: the view panned by one to the left.
    if (step != -1) {
        b.view.pan(-1, 0);
        b.view.Change();
        b.view.Regen();
    }
    quarnel::bench::SaveOrCompareBuffer(state, b.view.Buffer(), "pan");
}
BENCHMARK(PanFrame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return quarnel::bench::RunOnOffscreenScreen(argc, argv, 1920, 1080);
}
